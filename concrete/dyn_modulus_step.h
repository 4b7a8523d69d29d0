// The relative dynamic modulus step of the concrete: Ep in one of three cases and its
// verdict, or the required W/C. Its form is template 139.
#pragma once

#include "concrete/dyn_modulus_sheet.h"
#include "record/step.h"

#include <memory>

namespace vorla {

inline constexpr Box kDynModulusBoxes[] = {Box::ModP, Box::WcFreezeThaw, Box::VerdictFreezeThaw,
                                           Box::GammaPFreeze};

// clang-format off
inline constexpr StepRow kDynModulusRow{
    .item = StepIndex::DynModulus, .parent = StepIndex::Section64, .shownWhen = &VerificationRecord::selFreezeThaw, .failedGoesOn = false,
    .treeText = VORLA_TEXT("StepTree", "<6．4．5>凍結融解"), .helpPage = "dyn_modulus.html", .helpTitle = VORLA_TEXT("HelpContents", "<6．4．5> 相対動弾性係数"), .name = "DynModulus",
    .verdictItem = "凍結融解", .boxes = kDynModulusBoxes, .writeSheet = writeDynModulus, .charts = {}};
// clang-format on

class DynModulusForm : public StepFormOf<DynModulusForm, kDynModulusRow, 139> {
  public:
    enum Control : int {
        kEpEntry = 1001, // Ep (%)
        kGammaPEntry = 1002,
        kTestKnown = 1013,
        kStandardConditions = 1014,
        kOtherCase = 1017,
    };
    static constexpr int kCaseButtons[] = {kTestKnown, kStandardConditions, kOtherCase};

    int modPredictionCase = -1;
    double modP = 0.0;
    double gammaPFreeze = 0.0;

    static const FormField<DynModulusForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<DynModulusForm> DynModulusForm::kFields[] = {
    groupField(DynModulusForm::kCaseButtons, &DynModulusForm::modPredictionCase,
               recordField("modPredictionCase")),
    // Ep is taken back by the computation, in the first case only.
    numberField(DynModulusForm::kEpEntry, &DynModulusForm::modP, recordField("modP"), Copy::ToForm),
    numberField(DynModulusForm::kGammaPEntry, &DynModulusForm::gammaPFreeze,
                recordField("gammaPFreeze")),
};

std::unique_ptr<Step> makeStep(DynModulusForm& form);

} // namespace vorla
