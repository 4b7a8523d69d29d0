// The reliability analysis window: the inputs as a grid of entries (one row per field that may
// be drawn), the options, Run and Cancel over a worker thread. The results at t and the charts
// are shown by reliability_results.cpp.
#include "app/reliability_window.h"

#include "app/item_text.h"
#include "app/reliability_inputs.h"
#include "charts/reliability_charts.h"
#include "numbers/number_text.h"
#include "record/record_fields.h"
#include "sheet/reliability_section.h"
#include "ui/chart_backend.h"
#include "ui/chart_panel.h"
#include "ui/chart_plugin_loader.h"
#include "ui/message_service.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorla::app {

namespace {

using reliability::Distribution;
using reliability::RandomField;
using reliability::RandomInput;
using reliability::Spread;

// The texts of the inputs and options the sheet and the core mark, in the language loaded now.
QString meaningOf(std::string_view field) {
    return ui::translated("Sheet", randomFieldMeaning(field));
}

QString distributionShown(Distribution d) {
    return ui::translated("Sheet", distributionText(d));
}

QString numberText(double v) {
    return qs(formatGeneral(v));
}

} // namespace

// The row's title: the symbol, its meaning, its unit.
QString CReliabilityWindow::label(const RandomField& f) {
    // A field without a unit takes the shorter template, which avoids an empty pair of brackets.
    if (f.unit.empty()) {
        return tr("%1　%2").arg(qs(f.symbol), meaningOf(f.name));
    }
    return tr("%1　%2（%3）")
        .arg(qs(f.symbol), meaningOf(f.name), ui::translated("Reliability", f.unit));
}

// The input's name in the names of its entries and in the messages: "c（設計かぶり）".
QString CReliabilityWindow::inputName(const RandomField& f) {
    return tr("%1（%2）").arg(qs(f.symbol), meaningOf(f.name));
}

// The builders create widgets without texts, setTexts words them, and reload at the end fills in
// the study's values. The analysis is held as a function in analysis_, which run copies into its
// worker.
CReliabilityWindow::CReliabilityWindow(const VerificationRecord& record, ReliabilityStudy& study,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), study_(study),
      analysis_([](const VerificationRecord& r, const std::vector<RandomInput>& in,
                   const reliability::Options& o, const reliability::Progress& p,
                   const std::atomic<bool>* c) { return reliability::analyse(r, in, o, p, c); }) {
    setObjectName(QStringLiteral("reliabilityWindow"));

    auto* left = new QWidget;
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->addWidget(buildInputs(), 1);
    leftColumn->addWidget(buildOptions());
    auto* results = buildResults();
    // This must follow all three builders: it words the widgets of each and ends in showResult,
    // which writes to the summary label.
    setTexts();

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(left);
    split->addWidget(results);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(split);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &CReliabilityWindow::helpRequested);
    // Esc stops a run, and closes the window when none goes on.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (running()) {
            cancel();
        } else {
            close();
        }
    });

    // The worker only stores its progress in permille_; this timer carries it to the bar every 50
    // ms, because widgets may be touched on the window's thread alone. setRunning starts and stops
    // it.
    progressTimer_.setInterval(50);
    connect(&progressTimer_, &QTimer::timeout, this,
            [this] { progress_->setValue(permille_.load(std::memory_order_relaxed)); });
    // The table as narrow as it reads, the charts beside it as wide as the rest.
    // Within the screen's room on a small one (1366×768): the table keeps its width, the
    // charts take what is left.
    QSize size(1560, 880);
    if (const QScreen* shown = screen(); shown && shown->availableGeometry().width() > 0) {
        // Each side is limited by itself: an available area of 1366×728 turns 1560×880 into
        // 1366×728.
        size = size.boundedTo(shown->availableGeometry().size());
    }
    resize(size);
    const int inputs = left->minimumSizeHint().width();
    // The minimum width of the left side comes from setTexts, and width() is already the resized
    // one. With 700 needed of 1560, the results get 860.
    split->setSizes({inputs, width() - inputs});
    reload();
}

void CReliabilityWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setTexts();
    }
    QWidget::changeEvent(event);
}

