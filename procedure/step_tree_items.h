// The fourteen items of the step tree, in the order they are inserted (the steps' texts are
// the registry's), and the build that runs once at the form's first initial update.
#pragma once

#include "procedure/step_registry.h"
#include "record/screen.h"
#include "record/step_index.h"
#include "record/verification_record.h"

#include <array>
#include <optional>
#include <string_view>

namespace vorla {

struct TreeItemRow {
    StepIndex index;
    std::string_view text;
    std::optional<StepIndex> parent; // nothing: top level
};

inline constexpr std::array<TreeItemRow, kTreeItemCount> kStepTreeItems{{
    {StepIndex::Root, VORLA_TEXT("StepTree", "耐久性照査プログラム"), std::nullopt},
    {StepIndex::SelectMethod, stepRow(StepIndex::SelectMethod)->treeText, StepIndex::Root},
    {StepIndex::Chapter2, VORLA_TEXT("StepTree", "<2章> 耐久性照査"), StepIndex::Root},
    {StepIndex::Section64, VORLA_TEXT("StepTree", "<6章4節> 性能照査"), StepIndex::Root},
    {StepIndex::CommonItems, stepRow(StepIndex::CommonItems)->treeText, StepIndex::Chapter2},
    {StepIndex::Carbonation, stepRow(StepIndex::Carbonation)->treeText, StepIndex::Chapter2},
    {StepIndex::Chloride, stepRow(StepIndex::Chloride)->treeText, StepIndex::Chapter2},
    {StepIndex::FreezeThaw, stepRow(StepIndex::FreezeThaw)->treeText, StepIndex::Chapter2},
    {StepIndex::Watertight, stepRow(StepIndex::Watertight)->treeText, StepIndex::Chapter2},
    {StepIndex::Strength, stepRow(StepIndex::Strength)->treeText, StepIndex::Section64},
    {StepIndex::CarbRate, stepRow(StepIndex::CarbRate)->treeText, StepIndex::Section64},
    {StepIndex::Diffusion, stepRow(StepIndex::Diffusion)->treeText, StepIndex::Section64},
    {StepIndex::DynModulus, stepRow(StepIndex::DynModulus)->treeText, StepIndex::Section64},
    {StepIndex::Permeability, stepRow(StepIndex::Permeability)->treeText, StepIndex::Section64},
}};

// Inserts the items and stores their identifiers in treeItems, then selects Watertight,
// Permeability and Root, which expands both branches and leaves the root selected. Does
// nothing when the tree already has a selected item: it is built once per program run.
void buildStepTree(StepTree& tree, VerificationRecord& record);

} // namespace vorla
