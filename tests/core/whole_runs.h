// The answers of whole runs from the root, for benches and for the result form with scripted
// forms: the typical run (carbonation only, verification method) and the runs with all four
// items in either method, with the entries the result form's tests type.
#pragma once

#include "fakes.h"

#include <vector>

namespace vorla::testing {

// items: bit 0 carbonation, 1 chloride, 2 freeze-thaw, 3 watertightness.
inline Answer selectionOf(int method, int items) {
    Answer a = showingOf("SelectMethod", {}, {{1013, method}});
    a.edit = tickingItems(items);
    return a;
}

inline Answer strengthOf(int method) {
    Answer a = showingOf("Strength", {{1002, method == 0 ? "300" : "1"},
                                      {1003, "0"},
                                      {1004, "0"},
                                      {1005, "24"},
                                      {1006, "-14.6"},
                                      {1007, "24.5"},
                                      {1008, "10"}});
    if (method == 0) {
        a.texts[1001] = "165"; // disabled in the optimal-W/C method
    }
    return a;
}

// t = 100, c = 30, general structure, γc 1.0; γcb 1.15, hard to dry; water 165, OPC 300,
// f'ck 24; γp 1.1: ylim 20, αk 1.74, αp 1.38 and "OK".
inline std::vector<Answer> typicalRun() {
    return {selectionOf(0, 0b0001),
            showingOf("CommonItems", {{1008, "100"}, {1011, "30"}}, {{1009, 0}, {1014, 3}}),
            showingOf("Carbonation", {{1001, "1.15"}}, {{1017, 0}}), strengthOf(0),
            showingOf("CarbRate", {{1001, "1.1"}, {1002, "-3.57"}, {1003, "9.0"}})};
}

inline std::vector<Answer> allFourRun(int method) {
    return {
        selectionOf(method, 0b1111),
        showingOf("CommonItems", {{1008, "100"}, {1011, "50"}}, {{1009, 0}, {1014, 3}}),
        showingOf("Carbonation", {{1001, "1.15"}}, {{1017, 0}}),
        showingOf("Chloride", {{1002, "1.0"}, {1003, "1.2"}, {1004, "1.3"}}, {{1013, 2}}),
        showingOf("FreezeThaw", {}, {{1013, 0}}),
        showingOf("Watertight", {{1001, "2"},
                                 {1002, "10"},
                                 {1003, "100"},
                                 {1004, "1000"},
                                 {1005, "1.15"},
                                 {1006, "1.0"}}),
        strengthOf(method),
        showingOf("CarbRate", {{1001, "1.1"}, {1002, "-3.57"}, {1003, "9.0"}}),
        showingOf("Diffusion", {{1001, "1.2"}}),
        showingOf("DynModulus", {{1002, "1.0"}}, {{1013, 1}}),
        showingOf("Permeability", {{1001, "0.01"}, {1002, "1.0"}}),
    };
}

} // namespace vorla::testing
