// The four steps of the structure's durability verification through scripted forms: the box
// texts of their computations, their check exits, what the record keeps, and the one text of
// results that are not finite numbers.
#include "concrete_step_run.h"
#include "fakes.h"

#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vorla::testing {
namespace {

using Boxes = BoxTexts;

// Runs one showing of the step's form answered with a and ends the run at the next form.
void runStep(Bench& b, StepIndex step, Answer a) {
    // The order matters: the step is selected and its answer queued before run() starts. With one
    // answer queued, the run stops at the form that comes after it.
    b.select(step);
    b.answer(std::move(a));
    b.run();
    // A failed ASSERT leaves just this helper, not the test that called it, so the expectations
    // after the call are still evaluated.
    ASSERT_FALSE(b.script.shown.empty());
    EXPECT_TRUE(b.script.unexpected.empty());
}

// --- Carbonation --------------------------------------------------------------------------

struct CarbonationCase {
    // The expected numbers follow ylim = c - ck, yd = ylim / γi, αd = yd / (γcb · √t) and αk = αd
    // / (βe · γc). In the salt case that is 50 - 25 = 25, 25 / 1.1 = 22.73, 22.73 / (1.15 · √50) =
    // 2.79 and 2.79 / (1.6 · 1.3) = 1.34.
    const char* name;
    Common common;
    const char* gammaCb;
    // Choice 0 gives βe 1.0 and choice 1 gives 1.6.
    int betaEChoice;
    Boxes boxes;
};

class Carbonation : public ::testing::TestWithParam<CarbonationCase> {};

TEST_P(Carbonation, WritesYlimYdAlphaDAndAlphaK) {
    const CarbonationCase& k = GetParam();
    Bench b;
    applyCommon(b.record, k.common);
    // Neither of the two possible ck values, so the check on ck fails if the form was not shown.
    int shownCk = -1;
    Answer a = showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, k.gammaCb}},
                         {{CarbonationForm::kHardToDry, k.betaEChoice}});
    // ck is read from the showing form, as it is loaded there and not typed by the case.
    a.edit = [&](StepForm& f) { shownCk = static_cast<CarbonationForm&>(f).carbRemain; };
    runStep(b, StepIndex::Carbonation, a);

    // ck depends on whether chloride is verified as well: 25 with it, 10 without. It is what turns
    // a cover of 30 into ylim 20 and a cover of 50 with salt into 25.
    EXPECT_EQ(shownCk, k.common.selChloride != 0 ? 25 : 10);
    expectBoxes(b, k.boxes);
    EXPECT_TRUE(b.messages.log.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Carbonation, ::testing::Values(
    CarbonationCase{"TypicalRun", {}, "1.15", 0,
        {{Box::YLim, "20.00"}, {Box::YD, "20.00"}, {Box::BetaE, "1.0"}, {Box::GammaCb, "1.15"}, {Box::AlphaD, "1.74"}, {Box::AlphaK, "1.74"}}},
    CarbonationCase{"ImportantStructure", {.gammaI = 1.1}, "1.15", 0,
        {{Box::YLim, "20.00"}, {Box::YD, "18.18"}, {Box::AlphaD, "1.58"}, {Box::AlphaK, "1.58"}}},
    CarbonationCase{"SaltAndEasyToDry", {.t = 50, .c = 50, .gammaI = 1.1, .gammaC = 1.3, .selChloride = 1}, "1.15", 1,
        {{Box::YLim, "25.00"}, {Box::YD, "22.73"}, {Box::BetaE, "1.6"}, {Box::GammaCb, "1.15"}, {Box::AlphaD, "2.79"}, {Box::AlphaK, "1.34"}}},
    // "%4.2f" with one digit before the point still gives four characters.
    CarbonationCase{"SmallYlim", {.c = 15}, "1", 0, {{Box::YLim, "5.00"}, {Box::YD, "5.00"}, {Box::AlphaD, "0.50"}}},
    CarbonationCase{"ZeroGammaCb", {}, "0", 0, {{Box::GammaCb, "0.00"}, {Box::AlphaD, "---"}, {Box::AlphaK, "---"}}},
    CarbonationCase{"NegativeGammaCb", {}, "-1.15", 0, {{Box::GammaCb, "-1.15"}, {Box::AlphaD, "-1.74"}, {Box::AlphaK, "-1.74"}}},
    // γi 0 is what the record holds when no structure type has ever been chosen.
    CarbonationCase{"ZeroGammaI", {.gammaI = 0.0}, "1.15", 0,
        {{Box::YLim, "20.00"}, {Box::YD, "---"}, {Box::AlphaD, "---"}, {Box::AlphaK, "---"}}},
    CarbonationCase{"ZeroGammaC", {.gammaC = 0.0}, "1.15", 0, {{Box::AlphaD, "1.74"}, {Box::AlphaK, "---"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CarbonationRecord, KeepsFullValuesAndTheInfinityOfAZeroGammaCb) {
    Bench b;
    applyCommon(b.record, {.gammaI = 1.1});
    runStep(b, StepIndex::Carbonation,
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "1.15"}},
                      {{CarbonationForm::kHardToDry, 0}}));
    // Exact comparison is fine here, since the difference of two small whole numbers has no
    // rounding error.
    EXPECT_EQ(b.record.yLim, 20.0);
    // The unrounded quotient 18.1818… is stored although the box shows 18.18; αd is then built on
    // the full value. EXPECT_DOUBLE_EQ leaves room for a different order of the same operations.
    EXPECT_DOUBLE_EQ(b.record.yD, 20.0 / 1.1);
    EXPECT_DOUBLE_EQ(b.record.alphaD, 20.0 / 1.1 / (10.0 * 1.15));
    // βe and γc are both 1 here, and dividing by 1 changes no bit.
    EXPECT_EQ(b.record.alphaK, b.record.alphaD);
    EXPECT_EQ(b.record.betaE, 1.0);

    // The second bench starts from a fresh record, so nothing of the first run can stand in for a
    // result of this one.
    Bench zero;
    applyCommon(zero.record, {});
    runStep(zero, StepIndex::Carbonation,
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "0"}},
                      {{CarbonationForm::kHardToDry, 1}}));
    // yd is 20 and the divisor 0, which in floating point gives infinity rather than an error. The
    // infinity is stored as it is.
    EXPECT_TRUE(std::isinf(zero.record.alphaD));
    EXPECT_EQ(zero.record.betaE, 1.6);
    // The refresh of the bound boxes shows the same text as the step.
    FakeBoxes refreshed;
    // A separate set of boxes is filled from the record alone, so the text checked cannot be one
    // the step left behind.
    refreshBoxes(zero.record, refreshed);
    EXPECT_EQ(refreshed.text(Box::AlphaD), kNotFiniteText);
}

