// The method and item selection form (template 165): the verification method as a radio
// group bound to `method`, and the four item check boxes that the form sets and reads itself.
#pragma once

#include "sequencing/select_method_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CSelectMethodDlg : public StepDialogOf<SelectMethodForm> {
  public:
    CSelectMethodDlg(QWidget* owner, MessageService& messages);

  protected:
    // Ticks each item box whose selection field is 1; the others stay as created, unticked.
    void onShowForm() override;
    // OK: the four selections from the boxes, in the order 1057 to 1060, then the exchange.
    void onNext() override;
};

} // namespace vorla::ui
