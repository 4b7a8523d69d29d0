// The watertightness step of the structure: Kd, Kk from Qmax, A, h, L, γpn and its own γc.
// Its form is template 135.
#pragma once

#include "record/chart_id.h"
#include "record/step.h"
#include "structure/watertight_sheet.h"

#include <memory>

namespace vorla {

inline constexpr Box kWatertightBoxes[] = {Box::PermD, Box::PermK, Box::QMax,
                                           Box::AreaA, Box::HeadH, Box::ThicknessL};
inline constexpr ChartId kWatertightCharts[] = {ChartId::Watertightness};

// clang-format off
inline constexpr StepRow kWatertightRow{
    .item = StepIndex::Watertight, .parent = StepIndex::Chapter2, .shownWhen = &VerificationRecord::selWatertight, .failedGoesOn = true,
    .treeText = VORLA_TEXT("StepTree", "<2．7>水密性"), .helpPage = "watertight.html", .helpTitle = VORLA_TEXT("HelpContents", "<2．7> 水密性"), .name = "Watertight",
    .verdictItem = "水密性", .boxes = kWatertightBoxes, .writeSheet = writeWatertight, .charts = kWatertightCharts};
// clang-format on

class WatertightForm : public StepFormOf<WatertightForm, kWatertightRow, 135> {
  public:
    enum Control : int {
        kQMaxEntry = 1001,
        kAreaEntry = 1002,
        kThicknessEntry = 1003,
        kHeadEntry = 1004,
        kGammaPnEntry = 1005,
        kGammaCEntry = 1006, // γc of this step
    };

    double qMax = 0.0;
    double areaA = 0.0;
    double thicknessL = 0.0;
    double headH = 0.0;
    double gammaPn = 0.0;
    double gammaCPerm = 0.0;

    static const FormField<WatertightForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<WatertightForm> WatertightForm::kFields[] = {
    numberField(WatertightForm::kQMaxEntry, &WatertightForm::qMax, recordField("qMax")),
    numberField(WatertightForm::kAreaEntry, &WatertightForm::areaA, recordField("areaA")),
    numberField(WatertightForm::kThicknessEntry, &WatertightForm::thicknessL,
                recordField("thicknessL")),
    numberField(WatertightForm::kHeadEntry, &WatertightForm::headH, recordField("headH")),
    numberField(WatertightForm::kGammaPnEntry, &WatertightForm::gammaPn, recordField("gammaPn")),
    numberField(WatertightForm::kGammaCEntry, &WatertightForm::gammaCPerm,
                recordField("gammaCPerm")),
};

std::unique_ptr<Step> makeStep(WatertightForm& form);

} // namespace vorla
