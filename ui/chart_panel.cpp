// The chart panel: tabs of charts over the plugin's canvases, the words for charts that are
// not drawn, the key-point tables, and the PNG and SVG export.
#include "ui/chart_panel.h"

#include "charts/verification_charts.h"
#include "ui/chart_backend.h"
#include "ui/chart_plugin_loader.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorla::ui {

namespace {

// File names offered by the export and the help page of each chart, by ChartId.
struct ChartFiles {
    // Without a suffix: exportWithDialog adds ".png" or ".svg".
    const char* baseName;
    const char* helpPage;
};
// Entries are found by position, so they must stand in the order of ChartId. The array's size is
// fixed by kChartCount, so a missing entry would compile and leave null names.
constexpr std::array<ChartFiles, kChartCount> kChartFiles{{
    {"carbonation_depth", "chart_carbonation.html"},
    {"chloride_profile", "chart_chloride_profile.html"},
    {"chloride_at_steel", "chart_chloride_at_steel.html"},
    {"freeze_thaw", "chart_freeze_thaw.html"},
    {"watertightness", "chart_watertightness.html"},
    {"strength", "chart_strength.html"},
    {"required_wc", "chart_required_wc.html"},
}};

// The size of an exported SVG, in pixels; a PNG is the figure's size at its resolution.
constexpr QSize kExportSize(960, 600);

// Converts the figure's size in millimetres to pixels, rounding each side on its own: a side of
// 127 mm at 100 dpi gives 500 pixels.
QSize figurePixels(int dpi) {
    constexpr double kMmPerInch = 25.4;
    return {qRound(ChartPanel::kFigureWidthMm * dpi / kMmPerInch),
            qRound(ChartPanel::kFigureHeightMm * dpi / kMmPerInch)};
}

} // namespace

// Each note is escaped before joining, so the line breaks are the only markup in the result. No
// notes give an empty string.
QString chartNotesHtml(const Chart& chart) {
    QStringList notes;
    for (const std::string& n : chart.notes) {
        notes << qs(n).toHtmlEscaped();
    }
    return notes.join(QStringLiteral("<br>"));
}

QString chartHelpPage(ChartId id) {
    return QString::fromLatin1(kChartFiles[static_cast<std::size_t>(id)].helpPage);
}

// Sets up only an empty layout and the refresh timer; ensureBuilt later adds either the tabs or a
// label with the loader's error. The timer is single-shot with interval zero, so several changes
// handled in one pass of the event loop end in one refreshNow.
ChartPanel::ChartPanel(const VerificationRecord& record, QWidget* parent)
    : QWidget(parent), record_(record) {
    setObjectName(QStringLiteral("chartPanel"));
    refresh_.setSingleShot(true);
    refresh_.setInterval(0);
    connect(&refresh_, &QTimer::timeout, this, &ChartPanel::refreshNow);
    new QVBoxLayout(this);
    layout()->setContentsMargins(2, 2, 2, 2);
}

ChartPanel::~ChartPanel() = default;

// Builds the tabs once and tells whether they exist. A failed load is remembered through missing_,
// so this panel does not ask for the plugin again.
bool ChartPanel::ensureBuilt() {
    if (tabs_) {
        return true;
    }
    if (missing_) {
        return false;
    }
    QString error;
    backend_ = chartBackend(&error);
    if (!backend_) {
        missing_ = new QLabel(error, this);
        missing_->setWordWrap(true);
        missing_->setAccessibleName(error);
        layout()->addWidget(missing_);
        return false;
    }
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("chartTabs"));
    tabs_->setAccessibleName(tr("グラフの項目"));
    for (const ChartTab& tab : chartTabs()) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        // Every ChartId has to appear in a tab: refreshNow and changeEvent go through all
        // kChartCount frames and use the widgets that buildFrame puts there.
        for (ChartId id : tab.charts) {
            column->addWidget(buildFrame(id));
        }
        scroll->setWidget(page);
        tabs_->addTab(scroll, qs(tab.title));
    }
    layout()->addWidget(tabs_);
    dirty_ = true;
    return true;
}

