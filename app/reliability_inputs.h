// The reliability window's inputs that need no widget: a field's value in the record, the
// typical description of a field for a study that has none of its own, and the whole numbers
// of the options (the samples, the seed).
#pragma once

#include "record/verification_record.h"
#include "reliability/random_input.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorla::app {

// The record's value of a field; NaN for a name that is no field.
double recordValue(const VerificationRecord& record, std::string_view field);

// The typical description of a field, for a study that has none of its own yet: only for a
// field of a selected item whose value can carry it (a CoV or a lognormal needs a mean above
// 0: the unit amount of an admixture not used stays fixed).
reliability::RandomInput typicalInput(const reliability::RandomField& f,
                                      const VerificationRecord& record);

// A whole number of 0 or more, blanks around it allowed; none for any other text.
std::optional<std::uint64_t> readWhole(const QString& text);

} // namespace vorla::app
