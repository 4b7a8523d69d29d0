// The window "信頼性解析" (View menu, not modal): the table of inputs — fixed or random, the
// distribution and its parameters, the verification's values as the default means — the
// method, samples, seed, target β and the partial factors; Run starts the analysis on a worker
// thread with a progress bar and Cancel, and the window stays responsive; the results at t and
// the charts of the chart plugin.
#pragma once

#include "app/reliability_study.h"
#include "charts/chart.h"
#include "record/verification_record.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace vorla::ui {
class ChartCanvas;
}

namespace vorla::app {

class CReliabilityWindow : public QWidget {
    Q_OBJECT
  public:
    // The analysis run on the worker thread; reliability::analyse unless a test gives another.
    using AnalysisFunction = std::function<reliability::Analysis(
        const VerificationRecord&, const std::vector<reliability::RandomInput>&,
        const reliability::Options&, const reliability::Progress&, const std::atomic<bool>*)>;

    CReliabilityWindow(const VerificationRecord& record, ReliabilityStudy& study,
                       QWidget* parent = nullptr);
    ~CReliabilityWindow() override;

    void setAnalysisFunction(AnalysisFunction analysis) { analysis_ = std::move(analysis); }

    // Fills the table and the options from the study and the record's values (the default
    // means); done on every show and after an exercise file was opened.
    void reload();
    // The record's values shown as the default means, after a run of the steps changed them;
    // the entries stay as typed.
    void refreshDefaults();

    // Run: reads and checks the entries (a message naming the input on the first fault), then
    // starts the worker. False when an entry was refused or a run is going on.
    bool run();
    void cancel();
    bool running() const { return worker_.joinable(); }

    // The widgets, for the tests and the accessibility names.
    struct InputRow {
        const reliability::RandomField* field = nullptr;
        QLabel* title = nullptr;
        QComboBox* distribution = nullptr;
        QLineEdit* mean = nullptr;
        QLineEdit* spread = nullptr;
        QComboBox* spreadKind = nullptr;
        QLineEdit* lower = nullptr;
        QLineEdit* upper = nullptr;
    };
    const std::vector<InputRow>& rows() const { return rows_; }
    const InputRow* row(std::string_view field) const;
    QComboBox* methodBox() const { return method_; }
    QLineEdit* samplesEdit() const { return samples_; }
    QLineEdit* seedEdit() const { return seed_; }
    QLineEdit* targetEdit() const { return target_; }
    QCheckBox* factorsBox() const { return factors_; }
    QPushButton* runButton() const { return run_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* summaryLabel() const { return summary_; }
    QTabWidget* chartTabs() const { return tabs_; }
    const Chart& chart(int index) const { return charts_[static_cast<std::size_t>(index)]; }

  Q_SIGNALS:
    // An analysis ran to its end and its result is in the study (the sheet shows it).
    void analysed();
    // The inputs in the study changed (the exercise file's record of them).
    void inputsChanged();
    // F1 in the window: its help page.
    void helpRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A switch of the language: every text of the window again, in the language loaded now.
    void changeEvent(QEvent* event) override;

  private:
    struct ChartFrame {
        QStackedWidget* stack = nullptr;
        ui::ChartCanvas* canvas = nullptr;
        QLabel* reason = nullptr;
        QLabel* notes = nullptr;
        QTableWidget* table = nullptr;
    };

    static QString label(const reliability::RandomField& f);
    static QString inputName(const reliability::RandomField& f);
    // The texts of the window in the language loaded now: the labels, the items of the choices,
    // the names of the entries for a screen reader, the summary.
    void setTexts();
    // A summary that stands for a while (a run going on, cancelled), marked for tr().
    void setNotice(const char* notice);
    QWidget* buildInputs();
    QWidget* buildOptions();
    QWidget* buildResults();
    void updateRowState(const InputRow& row);
    void setRunning(bool on);
    // The entries as inputs and options; on a fault the message is shown, the entry focused.
    bool readEntries(std::vector<reliability::RandomInput>& inputs, reliability::Options& options);
    void refuse(QWidget* entry, const QString& caption, const QString& text);
    void finished(const reliability::Analysis& analysis, bool cancelled);
    void showResult();
    // The charts of the study's result, in the language loaded now; none before a result.
    void showCharts();
    void setSummary(const QString& html);
    void showChart(ChartFrame& frame, const Chart& chart);
    void joinWorker();

    const VerificationRecord& record_;
    ReliabilityStudy& study_;
    AnalysisFunction analysis_;

    QGroupBox* inputsBox_ = nullptr;
    QScrollArea* inputsScroll_ = nullptr;
    std::array<QLabel*, 7> heads_{};
    QLabel* independent_ = nullptr;
    QGroupBox* optionsBox_ = nullptr;
    QFormLayout* optionsForm_ = nullptr;
    const char* notice_ = nullptr;
    std::vector<InputRow> rows_;
    QComboBox* method_ = nullptr;
    QLineEdit* samples_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QLineEdit* target_ = nullptr;
    QCheckBox* factors_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* summary_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* noCharts_ = nullptr;
    std::vector<ChartFrame> frames_;
    std::vector<Chart> charts_;
    bool chartsBuilt_ = false;

    // The worker and what it shares with the window: the cancel flag it reads between blocks
    // of samples and the fraction done, which a timer shows.
    std::thread worker_;
    std::atomic<bool> cancelFlag_{false};
    std::atomic<int> permille_{0};
    // Counts the runs started and cancelled: a result that comes back from an earlier one is
    // dropped.
    int generation_ = 0;
    QTimer progressTimer_;
};

} // namespace vorla::app
