// The fourteen items of the step tree, in the order they are inserted, and the build that runs
// once at the form's first initial update.
#pragma once

#include "sequencing/screen.h"
#include "sequencing/step_index.h"
#include "sequencing/verification_record.h"

#include <array>
#include <optional>
#include <string_view>

namespace vorla {

struct TreeItemSpec {
    StepIndex index;
    std::string_view text;
    std::optional<StepIndex> parent; // nothing: top level
};

inline constexpr std::array<TreeItemSpec, kTreeItemCount> kStepTreeItems{{
    {StepIndex::Root, "耐久性照査プログラム", std::nullopt},
    {StepIndex::SelectMethod, "照査方法・項目の選択", StepIndex::Root},
    {StepIndex::Chapter2, "<2章> 耐久性照査", StepIndex::Root},
    {StepIndex::Section64, "<6章4節> 性能照査", StepIndex::Root},
    {StepIndex::CommonItems, "共通事項", StepIndex::Chapter2},
    {StepIndex::Carbonation, "<2．2>中性化速度", StepIndex::Chapter2},
    {StepIndex::Chloride, "<2．3>塩化物イオン", StepIndex::Chapter2},
    {StepIndex::FreezeThaw, "<2．4>凍結融解", StepIndex::Chapter2},
    {StepIndex::Watertight, "<2．7>水密性", StepIndex::Chapter2},
    {StepIndex::Strength, "<6．4．2>強度照査", StepIndex::Section64},
    {StepIndex::CarbRate, "<6．4．3>中性化速度", StepIndex::Section64},
    {StepIndex::Diffusion, "<6．4．4>塩化物イオン", StepIndex::Section64},
    {StepIndex::DynModulus, "<6．4．5>凍結融解", StepIndex::Section64},
    {StepIndex::Permeability, "<6．4．8>水密性", StepIndex::Section64},
}};

// Inserts the items and stores their identifiers in treeItems, then selects Watertight,
// Permeability and Root, which expands both branches and leaves the root selected. Does
// nothing when the tree already has a selected item: it is built once per program run.
void buildStepTree(StepTree& tree, VerificationRecord& record);

} // namespace vorla
