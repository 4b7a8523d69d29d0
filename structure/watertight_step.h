// The watertightness step of the structure: Kd, Kk from Qmax, A, h, L, γpn and its own γc.
// Its form is template 135.
#pragma once

#include "record/chart_id.h"
#include "record/step.h"
#include "structure/watertight_sheet.h"

#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kWatertightBoxes[] = {
    {Box::PermD, VORLA_TEXT("BoxLabel", "Kd　設計値"), 3, 0, kF32, bindDouble(&VerificationRecord::permD),
     VORLA_TEXT("BoxHelp", "透水係数の設計値 Kd = Qmax · L / (γi · h · γpn · A)（m/s）。<2．7>水密性 で求めます。")},
    {Box::PermK, VORLA_TEXT("BoxLabel", "Kk　特性値"), 3, 1, kF32, bindDouble(&VerificationRecord::permK),
     VORLA_TEXT("BoxHelp", "透水係数の特性値 Kk = Kd / γc。予測値 Kp と比べる相手です。")},
    {Box::QMax, VORLA_TEXT("BoxLabel", "Qmax　許容量"), 3, 5, kF32, bindDouble(&VerificationRecord::qMax),
     VORLA_TEXT("BoxHelp", "単位時間あたりの許容透水量 Qmax（m³/s）。")},
    {Box::AreaA, VORLA_TEXT("BoxLabel", "A　全断面積"), 3, 7, kF52, bindDouble(&VerificationRecord::areaA),
     VORLA_TEXT("BoxHelp", "透水経路の断面に相当するコンクリートの全断面積 A（m²）。")},
    {Box::HeadH, VORLA_TEXT("BoxLabel", "h　水頭差"), 3, 8, kF32, bindDouble(&VerificationRecord::headH),
     VORLA_TEXT("BoxHelp", "構造物内面と外面の水頭差 h（mm）。")},
    {Box::ThicknessL, VORLA_TEXT("BoxLabel", "L　断面厚さ"), 3, 9, kF42, bindDouble(&VerificationRecord::thicknessL),
     VORLA_TEXT("BoxHelp", "設計断面厚さ L（mm）。")},
};
// clang-format on

inline constexpr ChartId kWatertightCharts[] = {ChartId::Watertightness};

// clang-format off
inline constexpr StepRow kWatertightRow{
    .item = StepIndex::Watertight, .parent = StepIndex::Chapter2, .shownWhen = &VerificationRecord::selWatertight, .failedGoesOn = true,
    .treeText = VORLA_TEXT("StepTree", "<2．7>水密性"), .helpPage = "watertight.html", .helpTitle = VORLA_TEXT("HelpContents", "<2．7> 水密性"), .name = "Watertight",
    .verdictItem = "水密性", .boxes = kWatertightBoxes, .writeSheet = writeWatertight, .charts = kWatertightCharts};
// clang-format on

class WatertightForm : public StepFormOf<WatertightForm, kWatertightRow, 135> {
  public:
    // The numbers identify controls within this form only; the result boxes use 1001 to 1006 as
    // well. The enum is unscoped so that its values convert to int without a cast.
    enum Control : int {
        kQMaxEntry = 1001,
        kAreaEntry = 1002,
        kThicknessEntry = 1003,
        kHeadEntry = 1004,
        kGammaPnEntry = 1005,
        kGammaCEntry = 1006, // γc of this step
    };

    // The entries as the form holds them, in the units the sheet prints: m³/s, m², mm and mm.
    // compute reads the record and not these members. For example, Qmax = 0.002, A = 8, L = 500, h
    // = 1000, γpn = 1.25 and γi = 1.0 give Kd = 1 / 10000 = 1e-4 m/s.
    double qMax = 0.0;
    double areaA = 0.0;
    double thicknessL = 0.0;
    double headH = 0.0;
    double gammaPn = 0.0;
    // Divides Kd to give Kk, so a larger value lowers Kk: 1e-4 / 1.25 = 8e-5 m/s. γi has no entry
    // here because compute takes it from the record.
    double gammaCPerm = 0.0;

    // Only declared here, because the table needs pointers to members of the finished class.
    static const FormField<WatertightForm> kFields[]; // the exchange table, in exchange order
};

// Each row ties a control to a form member and a record field. The quoted names match the record
// members that compute reads, so a new entry needs its control, its member and a row here. Being
// inline, the table can be defined in a header that several sources include.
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

// Chosen by the type of the form among the makeStep overloads. The caller owns the returned step,
// while the form is passed by reference and stays with its owner.
std::unique_ptr<Step> makeStep(WatertightForm& form);

} // namespace vorla
