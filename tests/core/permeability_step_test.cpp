// The permeability coefficient step through scripted forms: the verdict of γp · Kp against Kk
// on the unrounded values, in both methods, with the required W/C never written.
#include "concrete_step_run.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

// Each case prepares a bench with the watertightness item selected, a method and a characteristic
// value, scripts the entries Kp and γp into the permeability form, runs the step once and compares
// the boxes with the texts it lists. The body also marks the W/C box before the run and checks it
// afterwards, so each verdict case proves too that the step leaves that box alone. The cases move
// γp · Kp around the limit and then try zero, NaN and infinity as the limit itself.
struct PermeabilityCase {
    const char* name;
    int method;
    double permK;
    const char* kp;
    const char* gammaP;
    BoxTexts boxes;
};

class PermeabilityStep : public ::testing::TestWithParam<PermeabilityCase> {};

TEST_P(PermeabilityStep, ShowsTheTextsAndNeverTheRequiredWc) {
    const PermeabilityCase& c = GetParam();
    Bench b;
    b.record.selWatertight = 1;
    b.record.method = Method{c.method};
    b.record.permK = c.permK;
    // The mark has to be set before the step runs, because expectUntouched looks at the same box
    // afterwards.
    markBoxes(b, {Box::WcPermeability});
    runStepOnce(b, StepIndex::Permeability, "Permeability",
                {{PermeabilityForm::kKpEntry, c.kp}, {PermeabilityForm::kGammaPEntry, c.gammaP}});
    expectBoxes(b, c.boxes);
    expectUntouched(b, {Box::WcPermeability});
    // The record is checked besides the box, since a value could be stored without being shown.
    EXPECT_EQ(b.record.wcPermeability, 0.0);
    EXPECT_TRUE(b.messages.log.empty());
}

// The limit itself passes: 1.0 · 2.0 against 2.0 is OK, 2.01 is NG. With γp = 1.1, Kp 1.8 gives
// 1.98 and passes, while 1.9 gives 2.09 and fails although Kp alone is below 2.0. With Kk = 0.003,
// Kp 0.004 is shown as 0.00 but still fails, so a verdict taken from the shown text would be
// caught.
INSTANTIATE_TEST_SUITE_P(
    BothMethods, PermeabilityStep,
    ::testing::Values(
        PermeabilityCase{
            "EqualPasses",
            0,
            2.0,
            "2.0",
            "1.0",
            {{Box::GammaPPerm, "1.00"}, {Box::PermP, "2.00"}, {Box::VerdictPermeability, "OK"}}},
        PermeabilityCase{"AboveFails",
                         0,
                         2.0,
                         "2.01",
                         "1.0",
                         {{Box::PermP, "2.01"}, {Box::VerdictPermeability, "NG"}}},
        PermeabilityCase{"FactoredBelowPasses",
                         0,
                         2.0,
                         "1.8",
                         "1.1",
                         {{Box::GammaPPerm, "1.10"}, {Box::VerdictPermeability, "OK"}}},
        PermeabilityCase{
            "FactoredAboveFails", 0, 2.0, "1.9", "1.1", {{Box::VerdictPermeability, "NG"}}},
        PermeabilityCase{"VerdictFromUnroundedValues",
                         0,
                         0.003,
                         "0.004",
                         "1.0",
                         {{Box::PermP, "0.00"}, {Box::VerdictPermeability, "NG"}}},
        PermeabilityCase{"OptimalWcMethodVerifiesAlike",
                         1,
                         2.0,
                         "2.01",
                         "1.0",
                         {{Box::VerdictPermeability, "NG"}}},
        PermeabilityCase{"ZeroCharacteristicValueNeedsNoGuard",
                         0,
                         0.0,
                         "0",
                         "1.0",
                         {{Box::VerdictPermeability, "OK"}}},
        PermeabilityCase{"CharacteristicValueNotANumber",
                         0,
                         kNaN,
                         "2.0",
                         "1.0",
                         {{Box::PermP, "2.00"}, {Box::VerdictPermeability, "cannot"}}},
        PermeabilityCase{"InfiniteCharacteristicValuePasses",
                         0,
                         kInf,
                         "2.0",
                         "1.0",
                         {{Box::VerdictPermeability, "OK"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla::testing
