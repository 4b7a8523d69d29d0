// Fuzz target for the reader of exercise files: any text is either refused with a message that
// names the file, or read into a record whose every input the forms would accept; a record
// read is written again and that text reads back to the same text.
#include "exercise_fuzzing.h"

#include <cstdint>

namespace {

using namespace vorla;
using namespace vorla::app;

constexpr const char* kTarget = "exercise reading";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ExerciseReading reading = fuzzing::readAsFile(kTarget, text);
    if (!reading.data) {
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
            fuzzing::fail(kTarget, "an input the forms would not accept");
        }
    }
    // The title block goes along: any texts the reader took are written so that they read back.
    const ExerciseData again = fuzzing::readsBackToItself(
        kTarget, *reading.data, "the text written for a record read cannot be read",
        [](const ExerciseData& d) {
            return exerciseText(d.record, fuzzing::kWritten, {}, d.titleBlock);
        });
    if (!again.unknownKeys.isEmpty()) {
        fuzzing::fail(kTarget, "the text written has keys the reader does not know");
    }
    return 0;
}
