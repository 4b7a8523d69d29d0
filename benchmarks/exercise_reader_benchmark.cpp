// Reading an exercise file whose keys stand at a growing depth: 64,000 keys in chains of
// 1, 10, 100 or 1000 nested objects (under 1 MiB, the largest file read). The time per key
// stays the same whatever the depth: the reader's walk over the text keeps one node per key
// instead of the path of every key.
#include "app/exercise_file.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kKeys = 64000;

QByteArray nestedText(int depth) {
    QByteArray text = R"({"format": "vorla-exercise", "version": 1, "inputs": {"cover": 30},)"
                      R"( "nested": {)";
    for (int chain = 0; chain < kKeys / depth; ++chain) {
        text += (chain ? ", \"c" : "\"c") + QByteArray::number(chain) + "\": ";
        for (int level = 1; level < depth; ++level) {
            text += "{\"k\": ";
        }
        text += "1" + QByteArray(depth - 1, '}');
    }
    return text + "}}";
}

void readNested(benchmark::State& state) {
    const QByteArray text = nestedText(static_cast<int>(state.range(0)));
    if (text.size() > vorla::app::kMaxExerciseFileSize) {
        state.SkipWithError("the file is larger than the reader takes");
        return;
    }
    for (auto _ : state) {
        const vorla::app::ExerciseReading reading =
            vorla::app::readExerciseText(text, QStringLiteral("nested.vorla.json"));
        if (!reading.data) {
            state.SkipWithError("the file was not read");
            break;
        }
        benchmark::DoNotOptimize(reading);
    }
    state.counters["per key"] = benchmark::Counter(
        kKeys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(readNested)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
