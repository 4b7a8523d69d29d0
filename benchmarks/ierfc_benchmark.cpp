// Time per call of the inverse erfc against the library inverse (with its default promotion of
// double to long double, and without) on the same arguments, spread over 0 < y < 2 with both
// tails.
#include "structure/ierfc.h"

#include <benchmark/benchmark.h>
#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <vector>

namespace {

// A quarter of the arguments in each tail, log-spaced down to 1e-300 and 2 - 1e-15, and half
// spread evenly through the middle, shuffled by a fixed stride so that no branch is learnt.
std::vector<double> arguments() {
    constexpr int kCount = 4096;
    std::vector<double> ordered;
    ordered.reserve(kCount);
    for (int i = 0; i < kCount / 4; ++i) {
        const double f = static_cast<double>(i) / (kCount / 4);
        ordered.push_back(std::pow(10.0, -300.0 + 298.0 * f)); // 1e-300 .. 1e-2
        ordered.push_back(2.0 - std::pow(10.0, -15.0 + 13.0 * f));
    }
    for (int i = 0; i < kCount / 2; ++i) {
        ordered.push_back(0.01 + 1.98 * (i + 0.5) / (kCount / 2));
    }
    std::vector<double> shuffled(ordered.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        shuffled[i] = ordered[(i * 1237) % ordered.size()]; // 1237 is prime to 4096
    }
    return shuffled;
}

const std::vector<double>& sample() {
    static const std::vector<double> ys = arguments();
    return ys;
}

template <class F> void runOver(benchmark::State& state, F f) {
    const std::vector<double>& ys = sample();
    for (auto _ : state) {
        for (double y : ys) {
            benchmark::DoNotOptimize(f(y));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ys.size()));
    // Seconds per call, shown with its SI prefix (n for nanoseconds).
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(ys.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Ierfc(benchmark::State& state) {
    runOver(state, [](double y) { return vorla::ierfc(y); });
}

void LibraryDefaultPolicy(benchmark::State& state) {
    runOver(state, [](double y) { return boost::math::erfc_inv(y); });
}

using NoPromotion = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

void LibraryWithoutPromotion(benchmark::State& state) {
    runOver(state, [](double y) { return boost::math::erfc_inv(y, NoPromotion()); });
}

BENCHMARK(Ierfc);
BENCHMARK(LibraryDefaultPolicy);
BENCHMARK(LibraryWithoutPromotion);

} // namespace

BENCHMARK_MAIN();
