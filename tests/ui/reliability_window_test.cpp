// The reliability analysis window: opened from the View menu beside the main window (not
// modal), the entries' defaults, a run on the worker thread with its result and charts, Cancel
// while the window stays responsive, and the entries it refuses with a message naming the
// input before any analysis starts; its texts in English after a switch of the language.
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/exercise_session.h"
#include "app/help_window.h"
#include "app/language_choice.h"
#include "app/main_frame.h"
#include "app/reliability_window.h"
#include "core/reliability_runs.h"
#include "core/sheet_runs.h"
#include "form_checks.h"
#include "japanese_text.h"
#include "shell_test_support.h"
#include "ui/translation.h"
#include "widget_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

using namespace vorla;
using app::CReliabilityWindow;
using app::Language;
using app::ReliabilityStudy;
using reliability::Distribution;
using vorla::testing::acceptMessage;
using vorla::testing::firstJapanese;
using vorla::testing::guarded;
using vorla::testing::ModalScript;

// Drives the reliability window through its own widgets, with typed text, clicks and keys, and
// checks what it shows, what it hands to the analysis and what it leaves in the study. Most tests
// replace the analysis by a function of their own that returns fakeResult, which makes the figures
// known and the time of a run controllable; one test runs the real FORM analysis. A run goes on in
// a worker thread, so the tests wait with QTRY macros, which keep the event loop turning. Some
// tests build the window alone on a record and a study, others open it from the main window in a
// Shell. The language is switched for the whole process and set back to Japanese after each test.
Q_DECLARE_METATYPE(Language)

namespace {

// The record of the typical run: carbonation only, t = 100, c = 30, αp = 1.38.
VerificationRecord typicalRecord() {
    return testing::finishedReliabilityRun(false);
}

// A result of the carbonation item over 0 … 1.5 t, as an analysis of the core gives it.
reliability::Result fakeResult(const reliability::Options& o) {
    reliability::Result r;
    // The options are copied into the result, so that the summary can show the method, the target
    // and the partial factors the test had chosen.
    r.method = o.method;
    r.samples = o.samples;
    r.seed = o.seed;
    r.designLife = 100;
    r.targetBeta = o.targetBeta;
    r.partialFactors = o.partialFactors;
    r.times = reliability::defaultTimes(100, 11);
    reliability::ItemResult item;
    for (double t : r.times) {
        // A smooth rising curve: 0 at t = 0, about 0.079 at t = 100 and about 0.24 at t = 150. The
        // start is set to 0 outright because the formula would leave a tiny positive value there.
        const double pf = t == 0.0 ? 0.0 : 0.5 * std::erfc(2.0 - t / 100.0);
        item.pf.push_back(pf);
        // β falls in a straight line from 2, reaching 0.5 at t = 150. At t = 0 it is infinite, as
        // belongs to Pf = 0, so the charts also have to cope with a value that is not finite.
        item.beta.push_back(pf == 0.0 ? INFINITY : 2.0 - t / 100.0);
    }
    // The confidence band of the curve has no width. The interval shown in the summary comes from
    // pfLowAtT and pfHighAtT below.
    item.pfLow = item.pfHigh = item.pf;
    // The figures at t are set by hand and not read from the curve. The tests look for them in the
    // summary, so a change here needs one there: 0.0227, 2.00, and 0.021 to 0.024.
    item.pfAtT = 0.0227;
    item.betaAtT = 2.0;
    item.pfLowAtT = 0.021;
    item.pfHighAtT = 0.024;
    // Agrees with β = 2.0 against the default target of 1.3. The summary turns it into the words
    // that the target is met.
    item.meetsTarget = true;
    item.p5 = 90;
    item.p50 = 140;
    // Stands for a percentile past the analysed time, which the summary gives as "after 1.5t" and
    // not as a number of years.
    item.p95 = INFINITY;
    item.histogram.binWidth = 5;
    item.histogram.counts = {0, 10, 40, 80, 40, 10};
    // The bins hold 10 + 40 + 80 + 40 + 10 = 180 and 820 lie beyond them, 1000 together.
    item.histogram.beyond = 820;
    // The factors 0.8 and 0.6 have the squares 0.64 + 0.36 = 1, as the direction cosines of a FORM
    // design point must.
    item.designPoint = {{"cover", 24.0, -0.8, 0.8}, {"alphaP", 1.9, 0.6, -0.6}};
    item.formConverged = true;
    r.items.push_back(item);
    return r;
}

// What the window handed to the analysis, written on the worker thread.
struct Seen {
    // Guards the members below: the worker writes them while the test's thread may read them.
    std::mutex lock;
    int calls = 0;
    std::vector<reliability::RandomInput> inputs;
    reliability::Options options;
};

// The returned function shares ownership of `seen`, so the record of the call stays alive as long
// as either the window or the test holds on to it.
CReliabilityWindow::AnalysisFunction recording(std::shared_ptr<Seen> seen) {
    return [seen](const VerificationRecord&, const std::vector<reliability::RandomInput>& inputs,
                  const reliability::Options& options, const reliability::Progress& progress,
                  const std::atomic<bool>*) {
        {
            // Held only for the copying and released before progress is reported, so nothing the
            // window does with the report can wait on this lock.
            std::lock_guard<std::mutex> hold(seen->lock);
            ++seen->calls;
            seen->inputs = inputs;
            seen->options = options;
        }
        // Reports the work as complete, which the test of the progress bar expects to see as 1000.
        progress(1.0);
        return reliability::Analysis{fakeResult(options), std::nullopt};
    };
}

// Types as a user does, so the entry gets real key events. The selection makes the first key
// replace the old text; an empty text has no key to do that and needs clear().
void setText(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (text.isEmpty()) {
        edit->clear();
    }
}

// Every text the window shows or names of itself outside the charts' pages (the charts' own
// texts).
QStringList windowTexts(const CReliabilityWindow& w) {
    return testing::windowTexts(&w, w.chartTabs());
}

// The switch may leave events waiting for the windows. They are handled here, so the caller can
// read the new texts at once.
void switchTo(Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

// The window shown and run to its end with the fake analysis.
void runFake(CReliabilityWindow& w) {
    w.setAnalysisFunction(recording(std::make_shared<Seen>()));
    w.show();
    // A failed check leaves only this helper and not the test that called it, which is why the
    // caller looks at the study's result afterwards.
    QVERIFY(w.run());
    QTRY_VERIFY(!w.running());
}

} // namespace

class ReliabilityWindowTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // test that stops in English does not pass its language on to the next.
    void cleanup() { switchTo(Language::Japanese); }

