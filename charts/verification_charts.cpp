// The curves of carbonation and chloride ingress, from the record with the formulas of the
// steps: the design curves pass through yd at t and through Cd at the cover, the predicted ones
// carry the factors with which the checks hold the predicted coefficient against the design.
#include "charts/verification_charts.h"

#include "charts/chart_support.h"
#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "concrete/verdict.h"
#include "numbers/tolerant_compare.h"
#include "record/message_template.h"
#include "structure/carbonation_step.h"
#include "structure/chloride_step.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorla {

namespace {

// The 121 points give 120 equal intervals with both ends included. For the chloride charts this
// puts a sample on the point that matters: point 60 on x = c of an axis to 2c, and point 80 on τ =
// t of an axis to 1.5t.
constexpr int kCurvePoints = 121;

// Zero in all three fields stands for "not calculated yet". One nonzero field is enough, and NaN
// counts as nonzero, so a failed calculation gets past here and meets the later checks, which give
// the actual reason.
bool carbonationHasResults(const VerificationRecord& r) {
    return r.yLim != 0.0 || r.yD != 0.0 || r.alphaD != 0.0;
}

// Works like carbonationHasResults: an infinite or NaN Dd counts as a result here, and
// chlorideChecks then explains why it cannot be drawn.
bool chlorideHasResults(const VerificationRecord& r) {
    return r.c0 != 0.0 || r.cD != 0.0 || r.diffD != 0.0;
}

// The predicted coefficient enters the curves only where the step predicted it from the mix:
// in the optimal W/C method it is the largest admissible value, the design curve itself.
bool predicted(const VerificationRecord& r, double value) {
    // A NaN value passes this test; the callers therefore still check the predicted curve with
    // positiveFinite before they draw it.
    return r.method == Method::VerifyEnteredValues && value != 0.0;
}

// The points of a curve over [0, end]: even steps of the abscissa, or even steps in its square
// root (the design carbonation depth is a straight line in √τ).
enum class Steps { Even, EvenInRoot };

// Calls the curve from x = 0 up to the end in rising order, so the callable must give a value at 0
// too. The caller guarantees a positive end.
template <class Curve> std::vector<ChartPoint> sampleCurve(double end, Steps steps, Curve curve) {
    std::vector<ChartPoint> points;
    points.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        const double u = static_cast<double>(i) / (kCurvePoints - 1);
        // Squaring u crowds the points near 0, where a root curve is steepest. With end = 75,
        // point 60 (u = 0.5) lies at 18.75 instead of 37.5, and the depths drawn rise by equal
        // amounts.
        const double x = steps == Steps::EvenInRoot
                             ? end * u * u
                             : end * static_cast<double>(i) / (kCurvePoints - 1);
        points.push_back({x, curve(x)});
    }
    return points;
}

// The predicted life as a line on the time axis that ends at 1.5t, or a note where it lies
// beyond.
void markPredictedLife(Chart& c, double life, double end) {
    // A life at the very end of the axis still gets its line. With t = 50 the axis ends at 75: a
    // life of 60 becomes a line, one of 90 only the note, and the axis is not stretched for it.
    if (atMost(life, end)) {
        c.lines.push_back(
            {chartText(VORLA_TEXT("Chart", "予測寿命={life}年"), {{"life", text32(life)}}),
             LineRole::PredictedLife, true, life});
    } else {
        c.notes.push_back(chartText(
            VORLA_TEXT("Chart", "予測寿命 {life} 年は軸の外（1.5t = {end} 年より後）です。"),
            {{"life", text32(life)}, {"end", text32(end)}}));
    }
}

