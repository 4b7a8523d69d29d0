// One walk of everything a person meets in English, area by area: the main window before and
// after the runs of the procedure (the typical run and all four items in both methods) with
// the messages of the runs, the calculation sheet on the screen, copied, as CSV and as PDF, the
// charts and the chart panel, the reliability window with the results of each method, every
// step form with every branch it offers and the entries it refuses, the version box, the title
// block, the help window and the print preview, every marked text of the English catalogue, the
// file errors, and the command line. No Japanese character stands outside the file names (the
// language menu names each language in itself and is left out by the collectors).
#include "app/about_dlg.h"
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/help_window.h"
#include "app/language_choice.h"
#include "app/main_frame.h"
#include "app/preview_pane.h"
#include "app/reliability_window.h"
#include "app/title_block_dlg.h"
#include "core/sheet_runs.h"
#include "form_checks.h"
#include "japanese_text.h"
#include "pdf_text.h"
#include "procedure/step_registry.h"
#include "program_run.h"
#include "reliability/random_input.h"
#include "shell_test_support.h"
#include "shown_texts.h"
#include "ui/translation.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vorla;
using app::Language;
using testing::partTexts;
using testing::windowTexts;

namespace {

using Walk = std::function<QStringList(const QString& folder)>;

void switchTo(Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

QString exampleFile() {
    return QStringLiteral(VORLA_SOURCE_DIR "/examples/typical-run.vorla.json");
}

// A walk that could not go on: its one text says why, and the test fails on it.
const QString kFault = QStringLiteral("walk failed: ");
QStringList failed(const QString& why) {
    return {kFault + why};
}

// The switch to English before the texts are read, in a walk of windows made in Japanese; a
// walk of windows made in English has none.
struct Switch {
    bool switched;
    void operator()() const {
        if (switched) {
            switchTo(Language::English);
        }
    }
    void undo() const {
        if (switched) {
            switchTo(Language::Japanese);
        }
    }
};

QStringList lines(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

// The What's This texts of the main window, as its help mode sets them; the language item
// names each language in itself.
QStringList contextHelpTexts(app::CMainFrame& frame) {
    QEvent enter(QEvent::EnterWhatsThisMode);
    QCoreApplication::sendEvent(&frame, &enter);
    QEvent leave(QEvent::LeaveWhatsThisMode);
    QCoreApplication::sendEvent(&frame, &leave);
    const QAction* language = frame.action(app::kViewLanguage);
    QStringList texts;
    for (const QWidget* w : frame.findChildren<QWidget*>()) {
        texts << w->whatsThis();
    }
    for (const QAction* a : frame.findChildren<QAction*>()) {
        if (a != language && a->parent() != language->menu()) {
            texts << a->whatsThis();
        }
    }
    return texts;
}

// The main window as a person finds it: what the catalogue covers, every part's texts and
// tips, the status bar, the result boxes' contents and the context help.
QStringList mainWindowWalk(app::CMainFrame& frame) {
    QStringList texts = testing::mainWindowTexts(frame);
    texts << windowTexts(frame.view()) << frame.statusBar()->currentMessage()
          << contextHelpTexts(frame);
    for (const BoxRow& b : kResultBoxes) {
        texts << frame.view()->box(b.id)->text();
    }
    return texts;
}

// The calculation sheet after the run: the window, its text on the screen, Copy, the CSV and
// the PDF read back with pdftotext.
QStringList sheetWalk(app::CMainFrame& frame, const QString& folder) {
    frame.viewCalcSheet();
    app::CCalcSheetWindow* window = frame.calcSheetWindow();
    QStringList texts = windowTexts(window) + lines(window->browser()->toPlainText());
    window->copyAction()->trigger();
    texts << lines(QApplication::clipboard()->text());
    const QString csv = folder + QStringLiteral("/sheet.csv");
    if (!window->exportCsv(csv)) {
        return failed(QStringLiteral("the CSV was not written"));
    }
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(QStringLiteral("the CSV cannot be read"));
    }
    texts << lines(QString::fromUtf8(file.readAll()));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString pdf = folder + QStringLiteral("/sheet.pdf");
        if (!window->exportPdf(pdf)) {
            return failed(QStringLiteral("the PDF was not written"));
        }
        texts << lines(testing::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    }
    window->close();
    return texts;
}

// Every chart with its key table, and the chart panel's own texts.
QStringList chartsWalk(app::CMainFrame& frame) {
    ui::ChartPanel* panel = frame.chartPanel();
    QStringList texts = testing::panelTexts(panel);
    for (int i = 0; i < kChartCount; ++i) {
        texts << testing::chartTexts(panel->chart(static_cast<ChartId>(i)));
    }
    return texts;
}

// The reliability window with the result of each method on the record of the run (or its
// refusal of the record, as a message), the charts of each, and the sheet with its section.
QStringList reliabilityWalk(app::CMainFrame& frame, testing::ModalScript& boxes,
                            const Switch& toEnglish, const QString& folder) {
    frame.action(app::kViewReliability)->trigger();
    app::CReliabilityWindow* w = frame.reliabilityWindow();
    QStringList texts;
    for (const auto method : {reliability::Method::MonteCarlo, reliability::Method::LatinHypercube,
                              reliability::Method::Form}) {
        toEnglish.undo();
        w->methodBox()->setCurrentIndex(static_cast<int>(method));
        w->samplesEdit()->setText(QStringLiteral("2000"));
        if (w->run() && !QTest::qWaitFor([w] { return !w->running(); }, 60000)) {
            return failed(QStringLiteral("the analysis did not end"));
        }
        if (toEnglish.switched) {
            boxes.shown.clear(); // a refusal shown in Japanese stays so
        }
        toEnglish();
        // The charts' pages as each is shown: a chart that cannot be drawn stands in its
        // reason's place, and the canvas behind it keeps the chart drawn before.
        texts << windowTexts(w, w->chartTabs());
        QTabWidget* tabs = w->chartTabs();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            texts << partTexts(tabs) << testing::chartTexts(w->chart(i));
            for (const QWidget* part : tabs->currentWidget()->findChildren<QWidget*>()) {
                if (part->isVisible()) {
                    texts << partTexts(part);
                }
            }
        }
        // The sheet with the section of this method's result.
        toEnglish.undo();
        frame.viewCalcSheet();
        toEnglish();
        texts << sheetWalk(frame, folder);
    }
    // The entries it refuses: each entry in turn not a number.
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (e->isEnabled()) {
            const QString kept = e->text();
            e->setText(QStringLiteral("x"));
            if (w->run()) {
                return failed(QStringLiteral("an entry of \"x\" was taken"));
            }
            e->setText(kept);
        }
    }
    // The literature the table's typical spreads come from, as the help page names it.
    for (const reliability::RandomField& f : reliability::randomFields()) {
        texts << ui::translated("Reliability", f.source);
    }
    texts << boxes.shown;
    w->close();
    return texts;
}

