// Fuzz target for the reader of exercise files: any text is either refused with a message that
// names the file, or read into a record whose every input the forms would accept; a record
// read is written again and that text reads back to the same text.
#include "app/exercise_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace vorla;
using namespace vorla::app;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "exercise reading: %s\n", what);
    std::abort();
}

const QDateTime kWritten = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.vorla.json");
    const ExerciseReading reading = readExerciseText(text, name);
    if (!reading.data) {
        if (!reading.error.contains(name)) {
            fail("a refusal that does not name the file");
        }
        return 0;
    }
    const VerificationRecord initial;
    for (const RecordField& f : kRecordFields) {
        if (f.role != RecordFieldRole::Input) {
            continue;
        }
        const double v = valueOf(f, reading.data->record);
        const bool accepted = f.kind == RecordFieldKind::Choice
                                  ? f.acceptsChoice(f.wholeIn(reading.data->record))
                                  : f.accepts(v);
        if (!accepted && v != valueOf(f, initial)) {
            fail("an input the forms would not accept");
        }
    }
    // The title block goes along: any texts the reader took are written so that they read back.
    const QByteArray written =
        exerciseText(reading.data->record, kWritten, {}, reading.data->titleBlock);
    const ExerciseReading again = readExerciseText(written, name);
    if (!again.data) {
        fail("the text written for a record read cannot be read");
    }
    if (exerciseText(again.data->record, kWritten, {}, again.data->titleBlock) != written) {
        fail("the text written does not read back to itself");
    }
    if (!again.data->unknownKeys.isEmpty()) {
        fail("the text written has keys the reader does not know");
    }
    return 0;
}
