// The charts of each section of the calculation sheet.
#include "app/chart_sheet_figures.h"

#include "charts/verification_charts.h"
#include "procedure/step_registry.h"
#include "ui/chart_plugin_loader.h"
#include "ui/translation.h"

#include <QPainter>

namespace vorla::app {

namespace {

// Chooses the charts that belong to each step of the sheet and wraps them as figures with a
// caption, a height and a paint function. The charts are built when a step's figures are asked
// for, but the backend is sought only at painting.
constexpr double kFigureHeight = 75.0; // millimetres

} // namespace

SheetFigures chartSheetFigures(const VerificationRecord& record) {
    return [&record](StepIndex step) {
        std::vector<SheetFigure> figures;
        const StepRow* row = stepRow(step);
        if (row == nullptr) {
            return figures;
        }
        // A chart that is not drawn (the W/C each item demands outside the optimal W/C
        // method) has no figure.
        for (ChartId id : row->charts) {
            Chart chart = verificationChart(record, id, ui::textTranslation("Chart"));
            if (!chart.drawn()) {
                continue;
            }
            SheetFigure f;
            f.height = kFigureHeight;
            f.caption = QString::fromStdString(chart.title);
            f.paint = [chart = std::move(chart)](QPainter& painter, const QRectF& rect) {
                QString error;
                if (ui::ChartBackend* backend = ui::chartBackend(&error)) {
                    backend->paintChart(chart, painter, rect);
                } else {
                    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, error);
                }
            };
            figures.push_back(std::move(f));
        }
        return figures;
    };
}

} // namespace vorla::app
