// The strength step through scripted forms: γp from V, W/B and f'cp of the mix with its
// verdict, the W/B that meets the demanded strength, and unguarded divisions.
#include "concrete_step_run.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

// Entries 1001 to 1008: water, OPC, fly ash, slag, f'ck, a, b, V.
BoxTexts mix(const char* water, const char* opc, const char* flyAsh, const char* slag,
             const char* fck, const char* a, const char* b, const char* v) {
    return {{1001, water}, {1002, opc}, {1003, flyAsh}, {1004, slag},
            {1005, fck},   {1006, a},   {1007, b},      {1008, v}};
}

const BoxTexts kTypicalMix = mix("165", "300", "0", "0", "24", "-14.6", "24.5", "10");

struct StrengthCase {
    const char* name;
    int method;
    BoxTexts typed;
    BoxTexts boxes;
    std::vector<int> untouched;
    double wbRatio; // as stored, unrounded
};

class StrengthStep : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(StrengthStep, ShowsTheTextsAndStoresTheWaterBinderRatio) {
    const StrengthCase& c = GetParam();
    Bench b;
    b.record.selCarbonation = 0;
    b.record.method = Method{c.method};
    markBoxes(b, c.untouched);
    runStepOnce(b, StepIndex::Strength, "Strength", c.typed);
    expectBoxes(b, c.boxes);
    expectUntouched(b, c.untouched);
    expectSameValue(b.record.wbRatio, c.wbRatio, "wbRatio");
    EXPECT_TRUE(b.messages.log.empty());
}

const double kTypicalWb = 165.0 / 300.0;
const double kDemandedWb = 24.5 / (24.0 / (1.0 - 10.0 * 0.01645) + 14.6);

// Method 0 verifies the mix: f'cp against f'ck, with the verdict.
StrengthCase verified(const char* name, BoxTexts typed, BoxTexts boxes, double wb) {
    return {name, 0, std::move(typed), std::move(boxes), {}, wb};
}

// The optimal-W/C method, or none chosen, solves for the W/B that meets f'ck and leaves the
// verdict alone.
StrengthCase solved(const char* name, int method, BoxTexts typed, BoxTexts boxes, double wb) {
    return {name, method, std::move(typed), std::move(boxes), {1071}, wb};
}

INSTANTIATE_TEST_SUITE_P(
    BothMethods, StrengthStep,
    ::testing::Values(
        verified("TypicalMixPasses", kTypicalMix,
                 {{1059, "24.00"},
                  {1067, "165.00"},
                  {1068, "300.00"},
                  {1069, "0.00"},
                  {1070, "0.00"},
                  {1065, "-14.60"},
                  {1066, "24.50"},
                  {1061, "10.00"},
                  {1064, "1.20"},
                  {1058, "0.55"},
                  {1060, "29.95"},
                  {1071, "OK"}},
                 kTypicalWb),
        verified("HigherDemandFails", mix("165", "300", "0", "0", "27", "-14.6", "24.5", "10"),
                 {{1060, "29.95"}, {1071, "NG"}}, kTypicalWb),
        // With V = 0, γp = 1 and f'cp = 10 / 0.5 - 15 = 5 exactly.
        verified("DemandEqualToThePredictionPasses", mix("1", "2", "0", "0", "5", "-15", "10", "0"),
                 {{1064, "1.00"}, {1058, "0.50"}, {1060, "5.00"}, {1071, "OK"}}, 0.5),
        verified("DemandJustAboveThePredictionFails",
                 mix("1", "2", "0", "0", "5.01", "-15", "10", "0"), {{1071, "NG"}}, 0.5),
        verified("FlyAshAndSlagCountInTheBinder",
                 mix("165", "200", "50", "50", "24", "-14.6", "24.5", "10"),
                 {{1058, "0.55"}, {1060, "29.95"}, {1071, "OK"}}, kTypicalWb),
        solved("OptimalWcMeetsTheDemandAndLeavesTheVerdict", 1,
               mix("999", "0.2", "0.3", "0.5", "24", "-14.6", "24.5", "10"),
               {{1064, "1.20"}, {1058, "0.57"}, {1060, "28.73"}, {1067, "999.00"}}, kDemandedWb),
        solved("NoMethodChosenSolvesForTheWc", -1, kTypicalMix, {{1058, "0.57"}, {1060, "28.73"}},
               kDemandedWb),
        // Unguarded divisions: the boxes show the text for results that are not numbers, a
        // verdict over a NaN is "cannot", infinite values compare.
        verified("EmptyMixGivesNoVerdict", mix("0", "0", "0", "0", "24", "-14.6", "24.5", "10"),
                 {{1058, "---"}, {1060, "---"}, {1071, "cannot"}}, kNaN),
        verified("WaterWithoutBinder", mix("165", "0", "0", "0", "24", "-14.6", "24.5", "10"),
                 {{1058, "---"}, {1060, "-14.60"}, {1071, "NG"}}, kInf),
        verified("VariationWithoutMarginVerifies",
                 mix("165", "300", "0", "0", "24", "-14.6", "24.5", "60.79027355623101"),
                 {{1064, "---"}, {1058, "0.55"}, {1060, "29.95"}, {1071, "NG"}}, kTypicalWb),
        solved("VariationWithoutMarginSolves", 1,
               mix("165", "300", "0", "0", "24", "-14.6", "24.5", "60.79027355623101"),
               {{1064, "---"}, {1058, "0.00"}, {1060, "---"}}, 0.0),
        solved("DemandEqualToCoefficientA", 1,
               mix("165", "300", "0", "0", "-14.6", "-14.6", "24.5", "0"),
               {{1058, "---"}, {1060, "-14.60"}}, kInf),
        solved("DemandBelowCoefficientAGivesANegativeRatio", 1,
               mix("165", "300", "0", "0", "-20", "-14.6", "24.5", "0"),
               {{1058, "-4.54"}, {1060, "-20.00"}}, 24.5 / (-20.0 + 14.6))),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrengthForm, IsLoadedWithTheRecordAndTheMethodAtEveryShow) {
    Bench b;
    b.record.selCarbonation = 0;
    b.record.method = Method::OptimalWc;
    b.record.fck = 30.0;
    b.record.massWater = 170.0;
    Method shownMethod = Method::None;
    double shownFck = 0.0, shownWater = 0.0;
    b.select(StepIndex::Section64); // runs the strength step, whose own item it selects
    Answer a;
    a.form = "Strength";
    a.edit = [&](StepForm& f) {
        auto& form = static_cast<StrengthForm&>(f);
        shownMethod = form.method;
        shownFck = form.fck;
        shownWater = form.massWater;
    };
    b.answer(a);
    b.run();
    EXPECT_EQ(shownMethod, Method::OptimalWc);
    EXPECT_EQ(shownFck, 30.0);
    EXPECT_EQ(shownWater, 170.0); // disabled in this method, still shown and stored unchanged
    EXPECT_EQ(b.record.massWater, 170.0);
}

} // namespace
} // namespace vorla::testing
