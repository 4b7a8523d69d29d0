// The eleven step forms of a run, one table row a form, the rows named by the step registry:
// every text shown exactly as the form shows it with its figures, nothing clipped or
// overlapping, Next the default button, the forms up to watertightness at the fixed outer size;
// the controls of the templates that reach nothing; the keyboard alone and the Alt mnemonics;
// Escape and the close box; the placement beside the main window; and names for a screen
// reader.
#include "form_checks.h"
#include "procedure/step_forms.h"
#include "procedure/step_registry.h"
#include "ui/common_items_dlg.h"
#include "ui/formula_figure.h"
#include "ui/step_dialog.h"
#include "ui/step_form_factory.h"
#include "widget_test_support.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace vorla;
using namespace vorla::ui;
using vorla::testing::addRowsShownBothWays;
using vorla::testing::addStepRow;
using vorla::testing::clipped;
using vorla::testing::coreForm;
using vorla::testing::figuresOf;
using vorla::testing::formName;
using vorla::testing::FormOwner;
using vorla::testing::guarded;
using vorla::testing::ModalScript;
using vorla::testing::overlapping;
using vorla::testing::showForm;
using vorla::testing::Shown;
using vorla::testing::visibleTexts;

namespace {

// The rows of every form of the step order from the position on.
void addRowsFrom(int position) {
    // A position of kStepCount or more adds no rows. A negative one would wrap in the cast to
    // std::size_t and read outside kStepOrder, so the argument must be 0 or more.
    for (int i = position; i < kStepCount; ++i) {
        // addStepRow fills the step column itself, so the row is complete only in a table whose
        // single column is "step", as in accessibleNames_data.
        addStepRow(kStepOrder[static_cast<std::size_t>(i)].item);
    }
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once a row and reads its columns with QFETCH. Forms are shown
// modally here, so the checks run in a handler while the form is up, and the handler also has to
// close it.
class StepFormsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls this after each row, when the locals of the test function are already
    // destroyed. A form left on the screen therefore fails the row that left it, not a later one.
    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }

