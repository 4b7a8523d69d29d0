// The chart panel "グラフ" on the main window: hidden and without its plugin at start-up, its
// toggle in the View menu and on the tool bar kept in the settings, the charts following a run
// step by step and New, the carbonation chart's curves and limit lines after the typical run,
// every chart after the all-items runs, and the PNG and SVG export.
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/language_choice.h"
#include "app/main_frame.h"
#include "charts/reliability_charts.h"
#include "charts/verification_charts.h"
#include "core/whole_runs.h"
#include "japanese_text.h"
#include "shell_test_support.h"
#include "shown_texts.h"
#include "ui/chart_backend.h"
#include "ui/chart_panel.h"
#include "ui/chart_plugin_loader.h"
#include "ui/result_form_widget.h"
#include "ui/step_tree_widget.h"
#include "ui/translation.h"
#include "ui/vorla_view.h"

#include <QAbstractSeries>
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QToolTip>
#include <QtTest>

using namespace vorla;
using vorla::testing::chartTexts;
using vorla::testing::panelTexts;

namespace {

// Gives the names in the chart's own order and leaves out hidden series, so a curve that exists
// but is not shown counts as absent.
QStringList seriesNames(ui::ChartPanel* panel, ChartId id) {
    QStringList names;
    // The search finds nothing as long as the canvas holds no chart view. The result is then an
    // empty list and not a crash, so callers can poll this function while the chart is being
    // built.
    auto* view = panel->canvas(id)->findChild<QChartView*>();
    if (view && view->chart()) {
        for (QAbstractSeries* s : view->chart()->series()) {
            if (s->isVisible()) {
                names << s->name();
            }
        }
    }
    return names;
}

// Compares beginnings because a series name can carry more text after the part that a test knows.
bool anyStartsWith(const QStringList& names, const QString& start) {
    for (const QString& n : names) {
        if (n.startsWith(start)) {
            return true;
        }
    }
    return false;
}

// Asks the system and not the program: Linux lists here the files mapped into this process, shared
// libraries among them. If the list cannot be opened the answer is false.
bool mapped(const QString& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library.toUtf8());
}

// Runs the answers from the root through the result form's own Start, with scripted forms.
void runOnTheForm(app::CMainFrame& frame, std::vector<testing::Answer> answers) {
    // Both are static because the view keeps the factory's address after this function returns.
    // The factory works on this same script object, so assigning to the script is enough to
    // prepare the next run.
    static testing::Script script;
    static testing::ScriptedFactory factory{script};
    // Clears the answers and the unexpected forms that an earlier call may have left.
    script = testing::Script{};
    for (testing::Answer& a : answers) {
        // The vector was passed by value, so moving out of it leaves the caller's list intact.
        script.answers.push_back(std::move(a));
    }
    ui::CVorlaView* view = frame.view();
    view->setStepFormFactory(&factory);
    // The root must be selected before onStart for the answers to fit, since they are scripted
    // from the first step on.
    view->tree()->selectItem(view->record().treeItems[toInt(StepIndex::Root)]);
    view->onStart();
    // No answer left means that every scripted form was asked for, and nothing unexpected means
    // that no other form was. A failure marks the test as failed but returns only from this
    // helper.
    QVERIFY(script.answers.empty());
    QVERIFY(script.unexpected.empty());
}

// The action is a toggle, so this must be called while the panel is hidden; a second call would
// hide it again. The panel is built later from the event loop, hence the wait. The result is null
// if that takes too long, which callers have to check.
ui::ChartPanel* shownPanel(app::CMainFrame& frame) {
    frame.action(app::kViewCharts)->trigger();
    ui::ChartPanel* panel = frame.chartPanel();
    if (!QTest::qWaitFor([panel] { return panel->built(); })) {
        return nullptr;
    }
    return panel;
}

// The main window at 1600 × 1000 with its chart panel shown and built; null without it.
ui::ChartPanel* shownPanelAt1600(app::CMainFrame& frame) {
    frame.resize(1600, 1000);
    return testing::shown(frame) ? shownPanel(frame) : nullptr;
}

