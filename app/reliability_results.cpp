// The reliability window's results: the summary at t (Pf with its interval, β against βT,
// the percentiles of the time to depassivation) and the charts with their notes and key values.
#include "app/reliability_window.h"

#include "charts/reliability_charts.h"
#include "numbers/number_text.h"
#include "sheet/reliability_section.h"
#include "ui/chart_backend.h"
#include "ui/chart_panel.h"
#include "ui/chart_plugin_loader.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace vorla::app {

// Turns study_.result into the summary text, one heading line and two lines per item, and then has
// showCharts draw the same result. Clearing notice_ also decides what a language switch does:
// setTexts comes back here only while no notice stands.
void CReliabilityWindow::showResult() {
    notice_ = nullptr; // the result, or that there is none, replaces a notice
    if (!study_.result) {
        setSummary(tr("まだ解析していません。［実行］で解析します。"));
        return;
    }
    const reliability::Result& r = *study_.result;
    QStringList lines;
    // The template is chosen before arg() fills it, so both versions must number their places
    // alike. The target is shown to two decimals only: a βT of 1.284 reads 1.28.
    lines << (r.partialFactors ? tr("%1、t = %2 年、βT = %3、部分安全係数を含む")
                               : tr("%1、t = %2 年、βT = %3"))
                 .arg(ui::translated("Sheet", reliabilityMethodText(r.method)),
                      qs(formatGeneral(r.designLife)), qs(formatFixed("%3.2f", r.targetBeta)));
    if (r.items.empty()) {
        lines << tr("中性化と塩化物イオンのどちらの照査も選択されていません。");
    }
    for (const reliability::ItemResult& item : r.items) {
        QString pf = qs(pfText(item.pfAtT));
        // FORM draws no samples and so has no confidence interval; its Pf stands alone. For the
        // sampling methods the text is wrapped together with its bounds.
        if (r.method != reliability::Method::Form) {
            pf = tr("%1（95 % 信頼区間 %2〜%3）")
                     .arg(pf, qs(pfText(item.pfLowAtT)), qs(pfText(item.pfHighAtT)));
        }
        // The verdict comes from meetsTarget and not from the texts beside it, which are rounded.
        // All places are filled by one arg() call, so the percent sign inside pf is not searched
        // for further places.
        lines << (item.meetsTarget
                      ? tr("<b>%1</b>：Pf(t) = %2、β(t) = %3 ≧ βT → 目標を満たす")
                      : tr("<b>%1</b>：Pf(t) = %2、β(t) = %3 ＜ βT → 目標を満たさない"))
                     .arg(ui::translated("Chart", limitStateName(item.item)), pf,
                          qs(betaText(item.betaAtT)));
        const TextTranslation inCharts = ui::textTranslation("Chart");
        lines << tr("　腐食発生までの時間：5 % %1、50 % %2、95 % %3")
                     .arg(qs(lifeText(item.p5, inCharts)), qs(lifeText(item.p50, inCharts)),
                          qs(lifeText(item.p95, inCharts)));
    }
    setSummary(lines.join(QStringLiteral("<br>")));
    showCharts();
}

// Kept apart from showResult so that setTexts can renew the charts under a notice without
// replacing the notice. The pages are built once, with the first result; every call then fills
// them again in the language loaded.
void CReliabilityWindow::showCharts() {
    if (!study_.result) {
        return;
    }
    const auto charts = reliabilityCharts(*study_.result, ui::textTranslation("Chart"));
    // The charts' tab titles, marked under "Chart" and shown in the language loaded now.
    static constexpr const char* titles[] = {"β(τ)", "Pf(τ)", VORLA_TEXT("Chart", "腐食発生時間"),
                                             VORLA_TEXT("Chart", "感度係数")};
    // The index i ties together the chart, its title, its tab, its frame and its place in charts_.
    // The frames are appended in this block alone, so running it twice would double the tabs. The
    // widgets belong to their page through Qt's parents; a ChartFrame only points to them.
    if (!chartsBuilt_) {
        chartsBuilt_ = true;
        QString error;
        ui::ChartBackend* backend = ui::chartBackend(&error);
        for (std::size_t i = 0; i < charts.size(); ++i) {
            ChartFrame f;
            auto* page = new QWidget;
            auto* column = new QVBoxLayout(page);
            f.stack = new QStackedWidget;
            f.reason = new QLabel;
            f.reason->setWordWrap(true);
            f.reason->setAlignment(Qt::AlignCenter);
            f.reason->setText(error);
            // Without a backend there is no canvas, and the label with the load error is the only
            // page of the stack.
            if (backend) {
                f.canvas = backend->createCanvas(f.stack);
                f.canvas->setMinimumHeight(320);
                f.stack->addWidget(f.canvas);
            }
            f.stack->addWidget(f.reason);
            column->addWidget(f.stack, 1);
            f.notes = new QLabel;
            f.notes->setTextFormat(Qt::RichText);
            f.notes->setWordWrap(true);
            column->addWidget(f.notes);
            f.table = new QTableWidget(0, 2);
            f.table->verticalHeader()->hide();
            f.table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
            f.table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
            f.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            f.table->setMaximumHeight(150);
            column->addWidget(f.table);
            tabs_->addTab(page, QString());
            frames_.push_back(f);
        }
    }
    for (std::size_t i = 0; i < charts.size(); ++i) {
        tabs_->setTabText(static_cast<int>(i), ui::translated("Chart", titles[i]));
        frames_[i].table->setHorizontalHeaderLabels(
            {ui::ChartPanel::tr("項目"), ui::ChartPanel::tr("値")});
        charts_[i] = charts[i];
        showChart(frames_[i], charts[i]);
    }
}

void CReliabilityWindow::showChart(ChartFrame& f, const Chart& chart) {
    const QString title = qs(chart.title);
    if (f.canvas) {
        // Named after the chart also while it stands behind the reason, in the language now.
        f.canvas->setAccessibleName(ui::ChartPanel::tr("%1のグラフ").arg(title));
    }
    if (chart.drawn() && f.canvas) {
        f.canvas->setChart(chart);
        f.stack->setCurrentWidget(f.canvas);
    } else {
        // With a canvas the label gives the chart's own reason. Without one it keeps the backend's
        // error set when the page was built, which holds for every chart.
        if (f.canvas) {
            f.reason->setText(QStringLiteral("<b>%1</b><br><br>%2")
                                  .arg(title.toHtmlEscaped(), qs(chart.reason).toHtmlEscaped()));
        }
        f.reason->setAccessibleName(
            ui::ChartPanel::tr("%1：%2").arg(title, ui::ChartPanel::tr("描けません")));
        f.stack->setCurrentWidget(f.reason);
    }
    f.notes->setText(ui::chartNotesHtml(chart));
    f.notes->setVisible(!chart.notes.empty());
    // The row count follows this result's key points, so rows left from a longer table go. setItem
    // takes ownership of the new item and deletes the one it replaces.
    f.table->setRowCount(static_cast<int>(chart.keyPoints.size()));
    for (int row = 0; row < f.table->rowCount(); ++row) {
        const KeyPoint& k = chart.keyPoints[static_cast<std::size_t>(row)];
        f.table->setItem(row, 0, new QTableWidgetItem(qs(k.label)));
        f.table->setItem(row, 1, new QTableWidgetItem(qs(k.value)));
    }
    f.table->setAccessibleName(ui::ChartPanel::tr("%1の主な値").arg(title));
}

} // namespace vorla::app
