// The strength step through scripted forms: γp from V, W/B and f'cp of the mix with its
// verdict, the W/B that meets the demanded strength, and unguarded divisions.
#include "concrete_step_run.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

// Takes the eight values as typed text, so a case goes through the form's entries rather than
// writing the record directly. The order is water, cement, fly ash, slag, f'ck, a, b, V.
// Neighbouring arguments share one type, so the compiler won't notice two that are swapped.
EntryTexts mix(const char* water, const char* opc, const char* flyAsh, const char* slag,
               const char* fck, const char* a, const char* b, const char* v) {
    using F = StrengthForm;
    return {{F::kWaterEntry, water}, {F::kOpcEntry, opc},    {F::kFlyAshEntry, flyAsh},
            {F::kSlagEntry, slag},   {F::kFckEntry, fck},    {F::kCoefAEntry, a},
            {F::kCoefBEntry, b},     {F::kVariationEntry, v}};
}

// Worked through: W/B = 165 / 300 = 0.55, f'cp = 24.5 / 0.55 - 14.6 = 29.95, γp = 1 / (1 - 10 ·
// 0.01645) = 1.20. The demand γp · f'ck = 28.73 lies below f'cp, so the mix passes.
const EntryTexts kTypicalMix = mix("165", "300", "0", "0", "24", "-14.6", "24.5", "10");

// One row of the table: the typed entries, the texts expected in the boxes, and the boxes the step
// must not write. A box missing from both lists is not checked by that row.
struct StrengthCase {
    const char* name;
    // Cast to Method as it is: 0 verifies, while 1 and -1 (nothing chosen) both solve for W/B.
    int method;
    EntryTexts typed;
    BoxTexts boxes;
    std::vector<Box> untouched;
    double wbRatio; // as stored, unrounded
};

class StrengthStep : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(StrengthStep, ShowsTheTextsAndStoresTheWaterBinderRatio) {
    const StrengthCase& c = GetParam();
    Bench b;
    b.record.selCarbonation = 0;
    b.record.method = Method{c.method};
    // The marks must be set before the run, since expectUntouched afterwards looks for them to
    // tell an unwritten box from one written with an unexpected text.
    markBoxes(b, c.untouched);
    runStepOnce(b, StepIndex::Strength, "Strength", c.typed);
    expectBoxes(b, c.boxes);
    expectUntouched(b, c.untouched);
    // The expected ratio may be NaN or infinite, and a NaN is unequal to itself under ==, so a
    // plain EXPECT_EQ would fail on the empty mix.
    expectSameValue(b.record.wbRatio, c.wbRatio, "wbRatio");
    // Holds for the divisions by zero too: they end in the box texts and the stored ratio, not in
    // a message.
    EXPECT_TRUE(b.messages.log.empty());
}

const double kTypicalWb = 165.0 / 300.0;
const double kDemandedWb = 24.5 / (24.0 / (1.0 - 10.0 * 0.01645) + 14.6);

// Method 0 verifies the mix: f'cp against f'ck, with the verdict.
StrengthCase verified(const char* name, EntryTexts typed, BoxTexts boxes, double wb) {
    // Nothing is listed as untouched, because this method does write the verdict.
    return {name, 0, std::move(typed), std::move(boxes), {}, wb};
}

// The optimal-W/C method, or none chosen, solves for the W/B that meets f'ck and leaves the
// verdict alone.
StrengthCase solved(const char* name, int method, EntryTexts typed, BoxTexts boxes, double wb) {
    // With the verdict box marked beforehand, a case fails if solving writes OK or NG there.
    return {name, method, std::move(typed), std::move(boxes), {Box::VerdictStrength}, wb};
}