// Every text that depends on the language is set here, so one call serves both the constructor and
// a language switch. Combo box items are renamed in place and not rebuilt, which keeps the user's
// choices.
void CReliabilityWindow::setTexts() {
    setWindowTitle(tr("信頼性解析"));
    setAccessibleName(tr("信頼性解析"));
    inputsBox_->setTitle(tr("入力値（空欄の平均値は照査の値）"));
    static constexpr const char* kHeads[] = {
        QT_TR_NOOP("入力値"),   QT_TR_NOOP("分布"),   QT_TR_NOOP("平均値"), QT_TR_NOOP("ばらつき"),
        QT_TR_NOOP("指定方法"), QT_TR_NOOP("下限値"), QT_TR_NOOP("上限値")};
    // The heads stand in the order in which buildInputs places the widgets of a row; a new column
    // must be added in both places.
    for (std::size_t c = 0; c < heads_.size(); ++c) {
        heads_[c]->setText(QStringLiteral("<b>%1</b>").arg(tr(kHeads[c])));
    }
    for (const InputRow& row : rows_) {
        const RandomField& f = *row.field;
        const QString name = inputName(f);
        row.title->setText(label(f));
        // Item i must stay kDistributions[i], because updateRowState and readEntries turn the
        // index back into a distribution through that array.
        for (int i = 0; i < row.distribution->count(); ++i) {
            row.distribution->setItemText(i, distributionShown(reliability::kDistributions[i]));
        }
        row.spreadKind->setItemText(0, tr("標準偏差"));
        row.spreadKind->setItemText(1, tr("変動係数"));
        row.distribution->setAccessibleName(tr("%1の分布").arg(name));
        row.mean->setAccessibleName(tr("%1の平均値").arg(name));
        row.spread->setAccessibleName(tr("%1のばらつき").arg(name));
        row.spreadKind->setAccessibleName(tr("%1のばらつきの指定方法").arg(name));
        row.lower->setAccessibleName(tr("%1の下限値").arg(name));
        row.upper->setAccessibleName(tr("%1の上限値").arg(name));
        // A combo box is read by its current item: what it chooses goes in its description.
        for (QComboBox* box : {row.distribution, row.spreadKind}) {
            box->setAccessibleDescription(box->accessibleName());
        }
    }
    independent_->setText(ui::translated("Reliability", reliability::kNoCorrelationText));

    optionsBox_->setTitle(tr("解析の条件"));
    for (int i = 0; i < method_->count(); ++i) {
        method_->setItemText(
            i, ui::translated("Sheet", reliabilityMethodText(static_cast<reliability::Method>(i))));
    }
    const std::pair<const char*, QWidget*> entries[] = {
        {QT_TR_NOOP("解析方法(&M)"), method_},
        {QT_TR_NOOP("標本数(&N)"), samples_},
        {QT_TR_NOOP("乱数の種(&D)"), seed_},
        {QT_TR_NOOP("目標信頼性指標 βT(&T)"), target_},
    };
    // The labels were added empty by buildOptions and are found again through the form. The label
    // keeps the & of its shortcut key, while the accessible name is given without it.
    for (const auto& [source, w] : entries) {
        const QString text = tr(source);
        if (auto* l = qobject_cast<QLabel*>(optionsForm_->labelForField(w))) {
            l->setText(text);
        }
        w->setAccessibleName(withoutMnemonic(text));
        w->setAccessibleDescription(withoutMnemonic(text));
    }
    factors_->setText(tr("部分安全係数を含める（設計値で解析する）(&F)"));
    factors_->setAccessibleName(withoutMnemonic(factors_->text()));
    run_->setText(tr("実行(&R)"));
    cancel_->setText(tr("中止(&C)"));
    run_->setAccessibleName(tr("実行"));
    cancel_->setAccessibleName(tr("中止"));
    progress_->setAccessibleName(tr("解析の進み具合"));
    tabs_->setAccessibleName(tr("信頼性解析のグラフ"));
    // The table is read whole across, as wide as its texts in the language.
    inputsScroll_->setMinimumWidth(inputsBox_->sizeHint().width() +
                                   inputsScroll_->verticalScrollBar()->sizeHint().width() + 4);
    // The charts of the result kept under a notice follow the switch as well.
    if (notice_) {
        // notice_ holds the source text, so it can be translated anew after each switch.
        setSummary(tr(notice_));
        showCharts();
    } else {
        showResult();
    }
}

