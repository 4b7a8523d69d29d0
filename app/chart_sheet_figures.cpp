// The charts of each section of the calculation sheet.
#include "app/chart_sheet_figures.h"

#include "charts/verification_charts.h"
#include "ui/chart_plugin_loader.h"

#include <QPainter>

namespace vorla::app {

namespace {

// Chooses the charts that belong to each step of the sheet and wraps them as figures with a
// caption, a height and a paint function. The charts are built when a step's figures are asked
// for, but the backend is sought only at painting.
constexpr double kFigureHeight = 75.0; // millimetres

std::vector<ChartId> chartsAfter(StepIndex step, const VerificationRecord& r) {
    switch (step) {
    case StepIndex::Carbonation:
        return {ChartId::CarbonationDepth};
    case StepIndex::Chloride:
        return {ChartId::ChlorideProfile, ChartId::ChlorideAtSteel};
    case StepIndex::FreezeThaw:
        return {ChartId::FreezeThaw};
    case StepIndex::Watertight:
        return {ChartId::Watertightness};
    case StepIndex::Strength:
        // The required W/C chart is added only for the optimal W/C method.
        if (r.method == Method::OptimalWc) {
            return {ChartId::Strength, ChartId::RequiredWc};
        }
        return {ChartId::Strength};
    default:
        return {};
    }
}

} // namespace

SheetFigures chartSheetFigures(const VerificationRecord& record) {
    // The record is captured by reference, so it must outlive the returned function.
    return [&record](StepIndex step) {
        std::vector<SheetFigure> figures;
        for (ChartId id : chartsAfter(step, record)) {
            Chart chart = verificationChart(record, id);
            // A chart with nothing to draw leaves no caption or gap on the page.
            if (!chart.drawn()) {
                continue;
            }
            SheetFigure f;
            f.height = kFigureHeight;
            f.caption = QString::fromStdString(chart.title);
            // The caption is copied first, because this moves the chart away.
            f.paint = [chart = std::move(chart)](QPainter& painter, const QRectF& rect) {
                QString error;
                if (ui::ChartBackend* backend = ui::chartBackend(&error)) {
                    backend->paintChart(chart, painter, rect);
                } else {
                    // Without a backend the reason is printed in the figure's place.
                    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, error);
                }
            };
            figures.push_back(std::move(f));
        }
        return figures;
    };
}

} // namespace vorla::app
