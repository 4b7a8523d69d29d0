// The charts of a reliability analysis, from its result: β(τ) against the target β, Pf(τ) on a
// logarithmic axis, the histogram of the time to depassivation and the FORM sensitivity
// factors α at t. Like the verification's charts they are plain data that the chart plugin
// draws; the reliability window shows them.
#pragma once

#include "charts/chart.h"
#include "record/translatable.h"
#include "reliability/reliability_analysis.h"

#include <array>
#include <string>
#include <string_view>

namespace vorla {

inline constexpr std::array<ChartId, 4> kReliabilityCharts{
    ChartId::ReliabilityIndex,
    ChartId::FailureProbability,
    ChartId::DepassivationTime,
    ChartId::Sensitivity,
};

// The item's name as the sheet and the window write it: "中性化", "塩化物イオン".
std::string_view limitStateName(reliability::LimitState item);

// β as text: "%3.2f", and "∞" / "-∞" for a Pf of 0 or 1.
std::string betaText(double beta);
// Pf as text with three significant digits ("1.23e-04", "0.0512"); "0" and "1" as such.
std::string pfText(double pf);
// A time to depassivation in years with two decimals; "1.5t より後" beyond the time axis. In the
// language of `translate` when one is given, else in the charts' language in force.
std::string lifeText(double years, const TextTranslation& translate = {});

// The four charts, in the order of kReliabilityCharts.
// Their texts through `translate` (the screen's catalogue, context "Chart"); none, Japanese.
std::array<Chart, kReliabilityCharts.size()>
reliabilityCharts(const reliability::Result& result, const TextTranslation& translate = {});

} // namespace vorla