// Only the pointer is kept, so the argument must be a text that outlives the notice, such as a
// QT_TR_NOOP literal. It stands until showResult clears it or another notice takes its place.
void CReliabilityWindow::setNotice(const char* notice) {
    notice_ = notice;
    setSummary(tr(notice));
}

// The flag is raised first so that the analysis can stop early. The join must come before the
// members go: the worker still uses permille_ and cancelFlag_, and destroying a joinable
// std::thread ends the program.
CReliabilityWindow::~CReliabilityWindow() {
    cancelFlag_ = true;
    joinWorker();
}

// Makes one grid row per entry of randomFields(), below the heads in row 0. Each InputRow keeps a
// pointer to its field, so that list has to outlive the window.
QWidget* CReliabilityWindow::buildInputs() {
    auto* box = new QGroupBox;
    inputsBox_ = box;
    auto* grid = new QGridLayout;
    for (int c = 0; c < static_cast<int>(heads_.size()); ++c) {
        heads_[static_cast<std::size_t>(c)] = new QLabel;
        grid->addWidget(heads_[static_cast<std::size_t>(c)], 0, c);
    }
    int r = 1;
    for (const RandomField& f : reliability::randomFields()) {
        InputRow row;
        row.field = &f;
        auto* title = new QLabel;
        row.title = title;
        title->setWordWrap(true); // the meaning goes on a second line rather than widen the table
        title->setMinimumWidth(150);
        title->setMaximumWidth(190);
        row.distribution = new QComboBox;
        for (std::size_t d = 0; d < std::size(reliability::kDistributions); ++d) {
            row.distribution->addItem(QString());
        }
        row.mean = new QLineEdit;
        row.spread = new QLineEdit;
        row.spreadKind = new QComboBox;
        row.spreadKind->addItems({QString(), QString()}); // the standard deviation, the CoV
        // As wide as their items in the language shown: the items are set again on a switch.
        for (QComboBox* box : {row.distribution, row.spreadKind}) {
            box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        }
        row.lower = new QLineEdit;
        row.upper = new QLineEdit;
        title->setBuddy(row.distribution);
        int c = 0;
        for (QWidget* w :
             std::initializer_list<QWidget*>{title, row.distribution, row.mean, row.spread,
                                             row.spreadKind, row.lower, row.upper}) {
            grid->addWidget(w, r, c++);
        }
        for (QLineEdit* e : {row.mean, row.spread, row.lower, row.upper}) {
            e->setMinimumWidth(64);
            e->setMaximumWidth(96);
        }
        // activated comes only from a choice by the user, so reload can set the index without
        // bringing in typical spreads. The handler keeps the row's index, not its address, since
        // rows_ may move as it grows; rows_.size() is the place this row gets when it is pushed
        // below.
        connect(row.distribution, &QComboBox::activated, this, [this, i = rows_.size()] {
            // A field made random by hand starts from its typical spread.
            const InputRow& changed = rows_[i];
            // Only an empty spread is filled; a value already typed stays.
            if (changed.spread->text().isEmpty() && changed.field->typicalSpread > 0.0) {
                changed.spread->setText(numberText(changed.field->typicalSpread));
                changed.spreadKind->setCurrentIndex(
                    changed.field->typicalSpreadKind == Spread::Cov ? 1 : 0);
            }
        });
        // Unlike activated, this also follows changes made by code. It is connected after the
        // items were added: the first item moves the index from -1 to 0 and would otherwise call
        // updateRowState before rows_ holds the row.
        connect(row.distribution, &QComboBox::currentIndexChanged, this,
                [this, i = rows_.size()] { updateRowState(rows_[i]); });
        rows_.push_back(row);
        ++r;
    }
    independent_ = new QLabel;
    independent_->setWordWrap(true);
    grid->addWidget(independent_, r, 0, 1, static_cast<int>(heads_.size()));
    // An empty row below the note takes the spare height, so the entries stay together at the top.
    grid->setRowStretch(r + 1, 1);
    box->setLayout(grid);
    auto* scroll = new QScrollArea;
    inputsScroll_ = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(box);
    // The table is read whole across: only its height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

QWidget* CReliabilityWindow::buildOptions() {
    auto* box = new QGroupBox;
    optionsBox_ = box;
    auto* form = new QFormLayout;
    optionsForm_ = form;
    method_ = new QComboBox;
    // Monte Carlo, Latin hypercube, FORM: in the order of reliability::Method.
    method_->addItems({QString(), QString(), QString()});
    samples_ = new QLineEdit;
    seed_ = new QLineEdit;
    target_ = new QLineEdit;
    factors_ = new QCheckBox;
    // The labels start empty but must exist, since setTexts looks them up by their widget.
    for (QWidget* w : std::initializer_list<QWidget*>{method_, samples_, seed_, target_}) {
        auto* text = new QLabel;
        text->setBuddy(w);
        form->addRow(text, w);
    }
    form->addRow(factors_);

    run_ = new QPushButton;
    cancel_ = new QPushButton;
    run_->setDefault(true);
    cancel_->setEnabled(false);
    progress_ = new QProgressBar;
    // The range matches permille_, which counts thousandths. A value of 437 is shown as 43 %.
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    progress_->setFormat(QStringLiteral("%p %"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addWidget(run_);
    buttons->addWidget(cancel_);
    form->addRow(buttons);
    box->setLayout(form);
    connect(run_, &QPushButton::clicked, this, &CReliabilityWindow::run);
    connect(cancel_, &QPushButton::clicked, this, &CReliabilityWindow::cancel);
    // FORM uses neither samples nor seed. readEntries skips both entries for it as well, so text
    // left in them cannot stop a run.
    connect(method_, &QComboBox::currentIndexChanged, this, [this](int m) {
        samples_->setEnabled(m != static_cast<int>(reliability::Method::Form));
        seed_->setEnabled(m != static_cast<int>(reliability::Method::Form));
    });
    return box;
}

// The tabs stay empty until showCharts has a result to build them for. charts_ gets its full size
// now because showCharts assigns to it by index.
QWidget* CReliabilityWindow::buildResults() {
    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    summary_ = new QLabel;
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(summary_);
    tabs_ = new QTabWidget;
    column->addWidget(tabs_, 1);
    charts_.resize(kReliabilityCharts.size());
    return pane;
}

// Searches by the field's name and gives null when no row has it. The pointer leads into rows_ and
// holds only while that vector does not grow.
const CReliabilityWindow::InputRow* CReliabilityWindow::row(std::string_view field) const {
    for (const InputRow& r : rows_) {
        if (r.field->name == field) {
            return &r;
        }
    }
    return nullptr;
}

// The enabled state is more than looks: readEntries skips disabled entries. Fixed takes only a
// mean, Uniform only the two bounds, Beta a mean, a spread and both bounds, and the other
// distributions a mean and a spread. An index of -1, nothing chosen, counts as the first
// distribution.
void CReliabilityWindow::updateRowState(const InputRow& row) {
    const auto d = reliability::kDistributions[static_cast<std::size_t>(
        std::max(0, row.distribution->currentIndex()))];
    const bool bounded = d == Distribution::Beta || d == Distribution::Uniform;
    const bool spread = d != Distribution::Fixed && d != Distribution::Uniform;
    row.mean->setEnabled(d != Distribution::Uniform);
    row.spread->setEnabled(spread);
    row.spreadKind->setEnabled(spread);
    row.lower->setEnabled(bounded);
    row.upper->setEnabled(bounded);
}

// Puts the study back into the entries, replacing whatever was typed but not run. Without study
// inputs each row offers its typical description. Once there is a list, even an empty one, a field
// missing from it gets a default RandomInput and no typical spread.
void CReliabilityWindow::reload() {
    for (const InputRow& row : rows_) {
        const RandomField& f = *row.field;
        RandomInput in = typicalInput(f, record_);
        if (study_.inputs) {
            in = RandomInput{};
            in.field = std::string(f.name);
            for (const RandomInput& given : *study_.inputs) {
                // The search goes on after a match, so of two inputs for the same field the last
                // one counts.
                if (given.field == f.name) {
                    in = given;
                }
            }
        }
        // The enum value serves as the index here, while readEntries goes back through
        // kDistributions; the two must keep the same order.
        row.distribution->setCurrentIndex(static_cast<int>(in.distribution));
        row.mean->setText(in.mean ? numberText(*in.mean) : QString());
        // A fixed field without a spread is left blank and not shown as 0, because the activated
        // handler offers the typical spread only for an empty entry.
        row.spread->setText(in.distribution == Distribution::Fixed && in.spread == 0.0
                                ? QString()
                                : numberText(in.spread));
        row.spreadKind->setCurrentIndex(in.spreadKind == Spread::Cov ? 1 : 0);
        const bool bounded =
            in.distribution == Distribution::Beta || in.distribution == Distribution::Uniform;
        row.lower->setText(bounded ? numberText(in.lower) : QString());
        row.upper->setText(bounded ? numberText(in.upper) : QString());
        // Called directly because setCurrentIndex sends no signal when the index stays the same.
        updateRowState(row);
    }
    refreshDefaults();
    const reliability::Options& o = study_.options;
    method_->setCurrentIndex(static_cast<int>(o.method));
    samples_->setText(QString::number(o.samples));
    seed_->setText(QString::number(o.seed));
    target_->setText(numberText(o.targetBeta));
    factors_->setChecked(o.partialFactors);
    showResult();
}

void CReliabilityWindow::setSummary(const QString& html) {
    summary_->setText(html);
    // A screen reader reads the result itself, not only the name of its place.
    QTextDocument plain;
    plain.setHtml(html);
    summary_->setAccessibleName(tr("解析の結果：%1").arg(plain.toPlainText()));
}

// Shows the record's value as a placeholder in the empty mean entries, to four significant digits:
// 12.3456 reads 12.35. This is display only; readEntries takes the unrounded value from the
// record.
void CReliabilityWindow::refreshDefaults() {
    for (const InputRow& row : rows_) {
        row.mean->setPlaceholderText(
            qs(formatFixed("%.4g", recordValue(record_, row.field->name))));
    }
}

void CReliabilityWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // During a run a reload would overwrite the entries, and its showResult would remove the
    // notice of the run.
    if (!running()) {
        reload(); // the record's values may have changed with a run of the steps
    }
}

void CReliabilityWindow::closeEvent(QCloseEvent* event) {
    cancel(); // an analysis nobody sees is not kept running
    QWidget::closeEvent(event);
}

// Shows the message and then leads the user to the entry, with its text selected so that typing
// replaces it. entry may be null when there is no single widget to point to, as for an error from
// the analysis itself.
void CReliabilityWindow::refuse(QWidget* entry, const QString& caption, const QString& text) {
    ui::QtMessageService(this).showMessage(
        text.toStdString(), tr("エラー：%1").arg(caption).toStdString(), MessageStyle::Stop);
    if (entry) {
        entry->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(entry)) {
            edit->selectAll();
        }
    }
}

// Reads the whole form and stops at the first entry refused, after showing its message. On false,
// inputs may be filled in part, so the caller must use both outputs only on true; run reads into
// locals and leaves the study alone until then.
bool CReliabilityWindow::readEntries(std::vector<RandomInput>& inputs,
                                     reliability::Options& options) {
    inputs.clear();
    for (const InputRow& row : rows_) {
        const RandomField& f = *row.field;
        const QString name = qs(f.symbol);
        RandomInput in;
        in.field = std::string(f.name);
        in.distribution = reliability::kDistributions[static_cast<std::size_t>(
            std::max(0, row.distribution->currentIndex()))];
        in.spreadKind = row.spreadKind->currentIndex() == 1 ? Spread::Cov : Spread::Sd;
        // Each entry the distribution takes must be a number; an empty mean is the record's.
        struct Entry {
            QLineEdit* edit;
            const char* refusal; // the message, the input's symbol its %1
            bool optional;
            double* into;
        };
        // Starts as the record's value, so that checkInput has a mean to judge the spread by even
        // when the entry is empty.
        double mean = recordValue(record_, f.name);
        const Entry entries[] = {
            {row.mean, QT_TR_NOOP("%1：平均値に数値を入力してください"), true, &mean},
            {row.spread, QT_TR_NOOP("%1：ばらつきに数値を入力してください"), false, &in.spread},
            {row.lower, QT_TR_NOOP("%1：下限値に数値を入力してください"), false, &in.lower},
            {row.upper, QT_TR_NOOP("%1：上限値に数値を入力してください"), false, &in.upper},
        };
        for (const Entry& e : entries) {
            // Text left in an entry that the distribution does not take is neither checked nor
            // kept.
            if (!e.edit->isEnabled() || (e.optional && e.edit->text().trimmed().isEmpty())) {
                continue;
            }
            const std::optional<double> v = readNumber(e.edit->text().toStdString());
            if (!v) {
                refuse(e.edit, name, tr(e.refusal).arg(name));
                return false;
            }
            *e.into = *v;
            // in.mean is set only for a typed value. With 40 in the record, an empty entry is
            // checked with 40 but stays unset and follows the record later; a typed 40 stays 40
            // whatever the record becomes.
            if (e.into == &mean) {
                in.mean = *v;
            }
        }
        if (in.distribution == Distribution::Fixed && !in.mean) {
            continue; // fixed at the record's value: nothing to keep
        }
        if (const auto error = reliability::checkInput(in, mean)) {
            refuse(row.distribution, name, ui::translated(error->shown));
            return false;
        }
        inputs.push_back(in);
    }

    // Starting from the study's options keeps the stored samples and seed when FORM leaves them
    // unread.
    options = study_.options;
    options.method = static_cast<reliability::Method>(std::max(0, method_->currentIndex()));
    if (options.method != reliability::Method::Form) {
        // Checked in two steps: readWhole refuses what is not a whole number, such as "1e5", where
        // reading stops at the e. A 0 is a whole number, so it passes here and is left to
        // checkSamples.
        const std::optional<std::uint64_t> samples = readWhole(samples_->text());
        if (!samples) {
            refuse(samples_, tr("標本数"),
                   tr("標本数：1 から 1000000000 までの整数を入力してください"));
            return false;
        }
        if (const auto error = reliability::checkSamples(*samples)) {
            refuse(samples_, tr("標本数"), ui::translated(error->shown));
            return false;
        }
        options.samples = *samples;
        const std::optional<std::uint64_t> seed = readWhole(seed_->text());
        if (!seed) {
            refuse(seed_, tr("乱数の種"), tr("乱数の種：0 以上の整数を入力してください"));
            return false;
        }
        options.seed = *seed;
    }
    const std::optional<double> target = readNumber(target_->text().toStdString());
    if (!target) {
        refuse(target_, tr("目標信頼性指標"), tr("目標信頼性指標 βT：数値を入力してください"));
        return false;
    }
    options.targetBeta = *target;
    options.partialFactors = factors_->isChecked();
    return true;
}

// Starts an analysis on a worker thread and returns true only if one was started; false means that
// one is going on or that an entry was refused. The outcome arrives later in finished.
bool CReliabilityWindow::run() {
    if (running()) {
        return false;
    }
    std::vector<RandomInput> inputs;
    reliability::Options options;
    if (!readEntries(inputs, options)) {
        return false;
    }
    // Stored before the run, so the entries are kept even if it is cancelled or fails. The last
    // result and its inputs stay as they are until a new result arrives.
    study_.inputs = inputs;
    study_.options = options;
    Q_EMIT inputsChanged();

    // Must be lowered before the thread starts: a flag left up by an earlier cancel would stop
    // this run too.
    cancelFlag_ = false;
    permille_ = 0;
    // Each run and each cancel moves the number on. A run started as 5 and then cancelled finds 6
    // when its outcome arrives, and is dropped.
    const int generation = ++generation_;
    setRunning(true);
    setNotice(QT_TR_NOOP("解析中…"));
    // The worker gets its own copies of the record, inputs and options, so changes made in the
    // window meanwhile do not reach it. Through this it shares only permille_ and cancelFlag_
    // while it computes.
    worker_ = std::thread([this, analysis = analysis_, record = record_, inputs, options,
                           generation] {
        reliability::Analysis result = analysis(
            record, inputs, options,
            [this](double done) {
                // The fraction is held within 0 to 1 and rounded to thousandths: 0.4376 becomes
                // 438. Relaxed order is enough, as no other data depends on this number.
                permille_.store(static_cast<int>(std::lround(std::clamp(done, 0.0, 1.0) * 1000)),
                                std::memory_order_relaxed);
            },
            &cancelFlag_);
        const bool cancelled = cancelFlag_.load() || (result.result && result.result->cancelled);
        // Back on the window's thread; dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, result, cancelled, inputs, generation] {
                // Posting this call is the worker's last step, so the wait is short. The join has
                // to precede the next run, because assigning to a std::thread that is still
                // joinable ends the program.
                joinWorker();
                // The generation catches a cancel made after the worker read the flag but before
                // this call ran. generation_ is read and changed on the window's thread only, so
                // it needs no lock.
                const bool dropped = cancelled || generation != generation_;
                if (!dropped && result.result) {
                    // Set before finished stores the result and emits analysed(), so that a
                    // receiver finds the result together with the inputs it came from. After an
                    // error the old pair stays.
                    study_.resultInputs = inputs;
                }
                finished(result, dropped);
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Only asks for the stop and returns at once; the window is freed when the worker's queued call
// reaches finished. Without a run it does nothing, so closeEvent can call it unconditionally.
void CReliabilityWindow::cancel() {
    if (running()) {
        cancelFlag_ = true;
        ++generation_;
        cancel_->setEnabled(false);
        setNotice(QT_TR_NOOP("中止しています…"));
    }
}

// Blocks until the worker has ended. It may be called again or with no worker started, since
// joinable() is then false.
void CReliabilityWindow::joinWorker() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

// Switches the window between running and idle. The focus moves to the button that can be used
// next, because the one just pressed is disabled and would lose it.
void CReliabilityWindow::setRunning(bool on) {
    run_->setEnabled(!on);
    cancel_->setEnabled(on);
    for (const InputRow& row : rows_) {
        row.distribution->setEnabled(!on);
    }
    if (on) {
        progressTimer_.start();
        cancel_->setFocus(Qt::OtherFocusReason);
    } else {
        progressTimer_.stop();
        // The last steps may have come after the timer's final tick, so the bar is brought up to
        // date by hand.
        progress_->setValue(permille_.load());
        // Lets each row's distribution decide again which of its entries are open.
        for (const InputRow& row : rows_) {
            updateRowState(row);
        }
        run_->setFocus(Qt::OtherFocusReason);
    }
}

// Takes the outcome on the window's thread. The controls are released first, so that every way out
// leaves them usable. A dropped run changes nothing in the study, even if it did bring a result.
void CReliabilityWindow::finished(const reliability::Analysis& analysis, bool cancelled) {
    setRunning(false);
    if (cancelled) {
        progress_->setValue(0);
        setNotice(QT_TR_NOOP("解析を中止しました。前の結果は残っています。"));
        return;
    }
    if (analysis.error) {
        const reliability::RandomField* f = reliability::findRandomField(analysis.error->field);
        // An error that names no known field gets the window's title as its caption. showResult
        // then puts the previous result, if there is one, in place of the running notice.
        refuse(nullptr, f ? qs(f->symbol) : tr("信頼性解析"),
               ui::translated(analysis.error->shown));
        showResult();
        return;
    }
    if (!analysis.result) {
        return;
    }
    progress_->setValue(1000);
    // Stored before the signal, so that receivers already find the new result in the study.
    study_.result = *analysis.result;
    Q_EMIT analysed();
    showResult();
}

} // namespace vorla::app
