// Every file the window writes, against every fault: the exercise file, the .vrl document, the
// sheet's PDF and CSV, the chart PNG and SVG, and print to file of the result page and of the
// sheet. Each meets a FIFO, a device node, a socket, a link to a FIFO, a folder, a missing
// folder, a read-only mount, folder and file, a full disk and a size limit, all made in the
// test's own folder. Asserted: nothing claims to be saved, the old file's bytes (or the special
// file) are as they were, no temporary file is left, and the message names the file and the
// cause, shown as an error.
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/exercise_session.h"
#include "app/main_frame.h"
#include "app/result_printer.h"
#include "app/vorla_doc.h"
#include "core/whole_runs.h"
#include "file_faults.h"
#include "shell_test_support.h"
#include "ui/chart_panel.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"

#include <QPrinter>
#include <QtTest>

#include <csignal>
#include <functional>

using namespace vorla;
using testing::Fault;
using testing::FaultFolder;

namespace {

// What the user reads for each fault.
QString reasonOf(Fault fault) {
    switch (fault) {
    case Fault::Fifo:
    case Fault::Device:
    case Fault::Socket:
    case Fault::LinkToFifo:
        return QStringLiteral("通常のファイルではありません。");
    case Fault::Folder:
        return QStringLiteral("フォルダーです。ファイルを指定してください。");
    case Fault::MissingFolder:
        return QStringLiteral("保存先のフォルダーが見つかりません。");
    case Fault::ReadOnlyMount:
        return QStringLiteral("読み取り専用のファイルシステムです。");
    case Fault::ReadOnlyFolder:
    case Fault::ReadOnlyFile:
        return QStringLiteral("アクセスが拒否されました。");
    case Fault::FullDisk:
        return QStringLiteral("ディスクに空きがありません。");
    case Fault::SizeLimit:
        return QStringLiteral("ファイルの大きさの上限を超えます。");
    }
    return {};
}

// One writer of the window: it writes `path` and gives the text the user is shown (the message
// box, or the error the caller shows); true when it claims to have saved.
struct Written {
    bool saved = false;
    QString shown;
};

class Window {
  public:
    Window() {
        QVERIFY(testing::shown(shell.frame));
        run(testing::allFourRun(0));
        shell.frame.action(app::kViewCharts)->trigger();
        QVERIFY(QTest::qWaitFor([this] { return panel()->built(); }));
        QTRY_VERIFY(panel()->chart(ChartId::CarbonationDepth).drawn());
        shell.frame.action(app::kViewCalcSheet)->trigger();
        QVERIFY(sheet());
        ready = true;
    }
    ~Window() {
        if (sheet()) {
            sheet()->close();
        }
    }

    ui::ChartPanel* panel() { return shell.frame.chartPanel(); }
    app::CCalcSheetWindow* sheet() { return shell.frame.calcSheetWindow(); }

    // The one message box a writer showed: its text, after checking that it is an error.
    QString shownError() {
        if (shell.messages.log.size() != 1) {
            return shell.messages.log.join(QLatin1Char('\n'));
        }
        const QString entry = shell.messages.log[0];
        const bool error = entry.startsWith(QStringLiteral("エラー：")) &&
                           shell.messages.styles[0] == int(kStyleStop);
        return error ? entry.section(QLatin1Char('|'), 1)
                     : QStringLiteral("not an error: ") + entry;
    }

    testing::Shell shell;
    bool ready = false; // the run, the charts and the sheet are there

  private:
    void run(std::vector<testing::Answer> answers) {
        static testing::Script script;
        static testing::ScriptedFactory factory{script};
        script = testing::Script{};
        for (testing::Answer& a : answers) {
            script.answers.push_back(std::move(a));
        }
        ui::CVorlaView* view = shell.frame.view();
        view->setStepFormFactory(&factory);
        view->tree()->selectItem(view->record().treeItems[toInt(StepIndex::Root)]);
        view->onStart();
        QVERIFY(script.answers.empty());
    }
};

Written printPdf(const QString& path, const std::function<bool(QPrinter&, QString*)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    Written w;
    w.saved = print(printer, &w.shown);
    return w;
}

struct WriterRow {
    const char* name;
    bool empty; // writes 0 bytes: a full disk or a size limit does not stop it
    std::function<Written(Window&, const QString&)> write;
};

const WriterRow kWriters[] = {
    {"exercise file", false,
     [](Window& w, const QString& path) {
         const bool saved = w.shell.frame.exercise().saveTo(path);
         return Written{saved, w.shownError()};
     }},
    {"document", true,
     [](Window& w, const QString& path) {
         Written written;
         written.saved = w.shell.frame.document()->onSaveDocument(path, &written.shown);
         return written;
     }},
    {"sheet PDF", false,
     [](Window& w, const QString& path) {
         const bool saved = w.sheet()->exportPdf(path);
         return Written{saved, w.shownError()};
     }},
    {"sheet CSV", false,
     [](Window& w, const QString& path) {
         const bool saved = w.sheet()->exportCsv(path);
         return Written{saved, w.shownError()};
     }},
    {"chart PNG", false,
     [](Window& w, const QString& path) {
         Written written;
         written.saved = w.panel()->exportPng(ChartId::CarbonationDepth, path, &written.shown);
         return written;
     }},
    {"chart SVG", false,
     [](Window& w, const QString& path) {
         Written written;
         written.saved = w.panel()->exportSvg(ChartId::CarbonationDepth, path, &written.shown);
         return written;
     }},
    {"print result page to file", false,
     [](Window& w, const QString& path) {
         return printPdf(path, [&w](QPrinter& printer, QString* error) {
             return w.shell.frame.resultPrinter().printOn(printer, error);
         });
     }},
    {"print sheet to file", false,
     [](Window& w, const QString& path) {
         const bool saved = printPdf(path, [&w](QPrinter& printer, QString*) {
                                return w.sheet()->printOn(printer);
                            }).saved;
         return Written{saved, w.shownError()};
     }},
};

} // namespace

