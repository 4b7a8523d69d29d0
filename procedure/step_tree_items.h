// The fourteen items of the step tree, in the order they are inserted (the steps' items are
// their rows' in the registry), and the build that runs once at the form's first initial update.
#pragma once

#include "procedure/step_registry.h"
#include "record/screen.h"
#include "record/step_index.h"
#include "record/translatable.h"
#include "record/verification_record.h"

#include <array>
#include <iterator>
#include <optional>
#include <string_view>

namespace vorla {

struct TreeItemRow {
    StepIndex index;
    std::string_view text;
    std::optional<StepIndex> parent; // nothing: top level
};

// The tree's own nodes, which are no steps: the root and its two chapters.
inline constexpr TreeItemRow kRootItem{
    StepIndex::Root, VORLA_TEXT("StepTree", "耐久性照査プログラム"), std::nullopt};
inline constexpr TreeItemRow kChapterItems[] = {
    {StepIndex::Chapter2, VORLA_TEXT("StepTree", "<2章> 耐久性照査"), StepIndex::Root},
    {StepIndex::Section64, VORLA_TEXT("StepTree", "<6章4節> 性能照査"), StepIndex::Root},
};

// The root, the steps under it, the chapters, then each chapter's steps in the step order.
inline constexpr auto kStepTreeItems = [] {
    std::array<TreeItemRow, 1 + std::size(kChapterItems) + kStepOrder.size()> items{};
    std::size_t n = 0;
    const auto addStepsUnder = [&](StepIndex node) {
        for (const StepRow& row : kStepOrder) {
            if (row.parent == node) {
                items[n++] = {row.item, row.treeText, node};
            }
        }
    };
    items[n++] = kRootItem;
    addStepsUnder(StepIndex::Root);
    for (const TreeItemRow& chapter : kChapterItems) {
        items[n++] = chapter;
    }
    for (const TreeItemRow& chapter : kChapterItems) {
        addStepsUnder(chapter.index);
    }
    return items;
}();
static_assert(kStepTreeItems.size() == kTreeItemCount, "the tree's items are not the record's");

namespace detail {
// Every item stands once, after its parent: each step under a node of the tree.
constexpr bool treeItemsComplete() {
    for (std::size_t i = 0; i < kStepTreeItems.size(); ++i) {
        int parentBefore = 0;
        for (std::size_t k = 0; k < kStepTreeItems.size(); ++k) {
            if (k != i && kStepTreeItems[k].index == kStepTreeItems[i].index) {
                return false;
            }
            parentBefore += k < i && kStepTreeItems[i].parent == kStepTreeItems[k].index ? 1 : 0;
        }
        if (parentBefore != (kStepTreeItems[i].parent ? 1 : 0)) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::treeItemsComplete(), "a tree item stands twice, or before its parent");

// Inserts the items and stores their identifiers in treeItems, then selects the last step of
// each chapter (Watertight, Permeability) and Root, which expands both branches and leaves the
// root selected. Does nothing when the tree already has a selected item: it is built once per
// program run.
void buildStepTree(StepTree& tree, VerificationRecord& record);

} // namespace vorla
