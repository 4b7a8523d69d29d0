// The layout of the freeze-thaw form: the table of the minimum limits Emin of the relative
// dynamic modulus, one push-style button per cell in one exclusive group.
#pragma once

#include "structure/freeze_thaw_step.h"
#include "ui/step_dialog.h"

#include <memory>

class QAbstractButton;

namespace vorla::ui {

class CFreezeThawDlg : public StepDialogOf<FreezeThawForm> {
    Q_OBJECT
  public:
    CFreezeThawDlg(QWidget* owner, MessageService& messages);

    ~CFreezeThawDlg() override;

    // The cell of the chosen Emin in pixels, empty when none is chosen.
    QRect chosenCell() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The table's lines and the chosen cell, painted under the cells.
    class Grid;

    void addCell(const DlgRect& rect, const QString& text, QAbstractButton* value = nullptr);

    std::unique_ptr<Grid> grid_;
};

template <> struct DialogOf<FreezeThawForm> { using type = CFreezeThawDlg; };

} // namespace vorla::ui