Q_DECLARE_METATYPE(const WriterRow*)
Q_DECLARE_METATYPE(const testing::FaultCase*)

class FileWritersTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // The writer ignores SIGXFSZ itself (the core tests show it); the toolkit's own files
        // (font caches) could meet the size limit before the writer's first call.
        std::signal(SIGXFSZ, SIG_IGN);
        settings_ = std::make_unique<testing::SettingsSandbox>();
        window_ = std::make_unique<Window>();
    }
    void cleanupTestCase() { window_.reset(); }

    void everyWriterUnderEveryFault_data() {
        QTest::addColumn<const WriterRow*>("writer");
        QTest::addColumn<const testing::FaultCase*>("fault");
        for (const WriterRow& writer : kWriters) {
            for (const testing::FaultCase& fault : testing::kFaultCases) {
                QTest::addRow("%s, %s", writer.name, fault.name) << &writer << &fault;
            }
        }
    }

    void everyWriterUnderEveryFault() {
        QFETCH(const WriterRow*, writer);
        QFETCH(const testing::FaultCase*, fault);
        QVERIFY(window_->ready);
        FaultFolder folder;
        QVERIFY(!folder.root.empty());
        std::string skip;
        const auto target = folder.prepare(fault->fault, skip);
        if (!target) {
            QSKIP(skip.c_str());
        }
        const QString path = QFile::decodeName(target->c_str());
        const mode_t type = FaultFolder::nodeType(*target);
        const auto before = folder.entries();
        window_->shell.messages.clear();

        Written written;
        {
            testing::AsOrdinaryUser user(fault->asOrdinaryUser);
            if (fault->asOrdinaryUser && !testing::AsOrdinaryUser::permissionsApply()) {
                QSKIP("cannot become an ordinary user");
            }
            written = writer->write(*window_, path);
        }
        folder.restoreLimit();

        const bool mayWriteNothing =
            fault->fault == Fault::FullDisk || fault->fault == Fault::SizeLimit;
        if (writer->empty && mayWriteNothing) {
            // Nothing to write: an empty document still fits.
            QVERIFY2(written.saved, qPrintable(written.shown));
            QCOMPARE(testing::readBytes(*target), std::string());
            return;
        }
        QVERIFY(!written.saved);
        QVERIFY2(written.shown.contains(path), qPrintable(written.shown));
        QVERIFY2(written.shown.endsWith(reasonOf(fault->fault)), qPrintable(written.shown));
        QCOMPARE(FaultFolder::nodeType(*target), type);
        if (type == S_IFREG) {
            QCOMPARE(testing::readBytes(*target), testing::kOldBytes);
        }
        QVERIFY(folder.entries() == before);
    }

    // The same writers with nothing in the way: a new name and a replaced file get the whole
    // content.
    void everyWriterReplacesAnOldFile_data() {
        QTest::addColumn<const WriterRow*>("writer");
        for (const WriterRow& writer : kWriters) {
            QTest::newRow(writer.name) << &writer;
        }
    }

    void everyWriterReplacesAnOldFile() {
        QFETCH(const WriterRow*, writer);
        QVERIFY(window_->ready);
        FaultFolder folder;
        const std::string target = folder.root + "/out.file";
        testing::writeBytes(target, testing::kOldBytes);
        window_->shell.messages.clear();
        const Written written = writer->write(*window_, QFile::decodeName(target.c_str()));
        QVERIFY2(written.saved, qPrintable(written.shown));
        QCOMPARE(window_->shell.messages.log, QStringList());
        const std::string bytes = testing::readBytes(target);
        QVERIFY(bytes != testing::kOldBytes);
        QCOMPARE(bytes.empty(), writer->empty);
        QVERIFY(folder.entries() == std::vector<std::string>{target});
    }

  private:
    std::unique_ptr<testing::SettingsSandbox> settings_;
    std::unique_ptr<Window> window_;
};

QTEST_MAIN(FileWritersTest)
#include "file_writers_test.moc"
