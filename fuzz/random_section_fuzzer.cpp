// Fuzz target for the exercise file's "random" section: any section is either refused with a
// message that names its path, or read into inputs that the analysis accepts once their means
// are known; the inputs read are written again and that text reads back to the same text. A
// short analysis of the typical run with the inputs read must not fail or crash.
#include "exercise_fuzzing.h"
#include "reliability/reliability_analysis.h"
#include "reliability_runs.h"

#include <QJsonDocument>

#include <cstdint>

namespace {

using namespace vorla;
using namespace vorla::app;

constexpr const char* kTarget = "random section";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes are the section's value in an otherwise valid file.
    const QByteArray text =
        "{\"format\": \"vorla-exercise\", \"version\": 1, \"random\": " +
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) + "}";
    const ExerciseReading reading = fuzzing::readAsFile(kTarget, text);
    if (!reading.data) {
        return 0;
    }
    const std::vector<reliability::RandomInput>& inputs = reading.data->random;
    fuzzing::readsBackToItself(
        kTarget, *reading.data, "the text written for the inputs read cannot be read",
        [](const ExerciseData& d) { return exerciseText(d.record, fuzzing::kWritten, d.random); });

    // The typical run's inputs and results (t 100, c 30, ylim 20, βe 1.0, αp 1.38), run once.
    static const VerificationRecord record = testing::finishedReliabilityRun(false);
    reliability::Options options;
    options.samples = 256;
    options.threads = 1;
    options.times = {0.0, 50.0, 100.0, 150.0};
    for (reliability::Method m : {reliability::Method::MonteCarlo, reliability::Method::Form}) {
        options.method = m;
        const reliability::Analysis a = reliability::analyse(record, inputs, options);
        if (!a.result && !a.error) {
            fuzzing::fail(kTarget, "an analysis with neither a result nor a reason");
        }
        if (a.result) {
            for (const auto& item : a.result->items) {
                for (double pf : item.pf) {
                    if (pf < 0.0 || pf > 1.0) {
                        fuzzing::fail(kTarget, "a probability outside [0, 1]");
                    }
                }
            }
        }
    }
    return 0;
}
