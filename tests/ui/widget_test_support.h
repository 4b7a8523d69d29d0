// Support for widget tests: answering modal windows (step forms, message boxes) as a person
// would, one handler per window shown, and checking that no top-level window is left behind.
#pragma once

#include "japanese_text.h"
#include "procedure/step_registry.h"
#include "record/screen.h"
#include "ui/qt_text.h"
#include "ui/step_dialog.h"
#include "ui/translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>

namespace vorla::testing {

// Each time a dialog, step form or message box is shown, a handler runs on it once it is up
// (inside its modal loop). A step form takes the first queued handler for its form's name (its
// row's name) or for any window; other windows take the first handler for any window. A step
// form that no handler names is passed as a person who accepts what it shows: Next with its
// values. In `unexpected`, with the window closed by reject(): a handler for another form
// queued before the window's own (the forms came in another order than scripted, or one was
// never shown), a form named but shown more often than its handlers, and a passed form whose
// values Next refuses. A show without a handler left is recorded and the window closed with
// reject(), so a test never hangs.
class ModalScript : public QObject {
  public:
    using Handler = std::function<void(QWidget*)>;

    ModalScript() { qApp->installEventFilter(this); }
    ~ModalScript() override { qApp->removeEventFilter(this); }

    // The handler of the next window shown, whatever it is.
    ModalScript& then(Handler handler) { return then(QString(), std::move(handler)); }
    // The handler of the next show of the step form of that name ("Carbonation").
    ModalScript& then(const QString& form, Handler handler) {
        handlers_.push_back({form, std::move(handler)});
        return *this;
    }

    // Titles of every modal window shown, in order (message boxes: "caption|text").
    QStringList shown;
    QStringList forms;      // the names of the step forms shown, in order
    QStringList passed;     // step forms named by no handler, passed with their values
    QStringList unexpected; // the faults above, one text each
    int unanswered = 0;
    bool done() const { return handlers_.empty(); }

    // The name of the step form in the window, as its row names it; empty for another window.
    static QString formName(QWidget* w) {
        const auto* form = dynamic_cast<const StepForm*>(w);
        const StepRow* row = form ? stepRow(form->step()) : nullptr;
        return row ? qs(row->name) : QString();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // A dialog in a window of its own, or a step form shown in the run's step window
            // (the window itself is not answered: the form in it is).
            const bool form = w->inherits("vorla::ui::StepDialog");
            const bool dialog = w->isWindow() && qobject_cast<QDialog*>(w) != nullptr &&
                                !w->inherits("vorla::ui::StepWindow");
            if (form || dialog) {
                QPointer<QWidget> guard(w);
                QTimer::singleShot(0, this, [this, guard] {
                    if (guard && guard->isVisible()) {
                        answer(guard);
                    }
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    struct Named {
        QString form; // empty: any window
        Handler handler;
    };

    static void reject(QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->reject();
        }
    }

    void answer(QWidget* w) {
        const QString form = formName(w);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            shown << box->windowTitle() + QStringLiteral("|") + box->text();
        } else {
            shown << w->windowTitle();
        }
        if (!form.isEmpty()) {
            forms << form;
        }
        if (handlers_.empty()) {
            ++unanswered;
            reject(w);
            return;
        }
        const auto own = std::find_if(handlers_.begin(), handlers_.end(), [&](const Named& h) {
            return h.form.isEmpty() || h.form == form;
        });
        if (own == handlers_.begin()) {
            Handler h = std::move(handlers_.front().handler);
            handlers_.pop_front();
            played_ << form;
            passing_.clear();
            h(w);
            return;
        }
        if (own == handlers_.end() && !form.isEmpty() && !played_.contains(form) &&
            passing_ != form) { // shown again at once: the step refused the values passed
            passed << form;
            passing_ = form;
            QPointer<QWidget> guard(w);
            if (auto* dialog = qobject_cast<ui::StepDialog*>(w)) {
                dialog->button(ui::kNextButtonId)->click();
            }
            if (guard && guard->isVisible()) {
                unexpected << form + QStringLiteral(" passed, Next refused its values");
                reject(guard);
            }
            return;
        }
        if (passing_ == form && !form.isEmpty() && own == handlers_.end()) {
            unexpected << form + QStringLiteral(" passed, Next refused its values");
        } else {
            unexpected << (form.isEmpty() ? shown.last() : form) + QStringLiteral(" shown, ") +
                              handlers_.front().form + QStringLiteral(" expected");
        }
        reject(w);
    }

    std::deque<Named> handlers_;
    QStringList played_; // forms a handler ran on
    QString passing_;    // the form passed last, with no handler run since
};

// Message boxes recorded instead of shown: "caption|text", and their styles.
class RecordingMessages : public MessageService {
  public:
    void showMessage(std::string_view text, std::string_view caption, MessageStyle style) override {
        log << qs(caption) + QLatin1Char('|') + qs(text);
        styles << toInt(style);
    }
    void clear() {
        log.clear();
        styles.clear();
    }
    QStringList log;
    QList<int> styles;
};

// Message boxes recorded in the words the screen's message service shows them: the template
// translated before it is filled; the captions beside.
class ScreenMessages : public MessageService {
  public:
    void showMessage(std::string_view text, std::string_view caption, MessageStyle) override {
        log << ui::translated("Message", text);
        captions << ui::translated("Message", caption);
    }
    void showTemplateMessage(const vorla::Message& message, std::string_view caption,
                             MessageStyle) override {
        log << ui::translated(message);
        captions << ui::translated("Message", caption);
    }
    QStringList log, captions;
};

// Runs a handler on a shown window; a handler that failed leaves no window open behind it.
inline ModalScript::Handler guarded(ModalScript::Handler handler) {
    return [handler = std::move(handler)](QWidget* w) {
        QPointer<QWidget> guard(w);
        handler(w);
        if (guard && guard->isVisible() && QTest::currentTestFailed()) {
            if (auto* d = qobject_cast<QDialog*>(guard.data())) {
                d->reject();
            }
        }
    };
}

// Presses the OK button of a message box.
inline void acceptMessage(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->accept();
    }
}

// Sets the text of the entry with the object name, as if typed.
inline void typeInto(QWidget* form, const QString& objectName, const QString& text) {
    auto* edit = form->findChild<QLineEdit*>(objectName);
    QVERIFY2(edit, qPrintable(QStringLiteral("no entry ") + objectName));
    edit->selectAll();
    edit->clear();
    QTest::keyClicks(edit, text);
}

// A data table of one column: each row's name and its value, in this order.
template <typename T>
void addRows(const char* column, std::initializer_list<std::pair<const char*, T>> rows) {
    QTest::addColumn<T>(column);
    for (const auto& [name, value] : rows) {
        QTest::newRow(name) << value;
    }
}

// Shows the window and waits until it is on the screen; false if it never gets there.
[[nodiscard]] inline bool shown(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Top-level windows still visible; a test that leaves one behind has a fault.
inline int visibleTopLevels() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            ++n;
        }
    }
    return n;
}

// Answers a file dialog with a name typed into it; any other modal window is rejected.
inline ModalScript::Handler chooseFile(const QString& path) {
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            qobject_cast<QDialog*>(w)->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept, as its button does
    };
}

} // namespace vorla::testing
