// The chart of the core in the charting library: value axes (logarithmic where the chart asks),
// one line series per curve, limit line and marker, or one bar set per bar; colours from a
// palette that people with colour-blind vision tell apart, design and predicted also in their
// dash patterns; a tool tip with the value under the pointer.
#include "plugins/charts/qt_chart_view.h"
#include "ui/qt_text.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace vorla::charts_plugin {

namespace {

// Okabe and Ito's palette, which stays distinct for the common kinds of colour-blind vision.
const QColor kBlue(0x00, 0x72, 0xB2);
const QColor kVermillion(0xD5, 0x5E, 0x00);
const QColor kBluishGreen(0x00, 0x9E, 0x73);
const QColor kSkyBlue(0x56, 0xB4, 0xE9);
const QColor kOrange(0xE6, 0x9F, 0x00);
const QColor kReddishPurple(0xCC, 0x79, 0xA7);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGrey(0x60, 0x60, 0x60);

QPen curvePen(CurveRole role) {
    QPen pen(role == CurveRole::Design ? kBlue : kVermillion, 2.5);
    pen.setStyle(role == CurveRole::Design ? Qt::SolidLine : Qt::DashLine);
    return pen;
}

QPen linePen(LineRole role) {
    switch (role) {
    case LineRole::Limit:
        return QPen(kBlack, 1.6, Qt::DashDotLine);
    case LineRole::DesignLimit:
        return QPen(kBluishGreen, 2.0, Qt::DotLine);
    case LineRole::Marker:
        return QPen(kGrey, 1.4, Qt::DashLine);
    case LineRole::PredictedLife:
        return QPen(kReddishPurple, 2.0, Qt::DashDotDotLine);
    }
    return QPen(kBlack);
}

QBrush barBrush(BarRole role) {
    switch (role) {
    case BarRole::Limit:
        return QBrush(kBlue);
    case BarRole::Demanded:
        return QBrush(kSkyBlue, Qt::SolidPattern);
    case BarRole::Predicted:
        return QBrush(kVermillion);
    case BarRole::Governing:
        return QBrush(kOrange);
    }
    return QBrush(kGrey);
}

// 1, 2 or 5 times a power of ten, near a sixth of the range: ticks at round values from 0.
double tickStep(double range) {
    const double raw = range / 6.0;
    const double scale = std::pow(10.0, std::floor(std::log10(raw)));
    for (double nice : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= nice * scale) {
            return nice * scale;
        }
    }
    return 10.0 * scale;
}

void setValueAxis(QValueAxis* axis, const ChartAxis& spec) {
    axis->setRange(spec.min, spec.max);
    axis->setTitleText(qs(spec.title));
    axis->setTickInterval(tickStep(spec.max - spec.min));
}

QValueAxis* valueAxis() {
    auto* axis = new QValueAxis;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setLabelFormat(QStringLiteral("%.4g"));
    axis->setMinorTickCount(1);
    return axis;
}

QAbstractAxis* yAxisOf(const ChartAxis& spec) {
    if (!spec.logarithmic) {
        return valueAxis();
    }
    auto* axis = new QLogValueAxis;
    axis->setBase(10.0);
    axis->setLabelFormat(QStringLiteral("%.0e"));
    axis->setMinorTickCount(8);
    return axis;
}

void setYAxis(QAbstractAxis* axis, const ChartAxis& spec) {
    if (auto* log = qobject_cast<QLogValueAxis*>(axis)) {
        log->setRange(spec.min, spec.max);
        log->setTitleText(qs(spec.title));
    } else if (auto* linear = qobject_cast<QValueAxis*>(axis)) {
        setValueAxis(linear, spec);
    }
}

QString valueText(double v) {
    return QString::number(v, 'g', 4);
}

void showTip(const QString& text) {
    QToolTip::showText(QCursor::pos(), text);
}

QString axisTitle(QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.isEmpty() ? QString() : axes.first()->titleText();
}

// One more line series of a chart of curves, with a tool tip that reads the values as they
// are when the pointer is on it: a curve gives its own value at the pointer's abscissa (the
// pointer's height is only near the line), a line its name.
QLineSeries* addLineSeries(QChart* chart) {
    auto* series = new QLineSeries;
    QObject::connect(
        series, &QLineSeries::hovered, series, [series, chart](const QPointF& p, bool on) {
            if (!on) {
                return;
            }
            QString tip = series->name();
            if (series->property("curve").toBool()) {
                std::vector<ChartPoint> points;
                points.reserve(static_cast<std::size_t>(series->count()));
                for (const QPointF& q : series->points()) {
                    points.push_back({q.x(), q.y()});
                }
                const std::optional<double> y = curveValueAt(points, p.x());
                if (!y) {
                    return;
                }
                tip += QStringLiteral("\n") + axisTitle(chart, Qt::Horizontal) +
                       QStringLiteral(" = ") + valueText(p.x()) + QStringLiteral("\n") +
                       axisTitle(chart, Qt::Vertical) + QStringLiteral(" = ") + valueText(*y);
            }
            showTip(tip);
        });
    chart->addSeries(series);
    series->attachAxis(chart->axes(Qt::Horizontal).first());
    series->attachAxis(chart->axes(Qt::Vertical).first());
    return series;
}

QBarSet* newBarSet() {
    auto* set = new QBarSet(QString());
    set->append(0.0);
    set->setLabelColor(kBlack);
    QObject::connect(set, &QBarSet::hovered, set, [set](bool on, int) {
        if (on) {
            showTip(set->label() + QStringLiteral(" = ") + valueText(set->at(0)));
        }
    });
    return set;
}

