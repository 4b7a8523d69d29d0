// What the reliability analysis of the main window keeps between its window's showings: the
// inputs drawn (kept in the exercise file), the options of the window, and the last analysis
// that ran to its end with the inputs it ran with (for the calculation sheet).
#pragma once

#include "reliability/reliability_analysis.h"
#include "sheet/calc_sheet.h"

#include <memory>

#include <optional>
#include <vector>

namespace vorla::app {

struct ReliabilityStudy {
    // The fields drawn or given a value of their own; every other field is fixed at the
    // record's value. Nothing until the user or an exercise file gave them: the window then
    // offers the typical spreads.
    std::optional<std::vector<reliability::RandomInput>> inputs;
    reliability::Options options;
    std::optional<reliability::Result> result;
    std::vector<reliability::RandomInput> resultInputs;
};

// The sections the calculation sheet adds after the procedure's: the analysis' own once it
// has a result.
std::vector<std::shared_ptr<const SheetSection>>
reliabilityAppendix(const ReliabilityStudy& study, const VerificationRecord& record);

} // namespace vorla::app
