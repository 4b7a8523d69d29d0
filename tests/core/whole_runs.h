// The answers of whole runs from the root, for benches and for the result form with scripted
// forms: the typical run (carbonation only, verification method) and the runs with all four
// items in either method, with the entries the result form's tests type.
#pragma once

#include "fakes.h"
#include "form_answers.h"

#include <vector>

namespace vorla::testing {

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
    return {selectionOf(0, 0b0001), commonItemsOf("100", "30", 0, 3), carbonationOf("1.15", 0),
            strengthOf(0), carbRateOf()};
}

inline std::vector<Answer> allFourRun(int method) {
    return {
        selectionOf(method, 0b1111),
        commonItemsOf("100", "50", 0, 3),
        carbonationOf("1.15", 0),
        showingOf("Chloride",
                  {{ChlorideForm::kDistanceEntry, "1.0"},
                   {ChlorideForm::kClimEntry, "1.2"},
                   {ChlorideForm::kGammaClEntry, "1.3"}},
                  {{ChlorideForm::kSplashZone, 2}}),
        freezeThawOf(0),
        watertightOf("2", "10", "100", "1000"),
        strengthOf(method),
        carbRateOf(),
        showingOf("Diffusion", {{DiffusionForm::kGammaPEntry, "1.2"}}),
        showingOf("DynModulus", {{DynModulusForm::kGammaPEntry, "1.0"}},
                  {{DynModulusForm::kTestKnown, 1}}),
        permeabilityOf("0.01"),
    };
}

} // namespace vorla::testing
