// Time of a whole run's computations: every selected step from the root, each form answered
// with Next on the record's values, every check, computation and refresh of the boxes, without
// a screen. One carbonation run, and a run through all four items of both chapters.
#include "procedure/headless_run.h"
#include "record/record_fields.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Inputs = std::vector<std::pair<std::string_view, double>>;

// The typed values of a run, over the initial record.
vorla::VerificationRecord recordOf(const Inputs& inputs, vorla::GivenFields& given) {
    vorla::VerificationRecord r;
    for (const auto& [name, value] : inputs) {
        const vorla::RecordField* f = vorla::findRecordField(name);
        if (!f) {
            std::fprintf(stderr, "no field %.*s\n", static_cast<int>(name.size()), name.data());
            std::abort();
        }
        vorla::setValue(*f, r, value);
        given.set(static_cast<size_t>(f - vorla::kRecordFields.data()));
    }
    return r;
}

const Inputs kCarbonation{{"method", 0},      {"selCarbonation", 1}, {"designLife", 100},
                          {"cover", 30},      {"gammaI", 1.0},       {"gammaCChoice", 2},
                          {"betaEChoice", 0}, {"massWater", 165},    {"massOpc", 300},
                          {"fck", 24}};

const Inputs kAllItems{{"method", 0},
                       {"selCarbonation", 1},
                       {"selChloride", 1},
                       {"selFreezeThaw", 1},
                       {"selWatertight", 1},
                       {"designLife", 100},
                       {"cover", 70},
                       {"gammaI", 1.0},
                       {"gammaCChoice", 2},
                       {"betaEChoice", 0},
                       {"coastZoneChoice", 2},
                       {"coastDistance", 0.5},
                       {"eMinChoice", 0},
                       {"qMax", 23.0},
                       {"areaA", 10.0},
                       {"headH", 100.0},
                       {"thicknessL", 500.0},
                       {"massWater", 165},
                       {"massOpc", 300},
                       {"fck", 24},
                       {"modPredictionCase", 1},
                       {"permP", 1.0}};

void wholeRun(benchmark::State& state, const Inputs& inputs) {
    vorla::GivenFields given;
    const vorla::VerificationRecord typed = recordOf(inputs, given);
    for (auto _ : state) {
        vorla::VerificationRecord r = typed;
        vorla::HeadlessRun run = vorla::runHeadless(r, given);
        benchmark::DoNotOptimize(run);
        if (run.failure) {
            state.SkipWithError(run.failure->text.c_str());
            break;
        }
    }
}

BENCHMARK_CAPTURE(wholeRun, carbonation, kCarbonation)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeRun, allItems, kAllItems)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
