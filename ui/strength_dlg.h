// The strength form: the mix, f'ck, the coefficients a and b and the variation V; its heading
// of the mix and its water entry follow the method.
#pragma once

#include "concrete/strength_step.h"
#include "ui/concrete_step_dlg.h"

namespace vorla::ui {

class CStrengthDlg : public ConcreteStepDlg<StrengthForm> {
    Q_OBJECT
  public:
    CStrengthDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<StrengthForm> { using type = CStrengthDlg; };

} // namespace vorla::ui
