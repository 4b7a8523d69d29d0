// The chloride diffusion coefficient step through scripted forms: the coefficients preset from
// the binder at every show, the low-W/C warning, Dp and its verdict, the vertex error that
// brings the form back, and the quadratic of the optimal W/C with its "error" case.
#include "concrete_step_run.h"

#include <gtest/gtest.h>

#include <optional>

namespace vorla::testing {
namespace {

// Caption of the message expected when the verification method meets a slag binder below W/B
// 0.354. It is raised at each showing of the form, so a form that comes back adds a second one to
// the log.
const char* const kWarningCaption = "警告：塩化物イオン拡大係数の回帰式";
const char* const kWarningText = "W/Cが低いので、示方書に記載されている係数は使えません";
// One caption serves two failures: a vertex above the W/B in the verification method, and a
// quadratic without a real root in the optimal W/C method. The parameterised cases compare
// captions alone, while the vertex test below also checks text and style.
const char* const kErrorCaption = "エラー：予測値の回帰式";
const char* const kErrorText = "この回帰式では予測できません";

// The three coefficients of log Dp = a·w² + b·w + c, with w the W/B. The defaulted comparison is
// exact, so a preset that arrives in the form rounded to the two decimals of the boxes passes only
// because its constants have no more than two.
struct Coefficients {
    double a, b, c;
    bool operator==(const Coefficients&) const = default;
};

// Expected when the binder has neither fly ash nor slag.
const Coefficients kPortland{4.5, 0.14, -8.47};
// Its vertex is 13.8 / 39 = 0.3538, so these coefficients can predict at W/B 0.354 but not at
// 0.35.
const Coefficients kSlag{19.5, -13.8, -5.74};
// Offered where no preset applies: with fly ash, or with slag after the low-W/C warning. The user
// is then expected to type coefficients.
const Coefficients kZero{0.0, 0.0, 0.0};

// Reads the members of the form, not its entry texts. The cast is unchecked, so call this only
// from an answer to the "Diffusion" form.
Coefficients offeredBy(StepForm& f) {
    auto& form = static_cast<DiffusionForm&>(f);
    return {form.coefACl, form.coefBCl, form.coefCCl};
}

EntryTexts typedCoefficients(const char* a, const char* b, const char* c) {
    return {{DiffusionForm::kCoefAEntry, a},
            {DiffusionForm::kCoefBEntry, b},
            {DiffusionForm::kCoefCEntry, c}};
}

// Selects the chloride check and fills in what the step reads from earlier steps. The cement mass
// stays at 300 while the two additions vary, because their presence decides which preset is
// offered. A method of 0 verifies, 1 solves for the W/C, and -1 means none chosen.
void setBinder(VerificationRecord& r, int method, double wb, double flyAsh, double slag,
               double diffK) {
    r.selCarbonation = 0;
    r.selChloride = 1;
    r.method = Method{method};
    r.wbRatio = wb;
    r.massOpc = 300.0;
    r.massFlyAsh = flyAsh;
    r.massSlag = slag;
    r.diffK = diffK;
}

struct DiffusionCase {
    const char* name;
    int method;
    double wb, flyAsh, slag, diffK;
    Coefficients offered;
    EntryTexts typed; // γp stays the record's 1.2 where absent
    BoxTexts boxes;
    std::vector<Box> untouched;
    std::vector<std::string> captions;
    std::optional<double> wcChloride; // nothing: left as it was
};

class DiffusionStep : public ::testing::TestWithParam<DiffusionCase> {};

// The preset has to be captured while the form is showing, through the callback; the boxes,
// messages and record are compared after the run has ended.
TEST_P(DiffusionStep, OffersThePresetAndShowsTheTexts) {
    const DiffusionCase& c = GetParam();
    Bench b;
    setBinder(b.record, c.method, c.wb, c.flyAsh, c.slag, c.diffK);
    // Coefficients entered in an earlier run: never offered again.
    b.record.coefACl = b.record.coefBCl = b.record.coefCCl = 99.0;
    // A value that no case expects as a result, so a verification that wrongly wrote the optimal
    // W/C would show up.
    b.record.wcChloride = 0.25;
    // Must come before the run: the marker text proves a box was left alone only if it was there
    // beforehand.
    markBoxes(b, c.untouched);
    Coefficients offered{};
    runStepOnce(b, StepIndex::Diffusion, "Diffusion", c.typed, {}, Button::Next,
                [&](StepForm& f) { offered = offeredBy(f); });
    EXPECT_EQ(offered, c.offered);
    expectBoxes(b, c.boxes);
    expectUntouched(b, c.untouched);
    EXPECT_EQ(captionsOf(b.messages), c.captions);
    // Unrounded, not the two decimals shown.
    expectSameValue(b.record.wcChloride, c.wcChloride.value_or(0.25), "wcChloride", 1e-8);
}

const std::vector<Box> kVerifyLeaves{Box::WcChloride};
const std::vector<Box> kSolveLeaves{Box::VerdictChloride};
const EntryTexts kOwnPassing{{DiffusionForm::kGammaPEntry, "1"},
                             {DiffusionForm::kCoefAEntry, "1"},
                             {DiffusionForm::kCoefBEntry, "0"},
                             {DiffusionForm::kCoefCEntry, "-7.25"}};

// W/B, fly ash and slag (kg/m³, with OPC 300) and Dk.
struct Mix {
    double wb, flyAsh, slag, diffK;
};

// The verification method leaves the required W/C alone.
DiffusionCase verified(const char* name, Mix mix, Coefficients offered, EntryTexts typed,
                       BoxTexts boxes, std::vector<std::string> captions = {}) {
    return {name,
            0,
            mix.wb,
            mix.flyAsh,
            mix.slag,
            mix.diffK,
            offered,
            std::move(typed),
            std::move(boxes),
            kVerifyLeaves,
            std::move(captions),
            std::nullopt};
}

// The optimal-W/C method, or none chosen, solves for the W/C and leaves the verdict alone.
DiffusionCase solved(const char* name, int method, Mix mix, Coefficients offered, EntryTexts typed,
                     BoxTexts boxes, double wc, std::vector<std::string> captions = {}) {
    DiffusionCase c =
        verified(name, mix, offered, std::move(typed), std::move(boxes), std::move(captions));
    c.method = method;
    c.untouched = kSolveLeaves;
    c.wcChloride = wc;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    BothMethods, DiffusionStep,
    ::testing::Values(
        verified("PortlandCementPasses", {0.55, 0, 0, 4.0}, kPortland, {},
                 {{Box::GammaPCl, "1.20"},
                  {Box::CoefACl, "4.50"},
                  {Box::CoefBCl, "0.14"},
                  {Box::CoefCCl, "-8.47"},
                  {Box::DiffP, "2.93"},
                  {Box::VerdictChloride, "OK"}}),
        verified("PortlandCementFails", {0.55, 0, 0, 3.5}, kPortland, {},
                 {{Box::DiffP, "2.93"}, {Box::VerdictChloride, "NG"}}),
        verified("SlagBinder", {0.50, 0, 100, 1.0}, kSlag, {},
                 {{Box::CoefACl, "19.50"},
                  {Box::CoefBCl, "-13.80"},
                  {Box::CoefCCl, "-5.74"},
                  {Box::DiffP, "0.54"},
                  {Box::VerdictChloride, "OK"}}),
        verified("SlagAtTheLowestWbIsNotWarnedAbout", {0.354, 0, 100, 1.0}, kSlag, {},
                 {{Box::DiffP, "0.21"}, {Box::VerdictChloride, "OK"}}),
        verified("LowWcSlagIsWarnedAboutAndOffersZeros", {0.30, 0, 100, 4.0}, kZero, kOwnPassing,
                 {{Box::DiffP, "2.18"}, {Box::VerdictChloride, "OK"}}, {kWarningCaption}),
        // log Dp + 7 = 0.25 - 7.25 + 7 = 0: Dp is 3.15 exactly.
        verified("FlyAshOffersZerosAndEqualityPasses", {0.5, 50, 0, 3.15}, kZero, kOwnPassing,
                 {{Box::DiffP, "3.15"}, {Box::VerdictChloride, "OK"}}),
        verified("FactoredValueJustAboveFails", {0.5, 50, 0, 3.149}, kZero, kOwnPassing,
                 {{Box::VerdictChloride, "NG"}}),
        // a = 1, b = -1: the vertex -b / 2a is 0.5, the W/B itself.
        verified("VertexEqualToTheWbPredicts", {0.5, 50, 0, 4.0}, kZero,
                 {{DiffusionForm::kCoefAEntry, "1"},
                  {DiffusionForm::kCoefBEntry, "-1"},
                  {DiffusionForm::kCoefCEntry, "-7"}},
                 {{Box::DiffP, "1.77"}, {Box::VerdictChloride, "OK"}}),
        verified("ZeroCoefficientsAcceptedPredictFromTheConstant", {0.5, 50, 0, 4.0}, kZero, {},
                 {{Box::DiffP, "31500000.00"}, {Box::VerdictChloride, "NG"}}),
        verified("WbNotANumberGivesNoVerdict", {kNaN, 0, 0, 4.0}, kPortland, {},
                 {{Box::DiffP, "---"}, {Box::VerdictChloride, "cannot"}}),
        verified("CharacteristicValueNotANumberGivesNoVerdict", {0.55, 0, 0, kNaN}, kPortland, {},
                 {{Box::DiffP, "2.93"}, {Box::VerdictChloride, "cannot"}}),
        solved("OptimalWcForPortlandCement", 1, {0.55, 0, 0, 4.0}, kPortland, {},
               {{Box::GammaPCl, "1.20"}, {Box::DiffP, "3.33"}, {Box::WcChloride, "0.56"}},
               0.56095831),
        // No low-W/C test in this method: the slag preset is offered below 0.354 too.
        solved("OptimalWcForSlag", 1, {0.30, 0, 100, 1.0}, kSlag, {},
               {{Box::DiffP, "0.83"}, {Box::WcChloride, "0.53"}}, 0.52984829),
        solved("OptimalWcWithoutRealRoot", 1, {0.50, 0, 100, 0.2}, kSlag, {},
               {{Box::DiffP, "0.17"}, {Box::WcChloride, "error"}}, -1.0, {kErrorCaption}),
        solved("NoMethodChosenSolves", -1, {0.55, 0, 0, 4.0}, kPortland, {},
               {{Box::DiffP, "3.33"}, {Box::WcChloride, "0.56"}}, 0.56095831),
        // Dp <= 0 has no logarithm: no root either.
        solved("OptimalWcForZeroCharacteristicValue", 1, {0.55, 0, 0, 0.0}, kPortland, {},
               {{Box::DiffP, "0.00"}, {Box::WcChloride, "error"}}, -1.0, {kErrorCaption}),
        solved("OptimalWcForNegativeCharacteristicValue", 1, {0.55, 0, 0, -1.0}, kPortland, {},
               {{Box::DiffP, "-0.83"}, {Box::WcChloride, "error"}}, -1.0, {kErrorCaption}),
        solved("OptimalWcWithZeroCoefficientsDividesByZero", 1, {0.55, 50, 0, 4.0}, kZero, {},
               {{Box::DiffP, "3.33"}, {Box::WcChloride, "---"}}, kNaN)),
    [](const auto& info) { return std::string(info.param.name); });

Answer diffusionAnswer(EntryTexts typed, Button button, std::vector<Coefficients>& offered) {
    Answer a;
    a.form = "Diffusion";
    a.texts = std::move(typed);
    a.button = button;
    a.edit = [&offered](StepForm& f) { offered.push_back(offeredBy(f)); };
    return a;
}

// Slag at W/B 0.35 in the verification method: the warning and zero coefficients; the slag
// coefficients typed by hand put the vertex at 0.3538, above the W/B.
TEST(DiffusionVertex, ErrorStoresZeroAndBringsTheFormBackWithTheWarningAgain) {
    for (Button button : {Button::Next, Button::Back}) {
        SCOPED_TRACE(button == Button::Next ? "Next" : "Back");
        Bench b;
        setBinder(b.record, 0, 0.35, 0, 100, 4.0);
        b.record.diffP = 5.0;
        markBoxes(b, {Box::DiffP, Box::VerdictChloride});
        std::vector<Coefficients> offered;
        b.select(StepIndex::Diffusion);
        b.answer(diffusionAnswer(typedCoefficients("19.5", "-13.8", "-5.74"), button, offered));
        b.answer(diffusionAnswer({}, Button::Abort, offered));
        b.run();

        EXPECT_EQ(b.script.shown, (std::vector<std::string>{"Diffusion", "Diffusion"}));
        EXPECT_EQ(offered, (std::vector<Coefficients>{kZero, kZero}));
        ASSERT_EQ(b.messages.log.size(), 3u);
        EXPECT_EQ(b.messages.log[0].text, kWarningText);
        EXPECT_EQ(b.messages.log[0].caption, kWarningCaption);
        EXPECT_EQ(b.messages.log[0].style, kStyleExclamation);
        EXPECT_EQ(b.messages.log[1].text, kErrorText);
        EXPECT_EQ(b.messages.log[1].caption, kErrorCaption);
        EXPECT_EQ(b.messages.log[1].style, kStyleStop);
        EXPECT_EQ(b.messages.log[2].caption, kWarningCaption);
        EXPECT_EQ(b.record.diffP, 0.0);
        EXPECT_EQ(b.record.coefACl, 19.5); // the entries were committed before the test
        expectUntouched(b, {Box::DiffP, Box::VerdictChloride});
        EXPECT_EQ(b.boxes.text(Box::CoefACl), "19.50");
        EXPECT_EQ(b.selected(), StepIndex::Diffusion); // the aborted run stays there
    }
}

// The Back that ended in the error does not carry over: Next on the form shown again goes on
// to the following step instead of back to the strength step.
TEST(DiffusionVertex, NextAfterABackThatEndedInTheErrorGoesOn) {
    Bench b;
    setBinder(b.record, 0, 0.35, 0, 100, 4.0);
    b.record.selFreezeThaw = 1;
    std::vector<Coefficients> offered;
    b.select(StepIndex::Diffusion);
    b.answer(diffusionAnswer(typedCoefficients("19.5", "-13.8", "-5.74"), Button::Back, offered));
    // a = 1, b = -0.7: the vertex 0.35 equals the W/B.
    b.answer(diffusionAnswer(typedCoefficients("1", "-0.7", "-7"), Button::Next, offered));
    b.run();
    EXPECT_EQ(b.script.shown, (std::vector<std::string>{"Diffusion", "Diffusion", "DynModulus"}));
    EXPECT_EQ(b.boxes.text(Box::VerdictChloride), "OK");
    EXPECT_GT(b.record.diffP, 0.0);
}

} // namespace
} // namespace vorla::testing
