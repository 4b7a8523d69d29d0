// The permeability coefficient form: Kp and γp.
#pragma once

#include "concrete/permeability_step.h"
#include "ui/concrete_step_dlg.h"

namespace vorla::ui {

class CPermeabilityDlg : public ConcreteStepDlg<PermeabilityForm> {
    Q_OBJECT
  public:
    CPermeabilityDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<PermeabilityForm> { using type = CPermeabilityDlg; };

} // namespace vorla::ui
