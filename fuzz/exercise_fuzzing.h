// What the fuzz targets over exercise files share: a finding stops the run with the target's
// name and what was found, the fuzzer's bytes are read as a file whose refusal must name it,
// and what was read is written with a fixed time stamp and must read back to the same text.
#pragma once

#include "app/exercise_file.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace vorla::fuzzing {

[[noreturn]] inline void fail(const char* target, const char* what) {
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

inline const QDateTime kWritten = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
inline const QString kFileName = QStringLiteral("fuzz.vorla.json");

// The text read as the file; a refusal that does not name the file is a finding.
inline app::ExerciseReading readAsFile(const char* target, const QByteArray& text) {
    app::ExerciseReading reading = app::readExerciseText(text, kFileName);
    if (!reading.data && !reading.error.contains(kFileName)) {
        fail(target, "a refusal that does not name the file");
    }
    return reading;
}

// What `write` gives for the data read must read, and writing what that reads must give the
// same text again; `unreadable` names the first finding. The data read back is returned.
inline app::ExerciseData
readsBackToItself(const char* target, const app::ExerciseData& data, const char* unreadable,
                  const std::function<QByteArray(const app::ExerciseData&)>& write) {
    const QByteArray written = write(data);
    app::ExerciseReading again = app::readExerciseText(written, kFileName);
    if (!again.data) {
        fail(target, unreadable);
    }
    if (write(*again.data) != written) {
        fail(target, "the text written does not read back to itself");
    }
    return std::move(*again.data);
}

} // namespace vorla::fuzzing