// A cover far below ck (stored by a failed common items step) must not overflow.
TEST(CarbonationRecord, TakesYlimOfExtremeCoversWithoutOverflow) {
    Bench b;
    applyCommon(b.record, {});
    // Set after applyCommon, which fills in the common values and would overwrite it.
    b.record.cover = std::numeric_limits<int>::min();
    runStep(b, StepIndex::Carbonation,
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "1.15"}},
                      {{CarbonationForm::kHardToDry, 0}}));
    // -2147483648 - 10 does not fit in an int, and signed overflow is undefined, so the
    // subtraction has to be done in double. A double holds this value exactly.
    EXPECT_EQ(b.record.yLim, -2147483658.0);
}

// The parameter is the button that leaves the form, as the check applies to going back as well as
// going on.
class CarbonationWithoutDryingCondition : public ::testing::TestWithParam<Button> {};

TEST_P(CarbonationWithoutDryingCondition, ShowsTheMessageAndTheFormAgain) {
    Bench b;
    applyCommon(b.record, {});
    // The empty choice list leaves the drying condition open, while γcb is filled in properly, so
    // the missing choice is the one thing to complain about.
    runStep(b, StepIndex::Carbonation,
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "1.15"}}, {}, GetParam()));

    // The first showing is the answered one. The second is the form coming back after the message,
    // where the run ends for want of an answer.
    EXPECT_EQ(b.script.shown, (std::vector<std::string>{"Carbonation", "Carbonation"}));
    // An ASSERT, because the lines below index the log and an empty one would be read out of
    // bounds.
    ASSERT_EQ(b.messages.log.size(), 1u);
    EXPECT_EQ(b.messages.log[0].text, "環境作用の程度を入力してください");
    EXPECT_EQ(b.messages.log[0].caption, "エラー：環境作用");
    EXPECT_EQ(b.messages.log[0].style, kStyleStop);
    EXPECT_EQ(b.selected(), StepIndex::Carbonation);
    // ylim and yd come before the check; the rest keeps the texts of the refresh.
    expectBoxes(b, {{Box::YLim, "20.00"},
                    {Box::YD, "20.00"},
                    {Box::BetaE, "1"},
                    {Box::AlphaD, "0"},
                    {Box::AlphaK, "0"}});
    // The missing choice is stored as -1, not replaced by a default or by the first button.
    EXPECT_EQ(b.record.betaEChoice, -1);
}