// The titles are set before the first check so that the charts returned early carry them too. The
// checks run from "not selected" over "not calculated" to unusable values, so the reader gets the
// most basic reason first.
Chart carbonationChart(const VerificationRecord& r) {
    Chart c = startChart(ChartId::CarbonationDepth, ChartKind::Curves,
                         chartText(VORLA_TEXT("Chart", "中性化深さの経時変化")));
    c.xAxis.title = chartText(VORLA_TEXT("Chart", "経過年数 τ（年）"));
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "中性化深さ y（mm）"));
    if (r.selCarbonation == 0) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart", "中性化に関する照査は選択されていません。")));
    }
    if (!carbonationHasResults(r)) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart", "中性化に関する照査はまだ行われていません。")));
    }
    // Has to come before the axis is formed: its end is 1.5t, and a t of 0 would leave it without
    // any length.
    if (r.designLife <= 0) {
        return notDrawable(
            c, chartText(VORLA_TEXT("Chart", "設計耐用年数 t が 0 以下のため描けません。")));
    }
    const double t = r.designLife;
    // The factor before √τ in the design curve. Once it is positive and finite, the curve rises
    // from 0 and has its largest value at the end of the axis.
    const double rate = r.gammaCb * r.alphaD;
    if (!positiveFinite(rate)) {
        return notDrawable(
            c,
            chartText(VORLA_TEXT("Chart",
                                 "γcb · αd = {rate} が正の値でないため描けません（γcb = {gammaCb}、"
                                 "αd = {alphaD}）。"),
                      {{"rate", text32(rate)},
                       {"gammaCb", text32(r.gammaCb)},
                       {"alphaD", text32(r.alphaD)}}));
    }
    // Both values become lines and enter std::max for the axis top, where a NaN would make the
    // outcome depend on the order of the arguments.
    if (!positiveFinite(r.yLim) || !positiveFinite(r.yD)) {
        return notDrawable(
            c, chartText(
                   VORLA_TEXT("Chart", "ylim = {yLim}、yd = {yD} が正の値でないため描けません。"),
                   {{"yLim", text32(r.yLim)}, {"yD", text32(r.yD)}}));
    }

    const double end = 1.5 * t;
    c.xAxis.max = end;
    auto sample = [&](auto depth) { return sampleCurve(end, Steps::EvenInRoot, depth); };
    c.curves.push_back({chartText(VORLA_TEXT("Chart", "設計 y")), CurveRole::Design,
                        sample([&](double tau) { return designCarbonationDepth(r, tau); })});
    c.lines.push_back({"ylim=" + text32(r.yLim), LineRole::Limit, false, r.yLim});
    c.lines.push_back({"yd=" + text32(r.yD), LineRole::DesignLimit, false, r.yD});
    c.lines.push_back(
        {chartText(VORLA_TEXT("Chart", "t={t}年"), {{"t", std::to_string(r.designLife)}}),
         LineRole::Marker, true, t});
    // The design curve only rises, so its value at 1.5t is its maximum: √1.5 ≈ 1.22 times y(t).
    // With yd = 20 mm at t it ends near 24.5 mm, above both yd and a ylim of, say, 22 mm.
    double top = std::max({r.yLim, r.yD, designCarbonationDepth(r, end)});

    c.keyPoints.push_back(
        {chartText(VORLA_TEXT("Chart", "設計耐用年数 t")),
         chartText(VORLA_TEXT("Chart", "{years} 年"), {{"years", std::to_string(r.designLife)}})});
    c.keyPoints.push_back(
        {chartText(VORLA_TEXT("Chart", "限界深さ ylim")), keyText(r.yLim) + " mm"});
    c.keyPoints.push_back(
        {chartText(VORLA_TEXT("Chart", "設計中性化深さ yd")), keyText(r.yD) + " mm"});
    c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "設計曲線の y(t)")),
                           keyText(designCarbonationDepth(r, t)) + " mm"});
    c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "設計曲線の y(1.5t)")),
                           keyText(designCarbonationDepth(r, end)) + " mm"});

    // An αp of 0 falls through to the branches below, so no flat line at 0 is passed off as a
    // prediction.
    if (predicted(r, r.alphaP)) {
        // One value decides for the whole curve, because every other point differs from it only by
        // the root of the time.
        const double atT = predictedCarbonationDepth(r, t);
        if (!positiveFinite(atT)) {
            c.notes.push_back(
                chartText(VORLA_TEXT("Chart", "予測曲線は描けません（γp · αp = {rate}）。"),
                          {{"rate", text32(r.gammaPCarb * r.alphaP)}}));
        } else {
            c.curves.push_back(
                {chartText(VORLA_TEXT("Chart", "予測 y")), CurveRole::Predicted,
                 sample([&](double tau) { return predictedCarbonationDepth(r, tau); })});
            // A steep prediction would flatten every other line: the axis stops at four times
            // the rest, and the plot cuts the curve there.
            top = std::max(top, std::min(predictedCarbonationDepth(r, end), 4.0 * top));
            c.keyPoints.push_back(
                {chartText(VORLA_TEXT("Chart", "予測曲線の y(t)")), keyText(atT) + " mm"});
            // Cannot be NaN here: yd was checked above, and the predicted depth at t has just
            // proved positive and finite.
            const double life = predictedCarbonationLife(r);
            c.keyPoints.push_back(
                {chartText(VORLA_TEXT("Chart", "予測寿命（y が yd に達する年）")),
                 chartText(VORLA_TEXT("Chart", "{years} 年"), {{"years", keyText(life)}})});
            markPredictedLife(c, life, end);
        }
        // Stands outside the drawing branch, so the verdict appears even when the curve does not.
        // Since αk = αd / (βe · γc), γp · αp <= αk says the same as a predicted curve that lies
        // nowhere above the design curve.
        c.notes.push_back(verdictNote("γp · αp", r.gammaPCarb * r.alphaP, "αk", r.alphaK));
    } else if (r.method == Method::OptimalWc) {
        // With αp = αk / γp the factors cancel and the predicted rate comes back to αd; a second
        // curve would cover the first one exactly.
        c.notes.push_back(chartText(VORLA_TEXT(
            "Chart", "最適なW/Cの計算では αp = αk / γp で、予測曲線は設計曲線と一致します。")));
    }
    // Comes last because the predicted curve may have raised the top.
    c.yAxis.max = axisTop(top);
    return finish(c);
}

