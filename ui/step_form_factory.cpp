// The step forms of a run, in the step order.
#include "ui/step_form_factory.h"

// Every dialog of ui/ (the build lists them): each names the form it shows (DialogOf).
#include "generated/step_dialogs.h"
#include "ui/step_window.h"

#include <type_traits>

namespace vorla::ui {

QtStepFormFactory::~QtStepFormFactory() {
    // The QPointer reads null when no run made the window or when something else has already
    // destroyed it, and deleting null does nothing. Forms that outlive the factory hold the window
    // in a QPointer too, so theirs turns null as well.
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
