// The window of a run's step forms: one form at a time, the window kept on the screen from
// one form to the next.
#include "ui/step_window.h"

#include "ui/form_font.h"
#include "ui/step_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

namespace vorla::ui {

StepWindow::StepWindow(QWidget* owner) : QDialog(owner, kStepFormWindowFlags) {
    setObjectName(QStringLiteral("stepWindow"));
    setFont(formFont());
    // Modal to the main window only, as each form is.
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    shelf_.setObjectName(QStringLiteral("stepWindowShelf"));
    shelf_.setFont(formFont());
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &StepWindow::hideIfIdle);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { followFocus(now); });
}

StepWindow::~StepWindow() {
    // The forms belong to their run, not to this window: a form still here (its owner went
    // away during a run) leaves, and no longer calls back.
    QList<StepDialog*> forms = findChildren<StepDialog*>(Qt::FindDirectChildrenOnly);
    forms << shelf_.findChildren<StepDialog*>(Qt::FindDirectChildrenOnly);
    for (StepDialog* form : forms) {
        form->window_ = nullptr;
        form->setParent(nullptr);
    }
}

void StepWindow::present(StepDialog& form) {
    idle_.stop();
    if (form_ && form_ != &form) {
        release(*form_);
    }
    form_ = &form;
    if (form.parentWidget() != this) {
        form.setParent(this, Qt::Widget);
    }
    form.hide();     // until the form's own show, not with the window's
    form.move(0, 0); // also keeps QDialog from centring the form over its parent
    setWindowTitle(form.windowTitle());
    form.place();
    if (!isVisible()) {
        show();
    }
    followFocus(nullptr);
}

void StepWindow::release(StepDialog& form) {
    if (form_ != &form) {
        return;
    }
    form_ = nullptr;
    form.setParent(&shelf_);
    idle_.start();
}

void StepWindow::hideIfIdle() {
    idle_.stop();
    if (!form_ && isVisible()) {
        hide();
    }
}

void StepWindow::formDestroyed(StepDialog& form) {
    if (form_ == &form) {
        form_ = nullptr;
    }
    hideIfIdle();
}

void StepWindow::hideIdleWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<StepWindow*>(w)) {
            window->hideIfIdle();
        }
    }
}

void StepWindow::reject() {
    if (form_) {
        form_->reject();
    }
}

void StepWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (form_) {
        form_->placeAgainIfFrameChanged();
    }
}

void StepWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setFont(formFont());
        shelf_.setFont(formFont());
    }
}

void StepWindow::followFocus(QWidget* now) {
    if (!form_) {
        return;
    }
    auto* focused = qobject_cast<QPushButton*>(now);
    if (!focused || !focused->autoDefault() || !form_->isAncestorOf(focused)) {
        focused = qobject_cast<QPushButton*>(form_->control(kNextButtonId));
    }
    for (QPushButton* b : form_->findChildren<QPushButton*>()) {
        if (b != focused) {
            b->setDefault(false);
        }
    }
    if (focused) {
        focused->setDefault(true);
    }
}

StepDialog* stepFormOf(const QWidget* widget) {
    for (QWidget* w = const_cast<QWidget*>(widget); w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<StepDialog*>(w)) {
            return form;
        }
        if (auto* window = qobject_cast<StepWindow*>(w)) {
            return window->form();
        }
    }
    return nullptr;
}

} // namespace vorla::ui
