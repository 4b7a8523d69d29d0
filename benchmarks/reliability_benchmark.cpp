// The reliability analysis: 10⁶ samples of the carbonation and chloride limit states at 100
// times over 0 … 1.5 t (Monte Carlo and LHS, one thread and every core), and FORM over the
// same times. The inputs: c normal (sd 8 mm), αp, Dp, Clim and Co lognormal.
#include "core/reliability_runs.h"
#include "reliability/reliability_analysis.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using namespace vorla;
using namespace vorla::reliability;

// Both items: t 100, c 50, 1 km from the coast (Co 1.5), Clim 1.2, W 165, C 300.
VerificationRecord bothItems() {
    return testing::finishedReliabilityRun(true);
}

const std::vector<RandomInput> kInputs{
    {"cover", Distribution::Normal, std::nullopt, Spread::Sd, 8.0, 0.0, 0.0},
    {"alphaP", Distribution::Lognormal, std::nullopt, Spread::Cov, 0.25, 0.0, 0.0},
    {"cLim", Distribution::Lognormal, std::nullopt, Spread::Cov, 0.25, 0.0, 0.0},
    {"c0", Distribution::Lognormal, std::nullopt, Spread::Cov, 0.5, 0.0, 0.0},
    {"diffP", Distribution::Lognormal, std::nullopt, Spread::Cov, 0.2, 0.0, 0.0},
};

void run(benchmark::State& state, reliability::Method method, int threads) {
    const VerificationRecord r = bothItems();
    Options o;
    o.method = method;
    o.samples = 1'000'000;
    o.threads = threads;
    for (auto _ : state) {
        Analysis a = analyse(r, kInputs, o);
        benchmark::DoNotOptimize(a);
    }
    state.counters["threads"] = threads > 0 ? threads : std::thread::hardware_concurrency();
}

void MonteCarloOneThread(benchmark::State& s) {
    run(s, reliability::Method::MonteCarlo, 1);
}
void MonteCarloAllCores(benchmark::State& s) {
    run(s, reliability::Method::MonteCarlo, 0);
}
void LatinHypercubeAllCores(benchmark::State& s) {
    run(s, reliability::Method::LatinHypercube, 0);
}
void FormAt100Times(benchmark::State& s) {
    run(s, reliability::Method::Form, 1);
}

} // namespace

BENCHMARK(MonteCarloOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MonteCarloAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LatinHypercubeAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FormAt100Times)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