// Binder is the sum of three masses: 165 / (200 + 50 + 50) = 0.55. Solving ignores the masses, so
// water 999 still gives 0.57. V = 60.79… makes 1 - V · 0.01645 zero and γp infinite: verifying,
// 29.95 is below an infinite demand, NG; solving, W/B = 24.5 / ∞ = 0 and f'cp is infinite. With
// f'ck equal to a the divisor is zero, so W/B is infinite and f'cp falls back to a.
INSTANTIATE_TEST_SUITE_P(
    BothMethods, StrengthStep,
    ::testing::Values(
        verified("TypicalMixPasses", kTypicalMix,
                 {{Box::Fck, "24.00"},
                  {Box::MassWater, "165.00"},
                  {Box::MassOpc, "300.00"},
                  {Box::MassFlyAsh, "0.00"},
                  {Box::MassSlag, "0.00"},
                  {Box::CoefAStrength, "-14.60"},
                  {Box::CoefBStrength, "24.50"},
                  {Box::VariationV, "10.00"},
                  {Box::GammaPStrength, "1.20"},
                  {Box::WbRatio, "0.55"},
                  {Box::Fcp, "29.95"},
                  {Box::VerdictStrength, "OK"}},
                 kTypicalWb),
        verified("HigherDemandFails", mix("165", "300", "0", "0", "27", "-14.6", "24.5", "10"),
                 {{Box::Fcp, "29.95"}, {Box::VerdictStrength, "NG"}}, kTypicalWb),
        // With V = 0, γp = 1 and f'cp = 10 / 0.5 - 15 = 5 exactly.
        verified("DemandEqualToThePredictionPasses", mix("1", "2", "0", "0", "5", "-15", "10", "0"),
                 {{Box::GammaPStrength, "1.00"},
                  {Box::WbRatio, "0.50"},
                  {Box::Fcp, "5.00"},
                  {Box::VerdictStrength, "OK"}},
                 0.5),
        verified("DemandJustAboveThePredictionFails",
                 mix("1", "2", "0", "0", "5.01", "-15", "10", "0"), {{Box::VerdictStrength, "NG"}},
                 0.5),
        verified("FlyAshAndSlagCountInTheBinder",
                 mix("165", "200", "50", "50", "24", "-14.6", "24.5", "10"),
                 {{Box::WbRatio, "0.55"}, {Box::Fcp, "29.95"}, {Box::VerdictStrength, "OK"}},
                 kTypicalWb),
        solved("OptimalWcMeetsTheDemandAndLeavesTheVerdict", 1,
               mix("999", "0.2", "0.3", "0.5", "24", "-14.6", "24.5", "10"),
               {{Box::GammaPStrength, "1.20"},
                {Box::WbRatio, "0.57"},
                {Box::Fcp, "28.73"},
                {Box::MassWater, "999.00"}},
               kDemandedWb),
        solved("NoMethodChosenSolvesForTheWc", -1, kTypicalMix,
               {{Box::WbRatio, "0.57"}, {Box::Fcp, "28.73"}}, kDemandedWb),
        // Unguarded divisions: the boxes show the text for results that are not numbers, a
        // verdict over a NaN is "cannot", infinite values compare.
        verified("EmptyMixGivesNoVerdict", mix("0", "0", "0", "0", "24", "-14.6", "24.5", "10"),
                 {{Box::WbRatio, "---"}, {Box::Fcp, "---"}, {Box::VerdictStrength, "cannot"}},
                 kNaN),
        verified("WaterWithoutBinder", mix("165", "0", "0", "0", "24", "-14.6", "24.5", "10"),
                 {{Box::WbRatio, "---"}, {Box::Fcp, "-14.60"}, {Box::VerdictStrength, "NG"}}, kInf),
        verified("VariationWithoutMarginVerifies",
                 mix("165", "300", "0", "0", "24", "-14.6", "24.5", "60.79027355623101"),
                 {{Box::GammaPStrength, "---"},
                  {Box::WbRatio, "0.55"},
                  {Box::Fcp, "29.95"},
                  {Box::VerdictStrength, "NG"}},
                 kTypicalWb),
        solved("VariationWithoutMarginSolves", 1,
               mix("165", "300", "0", "0", "24", "-14.6", "24.5", "60.79027355623101"),
               {{Box::GammaPStrength, "---"}, {Box::WbRatio, "0.00"}, {Box::Fcp, "---"}}, 0.0),
        solved("DemandEqualToCoefficientA", 1,
               mix("165", "300", "0", "0", "-14.6", "-14.6", "24.5", "0"),
               {{Box::WbRatio, "---"}, {Box::Fcp, "-14.60"}}, kInf),
        solved("DemandBelowCoefficientAGivesANegativeRatio", 1,
               mix("165", "300", "0", "0", "-20", "-14.6", "24.5", "0"),
               {{Box::WbRatio, "-4.54"}, {Box::Fcp, "-20.00"}}, 24.5 / (-20.0 + 14.6))),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrengthForm, IsLoadedWithTheRecordAndTheMethodAtEveryShow) {
    Bench b;
    b.record.selCarbonation = 0;
    b.record.method = Method::OptimalWc;
    b.record.fck = 30.0;
    b.record.massWater = 170.0;
    // Start values that differ from those of the record, so the expectations below fail if the
    // edit hook does not run.
    Method shownMethod = Method::None;
    double shownFck = 0.0, shownWater = 0.0;
    b.select(StepIndex::Section64); // runs the strength step, whose own item it selects
    Answer a;
    a.form = "Strength";
    // The hook gets the form while it is showing. That is the moment to read what was loaded, and
    // the values are copied out for checking after the run.
    a.edit = [&](StepForm& f) {
        // The downcast holds because this answer is meant for the form named "Strength".
        auto& form = static_cast<StrengthForm&>(f);
        shownMethod = form.method;
        shownFck = form.fck;
        shownWater = form.massWater;
    };
    // The answer has to be queued before the run starts, as the run takes its input from the
    // script.
    b.answer(a);
    b.run();
    EXPECT_EQ(shownMethod, Method::OptimalWc);
    EXPECT_EQ(shownFck, 30.0);
    EXPECT_EQ(shownWater, 170.0); // disabled in this method, still shown and stored unchanged
    EXPECT_EQ(b.record.massWater, 170.0);
}

} // namespace
} // namespace vorla::testing
