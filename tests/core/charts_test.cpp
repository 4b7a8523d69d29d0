// The charts of a verification from records that the steps themselves filled (scripted
// forms): the design curves meet yd at t and Cd at the cover, the predicted lives solve the
// verdicts' inequalities for t, the bars show what the boxes show, and bad values give a chart
// that says why it is not drawn instead of a broken axis.
#include "charts/verification_charts.h"
#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "concrete_step_run.h"
#include "fakes.h"
#include "numbers/number_text.h"
#include "whole_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace vorla::testing {
namespace {

// The value a hovered curve shows at the pointer's abscissa: on the line between two samples,
// a sample's own value, nothing outside the sampled range.
struct ValueAtCase {
    const char* name;
    double x;
    // Empty means that there is no value to show, which is not the same as a value of zero.
    std::optional<double> value;
};

// 1.5 lies halfway between the samples 20 and 30, hence 25. The points just outside 0 to 4 must be
// neither clamped nor extrapolated. NaN compares false with both ends, so a check for "below the
// start or above the end" alone would let it through.
const ValueAtCase kValuesAt[] = {
    {"BetweenSamples", 1.5, 25.0},    {"AtASample", 2.0, 30.0},     {"AtTheStart", 0.0, 10.0},
    {"AtTheEnd", 4.0, 40.0},          {"BeforeTheStart", -0.1, {}}, {"AfterTheEnd", 4.01, {}},
    {"NotANumber", std::nan(""), {}},
};

class CurveValueAt : public ::testing::TestWithParam<ValueAtCase> {};

// The samples are unevenly spaced, so the segment has to be found from the abscissas and not from
// an index. The numbers are exact in binary, which allows plain equality.
TEST_P(CurveValueAt, IsTheCurveAsDrawn) {
    const std::vector<ChartPoint> points{{0, 10}, {1, 20}, {2, 30}, {4, 40}};
    EXPECT_EQ(curveValueAt(points, GetParam().x), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Points, CurveValueAt, ::testing::ValuesIn(kValuesAt),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurveValueAt, OfNoPointsIsNone) {
    EXPECT_EQ(curveValueAt({}, 0.0), std::nullopt);
}

// One showing of the step's form, then the run ends at the next form.
void runStep(Bench& b, StepIndex step, Answer a) {
    b.select(step);
    // The answer has to be queued before run, which shows the form and consumes it.
    b.answer(std::move(a));
    b.run();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // with whatever the record then holds.
    ASSERT_TRUE(b.script.unexpected.empty());
}

// The whole run with all four items from the root.
void runAllFour(Bench& b, int method) {
    b.select(StepIndex::Root);
    // The loop variable is a non-const reference so that each answer can be moved out of the
    // returned list, which lives until the loop ends.
    for (Answer& a : allFourRun(method)) {
        b.answer(std::move(a));
    }
    b.run();
    ASSERT_TRUE(b.script.unexpected.empty());
    ASSERT_EQ(b.script.shown.size(), kStepOrder.size()); // every step
}

// The second argument is the reference. If it is zero the result is infinite or NaN, and both fail
// the EXPECT_LE checks that use it.
double relative(double a, double b) {
    return std::fabs(a - b) / std::fabs(b);
}

// A drawn chart has finite axes with room in them and finite points and bars, positive on a
// logarithmic axis; a chart that is not drawn says why and holds nothing to draw.
void expectSound(const Chart& c) {
    // Callers run this in loops over many charts, so the title in the trace tells which one
    // failed.
    SCOPED_TRACE(c.title);
    if (!c.drawn()) {
        EXPECT_FALSE(c.reason.empty());
        EXPECT_TRUE(c.curves.empty() && c.bars.empty() && c.lines.empty());
        return;
    }
    EXPECT_TRUE(c.reason.empty());
    // The x axis of a bar chart is skipped, because its bars are placed by label and not by a
    // numeric range.
    for (const ChartAxis* a : {&c.xAxis, &c.yAxis}) {
        if (a == &c.xAxis && c.kind == ChartKind::Bars) {
            continue;
        }
        // The strict comparison also rejects an axis of zero width, on which scaling a value would
        // divide by zero.
        EXPECT_TRUE(std::isfinite(a->min) && std::isfinite(a->max) && a->min < a->max)
            << a->title << ": " << a->min << " to " << a->max;
        EXPECT_TRUE(!a->logarithmic || a->min > 0.0) << a->title;
    }
    // The kind decides which list must be filled, so a chart marked as drawn but empty fails.
    EXPECT_TRUE(c.kind == ChartKind::Curves ? !c.curves.empty() : !c.bars.empty());
    for (const ChartCurve& curve : c.curves) {
        for (const ChartPoint& p : curve.points) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << curve.name;
        }
    }
    for (const ChartBar& bar : c.bars) {
        EXPECT_TRUE(std::isfinite(bar.value)) << bar.label;
        // A zero or negative bar has no logarithm, so on such an axis it must be absent from the
        // list, not merely drawn without height.
        EXPECT_TRUE(!c.yAxis.logarithmic || bar.value > 0.0) << bar.label;
    }
    EXPECT_EQ(c.keyPoints.empty(), false);
}

// Gives the first line with the role, or nullptr if there is none. The pointer goes into the
// chart's own list, so the chart must outlive it.
const ChartLine* lineNamed(const Chart& c, LineRole role) {
    for (const ChartLine& l : c.lines) {
        if (l.role == role) {
            return &l;
        }
    }
    return nullptr;
}

// --- Carbonation -----------------------------------------------------------------------------

struct CarbonationCase {
    const char* name;
    Common common;
    // Text as typed into the entry, not a number, so the case also passes through the form's
    // parsing.
    const char* gammaCb;
    int betaEChoice;
};

class CarbonationCurve : public ::testing::TestWithParam<CarbonationCase> {};

TEST_P(CarbonationCurve, ReachesYdAtTheDesignLife) {
    const CarbonationCase& k = GetParam();
    Bench b;
    applyCommon(b.record, k.common);
    runStep(b, StepIndex::Carbonation,
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, k.gammaCb}},
                      {{CarbonationForm::kHardToDry, k.betaEChoice}}));
    const VerificationRecord& r = b.record;
    // A round trip: the step derives a design rate from yd and t, and the depth computed back from
    // that rate at the same t must return yd. The tolerance leaves room for rounding only.
    EXPECT_LE(relative(designCarbonationDepth(r, r.designLife), r.yD), 1e-12);

    const Chart c = verificationChart(r, ChartId::CarbonationDepth);
    expectSound(c);
    ASSERT_TRUE(c.drawn());
    ASSERT_EQ(c.curves.size(), 1u); // no prediction yet
    EXPECT_EQ(c.curves[0].role, CurveRole::Design);
    // The axis runs half as far again as the design life, 150 years for a life of 100, so the
    // curve can be seen passing the marker. The next check makes sure that it is sampled right to
    // that end.
    EXPECT_EQ(c.xAxis.max, 1.5 * r.designLife);
    EXPECT_EQ(c.curves[0].points.back().x, 1.5 * r.designLife);
    EXPECT_EQ(lineNamed(c, LineRole::Limit)->value, r.yLim);
    EXPECT_EQ(lineNamed(c, LineRole::DesignLimit)->value, r.yD);
    EXPECT_EQ(lineNamed(c, LineRole::Marker)->value, r.designLife);
    EXPECT_TRUE(lineNamed(c, LineRole::Marker)->vertical);
    // The curve goes on rising after t, so its last point may lie above the limit line; the axis
    // has to hold whichever is higher.
    EXPECT_GE(c.yAxis.max, std::max(r.yLim, c.curves[0].points.back().y));
}