// Makes the widgets of one chart and keeps them in frames_; their contents come later from
// showChart. backend_ must already be set, since it creates the canvas.
QWidget* ChartPanel::buildFrame(ChartId id) {
    Frame& f = frames_[index(id)];
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("chartFrame%1").arg(static_cast<int>(id)));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 6);

    // Canvas and reason share one place; showChart picks which of the two is seen.
    f.stack = new QStackedWidget(frame);
    f.canvas = backend_->createCanvas(f.stack);
    f.canvas->setMinimumHeight(360);
    f.reason = new QLabel(f.stack);
    f.reason->setAlignment(Qt::AlignCenter);
    f.reason->setWordWrap(true);
    f.reason->setMinimumHeight(120);
    f.reason->setFrameShape(QFrame::StyledPanel);
    f.stack->addWidget(f.canvas);
    f.stack->addWidget(f.reason);
    column->addWidget(f.stack, 1);

    f.notes = new QLabel(frame);
    f.notes->setTextFormat(Qt::RichText); // escaped: a lone "≤" or ">" note is still rich text
    f.notes->setWordWrap(true);
    f.notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(f.notes);

    f.table = new QTableWidget(0, 2, frame);
    f.table->verticalHeader()->hide();
    f.table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    f.table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    f.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    f.table->setSelectionBehavior(QAbstractItemView::SelectRows);
    f.table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column->addWidget(f.table);

    auto* buttons = new QHBoxLayout;
    f.copy = new QPushButton(frame);
    f.png = new QPushButton(frame);
    f.svg = new QPushButton(frame);
    // Needs the table and all three buttons to exist, as it sets texts on each of them.
    setFrameTexts(f);
    // The handlers keep only the id and look the chart up when clicked, so they act on the chart
    // as it is then.
    connect(f.copy, &QPushButton::clicked, this, [this, id] { copyToClipboard(id); });
    connect(f.png, &QPushButton::clicked, this, [this, id] { exportWithDialog(id, false); });
    connect(f.svg, &QPushButton::clicked, this, [this, id] { exportWithDialog(id, true); });
    buttons->addStretch(1);
    buttons->addWidget(f.copy);
    buttons->addWidget(f.png);
    buttons->addWidget(f.svg);
    column->addLayout(buttons);
    return frame;
}

// Holds the texts that do not depend on the chart, so buildFrame and a language change can share
// it. Names that contain the chart's title are set in showChart.
void ChartPanel::setFrameTexts(Frame& f) {
    f.table->setHorizontalHeaderLabels({tr("項目"), tr("値")});
    f.copy->setText(tr("クリップボードにコピー"));
    f.png->setText(tr("PNG で保存..."));
    f.svg->setText(tr("SVG で保存..."));
}

void ChartPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !tabs_) {
        return;
    }
    tabs_->setAccessibleName(tr("グラフの項目"));
    for (int i = 0; i < kChartCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        setFrameTexts(frames_[k]);
        // Replays the stored chart without computing it again. A chart not shown yet has nothing
        // stored; its first showChart will use the new language.
        if (shown_[k]) {
            showChart(static_cast<ChartId>(i), charts_[k]); // the names made of its title
        }
    }
}

QString ChartPanel::currentHelpPage() const {
    const int tab = tabs_ ? tabs_->currentIndex() : -1;
    if (tab < 0 || tab >= static_cast<int>(chartTabs().size())) {
        return QStringLiteral("charts.html");
    }
    // A tab with several charts opens the help page of its first one, so no tab may be without
    // charts.
    return chartHelpPage(chartTabs()[static_cast<std::size_t>(tab)].charts.front());
}

// While the panel is hidden or not built, this only sets dirty_, and the next show does the work.
// An active timer is left alone, so further calls join the refresh already waiting.
void ChartPanel::scheduleRefresh() {
    dirty_ = true;
    if (isVisible() && tabs_ && !refresh_.isActive()) {
        refresh_.start();
    }
}

void ChartPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (built()) {
        if (dirty_) {
            refreshNow();
        }
        return;
    }
    // The plugin is loaded after this show has been painted, so that a panel restored from
    // the settings does not hold up the first paint of the main window.
    QTimer::singleShot(0, this, [this] {
        // The panel may have been hidden again before this runs; then nothing is loaded and the
        // next show tries again. With the panel as the timer's context, the call is dropped if the
        // panel is destroyed first.
        if (isVisible() && ensureBuilt()) {
            refreshNow();
        }
    });
}

