// The texts and figures of the nine step forms of the verification, each in one table row:
// every text shown exactly as the form shows it, no text clipped, no controls overlapping,
// Next the default button, and the structure's forms at the fixed outer size.
#include "form_checks.h"
#include "procedure/step_forms.h"
#include "ui/formula_figure.h"
#include "ui/message_service.h"
#include "ui/step_form_factory.h"
#include "widget_test_support.h"

#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

using namespace vorla;
using namespace vorla::ui;
using vorla::testing::clipped;
using vorla::testing::coreForm;
using vorla::testing::figuresOf;
using vorla::testing::overlapping;
using vorla::testing::visibleTexts;

Q_DECLARE_METATYPE(vorla::StepIndex)

class StepFormsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The texts exactly as the forms show them: long lines are not split.
    // clang-format off
    void textsAndFigures_data() {
        QTest::addColumn<StepIndex>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("figures");
        QTest::addColumn<bool>("fixedSize"); // the outer size of 500 x 300 pixels
        QTest::addRow("carbonation")
            << StepIndex::Carbonation << QStringLiteral("2．2　中性化に関する照査")
            << QStringList{"環境作用の程度を表す係数 βe ", "乾燥しがたい環境　（北向きの面など）", "βe = 1.0",
                           "乾燥しやすい環境　（南向きの面など）", "βe = 1.6", "αdの安全係数　γcb　", "γcb　=",
                           "中性化残り　c_k ", "c_k　=", "㎜", "次へ(&N)", "中断", "戻る（&B）"}
            << QList<int>{130, 145, 146, 167} << true;
        QTest::addRow("chloride")
            << StepIndex::Chloride << QStringLiteral("2．3　塩化物イオンの進入に伴う鋼材腐食に関する照査")
            << QStringList{"コンクリート表面における塩化物イオン濃度 Co", "海岸からの距離", "飛沫帯", "汀線付近",
                           "それ以外（0．0～3．0㎞）", "海面からの高さ", "m", "㎞", "鋼材腐食発生限界濃度 Clim ",
                           "Clim =", "kgf/m3", "Cdのばらつきを考慮した安全係数 γcl", "γcl =", "ひび割れの有無",
                           "コンクリートがひび割れを有し、［設計編］7.4.2 に示す許容ひび割れ幅以下である場合",
                           "次へ(&N)", "中断", "戻る（&B）"}
            << QList<int>{147, 150} << true;
        QTest::addRow("freeze-thaw")
            << StepIndex::FreezeThaw << QStringLiteral("2．4　凍結融解作用に関する照査")
            << QStringList{"凍害に関するコンクリート構造物の性能を満足するための相対動弾性係数の最小限界値　Emin (%)",
                           "気象状況が激しい場合または凍結融解がしばしば繰り返される場合",
                           "気象作用が激しくない場合、氷点下の気温になることがまれな場合", "断面が薄い場合",
                           " 断面が一般の 場合", "　しばしば水で　飽和される場合", "普通の露出状態の場合", "85", "70",
                           "60", "次へ(&N)", "ｷｬﾝｾﾙ", "戻る（&B）"}
            << QList<int>{151} << true;
        QTest::addRow("watertightness")
            << StepIndex::Watertight << QStringLiteral("2．7　水密性の照査")
            << QStringList{"単位時間あたりの許容透水量　Qmax", "m3/s", "透水経路の断面に相当する",
                           "コンクリートの全断面積　A", "㎡", "構造物内面と外面の水頭差　h　", "mm", "設計断面厚さ　L　",
                           "Qdのばらつきを考慮した安全係数　γpn", "γpn =", "コンクリートの材料係数　γc　", "γc =",
                           "次へ(&N)", "中断", "戻る（&B）"}
            << QList<int>{152, 153} << true;
        QTest::addRow("strength") << StepIndex::Strength << QStringLiteral("6．4．2　強度の照査")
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
                                  << QList<int>{155, 158, 159} << false;
        QTest::addRow("carbonation rate")
            << StepIndex::CarbRate << QStringLiteral("6．4．3　中性化速度係数の照査")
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
            << QList<int>{160, 161} << false;
        QTest::addRow("chloride diffusion")
            << StepIndex::Diffusion << QStringLiteral("6．4．4　塩化物イオンに対する拡散係数の照査")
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
            << QList<int>{162, 163} << false;
        QTest::addRow("relative dynamic modulus")
            << StepIndex::DynModulus << QStringLiteral("6．4．5　相対動弾性係数の照査")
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
            << QList<int>{164} << false;
        QTest::addRow("permeability")
            << StepIndex::Permeability << QStringLiteral("6．4．8　透水係数の照査")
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
            << QList<int>{157} << false;
    }
    // clang-format on

    void textsAndFigures() {
        QFETCH(StepIndex, step);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, figures);
        QFETCH(bool, fixedSize);
        QMainWindow owner;
        QtMessageService messages{&owner};
        owner.resize(900, 700);
        owner.show();
        const std::unique_ptr<StepDialog> form = testing::makeStepDialog(step, &owner, messages);
        StepDialog* dialog = form.get();
        QVERIFY(dialog);
        testing::ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = static_cast<StepDialog*>(w);
            QCOMPARE(d->windowTitle(), title);
            const QStringList shown = visibleTexts(d);
            for (const QString& t : texts) {
                QVERIFY2(shown.contains(t), qPrintable(t));
            }
            QCOMPARE(figuresOf(d), figures);
            QCOMPARE(clipped(d), QString());
            QCOMPARE(overlapping(d), QString());
            if (fixedSize) {
                QCOMPARE(d->frameGeometry().size(), QSize(kStepFormWidth, kStepFormHeight));
            }
            QVERIFY(d->button(kNextButtonId)->property("default").toBool());
            d->button(kAbortButtonId)->click();
        });
        coreForm(dialog).showModal();
        QVERIFY(script.done());
    }

    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }
};

QTEST_MAIN(StepFormsTest)
#include "step_forms_test.moc"