void addBarSeries(QChart* chart, QAbstractAxis* y) {
    auto* series = new QBarSeries;
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(4);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    // The one category is the chart's title: whole, as long as an English title is.
    categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    series->attachAxis(y);
}

// A chart of the same kind and axis can take the other's values: a chart keeps its kind and
// its axis whatever the record holds, so the view makes its chart once.
bool sameShape(const Chart& a, const Chart& b) {
    return a.kind == b.kind && a.yAxis.logarithmic == b.yAxis.logarithmic;
}

void fillLine(QChart* chart, QLineSeries* line, const QString& name, const QPen& pen, bool curve,
              const QList<QPointF>& points) {
    line->setName(name);
    line->setPen(pen);
    line->setProperty("curve", curve);
    line->replace(points);
    line->setVisible(true);
    for (QLegendMarker* m : chart->legend()->markers(line)) {
        m->setVisible(true);
    }
}

// Puts the values of c into a chart of its shape: titles, ranges, names, pens and points; the
// series it has too many are hidden, those it lacks are added.
void fillChart(QChart* chart, const Chart& c) {
    chart->setTitle(qs(c.title));
    setYAxis(chart->axes(Qt::Vertical).first(), c.yAxis);
    QList<QAbstractSeries*> series = chart->series();
    if (c.kind == ChartKind::Curves) {
        setValueAxis(static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first()), c.xAxis);
        const auto needed = static_cast<qsizetype>(c.curves.size() + c.lines.size());
        while (series.size() < needed) {
            series.append(addLineSeries(chart));
        }
        qsizetype i = 0;
        for (const ChartCurve& curve : c.curves) {
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(curve.points.size()));
            for (const ChartPoint& p : curve.points) {
                points.append(QPointF(p.x, p.y));
            }
            fillLine(chart, static_cast<QLineSeries*>(series[i++]), qs(curve.name),
                     curvePen(curve.role), true, points);
        }
        for (const ChartLine& l : c.lines) {
            const QList<QPointF> ends =
                l.vertical ? QList<QPointF>{{l.value, c.yAxis.min}, {l.value, c.yAxis.max}}
                           : QList<QPointF>{{c.xAxis.min, l.value}, {c.xAxis.max, l.value}};
            fillLine(chart, static_cast<QLineSeries*>(series[i++]), qs(l.name), linePen(l.role),
                     false, ends);
        }
        for (; i < series.size(); ++i) {
            series[i]->setVisible(false);
            for (QLegendMarker* m : chart->legend()->markers(series[i])) {
                m->setVisible(false);
            }
        }
        return;
    }
    auto* categories = static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    categories->setCategories({qs(c.title)});
    auto* bars = static_cast<QBarSeries*>(series.first());
    while (bars->count() > static_cast<int>(c.bars.size())) {
        bars->remove(bars->barSets().last());
    }
    while (bars->count() < static_cast<int>(c.bars.size())) {
        bars->append(newBarSet());
    }
    const QList<QBarSet*> sets = bars->barSets();
    for (std::size_t i = 0; i < c.bars.size(); ++i) {
        const ChartBar& bar = c.bars[i];
        QBarSet* set = sets[static_cast<qsizetype>(i)];
        set->setLabel(qs(bar.label));
        set->replace(0, bar.value);
        set->setBrush(barBrush(bar.role));
        set->setPen(bar.role == BarRole::Governing ? QPen(kBlack, 3.0) : QPen(kBlack, 0.8));
    }
}

QChart* buildChart(const Chart& c) {
    auto* chart = new QChart;
    QFont title = chart->titleFont();
    title.setPointSizeF(title.pointSizeF() * 1.25);
    title.setBold(true);
    chart->setTitleFont(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(6, 6, 6, 6));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setShowToolTips(true);

    QAbstractAxis* y = yAxisOf(c.yAxis);
    chart->addAxis(y, Qt::AlignLeft);
    if (c.kind == ChartKind::Curves) {
        chart->addAxis(valueAxis(), Qt::AlignBottom);
    } else {
        addBarSeries(chart, y);
    }
    fillChart(chart, c);
    return chart;
}

} // namespace

QtChartView::QtChartView(QWidget* parent) : ChartCanvas(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QChartView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(320, 240);
    layout->addWidget(view_);
    setFocusProxy(view_);
}

QtChartView::~QtChartView() = default;

void QtChartView::setChart(const Chart& chart) {
    // A chart of the same shape takes the new values in place, which is several times quicker
    // than a new chart with its axes, series and legend.
    if (shown_ && sameShape(*shown_, chart)) {
        fillChart(view_->chart(), chart);
    } else {
        QChart* old = view_->chart();
        view_->setChart(buildChart(chart));
        delete old; // the view gives up the chart it had without deleting it
    }
    shown_ = chart;
    view_->setAccessibleName(qs(chart.title));
}

void QtChartView::paint(const Chart& chart, QPainter& painter, const QRectF& rect) {
    if (rect.width() <= 0.0 || rect.height() <= 0.0) {
        return;
    }
    const QRectF layout(0.0, 0.0, 800.0, 800.0 * rect.height() / rect.width());
    QGraphicsScene scene;
    QChart* built = buildChart(chart);
    scene.addItem(built); // the scene owns and deletes it
    built->setGeometry(layout);
    scene.setSceneRect(layout);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, rect, layout, Qt::KeepAspectRatio);
    painter.restore();
}

} // namespace vorla::charts_plugin
