// Where the evaluator's results go: standard output, every write checked (a full disk, a
// closed or broken pipe end the run with a message rather than silently), or the file of
// --output, which replaces the old one only once it is complete.
#pragma once

#include <QFile>
#include <QSaveFile>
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
    // Standard output flushed, or the file put in place.
    bool finish();
    // What the messages name: the file, or standard output.
    QString name() const;
    QString error() const { return error_; }

  private:
    bool fail(int error);

    FILE* out_;
    QString path_;
    QSaveFile file_;
    bool toFile_ = false;
    QString error_;
};

} // namespace vorla::app
