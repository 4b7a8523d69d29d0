// The step forms of a run, in the step order.
#include "ui/step_form_factory.h"

#include "ui/carb_rate_dlg.h"
#include "ui/common_items_dlg.h"
#include "ui/diffusion_dlg.h"
#include "ui/dyn_modulus_dlg.h"
#include "ui/permeability_dlg.h"
#include "ui/placeholder_step_dlg.h"
#include "ui/select_method_dlg.h"
#include "ui/strength_dlg.h"

namespace vorla::ui {

StepForms QtStepFormFactory::createForms() {
    QWidget* o = owner_;
    MessageService& m = messages_;
    StepForms forms;
    forms.selectMethod = std::make_unique<CSelectMethodDlg>(o, m);
    forms.commonItems = std::make_unique<CCommonItemsDlg>(o, m);
    forms.carbonation = std::make_unique<PlaceholderStepDlg<CarbonationForm>>(
        o, m, QStringLiteral("2．2　中性化に関する照査"));
    forms.chloride = std::make_unique<PlaceholderStepDlg<ChlorideForm>>(
        o, m, QStringLiteral("2．3　塩化物イオンの進入に伴う鋼材腐食に関する照査"));
    forms.freezeThaw = std::make_unique<PlaceholderStepDlg<FreezeThawForm>>(
        o, m, QStringLiteral("2．4　凍結融解作用に関する照査"));
    forms.watertight = std::make_unique<PlaceholderStepDlg<WatertightForm>>(
        o, m, QStringLiteral("2．7　水密性の照査"));
    forms.strength = std::make_unique<CStrengthDlg>(o, m);
    forms.carbRate = std::make_unique<CCarbRateDlg>(o, m);
    forms.diffusion = std::make_unique<CDiffusionDlg>(o, m);
    forms.dynModulus = std::make_unique<CDynModulusDlg>(o, m);
    forms.permeability = std::make_unique<CPermeabilityDlg>(o, m);
    return forms;
}

} // namespace vorla::ui
