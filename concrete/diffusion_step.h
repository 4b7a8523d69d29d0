// The chloride diffusion coefficient step of the concrete: Dp and its verdict, or the
// required W/C. Its form (template 138) is preset with a, b and c from the binder.
#pragma once

#include "concrete/diffusion_sheet.h"
#include "record/step.h"

#include <cmath>
#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kDiffusionBoxes[] = {
    {Box::DiffP, VORLA_TEXT("BoxLabel", "Dp　予測値"), 1, 2, kF32, bindDouble(&VerificationRecord::diffP),
     VORLA_TEXT("BoxHelp", "W/B から求めた拡散係数の予測値 Dp = 3.15 × 10^(a x² + b x + c + 7)。")},
    {Box::WcChloride, VORLA_TEXT("BoxLabel", "必要なW/C"), 1, 3, kF32, bindDouble(&VerificationRecord::wcChloride),
     VORLA_TEXT("BoxHelp", "最適なW/Cの計算で求めた、塩化物イオンについて必要な W/C。解がないときは「error」。")},
    {Box::VerdictChloride, VORLA_TEXT("BoxLabel", "照査結果"), 1, 4, kNoNumber, bindText(&VerificationRecord::verdictChloride),
     VORLA_TEXT("BoxHelp", "塩化物イオンの照査結果：γp · Dp ≦ Dk なら「OK」、大きければ「NG」。")},
    {Box::CoefACl, VORLA_TEXT("BoxLabel", "a"), 1, 13, kF32, bindDouble(&VerificationRecord::coefACl),
     VORLA_TEXT("BoxHelp", "拡散係数の予測式 log Dp = a (W/C)² + b (W/C) + c の係数 a。")},
    {Box::CoefBCl, VORLA_TEXT("BoxLabel", "b"), 1, 14, kF32, bindDouble(&VerificationRecord::coefBCl),
     VORLA_TEXT("BoxHelp", "拡散係数の予測式の係数 b。")},
    {Box::CoefCCl, VORLA_TEXT("BoxLabel", "c"), 1, 15, kF32, bindDouble(&VerificationRecord::coefCCl),
     VORLA_TEXT("BoxHelp", "拡散係数の予測式の係数 c。")},
    {Box::GammaPCl, VORLA_TEXT("BoxLabel", "γp　安全係数"), 1, 16, kF32, bindDouble(&VerificationRecord::gammaPCl),
     VORLA_TEXT("BoxHelp", "Dp の精度に対する安全係数 γp。")},
};
// clang-format on

// clang-format off
inline constexpr StepRow kDiffusionRow{
    .item = StepIndex::Diffusion, .parent = StepIndex::Section64, .shownWhen = &VerificationRecord::selChloride, .failedGoesOn = false,
    .treeText = VORLA_TEXT("StepTree", "<6．4．4>塩化物イオン"), .helpPage = "diffusion.html", .helpTitle = VORLA_TEXT("HelpContents", "<6．4．4> 拡散係数"), .name = "Diffusion",
    .verdictItem = "塩化物イオン", .boxes = kDiffusionBoxes, .writeSheet = writeDiffusion, .charts = {}};
// clang-format on

class DiffusionForm : public StepFormOf<DiffusionForm, kDiffusionRow, 138> {
  public:
    enum Control : int {
        kGammaPEntry = 1001,
        kCoefAEntry = 1002,
        kCoefBEntry = 1003,
        kCoefCEntry = 1004,
    };

    double gammaPCl = 1.2;
    double coefACl = 19.5;
    double coefBCl = -13.8;
    double coefCCl = -5.74;

    void onShow(FormControls& controls) override;

    static const FormField<DiffusionForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<DiffusionForm> DiffusionForm::kFields[] = {
    numberField(DiffusionForm::kGammaPEntry, &DiffusionForm::gammaPCl, recordField("gammaPCl")),
    // a, b and c are preset by the step's rule before every show and taken back after.
    numberField(DiffusionForm::kCoefAEntry, &DiffusionForm::coefACl, recordField("coefACl"),
                Copy::ToRecord),
    numberField(DiffusionForm::kCoefBEntry, &DiffusionForm::coefBCl, recordField("coefBCl"),
                Copy::ToRecord),
    numberField(DiffusionForm::kCoefCEntry, &DiffusionForm::coefCCl, recordField("coefCCl"),
                Copy::ToRecord),
};

std::unique_ptr<Step> makeStep(DiffusionForm& form);

// The step's formulas, also evaluated by the reliability analysis.

// log Dp = a (W/C)² + b (W/C) + c, with 7 added for the unit of Dp: the exponent of 10.
inline double diffusionExponent(double a, double b, double c, double wc) {
    return a * std::pow(wc, 2.0) + b * wc + c + 7.0;
}

// Dp = 3.15 · 10^exponent (cm² per year).
inline double diffusionFromExponent(double exponent) {
    return 3.15 * std::pow(10.0, exponent);
}

// The coefficient the predicted Dp stands for, as the check γp · Dp <= Dk = Dd / γc holds it
// against Dd: γc · (γp · Dp) (cm² per year).
double predictedDiffusion(const VerificationRecord& r);

// The predicted service life: the time at which the concentration at the steel with the predicted
// coefficient reaches that of Dd after t years. The coefficient and the time enter erfc only as
// their product, so t_p = t · Dd / (γc · γp · Dp) (years). NaN where a coefficient or t is not
// positive.
double predictedChlorideLife(const VerificationRecord& r);

} // namespace vorla
