// The paths that reach the document: a file of several gigabytes opened without reading a byte
// of it, names with blanks, Japanese text and leading dashes through every way a file is
// opened or saved, and the program's own command line with a name that starts with a dash.
#include "app/command_line.h"
#include "app/vorla_doc.h"
#include "document_checks.h"
#include "file_test_case.h"
#include "shell_test_support.h"
#include "widget_test_support.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QMimeData>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorla;
using testing::chooseFile;
using testing::ModalScript;
using testing::Shell;

namespace {

// Bytes this process has read through system calls so far.
qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

void createEmpty(const QString& path) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
}

} // namespace

class DocumentPathsTest : public testing::FileTestCase {
    Q_OBJECT

  private Q_SLOTS:
    // A sparse file of 8 GiB opens at once and is never read: the process reads next to
    // nothing while it opens, and the record is as it was.
    void largeFileIsNotRead() {
        const QString file = path(QStringLiteral("large.vrl"));
        const qint64 size = qint64(8) << 30;
        {
            const int fd = ::open(QFile::encodeName(file).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            const bool grown = ::ftruncate(fd, size) == 0;
            ::close(fd);
            if (!grown) {
                QSKIP("the file system here has no room for a sparse file of 8 GiB");
            }
        }
        QCOMPARE(QFileInfo(file).size(), size);
        Shell shell;
        testing::leaveARun(*shell.frame.view());
        const QStringList record = testing::recordTexts(shell.frame.view()->record());

        const qint64 before = bytesRead();
        QVERIFY(before >= 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(shell.frame.openDocumentFile(file));
        const qint64 elapsed = clock.elapsed();
        const qint64 read = bytesRead() - before;

        QVERIFY2(read < 1024 * 1024, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
        QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QCOMPARE(shell.messages.log, QStringList());
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - large.vrl"));
        QCOMPARE(testing::recordTexts(shell.frame.view()->record()), record);
        QCOMPARE(QFileInfo(file).size(), size);
    }

    // A name with blanks, Japanese text, a leading dash or URL marks works through every way a file
    // reaches the document: the Open and Save As dialogs, the command line after "--" or as a
    // path beginning with "./", the recent-file list and a drop on the window (as a URL, where
    // "#" and "%" mean something). The file keeps exactly its name.
    void unusualNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("way");
        const QStringList names{QStringLiteral("with  two blanks .vrl"),
                                QStringLiteral("照査例　第１回.vrl"),
                                QStringLiteral("-x.vrl"),
                                QStringLiteral("--print.vrl"),
                                QStringLiteral("- 照査 -.vrl"),
                                QStringLiteral("#1 100%.vrl")};
        const QStringList ways{
            QStringLiteral("open dialog"),           QStringLiteral("save as dialog"),
            QStringLiteral("command line after --"), QStringLiteral("command line from ./"),
            QStringLiteral("recent entry"),          QStringLiteral("dropped")};
        for (const QString& name : names) {
            for (const QString& way : ways) {
                QTest::addRow("%s %s", qPrintable(way), qPrintable(name)) << name << way;
            }
        }
    }

    void unusualNames() {
        QFETCH(QString, name);
        QFETCH(QString, way);
        const QString file = QFileInfo(path(name)).absoluteFilePath();
        if (way != QLatin1String("save as dialog")) {
            createEmpty(file);
        }
        Shell shell;
        testing::leaveARun(*shell.frame.view());
        const QStringList record = testing::recordTexts(shell.frame.view()->record());

        bool done = false;
        ModalScript script;
        if (way == QLatin1String("open dialog")) {
            script.then(chooseFile(file));
            shell.frame.fileOpen();
            done = true;
        } else if (way == QLatin1String("save as dialog")) {
            script.then(chooseFile(file));
            done = shell.frame.fileSaveAs();
        } else if (way.startsWith(QLatin1String("command line"))) {
            const QStringList arguments =
                way.endsWith(QLatin1String("--"))
                    ? QStringList{QStringLiteral("vorla"), QStringLiteral("--"), name}
                    : QStringList{QStringLiteral("vorla"), QStringLiteral("./") + name};
            const app::ShellCommand command = app::parseCommandLine(arguments, files_.folder());
            QCOMPARE(command.kind, app::ShellCommand::FileOpen);
            QCOMPARE(command.files, QStringList{file});
            done = app::processShellCommand(shell.frame, command);
        } else if (way == QLatin1String("dropped")) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(file)});
            const QPoint at = shell.frame.rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&shell.frame, &enter);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&shell.frame, &drop);
            done = drop.isAccepted();
        } else {
            const QString other = path(QStringLiteral("other.vrl"));
            createEmpty(other);
            QVERIFY(shell.frame.openDocumentFile(file));
            QVERIFY(shell.frame.openDocumentFile(other));
            shell.frame.action(57617)->trigger(); // the second entry
            done = true;
        }
        QVERIFY(done);
        QVERIFY(script.done());
        QCOMPARE(script.unanswered, 0);
        QCOMPARE(shell.messages.log, QStringList());
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - ") + name);
        QCOMPARE(shell.frame.document()->pathName(), file);
        QCOMPARE(shell.frame.recentFiles().first(), file);
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(QFileInfo(file).size(), 0);
        QCOMPARE(testing::recordTexts(shell.frame.view()->record()), record);
    }

    // The program itself with a name that begins with a dash: after "--" or as "./-x.vrl" the
    // file opens (and heads the recent-file list the program leaves behind); alone it is an
    // unknown switch, and the program ends with a message and opens nothing.
    void leadingDashOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("opened");
        QTest::newRow("after --") << QStringList{"--", "-x.vrl"} << 0 << true;
        QTest::newRow("from ./") << QStringList{"./-x.vrl"} << 0 << true;
        QTest::newRow("as a path of its folder") << QStringList{"sub/../-x.vrl"} << 0 << true;
        QTest::newRow("alone") << QStringList{"-x.vrl"} << 2 << false;
    }

    void leadingDashOnTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, opened);
        const QString file = QFileInfo(path(QStringLiteral("-x.vrl"))).absoluteFilePath();
        createEmpty(file);
        QVERIFY(QDir().mkdir(path(QStringLiteral("sub"))));
        QTemporaryDir home;
        QVERIFY(QDir().mkdir(home.filePath(QStringLiteral("runtime"))));
        QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VORLA_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(files_.folder());
        program.start(QStringLiteral(VORLA_EXECUTABLE), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);

        const QString settings = home.filePath(
            QStringLiteral("config/Local AppWizard-Generated Applications/Vorla.conf"));
        if (opened) {
            QSettings left(settings, QSettings::IniFormat);
            QCOMPARE(left.value(QStringLiteral("Recent File List/File1")).toString(), file);
        } else {
            QVERIFY(!QFileInfo::exists(settings));
            QVERIFY(!program.readAllStandardError().isEmpty());
        }
        QCOMPARE(QFileInfo(file).size(), 0);
    }
};

QTEST_MAIN(DocumentPathsTest)
#include "document_paths_test.moc"
