// The layout of the carbonation form: the drying condition of the surface (βe), γcb, and the
// remaining carbonation cover ck, shown read-only as the chloride selection sets it.
#pragma once

#include "structure/carbonation_step.h"
#include "ui/step_dialog.h"

namespace vorla::ui {

class CCarbonationDlg : public StepDialogOf<CarbonationForm> {
    Q_OBJECT
  public:
    CCarbonationDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<CarbonationForm> { using type = CCarbonationDlg; };

} // namespace vorla::ui
