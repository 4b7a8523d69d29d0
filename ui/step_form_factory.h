// Creates the eleven step forms of a run, owned by the main window.
#pragma once

#include "procedure/step_forms.h"
#include "sequencing/screen.h"

#include <QPointer>
#include <QWidget>

namespace vorla::ui {

class QtStepFormFactory : public StepFormFactory {
  public:
    QtStepFormFactory(QWidget* owner, MessageService& messages)
        : owner_(owner), messages_(messages) {}
    StepForms createForms() override;

  private:
    QPointer<QWidget> owner_;
    MessageService& messages_;
};

} // namespace vorla::ui
