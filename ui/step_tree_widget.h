// The step tree of the result form: a tree view that shows the fourteen positions of a run.
// Its selected item is the position of the run; a click only selects, and so does a selection
// made through assistive technology.
#pragma once

#include "record/screen.h"

#include <QTreeWidget>

namespace vorla::ui {

class StepTreeWidget : public QTreeWidget, public StepTree {
    Q_OBJECT
  public:
    explicit StepTreeWidget(QWidget* parent = nullptr);

    TreeItemId selectedItem() const override;
    void selectItem(TreeItemId item) override;
    TreeItemId insertItem(std::string_view text, TreeItemId parent) override;

    // The width at which the tree in `font` shows each of its items whole, in the present
    // language: its widest item with the indentation of its level, the item's margins and the
    // tree's frame. Its rows all show at the form's height, so no scroll bar takes room.
    static int widthForItems(const QFont& font);
    static constexpr int kFrameWidth = 1;
    static constexpr int kIndentation = 12;

    static QTreeWidgetItem* itemOf(TreeItemId id) { return reinterpret_cast<QTreeWidgetItem*>(id); }
    static TreeItemId idOf(QTreeWidgetItem* item) { return reinterpret_cast<TreeItemId>(item); }

  protected:
    // A new language: the tree's name and every item's text from the catalogue again.
    void changeEvent(QEvent* event) override;

  private:
    // The name that assistive technology reads for the tree and its hidden header.
    void setNames();
    void followSelection();
};

} // namespace vorla::ui
