// Build of the step tree.
#include "procedure/step_tree_items.h"

namespace vorla {

void buildStepTree(StepTree& tree, VerificationRecord& record) {
    if (tree.selectedItem() != kNoTreeItem) {
        return;
    }
    for (const TreeItemRow& item : kStepTreeItems) {
        const TreeItemId parent = item.parent ? record.treeItems[toInt(*item.parent)] : kNoTreeItem;
        record.treeItems[toInt(item.index)] = tree.insertItem(item.text, parent);
    }
    // The last step of each chapter, which expands it, then the root.
    for (const TreeItemRow& chapter : kChapterItems) {
        StepIndex last = chapter.index;
        for (const StepRow& row : kStepOrder) {
            last = row.parent == chapter.index ? row.item : last;
        }
        tree.selectItem(record.treeItems[toInt(last)]);
    }
    tree.selectItem(record.treeItems[toInt(StepIndex::Root)]);
}

} // namespace vorla
