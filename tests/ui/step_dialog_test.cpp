// The selection and common items forms as a person uses them: Next and Back with entries that
// cannot be read, the keyboard alone, the selection form's check boxes, the manual γc entry,
// whole runs through them on the result form (the cover cases, the errors and Back, the
// carbonation part of the typical run), and the formula figures of every form.
#include "ui/common_items_dlg.h"
#include "ui/formula_figure.h"
#include "ui/select_method_dlg.h"
#include "ui/step_dialog.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"
#include "view_window.h"
#include "widget_test_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>

#include <array>

using namespace vorla;
using vorla::testing::guarded;
using vorla::testing::ModalScript;
using vorla::testing::RecordingMessages;
using vorla::testing::ViewWindow;

namespace {

QString exchangeMessage(const char* text) {
    return qs(kExchangeCaption) + QLatin1Char('|') + QString::fromUtf8(text);
}

QAbstractButton* buttonOf(QWidget* form, int id) {
    return form->findChild<QAbstractButton*>(QStringLiteral("id%1").arg(id));
}

QLineEdit* entryOf(QWidget* form, int id) {
    return form->findChild<QLineEdit*>(QStringLiteral("id%1").arg(id));
}

void click(QWidget* form, int id) {
    QAbstractButton* b = buttonOf(form, id);
    QVERIFY2(b, qPrintable(QStringLiteral("no button %1").arg(id)));
    b->click();
}

void type(QWidget* form, int id, const QString& text) {
    testing::typeInto(form, QStringLiteral("id%1").arg(id), text);
}

// Makes the form the active window, as the window system does when it opens, so that the
// arrow keys and the Alt mnemonics reach it.
void activate(QWidget* w) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class StepDialogTest : public QObject {
    Q_OBJECT

    QWidget* owner_ = nullptr;
    RecordingMessages messages_;

  private Q_SLOTS:
    void init() {
        owner_ = new QWidget;
        owner_->setWindowTitle(QStringLiteral("owner"));
        owner_->resize(900, 700);
        owner_->move(100, 60);
        owner_->show();
        messages_.log.clear();
        messages_.styles.clear();
    }

    void cleanup() {
        delete owner_;
        owner_ = nullptr;
        QCOMPARE(testing::visibleTopLevels(), 0);
    }

    // Next stops at the entry that cannot be read and keeps the form open with the focus on it;
    // Back shows the same message once and closes with Back all the same.
    void unreadableEntry_data() {
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("cover");      // the member afterwards
        QTest::addColumn<int>("designLife"); // the member afterwards
        const QString notWhole = exchangeMessage("整数を入力してください。");
        const QString lifeRange = exchangeMessage("1 から 100 までの整数を入力してください。");
        QTest::newRow("next cover letters")
            << false << int{CommonItemsForm::kCoverEntry} << "abc" << notWhole << 30 << 50;
        QTest::newRow("next cover empty")
            << false << int{CommonItemsForm::kCoverEntry} << "" << notWhole << 30 << 50;
        QTest::newRow("next t zero")
            << false << int{CommonItemsForm::kDesignLifeEntry} << "0" << lifeRange << 30 << 0;
        QTest::newRow("next t 101")
            << false << int{CommonItemsForm::kDesignLifeEntry} << "101" << lifeRange << 30 << 101;
        QTest::newRow("back cover letters")
            << true << int{CommonItemsForm::kCoverEntry} << "abc" << notWhole << 30 << 50;
        QTest::newRow("back t 101")
            << true << int{CommonItemsForm::kDesignLifeEntry} << "101" << lifeRange << 30 << 101;
    }
    void unreadableEntry() {
        QFETCH(bool, back);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, cover);
        QFETCH(int, designLife);

        ui::CCommonItemsDlg form(owner_, messages_);
        form.designLife = 50;
        form.cover = 30;
        form.gammaIChoice = 0;
        form.gammaCChoice = 2;
        bool stayedOpen = false;
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            type(w, entry, typed);
            click(w, back ? ui::kBackButtonId : ui::kNextButtonId);
            if (back) {
                return;
            }
            stayedOpen = w->isVisible();
            QLineEdit* e = entryOf(w, entry);
            QCOMPARE(w->focusWidget(), e);
            QCOMPARE(e->selectedText(), typed);
            click(w, ui::kAbortButtonId);
        }));
        const int result = form.showModal();

        QCOMPARE(messages_.log, QStringList{message});
        QCOMPARE(messages_.styles, QList<int>{toInt(kExchangeStyle)});
        QCOMPARE(form.cover, cover);
        QCOMPARE(form.designLife, designLife);
        if (back) {
            QCOMPARE(result, kDialogAccepted);
            QCOMPARE(form.backRequested, 1);
        } else {
            QVERIFY(stayedOpen);
            QCOMPARE(result, kDialogCancelled);
            QCOMPARE(form.backRequested, 0);
        }
        QVERIFY(script.done());
    }

    // After a Next that could not read an entry, Abort commits nothing to the record, not even
    // the fields read before that entry; Back with the same entry commits the rest and goes
    // back, the cover keeping its previous value.
    void unreadableEntryInARun_data() {
        testing::addRows<bool>("back", {{"next then abort", false}, {"back", true}});
    }
    void unreadableEntryInARun() {
        QFETCH(bool, back);
        ViewWindow main;
        main.view->setMessageService(&messages_);
        VerificationRecord& r = main.record();
        r.designLife = 50;
        r.cover = 30;
        r.gammaI = 1.0;
        r.gammaCChoice = 2;
        main.select(StepIndex::CommonItems);
        const QString coverBox = main.box(Box::Cover);
        const QString gammaCBox = main.box(Box::GammaC);

        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            click(w, CommonItemsForm::kGammaCTopFace);        // γc 1.3, read before the cover
            type(w, CommonItemsForm::kDesignLifeEntry, "80"); // t, read after it
            type(w, CommonItemsForm::kCoverEntry, "abc");
            if (back) {
                click(w, ui::kBackButtonId);
                return;
            }
            click(w, ui::kNextButtonId);
            QVERIFY(w->isVisible());
            click(w, ui::kAbortButtonId);
        }));
        if (back) {
            script.then(guarded([](QWidget* w) { // the selection form, Back's target
                QCOMPARE(w->windowTitle(), QStringLiteral("照査方法･照査項目の選択"));
                static_cast<QDialog*>(w)->reject();
            }));
        }
        main.view->onStart();

        QVERIFY(script.done());
        QCOMPARE(messages_.log, QStringList{exchangeMessage("整数を入力してください。")});
        QCOMPARE(r.cover, 30);
        QCOMPARE(r.designLife, 50);
        QCOMPARE(r.gammaCChoice, back ? 1 : 2);
        QCOMPARE(r.gammaC, back ? 1.3 : 1.0);
        QCOMPARE(main.box(Box::Cover), back ? QStringLiteral("30") : coverBox);
        QCOMPARE(main.box(Box::GammaC), back ? QStringLiteral("1.30") : gammaCBox);
    }

    // The manual γc entry: enabled on show exactly with "手動入力", and by the buttons of the
    // group afterwards; its text stays either way.
    void manualGammaCEntry_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("manual") << 0 << true;
        QTest::newRow("top face") << 1 << false;
        QTest::newRow("other part") << 2 << false;
        QTest::newRow("no difference") << 3 << false;
        QTest::newRow("none") << -1 << false;
        QTest::newRow("outside the group") << 7 << false;
    }
    void manualGammaCEntry() {
        QFETCH(int, choice);
        QFETCH(bool, enabled);
        ui::CCommonItemsDlg form(owner_, messages_);
        form.gammaCChoice = choice;
        form.gammaCManual = 1.25;
        form.backRequested = 1;
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            QLineEdit* manual = entryOf(w, CommonItemsForm::kGammaCManualEntry);
            QCOMPARE(manual->isEnabled(), enabled);
            QCOMPARE(manual->text(), QStringLiteral("1.25"));
            const std::array<int, 4> ids{
                CommonItemsForm::kGammaCManual, CommonItemsForm::kGammaCTopFace,
                CommonItemsForm::kGammaCOtherPart, CommonItemsForm::kGammaCNoDifference};
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(buttonOf(w, ids[i])->isChecked(), i == choice);
            }
            QCOMPARE(form.backRequested, 0);
            click(w, CommonItemsForm::kGammaCManual);
            QVERIFY(manual->isEnabled());
            for (int id : {CommonItemsForm::kGammaCTopFace, CommonItemsForm::kGammaCOtherPart,
                           CommonItemsForm::kGammaCNoDifference}) {
                click(w, id);
                QVERIFY(!manual->isEnabled());
                click(w, CommonItemsForm::kGammaCManual);
                QVERIFY(manual->isEnabled());
            }
            QCOMPARE(manual->text(), QStringLiteral("1.25"));
            click(w, CommonItemsForm::kGammaCOtherPart);
            static_cast<QDialog*>(w)->reject();
        }));
        form.showModal();
        // A new show starts from the form as created: the entry disabled unless manual.
        script.then(guarded([&](QWidget* w) {
            QCOMPARE(entryOf(w, CommonItemsForm::kGammaCManualEntry)->isEnabled(), enabled);
            static_cast<QDialog*>(w)->reject();
        }));
        form.showModal();
        QVERIFY(script.done());
    }

    // The selection form ticks the boxes whose fields are 1 on every show, from a form as
    // created, and reads them on OK; the method group reads -1 with no button pressed.
    void selectionCheckBoxes() {
        ui::CSelectMethodDlg form(owner_, messages_);
        form.method = Method::None;
        form.selCarbonation = 1;
        form.selChloride = 1;
        form.selFreezeThaw = 0;
        form.selWatertight = 0;
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            QVERIFY(!buttonOf(w, SelectMethodForm::kVerifyValues)->isChecked());
            QVERIFY(!buttonOf(w, SelectMethodForm::kOptimalWc)->isChecked());
            QVERIFY(buttonOf(w, SelectMethodForm::kCarbonationBox)->isChecked());
            QVERIFY(buttonOf(w, SelectMethodForm::kChlorideBox)->isChecked());
            QVERIFY(!buttonOf(w, SelectMethodForm::kFreezeThawBox)->isChecked());
            QVERIFY(!buttonOf(w, SelectMethodForm::kWatertightBox)->isChecked());
            QVERIFY(!buttonOf(w, ui::kBackButtonId));
            QCOMPARE(buttonOf(w, ui::kNextButtonId)->text(), QStringLiteral("OK"));
            QCOMPARE(buttonOf(w, ui::kAbortButtonId)->text(), QStringLiteral("ｷｬﾝｾﾙ"));
            click(w, SelectMethodForm::kChlorideBox);
            click(w, SelectMethodForm::kWatertightBox);
            click(w, ui::kNextButtonId);
        }));
        QCOMPARE(form.showModal(), kDialogAccepted);
        QCOMPARE(form.method, Method::None);
        QCOMPARE(form.selCarbonation, 1);
        QCOMPARE(form.selChloride, 0);
        QCOMPARE(form.selFreezeThaw, 0);
        QCOMPARE(form.selWatertight, 1);

        form.method = Method::OptimalWc;
        form.selWatertight = 0; // a 0 leaves its box as created, unticked
        script.then(guarded([&](QWidget* w) {
            QVERIFY(buttonOf(w, SelectMethodForm::kOptimalWc)->isChecked());
            QVERIFY(!buttonOf(w, SelectMethodForm::kWatertightBox)->isChecked());
            QVERIFY(!buttonOf(w, SelectMethodForm::kChlorideBox)->isChecked());
            click(w, SelectMethodForm::kCarbonationBox); // cancelled: the fields keep their values
            click(w, ui::kAbortButtonId);
        }));
        QCOMPARE(form.showModal(), kDialogCancelled);
        QCOMPARE(form.selCarbonation, 1);
        QVERIFY(script.done());
    }

    // The common items form filled and left with the keyboard alone: Tab follows the layout,
    // one stop per button group, the arrow keys move within a group, Alt+N is Next, Alt+B Back.
    void keyboardOnly_data() {
        testing::addRows<bool>("back", {{"alt n", false}, {"alt b", true}});
    }
    void keyboardOnly() {
        QFETCH(bool, back);
        ui::CCommonItemsDlg form(owner_, messages_);
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            activate(w);
            const auto focused = [w] { return w->focusWidget(); };
            const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
                QTest::keyClick(focused(), k, m);
            };
            QCOMPARE(focused(), entryOf(w, CommonItemsForm::kDesignLifeEntry));
            QTest::keyClicks(focused(), QStringLiteral("100"));
            key(Qt::Key_Tab);
            QCOMPARE(focused(), entryOf(w, CommonItemsForm::kCoverEntry));
            QTest::keyClicks(focused(), QStringLiteral("30"));
            key(Qt::Key_Tab);
            QCOMPARE(focused(), buttonOf(w, CommonItemsForm::kGammaIGeneral));
            key(Qt::Key_Down);
            QCOMPARE(focused(), buttonOf(w, CommonItemsForm::kGammaIImportant));
            key(Qt::Key_Space);
            key(Qt::Key_Tab);
            QCOMPARE(focused(),
                     buttonOf(w, CommonItemsForm::kGammaCOtherPart)); // the γc group, none pressed:
                                                                      // its top button
            key(Qt::Key_Space);
            key(Qt::Key_Down); // moves the press to "設計箇所が構造物の上面の部位"
            QVERIFY(buttonOf(w, CommonItemsForm::kGammaCTopFace)->isChecked());
            key(Qt::Key_Tab); // the disabled manual entry is no stop
            QCOMPARE(focused(), buttonOf(w, ui::kBackButtonId));
            key(Qt::Key_Tab);
            QCOMPARE(focused(), buttonOf(w, ui::kAbortButtonId));
            key(Qt::Key_Tab);
            QCOMPARE(focused(), buttonOf(w, ui::kNextButtonId));
            key(Qt::Key_Tab); // round to the first entry
            QCOMPARE(focused(), entryOf(w, CommonItemsForm::kDesignLifeEntry));
            key(Qt::Key_Backtab);
            key(Qt::Key_Backtab);
            key(Qt::Key_Backtab);
            key(Qt::Key_Backtab);
            QCOMPARE(
                focused(),
                buttonOf(
                    w,
                    CommonItemsForm::kGammaCTopFace)); // back into the group at its pressed button
            key(back ? Qt::Key_B : Qt::Key_N, Qt::AltModifier);
        }));
        QCOMPARE(form.showModal(), kDialogAccepted);
        QVERIFY(script.done());
        QCOMPARE(form.backRequested, back ? 1 : 0);
        QCOMPARE(form.designLife, 100);
        QCOMPARE(form.cover, 30);
        QCOMPARE(form.gammaIChoice, 1);
        QCOMPARE(form.gammaCChoice, 1);
    }

    // The selection form with the keyboard: Tab order, Space ticks, Enter is OK.
    void selectionKeyboardOnly() {
        ui::CSelectMethodDlg form(owner_, messages_);
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            activate(w);
            const auto focused = [w] { return w->focusWidget(); };
            QCOMPARE(focused(), buttonOf(w, SelectMethodForm::kVerifyValues));
            QTest::keyClick(focused(), Qt::Key_Down);
            QCOMPARE(focused(), buttonOf(w, SelectMethodForm::kOptimalWc));
            QTest::keyClick(focused(), Qt::Key_Space);
            for (int id :
                 {int{SelectMethodForm::kCarbonationBox}, int{SelectMethodForm::kChlorideBox},
                  int{SelectMethodForm::kFreezeThawBox}, int{SelectMethodForm::kWatertightBox},
                  ui::kAbortButtonId, ui::kNextButtonId}) {
                QTest::keyClick(focused(), Qt::Key_Tab);
                QCOMPARE(focused(), buttonOf(w, id));
            }
            QTest::keyClick(focused(), Qt::Key_Backtab);
            QTest::keyClick(focused(), Qt::Key_Backtab);
            QTest::keyClick(focused(), Qt::Key_Space); // the watertightness box
            QTest::keyClick(focused(), Qt::Key_Return);
        }));
        QCOMPARE(form.showModal(), kDialogAccepted);
        QVERIFY(script.done());
        QCOMPARE(form.method, Method::OptimalWc);
        QCOMPARE(form.selWatertight, 1);
    }

    // A run through the real forms: the selection, then the common items with a cover that is
    // too small for ck and one that is just enough.
    void runWithTheCoverCases_data() {
        QTest::addColumn<bool>("chloride");
        QTest::addColumn<QString>("tooSmall");
        QTest::addColumn<QString>("enough");
        QTest::addColumn<QString>("ck");
        QTest::newRow("without chloride") << false << "10"
                                          << "11"
                                          << "10.0";
        QTest::newRow("with chloride") << true << "25"
                                       << "26"
                                       << "25.0";
    }
    void runWithTheCoverCases() {
        QFETCH(bool, chloride);
        QFETCH(QString, tooSmall);
        QFETCH(QString, enough);
        QFETCH(QString, ck);
        ViewWindow main; // the program's own message boxes
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("照査方法･照査項目の選択"));
            click(w, SelectMethodForm::kVerifyValues);
            if (chloride) {
                click(w, SelectMethodForm::kChlorideBox);
            }
            QTest::keyClick(w, Qt::Key_Return);
        }));
        script.then(guarded([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("共通事項の入力"));
            type(w, CommonItemsForm::kDesignLifeEntry, "100");
            type(w, CommonItemsForm::kCoverEntry, tooSmall);
            click(w, CommonItemsForm::kGammaIGeneral);
            click(w, CommonItemsForm::kGammaCOtherPart);
            click(w, ui::kNextButtonId);
        }));
        script.then(testing::acceptMessage);
        script.then(guarded([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("共通事項の入力"));
            QCOMPARE(entryOf(w, CommonItemsForm::kCoverEntry)->text(), tooSmall);
            QCOMPARE(main.box(Box::CarbRemain), ck);
            // The cover check stopped the step before γi was set: its buttons come back empty.
            QVERIFY(!buttonOf(w, CommonItemsForm::kGammaIGeneral)->isChecked());
            QVERIFY(buttonOf(w, CommonItemsForm::kGammaCOtherPart)->isChecked());
            click(w, CommonItemsForm::kGammaIGeneral);
            type(w, CommonItemsForm::kCoverEntry, enough);
            click(w, ui::kNextButtonId);
        }));
        script.then(guarded([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("2．2　中性化に関する照査")); // ck shown
            QCOMPARE(main.box(Box::Cover), enough);
            QCOMPARE(main.box(Box::CarbRemain), ck);
            static_cast<QDialog*>(w)->reject();
        }));
        main.view->onStart();

        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        QCOMPARE(script.shown.at(2),
                 QStringLiteral("エラー：設計かぶり|設計かぶりが不足しています"));
        QCOMPARE(main.record().selChloride, chloride ? 1 : 0);
        QCOMPARE(main.record().cover, enough.toInt());
        QCOMPARE(main.box(Box::DesignLife), QStringLiteral("100"));
        QCOMPARE(main.box(Box::GammaI), QStringLiteral("1.0"));
        QCOMPARE(main.box(Box::GammaC), QStringLiteral("1.00"));
    }

    // The carbonation part of the typical run: the selection, the common items (t = 100,
    // c = 30, general structure, γc = 1.0) and the carbonation form (hard to dry, γcb as
    // filled) give ylim 20.00, yd 20.00, αd 1.74 and αk 1.74 on the result form.
    void typicalRunOnTheResultForm() {
        ViewWindow main;
        ModalScript script;
        script.then(
            QStringLiteral("SelectMethod"), guarded([&](QWidget* w) {
                click(w, SelectMethodForm::kVerifyValues); // verification of the entered values
                QVERIFY(buttonOf(w, SelectMethodForm::kCarbonationBox)
                            ->isChecked()); // carbonation, as selected at start-up
                click(w, ui::kNextButtonId);
            }));
        script.then(QStringLiteral("CommonItems"), guarded([&](QWidget* w) {
                        type(w, CommonItemsForm::kDesignLifeEntry, QStringLiteral("100"));
                        type(w, CommonItemsForm::kCoverEntry, QStringLiteral("30"));
                        click(w, CommonItemsForm::kGammaIGeneral);   // general structure, γi = 1.0
                        click(w, CommonItemsForm::kGammaCOtherPart); // not the upper face, γc = 1.0
                        click(w, ui::kNextButtonId);
                    }));
        script.then(QStringLiteral("Carbonation"), guarded([&](QWidget* w) {
                        QCOMPARE(w->windowTitle(), QStringLiteral("2．2　中性化に関する照査"));
                        QCOMPARE(entryOf(w, CarbonationForm::kGammaCbEntry)->text(),
                                 QStringLiteral("1.15"));
                        QCOMPARE(entryOf(w, CarbonationForm::kCkEntry)->text(),
                                 QStringLiteral("10"));
                        QVERIFY(!buttonOf(w, CarbonationForm::kHardToDry)->isChecked());
                        click(w, CarbonationForm::kHardToDry);
                        click(w, ui::kNextButtonId);
                    }));
        script.then(QStringLiteral("Strength"), guarded([&](QWidget* w) {
                        QCOMPARE(w->windowTitle(), QStringLiteral("6．4．2　強度の照査"));
                        click(w, ui::kAbortButtonId);
                    }));
        main.view->onStart();

        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        QCOMPARE(script.unexpected, QStringList());
        const std::pair<Box, const char*> boxes[] = {{Box::YLim, "20.00"},  {Box::YD, "20.00"},
                                                     {Box::BetaE, "1.0"},   {Box::GammaCb, "1.15"},
                                                     {Box::AlphaD, "1.74"}, {Box::AlphaK, "1.74"}};
        for (const auto& [id, text] : boxes) {
            QCOMPARE(main.box(id), QString::fromUtf8(text));
        }
        QCOMPARE(main.record().betaEChoice, 0);
    }

    // The common items form's errors in a run: the range of t, the missing structure and
    // material factors, Back with a cover that is too small (the form comes back), then Back
    // with valid data (the selection form, with the new values on the result form).
    void runWithTheErrorsAndBack() {
        ViewWindow main;
        main.select(StepIndex::CommonItems);
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            type(w, CommonItemsForm::kDesignLifeEntry, "0");
            type(w, CommonItemsForm::kCoverEntry, "30");
            click(w, ui::kNextButtonId); // the range message, answered below; the form stays
            QVERIFY(w->isVisible());
            QCOMPARE(w->focusWidget(), entryOf(w, CommonItemsForm::kDesignLifeEntry));
            type(w, CommonItemsForm::kDesignLifeEntry, "100");
            click(w, ui::kNextButtonId);
        }));
        script.then(testing::acceptMessage); // t out of range
        script.then(testing::acceptMessage); // no structure
        script.then(guarded([&](QWidget* w) {
            QVERIFY(!buttonOf(w, CommonItemsForm::kGammaIGeneral)->isChecked());
            QVERIFY(!buttonOf(w, CommonItemsForm::kGammaIImportant)->isChecked());
            click(w, CommonItemsForm::kGammaIImportant);
            click(w, ui::kNextButtonId);
        }));
        script.then(testing::acceptMessage); // no material factor
        script.then(guarded([&](QWidget* w) {
            click(w, CommonItemsForm::kGammaCManual);
            type(w, CommonItemsForm::kGammaCManualEntry, "1.25");
            type(w, CommonItemsForm::kCoverEntry, "10");
            click(w, ui::kBackButtonId);
        }));
        script.then(testing::acceptMessage); // cover too small, even on Back
        script.then(guarded([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("共通事項の入力"));
            QVERIFY(entryOf(w, CommonItemsForm::kGammaCManualEntry)->isEnabled());
            type(w, CommonItemsForm::kCoverEntry, "30");
            click(w, ui::kBackButtonId);
        }));
        script.then(guarded([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("照査方法･照査項目の選択"));
            QCOMPARE(main.box(Box::DesignLife), QStringLiteral("100"));
            QCOMPARE(main.box(Box::Cover), QStringLiteral("30"));
            QCOMPARE(main.box(Box::CarbRemain), QStringLiteral("10.0"));
            QCOMPARE(main.box(Box::GammaI), QStringLiteral("1.1"));
            QCOMPARE(main.box(Box::GammaC), QStringLiteral("1.25"));
            static_cast<QDialog*>(w)->reject();
        }));
        main.view->onStart();

        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        const QStringList messages = script.shown.filter(QStringLiteral("|"));
        QCOMPARE(messages, (QStringList{
                               exchangeMessage("1 から 100 までの整数を入力してください。"),
                               QStringLiteral("エラー：構造物係数|構造物の種類を選択してください"),
                               QStringLiteral("エラー：材料係数|材料係数を入力してください"),
                               QStringLiteral("エラー：設計かぶり|設計かぶりが不足しています"),
                           }));
        QCOMPARE(main.record().gammaC, 1.25);
        QCOMPARE(main.record().gammaI, 1.1);
    }

    // Each figure resource draws its formula and names it for a screen reader; an unknown
    // number draws nothing.
    void formulaFigures() {
        QCOMPARE(ui::formulaResources().size(), std::size_t{18});
        for (int resource : ui::formulaResources()) {
            ui::FormulaFigure figure(resource);
            QVERIFY(!figure.formulaText().isEmpty());
            QCOMPARE(figure.accessibleName(), figure.formulaText());
            const QSize natural = figure.sizeHint();
            QVERIFY2(natural.width() > 40 && natural.height() >= 14,
                     qPrintable(figure.formulaText()));
            figure.resize(natural);
            const QImage image = figure.grab().toImage();
            bool inked = false;
            for (int y = 0; y < image.height() && !inked; ++y) {
                for (int x = 0; x < image.width() && !inked; ++x) {
                    inked = qGray(image.pixel(x, y)) < 100;
                }
            }
            QVERIFY2(inked, qPrintable(figure.formulaText()));
        }
        QCOMPARE(ui::formulaText(130), QStringLiteral("yd = γcb · αd · √t"));
        QVERIFY(ui::formulaText(131).isEmpty());
    }
};

QTEST_MAIN(StepDialogTest)
#include "step_dialog_test.moc"
#include "ui/qt_text.h"
