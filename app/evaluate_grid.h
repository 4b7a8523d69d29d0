// The grid of the evaluator's sweeps: the swept fields and their values, the record of each
// point, and the columns of the results that the selected items' steps write.
#pragma once

#include "procedure/headless_run.h"

#include <cstddef>
#include <vector>

namespace vorla::app {

inline constexpr long long kMaxSweepPoints = 1000000;

struct Sweep {
    const RecordField* field = nullptr;
    std::vector<double> values;
};

// One run's place in the grid and its outcome, as the grid's loop holds them.
struct EvaluatedPoint {
    const std::vector<double>& values; // of the sweeps, in their order
    const VerificationRecord& record;  // as the run left it
    const HeadlessRun& run;
};

// Number of points of the grid, or -1 when it exceeds kMaxSweepPoints.
long long gridSize(const std::vector<Sweep>& sweeps);

// The record of the grid's point n: the last sweep changes fastest.
void setGridPoint(const std::vector<Sweep>& sweeps, long long n, VerificationRecord& record,
                  std::vector<double>& values);

// The columns of the results, as positions in kResultBoxes: every bound box that the steps
// write a value into, of the common items, the strength and each item selected, the verdicts
// when the entered values are verified and the required W/C when it is computed (the
// freeze-thaw and permeability items write their verdicts in both methods). A swept field
// counts with all its values and has its own column before these.
std::vector<size_t> resultColumns(const VerificationRecord& base, const std::vector<Sweep>& sweeps);

} // namespace vorla::app
