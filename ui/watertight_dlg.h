// The layout of the watertightness form: Qmax, A, h, L, γpn and the γc of this step.
#pragma once

#include "structure/watertight_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CWatertightDlg : public StepDialogOf<WatertightForm> {
    Q_OBJECT
  public:
    CWatertightDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<WatertightForm> { using type = CWatertightDlg; };

} // namespace vorla::ui
