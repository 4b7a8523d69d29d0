// The carbonation step of the structure: ylim, yd, αd and αk from the cover, t, γcb and βe.
// Its form (template 132) shows ck read-only, as the chloride selection sets it.
#pragma once

#include "record/chart_id.h"
#include "record/step.h"
#include "structure/carbonation_sheet.h"

#include <cmath>
#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kCarbonationBoxes[] = {
    {Box::AlphaD, VORLA_TEXT("BoxLabel", "αd　設計値"), 0, 0, kF32, bindDouble(&VerificationRecord::alphaD),
     VORLA_TEXT("BoxHelp", "中性化速度係数の設計値 αd = yd / (√t · γcb)。<2．2>中性化速度 で求めます。")},
    {Box::AlphaK, VORLA_TEXT("BoxLabel", "αk　特性値"), 0, 1, kF32, bindDouble(&VerificationRecord::alphaK),
     VORLA_TEXT("BoxHelp", "中性化速度係数の特性値 αk = αd / (γc · βe)。予測値 αp と比べる相手です。")},
    {Box::YLim, VORLA_TEXT("BoxLabel", "ylim　限界深さ"), 0, 8, kF42, bindDouble(&VerificationRecord::yLim),
     VORLA_TEXT("BoxHelp", "中性化の限界深さ ylim = c − ck（mm）。")},
    {Box::YD, VORLA_TEXT("BoxLabel", "ｙd　中性化深さ"), 0, 9, kF42, bindDouble(&VerificationRecord::yD),
     VORLA_TEXT("BoxHelp", "設計中性化深さ yd = ylim / γi（mm）。")},
    {Box::GammaCb, VORLA_TEXT("BoxLabel", "γcb　安全係数"), 0, 11, kF32, bindDouble(&VerificationRecord::gammaCb),
     VORLA_TEXT("BoxHelp", "αd の安全係数 γcb。")},
    {Box::BetaE, VORLA_TEXT("BoxLabel", "βe　環境作用"), 0, 13, kF1, bindDouble(&VerificationRecord::betaE),
     VORLA_TEXT("BoxHelp", "環境作用の程度を表す係数 βe：乾燥しがたい環境 1.0、乾燥しやすい環境 1.6。")},
};
// clang-format on

inline constexpr ChartId kCarbonationCharts[] = {ChartId::CarbonationDepth};

// clang-format off
inline constexpr StepRow kCarbonationRow{
    .item = StepIndex::Carbonation, .parent = StepIndex::Chapter2, .shownWhen = &VerificationRecord::selCarbonation, .failedGoesOn = true,
    .treeText = VORLA_TEXT("StepTree", "<2．2>中性化速度"), .helpPage = "carbonation.html", .helpTitle = VORLA_TEXT("HelpContents", "<2．2> 中性化"), .name = "Carbonation",
    .verdictItem = "中性化", .boxes = kCarbonationBoxes, .writeSheet = writeCarbonation, .charts = kCarbonationCharts};
// clang-format on

class CarbonationForm : public StepFormOf<CarbonationForm, kCarbonationRow, 132> {
  public:
    enum Control : int {
        kGammaCbEntry = 1001,
        kCkEntry = 1002,      // read-only
        kOrdinarySalt = 1013, // "通常の環境", hidden: reaches nothing
        kSaltAffected = 1014, // "塩分が影響する環境", hidden
        kHardToDry = 1017,    // βe = 1.0
        kEasyToDry = 1018,    // βe = 1.6
    };
    static constexpr int kBetaEButtons[] = {kHardToDry, kEasyToDry};
    static constexpr int kSaltButtons[] = {kOrdinarySalt, kSaltAffected};

    double gammaCb = 0.0;
    int betaEChoice = -1;
    int carbRemain = 0; // ck: follows the chloride selection

    void setUpControls(FormControls& controls) override;

    static const FormField<CarbonationForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<CarbonationForm> CarbonationForm::kFields[] = {
    groupField(CarbonationForm::kBetaEButtons, &CarbonationForm::betaEChoice,
               recordField("betaEChoice")),
    numberField(CarbonationForm::kGammaCbEntry, &CarbonationForm::gammaCb, recordField("gammaCb")),
    // Filled by the step's rule, never taken back.
    integerField(CarbonationForm::kCkEntry, &CarbonationForm::carbRemain),
};

std::unique_ptr<Step> makeStep(CarbonationForm& form);

// The step's formulas, also evaluated by the reliability analysis.

// ylim = c - ck, the depth carbonation may reach before the steel is at risk. The difference
// of two whole numbers of 32 bits is exact in a double.
constexpr double carbonationDepthLimit(double cover, double carbRemain) {
    return cover - carbRemain;
}

// γc · βe, the factor between αk and the design rate αd = αk · βe · γc.
constexpr double designRateFactor(double gammaC, double betaE) {
    return gammaC * betaE;
}

// yd = γcb · αd · √t (mm) for a design rate αd (mm/√year) after t years: √t · γcb is formed
// first, as the step does when it solves the rule for αd.
inline double carbonationDepth(double alphaD, double years, double gammaCb) {
    return alphaD * (std::sqrt(years) * gammaCb);
}

// The t at which carbonationDepth(αd, t, γcb) reaches a depth y: (y / (αd · γcb))². Only for
// y > 0 and αd · γcb > 0; the front of a smaller rate never gets there.
inline double carbonationTimeToDepth(double depth, double alphaD, double gammaCb) {
    return std::pow(depth / (alphaD * gammaCb), 2.0);
}

} // namespace vorla
