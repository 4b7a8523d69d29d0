// The carbonation rate coefficient step through scripted forms: αp of the mix with the slag at
// 0.7 and no fly ash, its verdict against αk, and the required W/C of the optimal method.
#include "concrete_step_run.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

// Amounts in one common unit. Only their ratios enter the results, so masses such as 165 and 300
// serve as well as proportions such as 0.5 and 0.5.
struct Mix {
    double water, opc, flyAsh, slag;
};

struct CarbRateCase {
    const char* name;
    // 0 verifies, 1 solves for the required W/C, and -1, with no choice made, is expected to solve
    // as 1 does.
    int method;
    Mix mix;
    double alphaK;
    EntryTexts typed; // γp, a, b; the record's initial 1.1, -3.57, 9.0 where absent
    BoxTexts boxes;
    std::vector<Box> untouched;
};

class CarbRateStep : public ::testing::TestWithParam<CarbRateCase> {};

// The record is filled directly instead of through earlier steps, so a case controls its inputs by
// itself: the mix and αk come from the record, γp, a and b from the form.
TEST_P(CarbRateStep, ShowsTheTexts) {
    const CarbRateCase& c = GetParam();
    Bench b;
    VerificationRecord& r = b.record;
    r.method = Method{c.method};
    r.massWater = c.mix.water;
    r.massOpc = c.mix.opc;
    r.massFlyAsh = c.mix.flyAsh;
    r.massSlag = c.mix.slag;
    r.alphaK = c.alphaK;
    // Has to come before the run: expectUntouched can only tell that a box was left alone if the
    // box held a known mark beforehand.
    markBoxes(b, c.untouched);
    runStepOnce(b, StepIndex::CarbRate, "CarbRate", c.typed);
    expectBoxes(b, c.boxes);
    expectUntouched(b, c.untouched);
    // Holds for the cases with zero divisors and NaN too: the step shows "---" or "cannot" in the
    // boxes and raises no message.
    EXPECT_TRUE(b.messages.log.empty());
}

// Method 0 verifies αp against αk; it leaves the required W/C alone.
CarbRateCase verified(const char* name, Mix mix, double alphaK, EntryTexts typed, BoxTexts boxes) {
    // The coefficient boxes are expected untouched even where a case types its own a and b.
    return {name,
            0,
            mix,
            alphaK,
            std::move(typed),
            std::move(boxes),
            {Box::WcCarbonation, Box::CoefACarb, Box::CoefBCarb}};
}

// The optimal-W/C method, or none chosen, gives the required W/C and leaves the verdict alone.
CarbRateCase solved(const char* name, int method, Mix mix, double alphaK, EntryTexts typed,
                    BoxTexts boxes) {
    // Here αp is αk / γp = 1.6 / 1.1 = 1.4545, and W/C is (αp - a) / b times the share of counting
    // binder in the total. Cement alone gives 5.0245 / 9.0 = 0.558; half slag multiplies it by
    // 0.85 to 0.47, and 0.3 fly ash by 0.7 to 0.39.
    return {name,
            method,
            mix,
            alphaK,
            std::move(typed),
            std::move(boxes),
            {Box::VerdictCarbonation, Box::CoefACarb, Box::CoefBCarb}};
}

