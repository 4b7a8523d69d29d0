// Back and Abort on the forms of the performance verification: Back commits the entries and
// computes before the run goes back; Abort stores and shows nothing.
#include "concrete_step_run.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

struct OutcomeCase {
    const char* name;
    StepIndex step;
    const char* form;
    int VerificationRecord::*selection; // nullptr: the strength step, always shown
    int entry;                          // a γp or f'ck entry
    double VerificationRecord::*field;  // where it is stored
    Box box;                            // where the step shows it
    const char* backForm;               // shown after Back, only carbonation otherwise selected
};

using R = VerificationRecord;

const OutcomeCase kOutcomeCases[] = {
    {"Strength", StepIndex::Strength, "Strength", nullptr, StrengthForm::kFckEntry, &R::fck,
     Box::Fck, "Carbonation"},
    {"CarbRate", StepIndex::CarbRate, "CarbRate", &R::selCarbonation, CarbRateForm::kGammaPEntry,
     &R::gammaPCarb, Box::GammaPCarb, "Strength"},
    {"Diffusion", StepIndex::Diffusion, "Diffusion", &R::selChloride, DiffusionForm::kGammaPEntry,
     &R::gammaPCl, Box::GammaPCl, "CarbRate"},
    {"DynModulus", StepIndex::DynModulus, "DynModulus", &R::selFreezeThaw,
     DynModulusForm::kGammaPEntry, &R::gammaPFreeze, Box::GammaPFreeze, "CarbRate"},
    {"Permeability", StepIndex::Permeability, "Permeability", &R::selWatertight,
     PermeabilityForm::kGammaPEntry, &R::gammaPPerm, Box::GammaPPerm, "CarbRate"},
};

class ConcreteOutcome : public ::testing::TestWithParam<OutcomeCase> {
  protected:
    void SetUp() override {
        const OutcomeCase& c = GetParam();
        VerificationRecord& r = b.record;
        if (c.selection) {
            r.*c.selection = 1;
        }
        r.method = Method::VerifyEnteredValues;
        r.massWater = 165.0;
        r.massOpc = 300.0;
        r.wbRatio = 0.55;
        r.modPredictionCase = 0;
        markBoxes(b, {c.box});
        before = r.*c.field;
        b.select(c.step);
    }

    void press(Button button) {
        Answer a;
        a.form = GetParam().form;
        a.texts = {{GetParam().entry, "1.25"}};
        a.button = button;
        b.answer(a);
        b.run();
    }

    Bench b;
    double before = 0.0;
};

TEST_P(ConcreteOutcome, BackCommitsAndComputesBeforeGoingBack) {
    const OutcomeCase& c = GetParam();
    press(Button::Back);
    EXPECT_EQ(b.record.*c.field, 1.25);
    EXPECT_EQ(b.boxes.text(c.box), "1.25");
    ASSERT_EQ(b.script.shown.size(), 2u);
    EXPECT_EQ(b.script.shown[1], c.backForm);
}

TEST_P(ConcreteOutcome, AbortStoresAndShowsNothing) {
    const OutcomeCase& c = GetParam();
    press(Button::Abort);
    EXPECT_EQ(b.record.*c.field, before);
    EXPECT_EQ(b.boxes.text(c.box), kEarlierText);
    EXPECT_EQ(b.script.shown, std::vector<std::string>{c.form});
    EXPECT_EQ(b.selected(), c.step);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ConcreteOutcome, ::testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla::testing