INSTANTIATE_TEST_SUITE_P(NextAndBack, CarbonationWithoutDryingCondition,
                         ::testing::Values(Button::Next, Button::Back), buttonTestName);

// --- Chloride ingress ---------------------------------------------------------------------

struct ChlorideCase {
    // With y = Clim / (γi · γcl · Co) and x the inverse erfc of y, the expected Dd agrees with
    // (0.1 · c)² / (4 · t · x²), and Dk with Dd / γc. At sea level y = 1.2 / (1.3 · 13) = 0.071, x
    // is about 1.28 and Dd = 49 / (400 · 1.63) = 0.08.
    const char* name;
    Common common;
    // 0 is the splash zone, 1 the shoreline, 2 elsewhere. In the cases Co follows the height for
    // the first two and the distance for the third.
    int zone;
    const char* h;
    // In kilometres, whereas the height is in metres: "0.5" is the 500 m case.
    const char* d;
    // Changes Dd and not Co: at 500 m, 1 brings Dd down from 0.45 to 0.30.
    int crack;
    const char* cLim;
    const char* gammaCl;
    Boxes boxes;
};

constexpr Common kChlorideCommon{.t = 100, .c = 70, .selChloride = 1};
// Both factors differ from 1, so the case can tell them apart: γi gives Cd = 1.2 / 1.1 = 1.09, and
// γc separates Dk from Dd, 0.21 / 1.3 = 0.16.
constexpr Common kChlorideHarsh{.t = 50, .c = 50, .gammaI = 1.1, .gammaC = 1.3, .selChloride = 1};

ChlorideCase atLocation(const char* name, int zone, const char* h, const char* d, Boxes boxes,
                        int crack = 0) {
    // Clim, γcl and the common values are fixed, so a difference between these cases comes from
    // the location or the crack choice. With γi at 1, y is 1.2 / (1.3 · Co), about 0.923 / Co.
    return {name, kChlorideCommon, zone, h, d, crack, "1.2", "1.3", std::move(boxes)};
}

// The chloride form answered: the zone button, h, the distance, Clim and γcl.
Answer chlorideAt(int zone, std::string h, std::string d, std::string cLim = "1.2",
                  std::string gammaCl = "1.3") {
    // The defaults repeat the Clim and γcl of atLocation, so a test that names just the place
    // works on the same y as the table. The zone goes in as a button choice, not as typed text.
    return showingOf("Chloride",
                     {{ChlorideForm::kHeightEntry, h},
                      {ChlorideForm::kDistanceEntry, d},
                      {ChlorideForm::kClimEntry, cLim},
                      {ChlorideForm::kGammaClEntry, gammaCl}},
                     {{ChlorideForm::kSplashZone, zone}});
}

class Chloride : public ::testing::TestWithParam<ChlorideCase> {};