    // A window with a result switched to English shows no Japanese outside the charts; back in
    // Japanese, its texts of before; and a window made in English shows what the switched one
    // shows. With partial factors and FORM, the summary's other lines.
    void followsTheLanguage_data() {
        // The method travels as an int, since QFETCH needs a type known to Qt's meta-type system,
        // and is cast back in the test.
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("factors");
        QTest::addColumn<QString>("english"); // in the summary
        // The interval is pfLowAtT to pfHighAtT of fakeResult, which the Monte Carlo row expects
        // to see in the summary.
        QTest::newRow("Monte Carlo") << static_cast<int>(reliability::Method::MonteCarlo) << false
                                     << "(95 % confidence interval 0.021 to 0.024)";
        QTest::newRow("FORM with factors")
            << static_cast<int>(reliability::Method::Form) << true
            << "First-order reliability method (FORM), t = 100 years, βT = 1.30, partial safety "
               "factors included";
    }

    void followsTheLanguage() {
        QFETCH(int, method);
        QFETCH(bool, factors);
        QFETCH(QString, english);
        VerificationRecord record = typicalRecord();
        // The window writes its result into this study. Record and study are declared before the
        // window and so outlive it.
        ReliabilityStudy study;
        study.options.method = static_cast<reliability::Method>(method);
        study.options.partialFactors = factors;
        CReliabilityWindow w(record, study);
        runFake(w);
        QVERIFY(study.result);
        const QStringList japanese = windowTexts(w);
        // Makes sure that there was Japanese to translate. Without this, a window with no texts
        // would pass the English check below.
        QVERIFY(!firstJapanese(japanese).isEmpty());
        QCOMPARE(testing::sameMnemonic(testing::mnemonicTexts(&w)), QString());

        switchTo(Language::English);
        const QStringList shown = windowTexts(w);
        const QString found = firstJapanese(shown);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        const QString summary = w.summaryLabel()->text();
        QVERIFY2(summary.contains(english), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("<b>Carbonation</b>: Pf(t) = 0.0227")),
                 qPrintable(summary));
        // The percentiles of fakeResult: 90, 140 and infinity, the last one in words.
        QVERIFY2(summary.contains(QStringLiteral("5 % 90.00 years, 50 % 140.00 years, 95 % after "
                                                 "1.5t")),
                 qPrintable(summary));
        QCOMPARE(w.row("alphaP")->title->text(),
                 QStringLiteral("αp predicted value of the carbonation rate coefficient "
                                "(mm/√year)"));
        QCOMPARE(w.row("cover")->mean->accessibleName(),
                 QStringLiteral("Mean of c (design cover)"));
        // The mnemonics stay with their entries, one Alt key for each.
        QCOMPARE(w.runButton()->text(), QStringLiteral("&Run"));
        QCOMPARE(testing::sameMnemonic(testing::mnemonicTexts(&w)), QString());
        QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
        // The cast gives both sides the same type, which QCOMPARE asks for.
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.targetEdit()));

        switchTo(Language::Japanese);
        QCOMPARE(windowTexts(w), japanese);

        switchTo(Language::English);
        // Built on the study that already holds a result, so it shows the summary without a run of
        // its own and can be compared text for text with the switched window.
        CReliabilityWindow made(record, study);
        made.show();
        QCOMPARE(windowTexts(made), shown);
    }

    // A notice standing in the summary (a run going on, cancelled) follows a switch too, and
    // so do the charts of the result it keeps.
    void theNoticeFollowsTheLanguage() {
        VerificationRecord record = typicalRecord();
        ReliabilityStudy study;
        // A result is there from the start, so the window has charts to translate and something to
        // keep when the run is cancelled.
        study.result = fakeResult(study.options);
        CReliabilityWindow w(record, study);
        // Collects the title inside each chart and the label of its tab, since the two are set
        // apart from each other and either could stay behind in the old language.
        const auto chartTitles = [&w] {
            QStringList titles;
            for (int i = 0; i < w.chartTabs()->count(); ++i) {
                titles << qs(w.chart(i).title) << w.chartTabs()->tabText(i);
            }
            return titles;
        };
        const QStringList japanese = chartTitles();
        QVERIFY(!firstJapanese(japanese).isEmpty());
        auto release = std::make_shared<std::atomic<bool>>(false);
        // A failed check still lets the analysis end, so that the window can close.
        const auto letGo = qScopeGuard([release] { *release = true; });
        // Takes no notice of the cancel flag and returns only on `release`, so the notice of a
        // running analysis stands as long as the test needs it. The guard above was declared after
        // the window and so fires before the window is destroyed.
        w.setAnalysisFunction([release](const VerificationRecord&,
                                        const std::vector<reliability::RandomInput>&,
                                        const reliability::Options& o, const reliability::Progress&,
                                        const std::atomic<bool>*) {
            while (!release->load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return reliability::Analysis{fakeResult(o), std::nullopt};
        });
        w.show();
        QVERIFY(w.run());
        QCOMPARE(w.summaryLabel()->text(), QStringLiteral("解析中…"));
        switchTo(Language::English);
        QCOMPARE(w.summaryLabel()->text(), QStringLiteral("Analysing…"));
        QCOMPARE(firstJapanese(chartTitles()), QString());
        // The function still returns a complete result that is not marked as cancelled. The window
        // must go by the request to cancel and drop that result, as the notice checked next says.
        w.cancel();
        *release = true;
        QTRY_VERIFY(!w.running());
        QCOMPARE(w.summaryLabel()->text(),
                 QStringLiteral("The analysis was cancelled. The previous result is kept."));
        const QStringList english = chartTitles();
        QCOMPARE(firstJapanese(english), QString());
        switchTo(Language::Japanese);
        QCOMPARE(w.summaryLabel()->text(),
                 QStringLiteral("解析を中止しました。前の結果は残っています。"));
        QCOMPARE(chartTitles(), japanese);
        switchTo(Language::English);
        // A second switch to English must give the same titles, so nothing is lost on the way
        // there and back.
        QCOMPARE(chartTitles(), english);
    }

    // The refusals in English: the window's own, the core's checks of an input and of the
    // samples, each naming the input as in Japanese.
    void refusalsInEnglish_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<QString>("text"); // typed into the mean, or the samples when no field
        QTest::addColumn<QString>("expected");
        const int lognormal = static_cast<int>(Distribution::Lognormal);
        // The expected text is the caption and the body of the message with a bar between them.
        QTest::newRow("mean not a number")
            << "cover" << static_cast<int>(Distribution::Normal) << "abc"
            << "Error: c|c: enter a number for the mean";
        QTest::newRow("lognormal mean 0")
            << "alphaP" << lognormal << "0"
            << "Error: αp|alphaP: The mean of a lognormal distribution must be positive";
        // Refused by the window itself, which calls the entry "Number of samples". The next row
        // passes the window as a whole number and is refused by the core, whose message says
        // "samples".
        QTest::newRow("samples not whole")
            << "" << 0 << "1.5"
            << "Error: Number of samples|Number of samples: enter a whole number from 1 to "
               "1000000000";
        QTest::newRow("samples 0") << "" << 0 << "0"
                                   << "Error: Number of samples|samples: Give a number of samples "
                                      "from 1 to 1000000000";
    }

    void refusalsInEnglish() {
        QFETCH(QString, field);
        QFETCH(int, distribution);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        switchTo(Language::English);
        VerificationRecord record = typicalRecord();
        ReliabilityStudy study;
        CReliabilityWindow w(record, study);
        w.show();
        // The entry for the rows without a field; those with one replace it by the mean of their
        // table row.
        QLineEdit* edit = w.samplesEdit();
        if (!field.isEmpty()) {
            const auto* row = w.row(field.toStdString());
            row->distribution->setCurrentIndex(distribution);
            edit = row->mean;
        }
        setText(edit, text);
        ModalScript script;
        // Set up before the run, because the message box is modal and run() does not return until
        // something has closed it.
        script.then(guarded(acceptMessage));
        QVERIFY(!w.run());
        QCOMPARE(script.shown.size(), 1);
        // Compared as a whole and not searched, so a word left in Japanese anywhere in the message
        // fails.
        QCOMPARE(script.shown.front(), expected);
    }

    // Also covers a second call of the menu item, the help key and the closing by Esc.
    void opensFromTheViewMenuBesideTheMainWindow() {
        vorla::testing::Shell shell;
        shell.frame.show();
        QAction* item = shell.frame.action(app::kViewReliability);
        QVERIFY(item);
        item->trigger();
        CReliabilityWindow* w = shell.frame.reliabilityWindow();
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QVERIFY(shell.frame.isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("信頼性解析"));
        item->trigger(); // the same window again
        // The item used twice must leave one window: the second call brings back the first window
        // and adds none to the main window.
        QCOMPARE(shell.frame.findChildren<CReliabilityWindow*>().size(), 1);
        // F1 shows its help page; Esc closes it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F1);
        QTRY_VERIFY(shell.frame.helpWindow() && shell.frame.helpWindow()->isVisible());
        QVERIFY(shell.frame.helpWindow()->browser()->source().toString().contains(
            QStringLiteral("reliability.html")));
        shell.frame.helpWindow()->close();
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }

    // The typical spreads where a study has none, the record's values as the means' defaults,
    // every entry named for a screen reader.
    void entriesStartFromTheRecordAndTheTypicalSpreads() {
        VerificationRecord record = typicalRecord();
        ReliabilityStudy study;
        CReliabilityWindow w(record, study);
        const auto* cover = w.row("cover");
        QVERIFY(cover);
        // The order of the entries in the box is the order of the enumeration, so an index can be
        // compared with a Distribution value here and set from one in the other tests.
        QCOMPARE(cover->distribution->currentIndex(), static_cast<int>(Distribution::Normal));
        QCOMPARE(cover->spread->text(), QStringLiteral("8"));
        // An empty mean stands for the value of the record, which the entry shows only as a
        // placeholder. A mean that is typed in takes its place.
        QCOMPARE(cover->mean->text(), QString());
        QCOMPARE(cover->mean->placeholderText(), QStringLiteral("30"));
        // A normal distribution has no bounds, so their entries are closed.
        QVERIFY(!cover->lower->isEnabled());
        const auto* alphaP = w.row("alphaP");
        QCOMPARE(alphaP->mean->placeholderText(), QStringLiteral("1.38"));
        QCOMPARE(alphaP->spreadKind->currentIndex(), 1); // CoV
        const auto* betaE = w.row("betaE");
        // No typical spread exists for this field, so it starts as fixed and its spread cannot be
        // edited.
        QCOMPARE(betaE->distribution->currentIndex(), static_cast<int>(Distribution::Fixed));
        QVERIFY(!betaE->spread->isEnabled());
        // The entries are checked in every row, also the disabled ones, as a screen reader can
        // come across those too.
        for (const auto& row : w.rows()) {
            for (QWidget* e : std::initializer_list<QWidget*>{row.distribution, row.mean,
                                                              row.spread, row.lower}) {
                QVERIFY2(!e->accessibleName().isEmpty(), row.field->name.data());
            }
        }
        QCOMPARE(w.samplesEdit()->text(), QStringLiteral("100000"));
        QCOMPARE(w.targetEdit()->text(), QStringLiteral("1.3"));
        QCOMPARE(w.runButton()->accessibleName(), QStringLiteral("実行"));
    }

    void runHandsTheEntriesToTheWorkerAndShowsTheResult() {
        VerificationRecord record = typicalRecord();
        ReliabilityStudy study;
        CReliabilityWindow w(record, study);
        auto seen = std::make_shared<Seen>();
        w.setAnalysisFunction(recording(seen));
        // Connected before the run starts, so that no signal can be missed.
        QSignalSpy analysed(&w, &CReliabilityWindow::analysed);
        w.show();
        setText(w.row("cover")->mean, QStringLiteral("35"));
        setText(w.seedEdit(), QStringLiteral("7"));
        setText(w.samplesEdit(), QStringLiteral("5000"));
        w.factorsBox()->setChecked(true);
        QTest::mouseClick(w.runButton(), Qt::LeftButton);
        QTRY_VERIFY(!w.running());
        QCOMPARE(analysed.size(), 1);
        {
            std::lock_guard<std::mutex> hold(seen->lock);
            QCOMPARE(seen->calls, 1);
            QCOMPARE(seen->options.seed, 7u);
            QCOMPARE(seen->options.samples, 5000u);
            QVERIFY(seen->options.partialFactors);
            // The fields with a typical spread are drawn; the fixed ones are left out.
            QStringList fields;
            // The names are gathered first because the inputs hold only the drawn fields, and
            // their number depends on the table's typical spreads.
            for (const auto& in : seen->inputs) {
                fields << QString::fromStdString(in.field);
            }
            QVERIFY(fields.contains(QStringLiteral("cover")));
            QVERIFY(!fields.contains(QStringLiteral("betaE")));
            // The cover is the first row of the table and so the first input. value_or turns a
            // missing mean into 0, which fails the comparison instead of reading an empty
            // optional.
            QCOMPARE(seen->inputs.front().mean.value_or(0), 35.0);
        }
        QVERIFY(study.result);
        QVERIFY(study.inputs);
        // The inputs that belong to the result are kept beside the current ones, and right after a
        // run both have the same number.
        QCOMPARE(study.resultInputs.size(), study.inputs->size());
        // The bar runs to 1000, so a progress of 1.0 gives 1000 and one of 0.5 gives 500.
        QCOMPARE(w.progressBar()->value(), 1000);
        // betaAtT of fakeResult with two decimals, followed by the words for meetsTarget.
        QVERIFY(w.summaryLabel()->text().contains(QStringLiteral("β(t) = 2.00")));
        QVERIFY(w.summaryLabel()->text().contains(QStringLiteral("目標を満たす")));
        QCOMPARE(w.chartTabs()->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(w.chart(i).drawn(), w.chart(i).reason.c_str());
        }
        QVERIFY(w.runButton()->isEnabled());
        QVERIFY(!w.cancelButton()->isEnabled());
    }

    // Cancel stops the worker between its blocks; the window answers meanwhile and the
    // previous result stays.
    void cancelStopsTheRunAndKeepsThePreviousResult() {
        VerificationRecord record = typicalRecord();
        ReliabilityStudy study;
        CReliabilityWindow w(record, study);
        w.show();
        w.setAnalysisFunction([](const VerificationRecord&,
                                 const std::vector<reliability::RandomInput>&,
                                 const reliability::Options& o, const reliability::Progress& p,
                                 const std::atomic<bool>* cancel) {
            // A limit of 20 seconds, so that the worker ends even if the cancel request never
            // arrives and a failing test does not hang.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            p(0.5);
            while (!cancel->load() && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // A cancelled analysis still returns a result, only marked as such. The window must
            // not put it into the study.
            reliability::Result r = fakeResult(o);
            r.cancelled = true;
            return reliability::Analysis{r, std::nullopt};
        });
        QVERIFY(w.run());
        QVERIFY(w.running());
        QVERIFY(!w.runButton()->isEnabled());
        QVERIFY(w.cancelButton()->isEnabled());
        QVERIFY(!w.run());                           // one run at a time
        // The worker is still in its loop at this point. The value can arrive only if the window's
        // thread goes on handling events during the run.
        QTRY_COMPARE(w.progressBar()->value(), 500); // the event loop goes on
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!w.running());
        // The study had no result before, so it must have none now: the partial one was dropped.
        QVERIFY(!study.result);
        QVERIFY(w.summaryLabel()->text().contains(QStringLiteral("中止")));
        QVERIFY(w.runButton()->isEnabled());
    }

    // A window closed in the middle of a run stops its worker.
    void closingTheWindowEndsTheRun() {
        VerificationRecord record = typicalRecord();
        ReliabilityStudy study;
        auto* w = new CReliabilityWindow(record, study);
        // This function has no time limit and ends on the cancel flag alone, so the test passes
        // only if closing the window sets that flag.
        w->setAnalysisFunction([](const VerificationRecord&,
                                  const std::vector<reliability::RandomInput>&,
                                  const reliability::Options&, const reliability::Progress&,
                                  const std::atomic<bool>* cancel) {
            while (!cancel->load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return reliability::Analysis{};
        });
        w->show();
        QVERIFY(w->run());
        w->close();
        // The window is deleted only after the worker has ended, so the deletion does not meet a
        // running thread.
        QTRY_VERIFY(!w->running());
        delete w;
    }

    // Run keeps the table's distributions in the study; the exercise file saves them in its
    // "random" section and Open brings them back to the table, the result of the record that
    // was replaced gone. A file without the section gives the typical spreads again.
    void savingAndOpeningKeepTheDistributions() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.vorla.json"));
        const QString old = dir.filePath(QStringLiteral("old.vorla.json"));
        vorla::testing::Shell shell;
        shell.frame.view()->record() = typicalRecord();
        // Saved before any run, so that this file stands for one without the section when it is
        // opened further down.
        QVERIFY(shell.frame.exercise().saveTo(old)); // no distributions yet: no section
        shell.frame.action(app::kViewReliability)->trigger();
        CReliabilityWindow* w = shell.frame.reliabilityWindow();
        w->setAnalysisFunction(recording(std::make_shared<Seen>()));
        const auto* cover = w->row("cover");
        // Chosen before the numbers are typed: under the normal distribution the bounds are
        // disabled, and a disabled entry takes no keys.
        cover->distribution->setCurrentIndex(static_cast<int>(Distribution::Beta));
        setText(cover->mean, QStringLiteral("32"));
        setText(cover->spread, QStringLiteral("6"));
        setText(cover->lower, QStringLiteral("10"));
        setText(cover->upper, QStringLiteral("60"));
        // A fixed field is not drawn, so it must be absent from the saved section, although the
        // table would otherwise give it a typical spread.
        w->row("alphaP")->distribution->setCurrentIndex(static_cast<int>(Distribution::Fixed));
        QVERIFY(w->run());
        QTRY_VERIFY(!w->running());
        // A run that stores new distributions counts as a change of the exercise, since the saved
        // file would now differ.
        QVERIFY(shell.frame.exercise().isChanged());
        QVERIFY(shell.frame.exercise().saveTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("\"random\""), text.constData());
        QVERIFY(text.contains("\"beta\""));
        // The brace limits the search to an object under this name, so a plain number stored under
        // the same key among the inputs does not count.
        QVERIFY(!text.contains("\"alphaP\": {"));

        QVERIFY(shell.frame.exercise().openFrom(old));
        QVERIFY(!shell.frame.reliabilityStudy().inputs);
        QVERIFY(!shell.frame.reliabilityStudy().result);
        // Read through the row pointer taken before the file was opened: Open has to refill the
        // rows in place and may not build new ones.
        QCOMPARE(cover->distribution->currentIndex(), static_cast<int>(Distribution::Normal));
        QCOMPARE(w->row("alphaP")->distribution->currentIndex(),
                 static_cast<int>(Distribution::Lognormal));

        QVERIFY(shell.frame.exercise().openFrom(path));
        QVERIFY(shell.frame.reliabilityStudy().inputs);
        QCOMPARE(cover->distribution->currentIndex(), static_cast<int>(Distribution::Beta));
        QCOMPARE(cover->mean->text(), QStringLiteral("32"));
        QCOMPARE(cover->spread->text(), QStringLiteral("6"));
        QCOMPARE(cover->lower->text(), QStringLiteral("10"));
        QCOMPARE(cover->upper->text(), QStringLiteral("60"));
        // The saved section has no entry for this field, yet it must come back as fixed and not
        // with its typical spread. Typical spreads return only when the whole section is absent,
        // as with the old file above.
        QCOMPARE(w->row("alphaP")->distribution->currentIndex(),
                 static_cast<int>(Distribution::Fixed));
        // Filling the table from the file sets the same entries a user edits, and this must not
        // mark the exercise as changed.
        QVERIFY(!shell.frame.exercise().isChanged());
    }

    // The real analysis (FORM: quick and the same every time) after a run of all four items:
    // both limit states, and the calculation sheet's section of the analysis.
    void theSheetGetsTheSectionOfTheAnalysis() {
        vorla::testing::Shell shell;
        vorla::testing::Bench forms;
        shell.frame.view()->setStepFormFactory(&forms.factory);
        vorla::testing::scriptAllItems(forms, 0);
        shell.frame.view()->onStart();
        // The sheet is opened before the analysis, so its section has to appear in a window that
        // is already showing.
        shell.frame.viewCalcSheet();
        shell.frame.action(app::kViewReliability)->trigger();
        CReliabilityWindow* w = shell.frame.reliabilityWindow();
        w->methodBox()->setCurrentIndex(static_cast<int>(reliability::Method::Form));
        // FORM draws no samples, so their number cannot be edited while it is chosen.
        QVERIFY(!w->samplesEdit()->isEnabled());
        QVERIFY(w->run());
        QTRY_VERIFY(!w->running());
        const auto& result = shell.frame.reliabilityStudy().result;
        QVERIFY(result);
        // Carbonation and chloride, the two items with a limit state in this run.
        QCOMPARE(result->items.size(), 2u);
        QVERIFY(w->summaryLabel()->text().contains(QStringLiteral("塩化物イオン")));
        QVERIFY(w->chart(0).drawn());
        QCOMPARE(w->chart(2).state, ChartState::NotDrawable); // no samples: no histogram

        const QString sheet = shell.frame.calcSheetWindow()->browser()->toPlainText();
        const qsizetype at = sheet.indexOf(QStringLiteral("信頼性解析"));
        QVERIFY2(at > 0, qPrintable(sheet));
        // Searched from the heading on. Text above the section cannot satisfy these checks, and a
        // text that is absent gives -1, which is below `at` too.
        QVERIFY(sheet.indexOf(QStringLiteral("一次信頼性理論（FORM）"), at) > at);
        QVERIFY(sheet.indexOf(QStringLiteral("塩化物イオン：信頼性指標"), at) > at);
        QVERIFY(sheet.indexOf(QStringLiteral("設計かぶり"), at) > at);
        shell.frame.calcSheetWindow()->close();
    }

    // The help page names the source of every typical spread the table offers, in the words
    // of the page's language, and the Japanese page says that the inputs are independent.
    void theHelpPageNamesTheSources_data() {
        // A column of this type works because of the Q_DECLARE_METATYPE at the top of the file.
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("Japanese") << Language::Japanese
                                  << QStringLiteral(":/vorla/help/reliability.html");
        QTest::newRow("English") << Language::English
                                 << QStringLiteral(":/vorla/help/en/reliability.html");
    }

    void theHelpPageNamesTheSources() {
        QFETCH(Language, language);
        QFETCH(QString, page);
        switchTo(language);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // The page is turned into plain text first, so markup or entities in the middle of a
        // source do not hide it from the search.
        QTextDocument document;
        document.setHtml(html);
        const QString shown = document.toPlainText();
        for (const reliability::RandomField& f : reliability::randomFields()) {
            // Fields without a typical spread offer nothing that needs a source. A new field with
            // one fails here until both pages name its source in their language.
            if (f.typicalSpread > 0.0) {
                const QString source = ui::translated("Reliability", f.source);
                QVERIFY2(shown.contains(source), qPrintable(source));
            }
        }
        if (language == Language::Japanese) {
            QVERIFY(html.contains(QStringLiteral("相関は考慮していません")));
        }
    }

    void refusedEntries_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<QString>("entry"); // mean, spread, lower, upper, samples, seed, target
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("expected"); // in the message's caption|text
        // A row without a field gives 0 as its distribution, which the test then does not use.
        const int normal = static_cast<int>(Distribution::Normal);
        const int lognormal = static_cast<int>(Distribution::Lognormal);
        const int beta = static_cast<int>(Distribution::Beta);
        QTest::newRow("mean not a number") << "cover" << normal << "mean"
                                           << "abc"
                                           << ""
                                           << "エラー：c|c：平均値に数値を入力";
        // Qt's conversion reads "inf" as a number, so a check that the text converts is not
        // enough; the value must be finite too.
        QTest::newRow("spread not finite") << "cover" << normal << "spread"
                                           << "inf"
                                           << ""
                                           << "c：ばらつきに数値を入力";
        QTest::newRow("negative CoV") << "alphaP" << lognormal << "spread"
                                      << "-0.2"
                                      << ""
                                      << "エラー：αp|alphaP";
        QTest::newRow("lognormal mean 0") << "alphaP" << lognormal << "mean"
                                          << "0"
                                          << ""
                                          << "対数正規分布の平均値は正の値";
        // The lower bound 50 goes in first, then the upper bound 10, so 50 ≥ 10 is what must be
        // refused.
        QTest::newRow("beta bounds reversed") << "cover" << beta << "upper"
                                              << "10"
                                              << "50"
                                              << "cover：下限値が上限値以上です";
        QTest::newRow("samples 0") << "" << 0 << "samples"
                                   << "0"
                                   << ""
                                   << "エラー：標本数|";
        QTest::newRow("samples above 10^9") << "" << 0 << "samples"
                                            << "1000000001"
                                            << ""
                                            << "エラー：標本数|";
        QTest::newRow("samples not whole") << "" << 0 << "samples"
                                           << "1.5"
                                           << ""
                                           << "エラー：標本数|標本数：1 から";
        QTest::newRow("target not a number") << "" << 0 << "target"
                                             << "x"
                                             << ""
                                             << "エラー：目標信頼性指標|";
    }

    void refusedEntries() {
        QFETCH(QString, field);
        QFETCH(int, distribution);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, lower);
        QFETCH(QString, expected);
        VerificationRecord record = typicalRecord();
        ReliabilityStudy study;
        CReliabilityWindow w(record, study);
        auto seen = std::make_shared<Seen>();
        w.setAnalysisFunction(recording(seen));
        w.show();
        QLineEdit* edit = nullptr;
        if (!field.isEmpty()) {
            const auto* row = w.row(field.toStdString());
            row->distribution->setCurrentIndex(distribution);
            if (!lower.isEmpty()) {
                setText(row->lower, lower);
            }
            // An entry other than mean and spread is taken as the upper bound; the lower one has a
            // column of its own because the reversed bounds need both.
            edit = entry == "mean" ? row->mean : entry == "spread" ? row->spread : row->upper;
        } else {
            edit = entry == "samples" ? w.samplesEdit() : w.targetEdit();
        }
        setText(edit, text);
        ModalScript script;
        script.then(guarded(acceptMessage));
        QVERIFY(!w.run());
        QCOMPARE(script.shown.size(), 1);
        // Only a part of the message is asked for, as several rows give just the caption or the
        // words that matter.
        QVERIFY2(script.shown.front().contains(expected), qPrintable(script.shown.front()));
        QVERIFY(!w.running());
        // Read without the lock, since the refusal comes before a worker is started and nothing
        // else can be writing.
        QCOMPARE(seen->calls, 0);
        QVERIFY(!study.result);
        // An entry that is no number is focused; a description refused as a whole focuses
        // its distribution.
        if (expected.contains(QStringLiteral("数値を入力")) || field.isEmpty()) {
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(edit));
        } else {
            QCOMPARE(w.focusWidget(),
                     static_cast<QWidget*>(w.row(field.toStdString())->distribution));
        }
    }
};

// Runs the slots under a full application, as widgets, keys and focus need one.
QTEST_MAIN(ReliabilityWindowTest)
#include "reliability_window_test.moc"