    // The texts exactly as the forms show them: long lines are not split.
    // clang-format off
    void textsAndFigures_data() {
        // The values streamed into a row follow the order of these columns. addStepRow supplies
        // the step, so the first value after it is the title.
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        // Compared as a whole list, so the order counts as well as the numbers, and an empty list
        // demands a form without figures.
        QTest::addColumn<QList<int>>("figures");
        QTest::addColumn<bool>("fixedSize"); // the outer size of 500 x 300 pixels
        // No two controls cover each other; the common items form draws the subscript i into
        // the gap of its "γ　= 1.0" and "γ　= 1.1", as its template places them.
        QTest::addColumn<bool>("apart");
        // The cancel button reads ｷｬﾝｾﾙ here and in the freeze-thaw row but 中断 in the others, so
        // textsAndFigures presses it by its id.
        addStepRow(StepIndex::SelectMethod) << QStringLiteral("照査方法･照査項目の選択")
            << QStringList{"照査方法の選択", "入力値に基づく照査", "構造物の照査によって得られる特性値（設計値）と、配合（W/C)を入力して得られる予測値とを比較･照査する", "最適なW/Cの計算",
                           "構造物の照査によって得られた特性値（設計値）をもとに、最適なW/Cを計算する", "照査項目の選択（複数可）", "中性化に関する照査",
                           "OPCを用いてW/Cを50%以下とする場合は一般に照査をしなくて良い", "塩化物イオンに対する照査",
                           "外部から塩化物の影響を受けない環境条件（海岸線から3㎞以上）の場合、練混ぜ時にコンクリート中に含まれる塩化物イオンの総量が規定以下であれば、一般に照査をしなくて良い",
                           "凍結融解作用に関する照査", "水密性の照査", "OK", "ｷｬﾝｾﾙ"}
            << QList<int>{} << true << true;
        addStepRow(StepIndex::CommonItems) << QStringLiteral("共通事項の入力")
            << QStringList{"構造物の設計耐用年数 t ", "ｔ =", "年", "構造物の設計かぶり c ", "ｃ =", "mm", "構造物係数 γi ", "一般", "γ　= 1.0", "i",
                           "重要構造物", "γ　= 1.1", "コンクリートの材料係数 γc ", "設計箇所が構造物の上面以外の部位　　 γc = 1．0", "設計箇所が構造物の上面の部位",
                           "構造物中のコンクリートと標準養生供試体の間で品質に差が生じる可能性のある場合　　　　　　γc = 1．3　推奨",
                           "構造物中のコンクリートと標準養生供試体の間で品質に差が生じない場合　　　　　　　　　　　　　　　　　 γc = 1．0", "手動入力", "γc =", "戻る（&B）", "中断",
                           "次へ(&N)"}
            << QList<int>{} << true << false;
        // The unit here is the single character "㎜", while the common items use the two letters
        // "mm". The comparison is exact, so one does not stand for the other.
        addStepRow(StepIndex::Carbonation) << QStringLiteral("2．2　中性化に関する照査")
            << QStringList{"環境作用の程度を表す係数 βe ", "乾燥しがたい環境　（北向きの面など）", "βe = 1.0",
                           "乾燥しやすい環境　（南向きの面など）", "βe = 1.6", "αdの安全係数　γcb　", "γcb　=",
                           "中性化残り　c_k ", "c_k　=", "㎜", "次へ(&N)", "中断", "戻る（&B）"}
            << QList<int>{130, 145, 146, 167} << true << true;
        // The three hidden distance buttons are not in this list. The test looks for listed texts
        // and would not notice an additional one, so hiddenButtons checks them by id.
        addStepRow(StepIndex::Chloride) << QStringLiteral("2．3　塩化物イオンの進入に伴う鋼材腐食に関する照査")
            << QStringList{"コンクリート表面における塩化物イオン濃度 Co", "海岸からの距離", "飛沫帯", "汀線付近",
                           "それ以外（0．0～3．0㎞）", "海面からの高さ", "m", "㎞", "鋼材腐食発生限界濃度 Clim ",
                           "Clim =", "kgf/m3", "Cdのばらつきを考慮した安全係数 γcl", "γcl =", "ひび割れの有無",
                           "コンクリートがひび割れを有し、［設計編］7.4.2 に示す許容ひび割れ幅以下である場合",
                           "次へ(&N)", "中断", "戻る（&B）"}
            << QList<int>{147, 150} << true << true;
        // The leading space of " 断面が一般の 場合" and the wide spaces inside the next text belong to the
        // expected strings. Trimming either side would break the match.
        addStepRow(StepIndex::FreezeThaw) << QStringLiteral("2．4　凍結融解作用に関する照査")
            << QStringList{"凍害に関するコンクリート構造物の性能を満足するための相対動弾性係数の最小限界値　Emin (%)",
                           "気象状況が激しい場合または凍結融解がしばしば繰り返される場合",
                           "気象作用が激しくない場合、氷点下の気温になることがまれな場合", "断面が薄い場合",
                           " 断面が一般の 場合", "　しばしば水で　飽和される場合", "普通の露出状態の場合", "85", "70",
                           "60", "次へ(&N)", "ｷｬﾝｾﾙ", "戻る（&B）"}
            << QList<int>{151} << true << true;
        addStepRow(StepIndex::Watertight) << QStringLiteral("2．7　水密性の照査")
            << QStringList{"単位時間あたりの許容透水量　Qmax", "m3/s", "透水経路の断面に相当する",
                           "コンクリートの全断面積　A", "㎡", "構造物内面と外面の水頭差　h　", "mm", "設計断面厚さ　L　",
                           "Qdのばらつきを考慮した安全係数　γpn", "γpn =", "コンクリートの材料係数　γc　", "γc =",
                           "次へ(&N)", "中断", "戻る（&B）"}
            << QList<int>{152, 153} << true << true;
        // From this row on fixedSize is false and the outer size is not compared here. The
        // placement test still demands at least 500 x 300 pixels of these forms.
        addStepRow(StepIndex::Strength) << QStringLiteral("6．4．2　強度の照査")
                                  << QStringList{"コンクリートの設計基準強度 f'ck",
                                                 "N/m㎡",
                                                 "強度計算の係数",
                                                 "a=",
                                                 "b=",
                                                 "セメントの配合",
                                                 "水",
                                                 "OPC",
                                                 "フライ　アッシュ",
                                                 "高炉　スラグ",
                                                 "コンクリートの圧縮",
                                                 "強度の変動係数　V(%)",
                                                 "V =",
                                                 "%",
                                                 "次へ(&N)",
                                                 "中断",
                                                 "戻る（&B）"}
                                  << QList<int>{155, 158, 159} << false << true;
        // The symbol is made of separate texts, so "γ", "p" and "=" are looked up one by one and
        // not as one string.
        addStepRow(StepIndex::CarbRate) << QStringLiteral("6．4．3　中性化速度係数の照査")
            << QStringList{"αpの精度に対する安全係数　γp　",
                           "γ",
                           "p",
                           "=",
                           "（1．1推奨、1．0～1．3）",
                           "予測値の回帰式",
                           "a=",
                           "b=",
                           "初期値は普通ポルトランドセメント　あるいは中庸熱ポルトランドセメントを用いた回帰式",
                           "次へ(&N)",
                           "中断",
                           "戻る（&B）"}
            << QList<int>{160, 161} << false << true;
        addStepRow(StepIndex::Diffusion) << QStringLiteral("6．4．4　塩化物イオンに対する拡散係数の照査")
            << QStringList{"Dpの精度に対する安全係数　γp　",
                           "γ",
                           "p",
                           "=",
                           "1.2推奨(1.0-1.3)",
                           "拡散係数の予測式",
                           "a=",
                           "b=",
                           "c=",
                           "次へ(&N)",
                           "中断",
                           "戻る（&B）"}
            << QList<int>{162, 163} << false << true;
        // Next is written with wide parentheses here, "次へ（&N）", and with narrow ones on the other
        // forms. The ampersand gives Alt+N in either case, which mnemonicsGiveBackAndNext presses.
        addStepRow(StepIndex::DynModulus) << QStringLiteral("6．4．5　相対動弾性係数の照査")
            << QStringList{"コンクリートの凍結融解試験QENT-G501を行い、相対動弾性係数の予測値が分かっている場合",
                           "凍結融解作用条件がQENT-G501における条件と同程度であり、標準の材料を選定し空気量が4-7%である場合",
                           "上記以外の場合",
                           "相対動弾性係数の予測値　Ep",
                           "予測値　E",
                           "p",
                           "=",
                           "%",
                           "Epの精度に関する安全係数　γp　（一般に1．0）",
                           "γ",
                           "1．0～1．3",
                           "次へ（&N）",
                           "中断",
                           "戻る（&B）"}
            << QList<int>{164} << false << true;
        addStepRow(StepIndex::Permeability) << QStringLiteral("6．4．8　透水係数の照査")
            << QStringList{"透水係数の予測値　Kp　",
                           "K",
                           "p",
                           "=",
                           "m/s",
                           "予測値の精度に関する安全係数　γp　 ",
                           "(一般に 1.0-1.3)",
                           "γ",
                           "次へ(&N)",
                           "中断",
                           "戻る（&B）"}
            << QList<int>{157} << false << true;
    }
    // clang-format on

