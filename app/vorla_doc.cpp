// The empty document: opening checks that the file can be read, saving leaves it with 0 bytes.
#include "app/vorla_doc.h"

#include "app/commands.h"
#include "app/file_errors.h"
#include "app/language_choice.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorla::app {

namespace {

QString openFailure(const QString& path, const QString& reason) {
    return QCoreApplication::translate("VorlaDoc", "ファイル %1 を開けませんでした。\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

CVorlaDoc::CVorlaDoc(QObject* parent) : QObject(parent) {}

QString CVorlaDoc::title() const {
    return pathName_.isEmpty() ? commandText(kUntitled) : QFileInfo(pathName_).fileName();
}

void CVorlaDoc::setPathName(const QString& path) {
    pathName_ = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Q_EMIT titleChanged(title());
}

void CVorlaDoc::onNewDocument() {
    setPathName(QString());
}

bool CVorlaDoc::onOpenDocument(const QString& path, QString* error) {
    // Non-blocking, so that a named pipe or a device never stalls the program; only a regular
    // file counts as a document.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        if (error) {
            *error = openFailure(path, fileErrorReason(e));
        }
        return false;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    ::close(fd); // the content is never read
    if (!statted || !S_ISREG(st.st_mode)) {
        if (error) {
            *error = openFailure(path, statted && S_ISDIR(st.st_mode)
                                           ? fileErrorReason(EISDIR)
                                           : QCoreApplication::translate(
                                                 "VorlaDoc", "通常のファイルではありません。"));
        }
        return false;
    }
    setPathName(path);
    return true;
}

bool CVorlaDoc::onSaveDocument(const QString& path, QString* error) {
    // Nothing is written: the document file has 0 bytes. The file writer refuses a device or a
    // pipe under the name, which would take the empty document without a complaint and then
    // never open as one, and replaces an old file only by the new empty one.
    if (!writeWholeFile(path, {}, error)) {
        return false;
    }
    setPathName(path);
    return true;
}

} // namespace vorla::app
