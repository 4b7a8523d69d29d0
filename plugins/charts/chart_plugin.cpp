// The chart plugin: the program's chart backend over the one chart view class, and SVG
// documents.
#include "plugins/charts/qt_chart_view.h"
#include "ui/chart_backend.h"

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QSvgGenerator>

namespace vorla::charts_plugin {

class ChartPlugin : public QObject, public ui::ChartBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VorlaChartBackend_iid)
    Q_INTERFACES(vorla::ui::ChartBackend)

  public:
    ui::ChartCanvas* createCanvas(QWidget* parent) override { return new QtChartView(parent); }

    void paintChart(const Chart& chart, QPainter& painter, const QRectF& rect) override {
        QtChartView::paint(chart, painter, rect);
    }

    QByteArray svg(const Chart& chart, const QSize& size) override {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(chart.title));
        svg.setDescription(QStringLiteral("Vorla"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            return {};
        }
        QtChartView::paint(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        return bytes;
    }
};

} // namespace vorla::charts_plugin

#include "chart_plugin.moc"