// The main window after the run the script answers (none: before any run), with the chart
// panel shown: the window, the messages of the run as the screen shows them, the sheet, the
// charts and the reliability window. Switched: the run and each analysis are made in Japanese
// and the language switched to English before the texts are read (the messages shown in
// Japanese stay so and are not read).
Walk afterRun(std::function<void(testing::Bench&)> script, bool switched = false) {
    return [script, switched](const QString& folder) {
        const Switch toEnglish{switched};
        toEnglish.undo();
        testing::Shell shell;
        testing::ScreenMessages messages;
        testing::Bench forms; // only its scripted forms are used
        shell.frame.view()->setMessageService(&messages);
        shell.frame.view()->setStepFormFactory(&forms.factory);
        shell.frame.resize(1600, 1000);
        if (!testing::shown(shell.frame)) {
            return failed(QStringLiteral("the main window was not shown"));
        }
        shell.frame.action(app::kViewCharts)->trigger();
        if (!QTest::qWaitFor([&shell] { return shell.frame.chartPanel()->built(); })) {
            return failed(QStringLiteral("the chart panel was not built"));
        }
        if (script) {
            script(forms);
            shell.frame.view()->onStart();
        }
        testing::ModalScript boxes; // the reliability window's refusals, recorded and closed
        toEnglish();
        QStringList texts = mainWindowWalk(shell.frame) + chartsWalk(shell.frame);
        texts << sheetWalk(shell.frame, folder)
              << reliabilityWalk(shell.frame, boxes, toEnglish, folder);
        if (!switched) {
            texts << messages.log << messages.captions;
        }
        return texts;
    };
}

