// Start-up from the command line and the hand-over of files to the running program: the
// parsing of the arguments, carrying them out on the main window, the socket that a second
// start talks to, and that no other user can reach it.
#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/single_instance.h"
#include "shell_test_support.h"
#include "widget_test_support.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorla;
using app::ShellCommand;
using testing::Shell;

Q_DECLARE_METATYPE(app::ShellCommand::Kind)

namespace {

// Runs `body` in a child process as the user "nobody" and gives its exit code; -1 when the
// tests do not run as root (no other user can be had then).
int runAsOtherUser(const std::function<int()>& body) {
    if (::geteuid() != 0) {
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    // The parent keeps its event loop turning, so that its server can answer meanwhile.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// Connects to a Unix socket path; the errno of a failed connect, or 0.
int connectTo(const QByteArray& path, int* fdOut) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(),
                std::min<size_t>(path.size(), sizeof address.sun_path - 1));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    *fdOut = fd;
    return 0;
}

// A private runtime directory for the hand-over socket, in place of the user's.
class RuntimeDir {
  public:
    RuntimeDir() : previous_(qgetenv("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
    }
    ~RuntimeDir() { qputenv("XDG_RUNTIME_DIR", previous_); }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

} // namespace

class ShellStartTest : public QObject {
    Q_OBJECT

    testing::SettingsSandbox settings_;
    QTemporaryDir files_;

    QString file(const QString& name, const QByteArray& content = {}) {
        const QString path = files_.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }

  private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<app::ShellCommand::Kind>(); }
    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ShellCommand::Kind>("kind");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("printer");
        QTest::newRow("nothing") << QStringList{} << ShellCommand::FileNew << QStringList{} << "";
        QTest::newRow("a file") << QStringList{"/d/a.vrl"} << ShellCommand::FileOpen
                                << QStringList{"/d/a.vrl"} << "";
        QTest::newRow("relative file") << QStringList{"sub/../b.vrl"} << ShellCommand::FileOpen
                                       << QStringList{"/work/b.vrl"} << "";
        QTest::newRow("two files") << QStringList{"/d/a.vrl", "/d/b.vrl"} << ShellCommand::FileOpen
                                   << QStringList{"/d/a.vrl", "/d/b.vrl"} << "";
        QTest::newRow("a file after --") << QStringList{"--", "--print"} << ShellCommand::FileOpen
                                         << QStringList{"/work/--print"} << "";
        QTest::newRow("print") << QStringList{"--print", "/d/a.vrl"} << ShellCommand::FilePrint
                               << QStringList{"/d/a.vrl"} << "";
        QTest::newRow("print after the file")
            << QStringList{"/d/a.vrl", "--print"} << ShellCommand::FilePrint
            << QStringList{"/d/a.vrl"} << "";
        QTest::newRow("print to") << QStringList{"--print-to", "Office", "/d/a.vrl"}
                                  << ShellCommand::FilePrint << QStringList{"/d/a.vrl"} << "Office";
        QTest::newRow("print to, joined")
            << QStringList{"--print-to=Office 2", "/d/a.vrl"} << ShellCommand::FilePrint
            << QStringList{"/d/a.vrl"} << "Office 2";
        QTest::newRow("print without a file")
            << QStringList{"--print"} << ShellCommand::Invalid << QStringList{} << "";
        QTest::newRow("print to without a printer")
            << QStringList{"--print-to"} << ShellCommand::Invalid << QStringList{} << "";
        QTest::newRow("print to an empty name")
            << QStringList{"--print-to=", "/d/a.vrl"} << ShellCommand::Invalid
            << QStringList{"/d/a.vrl"} << "";
        QTest::newRow("both print switches")
            << QStringList{"--print", "--print-to", "P", "/d/a.vrl"} << ShellCommand::Invalid
            << QStringList{"/d/a.vrl"} << "";
        QTest::newRow("unknown switch")
            << QStringList{"--frobnicate"} << ShellCommand::Invalid << QStringList{} << "";
        QTest::newRow("help") << QStringList{"--help"} << ShellCommand::ShowHelp << QStringList{}
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << ShellCommand::ShowVersion
                                 << QStringList{} << "";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(ShellCommand::Kind, kind);
        QFETCH(QStringList, files);
        QFETCH(QString, printer);
        const ShellCommand command = app::parseCommandLine(
            QStringList{QStringLiteral("vorla")} + arguments, QStringLiteral("/work"));
        QCOMPARE(command.kind, kind);
        if (kind == ShellCommand::Invalid || kind == ShellCommand::ShowHelp ||
            kind == ShellCommand::ShowVersion) {
            QVERIFY(!command.message.isEmpty());
            return;
        }
        QCOMPARE(command.files, files);
        QCOMPARE(command.printer, printer);
    }

