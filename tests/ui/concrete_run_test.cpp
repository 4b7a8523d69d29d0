// Whole runs through the real step forms on the result form: the typical run (carbonation
// only, verification method, from the root) and runs with all four items in each method.
// Each run is made twice, by typing into the real forms and through the core with scripted
// forms given the same entries, and every box of the result form must read the same.
#include "app/main_frame.h"
#include "core/fakes.h"
#include "ui/step_dialog.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"
#include "widget_test_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <map>
#include <string>
#include <vector>

using namespace vorla;
using vorla::testing::ModalScript;

namespace {

// What a person enters in one form before pressing Next: texts by entry, the pressed button
// of each group (by its first button), and for the selection form the items ticked.
struct FormInput {
    const char* form; // the scripted form's name
    QString title;
    std::map<int, std::string> texts = {};
    std::map<int, int> groups = {};
    int items = -1; // selection form: bit 0 carbonation ... bit 3 watertightness
};

const int kItemBoxes[] = {SelectMethodForm::kCarbonationBox, SelectMethodForm::kChlorideBox,
                          SelectMethodForm::kFreezeThawBox, SelectMethodForm::kWatertightBox};

using Run = std::vector<FormInput>;
using BoxTexts = QMap<Box, QString>;

FormInput selection(int method, int items) {
    return {"SelectMethod",
            QStringLiteral("照査方法･照査項目の選択"),
            {},
            {{SelectMethodForm::kVerifyValues, method}},
            items};
}

FormInput commonItems(const char* cover) {
    return {"CommonItems",
            QStringLiteral("共通事項の入力"),
            {{CommonItemsForm::kDesignLifeEntry, "100"}, {CommonItemsForm::kCoverEntry, cover}},
            {{CommonItemsForm::kGammaIGeneral, 0}, {CommonItemsForm::kGammaCManual, 3}}};
}

const FormInput kCarbonation{"Carbonation",
                             QStringLiteral("2．2　中性化に関する照査"),
                             {{CarbonationForm::kGammaCbEntry, "1.15"}},
                             {{CarbonationForm::kHardToDry, 0}}};
const FormInput kChloride{"Chloride",
                          QStringLiteral("2．3　塩化物イオンの進入に伴う鋼材腐食に関する照査"),
                          {{ChlorideForm::kDistanceEntry, "1.0"},
                           {ChlorideForm::kClimEntry, "1.2"},
                           {ChlorideForm::kGammaClEntry, "1.3"}},
                          {{ChlorideForm::kSplashZone, 2}}};
const FormInput kFreezeThaw{"FreezeThaw",
                            QStringLiteral("2．4　凍結融解作用に関する照査"),
                            {},
                            {{FreezeThawForm::kCellButtons[0], 0}}};
const FormInput kWatertight{"Watertight",
                            QStringLiteral("2．7　水密性の照査"),
                            {{WatertightForm::kQMaxEntry, "2"},
                             {WatertightForm::kAreaEntry, "10"},
                             {WatertightForm::kThicknessEntry, "100"},
                             {WatertightForm::kHeadEntry, "1000"},
                             {WatertightForm::kGammaPnEntry, "1.15"},
                             {WatertightForm::kGammaCEntry, "1.0"}}};

FormInput strength(const char* opc, bool water) {
    FormInput f{"Strength",
                QStringLiteral("6．4．2　強度の照査"),
                {{StrengthForm::kOpcEntry, opc},
                 {StrengthForm::kFlyAshEntry, "0"},
                 {StrengthForm::kSlagEntry, "0"},
                 {StrengthForm::kFckEntry, "24"},
                 {StrengthForm::kCoefAEntry, "-14.6"},
                 {StrengthForm::kCoefBEntry, "24.5"},
                 {StrengthForm::kVariationEntry, "10"}}};
    if (water) {
        f.texts[StrengthForm::kWaterEntry] = "165"; // disabled in the optimal-W/C method
    }
    return f;
}

const FormInput kCarbRate{"CarbRate",
                          QStringLiteral("6．4．3　中性化速度係数の照査"),
                          {{CarbRateForm::kGammaPEntry, "1.1"},
                           {CarbRateForm::kCoefAEntry, "-3.57"},
                           {CarbRateForm::kCoefBEntry, "9.0"}}};
const FormInput kDiffusion{"Diffusion",
                           QStringLiteral("6．4．4　塩化物イオンに対する拡散係数の照査"),
                           {{DiffusionForm::kGammaPEntry, "1.2"}}};
const FormInput kDynModulus{"DynModulus",
                            QStringLiteral("6．4．5　相対動弾性係数の照査"),
                            {{DynModulusForm::kGammaPEntry, "1.0"}},
                            {{DynModulusForm::kTestKnown, 1}}};
const FormInput kPermeability{
    "Permeability",
    QStringLiteral("6．4．8　透水係数の照査"),
    {{PermeabilityForm::kKpEntry, "0.01"}, {PermeabilityForm::kGammaPEntry, "1.0"}}};

Run allFour(int method) {
    return {selection(method, 0b1111),
            commonItems("50"),
            kCarbonation,
            kChloride,
            kFreezeThaw,
            kWatertight,
            strength(method == 0 ? "300" : "1", method == 0),
            kCarbRate,
            kDiffusion,
            kDynModulus,
            kPermeability};
}

// Types the input into the real form as a person would and presses Next.
void enter(QWidget* w, const FormInput& in) {
    auto* dialog = qobject_cast<ui::StepDialog*>(w);
    QVERIFY2(dialog, qPrintable(w->windowTitle()));
    QCOMPARE(dialog->windowTitle(), in.title);
    auto* form = dynamic_cast<StepForm*>(dialog);
    QVERIFY(form);
    for (const FieldBinding& b : form->bindings()) {
        const auto pressed = in.groups.find(b.controlId);
        if (b.kind == FieldKind::ButtonGroup && pressed != in.groups.end()) {
            dialog->button(b.buttonIds[static_cast<std::size_t>(pressed->second)])->click();
        }
    }
    for (int bit = 0; in.items >= 0 && bit < 4; ++bit) {
        QAbstractButton* box = dialog->button(kItemBoxes[bit]);
        if (box->isChecked() != (((in.items >> bit) & 1) != 0)) {
            box->click();
        }
    }
    for (const auto& [id, text] : in.texts) {
        QVERIFY2(dialog->entry(id)->isEnabled(), qPrintable(QString::number(id)));
        testing::typeInto(dialog, QStringLiteral("id%1").arg(id), qs(text));
    }
    dialog->button(ui::kNextButtonId)->click();
}

// Runs handler on a shown window; a handler that failed leaves no window open behind it.
ModalScript::Handler guarded(ModalScript::Handler handler) {
    return [handler = std::move(handler)](QWidget* w) {
        QPointer<QWidget> guard(w);
        handler(w);
        if (guard && guard->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(guard.data())) {
                d->reject();
            }
        }
    };
}

