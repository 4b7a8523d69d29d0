// The chart plugin: the program's chart backend over the one chart view class, and SVG
// documents.
#include "plugins/charts/qt_chart_view.h"
#include "ui/chart_backend.h"

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace vorla::charts_plugin {

namespace {

// The SVG generator writes one text element for each run of one script that the text layout
// made ("中性化深", "さの", "経時変化"), each at the position Qt measured; another renderer
// measures each anew, so the pieces overlap or leave gaps. Runs that follow one another with
// the same attributes but their x (one line of one text) become one element at the first x,
// which the renderer lays out as one text.
QByteArray joinedTextRuns(const QByteArray& svg) {
    static const QRegularExpression run(
        QStringLiteral("<text ([^>]*?)x=\"[^\"]*\" ([^>]*)>([^<]*)</text>\\s*"));
    const QString text = QString::fromUtf8(svg);
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    QString attributes; // of the element being joined; empty when none is open
    QString joined;
    QString head;
    auto close = [&] {
        if (!attributes.isEmpty()) {
            out += head + QStringLiteral(">") + joined + QStringLiteral("</text>\n");
            attributes.clear();
        }
    };
    for (QRegularExpressionMatchIterator it = run.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString same = m.captured(1) + m.captured(2);
        if (attributes.isEmpty() || m.capturedStart() != last || same != attributes) {
            close();
            out += text.mid(last, m.capturedStart() - last);
            attributes = same;
            joined.clear();
            // The element's opening up to its content, with the first run's x.
            head = m.captured(0).left(m.capturedStart(3) - m.capturedStart() - 1);
        }
        joined += m.captured(3);
        last = m.capturedEnd();
    }
    close();
    out += text.mid(last);
    return out.toUtf8();
}

} // namespace

class ChartPlugin : public QObject, public ui::ChartBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VorlaChartBackend_iid)
    Q_INTERFACES(vorla::ui::ChartBackend)

  public:
    ui::ChartCanvas* createCanvas(QWidget* parent) override { return new QtChartView(parent); }

    // A rect without width or height draws nothing; otherwise the painter's state is restored
    // afterwards.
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
        return joinedTextRuns(bytes);
    }
};

} // namespace vorla::charts_plugin

#include "chart_plugin.moc"