// Shared by both chloride charts, so they refuse for the same reasons. It takes the chart by value
// and hands it back, either with the reason or marked as drawn; the callers must assign the result
// and test drawn() before they add anything.
Chart chlorideChecks(Chart c, const VerificationRecord& r) {
    if (r.selChloride == 0) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart", "塩化物イオンに対する照査は選択されていません。")));
    }
    if (!chlorideHasResults(r)) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart", "塩化物イオンに対する照査はまだ行われていません。")));
    }
    // The cover must be positive because it sets the length of the profile's axis and the depth at
    // which the other chart follows the concentration.
    if (r.designLife <= 0 || r.cover <= 0) {
        return notDrawable(
            c, chartText(VORLA_TEXT(
                   "Chart", "設計耐用年数 t と設計かぶり c が正の値でないため描けません。")));
    }
    const double surface = r.gammaCl * r.c0;
    if (!positiveFinite(surface)) {
        return notDrawable(
            c, chartText(VORLA_TEXT("Chart", "γcl · Co = {surface} が正の値でないため描けません。"),
                         {{"surface", text32(surface)}}));
    }
    // Dd is found by inverting erfc, which takes values between 0 and 2 only. At a ratio of
    // exactly 1 the argument of erfc is 0, which no finite coefficient gives at a positive depth.
    if (!positiveFinite(r.diffD)) {
        return notDrawable(
            c, chartText(VORLA_TEXT("Chart",
                                    "Dd = {diffD} が正の有限な値でないため描けません"
                                    "（Clim / (γcl · Co · γi) が 0 と 2 の間にないか、1 です）。"),
                         {{"diffD", text32(r.diffD)}}));
    }
    c.state = ChartState::Drawn;
    return c;
}

// Adds the lines without testing their values; chlorideTop leaves out those that are not finite.
// It must run before chlorideTop, which reads the lines back from the chart.
void chlorideLimits(Chart& c, const VerificationRecord& r) {
    c.lines.push_back({"Clim=" + text32(r.cLim), LineRole::Limit, false, r.cLim});
    c.lines.push_back({"Cd=" + text32(r.cD), LineRole::DesignLimit, false, r.cD});
}

