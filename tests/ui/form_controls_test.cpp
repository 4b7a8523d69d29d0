// The rules of the step forms' own controls as a person meets them: the read-only ck, the
// chloride form's zone buttons, crack box and distance range, the freeze-thaw table's cells,
// the strength form's heading and water entry by the method, the diffusion form clearing its
// back flag, and the Ep entry of the relative dynamic modulus in every case.
#include "form_checks.h"
#include "ui/carbonation_dlg.h"
#include "ui/chloride_dlg.h"
#include "ui/diffusion_dlg.h"
#include "ui/dyn_modulus_dlg.h"
#include "ui/freeze_thaw_dlg.h"
#include "ui/strength_dlg.h"
#include "widget_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vorla;
using namespace vorla::ui;
using vorla::testing::clipped;
using vorla::testing::FormOwner;
using vorla::testing::showForm;

class FormControlsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }

    // ck shows what the sequencer fills in and cannot be changed by typing.
    void carbonationCkIsReadOnly() {
        FormOwner o;
        CCarbonationDlg form(&o.window, o.messages);
        form.carbRemain = 25;
        form.gammaCb = 1.15;
        form.betaEChoice = 1;
        const int result = showForm(&form, [](StepDialog* d) {
            QLineEdit* ck = d->entry(CarbonationForm::kCkEntry);
            QCOMPARE(ck->text(), QStringLiteral("25"));
            QVERIFY(ck->isReadOnly());
            ck->setFocus();
            QTest::keyClicks(ck, QStringLiteral("9"));
            QCOMPARE(ck->text(), QStringLiteral("25"));
            QVERIFY(d->button(CarbonationForm::kEasyToDry)->isChecked());
            QCOMPARE(d->entry(CarbonationForm::kGammaCbEntry)->text(), QStringLiteral("1.15"));
            d->button(kNextButtonId)->click();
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
        QTest::newRow("splash zone") << int{ChlorideForm::kSplashZone} << 0 << true << 2.5 << 0.0;
        QTest::newRow("near the shoreline")
            << int{ChlorideForm::kShoreline} << 1 << true << 2.5 << 0.0;
        QTest::newRow("other") << int{ChlorideForm::kOtherZone} << 2 << false << 0.0 << 1.5;
    }

    void chlorideZoneButtons() {
        QFETCH(int, button);
        QFETCH(int, zone);
        QFETCH(bool, heightEnabled);
        QFETCH(double, height);
        QFETCH(double, distance);
        FormOwner o;
        CChlorideDlg form(&o.window, o.messages);
        form.seaHeight = 2.5;
        form.coastDistance = 1.5;
        const int result = showForm(&form, [&](StepDialog* d) {
            QVERIFY(!d->entry(ChlorideForm::kHeightEntry)->isEnabled());
            QVERIFY(!d->entry(ChlorideForm::kDistanceEntry)->isEnabled());
            d->button(button)->click();
            QCOMPARE(d->entry(ChlorideForm::kHeightEntry)->isEnabled(), heightEnabled);
            QCOMPARE(d->entry(ChlorideForm::kDistanceEntry)->isEnabled(), !heightEnabled);
            QCOMPARE(
                d->entry(heightEnabled ? ChlorideForm::kDistanceEntry : ChlorideForm::kHeightEntry)
                    ->text(),
                QStringLiteral("0"));
            QCOMPARE(
                d->entry(heightEnabled ? ChlorideForm::kHeightEntry : ChlorideForm::kDistanceEntry)
                    ->text(),
                heightEnabled ? QStringLiteral("2.5") : QStringLiteral("1.5"));
            d->button(kNextButtonId)->click();
        });
        QCOMPARE(result, kDialogAccepted);
        QCOMPARE(form.coastZoneChoice, zone);
        QCOMPARE(form.seaHeight, height);
        QCOMPARE(form.coastDistance, distance);
    }

    // A remembered zone is pressed again, but both entries wait for a zone button; the crack
    // box follows the form's own crack value and every click on it.
    void chlorideReopensWithTheRememberedZoneAndCrack() {
        FormOwner o;
        CChlorideDlg form(&o.window, o.messages);
        form.coastZoneChoice = 2;
        form.coastDistance = 0.5;
        form.crackWithinLimit = 1;
        for (int visit = 0; visit < 2; ++visit) {
            showForm(&form, [&](StepDialog* d) {
                QVERIFY(d->button(ChlorideForm::kOtherZone)->isChecked());
                QVERIFY(!d->entry(ChlorideForm::kHeightEntry)->isEnabled());
                QVERIFY(!d->entry(ChlorideForm::kDistanceEntry)->isEnabled());
                QCOMPARE(d->entry(ChlorideForm::kDistanceEntry)->text(), QStringLiteral("0.5"));
                QVERIFY(d->button(ChlorideForm::kCrackBox)->isChecked());
                if (visit == 0) {
                    d->button(ChlorideForm::kOtherZone)
                        ->click(); // enables the distance for this showing only
                    QVERIFY(d->entry(ChlorideForm::kDistanceEntry)->isEnabled());
                }
                d->button(kNextButtonId)->click();
            });
        }
        showForm(&form, [](StepDialog* d) {
            d->button(ChlorideForm::kCrackBox)->click();
            d->button(kAbortButtonId)->click();
        });
        QCOMPARE(form.crackWithinLimit, 0);
        showForm(&form, [](StepDialog* d) {
            QVERIFY(!d->button(ChlorideForm::kCrackBox)->isChecked());
            d->button(ChlorideForm::kCrackBox)->click();
            d->button(kAbortButtonId)->click();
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
        FormOwner o;
        CChlorideDlg form(&o.window, o.messages);
        const int result = showForm(&form, [&](StepDialog* d) {
            d->button(ChlorideForm::kOtherZone)->click();
            testing::typeInto(d, ChlorideForm::kDistanceEntry, typed);
            d->button(kNextButtonId)->click();
            QCOMPARE(d->isVisible(), !accepted);
            if (!accepted) {
                QCOMPARE(d->focusWidget(), d->entry(ChlorideForm::kDistanceEntry));
                d->button(kAbortButtonId)->click();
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
        const int ids[] = {1013, 1014, 1017, 1018, 1019, 1020, 1021, 1022}; // the template's IDs
        for (int i = 0; i < 8; ++i) {
            QTest::addRow("%d", ids[i]) << ids[i] << i;
        }
    }

    void freezeThawCells() {
        QFETCH(int, button);
        QFETCH(int, cell);
        FormOwner o;
        CFreezeThawDlg form(&o.window, o.messages);
        form.eMinChoice = cell == 0 ? 7 : 0;
        const int result = showForm(&form, [&](StepDialog* d) {
            auto* push = qobject_cast<QPushButton*>(d->button(button));
            QVERIFY(push);
            QVERIFY(push->isCheckable());
            push->click();
            QVERIFY(push->isChecked());
            QVERIFY(!d->button(cell == 0 ? FreezeThawForm::kCellButtons[7]
                                         : FreezeThawForm::kCellButtons[0])
                         ->isChecked());
            d->button(kNextButtonId)->click();
        });
        QCOMPARE(result, kDialogAccepted);
        QCOMPARE(form.eMinChoice, cell);
    }

    // The heading of the mix and the water entry follow the method at every show of the same
    // form; the water keeps its value while disabled.
    void strengthHeadingFollowsTheMethod() {
        FormOwner o;
        CStrengthDlg form(&o.window, o.messages);
        const struct {
            int method;
            const char16_t* heading;
            bool waterEnabled;
        } shows[] = {{0, u"単位体積あたりの質量", true},
                     {1, u"結合材の構成比率（合計１）", false},
                     {0, u"単位体積あたりの質量", true},
                     {-1, u"結合材の構成比率（合計１）", false}};
        for (const auto& s : shows) {
            form.method = Method{s.method};
            form.massWater = 165.0;
            showForm(&form, [&](StepDialog* d) {
                QCOMPARE(qobject_cast<QLabel*>(d->control(StrengthForm::kMixHeading))->text(),
                         QString::fromUtf16(s.heading));
                QCOMPARE(d->entry(StrengthForm::kWaterEntry)->isEnabled(), s.waterEnabled);
                QCOMPARE(d->entry(StrengthForm::kWaterEntry)->text(), QStringLiteral("165"));
                QCOMPARE(clipped(d), QString());
                d->button(kAbortButtonId)->click();
            });
        }
    }

    // Showing the diffusion form clears its back flag, so that Next after a Back gives Next.
    void diffusionShowClearsTheBackFlag() {
        FormOwner o;
        CDiffusionDlg form(&o.window, o.messages);
        form.backRequested = 1;
        int flagWhileShown = -1;
        const int result = showForm(&form, [&](StepDialog* d) {
            flagWhileShown = form.backRequested;
            d->button(kNextButtonId)->click();
        });
        QCOMPARE(result, kDialogAccepted);
        QCOMPARE(flagWhileShown, 0);
        QCOMPARE(outcomeOf(result, form.backRequested), StepOutcome::Next);
    }

    // Ep is entered in every case of the prediction, not only when the test result is known.
    void dynModulusEpEntryStaysEnabledInEveryCase() {
        FormOwner o;
        CDynModulusDlg form(&o.window, o.messages);
        form.modPredictionCase = 5; // outside the group: no button pressed
        showForm(&form, [](StepDialog* d) {
            for (int id : {DynModulusForm::kTestKnown, DynModulusForm::kStandardConditions,
                           DynModulusForm::kOtherCase}) {
                QVERIFY(!d->button(id)->isChecked());
            }
            for (int id : {DynModulusForm::kTestKnown, DynModulusForm::kStandardConditions,
                           DynModulusForm::kOtherCase}) {
                d->button(id)->click();
                QVERIFY(d->entry(DynModulusForm::kEpEntry)->isEnabled());
            }
            d->button(kAbortButtonId)->click();
        });
    }
};

QTEST_MAIN(FormControlsTest)
#include "form_controls_test.moc"
