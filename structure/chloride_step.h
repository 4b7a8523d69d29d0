// The chloride ingress step of the structure: Co from the location, Cd, Dd and Dk. Its form
// (template 133): the zone buttons make the height or the distance entry usable and zero the
// other; the crack check box.
#pragma once

#include "record/chart_id.h"
#include "record/step.h"
#include "structure/chloride_sheet.h"

#include <cmath>
#include <memory>
#include <optional>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kChlorideBoxes[] = {
    {Box::DiffD, VORLA_TEXT("BoxLabel", "Dd　設計値"), 1, 0, kF32, bindDouble(&VerificationRecord::diffD),
     VORLA_TEXT("BoxHelp", "塩化物イオンの拡散係数の設計値 Dd（cm²/年）。<2．3>塩化物イオン で求めます。")},
    {Box::DiffK, VORLA_TEXT("BoxLabel", "Dk　特性値"), 1, 1, kF32, bindDouble(&VerificationRecord::diffK),
     VORLA_TEXT("BoxHelp", "拡散係数の特性値 Dk = Dd / γc。予測値 Dp と比べる相手です。")},
    {Box::CLim, VORLA_TEXT("BoxLabel", "Clim　限界濃度"), 1, 7, kF32, bindDouble(&VerificationRecord::cLim),
     VORLA_TEXT("BoxHelp", "鋼材腐食発生限界濃度 Clim。")},
    {Box::CD, VORLA_TEXT("BoxLabel", "Cd　設計濃度"), 1, 8, kF32, bindDouble(&VerificationRecord::cD),
     VORLA_TEXT("BoxHelp", "設計塩化物イオン濃度 Cd = Clim / γi。")},
    {Box::C0, VORLA_TEXT("BoxLabel", "Co　表面濃度"), 1, 9, kF32, bindDouble(&VerificationRecord::c0),
     VORLA_TEXT("BoxHelp", "コンクリート表面の塩化物イオン濃度 Co。海岸からの距離で決まります。")},
    {Box::GammaCl, VORLA_TEXT("BoxLabel", "γcl　安全係数"), 1, 11, kF32, bindDouble(&VerificationRecord::gammaCl),
     VORLA_TEXT("BoxHelp", "Cd のばらつきを考慮した安全係数 γcl。")},
};
// clang-format on

inline constexpr ChartId kChlorideCharts[] = {ChartId::ChlorideProfile, ChartId::ChlorideAtSteel};

// clang-format off
inline constexpr StepRow kChlorideRow{
    .item = StepIndex::Chloride, .parent = StepIndex::Chapter2, .shownWhen = &VerificationRecord::selChloride, .failedGoesOn = false,
    .treeText = VORLA_TEXT("StepTree", "<2．3>塩化物イオン"), .helpPage = "chloride.html", .helpTitle = VORLA_TEXT("HelpContents", "<2．3> 塩化物イオン"), .name = "Chloride",
    .verdictItem = "塩化物イオン", .boxes = kChlorideBoxes, .writeSheet = writeChloride, .charts = kChlorideCharts};
// clang-format on

class ChlorideForm : public StepFormOf<ChlorideForm, kChlorideRow, 133> {
  public:
    enum Control : int {
        kHeightEntry = 1001,   // h (m), for the splash zone and the shoreline
        kDistanceEntry = 1002, // d (km), 0 to 3, for the other locations
        kClimEntry = 1003,
        kGammaClEntry = 1004,
        kSplashZone = 1013,
        kShoreline = 1014,
        kOtherZone = 1017,
        kZone250m = 1018, // the template's distances that the procedure never uses: hidden
        kZone500m = 1019,
        kZone1km = 1020,
        kCrackBox = 1058,
    };
    static constexpr int kZoneButtons[] = {kSplashZone, kShoreline, kOtherZone,
                                           kZone250m,   kZone500m,  kZone1km};

    int coastZoneChoice = -1;
    double seaHeight = 0.0;
    double cLim = 0.0;
    double coastDistance = 0.0;
    double gammaCl = 0.0;
    int crackWithinLimit = 0;

    // Both entries start disabled; a zone button enables its entry, and disables and zeroes
    // the other one. The crack value follows every click on its box.
    void setUpControls(FormControls& controls) override;
    void onClicked(int controlId, FormControls& controls) override;

    static const FormField<ChlorideForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<ChlorideForm> ChlorideForm::kFields[] = {
    // The check box first: it never fails to read, so Back after a failed entry keeps it too.
    checkBoxField(ChlorideForm::kCrackBox, &ChlorideForm::crackWithinLimit,
                  recordField("crackWithinLimit")),
    groupField(ChlorideForm::kZoneButtons, &ChlorideForm::coastZoneChoice,
               recordField("coastZoneChoice")),
    numberField(ChlorideForm::kHeightEntry, &ChlorideForm::seaHeight, recordField("seaHeight")),
    numberField(ChlorideForm::kClimEntry, &ChlorideForm::cLim, recordField("cLim")),
    numberField(ChlorideForm::kDistanceEntry, &ChlorideForm::coastDistance,
                recordField("coastDistance")),
    numberField(ChlorideForm::kGammaClEntry, &ChlorideForm::gammaCl, recordField("gammaCl")),
};

std::unique_ptr<Step> makeStep(ChlorideForm& form);

// The step's formulas, also evaluated by the reliability analysis.

// Co at the concrete surface by the location: a falling polyline in the height h above the sea
// (m) for the splash zone and the shoreline, in the distance d from the coast (km) for the
// rest. A height on a bound belongs to the lower row, a distance on a bound to the higher one,
// on the bound within the program's rule of equality.
// Also gives the row that applied (0 to 10 in this order) for the calculation sheet.
struct SurfaceChloride {
    double co;
    int row;
    bool clamped; // a Co below 0 was replaced by 0
};

std::optional<SurfaceChloride> surfaceChloride(int zone, double h, double d);

// The double nearest 2/3: Dd of concrete with cracks within the allowable width.
constexpr double kCrackFactor = 0.6666666666666666;

// y = Clim / (γcl · Co · γi), the denominator multiplied from left to right: the value of
// erfc(0.1c / (2√(D·t))) at which the concentration at the steel reaches Clim.
constexpr double erfcTarget(double cLim, double gammaCl, double c0, double gammaI) {
    return cLim / (gammaCl * c0 * gammaI);
}

// (0.1c)² / (x² · 4t) with the cover in centimetres and x = ierfc(y): the D for which
// 0.1c / (2√(D·t)) = x after t years, both squares powers with exponent 2.0 and x² · 4t
// multiplied first. With D and t exchanged (4D for 4t) the time at which a coefficient D
// brings the concentration Clim to the steel.
inline double chlorideFrontProduct(double coverCm, double root, double fourOther) {
    return std::pow(coverCm, 2.0) / (std::pow(root, 2.0) * fourOther);
}

// The concentration at the depth of the steel, Co · erfc(0.1c / (2√(D·t))), the rule
// Cd = γcl · Co · erfc(…) that the step solves for Dd (c in mm, D in cm² per year, t in years).
inline double chlorideConcentration(double c0, double coverMm, double diffusion, double years) {
    return c0 * std::erfc((0.1 * coverMm) / (2.0 * std::sqrt(diffusion * years)));
}

} // namespace vorla
