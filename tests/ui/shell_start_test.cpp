// Start-up from the command line and the hand-over of files to the running program: the
// parsing of the arguments, carrying them out on the main window, the socket that a second
// start talks to, and that no other user can reach it.
#include "app/command_line.h"
#include "app/single_instance.h"
#include "shell_test_support.h"
#include "widget_test_support.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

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

    std::unique_ptr<testing::SettingsSandbox> settings_;
    QTemporaryDir files_;

    QString file(const QString& name, const QByteArray& content = {}) {
        const QString path = files_.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
        return path;
    }

  private Q_SLOTS:
    void initTestCase() {
        qRegisterMetaType<app::ShellCommand::Kind>();
        settings_ = std::make_unique<testing::SettingsSandbox>();
    }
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
