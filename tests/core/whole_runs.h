// The answers of whole runs from the root, for benches and for the result form with scripted
// forms: the typical run (carbonation only, verification method) and the runs with all four
// items in either method, with the entries the result form's tests type.
#pragma once

#include "fakes.h"

#include <vector>

namespace vorla::testing {

// items: bit 0 carbonation, 1 chloride, 2 freeze-thaw, 3 watertightness.
inline Answer selectionOf(int method, int items) {
    Answer a = showingOf("SelectMethod", {}, {{SelectMethodForm::kVerifyValues, method}});
    a.edit = tickingItems(items);
    return a;
}

inline Answer strengthOf(int method) {
    Answer a = showingOf("Strength", {{StrengthForm::kOpcEntry, method == 0 ? "300" : "1"},
                                      {StrengthForm::kFlyAshEntry, "0"},
                                      {StrengthForm::kSlagEntry, "0"},
                                      {StrengthForm::kFckEntry, "24"},
                                      {StrengthForm::kCoefAEntry, "-14.6"},
                                      {StrengthForm::kCoefBEntry, "24.5"},
                                      {StrengthForm::kVariationEntry, "10"}});
    if (method == 0) {
        a.texts[StrengthForm::kWaterEntry] = "165"; // disabled in the optimal-W/C method
    }
    return a;
}

// t = 100, c = 30, general structure, γc 1.0; γcb 1.15, hard to dry; water 165, OPC 300,
// f'ck 24; γp 1.1: ylim 20, αk 1.74, αp 1.38 and "OK".
inline std::vector<Answer> typicalRun() {
    return {selectionOf(0, 0b0001),
            showingOf(
                "CommonItems",
                {{CommonItemsForm::kDesignLifeEntry, "100"}, {CommonItemsForm::kCoverEntry, "30"}},
                {{CommonItemsForm::kGammaIGeneral, 0}, {CommonItemsForm::kGammaCManual, 3}}),
            showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "1.15"}},
                      {{CarbonationForm::kHardToDry, 0}}),
            strengthOf(0),
            showingOf("CarbRate", {{CarbRateForm::kGammaPEntry, "1.1"},
                                   {CarbRateForm::kCoefAEntry, "-3.57"},
                                   {CarbRateForm::kCoefBEntry, "9.0"}})};
}

inline std::vector<Answer> allFourRun(int method) {
    return {
        selectionOf(method, 0b1111),
        showingOf(
            "CommonItems",
            {{CommonItemsForm::kDesignLifeEntry, "100"}, {CommonItemsForm::kCoverEntry, "50"}},
            {{CommonItemsForm::kGammaIGeneral, 0}, {CommonItemsForm::kGammaCManual, 3}}),
        showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "1.15"}},
                  {{CarbonationForm::kHardToDry, 0}}),
        showingOf("Chloride",
                  {{ChlorideForm::kDistanceEntry, "1.0"},
                   {ChlorideForm::kClimEntry, "1.2"},
                   {ChlorideForm::kGammaClEntry, "1.3"}},
                  {{ChlorideForm::kSplashZone, 2}}),
        showingOf("FreezeThaw", {}, {{FreezeThawForm::kCellButtons[0], 0}}),
        showingOf("Watertight", {{WatertightForm::kQMaxEntry, "2"},
                                 {WatertightForm::kAreaEntry, "10"},
                                 {WatertightForm::kThicknessEntry, "100"},
                                 {WatertightForm::kHeadEntry, "1000"},
                                 {WatertightForm::kGammaPnEntry, "1.15"},
                                 {WatertightForm::kGammaCEntry, "1.0"}}),
        strengthOf(method),
        showingOf("CarbRate", {{CarbRateForm::kGammaPEntry, "1.1"},
                               {CarbRateForm::kCoefAEntry, "-3.57"},
                               {CarbRateForm::kCoefBEntry, "9.0"}}),
        showingOf("Diffusion", {{DiffusionForm::kGammaPEntry, "1.2"}}),
        showingOf("DynModulus", {{DynModulusForm::kGammaPEntry, "1.0"}},
                  {{DynModulusForm::kTestKnown, 1}}),
        showingOf("Permeability",
                  {{PermeabilityForm::kKpEntry, "0.01"}, {PermeabilityForm::kGammaPEntry, "1.0"}}),
    };
}

} // namespace vorla::testing
