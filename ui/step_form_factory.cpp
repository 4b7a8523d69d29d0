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
#include "ui/step_window.h"
#include "ui/strength_dlg.h"
#include "ui/watertight_dlg.h"

#include <type_traits>

namespace vorla::ui {

QtStepFormFactory::~QtStepFormFactory() {
    delete window_.data();
}

StepForms QtStepFormFactory::createForms() {
    if (windows_ == FormWindows::OneWindow && !window_) {
        window_ = new StepWindow(owner_);
    }
    // Each form of the registry as the dialog declared for it.
    return makeEachForm([this]<class Form>(std::type_identity<Form>, const StepRow&) {
        auto form = std::make_unique<typename DialogOf<Form>::type>(owner_, messages_);
        if (window_) { // FormWindows::OneWindow
            form->showIn(window_);
        }
        return form;
    });
}

} // namespace vorla::ui
