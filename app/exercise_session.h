// The exercise file open in the main window: its commands "演習データを保存…" and
// "演習データを開く…", whether the record changed since it was last saved or opened, and the
// question before that change is lost.
#pragma once

#include "app/exercise_file.h"
#include "record/screen.h"
#include "record/verification_record.h"
#include "reliability/random_input.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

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
        // Then the run of the file's inputs without forms: the boxes as that run writes them,
        // the calculation sheet and the charts of it.
        std::function<void(const GivenFields& given)> replay;
        // After the file's name changed: the title and the recent files.
        std::function<void(const QString& path)> fileChanged;
        // The distributions of the reliability analysis: those the file is to keep, and those
        // an opened file gave (nothing for a file without them). Optional.
        std::function<std::vector<reliability::RandomInput>()> randomInputs;
        std::function<void(std::optional<std::vector<reliability::RandomInput>>)> setRandomInputs;
    };

    ExerciseSession(QWidget* window, Hooks hooks);

    // The full path of the open exercise file; empty while none is open.
    QString path() const { return path_; }
    bool isOpen() const { return !path_.isEmpty(); }
    // The file name for the title.
    QString title() const;

    // The calculation sheet's title block, kept in the exercise file: a change of it is a
    // change of the exercise.
    const TitleBlock& titleBlock() const { return titleBlock_; }
    void setTitleBlock(const TitleBlock& block) { titleBlock_ = block; }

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
    // Reads the file and replaces the record's fields with it, keeping the step tree, then runs
    // the file's inputs without forms, so that the boxes, the calculation sheet and the charts
    // show what the saved run showed. Results that differ from the saved ones are said, and
    // the new ones shown (the exercise then counts as changed). On any fault of the file
    // nothing changes and the message names the file and the first bad field.
    bool openFrom(const QString& path);

    // The question before a change is lost: true to go on (saved, or not wanted), false to stay.
    bool maySaveChanges();
    // When the main window closes: the same question, also while no exercise file is open
    // (Yes then opens the save dialog).
    bool mayClose();

  private:
    QByteArray currentText() const;
    std::vector<reliability::RandomInput> randomInputs() const;
    QString promptFileName(bool save);

    QWidget* window_;
    Hooks hooks_;
    QString path_;
    QByteArray savedText_;
    TitleBlock titleBlock_;
    QString lastDirectory_;
};

} // namespace vorla::app
