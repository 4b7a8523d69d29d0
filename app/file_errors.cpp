// The reasons shown for the errors of opening, reading and writing a file.
#include "app/file_errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace vorla::app {

// Turns failures of file access into translated sentences and shows them. writeWholeFile() hands
// the bytes to the file writer and, on failure, has writeFailureText() join the path with a
// reason. That reason is chosen by the fault first, and by errno through fileErrorReason() where
// the fault needs no wording of its own. Showing is a separate step: showFileError() takes
// finished text, so callers decide whether a box appears.
QString fileErrorReason(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("FileErrors",
                                           "ファイルまたはフォルダーが見つかりません。");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileErrors", "アクセスが拒否されました。");
    case EISDIR:
        return QCoreApplication::translate("FileErrors",
                                           "フォルダーです。ファイルを指定してください。");
    case EROFS:
        return QCoreApplication::translate("FileErrors", "読み取り専用のファイルシステムです。");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("FileErrors", "ディスクに空きがありません。");
    case EFBIG:
        return QCoreApplication::translate("FileErrors", "ファイルの大きさの上限を超えます。");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileErrors", "ファイル名が長すぎます。");
    case ELOOP:
        return QCoreApplication::translate("FileErrors", "シンボリックリンクの参照が多すぎます。");
    case ENXIO: // a pipe that nobody reads, a socket, a device without its driver
        return QCoreApplication::translate("FileErrors", "通常のファイルではありません。");
    case EIO:
        return QCoreApplication::translate("FileErrors", "入出力エラーが発生しました。");
    default:
        // strerror() answers in the locale's encoding, hence fromLocal8Bit and not fromUtf8.
        return QString::fromLocal8Bit(strerror(error));
    }
}

QString writeFailureReason(const files::WriteResult& result) {
    using files::WriteFault;
    switch (result.fault) {
    case WriteFault::NotRegularFile:
        // A folder is also not a regular file, but gets the clearer sentence that asks for a file.
        return result.error == EISDIR
                   ? fileErrorReason(EISDIR)
                   : QCoreApplication::translate("FileErrors", "通常のファイルではありません。");
    case WriteFault::FolderMissing:
        // For a write the name is new or replaced: what is missing is the folder.
        return QCoreApplication::translate("FileErrors", "保存先のフォルダーが見つかりません。");
    case WriteFault::None:
        // No fault, no reason: the text is empty on success.
        return {};
    default:
        return fileErrorReason(result.error);
    }
}

QString writeFailureText(const QString& path, const files::WriteResult& result) {
    return writeFailureText(path, writeFailureReason(result));
}

QString writeFailureText(const QString& path, const QString& reason) {
    // Both places are filled in one pass, so a "%2" within the path stays as it is.
    return QCoreApplication::translate("FileErrors", "ファイル「%1」に保存できませんでした。\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString fileErrorCaption(const QString& action) {
    return QCoreApplication::translate("FileErrors", "エラー：") + action;
}

void showFileError(MessageService& messages, const QString& action, const QString& text) {
    // GatheredMessages recognises errors by this same style, so changing it would also change how
    // gathered errors are captioned.
    messages.showMessage(text.toStdString(), fileErrorCaption(action).toStdString(), kStyleStop);
}

bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* error) {
    const files::WriteResult result =
        files::writeFile(QFile::encodeName(path).toStdString(),
                         std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    // error is left untouched on success and may be null; the return value alone tells the
    // outcome.
    if (!result && error) {
        *error = writeFailureText(path, result);
    }
    return result.ok();
}

} // namespace vorla::app