// For looking at them: VORLA_CHART_SHOTS names a folder for a picture of every tab, the files
// named "<name>-tab<n>.png".
void saveTabShots(app::CMainFrame& frame, ui::ChartPanel* panel, const QString& name) {
    const QString shots = qEnvironmentVariable("VORLA_CHART_SHOTS");
    if (shots.isEmpty()) {
        return;
    }
    for (int t = 0; t < panel->tabs()->count(); ++t) {
        panel->tabs()->setCurrentIndex(t);
        QTest::qWait(50);
        frame.grab().save(QStringLiteral("%1/%2-tab%3.png").arg(shots, name).arg(t));
    }
}

// A result of both items over τ = 0, 50, 100, 150 (t = 100): carbonation with its samples,
// chloride with a FORM that did not converge and every Pf below the axis.
reliability::Result bothItemsResult(reliability::Method method) {
    reliability::Result r;
    r.method = method;
    r.samples = 1000;
    r.designLife = 100;
    r.targetBeta = 1.3;
    r.times = {0, 50, 100, 150};
    reliability::ItemResult carbonation;
    carbonation.item = reliability::LimitState::Carbonation;
    carbonation.pf = carbonation.pfLow = carbonation.pfHigh = {0.0, 1e-3, 0.02, 0.1};
    carbonation.beta = {8.0, 3.1, 2.05, 1.28};
    carbonation.p5 = 120;
    carbonation.p50 = carbonation.p95 = std::numeric_limits<double>::infinity();
    carbonation.histogram.binWidth = 50;
    carbonation.histogram.counts = {0, 20, 80};
    carbonation.histogram.beyond = 900;
    carbonation.designPoint = {{"cover", 21.0, -1.6, 0.8}};
    carbonation.formConverged = true;
    reliability::ItemResult chloride;
    chloride.item = reliability::LimitState::Chloride;
    chloride.pf = {0.0, 0.0, 0.0, 0.0};
    chloride.beta = {9.0, 9.0, 9.0, 9.0};
    chloride.p5 = chloride.p50 = chloride.p95 = std::numeric_limits<double>::infinity();
    r.items = {carbonation, chloride};
    return r;
}

void switchTo(app::Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

} // namespace

class ChartPanelTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { settings_.clear(); }
    void cleanup() { switchTo(app::Language::Japanese); }

    // First, while nothing else in this process has shown charts.
    void hiddenAtStartWithoutThePlugin() {
        testing::Shell shell;
        shell.frame.readSettings();
        QVERIFY(testing::shown(shell.frame));
        QCoreApplication::processEvents();
        QVERIFY(shell.frame.chartDock()->isHidden());
        QVERIFY(!shell.frame.chartPanel()->built());
        QVERIFY(!ui::chartPluginLoaded());
        QVERIFY(!mapped(QStringLiteral("vorla_charts.so")));
        // Boxes written meanwhile only mark the hidden panel for its first show.
        shell.frame.fileNew();
        QCoreApplication::processEvents();
        QVERIFY(!ui::chartPluginLoaded());
    }

    void togglesAndKeepsItsStateInTheSettings() {
        {
            testing::Shell shell;
            shell.frame.readSettings();
            QAction* toggle = shell.frame.action(app::kViewCharts);
            QVERIFY(toggle);
            QCOMPARE(toggle, shell.frame.chartDock()->toggleViewAction());
            QVERIFY(shell.frame.toolBar()->actions().contains(toggle));
            QMenu* viewMenu = shell.frame.menuBar()->actions().at(2)->menu();
            QVERIFY(viewMenu->actions().contains(toggle));
            QCOMPARE(toggle->text(), QStringLiteral("グラフ(&G)"));
            QCOMPARE(shell.frame.chartDock()->windowTitle(), QStringLiteral("グラフ"));
            QVERIFY(!toggle->isChecked());

            QVERIFY(testing::shown(shell.frame));
            toggle->trigger();
            QVERIFY(toggle->isChecked());
            QVERIFY(shell.frame.chartDock()->isVisible());
            QTRY_VERIFY(shell.frame.chartPanel()->built());
            QVERIFY(ui::chartPluginLoaded());
            shell.frame.writeSettings();
        }
        {
            testing::Shell shell;
            shell.frame.readSettings();
            QVERIFY(!shell.frame.chartDock()->isHidden());
            shell.frame.action(app::kViewCharts)->trigger();
            QVERIFY(shell.frame.chartDock()->isHidden());
            shell.frame.writeSettings();
        }
        testing::Shell shell;
        shell.frame.readSettings();
        QVERIFY(shell.frame.chartDock()->isHidden());
    }

    // Shown beside the form, the panel never covers it: at 1600 x 1000 every panel of the form
    // is in view; at 1366 x 768, where the form is at its smallest, it scrolls so that every
    // panel can be reached.
    void panelLeavesEveryPanelOfTheFormReachable_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("inView");
        QTest::newRow("1600 x 1000") << QSize(1600, 1000) << true;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << false;
    }

    void panelLeavesEveryPanelOfTheFormReachable() {
        QFETCH(QSize, window);
        QFETCH(bool, inView);
        testing::Shell shell;
        shell.frame.resize(window);
        QVERIFY(testing::shown(shell.frame));
        shell.frame.action(app::kViewCharts)->trigger();
        QTRY_VERIFY(shell.frame.chartPanel()->built());
        QCoreApplication::processEvents();
        ui::CVorlaView* view = shell.frame.view();
        QDockWidget* dock = shell.frame.chartDock();
        QVERIFY(dock->width() >= 560); // the charts' keys whole
        const QRect viewRect(view->mapTo(&shell.frame, QPoint(0, 0)), view->size());
        const QRect dockRect(dock->mapTo(&shell.frame, QPoint(0, 0)), dock->size());
        QVERIFY(!viewRect.intersects(dockRect));
        QWidget* form = view->form();
        const QSize visible = view->viewport()->size();
        const QSize reach(visible.width() + view->horizontalScrollBar()->maximum(),
                          visible.height() + view->verticalScrollBar()->maximum());
        for (int i = 0; i < 5; ++i) {
            const QRect panel = view->panel(i)->geometry();
            QVERIFY(form->rect().contains(panel));
            QVERIFY2(panel.right() < reach.width() && panel.bottom() < reach.height(),
                     qPrintable(view->panel(i)->title()));
            if (inView) {
                QVERIFY2(QRect(QPoint(0, 0), visible).contains(panel),
                         qPrintable(view->panel(i)->title()));
            }
        }
    }

    // The typical run: each curve appears when its step stores its results, and the end shows
    // the design and predicted depths with ylim, yd, t and the predicted life.
    void typicalRunDrawsTheCarbonationCurvesAndLimits() {
        testing::Shell shell;
        QVERIFY(testing::shown(shell.frame));
        ui::ChartPanel* panel = shownPanel(shell.frame);
        QVERIFY(panel);
        QCOMPARE(panel->chart(ChartId::CarbonationDepth).state, ChartState::NotVerified);
        QTRY_VERIFY(panel->reasonLabel(ChartId::CarbonationDepth)->isVisible());

        std::vector<testing::Answer> run = testing::typicalRun();
        QStringList duringTheRun;
        run.back().edit = [&](StepForm&) {
            QCoreApplication::processEvents(); // the loop that a modal form turns
            duringTheRun = seriesNames(panel, ChartId::CarbonationDepth);
        };
        runOnTheForm(shell.frame, run);
        QCOMPARE(duringTheRun.size(), 4); // the design curve, ylim, yd and t
        QVERIFY(duringTheRun.first().startsWith(QStringLiteral("設計")));

        QTRY_VERIFY(seriesNames(panel, ChartId::CarbonationDepth).size() > 4);
        const QStringList names = seriesNames(panel, ChartId::CarbonationDepth);
        for (const QString& start :
             {QStringLiteral("設計 y"), QStringLiteral("予測 y"), QStringLiteral("ylim=20.00"),
              QStringLiteral("yd=20.00"), QStringLiteral("t=100年")}) {
            QVERIFY2(anyStartsWith(names, start), qPrintable(start + names.join(u'|')));
        }
        // 1.1 · 1.38 <= 1.74: the predicted depth reaches yd after 131 years, within 1.5t.
        const Chart& c = panel->chart(ChartId::CarbonationDepth);
        QVERIFY(c.drawn());
        QVERIFY(anyStartsWith(names, QStringLiteral("予測寿命=131.26年")));
        QCOMPARE(c.notes.back(), std::string("照査：γp · αp = 1.52 ≤ αk = 1.74 → OK"));
        QVERIFY(panel->canvas(ChartId::CarbonationDepth)->isVisible());
        QCOMPARE(panel->canvas(ChartId::CarbonationDepth)->accessibleName(),
                 QStringLiteral("中性化深さの経時変化のグラフ"));
        QTableWidget* table = panel->keyPointTable(ChartId::CarbonationDepth);
        QCOMPARE(table->rowCount(), static_cast<int>(c.keyPoints.size()));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("20.00 mm"));
        // Hovering the design curve shows its value at the pointer's τ in the axes' terms, not
        // the pointer's height above the line.
        auto* view = panel->canvas(ChartId::CarbonationDepth)->findChild<QChartView*>();
        auto* design = qobject_cast<QLineSeries*>(view->chart()->series().first());
        QVERIFY(design);
        Q_EMIT design->hovered(QPointF(100.0, 20.7), true);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("設計 y\n経過年数 τ（年） = 100\n"
                                                  "中性化深さ y（mm） = 20"));
        QToolTip::hideText();

        // What a screen reader reads: the canvas's name and summary, and the table cell by cell.
        QAccessibleInterface* canvas =
            QAccessible::queryAccessibleInterface(panel->canvas(ChartId::CarbonationDepth));
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("中性化深さの経時変化のグラフ"));
        QVERIFY(canvas->text(QAccessible::Description)
                    .contains(QStringLiteral("限界深さ ylim 20.00 mm")));
        QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(cells->text(QAccessible::Name), QStringLiteral("中性化深さの経時変化の主な値"));
        QVERIFY(cells->tableInterface());
        QCOMPARE(cells->tableInterface()->rowCount(), table->rowCount());
        QCOMPARE(cells->tableInterface()->cellAt(1, 1)->text(QAccessible::Name),
                 QStringLiteral("20.00 mm"));

        // New shows the record again, and the charts follow it.
        shell.frame.view()->record().gammaPCarb = 1.3;
        shell.frame.fileNew();
        const double end = predictedCarbonationDepth(shell.frame.view()->record(), 150.0);
        QTRY_COMPARE(panel->chart(ChartId::CarbonationDepth).curves.at(1).points.back().y, end);
    }

    // In English every chart and the panel show no Japanese outside the symbols, drawn or not
    // (before a run, after the runs of both methods, with values that allow no picture), the
    // reliability analysis' charts too; back in Japanese, the charts are as before.
    void everyChartIsInEnglish_data() {
        testing::addRows<int>(
            "method",
            {{"not run", -1}, {"verification of the entered values", 0}, {"optimal W/C", 1}});
    }

    void everyChartIsInEnglish() {
        QFETCH(int, method);
        testing::Shell shell;
        ui::ChartPanel* panel = shownPanelAt1600(shell.frame);
        QVERIFY(panel);
        if (method >= 0) {
            runOnTheForm(shell.frame, testing::allFourRun(method));
            QTRY_VERIFY(panel->chart(ChartId::Strength).drawn());
        }
        QTRY_VERIFY(testing::hasJapanese(qs(panel->chart(ChartId::CarbonationDepth).title)));
        std::array<Chart, kChartCount> japanese;
        for (int i = 0; i < kChartCount; ++i) {
            japanese[static_cast<std::size_t>(i)] = panel->chart(static_cast<ChartId>(i));
        }
        const QStringList japanesePanel = panelTexts(panel);

        switchTo(app::Language::English);
        QCOMPARE(panel->chart(ChartId::CarbonationDepth).title,
                 std::string("Carbonation depth over time"));
        for (int i = 0; i < kChartCount; ++i) {
            const Chart& c = panel->chart(static_cast<ChartId>(i));
            const QString left = testing::firstJapanese(chartTexts(c));
            QVERIFY2(left.isEmpty(), qPrintable(left));
            // The same picture: only the words differ.
            const Chart& before = japanese[static_cast<std::size_t>(i)];
            QCOMPARE(c.state, before.state);
            QCOMPARE(c.curves.size(), before.curves.size());
            QCOMPARE(c.keyPoints.size(), before.keyPoints.size());
            QCOMPARE(c.notes.size(), before.notes.size());
        }
        const QString leftOnPanel = testing::firstJapanese(panelTexts(panel));
        QVERIFY2(leftOnPanel.isEmpty(), qPrintable(leftOnPanel));
        QCOMPARE(panel->tabs()->tabText(1), QStringLiteral("Chloride ions"));

        // The values that allow no picture give their reasons in English as well.
        VerificationRecord r = shell.frame.view()->record();
        const TextTranslation english = ui::textTranslation("Chart");
        auto faulty = [&](auto change) {
            VerificationRecord changed = r;
            change(changed);
            return verificationCharts(changed, english);
        };
        const double nan = std::nan("");
        for (const auto& charts :
             {faulty([](VerificationRecord& v) { v.designLife = 0; }),
              faulty([](VerificationRecord& v) { v.gammaCb = -1.0; }),
              faulty([&](VerificationRecord& v) { v.yLim = nan; }),
              faulty([](VerificationRecord& v) { v.diffD = -1.0; }),
              faulty([&](VerificationRecord& v) { v.fcp = nan; }),
              faulty([](VerificationRecord& v) { v.permP = 0.0; }),
              faulty([](VerificationRecord& v) { v.modPredictionCase = 2; })}) {
            for (const Chart& c : charts) {
                const QString left = testing::firstJapanese(chartTexts(c));
                QVERIFY2(left.isEmpty(), qPrintable(left));
            }
        }
        for (auto m : {reliability::Method::MonteCarlo, reliability::Method::Form}) {
            reliability::Result result = bothItemsResult(m);
            for (const Chart& c : reliabilityCharts(result, english)) {
                const QString left = testing::firstJapanese(chartTexts(c));
                QVERIFY2(left.isEmpty(), qPrintable(left));
            }
            result.cancelled = true;
            const QString left =
                testing::firstJapanese(chartTexts(reliabilityCharts(result, english)[0]));
            QVERIFY2(left.isEmpty(), qPrintable(left));
        }

        if (method >= 0) {
            saveTabShots(shell.frame, panel, QStringLiteral("en-method%1").arg(method));
        }

        switchTo(app::Language::Japanese);
        for (int i = 0; i < kChartCount; ++i) {
            QVERIFY(panel->chart(static_cast<ChartId>(i)) == japanese[static_cast<std::size_t>(i)]);
        }
        QCOMPARE(panelTexts(panel), japanesePanel);
    }

    // A language switch sets the panel's own texts again at once, and back: the buttons, the
    // table's headings and the names made of a chart's title.
    void switchesItsOwnTextsWithTheLanguage() {
        testing::Shell shell;
        QVERIFY(testing::shown(shell.frame));
        ui::ChartPanel* panel = shownPanel(shell.frame);
        QVERIFY(panel);
        QTRY_VERIFY(panel->reasonLabel(ChartId::CarbonationDepth)->isVisible());
        const ChartId id = ChartId::CarbonationDepth;
        const QString title = qs(panel->chart(id).title);
        const auto texts = [&] {
            QTableWidget* table = panel->keyPointTable(id);
            return QStringList{panel->copyButton(id)->text(),
                               table->horizontalHeaderItem(0)->text(),
                               table->horizontalHeaderItem(1)->text(), table->accessibleName(),
                               panel->tabs()->accessibleName()};
        };
        const QStringList japanese = texts();
        QCOMPARE(japanese,
                 (QStringList{QStringLiteral("クリップボードにコピー"), QStringLiteral("項目"),
                              QStringLiteral("値"), title + QStringLiteral("の主な値"),
                              QStringLiteral("グラフの項目")}));
        app::setLanguage(app::Language::English);
        QCoreApplication::processEvents();
        const QStringList english = texts();
        app::setLanguage(app::Language::Japanese);
        QCoreApplication::processEvents();
        QCOMPARE(english, (QStringList{QStringLiteral("Copy to clipboard"), QStringLiteral("Item"),
                                       QStringLiteral("Value"),
                                       QStringLiteral("Key values of Carbonation depth over time"),
                                       QStringLiteral("Chart items")}));
        QCOMPARE(texts(), japanese);
    }

    void allItemsRunsDrawEveryChart_data() {
        testing::addRows<int>("method",
                              {{"verification of the entered values", 0}, {"optimal W/C", 1}});
    }

    void allItemsRunsDrawEveryChart() {
        QFETCH(int, method);
        testing::Shell shell;
        ui::ChartPanel* panel = shownPanelAt1600(shell.frame);
        QVERIFY(panel);
        runOnTheForm(shell.frame, testing::allFourRun(method));
        QTRY_VERIFY(panel->chart(ChartId::Strength).drawn());
        for (int i = 0; i < kChartCount; ++i) {
            const auto id = static_cast<ChartId>(i);
            const Chart& c = panel->chart(id);
            if (method == 0 && id == ChartId::RequiredWc) {
                QCOMPARE(c.state, ChartState::NotVerified);
                continue;
            }
            QVERIFY2(c.drawn(), c.title.c_str());
            QVERIFY(!seriesNames(panel, id).isEmpty());
            QVERIFY(panel->keyPointTable(id)->rowCount() > 0);
            QVERIFY(!panel->canvas(id)->accessibleDescription().isEmpty());
            // The notes read as written, "1.52 > αk" of an NG verdict included, not as escapes.
            QLabel* notes = panel->notesLabel(id);
            QTextDocument shown;
            shown.setHtml(notes->text());
            for (const std::string& note : c.notes) {
                QVERIFY2(notes->textFormat() == Qt::RichText, note.c_str());
                QVERIFY2(shown.toPlainText().contains(QString::fromStdString(note)), note.c_str());
            }
        }
        saveTabShots(shell.frame, panel, QStringLiteral("method%1").arg(method));
    }

    void exportsPngAndSvgWithVectorPaths() {
        testing::Shell shell;
        QVERIFY(testing::shown(shell.frame));
        ui::ChartPanel* panel = shownPanel(shell.frame);
        QVERIFY(panel);
        QTemporaryDir dir;
        QString error;
        // Nothing drawn yet: nothing to export, and the buttons say so by being off.
        QVERIFY(!panel->exportSvg(ChartId::CarbonationDepth, dir.filePath(QStringLiteral("x.svg")),
                                  &error));
        QVERIFY(!error.isEmpty());
        runOnTheForm(shell.frame, testing::allFourRun(0));
        QTRY_VERIFY(panel->chart(ChartId::Watertightness).drawn());

        for (ChartId id : {ChartId::CarbonationDepth, ChartId::Watertightness}) {
            const QString svg = dir.filePath(QStringLiteral("chart%1.svg").arg(int(id)));
            QVERIFY2(panel->exportSvg(id, svg, &error), qPrintable(error));
            QFile file(svg);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY(text.startsWith("<?xml"));
            QVERIFY(text.count("<polyline") + text.count("<path") > 10);
            QVERIFY(!text.contains("<image"));
            QVERIFY(text.contains(panel->chart(id).title.c_str()));
            // Each text is one element, which another renderer lays out as one line.
            const Chart& c = panel->chart(id);
            for (const std::string& t : {c.title, c.yAxis.title}) {
                QVERIFY2(text.contains(">" + QByteArray::fromStdString(t) + "</text>"), t.c_str());
            }
            if (!QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
                const QString rendered = svg + QStringLiteral(".png");
                QCOMPARE(QProcess::execute(QStringLiteral("rsvg-convert"),
                                           {QStringLiteral("-o"), rendered, svg}),
                         0);
                QVERIFY(!QImage(rendered).isNull());
            }
            if (const QString shots = qEnvironmentVariable("VORLA_CHART_SHOTS"); !shots.isEmpty()) {
                QFile::remove(shots + QStringLiteral("/chart%1.svg").arg(int(id)));
                QFile::copy(svg, shots + QStringLiteral("/chart%1.svg").arg(int(id)));
            }

            const QString png = dir.filePath(QStringLiteral("chart%1.png").arg(int(id)));
            QVERIFY2(panel->exportPng(id, png, &error), qPrintable(error));
            const QImage image(png);
            QCOMPARE(image.size(), QSize(1890, 1181)); // 160 mm x 100 mm at 300 dpi
            QCOMPARE(image.dotsPerMeterX(), 11811);
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 7) {
                for (int x = 0; x < image.width(); x += 7) {
                    colours.insert(image.pixel(x, y));
                }
            }
            QVERIFY(colours.size() > 4);
        }
        QVERIFY(!panel->exportPng(ChartId::CarbonationDepth,
                                  dir.filePath(QStringLiteral("missing/folder/x.png")), &error));
        QVERIFY(error.contains(QStringLiteral("missing/folder")));

        // Through the button: the file dialog, then the resolution, 300 dpi offered.
        const QString chosen = dir.filePath(QStringLiteral("chosen.png"));
        {
            testing::ModalScript script;
            script.then(testing::chooseFile(chosen)).then([](QWidget* w) {
                auto* input = qobject_cast<QInputDialog*>(w);
                QVERIFY(input);
                QCOMPARE(input->intValue(), 300);
                input->setIntValue(96);
                input->accept();
            });
            shell.frame.chartPanel()
                ->findChild<QWidget*>(QStringLiteral("chartFrame0"))
                ->findChildren<QPushButton*>()
                .at(1)
                ->click();
            QVERIFY(script.done());
        }
        QCOMPARE(QImage(chosen).size(), QSize(605, 378));

        // Copy: a picture for any program, and the SVG for those that take vectors.
        QVERIFY(panel->copyButton(ChartId::CarbonationDepth)->isEnabled());
        panel->copyButton(ChartId::CarbonationDepth)->click();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasImage());
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), QSize(1890, 1181));
        QVERIFY(copied->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));
    }

    // The calculation sheet's PDF carries each item's charts after its section, as vector
    // graphics: the charts' own texts are there and no image is.
    void sheetPdfHasTheChartsAsVectors() {
        testing::Shell shell;
        QVERIFY(testing::shown(shell.frame));
        runOnTheForm(shell.frame, testing::allFourRun(0));
        shell.frame.action(app::kViewCalcSheet)->trigger();
        app::CCalcSheetWindow* sheet = shell.frame.calcSheetWindow();
        QVERIFY(sheet);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(sheet->exportPdf(pdf));
        sheet->close();

        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(images.waitForFinished(60000));
        const QStringList rows =
            QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 2); // the column titles and their rule: no image in the file
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& axis : {QStringLiteral("経過年数"), QStringLiteral("表面からの深さ"),
                                    QStringLiteral("相対動弾性係数 E"),
                                    QStringLiteral("透水係数 K"), QStringLiteral("圧縮強度 f'c")}) {
            QVERIFY2(words.contains(axis), qPrintable(axis));
        }
    }

  private:
    testing::SettingsSandbox settings_;
};

// Provides main and the QApplication; the .moc file after it holds the meta-object code by which
// Qt Test finds the private slots.
QTEST_MAIN(ChartPanelTest)
#include "chart_panel_test.moc"
