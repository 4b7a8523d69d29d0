// The step forms of a run, in the step order.
#include "ui/step_form_factory.h"

#include "ui/carb_rate_dlg.h"
#include "ui/carbonation_dlg.h"
#include "ui/chloride_dlg.h"
#include "ui/common_items_dlg.h"
#include "ui/diffusion_dlg.h"
#include "ui/dyn_modulus_dlg.h"
#include "ui/freeze_thaw_dlg.h"
#include "ui/permeability_dlg.h"
#include "ui/select_method_dlg.h"
#include "ui/strength_dlg.h"
#include "ui/watertight_dlg.h"

namespace vorla::ui {

StepForms QtStepFormFactory::createForms() {
    QWidget* o = owner_;
    MessageService& m = messages_;
    // The tuple's types check that each dialog stands at its form's place in the step order.
    return {std::make_unique<CSelectMethodDlg>(o, m), std::make_unique<CCommonItemsDlg>(o, m),
            std::make_unique<CCarbonationDlg>(o, m),  std::make_unique<CChlorideDlg>(o, m),
            std::make_unique<CFreezeThawDlg>(o, m),   std::make_unique<CWatertightDlg>(o, m),
            std::make_unique<CStrengthDlg>(o, m),     std::make_unique<CCarbRateDlg>(o, m),
            std::make_unique<CDiffusionDlg>(o, m),    std::make_unique<CDynModulusDlg>(o, m),
            std::make_unique<CPermeabilityDlg>(o, m)};
}

} // namespace vorla::ui
