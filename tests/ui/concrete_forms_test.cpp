// The five forms of the performance verification as a person sees them: exact texts and
// figures, nothing clipped or overlapping, the strength form's heading and water entry by the
// method, the diffusion form clearing its back flag, and use with the keyboard alone.
#include "form_checks.h"
#include "ui/carb_rate_dlg.h"
#include "ui/diffusion_dlg.h"
#include "ui/dyn_modulus_dlg.h"
#include "ui/formula_figure.h"
#include "ui/message_service.h"
#include "ui/permeability_dlg.h"
#include "ui/strength_dlg.h"
#include "widget_test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vorla;
using namespace vorla::ui;
using vorla::testing::clipped;
using vorla::testing::coreForm;
using vorla::testing::figuresOf;
using vorla::testing::overlapping;
using vorla::testing::visibleTexts;

namespace {

// The forms under test, by their step.
using Which = StepIndex;

// The main window that owns the forms, shown as in a run.
struct Forms {
    // Declared before the message service, which is given its address: members are built in this
    // order and destroyed in reverse.
    QMainWindow owner;
    QtMessageService messages{&owner};
    Forms() {
        owner.resize(900, 700);
        owner.show();
    }
};

// The form is handed the window and message service of f, so f has to outlive it. The tests
// declare f first, so the form is destroyed first.
std::unique_ptr<StepDialog> makeForm(Which which, Forms& f) {
    return testing::makeStepDialog(which, &f.owner, f.messages);
}

// Shows the form modally, runs look on it while it is up, and closes it with the button.
int showAndLook(StepDialog* dialog, const std::function<void(StepDialog*)>& look,
                int closeWith = kAbortButtonId) {
    // The script is filled before the form is shown because showModal returns only once the form
    // has closed; look runs while that call is still waiting.
    testing::ModalScript script;
    script.then([&](QWidget* w) {
        auto* d = static_cast<StepDialog*>(w);
        look(d);
        // A failed check in look returns from look alone, so this click still comes and showModal
        // can end.
        d->button(closeWith)->click();
    });
    return coreForm(dialog).showModal();
}

} // namespace

// QTest columns and QFETCH need the metatype. Which is an alias, so this declares StepIndex
// itself, and it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Which)

class ConcreteFormsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The heading of the mix and the water entry follow the method at every show of the same
    // form; the water keeps its value while disabled.
    void strengthHeadingFollowsTheMethod() {
        Forms f;
        CStrengthDlg form(&f.owner, f.messages);
        const struct {
            int method;
            const char16_t* heading;
            bool waterEnabled;
        } shows[] = {{0, u"単位体積あたりの質量", true},
                     {1, u"結合材の構成比率（合計１）", false},
                     {0, u"単位体積あたりの質量", true},
                     {-1, u"結合材の構成比率（合計１）", false}};
        // The third row goes back to 0 after 1, which shows that the entry is enabled again and
        // not left as the last show had it. The row with -1 shows that a method outside the
        // choices is treated like 1.
        for (const auto& s : shows) {
            form.method = s.method;
            form.massWater = 165.0;
            showAndLook(&form, [&](StepDialog* d) {
                QCOMPARE(qobject_cast<QLabel*>(d->control(1009))->text(),
                         QString::fromUtf16(s.heading));
                QCOMPARE(d->entry(1001)->isEnabled(), s.waterEnabled);
                QCOMPARE(d->entry(1001)->text(), QStringLiteral("165"));
                // Checked at every show because the two headings differ in length.
                QCOMPARE(clipped(d), QString());
            });
        }
    }

    // Sets the flag as an earlier Back would leave it, shows the form and reads the flag while the
    // form is up, then leaves with Next.
    void diffusionShowClearsTheBackFlag() {
        Forms f;
        CDiffusionDlg form(&f.owner, f.messages);
        form.backRequested = 1;
        // Neither value of the flag, so the test also fails if the look never ran.
        int flagWhileShown = -1;
        const int result = showAndLook(
            &form, [&](StepDialog*) { flagWhileShown = form.backRequested; }, kNextButtonId);
        QCOMPARE(result, kDialogAccepted);
        QCOMPARE(flagWhileShown, 0);
        // Back and Next both end with kDialogAccepted, so the flag alone tells them apart; a 1
        // left standing would spoil the outcome of Next.
        QCOMPARE(outcomeOf(result, form.backRequested), StepOutcome::Next);
    }

    void dynModulusEpEntryStaysEnabledInEveryCase() {
        Forms f;
        CDynModulusDlg form(&f.owner, f.messages);
        form.modPredictionCase = 5; // outside the group: no button pressed
        showAndLook(&form, [](StepDialog* d) {
            for (int id : {1013, 1014, 1017}) {
                QVERIFY(!d->button(id)->isChecked());
            }
            // Each click moves the choice to the next button, so the entry is checked once under
            // each of the three cases.
            for (int id : {1013, 1014, 1017}) {
                d->button(id)->click();
                QVERIFY(d->entry(1001)->isEnabled());
            }
        });
    }

    // Tab reaches every entry in reading order; the values typed go into the members and
    // Enter is Next.
    void usableWithTheKeyboardAlone_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QList<int>>("entries");
        QTest::addRow("strength") << Which::Strength
                                  << QList<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008};
        QTest::addRow("carbonation rate") << Which::CarbRate << QList<int>{1001, 1002, 1003};
        QTest::addRow("chloride diffusion")
            << Which::Diffusion << QList<int>{1001, 1002, 1003, 1004};
        QTest::addRow("relative dynamic modulus") << Which::DynModulus << QList<int>{1001, 1002};
        QTest::addRow("permeability") << Which::Permeability << QList<int>{1001, 1002};
    }

    void usableWithTheKeyboardAlone() {
        QFETCH(Which, which);
        QFETCH(QList<int>, entries);
        Forms f;
        auto form = makeForm(which, f);
        // The water entry 1001 is enabled only with method 0. Disabled, it would be passed over by
        // Tab and be absent from the entries reached.
        if (which == Which::Strength) {
            static_cast<CStrengthDlg*>(form.get())->method = 0;
        }
        testing::ModalScript script;
        // The checks sit in a lambda of their own because a failing one returns from it at once;
        // the caller then still gets to close the form.
        const auto type = [&](StepDialog* d) {
            QApplication::setActiveWindow(d);
            QList<int> reached;
            // The limit of 40 Tabs ends the loop when an expected entry never gets the focus; the
            // comparison after it then fails.
            for (int i = 0; i < 40 && reached.size() < entries.size(); ++i) {
                QVERIFY(d->focusWidget());
                auto* edit = qobject_cast<QLineEdit*>(d->focusWidget());
                if (edit && edit->objectName().startsWith(QLatin1String("id"))) {
                    const int id = edit->objectName().mid(2).toInt();
                    // Tab can come round to an entry again; only the first visit counts for the
                    // order and is typed into.
                    if (!reached.contains(id)) {
                        reached << id;
                        // Selects the old text so that the typing replaces it. Entry 1003 gets
                        // "3", a different number for each entry, so two swapped members would be
                        // noticed.
                        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(edit, QString::number(id - 1000));
                    }
                }
                // Also pressed after the last entry, so the focus has already moved on from it
                // when Enter comes.
                QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(reached, entries);
            if (which == Which::DynModulus) {
                // The case buttons: one Tab stop; Space presses, the arrow keys move on.
                d->button(1013)->setFocus();
                QTest::keyClick(d->button(1013), Qt::Key_Space);
                QTest::keyClick(d->button(1013), Qt::Key_Down);
                QVERIFY(d->button(1014)->isChecked());
            }
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        };
        script.then([&](QWidget* w) {
            auto* d = static_cast<StepDialog*>(w);
            type(d);
            // Enter hides the form, so one still visible means that a check returned early.
            // Rejecting it lets showModal return, and the comparison with kDialogAccepted fails
            // instead of the test hanging.
            if (d->isVisible()) {
                d->reject(); // a check failed before Enter
            }
        });
        QCOMPARE(coreForm(form.get()).showModal(), kDialogAccepted);
        const std::vector<FieldBinding> bound = coreForm(form.get()).bindings();
        // Reads the members through the form's own bindings: the one bound to control 1002 must
        // hold 2.0. Button groups are skipped here.
        for (const FieldBinding& b : bound) {
            if (b.kind == FieldKind::Number) {
                QCOMPARE(*b.number, static_cast<double>(b.controlId - 1000));
            }
        }
        if (which == Which::DynModulus) {
            // The member holds the position in the group, not the control id: 1014 is the second
            // button, hence 1.
            QCOMPARE(static_cast<CDynModulusDlg*>(form.get())->modPredictionCase, 1);
        }
    }

    void mnemonicsGiveBackAndNext_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("backRequested");
        // Two rows for each form: Alt+N expects the flag 0 and Alt+B expects 1.
        for (Which w : {Which::Strength, Which::CarbRate, Which::Diffusion, Which::DynModulus,
                        Which::Permeability}) {
            const char* name = w == Which::Strength     ? "strength"
                               : w == Which::CarbRate   ? "carbonation rate"
                               : w == Which::Diffusion  ? "chloride diffusion"
                               : w == Which::DynModulus ? "relative dynamic modulus"
                                                        : "permeability";
            QTest::addRow("%s Alt+N", name) << w << int(Qt::Key_N) << 0;
            QTest::addRow("%s Alt+B", name) << w << int(Qt::Key_B) << 1;
        }
    }

    void mnemonicsGiveBackAndNext() {
        QFETCH(Which, which);
        QFETCH(int, key);
        QFETCH(int, backRequested);
        Forms f;
        auto form = makeForm(which, f);
        testing::ModalScript script;
        script.then([&](QWidget* w) {
            // The window may be gone once the key has worked; the guarded pointer then reads null
            // instead of dangling.
            QPointer<QWidget> guard(w);
            const auto press = [&] {
                w->activateWindow();
                // Shortcuts are matched only in the active window, so the key has to wait for the
                // activation.
                QVERIFY(QTest::qWaitForWindowActive(w));
                QTest::keyClick(w->focusWidget(), Qt::Key(key), Qt::AltModifier);
                QTRY_VERIFY(!guard || !guard->isVisible()); // the button clicks itself shortly
            };
            press();
            if (guard && guard->isVisible()) {
                static_cast<QDialog*>(guard.data())->reject();
            }
        });
        // Both keys accept the form, so this line only rules out a rejected one; the flag below
        // shows which button was clicked.
        QCOMPARE(coreForm(form.get()).showModal(), kDialogAccepted);
        QCOMPARE(coreForm(form.get()).backRequested, backRequested);
    }

    // Runs after each data row, when the row's local windows are already destroyed, so a window
    // left open is reported against the row that left it.
    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }
};

QTEST_MAIN(ConcreteFormsTest)
#include "concrete_forms_test.moc"
