// Time to refresh the chart panel after a step: the charts built from the record and every
// one of them handed to its canvas (a step changes one or two; here all of them change), with
// and without painting the shown tab; series added and hidden; and the core's part alone. The
// budget is one frame, 16 ms. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "charts/verification_charts.h"
#include "core/whole_runs.h"
#include "ui/chart_panel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

vorla::VerificationRecord allFourRecord(int method) {
    vorla::testing::Bench b;
    b.select(vorla::StepIndex::Root);
    for (vorla::testing::Answer& a : vorla::testing::allFourRun(method)) {
        b.answer(std::move(a));
    }
    b.run();
    return b.record;
}

// Each iteration changes a value behind every chart (the service life moves every curve), so
// that every chart takes new values; their shapes stay.
void nextStep(vorla::VerificationRecord& r, int i) {
    r.designLife = 100 + (i % 2);
    r.gammaPStrength *= (i % 2) ? 1.0001 : 1.0 / 1.0001;
    r.eMin += (i % 2) ? 0.01 : -0.01;
    r.permK *= (i % 2) ? 1.0001 : 1.0 / 1.0001;
    r.wbRatio += (i % 2) ? 1e-4 : -1e-4;
}

// Shows the panel at 640 × 900 and builds its charts; false, with the benchmark skipped,
// when the chart plugin is not there.
bool shownAndBuilt(vorla::ui::ChartPanel& panel, benchmark::State& state) {
    panel.resize(640, 900);
    panel.show();
    if (!panel.ensureBuilt()) {
        state.SkipWithError("the chart plugin is not there");
        return false;
    }
    return true;
}

void BM_CoreCharts(benchmark::State& state) {
    vorla::VerificationRecord r = allFourRecord(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        nextStep(r, ++i);
        benchmark::DoNotOptimize(vorla::verificationCharts(r));
    }
}

void BM_RefreshAllCharts(benchmark::State& state) {
    vorla::VerificationRecord r = allFourRecord(static_cast<int>(state.range(0)));
    vorla::ui::ChartPanel panel(r);
    if (!shownAndBuilt(panel, state)) {
        return;
    }
    QImage frame(panel.size(), QImage::Format_ARGB32_Premultiplied);
    const bool paint = state.range(1) != 0;
    int i = 0;
    for (auto _ : state) {
        nextStep(r, ++i);
        panel.refreshNow();
        if (paint) {
            QPainter painter(&frame);
            panel.render(&painter);
        }
    }
}

// The worst case: the record goes from the verification run to the optimal-W/C run and back,
// so that curves, lines and bars come and go in most charts.
void BM_SeriesComeAndGo(benchmark::State& state) {
    const vorla::VerificationRecord runs[2] = {allFourRecord(0), allFourRecord(1)};
    vorla::VerificationRecord r = runs[0];
    vorla::ui::ChartPanel panel(r);
    if (!shownAndBuilt(panel, state)) {
        return;
    }
    int i = 0;
    for (auto _ : state) {
        r = runs[++i % 2];
        panel.refreshNow();
    }
}

} // namespace

BENCHMARK(BM_SeriesComeAndGo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreCharts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshAllCharts)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"method", "paint"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
