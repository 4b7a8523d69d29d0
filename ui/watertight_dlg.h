// The watertightness form (template 135): Qmax, A, h, L, γpn and the γc of this step.
#pragma once

#include "structure/watertight_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CWatertightDlg : public StepDialogOf<WatertightForm> {
  public:
    CWatertightDlg(QWidget* owner, MessageService& messages);
};

} // namespace vorla::ui
