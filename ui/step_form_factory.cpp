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
    StepForms forms;
    forms.selectMethod = std::make_unique<CSelectMethodDlg>(o, m);
    forms.commonItems = std::make_unique<CCommonItemsDlg>(o, m);
    forms.carbonation = std::make_unique<CCarbonationDlg>(o, m);
    forms.chloride = std::make_unique<CChlorideDlg>(o, m);
    forms.freezeThaw = std::make_unique<CFreezeThawDlg>(o, m);
    forms.watertight = std::make_unique<CWatertightDlg>(o, m);
    forms.strength = std::make_unique<CStrengthDlg>(o, m);
    forms.carbRate = std::make_unique<CCarbRateDlg>(o, m);
    forms.diffusion = std::make_unique<CDiffusionDlg>(o, m);
    forms.dynModulus = std::make_unique<CDynModulusDlg>(o, m);
    forms.permeability = std::make_unique<CPermeabilityDlg>(o, m);
    return forms;
}

} // namespace vorla::ui
