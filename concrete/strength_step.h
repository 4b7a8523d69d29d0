// The strength step of the concrete: W/B, f'cp and its verdict, or the W/B that meets the
// demanded strength. Its form (template 136): the heading of the mix and the water entry
// follow the method.
#pragma once

#include "concrete/strength_sheet.h"
#include "record/chart_id.h"
#include "record/step.h"

#include <memory>

namespace vorla {

inline constexpr Box kStrengthBoxes[] = {
    Box::WbRatio,       Box::Fck,          Box::Fcp,      Box::VerdictStrength, Box::MassWater,
    Box::MassOpc,       Box::MassFlyAsh,   Box::MassSlag, Box::VariationV,      Box::GammaPStrength,
    Box::CoefAStrength, Box::CoefBStrength};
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
