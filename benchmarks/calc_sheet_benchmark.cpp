// The calculation sheet: building the sheet of the last run (the sections in step order, the
// marks and the summary), and what recording the sections costs a run of all four items
// (the same scripted run with and without the sheet's recorder).
#include "core/sheet_runs.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vorla;
using namespace vorla::testing;

void BM_SheetOfTheLastRun(benchmark::State& state) {
    SheetBench s;
    s.allItemsSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CalcSheet sheet = s.sheet();
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_SheetOfTheLastRun)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AllItemsRun(benchmark::State& state) {
    const bool recorded = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<Bench>();
        SheetRecorder recorder;
        StepSequencer sequencer(bench->record, bench->tree, bench->boxes, bench->messages,
                                bench->factory, recorded ? &recorder : nullptr);
        scriptAllItems(*bench, 0);
        state.ResumeTiming();
        sequencer.run();
        if (recorded) {
            CalcSheet sheet = recorder.sheet();
            benchmark::DoNotOptimize(sheet);
        }
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AllItemsRun)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
