// Scripted runs for the calculation sheet: a bench whose sequencer reports to a sheet recorder,
// and the answers of the typical run (carbonation only) and of runs of all four items.
#pragma once

#include "fakes.h"

#include "sheet/sheet_recorder.h"

namespace vorla::testing {

struct SheetBench {
    Bench b;
    SheetRecorder recorder;
    StepSequencer sequencer{b.record, b.tree, b.boxes, b.messages, b.factory, &recorder};

    void run() { sequencer.run(); }
    CalcSheet sheet() const { return recorder.sheet(); }
    // The sheet of a run of all four items in the method (scriptAllItems).
    CalcSheet allItemsSheet(int method);
};

inline Answer selectionOf(int method, bool carbonation, bool chloride, bool freezeThaw,
                          bool watertight) {
    Answer a = showingOf("SelectMethod", {}, {{1013, method}});
    a.edit = tickingItems(carbonation | chloride << 1 | freezeThaw << 2 | watertight << 3);
    return a;
}

inline Answer strengthOf(const char* fck = "24") {
    return showingOf("Strength", {{1001, "165"},
                                  {1002, "300"},
                                  {1003, "0"},
                                  {1004, "0"},
                                  {1005, fck},
                                  {1006, "-14.6"},
                                  {1007, "24.5"},
                                  {1008, "10"}});
}

// The typical run of the procedure, from the root: carbonation only, verification method;
// t = 100, c = 30, general structure, γc = 1.0, hard to dry, γcb = 1.15, the mix of 165 kg of
// water and 300 kg of cement.
inline void scriptTypicalRun(Bench& b, const char* gammaCb = "1.15") {
    b.answer(selectionOf(0, true, false, false, false));
    b.answer(showingOf("CommonItems", {{1008, "100"}, {1011, "30"}}, {{1009, 0}, {1014, 2}}));
    b.answer(showingOf("Carbonation", {{1001, gammaCb}}, {{1017, 0}}));
    b.answer(strengthOf());
    b.answer(showingOf("CarbRate", {{1001, "1.1"}, {1002, "-3.57"}, {1003, "9.0"}}));
}

// All four items in the given method: an important structure (γi = 1.1), t = 50, c = 50,
// γc = 1.3 (top face); an easy-to-dry surface; the splash zone at h = 10 m; the first Emin
// cell; watertightness of Qmax 23, A 10, L 500, h 100; the typical mix; Ep from the standard
// conditions (case 1); Kp = 2.0.
inline void scriptAllItems(Bench& b, int method) {
    b.answer(selectionOf(method, true, true, true, true));
    b.answer(showingOf("CommonItems", {{1008, "50"}, {1011, "50"}}, {{1009, 1}, {1014, 1}}));
    b.answer(showingOf("Carbonation", {{1001, "1.15"}}, {{1017, 1}}));
    b.answer(showingOf("Chloride", {{1001, "10"}, {1003, "1.2"}, {1002, "0"}, {1004, "1.3"}},
                       {{1013, 0}}));
    b.answer(showingOf("FreezeThaw", {}, {{1013, 0}}));
    b.answer(showingOf(
        "Watertight",
        {{1001, "23"}, {1002, "10"}, {1003, "500"}, {1004, "100"}, {1005, "1.15"}, {1006, "1.0"}}));
    b.answer(strengthOf());
    b.answer(showingOf("CarbRate", {{1001, "1.1"}, {1002, "-3.57"}, {1003, "9.0"}}));
    b.answer(showingOf("Diffusion", {{1001, "1.2"}}));
    b.answer(showingOf("DynModulus", {{1002, "1.0"}}, {{1013, 1}}));
    b.answer(showingOf("Permeability", {{1001, "2.0"}, {1002, "1.0"}}));
}

// Realistic watertightness only: Qmax 1e-6 m³/s, A 100 m², L 500 mm, h 10000 mm, γpn 1.15;
// Kp 1e-10, γp 1.0: Kd = Kk = 4.35e-10.
inline void scriptWatertightness(Bench& b) {
    b.answer(selectionOf(0, false, false, false, true));
    b.answer(showingOf("CommonItems", {{1008, "100"}, {1011, "30"}}, {{1009, 0}, {1014, 2}}));
    b.answer(showingOf("Watertight", {{1001, "1e-6"},
                                      {1002, "100"},
                                      {1003, "500"},
                                      {1004, "10000"},
                                      {1005, "1.15"},
                                      {1006, "1.0"}}));
    b.answer(strengthOf());
    b.answer(showingOf("Permeability", {{1001, "1e-10"}, {1002, "1.0"}}));
}

inline CalcSheet SheetBench::allItemsSheet(int method) {
    scriptAllItems(b, method);
    run();
    return sheet();
}

} // namespace vorla::testing
