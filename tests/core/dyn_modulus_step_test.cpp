// The relative dynamic modulus step through scripted forms: the three cases in both methods,
// the note of case 0 in the optimal-W/C method, the table of Ep over W/B and its inverse.
#include "concrete_step_run.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

// Expected only where the optimal-W/C method meets case 0; the other rows expect an empty list, so
// a stray message fails them too.
const char* const kNoteCaption = "注意：相対動弾性係数の照査";

// Index of the button pressed in the form's group of cases, and also the value the record must
// hold afterwards; -1 leaves no button pressed.
enum Case { kTestKnown = 0, kStandard = 1, kOther = 2, kNoCase = -1 };

// One showing of the form and what it must leave behind. Method 0 verifies, 1 solves for the W/C,
// and -1 is none chosen, which gives no note in case 0 and still solves in case 1.
struct DynModulusCase {
    const char* name;
    int method;
    int predictionCase;
    double modK, wbRatio;
    const char* typedEp;
    const char* typedGammaP;
    BoxTexts boxes;
    // Boxes marked before the step that must still hold their mark after it, which catches a write
    // that the list of expected texts would not mention.
    std::vector<Box> untouched;
    std::vector<std::string> captions;
};

// Carries only the parameter type, so the four suites below share one test body.
class DynModulusStep : public ::testing::TestWithParam<DynModulusCase> {};

TEST_P(DynModulusStep, ShowsTheTexts) {
    const DynModulusCase& c = GetParam();
    Bench b;
    VerificationRecord& r = b.record;
    r.selCarbonation = 0;
    r.selFreezeThaw = 1;
    r.method = Method{c.method};
    r.modK = c.modK;
    r.wbRatio = c.wbRatio;
    // Has to come before the step, or there would be no mark for a wrong write to destroy.
    markBoxes(b, c.untouched);
    // DynModulusForm::kTestKnown is the control ID of the group's first button, not the enum value
    // 0 of the same name; the index beside it picks the button.
    runStepOnce(
        b, StepIndex::DynModulus, "DynModulus",
        {{DynModulusForm::kEpEntry, c.typedEp}, {DynModulusForm::kGammaPEntry, c.typedGammaP}},
        {{DynModulusForm::kTestKnown, c.predictionCase}});
    expectBoxes(b, c.boxes);
    expectUntouched(b, c.untouched);
    EXPECT_EQ(captionsOf(b.messages), c.captions);
    // Checked for -1 as well: an unpressed group must be stored as no case and not fall back to 0.
    EXPECT_EQ(r.modPredictionCase, c.predictionCase);
}

// Case 0: the typed Ep against the demand, at the W/B of the typical mix; the W/C is never
// written.
DynModulusCase known(const char* name, int method, double ek, const char* ep, const char* gammaP,
                     BoxTexts boxes, std::vector<std::string> captions = {}) {
    // At W/B 0.55 the table would give 85, so the row that types 84.9 and expects 84.90 proves
    // that the typed value is the one used.
    return {name,
            method,
            kTestKnown,
            ek,
            0.55,
            ep,
            gammaP,
            std::move(boxes),
            {Box::WcFreezeThaw},
            std::move(captions)};
}

// Case 1 verified: Ep from the table at the W/B; the typed Ep is ignored.
DynModulusCase standard(const char* name, double ek, double wb, BoxTexts boxes) {
    // The typed 12 lies below the lowest table value, 50, so taking Ep from the wrong source shows
    // in its box.
    return {name, 0, kStandard, ek, wb, "12", "1", std::move(boxes), {Box::WcFreezeThaw}, {}};
}

// The table is linear between 100 at W/B 0.50, 85 at 0.55, 70 at 0.60, 60 at 0.65 and 50 at 0.70,
// and flat outside. At 0.57 it gives 85 - 15 × 0.02 / 0.05 = 79, at 0.68 it gives 60 - 10 × 0.03 /
// 0.05 = 54.
DynModulusCase predicted(const char* name, double wb, const char* ep) {
    // The demand of 1 × 50 equals the lowest prediction, so the verdict is OK at each W/B and only
    // Ep varies.
    return standard(name, 50.0, wb, {{Box::ModP, ep}, {Box::VerdictFreezeThaw, "OK"}});
}

// Case 1 solved: the W/C at which the table reaches the demand; no verdict.
DynModulusCase solved(const char* name, int method, double ek, const char* gammaP, BoxTexts boxes) {
    // No row expects a W/C of 0.90, so a result copied from the mix's W/B instead of solved cannot
    // pass.
    return {
        name, method, kStandard, ek, 0.9, "12", gammaP, std::move(boxes), {Box::VerdictFreezeThaw},
        {}};
}

