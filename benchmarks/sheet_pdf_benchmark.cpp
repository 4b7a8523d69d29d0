// Writing the PDF of the all-items sheet (both methods): the pages laid out and painted with
// QPdfWriter, the form font embedded, into a buffer. Run with QT_QPA_PLATFORM=offscreen.
#include "app/sheet_pages.h"
#include "core/sheet_runs.h"

#include <QApplication>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

using namespace vorla;
using namespace vorla::testing;

void BM_AllItemsSheetPdf(benchmark::State& state) {
    SheetBench s;
    const CalcSheet sheet = s.allItemsSheet(static_cast<int>(state.range(0)));
    const app::SheetHeading heading{QStringLiteral("無題"), QDateTime::currentDateTime(), {}};
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
            pdf.setResolution(600);
            benchmark::DoNotOptimize(app::paintSheetPages(pdf, sheet, heading));
        }
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AllItemsSheetPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
