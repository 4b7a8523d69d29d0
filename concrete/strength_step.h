// The strength step of the concrete: W/B, f'cp and its verdict, or the W/B that meets the
// demanded strength. Its form (template 136): the heading of the mix and the water entry
// follow the method.
#pragma once

#include "concrete/strength_sheet.h"
#include "record/chart_id.h"
#include "record/step.h"

#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kStrengthBoxes[] = {
    {Box::WbRatio, VORLA_TEXT("BoxLabel", "水結合材比"), 4, 0, kF32, bindDouble(&VerificationRecord::wbRatio),
     VORLA_TEXT("BoxHelp", "水結合材比 W/B = W / (F + S + C)。<6．4．2>強度照査 で求めます。")},
    {Box::Fck, VORLA_TEXT("BoxLabel", "f'ck"), 4, 1, kF32, bindDouble(&VerificationRecord::fck),
     VORLA_TEXT("BoxHelp", "設計基準強度 f'ck（N/mm²）。")},
    {Box::Fcp, VORLA_TEXT("BoxLabel", "f'cp"), 4, 2, kF32, bindDouble(&VerificationRecord::fcp),
     VORLA_TEXT("BoxHelp", "圧縮強度の予測値 f'cp = a + b / (W/B)（N/mm²）。")},
    {Box::VerdictStrength, VORLA_TEXT("BoxLabel", "照査結果"), 4, 3, kNoNumber, bindText(&VerificationRecord::verdictStrength),
     VORLA_TEXT("BoxHelp", "強度の照査結果：f'ck · γp ≦ f'cp なら「OK」、大きければ「NG」。")},
    {Box::MassWater, VORLA_TEXT("BoxLabel", "水"), 4, 4, kF32, bindDouble(&VerificationRecord::massWater),
     VORLA_TEXT("BoxHelp", "水 W：単位体積あたりの質量（最適なW/Cの計算では使いません）。")},
    {Box::MassOpc, VORLA_TEXT("BoxLabel", "OPC"), 4, 5, kF32, bindDouble(&VerificationRecord::massOpc),
     VORLA_TEXT("BoxHelp", "普通ポルトランドセメント C：質量、または結合材の構成比率。")},
    {Box::MassFlyAsh, VORLA_TEXT("BoxLabel", "フライアッシュ"), 4, 6, kF32, bindDouble(&VerificationRecord::massFlyAsh),
     VORLA_TEXT("BoxHelp", "フライアッシュ F：質量、または結合材の構成比率。")},
    {Box::MassSlag, VORLA_TEXT("BoxLabel", "高炉スラグ"), 4, 7, kF32, bindDouble(&VerificationRecord::massSlag),
     VORLA_TEXT("BoxHelp", "高炉スラグ S：質量、または結合材の構成比率。")},
    {Box::VariationV, VORLA_TEXT("BoxLabel", "V　変動係数"), 4, 8, kF32, bindDouble(&VerificationRecord::variationV),
     VORLA_TEXT("BoxHelp", "強度の変動係数 V（%）。")},
    {Box::GammaPStrength, VORLA_TEXT("BoxLabel", "γp"), 4, 9, kF32, bindDouble(&VerificationRecord::gammaPStrength),
     VORLA_TEXT("BoxHelp", "強度の安全係数 γp = 1 / (1 − 1.645 V / 100)。")},
    {Box::CoefAStrength, VORLA_TEXT("BoxLabel", "a"), 4, 10, kF32, bindDouble(&VerificationRecord::coefAStrength),
     VORLA_TEXT("BoxHelp", "強度の回帰式 f'cp = a + b · C/W の係数 a。")},
    {Box::CoefBStrength, VORLA_TEXT("BoxLabel", "b"), 4, 11, kF32, bindDouble(&VerificationRecord::coefBStrength),
     VORLA_TEXT("BoxHelp", "強度の回帰式 f'cp = a + b · C/W の係数 b。")},
};
// clang-format on

inline constexpr ChartId kStrengthCharts[] = {ChartId::Strength, ChartId::RequiredWc};

// clang-format off
inline constexpr StepRow kStrengthRow{
    .item = StepIndex::Strength, .parent = StepIndex::Section64, .shownWhen = nullptr, .failedGoesOn = false,
    .treeText = VORLA_TEXT("StepTree", "<6．4．2>強度照査"), .helpPage = "strength.html", .helpTitle = VORLA_TEXT("HelpContents", "<6．4．2> 強度"), .name = "Strength",
    .verdictItem = "強度", .boxes = kStrengthBoxes, .writeSheet = writeStrength, .charts = kStrengthCharts};
// clang-format on

class StrengthForm : public StepFormOf<StrengthForm, kStrengthRow, 136> {
  public:
    enum Control : int {
        kWaterEntry = 1001,
        kOpcEntry = 1002,
        kFlyAshEntry = 1003,
        kSlagEntry = 1004,
        kFckEntry = 1005,
        kCoefAEntry = 1006,
        kCoefBEntry = 1007,
        kVariationEntry = 1008, // V (%)
        kMixHeading = 1009,     // a static
    };

    double massWater = 0.0;
    double massOpc = 0.0;
    double massFlyAsh = 0.0;
    double massSlag = 0.0;
    double fck = 0.0;
    double coefAStrength = -14.6;
    double coefBStrength = 24.5;
    double variationV = 0.0;
    // From the record before every show; sets the heading and the water entry.
    Method method = Method::None;

    void onShow(FormControls& controls) override;

    static const FormField<StrengthForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<StrengthForm> StrengthForm::kFields[] = {
    numberField(StrengthForm::kWaterEntry, &StrengthForm::massWater, recordField("massWater")),
    numberField(StrengthForm::kOpcEntry, &StrengthForm::massOpc, recordField("massOpc")),
    numberField(StrengthForm::kFlyAshEntry, &StrengthForm::massFlyAsh, recordField("massFlyAsh")),
    numberField(StrengthForm::kSlagEntry, &StrengthForm::massSlag, recordField("massSlag")),
    numberField(StrengthForm::kFckEntry, &StrengthForm::fck, recordField("fck")),
    numberField(StrengthForm::kCoefAEntry, &StrengthForm::coefAStrength,
                recordField("coefAStrength")),
    numberField(StrengthForm::kCoefBEntry, &StrengthForm::coefBStrength,
                recordField("coefBStrength")),
    numberField(StrengthForm::kVariationEntry, &StrengthForm::variationV,
                recordField("variationV")),
};

std::unique_ptr<Step> makeStep(StrengthForm& form);

// W/B of a mix, the binder sum formed fly ash, slag, OPC (also evaluated by the reliability
// analysis).
constexpr double waterBinderRatio(double water, double opc, double flyAsh, double slag) {
    return water / (flyAsh + slag + opc);
}

} // namespace vorla
