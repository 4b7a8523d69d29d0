// The one window in which the step forms of a run are shown, one form after another.
//
// A step form shown in a window of its own is mapped by the window manager at every Next and
// unmapped again at the next one, and the main window is blocked and unblocked each time:
// that round trip is most of the time from Next to the next form on the screen. The program
// therefore shows each form of a run in this window instead: the window stays on the screen
// from the first form of a run to its end, and takes each form's title, size and place as the
// form is shown (the owner's frame top-left + (200, 78), outer size 500 x 300 or larger).
//
// The forms stay what they are: a form's modal loop (StepDialog::runModal) runs the same, its
// Next, Back, Abort, Escape and close box do the same; the window's close box and Escape
// abort the form it shows. Only the form being shown is a child of the window, so assistive
// technology reads the current form alone; a form that is not shown waits hidden in a widget
// that is never shown (and so is no window for assistive technology either). Parking it there
// costs a fraction of making it a window of its own again.
// The window hides when the run goes on without a form: before a message box, at the end of
// the run, and in any case as soon as the event loop runs with no form in it.
#pragma once

#include "ui/step_dialog.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace vorla::ui {

class StepWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit StepWindow(QWidget* owner);
    ~StepWindow() override;

    // The form being shown, nullptr between two forms.
    StepDialog* form() const { return form_; }

    // Puts the form into the window, sized and placed for it, and shows the window (modal to
    // its owner) when it is not shown yet. The form's own show follows in its modal loop.
    void present(StepDialog& form);
    // The form's modal loop has ended: the form leaves the window, which hides unless another
    // form is presented before the event loop runs again.
    void release(StepDialog& form);
    // Hides the window at once when it shows no form (a message box is about to be shown).
    void hideIfIdle();
    // A form of the run is being destroyed: the run has ended, the window hides.
    void formDestroyed(StepDialog& form);

    // Hides every step window that shows no form.
    static void hideIdleWindows();

    // The close box and Escape abort the form that is shown.
    void reject() override;

  protected:
    void moveEvent(QMoveEvent* event) override;
    // The window outlives its runs: at a change of language it takes the language's face.
    void changeEvent(QEvent* event) override;

  private:
    // The default button of the form shown, as in a dialog window of its own: the push
    // button that has the focus, else Next. (Qt keeps default buttons per window, and the
    // window here is not the form.)
    void followFocus(QWidget* now);

    QPointer<StepDialog> form_;
    QWidget shelf_; // the run's forms that are not shown: hidden, never a window on the screen
    QTimer idle_;
};

// The step form that a widget belongs to: its own form, or the form a step window shows;
// nullptr for any other widget.
StepDialog* stepFormOf(const QWidget* widget);

} // namespace vorla::ui
