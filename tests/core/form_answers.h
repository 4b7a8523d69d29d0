// Answers of the step forms that the scripted runs share, with the values they vary: the
// selection, the common items and the forms of the items and of the concrete.
#pragma once

#include "fakes.h"

namespace vorla::testing {

// items: bit 0 carbonation, 1 chloride, 2 freeze-thaw, 3 watertightness.
inline Answer selectionOf(int method, int items) {
    Answer a = showingOf("SelectMethod", {}, {{SelectMethodForm::kVerifyValues, method}});
    a.edit = tickingItems(items);
    return a;
}

// The design life and cover; γi and γc by their buttons.
inline Answer commonItemsOf(const char* life, const char* cover, int gammaI = 0, int gammaC = 2) {
    return showingOf(
        "CommonItems",
        {{CommonItemsForm::kDesignLifeEntry, life}, {CommonItemsForm::kCoverEntry, cover}},
        {{CommonItemsForm::kGammaIGeneral, gammaI}, {CommonItemsForm::kGammaCManual, gammaC}});
}

inline Answer carbonationOf(const char* gammaCb, int drying) {
    return showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, gammaCb}},
                     {{CarbonationForm::kHardToDry, drying}});
}

// The splash zone or the shoreline at the height h; Clim 1.2, γcl 1.3.
inline Answer chlorideOf(const char* height, int zone = 0) {
    return showingOf("Chloride",
                     {{ChlorideForm::kHeightEntry, height},
                      {ChlorideForm::kClimEntry, "1.2"},
                      {ChlorideForm::kDistanceEntry, "0"},
                      {ChlorideForm::kGammaClEntry, "1.3"}},
                     {{ChlorideForm::kSplashZone, zone}});
}

inline Answer freezeThawOf(int cell) {
    return showingOf("FreezeThaw", {}, {{FreezeThawForm::kCellButtons[0], cell}});
}

// Qmax, A, L and h; γpn 1.15, γc 1.0.
inline Answer watertightOf(const char* qMax, const char* area, const char* thickness,
                           const char* head) {
    return showingOf("Watertight", {{WatertightForm::kQMaxEntry, qMax},
                                    {WatertightForm::kAreaEntry, area},
                                    {WatertightForm::kThicknessEntry, thickness},
                                    {WatertightForm::kHeadEntry, head},
                                    {WatertightForm::kGammaPnEntry, "1.15"},
                                    {WatertightForm::kGammaCEntry, "1.0"}});
}

inline Answer carbRateOf(const char* gammaP = "1.1", const char* a = "-3.57",
                         const char* b = "9.0") {
    return showingOf("CarbRate", {{CarbRateForm::kGammaPEntry, gammaP},
                                  {CarbRateForm::kCoefAEntry, a},
                                  {CarbRateForm::kCoefBEntry, b}});
}

inline Answer permeabilityOf(const char* kp) {
    return showingOf("Permeability",
                     {{PermeabilityForm::kKpEntry, kp}, {PermeabilityForm::kGammaPEntry, "1.0"}});
}

} // namespace vorla::testing
