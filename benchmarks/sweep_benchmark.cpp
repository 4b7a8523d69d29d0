// The evaluator's sweep: 10,000 points of the typical run's cover through the whole command
// (reading the example, the grid, every run, the CSV written to /dev/null), and one headless
// run of that exercise on its own. The per-point cost is reported as the counter "per point".
#include "app/evaluate_command.h"
#include "app/exercise_file.h"
#include "procedure/headless_run.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString kExample = QStringLiteral(VORLA_SOURCE_DIR "/examples/typical-run.vorla.json");

void sweepOfTenThousandPoints(benchmark::State& state) {
    FILE* sink = std::fopen("/dev/null", "w");
    const QStringList arguments{QStringLiteral("vorla"), QStringLiteral("--evaluate"), kExample,
                                QStringLiteral("--sweep"), QStringLiteral("cover=11:10010:1")};
    for (auto _ : state) {
        if (vorla::app::runEvaluation(arguments, sink, sink) != 0) {
            state.SkipWithError("the sweep did not succeed");
            break;
        }
    }
    std::fclose(sink);
    state.counters["per point"] = benchmark::Counter(
        10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(sweepOfTenThousandPoints)->Unit(benchmark::kMillisecond);

void oneHeadlessRun(benchmark::State& state) {
    const vorla::app::ExerciseReading reading = vorla::app::readExerciseFile(kExample);
    if (!reading.data) {
        state.SkipWithError("the example cannot be read");
        return;
    }
    for (auto _ : state) {
        vorla::VerificationRecord record = reading.data->record;
        benchmark::DoNotOptimize(vorla::runHeadless(record, reading.data->given));
    }
}
BENCHMARK(oneHeadlessRun)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
