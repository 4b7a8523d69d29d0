// The carbonation rate step of the concrete: αp from the regression on W/B and its verdict,
// or the required W/C. Its form is template 137.
#pragma once

#include "concrete/carb_rate_sheet.h"
#include "record/step.h"

#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kCarbRateBoxes[] = {
    {Box::AlphaP, VORLA_TEXT("BoxLabel", "αp　予測値"), 0, 2, kF32, bindDouble(&VerificationRecord::alphaP),
     VORLA_TEXT("BoxHelp", "配合から求めた中性化速度係数の予測値 αp = a + b · W/B（スラグは 0.7 倍）。")},
    {Box::WcCarbonation, VORLA_TEXT("BoxLabel", "必要なW/C"), 0, 3, kF32, bindDouble(&VerificationRecord::wcCarbonation),
     VORLA_TEXT("BoxHelp", "最適なW/Cの計算で求めた、中性化について必要な W/C。")},
    {Box::VerdictCarbonation, VORLA_TEXT("BoxLabel", "照査結果"), 0, 4, kNoNumber, bindText(&VerificationRecord::verdictCarbonation),
     VORLA_TEXT("BoxHelp", "中性化の照査結果：γp · αp ≦ αk なら「OK」、大きければ「NG」。")},
    {Box::GammaPCarb, VORLA_TEXT("BoxLabel", "γp　安全係数"), 0, 16, kF32, bindDouble(&VerificationRecord::gammaPCarb),
     VORLA_TEXT("BoxHelp", "αp の精度に関する安全係数 γp。")},
};
// clang-format on

// clang-format off
inline constexpr StepRow kCarbRateRow{
    .item = StepIndex::CarbRate, .parent = StepIndex::Section64, .shownWhen = &VerificationRecord::selCarbonation, .failedGoesOn = false,
    .treeText = VORLA_TEXT("StepTree", "<6．4．3>中性化速度"), .helpPage = "carb_rate.html", .helpTitle = VORLA_TEXT("HelpContents", "<6．4．3> 中性化速度係数"), .name = "CarbRate",
    .verdictItem = "中性化", .boxes = kCarbRateBoxes, .writeSheet = writeCarbRate, .charts = {}};
// clang-format on

class CarbRateForm : public StepFormOf<CarbRateForm, kCarbRateRow, 137> {
  public:
    enum Control : int {
        kGammaPEntry = 1001,
        kCoefAEntry = 1002,
        kCoefBEntry = 1003,
    };

    double gammaPCarb = 1.1;
    double coefACarb = 0.0;
    double coefBCarb = 0.0;

    static const FormField<CarbRateForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<CarbRateForm> CarbRateForm::kFields[] = {
    numberField(CarbRateForm::kGammaPEntry, &CarbRateForm::gammaPCarb, recordField("gammaPCarb")),
    numberField(CarbRateForm::kCoefAEntry, &CarbRateForm::coefACarb, recordField("coefACarb")),
    numberField(CarbRateForm::kCoefBEntry, &CarbRateForm::coefBCarb, recordField("coefBCarb")),
};

std::unique_ptr<Step> makeStep(CarbRateForm& form);

// The step's formulas, also evaluated by the reliability analysis.

// The binder for carbonation, C + 0.7 S: the slag counts with 0.7 of its amount, the fly ash
// not at all.
constexpr double carbonationBinder(double opc, double slag) {
    return slag * 0.7 + opc;
}

// αp = a + b · W/B with the binder for carbonation, formed as (W · b) / B + a.
constexpr double carbonationRate(double a, double b, double water, double carbBinder) {
    return (water * b) / carbBinder + a;
}

// The design rate the predicted αp stands for, as the check γp · αp <= αk = αd / (βe · γc) holds
// it against αd: γp · αp · (γc · βe). The carbonation depth of the mix after τ years is
// carbonationDepth(this, τ, γcb).
double predictedDesignRate(const VerificationRecord& r);

// The predicted service life: the time at which the predicted depth γcb · (γp · αp · βe · γc) · √τ
// reaches yd, so γi · y / ylim reaches 1.0 (years). NaN where the rate or yd is not positive.
double predictedCarbonationLife(const VerificationRecord& r);

} // namespace vorla
