// The chloride diffusion coefficient form: γp, and the coefficients a, b and c of the
// regression of log Dp on W/C, preset from the binder before every show.
#pragma once

#include "concrete/diffusion_step.h"
#include "ui/concrete_step_dlg.h"

namespace vorla::ui {

class CDiffusionDlg : public ConcreteStepDlg<DiffusionForm> {
    Q_OBJECT
  public:
    CDiffusionDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<DiffusionForm> { using type = CDiffusionDlg; };

} // namespace vorla::ui
