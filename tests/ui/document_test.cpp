// The empty document: New, Open, Save and Save As on real files (0 bytes written, any file
// opened without reading it, the title, the recent-file list), the failures of opening and
// saving (missing, unreadable, full or read-only places) that keep the document's name, the
// record and the form, dropped files, and the per-user settings with their damaged forms.
#include "app/profile_settings.h"
#include "app/vorla_doc.h"
#include "document_checks.h"
#include "file_test_case.h"
#include "shell_test_support.h"
#include "widget_test_support.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QLocalServer>
#include <QMessageBox>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace vorla;
using testing::chooseFile;
using testing::ModalScript;
using testing::Shell;

namespace {

// The result of write() is not checked, and the "full of data" row relies on that: it hands over
// 128 KiB where 64 KiB fit. Empty content leaves a file of 0 bytes, and Truncate drops whatever
// was there. A failed QVERIFY leaves just this helper; the calling test records the failure and
// runs on.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QString titleFor(const QString& name) {
    return QStringLiteral("Vorla - ") + name;
}

// Answers Qt's question whether to replace a file that exists.
void replaceIt(QWidget* w) {
    // A dialog of another kind gives a null box; the check then reports its window title and
    // returns before the click, which would go through the null pointer.
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY2(box, qPrintable(w->windowTitle()));
    box->button(QMessageBox::Yes)->click();
}

// A small tmpfs of the test's own, where the tests run as root and may mount one; ok() is
// false elsewhere.
class SmallFileSystem {
  public:
    // The tests run from left to right and stop at the first that fails, so mount() is tried only
    // as root and with a valid folder. The options string goes to tmpfs itself
    // ("size=64k,nr_inodes=2"), the flags to mount (MS_RDONLY).
    SmallFileSystem(const char* options, unsigned long flags) {
        ok_ = ::geteuid() == 0 && dir_.isValid() &&
              ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", flags,
                      options) == 0;
    }
    ~SmallFileSystem() {
        // Unmounts only what the constructor mounted. This body runs before dir_ is destroyed, so
        // the temporary folder is removed after the mount has left it. MNT_DETACH takes the mount
        // out of the tree at once, even if a file on it is still open.
        if (ok_) {
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
    }
    // A copy would unmount the same folder a second time. The tests build the object in place with
    // std::optional::emplace, which needs no copy.
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool ok() const { return ok_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// While it lives, no file may grow past `bytes`; a write beyond it fails instead of ending
// the process.
class FileSizeLimit {
  public:
    // Lowers the soft limit alone. The hard limit stays as it was, so the destructor can raise the
    // soft one again without any privilege. The limit holds for the whole process, not for one
    // file, so the object should live no longer than the call under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // returns the error EFBIG, which the program can handle like other write errors.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit goes back first and the handler second. In the other order a write between the two
    // calls could still meet the low limit with the default action in force, and end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*handler_)(int) = SIG_DFL;
};

// A QTemporaryDir is made for its owner alone. With read and search rights for others, a test
// acting as an ordinary user gets as far as the file, so a refusal comes from the file or folder
// under test and not from the one around it. Others get no right to write here.
void openToOthers(const QString& dir) {
    QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther));
}

} // namespace

// Most slots follow one pattern: prepare files under path(), build a Shell, act through its frame,
// then compare the title, the path name, the recent-file list and the messages logged. A slot with
// a partner ending in _data runs once for each row of it, with a new Shell where it uses one, so
// no row sees the list or the record of another.
class DocumentTest : public testing::FileTestCase {
    Q_OBJECT

  private Q_SLOTS:
    // Save As writes an empty file under the chosen name; a name without an extension gets
    // ".vrl".
    void saveAs_data() {
        // The extension is added where none was typed, and a bare trailing dot counts as none:
        // "run." gives "run.vrl", not "run..vrl". An extension of another kind stays, so "run.txt"
        // is written as it is.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "run"
                                      << "run.vrl";
        QTest::newRow("with .vrl") << "run.vrl"
                                   << "run.vrl";
        QTest::newRow("other extension") << "run.txt"
                                         << "run.txt";
        QTest::newRow("trailing dot") << "run."
                                      << "run.vrl";
        QTest::newRow("Japanese name") << "照査例"
                                       << "照査例.vrl";
    }