    // The command carried out on the main window: a new document, the files opened in turn,
    // a file that cannot be opened reported and start-up failing.
    void processShellCommand() {
        Shell shell;
        ShellCommand open;
        open.kind = ShellCommand::FileOpen;
        open.files = {file(QStringLiteral("a.vrl")), file(QStringLiteral("b.vrl"), "data")};
        QVERIFY(app::processShellCommand(shell.frame, open));
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - b.vrl"));
        QCOMPARE(shell.frame.recentFiles().size(), 2);

        ShellCommand missing;
        missing.kind = ShellCommand::FileOpen;
        missing.files = {files_.filePath(QStringLiteral("missing.vrl"))};
        QVERIFY(!app::processShellCommand(shell.frame, missing));
        QCOMPARE(shell.messages.log.size(), 1);

        ShellCommand fresh;
        QVERIFY(app::processShellCommand(shell.frame, fresh));
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - 無題"));

        ShellCommand print;
        print.kind = ShellCommand::FilePrint;
        print.files = {file(QStringLiteral("c.vrl"))};
        print.printer = QStringLiteral("no-such-printer-here");
        QVERIFY(!app::processShellCommand(shell.frame, print));
        QCOMPARE(shell.messages.log.size(), 2);
    }

    void openRequests_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("path");
        QTest::newRow("whole") << app::openRequest(QStringLiteral("/d/照査.vrl")) << true
                               << "/d/照査.vrl";
        QTest::newRow("part of the header") << QByteArray("VORLA-OP") << false << "";
        QTest::newRow("no end of line") << QByteArray("VORLA-OPEN 1\n/d/a.vrl") << false << "";
        QTest::newRow("another protocol") << QByteArray("GET / HTTP/1.0\r\n") << true << "";
        QTest::newRow("relative path") << QByteArray("VORLA-OPEN 1\na.vrl\n") << true << "";
        QTest::newRow("empty path") << QByteArray("VORLA-OPEN 1\n\n") << true << "";
        QTest::newRow("data after the path") << QByteArray("VORLA-OPEN 1\n/a\n/b\n") << true << "";
        QTest::newRow("NUL in the path") << QByteArray("VORLA-OPEN 1\n/a\0b\n", 19) << true << "";
        QTest::newRow("not UTF-8") << QByteArray("VORLA-OPEN 1\n/a\xff.vrl\n") << true << "";
    }

    void openRequests() {
        QFETCH(QByteArray, data);
        QFETCH(bool, complete);
        QFETCH(QString, path);
        bool done = false;
        QCOMPARE(app::parseOpenRequest(data, &done), path);
        QCOMPARE(done, complete);
    }

    // The socket lives in a directory that only this user can enter; a directory that others
    // can enter, or a link, is not used.
    void socketDirectory_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("private") << "private" << true;
        QTest::newRow("open to others") << "open" << false;
        QTest::newRow("a link to a private one") << "link" << false;
        QTest::newRow("relative") << "relative" << false;
        QTest::newRow("unset") << "unset" << false;
    }

    void socketDirectory() {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        RuntimeDir runtime;
        QString dir = runtime.path();
        if (kind == QLatin1String("open")) {
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
        } else if (kind == QLatin1String("link")) {
            dir = files_.filePath(QStringLiteral("runtime-link"));
            QFile::remove(dir);
            QVERIFY(QFile::link(runtime.path(), dir));
        } else if (kind == QLatin1String("relative")) {
            dir = QStringLiteral("runtime");
        } else if (kind == QLatin1String("unset")) {
            dir.clear();
        }
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
        const QString socket = app::SingleInstance::socketPath();
        if (used) {
            QVERIFY2(socket.startsWith(dir + QLatin1Char('/')), qPrintable(socket));
        } else {
            // The fallback, a directory of this user's own that only the user can enter.
            QVERIFY2(socket.startsWith(QStringLiteral("/tmp/vorla-%1/").arg(::getuid())),
                     qPrintable(socket));
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(QFileInfo(socket).absolutePath()).constData(), &st),
                     0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_mode & 077, 0u);
            QCOMPARE(st.st_uid, ::getuid());
        }
    }

    // A second start with a file hands it to the running program and ends at once.
    void secondStartHandsTheFileOver() {
        RuntimeDir runtime;
        app::SingleInstance running;
        QVERIFY(running.listen());
        QVERIFY(!app::SingleInstance().listen()); // only one listens
        QSignalSpy requested(&running, &app::SingleInstance::openRequested);

        const QString document = file(QStringLiteral("handed.vrl"));
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(files_.path());
        second.start(QStringLiteral(VORLA_EXECUTABLE), {QStringLiteral("handed.vrl")});
        QTRY_COMPARE_WITH_TIMEOUT(requested.count(), 1, 20000);
        QCOMPARE(requested[0][0].toString(), document);
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }

    // A flood of idle connections: at most kMaxConnections are held, the rest are closed at
    // once, the held ones are dropped after the 5 s limit of a request, and a hand-over
    // waiting meanwhile gets its turn then.
    void floodOfConnectionsIsBounded() {
        RuntimeDir runtime;
        app::SingleInstance running;
        QVERIFY(running.listen());
        QSignalSpy requested(&running, &app::SingleInstance::openRequested);
        const QByteArray socket = QFile::encodeName(app::SingleInstance::socketPath());
        constexpr int kFlood = 300;
        std::vector<int> idle;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socket.constData(), socket.size());
        QElapsedTimer flooding;
        flooding.start();
        while (int(idle.size()) < kFlood && flooding.elapsed() < 10000) {
            // Without blocking: a full queue of the listening socket is EAGAIN, and the
            // program drains it meanwhile.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                idle.push_back(fd);
            } else {
                ::close(fd);
                QCoreApplication::processEvents();
            }
        }
        QCOMPARE(int(idle.size()), kFlood);
        QTest::qWait(200);
        QVERIFY(running.connectionCount() <= app::SingleInstance::kMaxConnections);
        int closed = 0;
        for (int fd : idle) {
            char byte;
            closed += ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0 ? 1 : 0;
        }
        QVERIFY2(closed >= int(idle.size()) - app::SingleInstance::kMaxConnections,
                 qPrintable(QString::number(closed)));

        const QString document = file(QStringLiteral("through.vrl"));
        QElapsedTimer waited;
        waited.start();
        std::atomic<int> outcome{-1};
        // With the second start's own wait: the program is busy, not silent, so it waits on.
        std::thread second([&] { outcome = int(app::SingleInstance::handOver(document)); });
        QTRY_VERIFY_WITH_TIMEOUT(outcome >= 0, 10000);
        second.join();
        QCOMPARE(outcome.load(), int(app::SingleInstance::HandOver::Taken));
        QTRY_COMPARE(requested.count(), 1);
        QCOMPARE(requested[0][0].toString(), document);
        QVERIFY2(waited.elapsed() < 7000, qPrintable(QString::number(waited.elapsed())));
        QTRY_COMPARE(running.connectionCount(), 0);
        for (int fd : idle) {
            ::close(fd);
        }
    }

    // A burst of requests for missing files: one message box names them, not one each.
    void burstOfFailingRequestsGivesOneMessage() {
        RuntimeDir runtime;
        Shell shell;
        app::SingleInstance running;
        QVERIFY(running.listen());
        connect(&running, &app::SingleInstance::openRequested, &shell.frame,
                &app::CMainFrame::openHandedOver);
        constexpr int kBurst = 200;
        std::atomic<int> taken{0};
        std::thread second([&] {
            for (int i = 0; i < kBurst; ++i) {
                const QString missing = files_.filePath(QStringLiteral("missing-%1.vrl").arg(i));
                taken +=
                    app::SingleInstance::handOver(missing) == app::SingleInstance::HandOver::Taken;
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(taken == kBurst, 20000);
        second.join();
        QTRY_COMPARE(shell.messages.log.size(), 1);
        QTest::qWait(300);
        QCOMPARE(shell.messages.log.size(), 1);
        const QString message = shell.messages.log[0];
        QVERIFY(message.contains(QStringLiteral("missing-0.vrl")));
        QVERIFY2(message.contains(QStringLiteral("ほか %1 件").arg(kBurst - 10)),
                 qPrintable(message.right(60)));
        shell.frame.close();
    }

    // A running program that does not answer (stopped: its event loop does not turn) keeps
    // the second start from opening the file, and does not open it either when it goes on.
    void stoppedProgramOpensNothingTwice() {
        RuntimeDir runtime;
        app::SingleInstance running;
        QVERIFY(running.listen());
        QSignalSpy requested(&running, &app::SingleInstance::openRequested);
        const QString document = file(QStringLiteral("stopped.vrl"));
        QElapsedTimer waited;
        waited.start();
        const app::HandedFiles handed =
            app::handOverFiles({document, file(QStringLiteral("next.vrl"))}, 300);
        QVERIFY(waited.elapsed() < 2000); // the second file did not wait as well
        QCOMPARE(handed.own, QStringList());
        QCOMPARE(handed.unanswered.size(), 2);
        QVERIFY(app::noAnswerText(handed.unanswered).contains(document));
        QTest::qWait(300); // it goes on
        QCOMPARE(requested.count(), 0);
        QCOMPARE(running.connectionCount(), 0);
    }

    // With no program running, every file is this start's own.
    void withoutARunningProgramTheFilesAreOwn() {
        RuntimeDir runtime;
        const QStringList files{file(QStringLiteral("a.vrl")), file(QStringLiteral("b.vrl"))};
        const app::HandedFiles handed = app::handOverFiles(files, 300);
        QCOMPARE(handed.own, files);
        QCOMPARE(handed.unanswered, QStringList());
    }

    // The program itself: a file handed over, then, while it is stopped (SIGSTOP), a second
    // start that says it does not answer and exits; after SIGCONT and SIGTERM the program
    // ends as after its last window, its socket file removed and its recent files written
    // with the first file only.
    void stoppedProgramAndSigterm() {
        RuntimeDir runtime;
        QTemporaryDir config;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString socket = app::SingleInstance::socketPath();
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(VORLA_EXECUTABLE), QStringList{});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 30000);

        const auto secondStart = [&](QProcess& second, const QString& name) {
            second.setProcessEnvironment(env);
            second.setWorkingDirectory(files_.path());
            second.start(QStringLiteral(VORLA_EXECUTABLE), {name});
            return second.waitForStarted();
        };
        const QString handed = file(QStringLiteral("handed-first.vrl"));
        QProcess before;
        QVERIFY(secondStart(before, QStringLiteral("handed-first.vrl")));
        QVERIFY(before.waitForFinished(20000));
        QCOMPARE(before.exitCode(), 0);

        const QString unanswered = file(QStringLiteral("while-stopped.vrl"));
        QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
        QProcess during;
        QVERIFY(secondStart(during, QStringLiteral("while-stopped.vrl")));
        QString said;
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += QString::fromLocal8Bit(during.readAllStandardError())).contains(unanswered),
            20000);
        QVERIFY2(said.contains(QStringLiteral("応答しない")), qPrintable(said));
        // Its message box waits for OK; the test ends it instead.
        during.kill();
        during.waitForFinished(5000);
        QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
        QTest::qWait(500);

        QCOMPARE(::kill(pid_t(first.processId()), SIGTERM), 0);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(socket));
        QFile settings(config.path() +
                       QStringLiteral("/Local AppWizard-Generated Applications/Vorla.conf"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(settings.readAll());
        QVERIFY2(written.contains(QStringLiteral("handed-first.vrl")), qPrintable(written));
        QVERIFY2(!written.contains(QStringLiteral("while-stopped.vrl")), qPrintable(written));
    }

    // The handed file opens on the main window, and waits while a modal form is open.
    void handedFileOpensOnTheMainWindow() {
        Shell shell;
        const QString document = file(QStringLiteral("later.vrl"));
        {
            QDialog modal(&shell.frame);
            modal.setModal(true);
            modal.show();
            shell.frame.openHandedOver(document);
            QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - 無題"));
        }
        QTRY_COMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - later.vrl"));
        shell.frame.close();
    }

    // A socket file left by a program that ended without removing it is taken over.
    void staleSocketIsReplaced() {
        RuntimeDir runtime;
        const QByteArray path = QFile::encodeName(app::SingleInstance::socketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), path.size());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd); // the file stays; nobody listens on it
        app::SingleInstance running;
        QVERIFY(running.listen());
        QVERIFY(running.isListening());
    }

    void peerOfTheSameUser() {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        QVERIFY(app::SingleInstance::peerIsSameUser(pair[0]));
        QVERIFY(!app::SingleInstance::peerIsSameUser(-1));
        ::close(pair[0]);
        ::close(pair[1]);
    }

    // Another user can neither reach the socket nor, where the file system would let them,
    // have a file opened: the running program drops the connection unread.
    void otherUsersAreKeptOut() {
        if (::geteuid() != 0) {
            QSKIP("needs root to act as another user");
        }
        RuntimeDir runtime;
        app::SingleInstance running;
        QVERIFY(running.listen());
        QSignalSpy requested(&running, &app::SingleInstance::openRequested);
        const QByteArray socket = QFile::encodeName(app::SingleInstance::socketPath());

        // The directory keeps others away from the socket.
        const int blocked = runAsOtherUser([&] {
            int fd = -1;
            return connectTo(socket, &fd) == EACCES ? 0 : 1;
        });
        QCOMPARE(blocked, 0);

        // Even with the directory and the socket opened to everyone, the peer check drops
        // the other user's request.
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0777) == 0);
        QVERIFY(::chmod(socket.constData(), 0777) == 0);
        const QByteArray request = app::openRequest(file(QStringLiteral("intruder.vrl")));
        const int dropped = runAsOtherUser([&] {
            int fd = -1;
            if (connectTo(socket, &fd) != 0) {
                return 2;
            }
            if (::write(fd, request.constData(), static_cast<size_t>(request.size())) < 0) {
                return 0; // dropped before the request was even written
            }
            char reply[8] = {};
            const ssize_t n = ::read(fd, reply, sizeof reply);
            return n > 0 ? 3 : 0; // an answer would mean the request was taken
        });
        QCOMPARE(dropped, 0);
        QTest::qWait(100);
        QCOMPARE(requested.count(), 0);
    }
};

QTEST_MAIN(ShellStartTest)
#include "shell_start_test.moc"
