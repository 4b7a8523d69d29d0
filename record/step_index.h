// The fifteen positions of the step machine. 0 to 13 are also the items of the step tree;
// the values are not in step order (the chapter-2 watertightness item is 10).
#pragma once

namespace vorla {

enum class StepIndex : int {
    Root = 0,
    Chapter2 = 1,
    Section64 = 2,
    CommonItems = 3,
    Carbonation = 4,
    Chloride = 5,
    FreezeThaw = 6,
    Strength = 7,
    CarbRate = 8,
    Diffusion = 9,
    Watertight = 10,
    DynModulus = 11,
    Permeability = 12,
    SelectMethod = 13,
    Finish = 14,
};

constexpr int toInt(StepIndex i) {
    return static_cast<int>(i);
}

} // namespace vorla
