// Build of the step tree.
#include "procedure/step_tree_items.h"

namespace vorla {

// Fills an empty tree and records each identifier under its StepIndex, through which a selection
// is later traced to its step.
void buildStepTree(StepTree& tree, VerificationRecord& record) {
    if (tree.selectedItem() != kNoTreeItem) {
        return;
    }
    // A parent's row must precede its children's, as its identifier is read back here.
    for (const TreeItemRow& item : kStepTreeItems) {
        const TreeItemId parent = item.parent ? record.treeItems[toInt(*item.parent)] : kNoTreeItem;
        record.treeItems[toInt(item.index)] = tree.insertItem(item.text, parent);
    }
    for (StepIndex i : {StepIndex::Watertight, StepIndex::Permeability, StepIndex::Root}) {
        tree.selectItem(record.treeItems[toInt(i)]);
    }
}

} // namespace vorla
