// The seam to the chart plugin: the program draws its charts through this interface only, and
// the plugin that implements it (with the charting library and what that library pulls in) is
// loaded when the chart panel is first shown, never at start-up.
#pragma once

#include "charts/chart.h"

#include <QByteArray>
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
    // The chart as an SVG document of the given size in pixels (the panel writes the file);
    // empty when it could not be made.
    virtual QByteArray svg(const Chart& chart, const QSize& size) = 0;
};

} // namespace vorla::ui

#define VorlaChartBackend_iid "org.vorla.ChartBackend/2"
Q_DECLARE_INTERFACE(vorla::ui::ChartBackend, VorlaChartBackend_iid)
