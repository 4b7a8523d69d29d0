// Creates the eleven step forms of a run, owned by the main window: each in a window of its
// own, or all shown in one step window (step_window.h), as the program shows them.
#pragma once

#include "procedure/step_forms.h"
#include "record/screen.h"
#include "ui/step_window.h"

#include <QPointer>
#include <QWidget>

namespace vorla::ui {

enum class FormWindows { OwnWindow, OneWindow };

class QtStepFormFactory : public StepFormFactory {
  public:
    QtStepFormFactory(QWidget* owner, MessageService& messages,
                      FormWindows windows = FormWindows::OwnWindow)
        : owner_(owner), messages_(messages), windows_(windows) {}
    ~QtStepFormFactory() override;
    StepForms createForms() override;

    // The window the forms are shown in (FormWindows::OneWindow), once a run has made it.
    StepWindow* stepWindow() const { return window_; }

  private:
    QPointer<QWidget> owner_;
    MessageService& messages_;
    FormWindows windows_;
    QPointer<StepWindow> window_; // kept from run to run: the next run maps it again only
};

} // namespace vorla::ui