// Here ep is the demand γp·Ek itself. A demand of 80 gives 0.55 + 0.05 × 5 / 15 = 0.567, shown as
// 0.57. Below 50 the W/C stays at 0.70; above 100 the slope of the 0.50 to 0.55 piece is carried
// on, so 110 gives 0.50 - 0.05 × 10 / 15 = 0.467, shown as 0.47.
DynModulusCase demanded(const char* name, double ek, const char* gammaP, const char* ep,
                        const char* wc) {
    return solved(name, 1, ek, gammaP, {{Box::ModP, ep}, {Box::WcFreezeThaw, wc}});
}

// No prediction: neither a verdict nor a W/C can be given, and Ep is not written.
DynModulusCase unpredicted(const char* name, int method, int predictionCase, const char* gammaP,
                           BoxTexts boxes) {
    // With γp 1 these inputs would pass in case 0 and in case 1 alike, 85 against 85, so "cannot"
    // can only come from the chosen case.
    return {name, method, predictionCase,   85,          0.55,
            "85", gammaP, std::move(boxes), {Box::ModP}, {}};
}

// γp multiplies the demand: 1.1 × 80 = 88 exceeds 85, hence NG. An Ep of 0 against a demand of 0
// is compared like any other, while a NaN demand still shows Ep but gives no verdict.
INSTANTIATE_TEST_SUITE_P(
    TestKnown, DynModulusStep,
    ::testing::Values(
        known("EqualPasses", 0, 85, "85", "1",
              {{Box::GammaPFreeze, "1.00"}, {Box::ModP, "85.00"}, {Box::VerdictFreezeThaw, "OK"}}),
        known("BelowFails", 0, 85, "84.9", "1",
              {{Box::ModP, "84.90"}, {Box::VerdictFreezeThaw, "NG"}}),
        known("SafetyFactorScalesTheDemand", 0, 80, "85", "1.1",
              {{Box::GammaPFreeze, "1.10"}, {Box::VerdictFreezeThaw, "NG"}}),
        known("OptimalWcMethodNotesAndStillVerifies", 1, 85, "85", "1",
              {{Box::ModP, "85.00"}, {Box::VerdictFreezeThaw, "OK"}}, {kNoteCaption}),
        known("NoMethodChosenVerifiesWithoutNote", -1, 85, "85", "1",
              {{Box::VerdictFreezeThaw, "OK"}}),
        known("ZeroEpNeedsNoGuard", 0, 0, "0", "1",
              {{Box::ModP, "0.00"}, {Box::VerdictFreezeThaw, "OK"}}),
        known("CharacteristicValueNotANumber", 0, kNaN, "85", "1",
              {{Box::ModP, "85.00"}, {Box::VerdictFreezeThaw, "cannot"}})),
    [](const auto& info) { return std::string(info.param.name); });

// Every piece of the table and its ends; the typed Ep is ignored.
INSTANTIATE_TEST_SUITE_P(
    StandardVerified, DynModulusStep,
    ::testing::Values(predicted("Above70", 0.75, "50.00"), predicted("At70", 0.70, "50.00"),
                      predicted("Between65And70", 0.68, "54.00"), predicted("At65", 0.65, "60.00"),
                      predicted("Between60And65", 0.62, "66.00"), predicted("At60", 0.60, "70.00"),
                      predicted("Between55And60", 0.57, "79.00"), predicted("At55", 0.55, "85.00"),
                      predicted("Between50And55", 0.53, "91.00"), predicted("At50", 0.50, "100.00"),
                      predicted("Below50", 0.40, "100.00"),
                      standard("DemandAbovePredictionFails", 70, 0.62,
                               {{Box::ModP, "66.00"}, {Box::VerdictFreezeThaw, "NG"}}),
                      standard("DemandEqualToPredictionPasses", 70, 0.60,
                               {{Box::ModP, "70.00"}, {Box::VerdictFreezeThaw, "OK"}}),
                      standard("WbNotANumberGivesNoVerdict", 70, kNaN,
                               {{Box::ModP, "---"}, {Box::VerdictFreezeThaw, "cannot"}}),
                      standard("InfiniteWbPredictsTheLowest", 50, kInf,
                               {{Box::ModP, "50.00"}, {Box::VerdictFreezeThaw, "OK"}})),
    [](const auto& info) { return std::string(info.param.name); });

