// The charts of a verification, derived from the record with the formulas of the steps: the
// carbonation depth over time, the chloride profile at τ = t and the concentration at the
// steel over time, the bars of freeze–thaw, watertightness and strength, and in the optimal
// W/C method the W/C each item demands.
#pragma once

#include "charts/chart.h"
#include "record/translatable.h"
#include "record/verification_record.h"

#include <array>
#include <string_view>
#include <vector>

namespace vorla {

// The tabs of the chart panel, one per item, each with its charts.
struct ChartTab {
    std::string_view title;
    std::vector<ChartId> charts;
};
const std::vector<ChartTab>& chartTabs();

// Every chart, indexed by ChartId.
// The charts' texts through `translate` (the screen's catalogue, context "Chart"); none,
// Japanese. The tabs' titles are marked under "Chart" and translated where they are shown.
std::array<Chart, kChartCount> verificationCharts(const VerificationRecord& r,
                                                  const TextTranslation& translate = {});
Chart verificationChart(const VerificationRecord& r, ChartId id,
                        const TextTranslation& translate = {});

// The curves themselves, for the charts and their tests. Each is NaN where the record gives
// no value.

// The curves are the steps' own formulas: the carbonation depth of structure/carbonation_step.h,
// the concentration of structure/chloride_step.h, the predicted rate, coefficient and service
// lives of concrete/carb_rate_step.h and concrete/diffusion_step.h.

// Design carbonation depth y(τ) = γcb · αd · √τ (mm); y(t) = yd.
double designCarbonationDepth(const VerificationRecord& r, double tau);
// Depth predicted for the mix as the check holds it against yd: γcb · (γp · αp · βe · γc) · √τ.
double predictedCarbonationDepth(const VerificationRecord& r, double tau);

// Chloride concentration C(x, τ) = γcl · Co · (1 − erf(0.1 · x / (2 √(D · τ)))) at the depth x
// (mm) after τ years, for the diffusion coefficient D (cm²/year).
double chlorideConcentration(const VerificationRecord& r, double diffusion, double x, double tau);
// The design coefficient Dd.
double designDiffusion(const VerificationRecord& r);

} // namespace vorla
