// Exercise files (*.vorla.json): the record's inputs and choices by their record names, the
// results as a copy of what the run gave, the program version and the time written, as
// versioned JSON in UTF-8. Reading checks every field by type and by the range the forms accept
// and applies nothing unless the whole file is good.
#pragma once

#include "app/title_block.h"
#include "record/record_fields.h"
#include "record/verification_record.h"
#include "reliability/random_input.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <bitset>
#include <optional>
#include <vector>

namespace vorla::app {

inline constexpr char kExerciseFormat[] = "vorla-exercise";
inline constexpr int kExerciseVersion = 1;
inline constexpr char kExerciseSuffix[] = ".vorla.json";
inline constexpr qint64 kMaxExerciseFileSize = 1024 * 1024; // larger files are not read at all

using GivenFields = std::bitset<kRecordFields.size()>;

struct ExerciseData {
    VerificationRecord record; // the initial record with every field of the file applied
    GivenFields given;         // the rows of kRecordFields that the file gives as inputs
    GivenFields results;       // and as results
    QStringList unknownKeys;   // ignored keys, as paths ("inputs.foo")
    QString program;           // the program that wrote the file, as written
    QString written;           // the time written, as written
    // The distributions of the reliability analysis (the optional "random" section).
    std::vector<reliability::RandomInput> random;
    TitleBlock titleBlock; // empty for a file without one
};

struct ExerciseReading {
    std::optional<ExerciseData> data;
    QString error; // when there is no data: what is wrong, with the file's name and the field
};

// True for a name that ends in .vorla.json (in any case).
inline bool isExerciseFileName(const QString& path) {
    return path.endsWith(QLatin1String(kExerciseSuffix), Qt::CaseInsensitive);
}

// The file's text for a record. `written` is given so that the same record at the same time
// gives the same bytes. The "random" section is written when `random` is not empty, the
// sheet's title block when it is not empty (a file without either reads as it did).
QByteArray exerciseText(const VerificationRecord& record, const QDateTime& written,
                        const std::vector<reliability::RandomInput>& random = {},
                        const TitleBlock& titleBlock = {});

// Reads a file's text; `fileName` is the name the messages show.
ExerciseReading readExerciseText(const QByteArray& text, const QString& fileName);

// Reads a file from disk: only a regular file of at most kMaxExerciseFileSize bytes is read.
ExerciseReading readExerciseFile(const QString& path);

// Writes the text through the file writer: the old file is replaced only by a complete new one,
// and a failure names the file and its cause.
bool saveExerciseFile(const QString& path, const QByteArray& text, QString* error);

// The message for the unknown keys of a file, empty when there are none.
QString unknownKeysNotice(const QStringList& keys, const QString& fileName);

// Stores a value into a record field after the checks of the forms: the type, a whole number
// for ints and choices, the range or the choice count. Returns the reason when it is refused.
std::optional<QString> setFieldValue(const RecordField& field, double value,
                                     VerificationRecord& record);

} // namespace vorla::app
