// The layout of the freeze-thaw form: the table of the minimum limits Emin of the relative
// dynamic modulus, one push-style button per cell in one exclusive group.
#pragma once

#include "structure/freeze_thaw_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CFreezeThawDlg : public StepDialogOf<FreezeThawForm> {
  public:
    CFreezeThawDlg(QWidget* owner, MessageService& messages);

  private:
    void addCell(const DlgRect& rect, const QString& text);
};

} // namespace vorla::ui