// The predicted curve with D = γc · γp · Dp, or the note that it cannot be drawn. True when it
// is drawn.
template <class Sample>
bool addPredictedChlorideCurve(Chart& c, const VerificationRecord& r, Sample sample) {
    // Already contains γc and γp, so it goes to the sampler as it is; r.diffP alone would draw the
    // curve too low whenever the factors exceed 1.
    const double dp = predictedDiffusion(r);
    if (!positiveFinite(dp)) {
        c.notes.push_back(
            chartText(VORLA_TEXT("Chart", "予測曲線は描けません（γc · γp · Dp = {dp}）。"),
                      {{"dp", text32(dp)}}));
        return false;
    }
    c.curves.push_back(
        {chartText(VORLA_TEXT("Chart", "予測 D=γc·γp·Dp")), CurveRole::Predicted, sample(dp)});
    return true;
}

// The curves need no search, because erfc is at most 1 for depths from 0 on and none of them rises
// above the surface value. Only a horizontal line can, such as Clim.
double chlorideTop(const Chart& c, const VerificationRecord& r) {
    double top = r.gammaCl * r.c0;
    for (const ChartLine& l : c.lines) {
        // Vertical lines hold an abscissa. With a surface value of 13 and a cover of 70 mm,
        // counting the line c = 70 would press the curves into the lowest fifth of the plot.
        if (!l.vertical && std::isfinite(l.value)) {
            top = std::max(top, l.value);
        }
    }
    return axisTop(top);
}

Chart chlorideProfileChart(const VerificationRecord& r) {
    Chart c = startChart(ChartId::ChlorideProfile, ChartKind::Curves,
                         chartText(VORLA_TEXT("Chart", "塩化物イオン濃度の分布（τ = t）")));
    c.xAxis.title = chartText(VORLA_TEXT("Chart", "表面からの深さ x（mm）"));
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "塩化物イオン濃度 C（kgf/m³）"));
    c = chlorideChecks(c, r);
    if (!c.drawn()) {
        return c;
    }
    const double t = r.designLife;
    // Twice the cover puts the steel in the middle of the axis.
    const double end = 2.0 * r.cover;
    c.xAxis.max = end;
    // Turns a diffusion coefficient into the points of its profile at τ = t, so the design and the
    // predicted curve differ in D alone.
    auto sample = [&](double diffusion) {
        return sampleCurve(end, Steps::Even,
                           [&](double x) { return chlorideConcentration(r, diffusion, x, t); });
    };
    const double dd = designDiffusion(r);
    // Evaluated rather than taken from r.cD, because the two can differ; the notes below explain
    // when.
    const double atCover = chlorideConcentration(r, dd, r.cover, t);
    c.curves.push_back(
        {chartText(VORLA_TEXT("Chart", "設計 D=Dd")), CurveRole::Design, sample(dd)});
    chlorideLimits(c, r);
    c.lines.push_back({"c=" + std::to_string(r.cover) + "mm", LineRole::Marker, true,
                       static_cast<double>(r.cover)});
    c.keyPoints.push_back(
        {chartText(VORLA_TEXT("Chart", "表面 γcl · Co")), keyText(r.gammaCl * r.c0)});
    c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "限界濃度 Clim")), keyText(r.cLim)});
    c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "設計濃度 Cd")), keyText(r.cD)});
    c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "設計曲線の C(c)")), keyText(atCover)});
    // Tested first, because the reduced Dd also makes C(c) miss Cd and the branch below would then
    // give the wrong reason. With 2/3 of D the argument of erfc grows by √1.5 ≈ 1.22, hence the
    // lower concentration.
    if (r.crackWithinLimit == 1) {
        c.notes.push_back(chartText(
            VORLA_TEXT("Chart", "ひび割れを考慮して Dd に 2/3 を乗じているため、設計曲線は x = c で"
                                " Cd より低くなります。")));
    } else if (std::fabs(atCover - r.cD) > 1e-9 * std::fabs(r.cD)) {
        // Below the surface the curve stays under γcl · Co, so it cannot reach a Cd of, say, 1.2
        // times that value. The relative tolerance of 1e-9 keeps mere rounding from raising this
        // note.
        c.notes.push_back(chartText(VORLA_TEXT(
            "Chart", "Clim / (γcl · Co · γi) が 1 を超えるため、設計曲線は x = c で Cd を"
                     "通りません。")));
    }
    if (predicted(r, r.diffP)) {
        // The concentration at the cover is listed only for a curve that was drawn; the verdict
        // after it is given either way.
        if (addPredictedChlorideCurve(c, r, sample)) {
            const double dp = predictedDiffusion(r);
            c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "予測曲線の C(c)")),
                                   keyText(chlorideConcentration(r, dp, r.cover, t))});
        }
        c.notes.push_back(verdictNote("γp · Dp", r.gammaPCl * r.diffP, "Dk", r.diffK));
    } else if (r.method == Method::OptimalWc) {
        c.notes.push_back(chartText(VORLA_TEXT(
            "Chart", "最適なW/Cの計算では Dp = Dk / γp で、予測曲線は設計曲線と一致します。")));
    }
    c.yAxis.max = chlorideTop(c, r);
    return finish(c);
}

