// The one class that knows the charting library: it turns a chart of the core into the
// library's chart, shows it with the values under the pointer, and draws it into any painter.
// Moving to another charting library touches this file and its .cpp only.
#pragma once

#include "ui/chart_backend.h"

#include <optional>

class QChart;
class QChartView;

namespace vorla::charts_plugin {

class QtChartView final : public ui::ChartCanvas {
  public:
    explicit QtChartView(QWidget* parent = nullptr);
    ~QtChartView() override;

    void setChart(const Chart& chart) override;

    // The library's view, for tests that look at the series.
    QChartView* chartView() const { return view_; }

    // Draws the chart into rect of painter at a layout of about 800 units wide, scaled to the
    // rect, so that texts keep their proportion on a page as on the screen.
    static void paint(const Chart& chart, QPainter& painter, const QRectF& rect);

  private:
    QChartView* view_ = nullptr;
    std::optional<Chart> shown_; // the chart the view shows
};

} // namespace vorla::charts_plugin
