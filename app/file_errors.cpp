// The reasons shown for the errors of opening, reading and writing a file.
#include "app/file_errors.h"

#include <cerrno>
#include <cstring>

namespace vorla::app {

QString fileErrorReason(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが拒否されました。");
    case EISDIR:
        return QStringLiteral("フォルダーです。ファイルを指定してください。");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクに空きがありません。");
    case ENAMETOOLONG:
        return QStringLiteral("ファイル名が長すぎます。");
    case ELOOP:
        return QStringLiteral("シンボリックリンクの参照が多すぎます。");
    case ENXIO: // a pipe that nobody reads, a socket, a device without its driver
        return QStringLiteral("通常のファイルではありません。");
    default:
        return QString::fromLocal8Bit(strerror(error));
    }
}

} // namespace vorla::app
