// The permeability coefficient step of the concrete: the verdict of Kp against Kk. Its form
// is template 140.
#pragma once

#include "concrete/permeability_sheet.h"
#include "record/step.h"

#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kPermeabilityBoxes[] = {
    {Box::PermP, VORLA_TEXT("BoxLabel", "Kp　予測値"), 3, 2, kF32, bindDouble(&VerificationRecord::permP),
     VORLA_TEXT("BoxHelp", "透水係数の予測値 Kp（m/s）。")},
    {Box::VerdictPermeability, VORLA_TEXT("BoxLabel", "照査結果"), 3, 4, kNoNumber, bindText(&VerificationRecord::verdictPermeability),
     VORLA_TEXT("BoxHelp", "水密性の照査結果：γp · Kp ≦ Kk なら「OK」、大きければ「NG」。")},
    {Box::GammaPPerm, VORLA_TEXT("BoxLabel", "γp　安全係数"), 3, 13, kF32, bindDouble(&VerificationRecord::gammaPPerm),
     VORLA_TEXT("BoxHelp", "Kp の精度に関する安全係数 γp。")},
};
// clang-format on

// clang-format off
inline constexpr StepRow kPermeabilityRow{
    .item = StepIndex::Permeability, .parent = StepIndex::Section64, .shownWhen = &VerificationRecord::selWatertight, .failedGoesOn = false,
    .treeText = VORLA_TEXT("StepTree", "<6．4．8>水密性"), .helpPage = "permeability.html", .helpTitle = VORLA_TEXT("HelpContents", "<6．4．8> 透水係数"), .name = "Permeability",
    .verdictItem = "水密性", .boxes = kPermeabilityBoxes, .writeSheet = writePermeability, .charts = {}};
// clang-format on

class PermeabilityForm : public StepFormOf<PermeabilityForm, kPermeabilityRow, 140> {
  public:
    enum Control : int {
        kKpEntry = 1001,
        kGammaPEntry = 1002,
    };

    double permP = 0.0;
    double gammaPPerm = 0.0;

    static const FormField<PermeabilityForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<PermeabilityForm> PermeabilityForm::kFields[] = {
    numberField(PermeabilityForm::kKpEntry, &PermeabilityForm::permP, recordField("permP")),
    numberField(PermeabilityForm::kGammaPEntry, &PermeabilityForm::gammaPPerm,
                recordField("gammaPPerm")),
};

std::unique_ptr<Step> makeStep(PermeabilityForm& form);

} // namespace vorla