// The same entries through the core: the bench the real run is compared with.
void runThroughTheCore(testing::Bench& b, const Run& run) {
    for (const FormInput& in : run) {
        testing::Answer a;
        a.form = in.form;
        a.texts = in.texts;
        a.groups = in.groups;
        if (in.items >= 0) {
            a.edit = testing::tickingItems(in.items);
        }
        b.answer(a);
    }
    b.run();
}

QStringList messagesOf(const testing::Bench& b) {
    QStringList texts;
    for (const testing::Message& m : b.messages.log) {
        texts << qs(m.caption) + QLatin1Char('|') + qs(m.text);
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Run)
Q_DECLARE_METATYPE(BoxTexts)

class ConcreteRunTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void runsAsThroughTheCore_data() {
        QTest::addColumn<Run>("run");
        QTest::addColumn<BoxTexts>("boxes");
        QTest::addColumn<bool>("endsAtTheRoot");
        // The run of the overview: ylim 20, yd 20, αd and αk 1.74; W/B 0.55, f'cp 29.95 and
        // "OK"; αp 1.38 and, with 1.1 · 1.38 <= 1.74, "OK".
        QTest::addRow("typical run, carbonation only, verification method")
            << Run{selection(0, 0b0001), commonItems("30"), kCarbonation, strength("300", true),
                   kCarbRate}
            << BoxTexts{{Box::CarbRemain, "10.0"}, {Box::YLim, "20.00"},
                        {Box::YD, "20.00"},        {Box::AlphaD, "1.74"},
                        {Box::AlphaK, "1.74"},     {Box::WbRatio, "0.55"},
                        {Box::Fcp, "29.95"},       {Box::VerdictStrength, "OK"},
                        {Box::AlphaP, "1.38"},     {Box::VerdictCarbonation, "OK"}}
            << true;
        // W/B = 165 / 300 puts w on 55 %, so Ep = 85 = γp·Ek passes at equality.
        QTest::addRow("all four items, verification method")
            << allFour(0)
            << BoxTexts{{Box::VerdictCarbonation, "OK"}, {Box::VerdictChloride, "NG"},
                        {Box::VerdictFreezeThaw, "OK"},  {Box::VerdictPermeability, "OK"},
                        {Box::VerdictStrength, "OK"},    {Box::ModP, "85.00"}}
            << false;
        QTest::addRow("all four items, optimal W/C")
            << allFour(1)
            << BoxTexts{{Box::WcCarbonation, "0.62"}, {Box::WcChloride, "0.35"},
                        {Box::WcFreezeThaw, "0.55"},  {Box::VerdictPermeability, "OK"},
                        {Box::WbRatio, "0.57"},       {Box::VerdictCarbonation, ""},
                        {Box::VerdictChloride, ""},   {Box::VerdictFreezeThaw, ""},
                        {Box::VerdictStrength, ""}}
            << false;
    }

    void runsAsThroughTheCore() {
        QFETCH(Run, run);
        QFETCH(BoxTexts, boxes);
        QFETCH(bool, endsAtTheRoot);

        testing::Bench core;
        runThroughTheCore(core, run);
        QVERIFY(core.script.unexpected.empty());
        QVERIFY(core.script.unused().empty());

        app::CMainFrame frame;
        frame.show();
        ui::CVorlaView* view = frame.view();
        view->onInitialUpdate();
        ModalScript script;
        QStringList notices;
        for (const FormInput& in : run) {
            script.then(QString::fromLatin1(in.form), guarded([&in](QWidget* w) { enter(w, in); }));
            for (const QString& m : messagesOf(core)) {
                // The notice of the selection form comes right after it.
                if (in.items >= 0 && m.startsWith(QStringLiteral("注意：透水性"))) {
                    notices << m;
                    script.then(testing::acceptMessage);
                }
            }
        }
        QTest::mouseClick(view->startButton(), Qt::LeftButton);

        // The real forms come as the scripted ones did, the same passed with their values.
        const auto names = [](const std::vector<std::string>& forms) {
            QStringList list;
            for (const std::string& form : forms) {
                list << qs(form);
            }
            return list;
        };
        QCOMPARE(script.forms, names(core.script.shown));
        QCOMPARE(script.passed, names(core.script.passed));
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(script.shown.filter(QStringLiteral("|")), notices);
        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        for (const BoxRow& b : kResultBoxes) {
            QCOMPARE(view->box(b.id)->text(), qs(core.boxes.text(b.id)));
        }
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
            QCOMPARE(view->box(it.key())->text(), it.value());
        }
        ui::StepTreeWidget* tree = view->tree();
        const StepIndex last = endsAtTheRoot ? StepIndex::Root : StepIndex::Permeability;
        QCOMPARE(core.selected(), last);
        QCOMPARE(tree->selectedItem(), view->record().treeItems[toInt(last)]);
    }

    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }
};

QTEST_MAIN(ConcreteRunTest)
#include "concrete_run_test.moc"
#include "ui/qt_text.h"
