// The messages of the program's file errors: the reason shown for an errno value of opening or
// reading a file, and the one message of a failed write with the file's name and its cause,
// shared by every writer (exercise files, documents, the calculation sheet, charts, print to
// file, the evaluator's output). writeWholeFile() is the Qt side's way into the file writer.
#pragma once

#include "files/file_write.h"
#include "record/screen.h"

#include <QByteArrayView>
#include <QString>

namespace vorla::app {

QString fileErrorReason(int error);

// Why a write failed, one sentence for each fault: a special file, a read-only file system, a
// full disk, a size limit, a folder that does not exist (any more), a missing permission.
QString writeFailureReason(const files::WriteResult& result);

// "ファイル「…」に保存できませんでした。" with the reason on the next line.
QString writeFailureText(const QString& path, const files::WriteResult& result);
// The same with a reason of the writer's own (nothing to write, the content failed).
QString writeFailureText(const QString& path, const QString& reason);

// The caption of a file error: "エラー：" and what was being done ("演習データの保存").
QString fileErrorCaption(const QString& action);

// Shows a file error in the program's error convention: a modal box with the stop icon and
// fileErrorCaption(action).
void showFileError(MessageService& messages, const QString& action, const QString& text);

// Writes `bytes` as the whole new content of `path` through the file writer; on failure the
// old file stays as it was and `error` (if given) holds writeFailureText().
bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* error);

} // namespace vorla::app
