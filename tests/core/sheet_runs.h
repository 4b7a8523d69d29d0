// Scripted runs for the calculation sheet: a bench whose sequencer reports to a sheet recorder,
// and the answers of the typical run (carbonation only) and of runs of all four items.
#pragma once

#include "fakes.h"
#include "form_answers.h"

#include "sheet/sheet_recorder.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace vorla::testing {

struct SheetBench {
    Bench b;
    SheetRecorder recorder;
    StepSequencer sequencer{b.record, b.tree, b.boxes, b.messages, b.factory, &recorder};

    void run() { sequencer.run(); }
    CalcSheet sheet() const { return recorder.sheet(); }
    // The sheet of the run that `script` answers.
    CalcSheet sheetAfter(const std::function<void(Bench&)>& script) {
        script(b);
        run();
        return sheet();
    }
    // The sheet of a run of all four items in the method (scriptAllItems).
    CalcSheet allItemsSheet(int method);
};

inline Answer selectionOf(int method, bool carbonation, bool chloride, bool freezeThaw,
                          bool watertight) {
    return selectionOf(method, carbonation | chloride << 1 | freezeThaw << 2 | watertight << 3);
}

inline Answer strengthOf(const char* fck = "24") {
    return showingOf("Strength", {{StrengthForm::kWaterEntry, "165"},
                                  {StrengthForm::kOpcEntry, "300"},
                                  {StrengthForm::kFlyAshEntry, "0"},
                                  {StrengthForm::kSlagEntry, "0"},
                                  {StrengthForm::kFckEntry, fck},
                                  {StrengthForm::kCoefAEntry, "-14.6"},
                                  {StrengthForm::kCoefBEntry, "24.5"},
                                  {StrengthForm::kVariationEntry, "10"}});
}

// The typical run of the procedure, from the root: carbonation only, verification method;
// t = 100, c = 30, general structure, γc = 1.0, hard to dry, γcb = 1.15, the mix of 165 kg of
// water and 300 kg of cement.
inline void scriptTypicalRun(Bench& b, const char* gammaCb = "1.15") {
    b.answer(selectionOf(0, true, false, false, false));
    b.answer(commonItemsOf("100", "30"));
    b.answer(carbonationOf(gammaCb, 0));
    b.answer(strengthOf());
    b.answer(carbRateOf());
}

// All four items in the given method: an important structure (γi = 1.1), t = 50, c = 50,
// γc = 1.3 (top face); an easy-to-dry surface; the splash zone at h = 10 m; the first Emin
// cell; watertightness of Qmax 23, A 10, L 500, h 100; the typical mix; Ep from the standard
// conditions (case 1); Kp = 2.0.
// The common items and the carbonation form may be answered otherwise.
inline void scriptAllItems(Bench& b, int method,
                           Answer commonItems = commonItemsOf("50", "50", 1, 1),
                           Answer carbonation = carbonationOf("1.15", 1)) {
    b.answer(selectionOf(method, true, true, true, true));
    b.answer(std::move(commonItems));
    b.answer(std::move(carbonation));
    b.answer(chlorideOf("10"));
    b.answer(freezeThawOf(0));
    b.answer(watertightOf("23", "10", "500", "100"));
    b.answer(strengthOf());
    b.answer(carbRateOf());
    b.answer(showingOf("Diffusion", {{DiffusionForm::kGammaPEntry, "1.2"}}));
    b.answer(showingOf("DynModulus", {{DynModulusForm::kGammaPEntry, "1.0"}},
                       {{DynModulusForm::kTestKnown, 1}}));
    b.answer(permeabilityOf("2.0"));
}

// Realistic watertightness only: Qmax 1e-6 m³/s, A 100 m², L 500 mm, h 10000 mm, γpn 1.15;
// Kp 1e-10, γp 1.0: Kd = Kk = 4.35e-10.
inline void scriptWatertightness(Bench& b) {
    b.answer(selectionOf(0, false, false, false, true));
    b.answer(commonItemsOf("100", "30"));
    b.answer(watertightOf("1e-6", "100", "500", "10000"));
    b.answer(strengthOf());
    b.answer(permeabilityOf("1e-10"));
}

// A scripted run with a name of its own, for the tables of runs whose sheets are checked.
struct NamedRun {
    const char* name;
    std::function<void(Bench&)> script;
};

// The typical run and the runs of all four items in either method, in this order, then `more`.
inline std::vector<NamedRun> sheetRuns(std::initializer_list<NamedRun> more) {
    std::vector<NamedRun> runs{
        {"TypicalRun", [](Bench& b) { scriptTypicalRun(b); }},
        {"AllItemsVerification", [](Bench& b) { scriptAllItems(b, 0); }},
        {"AllItemsOptimalWc", [](Bench& b) { scriptAllItems(b, 1); }},
    };
    runs.insert(runs.end(), more);
    return runs;
}

inline CalcSheet SheetBench::allItemsSheet(int method) {
    return sheetAfter([method](Bench& bench) { scriptAllItems(bench, method); });
}

} // namespace vorla::testing
