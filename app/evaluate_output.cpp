// The evaluator's output: standard output through its descriptor, or the --output file.
#include "app/evaluate_output.h"

#include "app/command_line.h"
#include "app/file_errors.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>

namespace vorla::app {

EvaluateOutput::EvaluateOutput(FILE* out) : out_(out) {
    // A reader that goes away (a pipe into head) gives EPIPE on the next write, which ends
    // the run with a message, instead of the signal that would end it in the middle of a row.
    std::signal(SIGPIPE, SIG_IGN);
}

std::optional<QString> EvaluateOutput::openFile(const QString& path) {
    path_ = path;
    toFile_ = true;
    const files::WriteResult opened = file_.open(QFile::encodeName(path).toStdString());
    if (!opened) {
        return writeFailureReason(opened);
    }
    return std::nullopt;
}

bool EvaluateOutput::fail(const files::WriteResult& result) {
    switch (result.error) {
    case EPIPE: // the reading end of the pipe was closed
        error_ = QCoreApplication::translate("Evaluate", "出力を読む側が閉じられました。");
        break;
    case EBADF: // standard output is closed
        error_ = QCoreApplication::translate("Evaluate", "出力先が閉じられています。");
        break;
    default:
        error_ = writeFailureReason(result);
    }
    if (toFile_) {
        file_.abandon();
    }
    return false;
}

bool EvaluateOutput::write(std::string_view bytes) {
    if (!error_.isEmpty()) {
        return false;
    }
    if (toFile_) {
        const files::WriteResult written = file_.write(bytes);
        return written ? true : fail(written);
    }
    std::fflush(out_);
    const files::WriteResult written = files::writeAll(fileno(out_), bytes);
    return written ? true : fail(written);
}

bool EvaluateOutput::finish() {
    if (!error_.isEmpty()) {
        return false;
    }
    if (toFile_) {
        const files::WriteResult committed = file_.commit();
        return committed ? true : fail(committed);
    }
    return true;
}

QString EvaluateOutput::name() const {
    return toFile_ ? QStringLiteral("--output ") + shownArgument(path_)
                   : QCoreApplication::translate("Evaluate", "標準出力");
}

} // namespace vorla::app
