// The seam to the chart plugin: the program draws its charts through this interface only, and
// the plugin that implements it (with the charting library and what that library pulls in) is
// loaded when the chart panel is first shown, never at start-up.
#pragma once

#include "charts/chart.h"

#include <QString>
#include <QWidget>
#include <QtPlugin>

class QPainter;
class QRectF;

namespace vorla::ui {

// One chart on the screen; the panel gives it only drawn charts (the others it explains in
// words). Hovering a curve or a bar shows its value.
class ChartCanvas : public QWidget {
  public:
    using QWidget::QWidget;
    virtual void setChart(const Chart& chart) = 0;
};

class ChartBackend {
  public:
    virtual ~ChartBackend() = default;
    virtual ChartCanvas* createCanvas(QWidget* parent) = 0;
    // Draws a drawn chart into rect: vector graphics on a PDF writer, a printer or an SVG
    // generator, pixels on an image.
    virtual void paintChart(const Chart& chart, QPainter& painter, const QRectF& rect) = 0;
    // Writes the chart as an SVG file of the given size in pixels; false with the reason.
    virtual bool writeSvg(const Chart& chart, const QString& path, const QSize& size,
                          QString* error) = 0;
};

} // namespace vorla::ui

#define VorlaChartBackend_iid "org.vorla.ChartBackend/1"
Q_DECLARE_INTERFACE(vorla::ui::ChartBackend, VorlaChartBackend_iid)