// Uses the same concentration as the profile, but holds the depth at the cover and lets the time
// run, so both charts give the same value at x = c and τ = t.
Chart chlorideAtSteelChart(const VerificationRecord& r) {
    Chart c =
        startChart(ChartId::ChlorideAtSteel, ChartKind::Curves,
                   chartText(VORLA_TEXT("Chart", "鋼材位置（x = c）の塩化物イオン濃度の経時変化")));
    c.xAxis.title = chartText(VORLA_TEXT("Chart", "経過年数 τ（年）"));
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "塩化物イオン濃度 C（kgf/m³）"));
    c = chlorideChecks(c, r);
    if (!c.drawn()) {
        return c;
    }
    const double t = r.designLife;
    const double end = 1.5 * t;
    c.xAxis.max = end;
    auto sample = [&](double diffusion) {
        // Even steps suffice here, unlike for the carbonation depth: at a positive depth the
        // concentration starts flat at 0, with no steep beginning to resolve.
        return sampleCurve(end, Steps::Even, [&](double tau) {
            return chlorideConcentration(r, diffusion, r.cover, tau);
        });
    };
    const double dd = designDiffusion(r);
    c.curves.push_back(
        {chartText(VORLA_TEXT("Chart", "設計 D=Dd")), CurveRole::Design, sample(dd)});
    chlorideLimits(c, r);
    c.lines.push_back(
        {chartText(VORLA_TEXT("Chart", "t={t}年"), {{"t", std::to_string(r.designLife)}}),
         LineRole::Marker, true, t});
    c.keyPoints.push_back(
        {chartText(VORLA_TEXT("Chart", "設計耐用年数 t")),
         chartText(VORLA_TEXT("Chart", "{years} 年"), {{"years", std::to_string(r.designLife)}})});
    c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "設計曲線の C(c, t)")),
                           keyText(chlorideConcentration(r, dd, r.cover, t))});
    c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "設計曲線の C(c, 1.5t)")),
                           keyText(chlorideConcentration(r, dd, r.cover, end))});
    // Neither the verdict nor the remark on the optimal W/C is repeated here; the profile chart,
    // which shares the tab, carries them.
    if (predicted(r, r.diffP)) {
        if (addPredictedChlorideCurve(c, r, sample)) {
            const double dp = predictedDiffusion(r);
            // Equal concentrations at one depth need equal products D · τ, so the life is t · Dd /
            // (γc · γp · Dp). With t = 50, Dd = 0.6 and a factored Dp of 0.8 it is 37.5 years;
            // with 0.3 it is 100 and lies beyond the axis.
            const double life = predictedChlorideLife(r);
            c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "予測曲線の C(c, t)")),
                                   keyText(chlorideConcentration(r, dp, r.cover, t))});
            c.keyPoints.push_back(
                {chartText(VORLA_TEXT("Chart", "予測寿命")),
                 chartText(VORLA_TEXT("Chart", "{years} 年"), {{"years", keyText(life)}})});
            markPredictedLife(c, life, end);
        }
    }
    c.yAxis.max = chlorideTop(c, r);
    return finish(c);
}

} // namespace

