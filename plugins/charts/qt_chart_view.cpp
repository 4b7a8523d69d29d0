// The chart of the core in the charting library: value axes (logarithmic where the chart asks),
// one line series per curve, limit line and marker, or one bar set per bar; colours from a
// palette that people with colour-blind vision tell apart, design and predicted also in their
// dash patterns; a tool tip with the value under the pointer.
#include "plugins/charts/qt_chart_view.h"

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

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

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

QValueAxis* valueAxis(const ChartAxis& spec) {
    auto* axis = new QValueAxis;
    axis->setRange(spec.min, spec.max);
    axis->setTitleText(qs(spec.title));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(tickStep(spec.max - spec.min));
    axis->setLabelFormat(QStringLiteral("%.4g"));
    axis->setMinorTickCount(1);
    return axis;
}

QAbstractAxis* yAxisOf(const ChartAxis& spec) {
    if (!spec.logarithmic) {
        return valueAxis(spec);
    }
    auto* axis = new QLogValueAxis;
    axis->setBase(10.0);
    axis->setRange(spec.min, spec.max);
    axis->setTitleText(qs(spec.title));
    axis->setLabelFormat(QStringLiteral("%.0e"));
    axis->setMinorTickCount(8);
    return axis;
}

QString valueText(double v) {
    return QString::number(v, 'g', 4);
}

void showTip(const QString& text) {
    QToolTip::showText(QCursor::pos(), text);
}

void addCurves(QChart* chart, const Chart& c, QAbstractAxis* x, QAbstractAxis* y) {
    const QString xTitle = qs(c.xAxis.title);
    const QString yTitle = qs(c.yAxis.title);
    auto attach = [&](QLineSeries* series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    for (const ChartCurve& curve : c.curves) {
        auto* series = new QLineSeries;
        series->setName(qs(curve.name));
        series->setPen(curvePen(curve.role));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.points.size()));
        for (const ChartPoint& p : curve.points) {
            points.append(QPointF(p.x, p.y));
        }
        series->replace(points);
        const QString name = series->name();
        QObject::connect(series, &QLineSeries::hovered, series,
                         [name, xTitle, yTitle](const QPointF& p, bool on) {
                             if (on) {
                                 showTip(name + QStringLiteral("\n") + xTitle +
                                         QStringLiteral(" = ") + valueText(p.x()) +
                                         QStringLiteral("\n") + yTitle + QStringLiteral(" = ") +
                                         valueText(p.y()));
                             }
                         });
        attach(series);
    }
    for (const ChartLine& line : c.lines) {
        auto* series = new QLineSeries;
        series->setName(qs(line.name));
        series->setPen(linePen(line.role));
        if (line.vertical) {
            series->append(line.value, c.yAxis.min);
            series->append(line.value, c.yAxis.max);
        } else {
            series->append(c.xAxis.min, line.value);
            series->append(c.xAxis.max, line.value);
        }
        const QString name = series->name();
        QObject::connect(series, &QLineSeries::hovered, series, [name](const QPointF&, bool on) {
            if (on) {
                showTip(name);
            }
        });
        attach(series);
    }
}

void addBars(QChart* chart, const Chart& c, QAbstractAxis* y) {
    auto* series = new QBarSeries;
    for (const ChartBar& bar : c.bars) {
        auto* set = new QBarSet(qs(bar.label));
        set->append(bar.value);
        set->setBrush(barBrush(bar.role));
        set->setPen(bar.role == BarRole::Governing ? QPen(kBlack, 3.0) : QPen(kBlack, 0.8));
        set->setLabelColor(kBlack);
        const QString tip = set->label() + QStringLiteral(" = ") + valueText(bar.value);
        QObject::connect(set, &QBarSet::hovered, set, [tip](bool on, int) {
            if (on) {
                showTip(tip);
            }
        });
        series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(4);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(qs(c.title));
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    series->attachAxis(y);
}

QChart* buildChart(const Chart& c) {
    auto* chart = new QChart;
    chart->setTitle(qs(c.title));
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
        QValueAxis* x = valueAxis(c.xAxis);
        chart->addAxis(x, Qt::AlignBottom);
        addCurves(chart, c, x, y);
    } else {
        addBars(chart, c, y);
    }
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
    QChart* old = view_->chart();
    view_->setChart(buildChart(chart));
    delete old; // the view gives up the chart it had without deleting it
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
