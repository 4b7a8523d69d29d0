// The step window of a run: every form of the run in the one window, which keeps its place on
// the screen from form to form and is modal to the main window; a message box between two
// forms comes with the window hidden; the window is gone when the run ends; and the default
// button of the form shown follows the focus, as in a form's own window.
#include "form_checks.h"
#include "ui/step_dialog.h"
#include "ui/step_tree_widget.h"
#include "ui/step_window.h"
#include "ui/vorla_view.h"
#include "view_window.h"
#include "widget_test_support.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

using namespace vorla;
using vorla::testing::guarded;
using vorla::testing::ModalScript;
using vorla::testing::ViewWindow;

namespace {

void click(QWidget* form, int id) {
    auto* b = form->findChild<QAbstractButton*>(QStringLiteral("id%1").arg(id));
    QVERIFY2(b, qPrintable(QStringLiteral("no button %1").arg(id)));
    b->click();
}

// Counts the shows and hides of one window.
class ShowCounter : public QObject {
  public:
    int shows = 0;
    int hides = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        } else if (event->type() == QEvent::Hide) {
            ++hides;
        }
        return false;
    }
};

// The selection form answered: verification of the entered values, then Next.
void chooseVerification(QWidget* w) {
    click(w, SelectMethodForm::kVerifyValues);
    click(w, ui::kNextButtonId);
}

// The common items form answered: t = 100, the cover given, γi general, γc for another part,
// then Next.
void enterCommonItems(QWidget* w, const QString& cover) {
    testing::typeInto(w, QStringLiteral("id%1").arg(CommonItemsForm::kDesignLifeEntry),
                      QStringLiteral("100"));
    testing::typeInto(w, QStringLiteral("id%1").arg(CommonItemsForm::kCoverEntry), cover);
    click(w, CommonItemsForm::kGammaIGeneral);
    click(w, CommonItemsForm::kGammaCOtherPart);
    click(w, ui::kNextButtonId);
}

// What the handler saw of the window that shows the form w.
struct SeenWindow {
    QPointer<QWidget> window;
    QStringList titles;
    bool ok = true;
};

void look(QWidget* w, SeenWindow& seen) {
    QWidget* window = w->window();
    QVERIFY(qobject_cast<ui::StepWindow*>(window));
    QVERIFY(!seen.window || seen.window == window); // one window for every form of the run
    seen.window = window;
    seen.titles << window->windowTitle();
    QCOMPARE(window->windowTitle(), w->windowTitle());
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), window);
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    // Only the form shown is in the window, for assistive technology as for the eye.
    const QList<ui::StepDialog*> forms = window->findChildren<ui::StepDialog*>();
    QCOMPARE(forms.size(), 1);
    QCOMPARE(forms.front(), w);
    QCOMPARE(w->geometry(), window->rect());
    // For a screen reader the window is the dialog with the form's title, the form a pane.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(w);
    QVERIFY(dialog && pane);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), w->windowTitle());
    QCOMPARE(pane->role(), QAccessible::Pane);
    QVERIFY(pane->text(QAccessible::Name).isEmpty());
    // The keys go to the form shown, not to a control of the form before it.
    QVERIFY(window->focusWidget() && w->isAncestorOf(window->focusWidget()));
}

} // namespace

class StepWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The selection, the common items and the carbonation form in one window that is shown
    // once and hidden once, with each form's title; hidden when the run has ended.
    void aRunShowsItsFormsInOneWindow() {
        ViewWindow main;
        SeenWindow seen;
        ShowCounter counter;
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            look(w, seen);
            seen.window->installEventFilter(&counter);
            chooseVerification(w);
        }));
        script.then(guarded([&](QWidget* w) {
            look(w, seen);
            enterCommonItems(w, QStringLiteral("30"));
        }));
        script.then(guarded([&](QWidget* w) {
            look(w, seen);
            static_cast<QDialog*>(w)->reject();
        }));
        main.view->onStart();

        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        QCOMPARE(seen.titles, (QStringList{QStringLiteral("照査方法･照査項目の選択"),
                                           QStringLiteral("共通事項の入力"),
                                           QStringLiteral("2．2　中性化に関する照査")}));
        QVERIFY(seen.window);
        QCOMPARE(counter.hides, 1); // not between the forms: at the end of the run
        QCOMPARE(counter.shows, 0); // shown before the first form's handler, never again
        QVERIFY(!seen.window->isVisible());
        QCOMPARE(testing::visibleTopLevels(), 1); // the main window alone
    }

    // A check that fails after Next shows its message with the step window hidden; the form
    // comes back in the window.
    void aMessageBetweenTwoFormsHidesTheWindowFirst() {
        ViewWindow main;
        SeenWindow seen;
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            look(w, seen);
            chooseVerification(w);
        }));
        script.then(guarded([&](QWidget* w) {
            look(w, seen);
            enterCommonItems(w, QStringLiteral("10")); // too small
        }));
        bool hiddenAtTheMessage = false;
        script.then([&](QWidget* box) {
            hiddenAtTheMessage = seen.window && !seen.window->isVisible();
            testing::acceptMessage(box);
        });
        script.then(guarded([&](QWidget* w) {
            look(w, seen); // the same form again, in the same window
            static_cast<QDialog*>(w)->reject();
        }));
        main.view->onStart();

        QVERIFY(script.done());
        QVERIFY(hiddenAtTheMessage);
        QCOMPARE(script.shown.at(2),
                 QStringLiteral("エラー：設計かぶり|設計かぶりが不足しています"));
        QCOMPARE(seen.titles.last(), QStringLiteral("共通事項の入力"));
        QCOMPARE(testing::visibleTopLevels(), 1);
    }

    // The push button with the focus is the default one and Enter presses it; elsewhere Next
    // is the default button.
    void theFocusedButtonIsTheDefaultOne() {
        testing::FormOwner o(testing::Shown::StepWindow);
        auto form = o.makeForm(StepIndex::Carbonation);
        const int result = testing::showForm(form.get(), [&](ui::StepDialog* d) {
            QApplication::setActiveWindow(d->window());
            auto* next = qobject_cast<QPushButton*>(d->button(ui::kNextButtonId));
            auto* abort = qobject_cast<QPushButton*>(d->button(ui::kAbortButtonId));
            auto* back = qobject_cast<QPushButton*>(d->button(ui::kBackButtonId));
            QVERIFY(next && abort && back);
            QVERIFY(next->isDefault());
            for (QPushButton* focused : {back, abort, next}) {
                focused->setFocus(Qt::TabFocusReason);
                for (QPushButton* b : {back, abort, next}) {
                    QCOMPARE(b->isDefault(), b == focused);
                }
            }
            d->entry(CarbonationForm::kGammaCbEntry)->setFocus(Qt::TabFocusReason);
            QVERIFY(next->isDefault() && !abort->isDefault() && !back->isDefault());
            abort->setFocus(Qt::TabFocusReason);
            QTest::keyClick(abort, Qt::Key_Return);
        });
        QCOMPARE(result, kDialogCancelled); // Enter on Abort
        QVERIFY(o.messages.log.isEmpty());
    }

    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }
};

QTEST_MAIN(StepWindowTest)
#include "step_window_test.moc"
