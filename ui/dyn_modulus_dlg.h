// The relative dynamic modulus form: how Ep is known (three cases), Ep itself and γp.
#pragma once

#include "concrete/dyn_modulus_step.h"
#include "ui/concrete_step_dlg.h"

namespace vorla::ui {

class CDynModulusDlg : public ConcreteStepDlg<DynModulusForm> {
    Q_OBJECT
  public:
    CDynModulusDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<DynModulusForm> { using type = CDynModulusDlg; };

} // namespace vorla::ui
