// The charts of a verification by name: those of the chart panel, in the order of its tabs, and
// those of the reliability analysis. A step's row lists its charts by these names; what a chart
// shows is charts/chart.h.
#pragma once

namespace vorla {

enum class ChartId : int {
    CarbonationDepth = 0, // carbonation depth over time
    ChlorideProfile,      // chloride concentration over the depth at τ = t
    ChlorideAtSteel,      // chloride concentration at the steel over time
    FreezeThaw,           // Emin, γp·Ek and Ep
    Watertightness,       // Kk and γp·Kp on a logarithmic axis
    Strength,             // γp·f'ck and f'cp
    RequiredWc,           // the W/C each item demands (optimal W/C method)
    // The reliability analysis' charts, in its own window (not the panel's).
    ReliabilityIndex,   // β(τ) with the target β
    FailureProbability, // Pf(τ) on a logarithmic axis
    DepassivationTime,  // histogram of the time to depassivation
    Sensitivity,        // FORM sensitivity factors α at t
};
// The charts of the chart panel: the first kChartCount ids.
inline constexpr int kChartCount = 7;

} // namespace vorla