// Computes all charts from the record but redraws only those that differ from what is shown.
// Stopping the timer keeps a direct call from being followed by a second, pending refresh. Before
// the tabs exist it returns with dirty_ untouched.
void ChartPanel::refreshNow() {
    refresh_.stop();
    if (!tabs_) {
        return;
    }
    dirty_ = false;
    const std::array<Chart, kChartCount> charts = verificationCharts(record_);
    for (int i = 0; i < kChartCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // shown_ is needed besides the comparison: a first chart equal to the default one in
        // charts_ would otherwise never reach its frame.
        if (!shown_[k] || !(charts[k] == charts_[k])) {
            showChart(static_cast<ChartId>(i), charts[k]);
            charts_[k] = charts[k];
            shown_[k] = true;
        }
    }
}

// Brings a whole frame in line with the chart: canvas or reason, notes, table, accessible names
// and buttons. It writes neither charts_ nor shown_, so changeEvent can call it with the stored
// chart itself.
void ChartPanel::showChart(ChartId id, const Chart& chart) {
    Frame& f = frames_[index(id)];
    const QString title = qs(chart.title);
    if (chart.drawn()) {
        f.canvas->setChart(chart);
        f.stack->setCurrentWidget(f.canvas);
    } else {
        const QString state =
            chart.state == ChartState::NotVerified ? tr("照査されていません") : tr("描けません");
        // Title and reason are escaped because the label's text contains markup. Passing both to
        // one arg call also keeps a "%2" inside the title from being replaced.
        f.reason->setText(QStringLiteral("<b>%1</b><br><br>%2")
                              .arg(title.toHtmlEscaped(), qs(chart.reason).toHtmlEscaped()));
        f.reason->setAccessibleName(tr("%1：%2").arg(title, state));
        f.reason->setAccessibleDescription(qs(chart.reason));
        f.stack->setCurrentWidget(f.reason);
    }
    f.notes->setText(chartNotesHtml(chart));
    f.notes->setVisible(!chart.notes.empty());

    // The text alternative: the plotted key points, and a summary on the canvas itself.
    f.table->setRowCount(static_cast<int>(chart.keyPoints.size()));
    QStringList summary;
    for (int row = 0; row < static_cast<int>(chart.keyPoints.size()); ++row) {
        const KeyPoint& k = chart.keyPoints[static_cast<std::size_t>(row)];
        // The table owns its items, and setItem deletes the one it replaces, so repeated refreshes
        // do not pile up items.
        f.table->setItem(row, 0, new QTableWidgetItem(qs(k.label)));
        auto* value = new QTableWidgetItem(qs(k.value));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f.table->setItem(row, 1, value);
        summary << qs(k.label) + QStringLiteral(" ") + qs(k.value);
    }
    f.table->setVisible(!chart.keyPoints.empty());
    // The fixed height fits the table to its rows: with a header of 25 pixels and three rows of 30
    // it is 25 + 90 + 4 = 119. An empty table is hidden but still counts as one row.
    const int rows = std::max(1, f.table->rowCount());
    f.table->setFixedHeight(f.table->horizontalHeader()->sizeHint().height() +
                            rows * f.table->verticalHeader()->defaultSectionSize() + 4);
    f.table->setAccessibleName(tr("%1の主な値").arg(title));
    f.canvas->setAccessibleName(tr("%1のグラフ").arg(title));
    f.canvas->setAccessibleDescription(summary.join(tr("、")));
    f.png->setEnabled(chart.drawn());
    f.svg->setEnabled(chart.drawn());
    f.copy->setEnabled(chart.drawn());
    f.copy->setAccessibleName(tr("%1をクリップボードにコピー").arg(title));
    f.png->setAccessibleName(tr("%1を PNG で保存").arg(title));
    f.svg->setAccessibleName(tr("%1を SVG で保存").arg(title));
}