// A life of 1 year and the factor 1.37 with 73 years are there to catch an axis or a formula that
// only works for round values.
INSTANTIATE_TEST_SUITE_P(
    Structures, CarbonationCurve,
    ::testing::Values(CarbonationCase{"Typical", {}, "1.15", 0},
                      CarbonationCase{"ImportantStructure", {100, 30, 1.1}, "1.15", 0},
                      CarbonationCase{
                          "ChlorideSelectedEasyToDry", {50, 50, 1.1, 1.3, 1}, "1.15", 1},
                      CarbonationCase{"ShortestLife", {1, 11, 1.0, 1.0}, "1.0", 0},
                      CarbonationCase{"OddFactor", {73, 47, 1.1, 1.25}, "1.37", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Chloride --------------------------------------------------------------------------------

struct ChlorideCase {
    const char* name;
    Common common;
    // Choice index of the location. Both entries below are typed in each case, with "0" in the one
    // that the zone does not use.
    int zone;
    const char* height;   // h (m), zones 0 and 1
    const char* distance; // d (km), zone 2
};

class ChlorideProfile : public ::testing::TestWithParam<ChlorideCase> {};

void runChloride(Bench& b, const ChlorideCase& k, int crack = 0) {
    applyCommon(b.record, k.common);
    // Set after applyCommon, so that the item is selected whatever the case's Common holds.
    b.record.selChloride = 1;
    Answer a = showingOf("Chloride",
                         {{ChlorideForm::kHeightEntry, k.height},
                          {ChlorideForm::kDistanceEntry, k.distance},
                          {ChlorideForm::kClimEntry, "1.2"},
                          {ChlorideForm::kGammaClEntry, "1.3"}},
                         {{ChlorideForm::kSplashZone, k.zone}});
    // The crack flag is set on the form object itself. The cast is unchecked and holds only
    // because the answer goes to the Chloride step's form.
    a.edit = [crack](StepForm& f) { static_cast<ChlorideForm&>(f).crackWithinLimit = crack; };
    runStep(b, StepIndex::Chloride, a);
}

// The step solves for the diffusion coefficient that brings the concentration at the cover to Cd
// after t. Putting the coefficient back into the profile must give Cd again, which ties the
// chart's formula to the step's.
TEST_P(ChlorideProfile, PassesThroughCdAtTheCover) {
    const ChlorideCase& k = GetParam();
    Bench b;
    runChloride(b, k);
    const VerificationRecord& r = b.record;
    const double atCover = chlorideConcentration(r, designDiffusion(r), r.cover, r.designLife);
    EXPECT_LE(relative(atCover, r.cD), 1e-12) << atCover << " against Cd " << r.cD;

    for (ChartId id : {ChartId::ChlorideProfile, ChartId::ChlorideAtSteel}) {
        const Chart c = verificationChart(r, id);
        expectSound(c);
        ASSERT_TRUE(c.drawn());
        EXPECT_EQ(lineNamed(c, LineRole::Limit)->value, r.cLim);
        EXPECT_EQ(lineNamed(c, LineRole::DesignLimit)->value, r.cD);
        // Without cracks the curve meets Cd, so there is nothing to explain; the crack test below
        // expects exactly one note.
        EXPECT_TRUE(c.notes.empty());
    }
    const Chart profile = verificationChart(r, ChartId::ChlorideProfile);
    // The axis ends at twice the cover, which puts the marker at half of the maximum and shows the
    // profile beyond the steel.
    EXPECT_EQ(profile.xAxis.max, 2.0 * r.cover);
    EXPECT_EQ(lineNamed(profile, LineRole::Marker)->value, r.cover);
    // At the surface the depth term vanishes and γcl · Co remains. The comparison is exact, so the
    // first sample must not carry any error from the error function.
    EXPECT_EQ(profile.curves[0].points.front().y, r.gammaCl * r.c0);
}

// With the crack factor Dd is 2/3 of the coefficient that meets Cd: the curve stays below.
TEST_P(ChlorideProfile, StaysBelowCdWithCracksAndSaysWhy) {
    Bench b;
    runChloride(b, GetParam(), 1);
    const VerificationRecord& r = b.record;
    // A smaller coefficient lets less chloride reach the cover in the same time, hence strictly
    // below Cd and not merely within a tolerance.
    EXPECT_LT(chlorideConcentration(r, designDiffusion(r), r.cover, r.designLife), r.cD);
    const Chart c = verificationChart(r, ChartId::ChlorideProfile);
    ASSERT_TRUE(c.drawn());
    ASSERT_EQ(c.notes.size(), 1u);
    EXPECT_NE(c.notes[0].find("2/3"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, ChlorideProfile,
    ::testing::Values(ChlorideCase{"SplashZone", {100, 70}, 0, "0", "0"},
                      ChlorideCase{"Shoreline", {100, 70}, 1, "2", "0"},
                      ChlorideCase{"HalfAKilometre", {100, 70}, 2, "0", "0.5"},
                      ChlorideCase{"ImportantStructureHigh", {50, 50, 1.1, 1.3, 1}, 0, "10", "0"},
                      ChlorideCase{"FarInland", {30, 40, 1.0, 1.0, 1}, 2, "0", "1.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Predicted lives ---------------------------------------------------------------------------

// The verdicts at the whole years around the predicted life: OK up to it, NG after it.
struct LifeCase {
    const char* name;
    double water, opc, slag;
    // Typed into the form, unlike the masses, which go straight into the record.
    const char* gammaP;
};

class CarbonationLife : public ::testing::TestWithParam<LifeCase> {};

// Builds a fresh bench for each call, so nothing from another year carries over. The optional
// pointer receives the predicted life from the same record that gave the verdict.
std::string carbonationVerdictAt(const LifeCase& k, int years, double* life = nullptr) {
    Bench b;
    applyCommon(b.record, {years, 40, 1.1, 1.0});
    runStep(b, StepIndex::Carbonation,
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "1.15"}},
                      {{CarbonationForm::kHardToDry, 1}}));
    VerificationRecord& r = b.record;
    // The method and masses are read from the record by the rate step, so they must be in place
    // before its run below.
    r.method = Method::VerifyEnteredValues;
    r.massWater = k.water;
    r.massOpc = k.opc;
    r.massSlag = k.slag;
    // Runs second because it compares γp · αp with αk, and αk depends on the years given to the
    // Carbonation step.
    runStep(b, StepIndex::CarbRate,
            showingOf("CarbRate", {{CarbRateForm::kGammaPEntry, k.gammaP}}));
    if (life) {
        *life = predictedCarbonationLife(r);
    }
    return b.boxes.text(Box::VerdictCarbonation);
}

TEST_P(CarbonationLife, SolvesTheVerdictForT) {
    const LifeCase& k = GetParam();
    double life = 0.0;
    carbonationVerdictAt(k, 100, &life);
    // The life has to exceed 1 so that rounding it down still leaves a valid design life of at
    // least one year.
    ASSERT_TRUE(std::isfinite(life) && life > 1.0) << life;
    // At a whole-numbered life the verdict there would be a case of equality, decided by rounding
    // error.
    ASSERT_NE(life, std::floor(life));
    // A life of 63.4, say, gives 63 and 64: the verdict must turn from OK to NG between exactly
    // these two years.
    const int before = static_cast<int>(std::floor(life));
    EXPECT_EQ(carbonationVerdictAt(k, before), "OK") << "life " << life;
    EXPECT_EQ(carbonationVerdictAt(k, before + 1), "NG") << "life " << life;
    // The same life whatever t the chart was drawn for.
    double again = 0.0;
    // The first life came from a record with t = 100, this one from a record with another t. They
    // agree only if the design life cancels out of the prediction.
    carbonationVerdictAt(k, before, &again);
    EXPECT_LE(relative(again, life), 1e-12);
}

// With the initial a and b the mixes give αp of 1.38, 0.29, 2.25 and 1.98. New mixes need a W/B
// above 3.57 / 9.0 = 0.397: at or below it αp is not positive, and the verdict would then never
// turn to NG.
INSTANTIATE_TEST_SUITE_P(Mixes, CarbonationLife,
                         ::testing::Values(LifeCase{"PortlandCement", 165, 300, 0, "1.1"},
                                           LifeCase{"LowWater", 150, 350, 0, "1.0"},
                                           LifeCase{"Slag", 165, 150, 150, "1.3"},
                                           LifeCase{"Wet", 185, 300, 0, "1.1"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ChlorideLife : public ::testing::TestWithParam<double> {};

// The chloride counterpart of carbonationVerdictAt. The diffusion step takes the ratio from
// wbRatio, so that is set directly instead of a mix, between the two runs.
std::string chlorideVerdictAt(double wb, int years, double* life = nullptr) {
    Bench b;
    applyCommon(b.record, {years, 70, 1.0, 1.0, 1});
    runStep(b, StepIndex::Chloride,
            showingOf("Chloride",
                      {{ChlorideForm::kDistanceEntry, "0.5"},
                       {ChlorideForm::kClimEntry, "1.2"},
                       {ChlorideForm::kGammaClEntry, "1.3"}},
                      {{ChlorideForm::kSplashZone, 2}}));
    VerificationRecord& r = b.record;
    r.method = Method::VerifyEnteredValues;
    r.wbRatio = wb;
    runStep(b, StepIndex::Diffusion,
            showingOf("Diffusion", {{DiffusionForm::kGammaPEntry, "1.2"}}));
    if (life) {
        *life = predictedChlorideLife(r);
    }
    return b.boxes.text(Box::VerdictChloride);
}

// The life is taken once, at t = 100, and then has to predict the verdicts of two separate runs at
// the whole years on either side of it.
TEST_P(ChlorideLife, SolvesTheVerdictForT) {
    double life = 0.0;
    chlorideVerdictAt(GetParam(), 100, &life);
    ASSERT_TRUE(std::isfinite(life) && life > 1.0) << life;
    ASSERT_NE(life, std::floor(life));
    const int before = static_cast<int>(std::floor(life));
    EXPECT_EQ(chlorideVerdictAt(GetParam(), before), "OK") << "life " << life;
    EXPECT_EQ(chlorideVerdictAt(GetParam(), before + 1), "NG") << "life " << life;
}

INSTANTIATE_TEST_SUITE_P(WaterBinderRatios, ChlorideLife, ::testing::Values(0.30, 0.40, 0.45),
                         [](const auto& info) {
                             // Test names may not contain a dot, so 0.45 becomes WB45. Adding 0.5
                             // before the cut keeps a product that falls just short of a whole
                             // number, as 0.29 · 100 does, from losing one. Ratios that agree to
                             // two decimals would get the same name.
                             return "WB" + std::to_string(static_cast<int>(info.param * 100 + 0.5));
                         });

// --- Bars and the whole runs -------------------------------------------------------------------

const ChartBar& barLabelled(const Chart& c, std::string_view start) {
    for (const ChartBar& b : c.bars) {
        // Matches at the beginning of the label only, so "f'ck" does not find "γp · f'ck".
        if (b.label.rfind(start, 0) == 0) {
            return b;
        }
    }
    // Records the failure without stopping, as a function that returns a value cannot use ASSERT.
    // The static bar gives the caller a reference that stays valid.
    ADD_FAILURE() << "no bar " << start << " in " << c.title;
    static const ChartBar none;
    return none;
}

class WholeRun : public ::testing::TestWithParam<int> {};

TEST_P(WholeRun, BarsShowTheBoxValues) {
    const int method = GetParam();
    Bench b;
    runAllFour(b, method);
    const VerificationRecord& r = b.record;
    const auto charts = verificationCharts(r);
    for (const Chart& c : charts) {
        expectSound(c);
        // Required W/C is a result of the optimal method alone, so its chart may stay undrawn for
        // method 0 and for no other reason.
        EXPECT_TRUE(c.drawn() || (method == 0 && c.id == ChartId::RequiredWc)) << c.title;
    }
    // Each bar that a box shows reads as the box does; the products are of the boxes' values.
    struct Boxed {
        ChartId chart;
        const char* bar;
        Box box;
        // The record's unrounded value: the bar must equal it exactly, and only its formatted text
        // is compared with the box.
        double value;
    };
    std::vector<Boxed> boxed{
        {ChartId::FreezeThaw, "Emin", Box::EMin, r.eMin},
        {ChartId::FreezeThaw, "Ep", Box::ModP, r.modP},
        {ChartId::Watertightness, "Kk", Box::PermK, r.permK},
        {ChartId::Strength, "f'ck", Box::Fck, r.fck},
        {ChartId::Strength, "f'cp", Box::Fcp, r.fcp},
    };
    if (method == 1) {
        // The strength bar takes the water-binder ratio, while the other three take the W/C that
        // their own items require.
        boxed.push_back({ChartId::RequiredWc, "強度", Box::WbRatio, r.wbRatio});
        boxed.push_back({ChartId::RequiredWc, "中性化", Box::WcCarbonation, r.wcCarbonation});
        boxed.push_back({ChartId::RequiredWc, "塩化物イオン", Box::WcChloride, r.wcChloride});
        boxed.push_back({ChartId::RequiredWc, "凍結融解", Box::WcFreezeThaw, r.wcFreezeThaw});
    }
    for (const Boxed& k : boxed) {
        // Indexing by the id relies on verificationCharts returning the charts in the order of
        // ChartId.
        const ChartBar& bar = barLabelled(charts[static_cast<std::size_t>(k.chart)], k.bar);
        EXPECT_EQ(bar.value, k.value) << k.bar;
        EXPECT_EQ(format32(bar.value), b.boxes.text(k.box)) << k.bar;
    }
    const auto& ft = charts[static_cast<std::size_t>(ChartId::FreezeThaw)];
    // No box shows this product, so it is checked against the record's own factors.
    EXPECT_EQ(barLabelled(ft, "γp · Ek").value, r.gammaPFreeze * r.modK);
    const auto& wt = charts[static_cast<std::size_t>(ChartId::Watertightness)];
    EXPECT_EQ(barLabelled(wt, "γp · Kp").value, r.gammaPPerm * r.permP);
    EXPECT_TRUE(wt.yAxis.logarithmic);
    // A logarithmic axis has no zero to stand on, so its minimum must lie strictly below the
    // smaller bar, or that bar would have no height.
    EXPECT_LT(wt.yAxis.min, std::min(r.permK, r.gammaPPerm * r.permP));
    EXPECT_GT(wt.yAxis.max, std::max(r.permK, r.gammaPPerm * r.permP));
    const auto& st = charts[static_cast<std::size_t>(ChartId::Strength)];
    EXPECT_EQ(barLabelled(st, "γp · f'ck").value, r.gammaPStrength * r.fck);
}

// Realistic permeability coefficients are far below 0.01: the key table and the verdict note
// give them three significant digits.
TEST(Charts, KeyTablesGiveSmallValuesThreeSignificantDigits) {
    VerificationRecord r;
    // Without the selection the chart would count as not verified, however good the values are.
    r.selWatertight = 1;
    r.qMax = 1e-6;
    // 5e-4 / 1.15e6 = 4.348e-10, shown as 4.35 × 10⁻¹⁰. With two decimals both coefficients would
    // read 0.00 and the verdict could not be followed.
    r.permK = 1e-6 * 500 / (10000 * 1.15 * 100);
    r.permP = 1e-10;
    r.gammaPPerm = 1.0;
    const Chart c = verificationChart(r, ChartId::Watertightness);
    ASSERT_TRUE(c.drawn()) << c.reason;
    ASSERT_EQ(c.keyPoints.size(), 2u);
    EXPECT_EQ(c.keyPoints[0].value, "4.35 × 10⁻¹⁰");
    EXPECT_EQ(c.keyPoints[1].value, "1.00 × 10⁻¹⁰");
    EXPECT_EQ(c.notes.back(), "照査：γp · Kp = 1.00 × 10⁻¹⁰ ≤ Kk = 4.35 × 10⁻¹⁰ → OK");
}

TEST_P(WholeRun, MarksTheGoverningWc) {
    Bench b;
    runAllFour(b, GetParam());
    const Chart c = verificationChart(b.record, ChartId::RequiredWc);
    if (GetParam() == 0) {
        EXPECT_EQ(c.state, ChartState::NotVerified);
        return;
    }
    ASSERT_EQ(c.bars.size(), 4u);
    // The smallest required W/C governs, since a mix that keeps to it meets the other three as
    // well. The test finds it independently of the role that the chart assigned.
    const ChartBar* smallest = &c.bars[0];
    int governing = 0;
    for (const ChartBar& bar : c.bars) {
        smallest = bar.value < smallest->value ? &bar : smallest;
        governing += bar.role == BarRole::Governing ? 1 : 0;
    }
    // Exactly one bar may carry the role, so a tie must not mark two.
    EXPECT_EQ(governing, 1);
    EXPECT_EQ(smallest->role, BarRole::Governing);
    EXPECT_NE(c.notes.front().find(smallest->label), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothMethods, WholeRun, ::testing::Values(0, 1), [](const auto& info) {
    return std::string(info.param == 0 ? "VerifyEnteredValues" : "OptimalWc");
});

// --- Items without results, and bad values -----------------------------------------------------

TEST(Charts, SayThatItemsWithoutResultsWereNotVerified) {
    Bench fresh;
    for (const Chart& c : verificationCharts(fresh.record)) {
        EXPECT_EQ(c.state, ChartState::NotVerified) << c.title;
        expectSound(c);
    }
    // Results in the record, but the item is not selected for this run.
    Bench run;
    runAllFour(run, 0);
    // Only the selection is cleared and the numbers stay, which shows that the charts go by the
    // selection and not by the presence of results.
    run.record.selCarbonation = 0;
    run.record.selWatertight = 0;
    EXPECT_EQ(verificationChart(run.record, ChartId::CarbonationDepth).state,
              ChartState::NotVerified);
    EXPECT_EQ(verificationChart(run.record, ChartId::Watertightness).state,
              ChartState::NotVerified);
}

struct BadCase {
    const char* name;
    // Applied to a record that a complete run has filled, so whatever it does not change is still
    // good.
    std::function<void(VerificationRecord&)> spoil;
    ChartId chart;
    ChartState state; // of that chart
};

class BadValues : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadValues, NeverBreakAnAxis) {
    const BadCase& k = GetParam();
    Bench b;
    runAllFour(b, 0);
    k.spoil(b.record);
    const auto charts = verificationCharts(b.record);
    // All charts are checked, not just the one named in the case, because a value such as the
    // design life feeds several of them.
    for (const Chart& c : charts) {
        expectSound(c);
    }
    EXPECT_EQ(charts[static_cast<std::size_t>(k.chart)].state, k.state);
}

// A bad predicted rate or coefficient leaves the chart drawn with its design curve, whereas a bad
// design value leaves nothing to draw. Cases expected as Drawn still pass through expectSound, so
// the bad value itself must not reach a curve point, bar or axis limit.
INSTANTIATE_TEST_SUITE_P(
    Records, BadValues,
    ::testing::Values(
        // γcb = 0 makes αd infinite, γcb · αd not a number.
        BadCase{"GammaCbZero",
                [](VerificationRecord& r) {
                    r.gammaCb = 0.0;
                    // The steps do not run again after the spoiling, so the value derived from γcb
                    // has to be spoiled by hand as well.
                    r.alphaD = r.yD / 0.0;
                },
                ChartId::CarbonationDepth, ChartState::NotDrawable},
        BadCase{"LifeZero", [](VerificationRecord& r) { r.designLife = 0; },
                ChartId::ChlorideAtSteel, ChartState::NotDrawable},
        BadCase{"LifeAtItsLowerBound", [](VerificationRecord& r) { r.designLife = 1; },
                ChartId::CarbonationDepth, ChartState::Drawn},
        BadCase{"PredictedRateNotANumber", [](VerificationRecord& r) { r.alphaP = kNaN; },
                ChartId::CarbonationDepth, ChartState::Drawn},
        // Co = 0: the argument of ierfc is infinite, Dd no number.
        BadCase{"SurfaceChlorideZero",
                [](VerificationRecord& r) {
                    r.c0 = 0.0;
                    // Written by hand for the same reason: changing Co alone would leave the good
                    // coefficient of the earlier run in place.
                    r.diffD = kNaN;
                },
                ChartId::ChlorideProfile, ChartState::NotDrawable},
        // y = 1: the root is zero and Dd infinite.
        BadCase{"DesignDiffusionInfinite", [](VerificationRecord& r) { r.diffD = kInf; },
                ChartId::ChlorideAtSteel, ChartState::NotDrawable},
        BadCase{"PredictedDiffusionHuge", [](VerificationRecord& r) { r.diffP = 3.15e7; },
                ChartId::ChlorideProfile, ChartState::Drawn},
        BadCase{"KpZeroOnTheLogAxis", [](VerificationRecord& r) { r.permP = 0.0; },
                ChartId::Watertightness, ChartState::Drawn},
        BadCase{"KkZeroOnTheLogAxis", [](VerificationRecord& r) { r.permK = 0.0; },
                ChartId::Watertightness, ChartState::NotDrawable},
        BadCase{"KpNegative", [](VerificationRecord& r) { r.permP = -1e-10; },
                ChartId::Watertightness, ChartState::NotDrawable},
        BadCase{"StrengthNotANumber", [](VerificationRecord& r) { r.fcp = kNaN; },
                ChartId::Strength, ChartState::NotDrawable},
        BadCase{"NegativeModulus", [](VerificationRecord& r) { r.modP = -5.0; },
                ChartId::FreezeThaw, ChartState::Drawn},
        BadCase{"InfiniteModulus", [](VerificationRecord& r) { r.modK = kInf; },
                ChartId::FreezeThaw, ChartState::NotDrawable}),
    [](const auto& info) { return std::string(info.param.name); });

// Bad values entered in the forms, through the steps that store them.
TEST(BadValues, FromTheForms) {
    // Here the steps derive the bad values themselves, which checks that what they store is what
    // the charts recognise as not drawable.
    Bench b;
    applyCommon(b.record, {});
    runStep(b, StepIndex::Carbonation,
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "0"}},
                      {{CarbonationForm::kHardToDry, 0}}));
    EXPECT_EQ(verificationChart(b.record, ChartId::CarbonationDepth).state,
              ChartState::NotDrawable);

    Bench inland;
    // The name stays unused, as runChloride does not read it. At 3.0 km neither chart can be
    // drawn, while the FarInland case at 1.5 km still gives both.
    runChloride(inland, {"", {100, 70, 1.0, 1.0, 1}, 2, "0", "3.0"});
    for (ChartId id : {ChartId::ChlorideProfile, ChartId::ChlorideAtSteel}) {
        const Chart c = verificationChart(inland.record, id);
        EXPECT_EQ(c.state, ChartState::NotDrawable);
        expectSound(c);
    }
}

} // namespace
} // namespace vorla::testing
