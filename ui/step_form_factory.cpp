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
    // The QPointer reads null when no run made the window or when something else has already
    // destroyed it, and deleting null does nothing. Forms that outlive the factory hold the window
    // in a QPointer too, so theirs turns null as well.
    delete window_.data();
}

StepForms QtStepFormFactory::createForms() {
    // A window destroyed since the last run reads as null here and is made anew.
    if (windows_ == FormWindows::OneWindow && !window_) {
        window_ = new StepWindow(owner_);
    }
    // The empty tag argument lets the call deduce Dlg, without constructing a dialog to name its
    // type.
    const auto make = [this]<class Dlg>(std::type_identity<Dlg>) {
        // The form keeps this reference, so the message service must outlive it.
        auto form = std::make_unique<Dlg>(owner_, messages_);
        if (window_) { // FormWindows::OneWindow
            form->showIn(window_);
        }
        return form;
    };
    // The tuple's types check that each dialog stands at its form's place in the step order.
    return {
        make(std::type_identity<CSelectMethodDlg>{}), make(std::type_identity<CCommonItemsDlg>{}),
        make(std::type_identity<CCarbonationDlg>{}),  make(std::type_identity<CChlorideDlg>{}),
        make(std::type_identity<CFreezeThawDlg>{}),   make(std::type_identity<CWatertightDlg>{}),
        make(std::type_identity<CStrengthDlg>{}),     make(std::type_identity<CCarbRateDlg>{}),
        make(std::type_identity<CDiffusionDlg>{}),    make(std::type_identity<CDynModulusDlg>{}),
        make(std::type_identity<CPermeabilityDlg>{})};
}

} // namespace vorla::ui
