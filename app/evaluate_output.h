// Where the evaluator's results go: standard output, every write checked (a full disk, a
// closed or broken pipe end the run with a message rather than silently), or the file of
// --output through the file writer, which replaces the old file only once it is complete and
// refuses a special file.
#pragma once

#include "files/file_write.h"

#include <QString>

#include <cstdio>
#include <optional>
#include <string_view>

namespace vorla::app {

class EvaluateOutput {
  public:
    explicit EvaluateOutput(FILE* out);
    // Checks the target and opens its temporary file; the reason when it is refused.
    std::optional<QString> openFile(const QString& path);
    bool write(std::string_view bytes);
    // Standard output written, or the file put in place.
    bool finish();
    // What the messages name: the file, or standard output.
    QString name() const;
    QString error() const { return error_; }

  private:
    bool fail(const files::WriteResult& result);

    FILE* out_;
    QString path_;
    files::AtomicFile file_;
    bool toFile_ = false;
    QString error_;
};

} // namespace vorla::app