TEST_P(Chloride, WritesCoCdDdAndDk) {
    const ChlorideCase& k = GetParam();
    Bench b;
    applyCommon(b.record, k.common);
    Answer a = chlorideAt(k.zone, k.h, k.d, k.cLim, k.gammaCl);
    // The crack choice is set on the form itself while it shows, since chlorideAt has no argument
    // for it. The check after the run shows that it reached the record.
    a.edit = [&](StepForm& f) { static_cast<ChlorideForm&>(f).crackWithinLimit = k.crack; };
    runStep(b, StepIndex::Chloride, a);

    expectBoxes(b, k.boxes);
    EXPECT_TRUE(b.messages.log.empty());
    EXPECT_EQ(b.record.crackWithinLimit, k.crack);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Chloride, ::testing::Values(
    atLocation("SplashZoneAtSeaLevel", 0, "0", "0",
        {{Box::C0, "13.00"}, {Box::CLim, "1.20"}, {Box::GammaCl, "1.30"}, {Box::CD, "1.20"}, {Box::DiffD, "0.08"}, {Box::DiffK, "0.08"}}),
    atLocation("Shoreline2m", 1, "2", "0", {{Box::C0, "6.75"}, {Box::DiffD, "0.11"}}),
    atLocation("Other500m", 2, "0", "0.5", {{Box::C0, "2.00"}, {Box::DiffD, "0.45"}, {Box::DiffK, "0.45"}}),
    atLocation("Other500mWithCracks", 2, "0", "0.5", {{Box::DiffD, "0.30"}, {Box::DiffK, "0.30"}}, 1),
    atLocation("Other1km", 2, "0", "1.0", {{Box::C0, "1.50"}, {Box::DiffD, "0.97"}}),
    ChlorideCase{"SplashZone10mHarsh", kChlorideHarsh, 0, "10", "0", 0, "1.2", "1.3",
        {{Box::C0, "3.00"}, {Box::CD, "1.09"}, {Box::DiffD, "0.21"}, {Box::DiffK, "0.16"}}},
    // The polylines meet at their bounds; a height on a bound belongs to the lower row, a
    // distance to the higher one.
    atLocation("SplashZone4m", 0, "4", "0", {{Box::C0, "4.50"}}),
    atLocation("Shoreline4m", 1, "4", "0", {{Box::C0, "4.50"}}),
    atLocation("Shoreline15m", 1, "15", "0", {{Box::C0, "2.50"}}),
    atLocation("SplashZone40m", 0, "40", "0", {{Box::C0, "1.50"}}),
    atLocation("Shoreline40m", 1, "40", "0", {{Box::C0, "1.50"}}),
    atLocation("SplashZone50m", 0, "50", "0", {{Box::C0, "1.50"}}),
    atLocation("Shoreline50m", 1, "50", "0", {{Box::C0, "1.50"}}),
    atLocation("OtherAtTheCoast", 2, "0", "0", {{Box::C0, "9.00"}}),
    atLocation("Other100m", 2, "0", "0.1", {{Box::C0, "4.50"}}),
    atLocation("Other250m", 2, "0", "0.25", {{Box::C0, "3.00"}}),
    atLocation("Other2km", 2, "0", "2.0", {{Box::C0, "0.75"}}),
    // A negative height falls in the first row.
    atLocation("NegativeHeight", 0, "-2", "0", {{Box::C0, "17.25"}}),
    // Co 0.75 puts y = Clim / (γcl Co γi) between 1 and 2: x is negative and Dd is the one
    // of 2 - y.
    atLocation("YBetweenOneAndTwo", 2, "0", "2.0", {{Box::C0, "0.75"}, {Box::DiffD, "2.85"}}),
    // y outside 0 < y < 2 has no inverse erfc: Dd and Dk are no numbers.
    atLocation("NoChlorideAt3km", 2, "0", "3", {{Box::C0, "0.00"}, {Box::DiffD, "---"}, {Box::DiffK, "---"}}),
    ChlorideCase{"ZeroClim", kChlorideCommon, 0, "0", "0", 0, "0", "1.3",
        {{Box::CLim, "0.00"}, {Box::CD, "0.00"}, {Box::DiffD, "---"}, {Box::DiffK, "---"}}},
    ChlorideCase{"NegativeGammaCl", kChlorideCommon, 0, "0", "0", 0, "1.2", "-1.3",
        {{Box::GammaCl, "-1.30"}, {Box::DiffD, "---"}, {Box::DiffK, "---"}}},
    ChlorideCase{"ZeroGammaI", {.t = 100, .c = 70, .gammaI = 0.0, .selChloride = 1}, 0, "0", "0", 0, "1.2", "1.3",
        {{Box::CD, "---"}, {Box::DiffD, "---"}, {Box::DiffK, "---"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ChlorideRecord, KeepsTheFullDdAndTheMirrorOfYAboveOne) {
    Bench b;
    applyCommon(b.record, kChlorideCommon);
    runStep(b, StepIndex::Chloride, chlorideAt(2, "0", "2.0"));
    // About 2.85 in the box, but the record's full value is needed for a comparison to 1e-12.
    const double above = b.record.diffD;

    // The same Cd against a Co for which y is 2 - y of the case above.
    const double y = 1.2 / (1.3 * 0.75);
    Bench mirror;
    applyCommon(mirror.record, kChlorideCommon);
    // y is 1.231, so the mirrored one is 0.769, and the Clim that yields it at the same Co is
    // 0.769 · 1.3 · 0.75 = 0.75. It is turned into text because the form takes typed entries.
    const std::string cLim = formatGeneral((2.0 - y) * 1.3 * 0.75);
    runStep(mirror, StepIndex::Chloride, chlorideAt(2, "0", "2.0", cLim, "1.3"));
    // erfc(-x) = 2 - erfc(x), so both runs have the same x but for its sign, and Dd depends on x².
    // The tolerance covers the trip through text and the numeric inverse.
    EXPECT_NEAR(mirror.record.diffD, above, 1e-12);
    // γc is 1 in this set, so Dk equals Dd exactly.
    EXPECT_EQ(b.record.diffK, b.record.diffD);
    EXPECT_EQ(b.record.c0, 0.75);
}

// At y = 1 the root is zero only to about 1e-16: Dd becomes very large but stays a number.
TEST(ChlorideRecord, AtYOneDdIsHugeButFinite) {
    Bench b;
    applyCommon(b.record, kChlorideCommon);
    // The splash zone at 40 m has Co 1.5, so Clim 1.5 with γcl 1 and γi 1 makes y exactly 1, where
    // the inverse erfc is zero.
    runStep(b, StepIndex::Chloride, chlorideAt(0, "40", "0", "1.5", "1"));
    EXPECT_EQ(b.record.c0, 1.5);
    EXPECT_TRUE(std::isfinite(b.record.diffD));
    // Dd goes with 1 / x²: a root near 1e-16 gives 0.1225 / 1e-32, around 1e31. An exact zero
    // would give infinity and fail the line above.
    EXPECT_GT(b.record.diffD, 1e30);
    // The digits of so large a value depend on the rounding error of the root, so the expected
    // text is formed from the stored number. The width in "%3.2f" is a minimum and cuts nothing
    // off.
    EXPECT_EQ(b.boxes.text(Box::DiffD), formatFixed("%3.2f", b.record.diffD));
}

TEST(ChlorideRecord, YAboveTwoStoresNoNumber) {
    Bench b;
    applyCommon(b.record, kChlorideCommon);
    // At 3 km Co is 0, so y = 1.2 / 0 is infinite and lies beyond the range of erfc.
    runStep(b, StepIndex::Chloride, chlorideAt(2, "0", "3"));
    EXPECT_EQ(b.record.c0, 0.0);
    // Accepts NaN as well as infinity, so the test does not depend on which of them the step
    // stores.
    EXPECT_FALSE(std::isfinite(b.record.diffD));
    EXPECT_FALSE(std::isfinite(b.record.diffK));
}

class ChlorideWithoutZone : public ::testing::TestWithParam<Button> {};

// Unlike the carbonation check, which comes after ylim and yd, this one comes before the whole
// computation. The inputs are still stored.
TEST_P(ChlorideWithoutZone, StoresTheSixValuesComputesNothingAndShowsTheFormAgain) {
    Bench b;
    applyCommon(b.record, kChlorideCommon);
    b.record.selCarbonation = 1;
    // The four typed values differ from those the form would otherwise hold, so finding them in
    // the record proves they were taken over. The empty list leaves the zone unchosen.
    Answer a = showingOf("Chloride",
                         {{ChlorideForm::kHeightEntry, "3"},
                          {ChlorideForm::kDistanceEntry, "1.5"},
                          {ChlorideForm::kClimEntry, "2.5"},
                          {ChlorideForm::kGammaClEntry, "1.4"}},
                         {}, GetParam());
    a.edit = [](StepForm& f) { static_cast<ChlorideForm&>(f).crackWithinLimit = 1; };
    runStep(b, StepIndex::Chloride, a);

    // Twice the same form: the message does not end the step, it brings the form back.
    EXPECT_EQ(b.script.shown, (std::vector<std::string>{"Chloride", "Chloride"}));
    ASSERT_EQ(b.messages.log.size(), 1u);
    EXPECT_EQ(b.messages.log[0].text, "海岸からの距離を入力してください");
    EXPECT_EQ(b.messages.log[0].caption, "エラー：コンクリート表面における塩化物イオン濃度");
    EXPECT_EQ(b.messages.log[0].style, kStyleStop);
    EXPECT_EQ(b.selected(), StepIndex::Chloride);

    const VerificationRecord& r = b.record;
    // -1 stands for no zone and is stored along with the entries, even though the check then
    // fails.
    EXPECT_EQ(r.coastZoneChoice, -1);
    EXPECT_EQ(r.seaHeight, 3.0);
    EXPECT_EQ(r.coastDistance, 1.5);
    EXPECT_EQ(r.cLim, 2.5);
    EXPECT_EQ(r.gammaCl, 1.4);
    EXPECT_EQ(r.crackWithinLimit, 1);
    // Nothing is computed: the boxes keep the texts of the refresh.
    expectBoxes(b, {{Box::C0, "0"},
                    {Box::CLim, "1.2"},
                    {Box::GammaCl, "1.3"},
                    {Box::CD, "0"},
                    {Box::DiffD, "0"}});
}

INSTANTIATE_TEST_SUITE_P(NextAndBack, ChlorideWithoutZone,
                         ::testing::Values(Button::Next, Button::Back), buttonTestName);

// A range check inside the form, different from the check for the missing zone: the form stays
// open and puts the focus on the faulty entry.
TEST(ChlorideForm, ADistanceOutsideZeroToThreeKeepsTheFormOpenOnNext) {
    Bench b;
    applyCommon(b.record, kChlorideCommon);
    b.select(StepIndex::Chloride);
    // 3.5 lies above the limit and is refused. The zone is pressed here once and has to survive
    // until the corrected entry.
    b.answer(showingOf("Chloride", {{ChlorideForm::kDistanceEntry, "3.5"}},
                       {{ChlorideForm::kSplashZone, 2}}));
    // 3 is the limit itself and is accepted. No zone is pressed this time.
    b.answer(showingOf("Chloride", {{ChlorideForm::kDistanceEntry, "3"}}));
    b.run();
    // Exactly one entry in the list: 3.5 moved the focus, 3 did not.
    EXPECT_EQ(b.script.focus, (std::vector<int>{ChlorideForm::kDistanceEntry}));
    EXPECT_EQ(b.record.coastDistance, 3.0);
    // Co is 0 at 3 km, so "0.00" rather than the "0" of a refresh shows that the step went on to
    // compute.
    EXPECT_EQ(b.boxes.text(Box::C0), "0.00");
}

// --- Freeze-thaw --------------------------------------------------------------------------

struct FreezeThawCase {
    // Ed = γi · Emin and Ek = γc · Ed, limited to 100. For cell 0 with γi 1.1 and γc 1.3: 85 · 1.1
    // = 93.5, then 93.5 · 1.3 = 121.55, which becomes 100.
    const char* name;
    Common common;
    // Runs from 0 to 7: the first four are severe, the last four mild. Within each four, thin
    // comes before general, and saturated before ordinary. Severe and mild differ in one place:
    // general and saturated needs 70 in cell 2 but 60 in cell 6.
    int cell;
    Boxes boxes;
};

class FreezeThaw : public ::testing::TestWithParam<FreezeThawCase> {};

TEST_P(FreezeThaw, WritesEminEdAndEk) {
    const FreezeThawCase& k = GetParam();
    Bench b;
    applyCommon(b.record, k.common);
    b.record.selFreezeThaw = 1;
    runStep(b, StepIndex::FreezeThaw,
            showingOf("FreezeThaw", {}, {{FreezeThawForm::kCellButtons[0], k.cell}}));
    expectBoxes(b, k.boxes);
    EXPECT_TRUE(b.messages.log.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FreezeThaw, ::testing::Values(
    FreezeThawCase{"SevereThinSaturated", {}, 0, {{Box::EMin, "85.00"}, {Box::ModD, "85.00"}, {Box::ModK, "85.00"}}},
    FreezeThawCase{"SevereThinOrdinary", {}, 1, {{Box::EMin, "70.00"}}},
    FreezeThawCase{"SevereGeneralSaturated", {}, 2, {{Box::EMin, "70.00"}}},
    FreezeThawCase{"SevereGeneralOrdinary", {}, 3, {{Box::EMin, "60.00"}}},
    FreezeThawCase{"MildThinSaturated", {}, 4, {{Box::EMin, "85.00"}}},
    FreezeThawCase{"MildThinOrdinary", {}, 5, {{Box::EMin, "70.00"}}},
    FreezeThawCase{"MildGeneralSaturated", {}, 6, {{Box::EMin, "60.00"}}},
    FreezeThawCase{"MildGeneralOrdinary", {}, 7, {{Box::EMin, "60.00"}}},
    FreezeThawCase{"EkLimitedTo100", {.gammaI = 1.1, .gammaC = 1.3}, 0,
        {{Box::EMin, "85.00"}, {Box::ModD, "93.50"}, {Box::ModK, "100.00"}}},
    FreezeThawCase{"ImportantStructure", {.gammaI = 1.1}, 3, {{Box::EMin, "60.00"}, {Box::ModD, "66.00"}, {Box::ModK, "66.00"}}},
    FreezeThawCase{"MaterialFactor", {.gammaC = 1.3}, 2, {{Box::EMin, "70.00"}, {Box::ModD, "70.00"}, {Box::ModK, "91.00"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FreezeThawRecord, EkAboveOneHundredIsStoredAsOneHundred) {
    Bench b;
    applyCommon(b.record, {.gammaI = 1.1, .gammaC = 1.3});
    b.record.selFreezeThaw = 1;
    runStep(b, StepIndex::FreezeThaw,
            showingOf("FreezeThaw", {}, {{FreezeThawForm::kCellButtons[0], 0}}));
    EXPECT_EQ(b.record.eMin, 85.0);
    // The same product of the same two doubles, so the comparison can be exact.
    EXPECT_EQ(b.record.modD, 1.1 * 85.0);
    // The limit applies to the stored value and not just to the box text. Ed is not limited by it
    // here: 93.5 is below 100.
    EXPECT_EQ(b.record.modK, 100.0);
}

class FreezeThawWithoutCell : public ::testing::TestWithParam<Button> {};

// Needs two runs on one bench: the first leaves real results in the record, the second fails the
// check, and those results must still be there.
TEST_P(FreezeThawWithoutCell, KeepsTheEarlierResultsAndShowsTheFormAgain) {
    Bench b;
    applyCommon(b.record, {});
    b.record.selFreezeThaw = 1;
    b.select(StepIndex::FreezeThaw);
    b.answer(
        showingOf("FreezeThaw", {}, {{FreezeThawForm::kCellButtons[0], 3}})); // an earlier visit
    b.run();
    // Drops the forms of the first run, so the list compared below holds the second run alone. The
    // message log is not cleared, so its count of one also shows that the first visit raised no
    // message.
    b.script.shown.clear();

    b.select(StepIndex::FreezeThaw);
    // -1 takes back the choice of the earlier visit, which the record still holds as cell 3 at
    // this point.
    b.answer(showingOf("FreezeThaw", {}, {{FreezeThawForm::kCellButtons[0], -1}}, GetParam()));
    b.run();
    EXPECT_EQ(b.script.shown, (std::vector<std::string>{"FreezeThaw", "FreezeThaw"}));
    ASSERT_EQ(b.messages.log.size(), 1u);
    EXPECT_EQ(b.messages.log[0].text, "相対動弾性係数の最小限界値を選択してください");
    EXPECT_EQ(b.messages.log[0].caption, "エラー：相対動弾性係数の最小限界値");
    EXPECT_EQ(b.messages.log[0].style, kStyleStop);
    EXPECT_EQ(b.selected(), StepIndex::FreezeThaw);
    // The choice and the results part ways here: the choice is overwritten with -1, while Emin
    // keeps the 60 of cell 3. A stored Emin therefore does not prove that a cell is chosen.
    EXPECT_EQ(b.record.eMinChoice, -1);
    EXPECT_EQ(b.record.eMin, 60.0);
    // With γi and γc at 1, the three values of the earlier visit are the same 60.
    expectBoxes(b, {{Box::EMin, "60.00"}, {Box::ModD, "60.00"}, {Box::ModK, "60.00"}});
}

INSTANTIATE_TEST_SUITE_P(NextAndBack, FreezeThawWithoutCell,
                         ::testing::Values(Button::Next, Button::Back), buttonTestName);

// --- Watertightness -----------------------------------------------------------------------

struct WatertightCase {
    // The coefficients follow Kd = Qmax · L / (H · γpn · A · γi) and Kk = Kd / γc. The basic case
    // is 23 · 500 / (100 · 1.15 · 10) = 10; γc 1.25 brings Kk to 8, and γi 1.1 brings Kd to 9.09.
    const char* name;
    Common common;
    EntryTexts typed;
    Boxes boxes;
};

// The last argument is the γc typed in this form, which is separate from the one in Common. As six
// texts of one type follow each other, a swapped pair compiles without complaint.
EntryTexts permeation(const char* qMax, const char* a, const char* l, const char* h,
                      const char* gammaPn, const char* gammaC) {
    using F = WatertightForm;
    return {{F::kQMaxEntry, qMax}, {F::kAreaEntry, a},          {F::kThicknessEntry, l},
            {F::kHeadEntry, h},    {F::kGammaPnEntry, gammaPn}, {F::kGammaCEntry, gammaC}};
}

class Watertight : public ::testing::TestWithParam<WatertightCase> {};

TEST_P(Watertight, WritesTheInputsKdAndKk) {
    const WatertightCase& k = GetParam();
    Bench b;
    applyCommon(b.record, k.common);
    b.record.selWatertight = 1;
    // No choice list is passed, as this form is answered with typed entries alone.
    runStep(b, StepIndex::Watertight, showingOf("Watertight", k.typed));
    // The cases with a zero head, area or γpn still expect the inputs as numbers; just the
    // coefficients show as "---".
    expectBoxes(b, k.boxes);
    // γpn, γc and Qd reach their boxes only through a refresh.
    expectBoxes(b, {{Box::GammaPn, "1.15"}, {Box::GammaCPerm, "1"}, {Box::QD, "0"}});
    // A zero divisor is not treated as an input error: the step goes through without a message.
    EXPECT_TRUE(b.messages.log.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Watertight, ::testing::Values(
    WatertightCase{"Basic", {}, permeation("23", "10", "500", "100", "1.15", "1"),
        {{Box::QMax, "23.00"}, {Box::AreaA, "10.00"}, {Box::ThicknessL, "500.00"}, {Box::HeadH, "100.00"}, {Box::PermD, "10.00"}, {Box::PermK, "10.00"}}},
    WatertightCase{"OwnMaterialFactor", {}, permeation("23", "10", "500", "100", "1.15", "1.25"),
        {{Box::PermD, "10.00"}, {Box::PermK, "8.00"}}},
    WatertightCase{"ImportantStructure", {.gammaI = 1.1}, permeation("23", "10", "500", "100", "1.15", "1"),
        {{Box::PermD, "9.09"}}},
    // The γc of the common items does not reach this step.
    WatertightCase{"CommonGammaCIgnored", {.gammaC = 1.3}, permeation("23", "10", "500", "100", "1.15", "1"),
        {{Box::PermK, "10.00"}}},
    WatertightCase{"EnteredGammaPn", {}, permeation("23", "10", "500", "100", "2.3", "1"), {{Box::PermD, "5.00"}}},
    // "%5.2f" pads A to five characters, "%4.2f" L to four.
    WatertightCase{"NarrowWidths", {}, permeation("2", "2", "5", "1", "1", "1"),
        {{Box::QMax, "2.00"}, {Box::AreaA, " 2.00"}, {Box::ThicknessL, "5.00"}, {Box::HeadH, "1.00"}, {Box::PermD, "5.00"}, {Box::PermK, "5.00"}}},
    WatertightCase{"RealisticTinyCoefficient", {}, permeation("1e-6", "100", "500", "10000", "1.15", "1"),
        {{Box::QMax, "0.00"}, {Box::AreaA, "100.00"}, {Box::PermD, "0.00"}, {Box::PermK, "0.00"}}},
    WatertightCase{"ZeroHead", {}, permeation("23", "10", "500", "0", "1.15", "1"),
        {{Box::HeadH, "0.00"}, {Box::PermD, "---"}, {Box::PermK, "---"}}},
    WatertightCase{"ZeroArea", {}, permeation("23", "0", "500", "100", "1.15", "1"),
        {{Box::AreaA, " 0.00"}, {Box::PermD, "---"}, {Box::PermK, "---"}}},
    WatertightCase{"ZeroGammaPn", {}, permeation("23", "10", "500", "100", "0", "1"), {{Box::PermD, "---"}, {Box::PermK, "---"}}},
    WatertightCase{"ZeroOverZero", {}, permeation("0", "10", "500", "0", "1.15", "1"), {{Box::PermD, "---"}, {Box::PermK, "---"}}},
    WatertightCase{"ZeroGammaC", {}, permeation("23", "10", "500", "100", "1.15", "0"), {{Box::PermD, "10.00"}, {Box::PermK, "---"}}},
    WatertightCase{"NegativeHead", {}, permeation("23", "10", "500", "-100", "1.15", "1"),
        {{Box::HeadH, "-100.00"}, {Box::PermD, "-10.00"}, {Box::PermK, "-10.00"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WatertightRecord, KeepsTheFullCoefficientAndLeavesTheCommonGammaCAlone) {
    Bench b;
    applyCommon(b.record, {.gammaC = 1.0});
    b.record.selWatertight = 1;
    // The γc typed here is 1.3 against 1.0 in the common items, so the two can be told apart in
    // the record.
    runStep(b, StepIndex::Watertight,
            showingOf("Watertight", permeation("1e-6", "100", "500", "10000", "1.15", "1.3")));
    // The boxes would show "0.00" for a coefficient this small, so just the record can prove that
    // its digits are kept.
    EXPECT_DOUBLE_EQ(b.record.permD, 1e-6 * 500 / (10000 * 1.15 * 100));
    // A second check against a plain number: 5e-4 / 1.15e6 = 4.35e-10. It guards the order of
    // magnitude, which a slip made in both the step and the formula above would hide.
    EXPECT_NEAR(b.record.permD, 4.3e-10, 0.05e-10);
    EXPECT_DOUBLE_EQ(b.record.permK, b.record.permD / 1.3);
    EXPECT_EQ(b.record.gammaCPerm, 1.3);
    // Had the step written its factor here, the later use of the common γc in other steps would
    // change with it.
    EXPECT_EQ(b.record.gammaC, 1.0);
}

} // namespace
} // namespace vorla::testing
