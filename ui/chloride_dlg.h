// The layout of the chloride ingress form: the location of the structure with the height
// above the sea or the distance from the coast, Clim, γcl, and the crack check box.
#pragma once

#include "structure/chloride_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CChlorideDlg : public StepDialogOf<ChlorideForm> {
    Q_OBJECT
  public:
    CChlorideDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<ChlorideForm> { using type = CChlorideDlg; };

} // namespace vorla::ui