    void saveAs() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Shell shell;
        // The answer is queued before fileSaveAs(), because that call returns only after its
        // dialog has been dealt with. done() then shows that the dialog did come up and took the
        // answer.
        ModalScript script;
        script.then(chooseFile(path(typed)));
        QVERIFY(shell.frame.fileSaveAs());
        QVERIFY(script.done());
        const QFileInfo file(path(written));
        QVERIFY(file.exists());
        QCOMPARE(file.size(), 0);
        QCOMPARE(shell.frame.windowTitle(), titleFor(written));
        QCOMPARE(shell.frame.recentFiles(), QStringList{file.absoluteFilePath()});
        QCOMPARE(shell.messages.log, QStringList());
    }

    // Save of an untitled document asks for a name; Save of a named one empties the file
    // without asking.
    void saveEmptiesTheFile() {
        Shell shell;
        const QString file = path(QStringLiteral("old.vrl"));
        writeFile(file, QByteArrayLiteral("content from elsewhere"));
        {
            // The block ends this script before the next one is made, so it can have no part in
            // the second save. The document has no name yet, which is why fileSave() needs the
            // dialog here.
            ModalScript script;
            script.then(chooseFile(path(QStringLiteral("first.vrl"))));
            QVERIFY(shell.frame.fileSave());
            QVERIFY(script.done());
        }
        QVERIFY(shell.frame.openDocumentFile(file));
        // A script with no answers queued serves as a witness: an empty "shown" after the save
        // proves that no dialog came up. The 22 bytes written above must be gone afterwards.
        ModalScript none;
        QVERIFY(shell.frame.fileSave());
        QCOMPARE(none.shown, QStringList());
        QCOMPARE(QFileInfo(file).size(), 0);
        // Just the first entry is compared, since the list also holds first.vrl from the save
        // before.
        QCOMPARE(shell.frame.recentFiles().first(), QFileInfo(file).absoluteFilePath());
    }

    // Any file opens, whatever it holds; the record is not touched, the form is refreshed
    // (verdicts emptied, copy boxes kept) and the file goes to the top of the list.
    void openAnyContent_data() {
        // The expected results are the same for each row, so none of them may depend on the
        // content. The text row holds "alphaD=99", which would show up in the record if the file
        // were read as settings. The random bytes differ from run to run.
        QTest::addColumn<QByteArray>("content");
        QByteArray binary(4096, '\0');
        for (char& c : binary) {
            c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        }
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArrayLiteral("[Vorla]\nalphaD=99\n");
        QTest::newRow("binary") << binary;
        QTest::newRow("large") << QByteArray(4 * 1024 * 1024, 'x');
    }

    void openAnyContent() {
        QFETCH(QByteArray, content);
        Shell shell;
        // The record, a verdict box and a copy box are each given a value before the open, to tell
        // three outcomes apart: the record keeps 1.7391 and its box shows it, the verdict "OK" is
        // emptied, and the copied "100" stays.
        shell.frame.view()->record().alphaD = 1.7391;
        shell.frame.view()->setBoxText(Box::VerdictCarbonation,
                                       "OK"); // a verdict written by a step
        shell.frame.view()->setBoxText(Box::DesignLifeChloride,
                                       "100"); // a copy box written by a step
        const QString file = path(QStringLiteral("any.vrl"));
        writeFile(file, content);

        ModalScript none;
        QVERIFY(shell.frame.openDocumentFile(file));
        QCOMPARE(none.shown, QStringList());
        QCOMPARE(shell.messages.log, QStringList());
        QCOMPARE(shell.frame.windowTitle(), titleFor(QStringLiteral("any.vrl")));
        QCOMPARE(shell.frame.document()->pathName(), QFileInfo(file).absoluteFilePath());
        QCOMPARE(shell.frame.recentFiles(), QStringList{QFileInfo(file).absoluteFilePath()});
        QCOMPARE(shell.frame.view()->record().alphaD, 1.7391);
        QCOMPARE(shell.frame.view()->box(Box::AlphaD)->text(), QStringLiteral("1.7391"));
        QCOMPARE(shell.frame.view()->box(Box::VerdictCarbonation)->text(), QString());
        QCOMPARE(shell.frame.view()->box(Box::DesignLifeChloride)->text(), QStringLiteral("100"));
        QCOMPARE(QFileInfo(file).size(), content.size()); // opened, never written
    }

    // New keeps the record, empties the verdicts and drops the name.
    void newKeepsTheRecord() {
        Shell shell;
        const QString file = path(QStringLiteral("a.vrl"));
        writeFile(file, {});
        QVERIFY(shell.frame.openDocumentFile(file));
        shell.frame.view()->record().cover = 30;
        shell.frame.view()->setBoxText(Box::VerdictStrength, "NG");
        ModalScript none;
        // New is run through its action, as the menu would run it. A file was opened first so that
        // there is a name to lose: afterwards the title shows the name for an untitled document
        // and the path is empty.
        shell.frame.action(57600)->trigger();
        QCOMPARE(none.shown, QStringList());
        QCOMPARE(shell.frame.windowTitle(), titleFor(QStringLiteral("無題")));
        QCOMPARE(shell.frame.document()->pathName(), QString());
        QCOMPARE(shell.frame.view()->record().cover, 30);
        QCOMPARE(shell.frame.view()->box(Box::Cover)->text(), QStringLiteral("30"));
        QCOMPARE(shell.frame.view()->box(Box::VerdictStrength)->text(), QString());
    }

    // A file that cannot be opened: a message naming it and why, and the document, the record
    // and the result form as they were.
    void openFailures_data() {
        // "kind" selects the branch in openFailures() that builds the target, and "reason" is the
        // text the message must end with. The kind "missing" has no branch there: target.vrl is
        // simply never created.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notFound = QStringLiteral("ファイルまたはフォルダーが見つかりません。");
        const QString notRegular = QStringLiteral("通常のファイルではありません。");
        QTest::newRow("missing") << "missing" << notFound;
        QTest::newRow("missing folder") << "missing folder" << notFound;
        QTest::newRow("a file in place of a folder") << "file as folder" << notFound;
        QTest::newRow("directory") << "directory"
                                   << "フォルダーです。ファイルを指定してください。";
        QTest::newRow("no read permission") << "unreadable"
                                            << "アクセスが拒否されました。";
        // These three exist and may well be readable, so the refusal has to come from the type of
        // the file. An ordinary blocking open of a pipe for reading would wait for a writer, and
        // with none here the test would hang.
        QTest::newRow("named pipe") << "fifo" << notRegular;
        QTest::newRow("device") << "device" << notRegular;
        QTest::newRow("socket") << "socket" << notRegular;
        QTest::newRow("name not in UTF-8") << "not UTF-8" << notFound;
        QTest::newRow("name too long") << "long name"
                                       << "ファイル名が長すぎます。";
        QTest::newRow("link to itself") << "link loop"
                                        << "シンボリックリンクの参照が多すぎます。";
    }

    void openFailures() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Shell shell;
        // A document is opened and a run left in the form first, so that there is a name, a list,
        // a record and box texts to lose. The copies taken below are compared again after the
        // failed open.
        const QString previous = path(QStringLiteral("previous.vrl"));
        writeFile(previous, {});
        QVERIFY(shell.frame.openDocumentFile(previous));
        testing::leaveARun(*shell.frame.view());
        const QStringList record = testing::recordTexts(shell.frame.view()->record());
        const QStringList boxes = testing::boxTexts(*shell.frame.view());
        openToOthers(files_.folder());

        QString target = path(QStringLiteral("target.vrl"));
        // Declared outside its branch because the server removes its socket file when it is
        // destroyed. It has to live until the open has been tried, or the row would test a missing
        // file.
        QLocalServer socket;
        // A name that is not UTF-8 has no QString that names it, so the temporary folder could
        // not remove it: the row removes it by its bytes.
        QByteArray rawName;
        // The name is captured by reference, as it is filled in further down. The guard also runs
        // when a failed QVERIFY returns early. In the other rows the name stays empty and nothing
        // is unlinked.
        const auto removeRaw = qScopeGuard([&rawName] {
            if (!rawName.isEmpty()) {
                ::unlink(rawName.constData());
            }
        });
        if (kind == QLatin1String("missing folder")) {
            target = path(QStringLiteral("nowhere/target.vrl"));
        } else if (kind == QLatin1String("file as folder")) {
            // The path becomes "previous.vrl/target.vrl", with a regular file where a folder is
            // needed. The system reports this with another error than a missing file, yet the user
            // is to see the same text.
            target = previous + QStringLiteral("/target.vrl");
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(target));
        } else if (kind == QLatin1String("unreadable")) {
            writeFile(target, QByteArrayLiteral("x"));
            // With write permission for the owner and nothing else, neither the owner nor others
            // can read the file. Root still could, which is why the open below is tried as an
            // ordinary user.
            QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        } else if (kind == QLatin1String("device")) {
            target = QStringLiteral("/dev/null");
        } else if (kind == QLatin1String("socket")) {
            QVERIFY(socket.listen(target));
        } else if (kind == QLatin1String("not UTF-8")) {
            // The name as the file dialog would list it: a Latin-1 é decodes to U+FFFD, which
            // names no file.
            rawName = QFile::encodeName(files_.folder()) + "/caf\xe9.vrl";
            // The file is made through the system call because QFile takes a QString, and no
            // QString encodes to these bytes. It only has to exist, so the descriptor is closed at
            // once.
            const int fd = ::open(rawName.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
            target = QFile::decodeName(rawName);
        } else if (kind == QLatin1String("long name")) {
            // 300 letters and ".vrl" make a name of 304 bytes, over the 255 that Linux file
            // systems commonly allow for one name.
            target = path(QString(300, QLatin1Char('x')) + QStringLiteral(".vrl"));
        } else if (kind == QLatin1String("link loop")) {
            // The link points to its own path, so following it never reaches a file and the system
            // gives up with ELOOP.
            QVERIFY(QFile::link(target, target));
        }
        bool opened = true;
        {
            // The change of user covers the open alone. The checks below and the removal of the
            // files run outside this block, and "opened" starts as true, the value that would fail
            // the test.
            testing::AsOrdinaryUser user;
            opened = shell.frame.openDocumentFile(target);
        }
        QVERIFY(!opened);
        // One message and no more. Its log entry starts with the heading, holds the path that was
        // asked for and ends with the reason. In the row not in UTF-8 that path is the decoded
        // one, with U+FFFD in it.
        QCOMPARE(shell.messages.log.size(), 1);
        QVERIFY2(shell.messages.log[0].startsWith(QStringLiteral("エラー：ファイルを開く|")),
                 qPrintable(shell.messages.log[0]));
        QVERIFY(shell.messages.log[0].contains(target));
        QVERIFY2(shell.messages.log[0].endsWith(reason), qPrintable(shell.messages.log[0]));
        QCOMPARE(shell.messages.styles[0], int(kStyleStop));
        QCOMPARE(shell.frame.windowTitle(), titleFor(QStringLiteral("previous.vrl")));
        QCOMPARE(shell.frame.document()->pathName(), QFileInfo(previous).absoluteFilePath());
        QCOMPARE(shell.frame.recentFiles(), QStringList{QFileInfo(previous).absoluteFilePath()});
        QCOMPARE(testing::recordTexts(shell.frame.view()->record()), record);
        QCOMPARE(testing::boxTexts(*shell.frame.view()), boxes);
    }

    // Save and Save As under faults. Where the file cannot be made: a message naming it and
    // why, the document keeps its name, title and list, a file that was there keeps what it
    // held, and nothing claims to be saved. Where nothing stands in the way of an empty file
    // (a disk full of data, a file-size limit of 0 bytes) the save succeeds with 0 bytes. The
    // record and the result form never change.
    void saveUnderFaults_data() {
        // An empty reason also marks the rows where the save must succeed; saveUnderFaults()
        // derives its expected result from it. Two rows may therefore leave the reason empty, and
        // a new failing row must not.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // empty: saved
        const QString notFound = QStringLiteral("保存先のフォルダーが見つかりません。");
        const QString denied = QStringLiteral("アクセスが拒否されました。");
        QTest::newRow("read-only folder") << "read-only folder" << denied;
        QTest::newRow("missing folder") << "missing folder" << notFound;
        QTest::newRow("folder removed since") << "folder removed" << notFound;
        QTest::newRow("file made read-only since") << "read-only file" << denied;
        QTest::newRow("a named pipe") << "fifo"
                                      << "通常のファイルではありません。";
        QTest::newRow("a link to a device") << "device"
                                            << "通常のファイルではありません。";
        // An empty file takes no data block, but it does need an inode. A file system without a
        // free inode therefore refuses the save, while one whose data blocks are all used, two
        // rows below, still accepts it.
        QTest::newRow("full disk") << "no inode left"
                                   << "ディスクに空きがありません。";
        QTest::newRow("read-only file system") << "read-only fs"
                                               << "読み取り専用のファイルシステムです。";
        QTest::newRow("disk full of data") << "full of data"
                                           << "";
        QTest::newRow("file-size limit of 0 bytes") << "size limit"
                                                    << "";
    }

    void saveUnderFaults() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const bool saved = reason.isEmpty();
        Shell shell;
        const QString docs = path(QStringLiteral("docs"));
        QVERIFY(QDir().mkdir(docs));
        const QString previous = docs + QStringLiteral("/previous.vrl");
        writeFile(previous, {});
        QVERIFY(shell.frame.openDocumentFile(previous));
        testing::leaveARun(*shell.frame.view());
        openToOthers(files_.folder());

        // Declared at this level so that the mount outlasts the save and the checks of the target
        // after it. It is unmounted when the function returns, also on an early return.
        std::optional<SmallFileSystem> fs;
        const auto mountSmall = [&fs](const char* options, unsigned long flags) {
            fs.emplace(options, flags);
            return fs->ok();
        };
        // The defaults stand for Save As to a new file in a writable folder, and each branch
        // changes what its fault needs. "size limit" has no branch, because its fault is set just
        // around the save itself.
        QString target = path(QStringLiteral("new.vrl"));
        bool saveAs = true;
        bool asOrdinaryUser = false;
        if (kind == QLatin1String("read-only folder")) {
            const QString locked = path(QStringLiteral("locked"));
            QVERIFY(QDir().mkdir(locked));
            // No one gets write permission on the folder. Root is not held back by that, so this
            // row has to save as an ordinary user.
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
            target = locked + QStringLiteral("/new.vrl");
            asOrdinaryUser = true;
        } else if (kind == QLatin1String("missing folder")) {
            target = path(QStringLiteral("missing/new.vrl"));
        } else if (kind == QLatin1String("folder removed")) {
            // The folder goes after its file was opened, so the document still has the name. A
            // plain Save then has to find out that the place no longer exists.
            QVERIFY(QDir(docs).removeRecursively());
            target = previous;
            saveAs = false;
        } else if (kind == QLatin1String("read-only file")) {
            // The content is changed after the open to something that can be recognised. If a save
            // emptied the file before it failed, the comparison with "held" at the end would show
            // it.
            writeFile(previous, QByteArrayLiteral("written by another program"));
            QVERIFY(QFile::setPermissions(previous, QFileDevice::ReadOwner |
                                                        QFileDevice::ReadGroup |
                                                        QFileDevice::ReadOther));
            target = previous;
            saveAs = false;
            asOrdinaryUser = true;
        } else if (kind == QLatin1String("fifo")) {
            target = path(QStringLiteral("pipe.vrl"));
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        } else if (kind == QLatin1String("device")) {
            target = path(QStringLiteral("full.vrl"));
            // The link itself lies in a writable folder and leads to a device. The expected reason
            // speaks of the type of file and not of a full disk, so the target must be refused for
            // what it is, before a write to /dev/full could fail.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), target));
        } else if (kind == QLatin1String("no inode left")) {
            // Of the two inodes, the root folder of the tmpfs takes one and "fill" the other, so
            // none is left for new.vrl.
            if (!mountSmall("size=64k,nr_inodes=2", 0)) {
                QSKIP("no tmpfs can be mounted here");
            }
            writeFile(fs->filePath(QStringLiteral("fill")), {}); // the last inode
            target = fs->filePath(QStringLiteral("new.vrl"));
        } else if (kind == QLatin1String("read-only fs")) {
            // A read-only mount refuses new files to root as well, so this row needs no change of
            // user.
            if (!mountSmall("size=64k", MS_RDONLY)) {
                QSKIP("no tmpfs can be mounted here");
            }
            target = fs->filePath(QStringLiteral("new.vrl"));
        } else if (kind == QLatin1String("full of data")) {
            if (!mountSmall("size=64k", 0)) {
                QSKIP("no tmpfs can be mounted here");
            }
            // 131072 bytes are offered to a file system of 65536, so the write falls short by
            // design. The next line makes sure that no space for data is left before the row goes
            // on.
            writeFile(fs->filePath(QStringLiteral("fill")), QByteArray(128 * 1024, 'x'));
            QCOMPARE(QStorageInfo(fs->filePath(QString())).bytesAvailable(), 0);
            target = fs->filePath(QStringLiteral("new.vrl"));
        }

        // Taken after the fault has been prepared and right before the save, so that a difference
        // found later can come from the save alone.
        const QString title = shell.frame.windowTitle();
        const QString name = shell.frame.document()->pathName();
        const QStringList recent = shell.frame.recentFiles();
        const QStringList record = testing::recordTexts(shell.frame.view()->record());
        const QStringList boxes = testing::boxTexts(*shell.frame.view());
        // isFile() follows links and is false for the pipe and for the link to the device. That
        // matters: opening the pipe would wait for a writer, and /dev/full yields zeros without
        // end. It is true just for the file made read-only.
        const bool wasFile = QFileInfo(target).isFile();
        QByteArray held;
        if (wasFile) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            held = f.readAll();
        }
        bool result = !saved;
        {
            // Both faults are optional and end with this block, in reverse order: the size limit
            // first, then the change of user. The record, the form and the files are compared
            // after that, with the process back as it was.
            std::optional<testing::AsOrdinaryUser> user;
            if (asOrdinaryUser) {
                user.emplace();
            }
            std::optional<FileSizeLimit> limit;
            if (kind == QLatin1String("size limit")) {
                limit.emplace(0);
            }
            ModalScript script;
            if (saveAs) {
                script.then(chooseFile(target));
                // The dialog asks whether to replace a target that exists, which here means the
                // pipe and the link to the device. Answering Yes makes sure that the refusal comes
                // from the program and not from a cancelled dialog.
                if (QFileInfo::exists(target)) {
                    script.then(replaceIt);
                }
            }
            result = saveAs ? shell.frame.fileSaveAs() : shell.frame.fileSave();
            // The first check shows that the queued answers were used, the second that no further
            // dialog came up without one.
            QVERIFY(script.done());
            QCOMPARE(script.unanswered, 0);
        }
        QCOMPARE(result, saved);
        QCOMPARE(testing::recordTexts(shell.frame.view()->record()), record);
        QCOMPARE(testing::boxTexts(*shell.frame.view()), boxes);
        const QString absolute = QFileInfo(target).absoluteFilePath();
        if (saved) {
            QCOMPARE(shell.messages.log, QStringList());
            QCOMPARE(QFileInfo(target).size(), 0);
            QCOMPARE(shell.frame.windowTitle(), titleFor(QFileInfo(target).fileName()));
            QCOMPARE(shell.frame.document()->pathName(), absolute);
            QCOMPARE(shell.frame.recentFiles().first(), absolute);
            return;
        }
        QCOMPARE(shell.messages.log.size(), 1);
        QVERIFY2(shell.messages.log[0].startsWith(QStringLiteral("エラー：ファイルの保存|")),
                 qPrintable(shell.messages.log[0]));
        QCOMPARE(shell.messages.styles[0], int(kStyleStop));
        QVERIFY(shell.messages.log[0].contains(target));
        QVERIFY2(shell.messages.log[0].endsWith(reason), qPrintable(shell.messages.log[0]));
        QCOMPARE(shell.frame.windowTitle(), title);
        QCOMPARE(shell.frame.document()->pathName(), name);
        QCOMPARE(shell.frame.recentFiles(), recent);
        // A file that was there must hold the same bytes. In the other rows no regular file may
        // appear, which also shows that the pipe and the link were not replaced by one.
        if (wasFile) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), held);
        } else {
            QVERIFY(!QFileInfo(target).isFile());
        }
    }

    // At most four entries, newest first, each file once; a failed entry leaves the list.
    void recentFiles() {
        Shell shell;
        QStringList files;
        for (const char* name : {"1.vrl", "2.vrl", "3.vrl", "4.vrl", "5.vrl"}) {
            files << QFileInfo(path(QString::fromLatin1(name))).absoluteFilePath();
            writeFile(files.last(), {});
            QVERIFY(shell.frame.openDocumentFile(files.last()));
        }
        // Opening 1 to 5 in turn leaves 5, 4, 3, 2, since the fifth pushes out the first. Opening
        // 3 again then moves it to the front and drops nothing: 3, 5, 4, 2.
        QCOMPARE(shell.frame.recentFiles(), (QStringList{files[4], files[3], files[2], files[1]}));
        QVERIFY(shell.frame.openDocumentFile(files[2]));
        QCOMPARE(shell.frame.recentFiles(), (QStringList{files[2], files[4], files[3], files[1]}));
        QCOMPARE(shell.frame.action(57616)->text(), QStringLiteral("&1 ") + files[2]);
        QCOMPARE(shell.frame.action(57619)->text(), QStringLiteral("&4 ") + files[1]);
        QVERIFY(shell.frame.action(57619)->isVisible());

        // The entry of a file that has gone: a message, the entry removed, the title kept.
        QVERIFY(QFile::remove(files[3]));
        // Actions 57616 to 57619 are the entries one to four, so this is the third, 4.vrl, which
        // has just been deleted. Its removal leaves 3, 5, 2, and the fourth action must be hidden.
        shell.frame.action(57618)->trigger();
        QCOMPARE(shell.messages.log.size(), 1);
        QCOMPARE(shell.frame.recentFiles(), (QStringList{files[2], files[4], files[1]}));
        QVERIFY(!shell.frame.action(57619)->isVisible());
        QCOMPARE(shell.frame.windowTitle(), titleFor(QStringLiteral("3.vrl")));

        // A working entry opens its file.
        shell.frame.action(57617)->trigger();
        QCOMPARE(shell.frame.windowTitle(), titleFor(QStringLiteral("5.vrl")));
    }

    void recentFileMenuTexts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        // The index counts from 0 and the label from 1. An ampersand in a path is doubled, because
        // Qt reads a single one in a menu text as the mark of a shortcut key; the one before the
        // number is such a mark.
        QTest::newRow("first") << 0 << "/home/u/a.vrl"
                               << "&1 /home/u/a.vrl";
        QTest::newRow("ampersand") << 1 << "/home/u/R&D.vrl"
                                   << "&2 /home/u/R&&D.vrl";
        // This path has 1 + 80 + 6 = 87 characters. The menu keeps the first 28 and the last 28
        // with three dots between them, 59 in all, and so the file name at the end stays readable.
        const QString longPath =
            QStringLiteral("/") + QString(80, QLatin1Char('d')) + QStringLiteral("/x.vrl");
        QTest::newRow("long") << 3 << longPath
                              << QStringLiteral("&4 ") + longPath.left(28) + QStringLiteral("...") +
                                     longPath.right(28);
    }

    void recentFileMenuTexts() {
        QFETCH(int, index);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QCOMPARE(app::recentFileMenuText(index, path), text);
    }

    // Files dropped on any part of the window open in turn; the last stays open.
    void droppedFilesOpenInTurn_data() {
        testing::addRows<bool>("onBox", {{"on the window", false}, {"on a box", true}});
    }

    void droppedFilesOpenInTurn() {
        QFETCH(bool, onBox);
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        const QString a = QFileInfo(path(QStringLiteral("a.vrl"))).absoluteFilePath();
        const QString b = QFileInfo(path(QStringLiteral("b.vrl"))).absoluteFilePath();
        writeFile(a, {});
        writeFile(b, {});
        QMimeData mime;
        // Two files in one drop: a.vrl opens first and b.vrl second, so b.vrl gives the title and
        // heads the list.
        mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
        QWidget* target =
            onBox ? static_cast<QWidget*>(shell.frame.view()->box(Box::AlphaD)) : &shell.frame;
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(shell.frame.windowTitle(), titleFor(QStringLiteral("b.vrl")));
        QCOMPARE(shell.frame.recentFiles(), (QStringList{b, a}));
        // A drop on a box must open the files and not put their addresses into it as text, so the
        // box still shows 0.
        QCOMPARE(shell.frame.view()->box(Box::AlphaD)->text(), QStringLiteral("0"));
    }

    // The list and the preview setting survive the end of the program.
    void settingsRoundTrip() {
        QStringList files;
        {
            // The first Shell is gone before the next one is made, so what the second one knows
            // can come only from the settings file.
            Shell shell;
            for (const char* name : {"x.vrl", "y.vrl"}) {
                // Each new path goes to the front, so "files" has the order of the recent-file
                // list, newest first: y.vrl, then x.vrl.
                files.prepend(QFileInfo(path(QString::fromLatin1(name))).absoluteFilePath());
                writeFile(files.first(), {});
                QVERIFY(shell.frame.openDocumentFile(files.first()));
            }
            shell.frame.writeSettings();
        }
        QVERIFY(QFileInfo::exists(files_.settings().file()));
        Shell next;
        next.frame.readSettings();
        QCOMPARE(next.frame.recentFiles(), files);
        QCOMPARE(next.frame.action(57616)->text(), QStringLiteral("&1 ") + files[0]);

        // A QSettings made without arguments uses the names of the application, and so reads the
        // entries past the frame's own code. The keys count from 1, so File1 is the newest file.
        QSettings raw;
        QCOMPARE(raw.value(QStringLiteral("Recent File List/File1")).toString(), files[0]);
        QCOMPARE(raw.value(QStringLiteral("Recent File List/File2")).toString(), files[1]);
    }

    // A damaged or unreadable settings file, or values of the wrong kind: the defaults, or
    // the entries that are sound, and never a crash.
    void damagedSettings_data() {
        // The contents are written as QSettings stores them in an INI file, where a blank in a
        // section name becomes %20. "recent" and "previewPages" are what is left after reading; an
        // empty list and 0 are the defaults.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<int>("previewPages");
        QByteArray garbage(2048, '\0');
        for (char& c : garbage) {
            c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        }
        QTest::newRow("binary garbage") << garbage << QStringList() << 0;
        QTest::newRow("empty") << QByteArray() << QStringList() << 0;
        QTest::newRow("relative and empty paths")
            << QByteArrayLiteral(
                   "[Recent%20File%20List]\nFile1=rel.vrl\nFile2=\nFile3=/abs/c.vrl\n")
            << QStringList{"/abs/c.vrl"} << 0;
        // The second /a.vrl is dropped as a repeat. QSettings reads the unquoted comma in File3 as
        // a list of two strings, which is no single path, so that entry is dropped as well.
        QTest::newRow("duplicates and a list")
            << QByteArrayLiteral(
                   "[Recent%20File%20List]\nFile1=/a.vrl\nFile2=/a.vrl\nFile3=/b.vrl, /c.vrl\n")
            << QStringList{"/a.vrl"} << 0;
        QTest::newRow("too many entries")
            << QByteArrayLiteral(
                   "[Recent%20File%20List]\nFile1=/1.vrl\nFile2=/2.vrl\nFile3=/3.vrl\n"
                   "File4=/4.vrl\nFile5=/5.vrl\n")
            << QStringList{"/1.vrl", "/2.vrl", "/3.vrl", "/4.vrl"} << 0;
        QTest::newRow("variant of an unknown type")
            << QByteArrayLiteral(
                   "[Recent%20File%20List]\nFile1=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3xyz)\n"
                   "[Settings]\nPreviewPages=@Variant(\\0\\0\\0\\x7f\\0)\n")
            << QStringList() << 0;
        QTest::newRow("preview pages out of range")
            << QByteArrayLiteral("[Settings]\nPreviewPages=7\n") << QStringList() << 0;
        QTest::newRow("preview pages not a number")
            << QByteArrayLiteral("[Settings]\nPreviewPages=two\n") << QStringList() << 0;
        QTest::newRow("preview pages two")
            << QByteArrayLiteral("[Settings]\nPreviewPages=2\n") << QStringList() << 2;
        // These two are no file contents but marks that damagedSettings() looks for. It then takes
        // the read permission away or puts a folder at the path.
        QTest::newRow("unreadable") << QByteArray("unreadable") << QStringList() << 0;
        QTest::newRow("a folder in its place") << QByteArray("folder") << QStringList() << 0;
    }

    void damagedSettings() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, recent);
        QFETCH(int, previewPages);
        if (content == "folder") {
            QVERIFY(QDir().mkpath(files_.settings().file()));
        } else {
            // The unreadable file holds PreviewPages=2, a value that is accepted in another row.
            // The 0 expected here therefore proves that the file was not read.
            files_.settings().write(content == "unreadable"
                                        ? QByteArrayLiteral("[Settings]\nPreviewPages=2\n")
                                        : content);
            if (content == "unreadable") {
                QVERIFY(QFile::setPermissions(files_.settings().file(), QFileDevice::WriteOwner));
            }
        }
        Shell shell;
        if (content == "unreadable") {
            // Root could read the file whatever its permissions: read it as an ordinary user,
            // who is let into the test's settings folder for that.
            for (const QString& dir :
                 {QFileInfo(files_.settings().file()).absolutePath(),
                  QFileInfo(QFileInfo(files_.settings().file()).absolutePath()).absolutePath()}) {
                QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ExeOther);
            }
            testing::AsOrdinaryUser user;
            shell.frame.readSettings();
        } else {
            shell.frame.readSettings();
        }
        QCOMPARE(shell.frame.recentFiles(), recent);
        QCOMPARE(shell.frame.previewPages(), previewPages);
        QVERIFY(shell.frame.action(57616)->isVisible() == !recent.isEmpty());
        shell.frame.writeSettings(); // writing back over a damaged file is no crash either
        // Puts the path back in order: the folder is removed, or the owner can read and write the
        // file again, which the unreadable row had taken away.
        if (content == "folder") {
            QVERIFY(QDir(files_.settings().file()).removeRecursively());
        } else {
            QFile::setPermissions(files_.settings().file(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }

    void listOperations_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("into empty") << QStringList() << "/a" << QStringList{"/a"};
        QTest::newRow("new on top")
            << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
        QTest::newRow("moved to top")
            << QStringList{"/a", "/b", "/c"} << "/c" << QStringList{"/c", "/a", "/b"};
        QTest::newRow("oldest dropped")
            << QStringList{"/a", "/b", "/c", "/d"} << "/e" << QStringList{"/e", "/a", "/b", "/c"};
        // Paths are compared after they have been tidied: "/x/./y/../a.vrl" loses "." and "y/.."
        // and becomes "/x/a.vrl", so the list keeps one entry.
        QTest::newRow("same file, other spelling")
            << QStringList{"/x/a.vrl"} << "/x/./y/../a.vrl" << QStringList{"/x/a.vrl"};
    }

    // The list rule is tested directly, without a window or files. withRecentFile() returns the
    // new list, with the added path first and four entries at most.
    void listOperations() {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        QCOMPARE(app::withRecentFile(before, added), after);
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
