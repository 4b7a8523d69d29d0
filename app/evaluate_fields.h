// The evaluator's fields on the command line: --set FIELD=VALUE and --sweep
// FIELD=FROM:TO:STEP read after the checks of the forms, the names near a mistyped one, the
// labels of the fields, and the choices that a typed or swept field overrides.
#pragma once

#include "app/evaluate_grid.h"

#include <QString>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::app {

// The field's position in kRecordFields, the bit of GivenFields that marks it given.
size_t rowOf(const RecordField& field);

// Reads "FIELD=VALUE" into the record after the checks of the forms; the reason on failure.
std::optional<QString> applySetting(const QString& setting, VerificationRecord& record,
                                    GivenFields& given);

// Reads "FIELD=FROM:TO:STEP"; the reason on failure.
std::optional<QString> parseSweep(const QString& text, Sweep& sweep);

// The field names nearest to a mistyped one (at most three), for the message.
std::vector<std::string_view> nearestFieldNames(std::string_view name);

// The label of a field: its box's panel and label, else the label of its form.
std::string fieldLabel(std::string_view name);

// The choices that replace a field typed or swept: switched to manual entry with a notice
// on `err` when the file chose them, refused when the command line did.
std::optional<QString> resolveOverrides(VerificationRecord& base, GivenFields& given,
                                        const std::vector<const RecordField*>& typed,
                                        const GivenFields& setOnCommandLine,
                                        const std::vector<Sweep>& sweeps, FILE* err);

} // namespace vorla::app
