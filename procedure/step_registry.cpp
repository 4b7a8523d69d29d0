// Positions, skips and Back targets of the step order.
#include "procedure/step_registry.h"

namespace vorla {

int stepPosition(StepIndex index) {
    for (int i = 0; i < kStepCount; ++i) {
        const StepRow& row = kStepOrder[static_cast<std::size_t>(i)];
        // A node matches through the parent of its steps, so the first hit is its first step;
        // Finish matches neither way and gives -1.
        if (row.item == index || (detail::isTreeNode(index) && row.parent == index)) {
            return i;
        }
    }
    return -1;
}

bool isShown(const StepRow& row, const VerificationRecord& record) {
    return row.shownWhen == nullptr || record.*row.shownWhen != 0;
}

// The following step may be hidden too; the sequencer then skips it in turn. With eleven steps,
// position 9 gives the item at 10, and position 10 gives Root.
StepIndex skipTarget(int position) {
    return position + 1 < kStepCount ? kStepOrder[position + 1].item : StepIndex::Root;
}

std::optional<StepIndex> backTarget(int position, const VerificationRecord& record) {
    for (int i = position - 1; i >= 0; --i) {
        if (isShown(kStepOrder[i], record)) {
            return kStepOrder[i].item;
        }
    }
    return std::nullopt;
}

StepIndex stepIndexOfItem(TreeItemId selected, const VerificationRecord& record) {
    // Tested before the search, where an entry holding kNoTreeItem would otherwise match.
    if (selected == kNoTreeItem) {
        return StepIndex::SelectMethod;
    }
    for (int i = 0; i < kTreeItemCount; ++i) {
        if (record.treeItems[i] == selected) {
            return static_cast<StepIndex>(i);
        }
    }
    return StepIndex::SelectMethod;
}

} // namespace vorla
