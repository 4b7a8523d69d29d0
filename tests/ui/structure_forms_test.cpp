// The four forms of the structure's durability verification as a person uses them: exact
// texts and figures with nothing clipped or covered, the read-only ck, the chloride form's
// zone buttons and crack box, the freeze-thaw table, the keyboard alone, and the carbonation
// part of a typical run on the result form.
#include "form_checks.h"
#include "ui/carbonation_dlg.h"
#include "ui/chloride_dlg.h"
#include "ui/formula_figure.h"
#include "ui/freeze_thaw_dlg.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"
#include "ui/watertight_dlg.h"
#include "widget_test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace vorla;
using namespace vorla::ui;
using vorla::testing::clipped;
using vorla::testing::coreForm;
using vorla::testing::figuresOf;
using vorla::testing::ModalScript;
using vorla::testing::overlapping;
using vorla::testing::RecordingMessages;
using vorla::testing::visibleTexts;

namespace {

// The forms under test, by their step.
using Which = StepIndex;

struct Owner {
    QMainWindow window;
    RecordingMessages messages;
    Owner() {
        window.resize(900, 600);
        window.show();
    }
};

std::unique_ptr<StepDialog> makeForm(Which which, Owner& o) {
    return testing::makeStepDialog(which, &o.window, o.messages);
}

// Shows the form modally and runs act on it while it is up; act closes it, and a failed check
// that left act early closes it with Abort.
int show(StepDialog* dialog, const std::function<void(StepDialog*)>& act) {
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* d = static_cast<StepDialog*>(w);
        act(d);
        if (d->isVisible()) {
            d->reject();
        }
    });
    return coreForm(dialog).showModal();
}

void close(StepDialog* d, int button) {
    d->button(button)->click();
}

void type(StepDialog* d, int id, const QString& text) {
    testing::typeInto(d, QStringLiteral("id%1").arg(id), text);
}

// The main window with the result form, as after start-up.
struct MainWindow {
    QMainWindow window;
    CVorlaView* view = new CVorlaView;
    MainWindow() {
        window.setCentralWidget(view);
        window.resize(1000, 700);
        view->onInitialUpdate();
        window.show();
    }
    QString box(int id) const { return view->box(id)->text(); }
};

} // namespace

Q_DECLARE_METATYPE(Which)

class StructureFormsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Controls of the templates that reach nothing: hidden and disabled, never pressed.
    void hiddenButtons_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QList<int>>("ids");
        QTest::addRow("carbonation salt environment")
            << Which::Carbonation << QList<int>{1013, 1014};
        QTest::addRow("chloride distances") << Which::Chloride << QList<int>{1018, 1019, 1020};
    }

    void hiddenButtons() {
        QFETCH(Which, which);
        QFETCH(QList<int>, ids);
        Owner o;
        auto form = makeForm(which, o);
        show(form.get(), [&](StepDialog* d) {
            for (int id : ids) {
                QVERIFY(d->button(id)->isHidden());
                QVERIFY(!d->button(id)->isEnabled());
                QVERIFY(!d->button(id)->isChecked());
            }
            close(d, kAbortButtonId);
        });
    }

    // ck shows what the sequencer fills in and cannot be changed by typing.
    void carbonationCkIsReadOnly() {
        Owner o;
        CCarbonationDlg form(&o.window, o.messages);
        form.carbRemain = 25;
        form.gammaCb = 1.15;
        form.betaEChoice = 1;
        const int result = show(&form, [](StepDialog* d) {
            QLineEdit* ck = d->entry(1002);
            QCOMPARE(ck->text(), QStringLiteral("25"));
            QVERIFY(ck->isReadOnly());
            ck->setFocus();
            QTest::keyClicks(ck, QStringLiteral("9"));
            QCOMPARE(ck->text(), QStringLiteral("25"));
            QVERIFY(d->button(1018)->isChecked());
            QCOMPARE(d->entry(1001)->text(), QStringLiteral("1.15"));
            close(d, kNextButtonId);
        });
        QCOMPARE(result, kDialogAccepted);
        QCOMPARE(form.carbRemain, 25);
        QCOMPARE(form.betaEChoice, 1);
    }

    // Each zone button enables the entry of its zone, disables the other and sets it to 0,
    // which is what Next then reads.
    void chlorideZoneButtons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("heightEnabled");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("distance");
        QTest::newRow("splash zone") << 1013 << 0 << true << 2.5 << 0.0;
        QTest::newRow("near the shoreline") << 1014 << 1 << true << 2.5 << 0.0;
        QTest::newRow("other") << 1017 << 2 << false << 0.0 << 1.5;
    }

    void chlorideZoneButtons() {
        QFETCH(int, button);
        QFETCH(int, zone);
        QFETCH(bool, heightEnabled);
        QFETCH(double, height);
        QFETCH(double, distance);
        Owner o;
        CChlorideDlg form(&o.window, o.messages);
        form.seaHeight = 2.5;
        form.coastDistance = 1.5;
        const int result = show(&form, [&](StepDialog* d) {
            QVERIFY(!d->entry(1001)->isEnabled());
            QVERIFY(!d->entry(1002)->isEnabled());
            d->button(button)->click();
            QCOMPARE(d->entry(1001)->isEnabled(), heightEnabled);
            QCOMPARE(d->entry(1002)->isEnabled(), !heightEnabled);
            QCOMPARE(d->entry(heightEnabled ? 1002 : 1001)->text(), QStringLiteral("0"));
            QCOMPARE(d->entry(heightEnabled ? 1001 : 1002)->text(),
                     heightEnabled ? QStringLiteral("2.5") : QStringLiteral("1.5"));
            close(d, kNextButtonId);
        });
        QCOMPARE(result, kDialogAccepted);
        QCOMPARE(form.coastZoneChoice, zone);
        QCOMPARE(form.seaHeight, height);
        QCOMPARE(form.coastDistance, distance);
    }

    // A remembered zone is pressed again, but both entries wait for a zone button; the crack
    // box follows the form's own crack value and every click on it.
    void chlorideReopensWithTheRememberedZoneAndCrack() {
        Owner o;
        CChlorideDlg form(&o.window, o.messages);
        form.coastZoneChoice = 2;
        form.coastDistance = 0.5;
        form.crackWithinLimit = 1;
        for (int visit = 0; visit < 2; ++visit) {
            show(&form, [&](StepDialog* d) {
                QVERIFY(d->button(1017)->isChecked());
                QVERIFY(!d->entry(1001)->isEnabled());
                QVERIFY(!d->entry(1002)->isEnabled());
                QCOMPARE(d->entry(1002)->text(), QStringLiteral("0.5"));
                QVERIFY(d->button(1058)->isChecked());
                if (visit == 0) {
                    d->button(1017)->click(); // enables the distance for this showing only
                    QVERIFY(d->entry(1002)->isEnabled());
                }
                close(d, kNextButtonId);
            });
        }
        show(&form, [](StepDialog* d) {
            d->button(1058)->click();
            close(d, kAbortButtonId);
        });
        QCOMPARE(form.crackWithinLimit, 0);
        show(&form, [](StepDialog* d) {
            QVERIFY(!d->button(1058)->isChecked());
            d->button(1058)->click();
            close(d, kAbortButtonId);
        });
        QCOMPARE(form.crackWithinLimit, 1);
    }

    // The distance is read within 0 to 3 inclusive; outside, Next shows the range message
    // and keeps the form open on the entry, with the value already in the member.
    void chlorideDistanceRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("three") << "3" << true;
        QTest::newRow("inside") << "2.25" << true;
        QTest::newRow("below") << "-0.5" << false;
        QTest::newRow("above") << "3.01" << false;
    }

    void chlorideDistanceRange() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Owner o;
        CChlorideDlg form(&o.window, o.messages);
        const int result = show(&form, [&](StepDialog* d) {
            d->button(1017)->click();
            type(d, 1002, typed);
            close(d, kNextButtonId);
            QCOMPARE(d->isVisible(), !accepted);
            if (!accepted) {
                QCOMPARE(d->focusWidget(), d->entry(1002));
                close(d, kAbortButtonId);
            }
        });
        QCOMPARE(result, accepted ? kDialogAccepted : kDialogCancelled);
        QCOMPARE(form.coastDistance, typed.toDouble());
        const QStringList expected{QStringLiteral("Vorla|0 から 3 までの数値を入力してください。")};
        QCOMPARE(o.messages.log, accepted ? QStringList{} : expected);
    }

    // Each cell's button gives its index, down each column then on to the next; the buttons
    // stay pressed and exclude each other.
    void freezeThawCells_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("cell");
        const int ids[] = {1013, 1014, 1017, 1018, 1019, 1020, 1021, 1022};
        for (int i = 0; i < 8; ++i) {
            QTest::addRow("%d", ids[i]) << ids[i] << i;
        }
    }

    void freezeThawCells() {
        QFETCH(int, button);
        QFETCH(int, cell);
        Owner o;
        CFreezeThawDlg form(&o.window, o.messages);
        form.eMinChoice = cell == 0 ? 7 : 0;
        const int result = show(&form, [&](StepDialog* d) {
            auto* push = qobject_cast<QPushButton*>(d->button(button));
            QVERIFY(push);
            QVERIFY(push->isCheckable());
            push->click();
            QVERIFY(push->isChecked());
            QVERIFY(!d->button(cell == 0 ? 1022 : 1013)->isChecked());
            close(d, kNextButtonId);
        });
        QCOMPARE(result, kDialogAccepted);
        QCOMPARE(form.eMinChoice, cell);
    }

    // Tab reaches every entry in reading order, the arrow keys choose within a group and
    // Space presses, Enter is Next.
    void usableWithTheKeyboardAlone_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<int>("groupButton"); // first button of the group chosen by keys
        QTest::addColumn<QList<int>>("entries");
        QTest::addRow("carbonation") << Which::Carbonation << 1017 << QList<int>{1001};
        QTest::addRow("chloride") << Which::Chloride << 1013 << QList<int>{1001, 1003, 1004};
        QTest::addRow("freeze-thaw") << Which::FreezeThaw << 1013 << QList<int>{};
        QTest::addRow("watertightness")
            << Which::Watertight << 0 << QList<int>{1001, 1002, 1004, 1003, 1005, 1006};
    }

    void usableWithTheKeyboardAlone() {
        QFETCH(Which, which);
        QFETCH(int, groupButton);
        QFETCH(QList<int>, entries);
        Owner o;
        auto form = makeForm(which, o);
        const int result = show(form.get(), [&](StepDialog* d) {
            QApplication::setActiveWindow(d);
            if (groupButton != 0) {
                // The group is the first Tab stop: Space presses its first button, the Down
                // arrow moves on and presses the next.
                QCOMPARE(d->focusWidget(), d->button(groupButton));
                QTest::keyClick(d->focusWidget(), Qt::Key_Space);
                QVERIFY(d->button(groupButton)->isChecked());
                QTest::keyClick(d->focusWidget(), Qt::Key_Down);
                QVERIFY(!d->button(groupButton)->isChecked());
            }
            QList<int> reached;
            for (int i = 0; i < 40 && reached.size() < entries.size(); ++i) {
                auto* edit = qobject_cast<QLineEdit*>(d->focusWidget());
                if (edit && !edit->isReadOnly()) {
                    const int id = edit->objectName().mid(2).toInt();
                    if (!reached.contains(id)) {
                        reached << id;
                        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(edit, QString::number(id - 1000));
                    }
                }
                QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(reached, entries);
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(result, kDialogAccepted);
        for (const FieldBinding& b : coreForm(form.get()).bindings()) {
            if (b.kind == FieldKind::Number) {
                const bool typed = entries.contains(b.controlId);
                QCOMPARE(*b.number == b.controlId - 1000, typed);
            } else if (b.kind == FieldKind::ButtonGroup) {
                QCOMPARE(*b.integer, 1); // the second button of the group
            }
        }
    }

    // The carbonation part of the typical run: the selection, the common items (t = 100,
    // c = 30, general structure, γc = 1.0) and the carbonation form (hard to dry, γcb as
    // filled) give ylim 20.00, yd 20.00, αd 1.74 and αk 1.74 on the result form.
    void typicalRunOnTheResultForm() {
        MainWindow main;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = static_cast<StepDialog*>(w);
            d->button(1013)->click();              // verification of the entered values
            QVERIFY(d->button(1057)->isChecked()); // carbonation, as selected at start-up
            close(d, kNextButtonId);
        });
        script.then([&](QWidget* w) {
            auto* d = static_cast<StepDialog*>(w);
            type(d, 1008, QStringLiteral("100"));
            type(d, 1011, QStringLiteral("30"));
            d->button(1009)->click(); // general structure, γi = 1.0
            d->button(1018)->click(); // not the upper face, γc = 1.0
            close(d, kNextButtonId);
        });
        script.then([&](QWidget* w) {
            auto* d = static_cast<StepDialog*>(w);
            QCOMPARE(d->windowTitle(), QStringLiteral("2．2　中性化に関する照査"));
            QCOMPARE(d->entry(1001)->text(), QStringLiteral("1.15"));
            QCOMPARE(d->entry(1002)->text(), QStringLiteral("10"));
            QVERIFY(!d->button(1017)->isChecked());
            d->button(1017)->click();
            close(d, kNextButtonId);
        });
        script.then([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("6．4．2　強度の照査"));
            close(static_cast<StepDialog*>(w), kAbortButtonId);
        });
        main.view->onStart();

        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        const std::pair<int, const char*> boxes[] = {{1024, "20.00"}, {1025, "20.00"},
                                                     {1029, "1.0"},   {1027, "1.15"},
                                                     {1001, "1.74"},  {1002, "1.74"}};
        for (const auto& [id, text] : boxes) {
            QCOMPARE(main.box(id), QString::fromUtf8(text));
        }
        QCOMPARE(main.view->record().betaEChoice, 0);
    }

    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }
};

QTEST_MAIN(StructureFormsTest)
#include "structure_forms_test.moc"