// A step form made in English: its texts with every choice it offers pressed in turn (the
// branches' group boxes, entries and figures), and the messages of the entries it refuses (not
// a number, negative, too large), as the screen's message service shows them.
Walk stepForm(StepIndex step) {
    return [step](const QString&) {
        QWidget owner;
        owner.show();
        testing::ScreenMessages messages;
        QStringList texts;
        int entries = 0;
        {
            const std::unique_ptr<ui::StepDialog> form =
                testing::makeStepDialog(step, &owner, messages);
            testing::showForm(form.get(), [&](ui::StepDialog* d) {
                texts << windowTexts(d);
                for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
                    if (b->isCheckable() && b->isVisible() && b->isEnabled()) {
                        b->click();
                        texts << windowTexts(d);
                    }
                }
                for (const QLineEdit* e : d->findChildren<QLineEdit*>()) {
                    entries += e->isVisible() && e->isEnabled() && !e->isReadOnly();
                }
            });
        }
        for (int i = 0; i < entries; ++i) {
            for (const QString& refused :
                 {QStringLiteral("x"), QStringLiteral("-1"), QStringLiteral("1e12")}) {
                const std::unique_ptr<ui::StepDialog> form =
                    testing::makeStepDialog(step, &owner, messages);
                testing::showForm(form.get(), [&](ui::StepDialog* d) {
                    QList<QLineEdit*> open;
                    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
                        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                            open << e;
                        }
                    }
                    if (i < open.size()) {
                        open[i]->selectAll();
                        QTest::keyClicks(open[i], refused);
                        d->button(ui::kNextButtonId)->click();
                    }
                });
            }
        }
        if (entries > 0 && messages.log.isEmpty()) {
            return failed(QStringLiteral("no entry of the form was refused"));
        }
        return texts + messages.log + messages.captions;
    };
}

// The windows of their own: the version box, the title block, the help window's chrome and
// the print preview, made in English.
QStringList ownWindows(const QString&) {
    testing::Shell shell;
    QPrinter printer;
    std::unique_ptr<QWidget> windows[] = {
        std::make_unique<app::CAboutDlg>(&shell.frame),
        std::make_unique<app::CTitleBlockDlg>(app::TitleBlock{}, app::TitleBlock{}, &shell.frame),
        std::make_unique<app::CHelpWindow>(&shell.frame),
        std::make_unique<app::CPreviewPane>(printer, &shell.frame),
    };
    QStringList texts;
    for (const auto& w : windows) {
        texts << windowTexts(w.get());
    }
    return texts;
}

// The questions of the main window's commands after a run: the file dialogs of Open, Save As,
// the exercise files and the exports, the title block, and whether to save the changes.
QStringList questions(const QString&) {
    testing::Shell shell;
    testing::Bench forms;
    shell.frame.view()->setStepFormFactory(&forms.factory);
    testing::scriptTypicalRun(forms);
    shell.frame.view()->onStart();
    QStringList texts;
    testing::ModalScript script;
    const auto answer = [&texts](QWidget* w) {
        texts << windowTexts(w);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            texts << box->text();
        }
        static_cast<QDialog*>(w)->reject();
    };
    for (const int command :
         {app::kFileOpen, app::kFileSaveAs, app::kFileOpenExercise, app::kFileSaveExercise,
          app::kFileExportPdf, app::kFileExportCsv, app::kFileTitleBlock, app::kFileNew}) {
        script.then(answer);
        shell.frame.action(command)->trigger();
        QCoreApplication::processEvents();
    }
    if (script.shown.size() < 7) {
        return failed(QStringLiteral("only %1 questions were asked").arg(script.shown.size()));
    }
    return texts;
}