// The inverse table at every piece and its ends, W/C as a ratio.
INSTANTIATE_TEST_SUITE_P(
    StandardSolved, DynModulusStep,
    ::testing::Values(
        demanded("Ep90", 90, "1", "90.00", "0.53"), demanded("Ep85", 85, "1", "85.00", "0.55"),
        demanded("Ep80", 80, "1", "80.00", "0.57"), demanded("Ep70", 70, "1", "70.00", "0.60"),
        demanded("Ep66", 66, "1", "66.00", "0.62"), demanded("Ep60", 60, "1", "60.00", "0.65"),
        demanded("Ep54", 54, "1", "54.00", "0.68"), demanded("Ep50", 50, "1", "50.00", "0.70"),
        demanded("Ep40", 40, "1", "40.00", "0.70"),
        // Exactly 100 takes the formula: the largest W/C at which Ep reaches 100.
        demanded("Ep100", 100, "1", "100.00", "0.50"),
        demanded("Ep110", 100, "1.1", "110.00", "0.47"),
        solved("NoMethodChosenSolves", -1, 85, "1",
               {{Box::ModP, "85.00"}, {Box::WcFreezeThaw, "0.55"}}),
        demanded("EkNotANumber", kNaN, "1", "---", "---"),
        demanded("EkInfinite", kInf, "1", "---", "---")),
    [](const auto& info) { return std::string(info.param.name); });

// The method makes no difference here. The first row types γp 1.2 to show that the factor still
// reaches its box without a prediction.
INSTANTIATE_TEST_SUITE_P(NoPrediction, DynModulusStep,
                         ::testing::Values(unpredicted("OtherCaseVerified", 0, kOther, "1.2",
                                                       {{Box::GammaPFreeze, "1.20"},
                                                        {Box::VerdictFreezeThaw, "cannot"},
                                                        {Box::WcFreezeThaw, "cannot"}}),
                                           unpredicted("OtherCaseSolved", 1, kOther, "1",
                                                       {{Box::VerdictFreezeThaw, "cannot"},
                                                        {Box::WcFreezeThaw, "cannot"}}),
                                           unpredicted("NoCaseChosen", 0, kNoCase, "1",
                                                       {{Box::VerdictFreezeThaw, "cannot"},
                                                        {Box::WcFreezeThaw, "cannot"}})),
                         [](const auto& info) { return std::string(info.param.name); });

struct StoredCase {
    const char* name;
    int method;
    int predictionCase;
    double modP, wcFreezeThaw; // after the step; the record held 42 and 0.42 before
};

// Looks at the numbers in the record, where the two-decimal box texts could hide a small
// difference.
class DynModulusStored : public ::testing::TestWithParam<StoredCase> {};

// The typed Ep is stored in case 0 only; case 1 stores the Ep it computed, which the form
// offers next time; case 2 leaves both values alone.
TEST_P(DynModulusStored, KeepsOrReplacesEpAndTheWc) {
    const StoredCase& c = GetParam();
    Bench b;
    VerificationRecord& r = b.record;
    r.selFreezeThaw = 1;
    r.method = Method{c.method};
    // 85 with γp 1 and W/B 0.55 are the same point of the table, so verifying computes Ep 85 and
    // solving computes W/C 0.55.
    r.modK = 85.0;
    r.wbRatio = 0.55;
    // Neither 42 nor 0.42 is typed or follows from these inputs, so a value that survived is told
    // apart from a new one.
    r.modP = 42.0;
    r.wcFreezeThaw = 0.42;
    runStepOnce(b, StepIndex::DynModulus, "DynModulus",
                {{DynModulusForm::kEpEntry, "77"}, {DynModulusForm::kGammaPEntry, "1"}},
                {{DynModulusForm::kTestKnown, c.predictionCase}});
    EXPECT_NEAR(r.modP, c.modP, 1e-9);
    EXPECT_NEAR(r.wcFreezeThaw, c.wcFreezeThaw, 1e-12);
    // Holds for each row: the typed factor is stored even when no case is chosen.
    EXPECT_EQ(r.gammaPFreeze, 1.0);
}

// The method matters to the W/C in case 1 alone: solving replaces 0.42, while case 0 keeps it in
// both methods.
INSTANTIATE_TEST_SUITE_P(EveryCase, DynModulusStored,
                         ::testing::Values(StoredCase{"TestKnown", 0, kTestKnown, 77.0, 0.42},
                                           StoredCase{"TestKnownSolved", 1, kTestKnown, 77.0, 0.42},
                                           StoredCase{"StandardVerified", 0, kStandard, 85.0, 0.42},
                                           StoredCase{"StandardSolved", 1, kStandard, 85.0, 0.55},
                                           StoredCase{"Other", 0, kOther, 42.0, 0.42},
                                           StoredCase{"NoCase", 1, kNoCase, 42.0, 0.42}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla::testing