// Paints the chart afresh at the pixel size for the resolution, not as a copy of the screen. A
// null image means no backend, a chart that is not drawn or a dpi of zero or less; callers test
// for it.
QImage ChartPanel::chartImage(ChartId id, int dpi) const {
    const Chart& c = chart(id);
    if (!backend_ || !c.drawn() || dpi <= 0) {
        return {};
    }
    const QSize size = figurePixels(dpi);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The resolution goes into the file, so that a word processor sets the figure at its size.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    // At 300 dpi this is 11811 dots per metre. It is set before the painter starts, because
    // QPainter sizes fonts given in points by the image's resolution.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    backend_->paintChart(c, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Encodes the PNG in memory first, so the file is written in one call through writeExport. error
// may be null.
bool ChartPanel::exportPng(ChartId id, const QString& path, QString* error, int dpi) {
    const QImage image = chartImage(id, dpi);
    if (image.isNull()) {
        if (error) {
            *error = tr("このグラフは描かれていません。");
        }
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        // Drops whatever a failed save left in the buffer, so that writeExport sees no bytes and
        // reports the failure.
        png.clear();
    }
    return writeExport(path, png, error);
}

// Offers the chart as an image and, if the backend can make one, as SVG too. Only a missing image
// makes the copy fail.
bool ChartPanel::copyToClipboard(ChartId id) {
    const QImage image = chartImage(id, kDefaultPngDpi);
    if (image.isNull()) {
        return false;
    }
    auto* mime = new QMimeData;
    mime->setImageData(image);
    // backend_ is set here, since chartImage returns a null image without it.
    const QByteArray svg = backend_->svg(chart(id), kExportSize);
    if (!svg.isEmpty()) {
        mime->setData(QStringLiteral("image/svg+xml"), svg);
    }
    // The clipboard takes ownership of the mime data.
    QApplication::clipboard()->setMimeData(mime);
    return true;
}

bool ChartPanel::exportSvg(ChartId id, const QString& path, QString* error) {
    const Chart& c = chart(id);
    if (!backend_ || !c.drawn()) {
        if (error) {
            *error = tr("このグラフは描かれていません。");
        }
        return false;
    }
    // An empty SVG, the backend's sign of failure, is turned into an error by writeExport.
    return writeExport(path, backend_->svg(c, kExportSize), error);
}

// The common end of both exports. Empty bytes or an unset writeFile_ give the general message
// here; otherwise writeFile_ receives error and its result is returned.
bool ChartPanel::writeExport(const QString& path, const QByteArray& bytes, QString* error) {
    if (bytes.isEmpty() || !writeFile_) {
        if (error) {
            *error = tr("グラフのファイルを作成できませんでした：%1").arg(path);
        }
        return false;
    }
    return writeFile_(path, bytes, error);
}

// Asks for the path and, for a PNG, the resolution, then exports. Cancelling either dialog ends it
// without a message.
void ChartPanel::exportWithDialog(ChartId id, bool svg) {
    const QString suffix = svg ? QStringLiteral("svg") : QStringLiteral("png");
    const QString filter = svg ? tr("SVG ファイル (*.svg)") : tr("PNG ファイル (*.png)");
    QString path = QFileDialog::getSaveFileName(
        this, tr("グラフの保存"),
        QString::fromLatin1(kChartFiles[index(id)].baseName) + QLatin1Char('.') + suffix, filter);
    if (path.isEmpty()) {
        return;
    }
    // The suffix is added, not exchanged: "a.png" chosen for an SVG becomes "a.png.svg", while
    // "a.SVG" stays as it is.
    if (!path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) {
        path += QLatin1Char('.') + suffix;
    }
    int dpi = kDefaultPngDpi;
    if (!svg) {
        bool ok = false;
        dpi = QInputDialog::getInt(this, tr("PNG の解像度"),
                                   tr("解像度 (dpi)：幅 %1 mm の図として").arg(kFigureWidthMm),
                                   kDefaultPngDpi, 72, 1200, 1, &ok);
        // Only ok tells a cancelled dialog from an accepted one, since getInt returns a number in
        // both cases.
        if (!ok) {
            return;
        }
    }
    QString error;
    if (!(svg ? exportSvg(id, path, &error) : exportPng(id, path, &error, dpi))) {
        QMessageBox::critical(this, tr("エラー：グラフの保存"), error);
    }
}

} // namespace vorla::ui