// Every text the English catalogue holds, as the loaded catalogue gives it back: a text marked
// in the code and left without its English shows as the Japanese source.
QStringList catalogue(const QString&) {
    QFile ts(QStringLiteral(VORLA_SOURCE_DIR "/translations/vorla_en.ts"));
    if (!ts.open(QIODevice::ReadOnly)) {
        return failed(QStringLiteral("the catalogue cannot be read"));
    }
    QXmlStreamReader xml(&ts);
    QByteArray context, source, comment;
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText().toUtf8();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText().toUtf8();
            } else if (xml.name() == QLatin1String("comment")) {
                comment = xml.readElementText().toUtf8();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            texts << QCoreApplication::translate(context.constData(), source.constData(),
                                                 comment.isEmpty() ? nullptr : comment.constData());
            comment.clear();
        }
    }
    if (xml.hasError() || texts.isEmpty()) {
        return failed(QStringLiteral("the catalogue is not read whole"));
    }
    return texts;
}

QStringList fileErrors(const QString&) {
    return testing::fileErrorTexts();
}

// The command line in an English locale: its help, its lists, and its refusals.
QStringList commandLine(const QString& folder) {
    const QString example = exampleFile();
    const QString missing = folder + QStringLiteral("/no-such.vorla.json");
    const QStringList runs[] = {
        {QStringLiteral("--help")},
        {QStringLiteral("--list-fields")},
        {QStringLiteral("--evaluate"), example, QStringLiteral("--header"),
         QStringLiteral("labels")},
        {QStringLiteral("--bogus")},
        {QStringLiteral("--evaluate"), example, QStringLiteral("--set"),
         QStringLiteral("cover=abc")},
        {QStringLiteral("--evaluate"), example, QStringLiteral("--set"), QStringLiteral("covr=3")},
        {QStringLiteral("--evaluate"), missing},
        {QStringLiteral("--reliability")},
        {QStringLiteral("--reliability"), example, QStringLiteral("--samples"),
         QStringLiteral("0")},
    };
    QStringList texts;
    for (const QStringList& arguments : runs) {
        const testing::LocaleRun run = testing::runInLocale("en_US.UTF-8", arguments);
        if (run.status < 0 || (run.out + run.err).isEmpty()) {
            return failed(QStringLiteral("%1 gave nothing").arg(arguments.join(QLatin1Char(' '))));
        }
        texts << lines(run.out + run.err);
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Walk)

class EnglishWalkTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        QVERIFY(files_.renew());
        switchTo(Language::English);
    }
    void cleanup() {
        switchTo(Language::Japanese);
        files_.release();
    }

    void noJapaneseInEnglish_data() {
        QTest::addColumn<Walk>("walk");
        const std::pair<const char*, std::function<void(testing::Bench&)>> runs[] = {
            {"before a run", {}},
            {"after the typical run", [](testing::Bench& b) { testing::scriptTypicalRun(b); }},
            {"after all items, verification of the entered values",
             [](testing::Bench& b) { testing::scriptAllItems(b, 0); }},
            {"after all items, optimal W/C",
             [](testing::Bench& b) { testing::scriptAllItems(b, 1); }},
        };
        for (const auto& [name, script] : runs) {
            QTest::addRow("main window %s", name) << afterRun(script);
            QTest::addRow("main window %s, switched from Japanese", name) << afterRun(script, true);
        }
        for (const StepRow& row : kStepOrder) {
            QTest::addRow("form %s", testing::formName(row.item)) << stepForm(row.item);
        }
        QTest::newRow("windows of their own") << Walk(ownWindows);
        QTest::newRow("questions of the commands") << Walk(questions);
        QTest::newRow("the catalogue") << Walk(catalogue);
        QTest::newRow("file errors") << Walk(fileErrors);
        QTest::newRow("command line") << Walk(commandLine);
    }

    void noJapaneseInEnglish() {
        QFETCH(Walk, walk);
        QStringList texts = walk(files_.folder());
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts) {
            QVERIFY2(!text.startsWith(kFault), qPrintable(text));
        }
        // The file names are the user's.
        for (QString& text : texts) {
            text.remove(exampleFile()).remove(files_.folder());
        }
        const QString found = testing::firstJapanese(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QCOMPARE(testing::visibleTopLevels(), 0);
    }

  private:
    testing::TestFiles files_;
};

QTEST_MAIN(EnglishWalkTest)
#include "english_walk_test.moc"