// Built at the first call and kept until the program ends, so the reference stays valid. The
// titles are views of string literals and remain untranslated here.
const std::vector<ChartTab>& chartTabs() {
    static const std::vector<ChartTab> tabs{
        {VORLA_TEXT("Chart", "中性化"), {ChartId::CarbonationDepth}},
        {VORLA_TEXT("Chart", "塩化物イオン"), {ChartId::ChlorideProfile, ChartId::ChlorideAtSteel}},
        {VORLA_TEXT("Chart", "凍結融解"), {ChartId::FreezeThaw}},
        {VORLA_TEXT("Chart", "水密性"), {ChartId::Watertightness}},
        {VORLA_TEXT("Chart", "強度"), {ChartId::Strength}},
        {VORLA_TEXT("Chart", "必要なW/C"), {ChartId::RequiredWc}},
    };
    return tabs;
}

double designCarbonationDepth(const VerificationRecord& r, double tau) {
    return carbonationDepth(r.alphaD, tau, r.gammaCb);
}

// Replaces αd by the predicted rate and leaves the rest alone, so the ratio to the design depth is
// γp · αp / αk at every τ. A ratio of 1.2 shortens the time to the same depth by 1.44: 50 years
// become about 34.7.
double predictedCarbonationDepth(const VerificationRecord& r, double tau) {
    return carbonationDepth(predictedDesignRate(r), tau, r.gammaCb);
}

// The surface is tested before the time, so the point x = 0, τ = 0 gives the surface value and not
// 0. Together the two guards keep the division by √(D · τ) away from zero.
double chlorideConcentration(const VerificationRecord& r, double diffusion, double x, double tau) {
    const double surface = r.gammaCl * r.c0;
    if (x <= 0.0) {
        return surface; // erfc(0) = 1, also before any time has passed
    }
    if (tau <= 0.0 || diffusion <= 0.0) {
        return 0.0; // erfc(∞): nothing has arrived yet
    }
    // Calls the overload of the chloride step, chosen by its first argument. Mind the order: depth
    // before coefficient here, coefficient before depth in this function's own parameters. All are
    // doubles, so a swap would compile.
    return chlorideConcentration(surface, x, diffusion, tau);
}

// Returned as stored: where cracks are considered, the factor 2/3 is already in it and must not be
// applied again.
double designDiffusion(const VerificationRecord& r) {
    return r.diffD;
}

namespace {

// The chart in the language in force.
Chart buildChart(const VerificationRecord& r, ChartId id) {
    // Has no default, so a compiler that warns about unhandled enumerators points here when
    // ChartId grows.
    switch (id) {
    case ChartId::CarbonationDepth:
        return carbonationChart(r);
    case ChartId::ChlorideProfile:
        return chlorideProfileChart(r);
    case ChartId::ChlorideAtSteel:
        return chlorideAtSteelChart(r);
    case ChartId::FreezeThaw:
        return freezeThawChart(r);
    case ChartId::Watertightness:
        return watertightnessChart(r);
    case ChartId::Strength:
        return strengthChart(r);
    case ChartId::RequiredWc:
        return requiredWcChart(r);
    case ChartId::ReliabilityIndex:
    case ChartId::FailureProbability:
    case ChartId::DepassivationTime:
    case ChartId::Sensitivity:
        break; // the reliability analysis' charts come from its result
    }
    // An id without a chart of the verification yields an empty chart with no title instead of an
    // error.
    return startChart(id, ChartKind::Curves, "");
}

} // namespace

Chart verificationChart(const VerificationRecord& r, ChartId id, const TextTranslation& translate) {
    // Needs a name and must live until the chart is built: chartText takes no language argument
    // and uses the one in force.
    const ChartLanguage language(translate);
    return buildChart(r, id);
}

std::array<Chart, kChartCount> verificationCharts(const VerificationRecord& r,
                                                  const TextTranslation& translate) {
    const ChartLanguage language(translate);
    std::array<Chart, kChartCount> charts;
    // Relies on the ids running from 0 without gaps, so that each chart lands at the index of its
    // own id.
    for (int i = 0; i < kChartCount; ++i) {
        charts[static_cast<std::size_t>(i)] = buildChart(r, static_cast<ChartId>(i));
    }
    return charts;
}

} // namespace vorla
