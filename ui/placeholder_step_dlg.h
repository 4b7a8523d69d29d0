// A plain step form for steps whose own form is not built yet: one entry per bound field,
// and Back, Abort and Next. It keeps a run going from end to end.
#pragma once

#include "sequencing/screen.h"
#include "sequencing/step_form.h"

#include <QDialog>
#include <QPointer>
#include <QString>

namespace vorla::ui {

// Shows the form's bound fields generically and runs the data exchange on them.
int showPlaceholderForm(QWidget* owner, MessageService& messages, StepForm& form,
                        const QString& title, bool hasBack);

template <class Form> class PlaceholderStepDlg : public Form {
public:
    PlaceholderStepDlg(QWidget* owner, MessageService& messages, QString title, bool hasBack = true)
        : owner_(owner), messages_(messages), title_(std::move(title)), hasBack_(hasBack) {}

    int showModal() override { return showPlaceholderForm(owner_, messages_, *this, title_, hasBack_); }

private:
    QPointer<QWidget> owner_;
    MessageService& messages_;
    QString title_;
    bool hasBack_;
};

} // namespace vorla::ui
