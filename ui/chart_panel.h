// The content of the chart panel "グラフ": a tab per item, each chart with its notes, a table of
// its key points (the text alternative a screen reader reads) and its export buttons. Built
// when the panel is first shown, which is when the chart plugin is loaded; refreshed from the
// record, coalesced, whenever the steps write boxes.
#pragma once

#include "charts/chart.h"
#include "record/verification_record.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QImage;
class QLabel;
class QPainter;
class QPushButton;
class QRectF;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace vorla::ui {

class ChartBackend;
class ChartCanvas;

// A chart's notes as the rich text of its notes label, one line each; empty for none.
QString chartNotesHtml(const Chart& chart);

// The help page of each chart.
QString chartHelpPage(ChartId id);

class ChartPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ChartPanel(const VerificationRecord& record, QWidget* parent = nullptr);
    ~ChartPanel() override;

    // Loads the plugin and builds the tabs, once; false when the plugin is not there (the
    // panel then says so and the program goes on without charts).
    bool ensureBuilt();
    bool built() const { return tabs_ != nullptr; }

    // A refresh at the next turn of the event loop, however many boxes were written until
    // then; while the panel is hidden, at its next show.
    void scheduleRefresh();
    // Builds the charts from the record and redraws those that changed.
    void refreshNow();

    QTabWidget* tabs() const { return tabs_; }
    // The help page of the charts of the current tab.
    QString currentHelpPage() const;
    const Chart& chart(ChartId id) const { return charts_[index(id)]; }
    ChartCanvas* canvas(ChartId id) const { return frames_[index(id)].canvas; }
    QTableWidget* keyPointTable(ChartId id) const { return frames_[index(id)].table; }
    QPushButton* copyButton(ChartId id) const { return frames_[index(id)].copy; }
    QLabel* reasonLabel(ChartId id) const { return frames_[index(id)].reason; }
    QLabel* notesLabel(ChartId id) const { return frames_[index(id)].notes; }

    // Writes a whole file or says why not, with the file's name: the application's file
    // writer and its messages. The exports go through it.
    using FileWriter =
        std::function<bool(const QString& path, const QByteArray& bytes, QString* error)>;
    void setFileWriter(FileWriter writer) { writeFile_ = std::move(writer); }

    // PNG and SVG files of a chart as drawn now, painted into memory and handed to the file
    // writer; false with the reason. A PNG is a figure of kFigureWidthMm × kFigureHeightMm at
    // the resolution asked for, with that resolution in the file (300 dpi for print).
    static constexpr int kDefaultPngDpi = 300;
    static constexpr double kFigureWidthMm = 160.0;
    static constexpr double kFigureHeightMm = 100.0;
    bool exportPng(ChartId id, const QString& path, QString* error = nullptr,
                   int dpi = kDefaultPngDpi);
    bool exportSvg(ChartId id, const QString& path, QString* error = nullptr);
    // Puts the chart on the clipboard as a picture of the default resolution and as SVG, for a
    // report's word processor; false when it is not drawn.
    bool copyToClipboard(ChartId id);
    // The chart as a picture of the figure's size at the resolution; null when not drawn.
    QImage chartImage(ChartId id, int dpi) const;

  protected:
    void showEvent(QShowEvent* event) override;
    // A language switch: the panel's own texts again, and the names of each chart shown.
    void changeEvent(QEvent* event) override;

  private:
    struct Frame {
        QStackedWidget* stack = nullptr;
        ChartCanvas* canvas = nullptr;
        QLabel* reason = nullptr;
        QLabel* notes = nullptr;
        QTableWidget* table = nullptr;
        QPushButton* png = nullptr;
        QPushButton* svg = nullptr;
        QPushButton* copy = nullptr;
    };

    static std::size_t index(ChartId id) { return static_cast<std::size_t>(id); }
    QWidget* buildFrame(ChartId id);
    void setFrameTexts(Frame& f);
    void showChart(ChartId id, const Chart& chart);
    void exportWithDialog(ChartId id, bool svg);
    bool writeExport(const QString& path, const QByteArray& bytes, QString* error);

    const VerificationRecord& record_;
    ChartBackend* backend_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* missing_ = nullptr;
    std::array<Frame, kChartCount> frames_{};
    std::array<Chart, kChartCount> charts_{};
    std::array<bool, kChartCount> shown_{};
    QTimer refresh_;
    bool dirty_ = true;
    FileWriter writeFile_;
};

} // namespace vorla::ui
