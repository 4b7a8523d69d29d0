// The evaluator's output: standard output through its descriptor, or the --output file.
#include "app/evaluate_output.h"

#include "app/command_line.h"
#include "app/file_errors.h"

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace vorla::app {

EvaluateOutput::EvaluateOutput(FILE* out) : out_(out) {
    // A reader that goes away (a pipe into head) gives EPIPE on the next write, which ends
    // the run with a message, instead of the signal that would end it in the middle of a row.
    std::signal(SIGPIPE, SIG_IGN);
    // Likewise a file-size limit gives EFBIG and its message, not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<QString> EvaluateOutput::openFile(const QString& path) {
    path_ = path;
    toFile_ = true;
    // Only a regular file or a new name: a FIFO or a device would be replaced by a file.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return S_ISDIR(st.st_mode) ? fileErrorReason(EISDIR) : fileErrorReason(ENXIO);
    }
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly)) {
        return fileErrorReason(errno);
    }
    return std::nullopt;
}

bool EvaluateOutput::fail(int error) {
    switch (error) {
    case EPIPE: // the reading end of the pipe was closed
        error_ = QStringLiteral("出力を読む側が閉じられました。");
        break;
    case EBADF: // standard output is closed
        error_ = QStringLiteral("出力先が閉じられています。");
        break;
    case EFBIG:
        error_ = QStringLiteral("ファイルの大きさの上限を超えます。");
        break;
    default:
        error_ = fileErrorReason(error);
    }
    if (toFile_) {
        file_.cancelWriting();
    }
    return false;
}

bool EvaluateOutput::write(std::string_view bytes) {
    if (!error_.isEmpty()) {
        return false;
    }
    if (toFile_) {
        errno = 0;
        if (file_.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size()) ||
            !file_.flush()) {
            return fail(errno != 0 ? errno : EIO);
        }
        return true;
    }
    std::fflush(out_);
    const int fd = fileno(out_);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return fail(n < 0 ? errno : EIO);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool EvaluateOutput::finish() {
    if (!error_.isEmpty()) {
        return false;
    }
    if (toFile_) {
        if (::fsync(file_.handle()) != 0) {
            return fail(errno);
        }
        if (!file_.commit()) {
            return fail(errno != 0 ? errno : EIO);
        }
    }
    return true;
}

QString EvaluateOutput::name() const {
    return toFile_ ? QStringLiteral("--output ") + shownArgument(path_)
                   : QStringLiteral("標準出力");
}

} // namespace vorla::app
