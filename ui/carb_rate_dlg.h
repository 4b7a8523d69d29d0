// The carbonation rate coefficient form: γp, and the coefficients a and b of the regression of
// αp on W/B.
#pragma once

#include "concrete/carb_rate_step.h"
#include "ui/concrete_step_dlg.h"

namespace vorla::ui {

class CCarbRateDlg : public ConcreteStepDlg<CarbRateForm> {
    Q_OBJECT
  public:
    CCarbRateDlg(QWidget* owner, MessageService& messages);
};

template <> struct DialogOf<CarbRateForm> { using type = CCarbRateDlg; };

} // namespace vorla::ui
