// The chloride ingress form (template 133): the location of the structure with the height
// above the sea or the distance from the coast, Clim, γcl, and the crack check box that the
// form keeps itself.
#pragma once

#include "structure/chloride_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CChlorideDlg : public StepDialogOf<ChlorideForm> {
  public:
    CChlorideDlg(QWidget* owner, MessageService& messages);

  protected:
    // Ticks the crack check box from the crack member; the two entries stay disabled.
    void onShowForm() override;

  private:
    // A coastal zone: the height counts, the distance is 0.
    void onCoastalZone();
    // Any other place: the distance counts, the height is 0.
    void onInlandZone();
};

} // namespace vorla::ui