// Verification takes αp = a + b · W / (C + 0.7 · slag) and passes when γp · αp ≤ αk. For 165 and
// 300, αp = -3.57 + 9.0 · 0.55 = 1.38 and 1.1 · 1.38 = 1.518, which lies between the αk of 1.6 and
// 1.5. With half slag the binder is 150 + 105 = 255, so αp = 2.25.
INSTANTIATE_TEST_SUITE_P(
    BothMethods, CarbRateStep,
    ::testing::Values(
        verified(
            "PortlandCementPasses", {165, 300, 0, 0}, 1.6, {},
            {{Box::GammaPCarb, "1.10"}, {Box::AlphaP, "1.38"}, {Box::VerdictCarbonation, "OK"}}),
        verified("PortlandCementFails", {165, 300, 0, 0}, 1.5, {},
                 {{Box::AlphaP, "1.38"}, {Box::VerdictCarbonation, "NG"}}),
        verified("SlagCountsWithSevenTenths", {165, 150, 0, 150}, 3.0, {},
                 {{Box::AlphaP, "2.25"}, {Box::VerdictCarbonation, "OK"}}),
        verified("FlyAshIsLeftOutOfTheBinder", {165, 240, 60, 0}, 3.0, {},
                 {{Box::AlphaP, "2.62"}, {Box::VerdictCarbonation, "OK"}}),
        // γp = 1, αp = 1 · 2 / 1 + 0 = 2 exactly.
        verified("FactoredValueEqualToTheCharacteristicPasses", {1, 1, 0, 0}, 2.0,
                 {{CarbRateForm::kGammaPEntry, "1"},
                  {CarbRateForm::kCoefAEntry, "0"},
                  {CarbRateForm::kCoefBEntry, "2"}},
                 {{Box::AlphaP, "2.00"}, {Box::VerdictCarbonation, "OK"}}),
        verified("FactoredValueJustAboveFails", {1, 1, 0, 0}, 1.99,
                 {{CarbRateForm::kGammaPEntry, "1"},
                  {CarbRateForm::kCoefAEntry, "0"},
                  {CarbRateForm::kCoefBEntry, "2"}},
                 {{Box::VerdictCarbonation, "NG"}}),
        solved("OptimalWcForPortlandCement", 1, {0, 1, 0, 0}, 1.6, {},
               {{Box::GammaPCarb, "1.10"}, {Box::AlphaP, "1.45"}, {Box::WcCarbonation, "0.56"}}),
        solved("OptimalWcWithSlag", 1, {0, 0.5, 0, 0.5}, 1.6, {},
               {{Box::AlphaP, "1.45"}, {Box::WcCarbonation, "0.47"}}),
        solved("OptimalWcWithFlyAsh", 1, {0, 0.7, 0.3, 0}, 1.6, {},
               {{Box::AlphaP, "1.45"}, {Box::WcCarbonation, "0.39"}}),
        solved("OptimalWcFromAmountsAsFromProportions", 1, {165, 300, 0, 0}, 1.6, {},
               {{Box::AlphaP, "1.45"}, {Box::WcCarbonation, "0.56"}}),
        solved("NoMethodChosenSolves", -1, {0, 1, 0, 0}, 1.6, {},
               {{Box::AlphaP, "1.45"}, {Box::WcCarbonation, "0.56"}}),
        // Unguarded divisions and values that are not numbers.
        verified("EmptyMixGivesNoVerdict", {0, 0, 0, 0}, 1.6, {},
                 {{Box::AlphaP, "---"}, {Box::VerdictCarbonation, "cannot"}}),
        verified("WaterWithoutCountingBinderFails", {165, 0, 100, 0}, 1.6, {},
                 {{Box::AlphaP, "---"}, {Box::VerdictCarbonation, "NG"}}),
        verified("CharacteristicValueNotANumber", {165, 300, 0, 0}, kNaN, {},
                 {{Box::AlphaP, "1.38"}, {Box::VerdictCarbonation, "cannot"}}),
        verified("InfiniteCharacteristicValuePasses", {165, 300, 0, 0}, kInf, {},
                 {{Box::VerdictCarbonation, "OK"}}),
        solved("OptimalWcWithoutBinder", 1, {0, 0, 0, 0}, 1.6, {},
               {{Box::AlphaP, "1.45"}, {Box::WcCarbonation, "---"}}),
        solved("OptimalWcWithZeroSafetyFactor", 1, {0, 1, 0, 0}, 1.6,
               {{CarbRateForm::kGammaPEntry, "0"}},
               {{Box::GammaPCarb, "0.00"}, {Box::AlphaP, "---"}, {Box::WcCarbonation, "---"}}),
        solved("OptimalWcWithZeroCoefficientB", 1, {0, 1, 0, 0}, 1.6,
               {{CarbRateForm::kCoefBEntry, "0"}},
               {{Box::AlphaP, "1.45"}, {Box::WcCarbonation, "---"}})),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarbRateStep, StoresThePredictionAndTheRequiredWc) {
    Bench b;
    b.record.method = Method::OptimalWc;
    b.record.massOpc = 1.0;
    b.record.alphaK = 1.6;
    runStepOnce(b, StepIndex::CarbRate, "CarbRate", {{CarbRateForm::kGammaPEntry, "1.1"}});
    // Unrounded, not the two decimals shown.
    EXPECT_NEAR(b.record.alphaP, 1.4545454545, 1e-9);
    // Solving from αp already rounded to 1.45 would give 5.02 / 9.0 = 0.5578 and fail here,
    // although the box would still read 0.56.
    EXPECT_NEAR(b.record.wcCarbonation, 0.5582828283, 1e-9);
    EXPECT_EQ(b.record.massWater, 0.0); // read only
}

} // namespace
} // namespace vorla::testing
