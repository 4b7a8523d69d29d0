// Step tree: items carry text only; selecting an item expands its collapsed ancestors.
#include "ui/step_tree_widget.h"

#include <QHeaderView>

namespace vorla::ui {

StepTreeWidget::StepTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false); // no expand buttons, no lines at the root
    setItemsExpandable(false); // a click only selects; the branches open by selection
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::StrongFocus);
    setIndentation(12);
    setAccessibleName(QStringLiteral("照査の手順"));
}

TreeItemId StepTreeWidget::selectedItem() const { return idOf(currentItem()); }

void StepTreeWidget::selectItem(TreeItemId id) {
    QTreeWidgetItem* item = itemOf(id);
    if (!item) {
        return;
    }
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) {
        p->setExpanded(true);
    }
    setCurrentItem(item);
    scrollToItem(item);
}

TreeItemId StepTreeWidget::insertItem(std::string_view text, TreeItemId parent) {
    const QString label = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    QTreeWidgetItem* item = parent == kNoTreeItem ? new QTreeWidgetItem(this, {label})
                                                  : new QTreeWidgetItem(itemOf(parent), {label});
    return idOf(item);
}

} // namespace vorla::ui
