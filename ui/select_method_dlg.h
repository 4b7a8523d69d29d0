// The layout of the method and item selection form: the verification method as a radio
// group, and the four item check boxes.
#pragma once

#include "start/select_method_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CSelectMethodDlg : public StepDialogOf<SelectMethodForm> {
    Q_OBJECT
  public:
    CSelectMethodDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<SelectMethodForm> { using type = CSelectMethodDlg; };

} // namespace vorla::ui
