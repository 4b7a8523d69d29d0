// The exercise file open in the main window: its commands "演習データを保存…" and
// "演習データを開く…", whether the record changed since it was last saved or opened, and the
// question before that change is lost.
#pragma once

#include "sequencing/screen.h"
#include "sequencing/verification_record.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace vorla::app {

class ExerciseSession {
  public:
    struct Hooks {
        std::function<VerificationRecord&()> record;
        // The message boxes owned by the main window.
        std::function<MessageService&()> messages;
        // After the record was replaced: refresh every box as after Open.
        std::function<void()> refresh;
        // After the file's name changed: the title and the recent files.
        std::function<void(const QString& path)> fileChanged;
    };

    ExerciseSession(QWidget* window, Hooks hooks);

    // The full path of the open exercise file; empty while none is open.
    QString path() const { return path_; }
    bool isOpen() const { return !path_.isEmpty(); }
    // The file name for the title.
    QString title() const;

    // True when the record's fields differ from what was last saved or opened (at start-up:
    // from the record as the program started). Tracked by comparing the file text that the
    // record would give, without its time, with the one taken then: a run that leaves every
    // value as it was is no change.
    bool isChanged() const;

    // The commands: each asks for the name with a file dialog.
    bool saveCommand();
    bool openCommand();

    // Writes the record to the file and takes its name; false (with the message shown) when
    // it could not be written, the open file then stays as it was.
    bool saveTo(const QString& path);
    // Reads the file and replaces the record's fields with it, keeping the step tree; on any
    // fault nothing changes and the message names the file and the first bad field.
    bool openFrom(const QString& path);

    // The question before a change is lost: true to go on (saved, or not wanted), false to stay.
    bool maySaveChanges();
    // When the main window closes: asks only while an exercise file is open and changed.
    bool mayClose();

  private:
    QByteArray currentText() const;
    QString promptFileName(bool save);

    QWidget* window_;
    Hooks hooks_;
    QString path_;
    QByteArray savedText_;
    QString lastDirectory_;
};

} // namespace vorla::app
