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

    static QTreeWidgetItem* itemOf(TreeItemId id) { return reinterpret_cast<QTreeWidgetItem*>(id); }
    static TreeItemId idOf(QTreeWidgetItem* item) { return reinterpret_cast<TreeItemId>(item); }

  protected:
    // A new language: every item shows its text from the catalogue again.
    void changeEvent(QEvent* event) override;

  private:
    // The tree's name for assistive technology, in the language loaded now.
    void setName();
    void followSelection();
};

} // namespace vorla::ui