    void textsAndFigures() {
        QFETCH(StepIndex, step);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, figures);
        QFETCH(bool, fixedSize);
        QFETCH(bool, apart);
        FormOwner o;
        // Declared after its owner, so the form is destroyed first, while the owner's window and
        // messages still exist.
        const std::unique_ptr<StepDialog> form = o.makeForm(step);
        StepDialog* dialog = form.get();
        QVERIFY(dialog);
        // QCOMPARE and QVERIFY return from the function they stand in. Inside this handler they
        // leave the lambda, not the test function, so the result is still compared after showForm
        // returns.
        const int result = showForm(dialog, [&](StepDialog* d) {
            QCOMPARE(d->windowTitle(), title);
            const QStringList shown = visibleTexts(d);
            for (const QString& t : texts) {
                // Looks in one direction only: each listed text must be shown. How often it is
                // shown, or what else is, makes no difference.
                QVERIFY2(shown.contains(t), qPrintable(t));
            }
            QCOMPARE(figuresOf(d), figures);
            // An empty string means that nothing is clipped. Comparing strings and not a flag puts
            // the offending text into the failure message; overlapping works the same way.
            QCOMPARE(clipped(d), QString());
            if (apart) {
                QCOMPARE(overlapping(d), QString());
            }
            if (fixedSize) {
                // frameGeometry counts the title bar and borders, which size() leaves out, so this
                // is the outer size.
                QCOMPARE(d->frameGeometry().size(), QSize(kStepFormWidth, kStepFormHeight));
            }
            // Read by property name, which needs no cast to QPushButton. A widget without the
            // property gives an invalid QVariant, which counts as false and fails.
            QVERIFY(d->button(kNextButtonId)->property("default").toBool());
            // Ends the modal show. The cancelled result checked below proves that the handler got
            // this far and that the button works.
            d->button(kAbortButtonId)->click();
        });
        QCOMPARE(result, kDialogCancelled);
    }

    // Controls of the templates that reach nothing: hidden and disabled, never pressed.
    void hiddenButtons_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<QList<int>>("ids");
        addStepRow(StepIndex::Carbonation) << QList<int>{
            CarbonationForm::kOrdinarySalt, CarbonationForm::kSaltAffected}; // the salt environment
        addStepRow(StepIndex::Chloride)
            << QList<int>{ChlorideForm::kZone250m, ChlorideForm::kZone500m,
                          ChlorideForm::kZone1km}; // the distances
    }

    void hiddenButtons() {
        QFETCH(StepIndex, step);
        QFETCH(QList<int>, ids);
        FormOwner o;
        auto form = o.makeForm(step);
        showForm(form.get(), [&](StepDialog* d) {
            for (int id : ids) {
                // isHidden asks for the button's own hidden state. A test of isVisible would also
                // pass for a button whose parent is merely not shown.
                QVERIFY(d->button(id)->isHidden());
                QVERIFY(!d->button(id)->isEnabled());
                // A hidden button that started out checked would be a choice the user could
                // neither see nor undo.
                QVERIFY(!d->button(id)->isChecked());
            }
            d->button(kAbortButtonId)->click();
        });
    }

    // Tab reaches every entry in reading order and the values typed go into the members. In a
    // group of buttons Space presses the first and the Down arrow moves the press on to the
    // next; where the group comes first it is the first Tab stop. Enter is Next.
    void usableWithTheKeyboardAlone_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<int>("group");       // first button of the group chosen by keys; 0: none
        QTest::addColumn<bool>("groupFirst"); // the group is the first Tab stop
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<Shown>("shown");
        // One line a form. The way of showing is not part of it, because addRowsShownBothWays adds
        // that column.
        struct Row {
            StepIndex step;
            int group;
            bool groupFirst;
            QList<int> entries;
        };
        // The entries stand in the expected Tab order, since the list is compared with the order
        // in which they are reached. A number field left out of the list must not end up with the
        // value the test would have typed for it.
        const Row rows[] = {
            {StepIndex::Carbonation,
             CarbonationForm::kHardToDry,
             true,
             {CarbonationForm::kGammaCbEntry}},
            {StepIndex::Chloride,
             ChlorideForm::kSplashZone,
             true,
             {ChlorideForm::kHeightEntry, ChlorideForm::kClimEntry, ChlorideForm::kGammaClEntry}},
            {StepIndex::FreezeThaw, FreezeThawForm::kCellButtons[0], true, {}},
            {StepIndex::Watertight,
             0,
             false,
             {WatertightForm::kQMaxEntry, WatertightForm::kAreaEntry, WatertightForm::kHeadEntry,
              WatertightForm::kThicknessEntry, WatertightForm::kGammaPnEntry,
              WatertightForm::kGammaCEntry}},
            {StepIndex::Strength,
             0,
             false,
             {StrengthForm::kWaterEntry, StrengthForm::kOpcEntry, StrengthForm::kFlyAshEntry,
              StrengthForm::kSlagEntry, StrengthForm::kFckEntry, StrengthForm::kCoefAEntry,
              StrengthForm::kCoefBEntry, StrengthForm::kVariationEntry}},
            {StepIndex::CarbRate,
             0,
             false,
             {CarbRateForm::kGammaPEntry, CarbRateForm::kCoefAEntry, CarbRateForm::kCoefBEntry}},
            {StepIndex::Diffusion,
             0,
             false,
             {DiffusionForm::kGammaPEntry, DiffusionForm::kCoefAEntry, DiffusionForm::kCoefBEntry,
              DiffusionForm::kCoefCEntry}},
            {StepIndex::DynModulus,
             DynModulusForm::kTestKnown,
             false,
             {DynModulusForm::kEpEntry, DynModulusForm::kGammaPEntry}},
            {StepIndex::Permeability,
             0,
             false,
             {PermeabilityForm::kKpEntry, PermeabilityForm::kGammaPEntry}},
        };
        for (const Row& r : rows) {
            // The lambda fills the three middle columns. The helper puts the step before them and
            // the way of showing after them, matching the order of addColumn above.
            addRowsShownBothWays(r.step, "", [&](QTestData& row) -> QTestData& {
                return row << r.group << r.groupFirst << r.entries;
            });
        }
    }

    void usableWithTheKeyboardAlone() {
        QFETCH(StepIndex, step);
        QFETCH(int, group);
        QFETCH(bool, groupFirst);
        QFETCH(QList<int>, entries);
        QFETCH(Shown, shown);
        FormOwner o(shown);
        auto form = o.makeForm(step);
        // The cast gives null for the other forms. A disabled entry takes no focus, so without
        // this step kWaterEntry would never be reached and the row would fail.
        if (auto* strength = dynamic_cast<StrengthForm*>(form.get())) {
            // The water entry is enabled in the verification method only.
            strength->method = Method::VerifyEnteredValues;
        }
        int second = 0; // the group's second button, which the Down arrow presses
        for (const FieldBinding& b : coreForm(form.get()).bindings()) {
            // A group is bound under the id of its first button, which is the id the table gives.
            // The group needs at least two buttons for at(1).
            if (b.kind == FieldKind::ButtonGroup && b.controlId == group) {
                second = b.buttonIds.at(1);
            }
        }
        // Stops a row whose group has no matching binding before button(0) could be asked for in
        // chooseByKeys.
        QVERIFY(group == 0 || second != 0);
        // Where the group is the first Tab stop the focus is not set but checked, which proves
        // that the form opens on it. Elsewhere the focus is put there by hand.
        const auto chooseByKeys = [&](StepDialog* d) {
            if (!groupFirst) {
                d->button(group)->setFocus();
            }
            QCOMPARE(d->focusWidget(), d->button(group));
            QTest::keyClick(d->focusWidget(), Qt::Key_Space);
            QVERIFY(d->button(group)->isChecked());
            // In an exclusive group Qt moves both the focus and the check with the arrow keys, so
            // the first button must be released as the second is pressed.
            QTest::keyClick(d->focusWidget(), Qt::Key_Down);
            QVERIFY(!d->button(group)->isChecked());
            QVERIFY(d->button(second)->isChecked());
        };
        const int result = showForm(form.get(), [&](StepDialog* d) {
            QApplication::setActiveWindow(d);
            // Must come before the Tab loop, which moves the focus away from the first stop.
            if (group != 0 && groupFirst) {
                chooseByKeys(d);
            }
            QList<int> reached;
            // Tab goes round the form without end, so the limit of 40 turns a missing entry into a
            // failed comparison instead of an endless loop. With no entries, as for freeze-thaw,
            // the loop does not run at all.
            for (int i = 0; i < 40 && reached.size() < entries.size(); ++i) {
                QVERIFY(d->focusWidget());
                auto* edit = qobject_cast<QLineEdit*>(d->focusWidget());
                // Only editable entries count: a read-only one may take the focus, and a line edit
                // without an "id" name is not an entry of the form.
                if (edit && !edit->isReadOnly() &&
                    edit->objectName().startsWith(QLatin1String("id"))) {
                    // The object name is "id" and the control id, so "id1034" would give 1034.
                    const int id = edit->objectName().mid(2).toInt();
                    if (!reached.contains(id)) {
                        reached << id;
                        // Selects what the entry already holds, so that the typed number replaces
                        // it and is not appended.
                        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                        // Each entry gets a number of its own, 34 for an id of 1034, so a value
                        // that landed in the wrong member shows up below.
                        QTest::keyClicks(edit, QString::number(id - 1000));
                    }
                }
                // Pressed after the last entry too, so the focus has left it before Enter is
                // given.
                QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(reached, entries);
            if (group != 0 && !groupFirst) {
                chooseByKeys(d);
            }
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(result, kDialogAccepted);
        for (const FieldBinding& b : coreForm(form.get()).bindings()) {
            if (b.kind == FieldKind::Number) {
                const bool typed = entries.contains(b.controlId);
                // Compares two truths: a listed entry must have stored its id less 1000, and an
                // unlisted one must not. The numbers are small whole ones, so exact equality is
                // sound.
                QCOMPARE(*b.number == b.controlId - 1000, typed);
            } else if (b.kind == FieldKind::ButtonGroup) {
                // The stored choice counts from 0. This is asked of each button group the form
                // binds, not just of the one named in the row.
                QCOMPARE(b.integer.get(), 1); // the second button of the group
            }
        }
        QVERIFY(o.messages.log.isEmpty());
    }

    // Alt+N is Next and Alt+B is Back on every step form. (The selection form has no Back;
    // the common items form's mnemonics are in its keyboard test, with entries it can read.)
    void mnemonicsGiveBackAndNext_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<int>("key");
        // Next and Back both end the form with kDialogAccepted, so this flag is what tells them
        // apart: 0 after Next, 1 after Back.
        QTest::addColumn<int>("backRequested");
        QTest::addColumn<Shown>("shown");
        for (int i = stepPosition(StepIndex::Carbonation); i < kStepCount; ++i) {
            const StepIndex step = kStepOrder[static_cast<std::size_t>(i)].item;
            addRowsShownBothWays(step, " Alt+N", [](QTestData& row) -> QTestData& {
                return row << int(Qt::Key_N) << 0;
            });
            addRowsShownBothWays(step, " Alt+B", [](QTestData& row) -> QTestData& {
                return row << int(Qt::Key_B) << 1;
            });
        }
    }

    void mnemonicsGiveBackAndNext() {
        QFETCH(StepIndex, step);
        QFETCH(int, key);
        QFETCH(int, backRequested);
        QFETCH(Shown, shown);
        FormOwner o(shown);
        auto form = o.makeForm(step);
        ModalScript script;
        script.then([&](QWidget* w) {
            // Turns null if the form is deleted while the handler waits, so the checks below never
            // touch a dead widget.
            QPointer<QWidget> guard(w);
            // A lambda of its own, because a failed check returns from it alone. The handler then
            // still reaches the code that closes the form.
            const auto press = [&] {
                w->activateWindow();
                // Mnemonics are shortcuts, and Qt delivers those in the active window only, so the
                // key has to wait for the activation.
                QVERIFY(QTest::qWaitForWindowActive(w));
                QTest::keyClick(w->focusWidget(), Qt::Key(key), Qt::AltModifier);
                QTRY_VERIFY(!guard || !guard->isVisible()); // the button clicks itself shortly
            };
            press();
            if (guard && guard->isVisible()) {
                // If the key did nothing, the form is closed here. showModal then returns and the
                // row fails on its result instead of blocking.
                static_cast<QDialog*>(guard.data())->reject();
            }
        });
        QCOMPARE(coreForm(form.get()).showModal(), kDialogAccepted);
        QCOMPARE(coreForm(form.get()).backRequested, backRequested);
    }

    // Escape and the close box give Abort on every form of a run, whatever its cancel button
    // says, and read nothing; in the step window its close box is the form's.
    void escapeAndCloseBoxAbort_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<Shown>("shown");
        for (const StepRow& row : kStepOrder) {
            for (const bool closeBox : {false, true}) {
                addRowsShownBothWays(row.item, closeBox ? " close box" : " escape",
                                     [&](QTestData& r) -> QTestData& { return r << closeBox; });
            }
        }
    }

    void escapeAndCloseBoxAbort() {
        QFETCH(StepIndex, step);
        QFETCH(bool, closeBox);
        QFETCH(Shown, shown);
        FormOwner o(shown);
        auto form = o.makeForm(step);
        StepForm& f = coreForm(form.get());
        // Set to a known value before the show, so the 0 checked afterwards means that neither way
        // of closing asked for Back.
        f.backRequested = 0;
        ModalScript script;
        script.then(guarded([&](QWidget* w) {
            if (closeBox) {
                // window() is the form itself when it has its own window, and the step window
                // around it otherwise.
                w->window()->close();
            } else {
                QWidget* target = w->focusWidget() ? w->focusWidget() : w;
                QTest::keyClick(target, Qt::Key_Escape);
            }
        }));
        QCOMPARE(f.showModal(), kDialogCancelled);
        QCOMPARE(f.backRequested, 0);
        // Proves that the handler ran, so a form that closed without ever being shown does not
        // pass.
        QVERIFY(script.done());
        QVERIFY(o.messages.log.isEmpty());
    }

    // Every form of the factory opens at the owner's outer top-left + (200, 78), at least
    // 500 x 300 pixels, with all of its content inside, no text clipped and no sizing; the
    // selection and common items forms fit that size exactly.
    void placement_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<Shown>("shown");
        for (const StepRow& row : kStepOrder) {
            addRowsShownBothWays(row.item, "", [](QTestData& r) -> QTestData& { return r; });
        }
    }

    void placement() {
        QFETCH(StepIndex, step);
        QFETCH(Shown, shown);
        FormOwner o(shown);
        auto form = o.makeForm(step);
        QVERIFY(form);
        ModalScript script;
        // Run for both shows of the same form. It ends by rejecting the form, without which the
        // first showModal would not return.
        const auto check = [&](QWidget* form) {
            QWidget* w = form->window(); // the form, or the step window that shows it
            QCOMPARE(w->windowTitle(), form->windowTitle());
            QCOMPARE(form->size(), w->size());
            QCOMPARE(w->frameGeometry().topLeft(),
                     o.window.frameGeometry().topLeft() + QPoint(200, 78));
            const QSize outer = w->frameGeometry().size();
            QVERIFY2(outer.width() >= 500 && outer.height() >= 300,
                     qPrintable(QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height())));
            if (step == StepIndex::SelectMethod || step == StepIndex::CommonItems) {
                QCOMPARE(outer, QSize(500, 300));
            }
            // Direct children only, because geometry() is relative to the parent. A nested widget
            // would be measured against the wrong rectangle.
            for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isHidden()) {
                    QVERIFY2(form->rect().contains(child->geometry()),
                             qPrintable(child->objectName()));
                }
            }
            const QString clippedText = clipped(form);
            QVERIFY2(clippedText.isEmpty(), qPrintable(clippedText));
            // Equal limits leave the window one possible size.
            QCOMPARE(w->minimumSize(), w->maximumSize()); // no sizing
            QVERIFY(!(w->windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
            static_cast<QDialog*>(form)->reject();
        };
        script.then(check);
        coreForm(form.get()).showModal();
        // With the owner's frame at (260, 140) the form must now open at (460, 218). A position
        // worked out once and kept from the first show would fail here.
        o.window.move(260, 140); // the form follows the owner on its next show
        script.then(check);
        coreForm(form.get()).showModal();
        QVERIFY(script.done());
    }

    // Every entry, button, frame and figure of every form has a name for a screen reader.
    void accessibleNames_data() {
        QTest::addColumn<StepIndex>("step");
        addRowsFrom(0);
    }

    void accessibleNames() {
        QFETCH(StepIndex, step);
        FormOwner o;
        auto dialog = o.makeForm(step);
        QVERIFY(dialog);
        // The form is never shown in this test, so its template is finished by a direct call
        // before the children are read.
        dialog->finishTemplate();
        // Searches at all depths, so controls inside a frame are checked as well.
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                qobject_cast<QGroupBox*>(w) || dynamic_cast<FormulaFigure*>(w)) {
                // A name of nothing but spaces counts as missing. The failure message gives the
                // form's title and the control's object name.
                QVERIFY2(!w->accessibleName().trimmed().isEmpty(),
                         qPrintable(dialog->windowTitle() + QLatin1Char(' ') + w->objectName()));
            }
        }
    }

    // An entry is named by its caption and its label, a button by its text without the
    // mnemonic's ampersand.
    void accessibleNamesOfTheCommonItems() {
        FormOwner o;
        CCommonItemsDlg common(&o.window, o.messages);
        // The caption "構造物の設計耐用年数 t " ends in a space and the label is "ｔ =". The name joins them
        // with a single space, not two.
        QCOMPARE(common.entry(CommonItemsForm::kDesignLifeEntry)->accessibleName(),
                 QStringLiteral("構造物の設計耐用年数 t ｔ ="));
        QCOMPARE(common.entry(CommonItemsForm::kGammaCManualEntry)->accessibleName(),
                 QStringLiteral("コンクリートの材料係数 γc γc ="));
        // The text is "戻る（&B）". The ampersand alone is dropped; the letter and its parentheses
        // stay in the name.
        QCOMPARE(common.button(kBackButtonId)->accessibleName(), QStringLiteral("戻る（B）"));
    }
};

// Defines main with the QApplication that widgets need. The .moc include has to follow because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StepFormsTest)
#include "step_forms_test.moc"
