// The relative dynamic modulus step of the concrete: Ep in one of three cases and its
// verdict, or the required W/C. Its form is template 139.
#pragma once

#include "concrete/dyn_modulus_sheet.h"
#include "record/step.h"

#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kDynModulusBoxes[] = {
    {Box::ModP, VORLA_TEXT("BoxLabel", "Ep　予測値"), 2, 2, kF32, bindDouble(&VerificationRecord::modP),
     VORLA_TEXT("BoxHelp", "相対動弾性係数の予測値 Ep（%）。")},
    {Box::WcFreezeThaw, VORLA_TEXT("BoxLabel", "必要なW/C"), 2, 3, kF32, bindDouble(&VerificationRecord::wcFreezeThaw),
     VORLA_TEXT("BoxHelp", "最適なW/Cの計算で求めた、凍結融解について必要な W/C。予測できないときは「cannot」。")},
    {Box::VerdictFreezeThaw, VORLA_TEXT("BoxLabel", "照査結果"), 2, 4, kNoNumber, bindText(&VerificationRecord::verdictFreezeThaw),
     VORLA_TEXT("BoxHelp", "凍結融解の照査結果：γp · Ek ≦ Ep なら「OK」、大きければ「NG」。")},
    {Box::GammaPFreeze, VORLA_TEXT("BoxLabel", "γp　安全係数"), 2, 8, kF32, bindDouble(&VerificationRecord::gammaPFreeze),
     VORLA_TEXT("BoxHelp", "Ep の精度に関する安全係数 γp。")},
};
// clang-format on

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
