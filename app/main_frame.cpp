// Main window of the program: actions, menus, tool bar and status bar from the command tables,
// the document commands, printing, the version box and the help.
#include "app/main_frame.h"

#include "app/about_dlg.h"
#include "app/app_icons.h"
#include "app/calc_sheet_window.h"
#include "app/chart_sheet_figures.h"
#include "app/commands.h"
#include "app/exercise_file.h"
#include "app/exercise_session.h"
#include "app/file_errors.h"
#include "app/gathered_messages.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/key_state_panes.h"
#include "app/language_choice.h"
#include "app/preview_pane.h"
#include "app/reliability_window.h"
#include "app/title_block_dlg.h"
#include "app/vorla_doc.h"
#include "record/result_boxes.h"
#include "ui/accessibility.h"
#include "ui/chart_panel.h"
#include "ui/qt_text.h"
#include "ui/result_form_widget.h"
#include "ui/step_dialog.h"
#include "ui/step_tree_widget.h"
#include "ui/step_window.h"
#include "ui/vorla_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDockWidget>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

namespace vorla::app {

namespace {

QList<QKeySequence> keysOf(const CommandRow& spec) {
    QList<QKeySequence> keys;
    for (const QString& k : qs(spec.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        keys << QKeySequence::fromString(k, QKeySequence::PortableText);
    }
    return keys;
}

// The menu text without its mnemonic, for help texts.
QString plainText(const QString& item) {
    QString text = item;
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return text;
}

// The text as HTML with each formula in it ("αd = yd / (√t · γcb)": a symbol, " = ", and what
// follows up to the next Japanese character, with its unit and full stop) on a line of its
// own that never wraps: the popup is then as wide as the longest formula.
QString withUnbrokenFormulas(const QString& text) {
    static const QRegularExpression formula(QStringLiteral(
        "[^\\s　、。（）]+ = [^\\p{Han}\\p{Hiragana}\\p{Katakana}、。（）]*[^\\s\\p{Han}"
        "\\p{Hiragana}\\p{Katakana}、。（）](?:（[^）]*）)?。?"));
    QString html;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = formula.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        html += text.mid(last, m.capturedStart() - last).trimmed().toHtmlEscaped();
        html += QStringLiteral("<div style=\"white-space:nowrap\">") +
                m.captured().toHtmlEscaped() + QStringLiteral("</div>");
        last = m.capturedEnd();
    }
    return html + text.mid(last).trimmed().toHtmlEscaped();
}

QString whatsThisText(const QString& title, const QString& body, const QString& page) {
    return QStringLiteral("<b>%1</b><br>%2<br><a href=\"%3\">詳しい説明</a>")
        .arg(title.toHtmlEscaped(), withUnbrokenFormulas(body), page);
}

// The chart panel's narrowest first width: a chart and its whole key stay readable (narrower,
// the key's names are cut).
constexpr int kMinChartWidth = 560;

QList<QUrl> localFiles(const QMimeData* mime) {
    QList<QUrl> files;
    if (mime && mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            if (url.isLocalFile()) {
                files << url;
            }
        }
    }
    return files;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent),
      printer_([this] { return resultPageContent(*view_, documentName(), QDate::currentDate()); }) {
    setWindowIcon(applicationIcon());
    doc_ = new CVorlaDoc(this);
    connect(doc_, &CVorlaDoc::titleChanged, this, &CMainFrame::setDocumentTitle);

    central_ = new QStackedWidget(this);
    view_ = new ui::CVorlaView(central_);
    central_->addWidget(view_);
    setCentralWidget(central_);
    exercise_ = std::make_unique<ExerciseSession>(
        this,
        ExerciseSession::Hooks{
            [this]() -> VerificationRecord& { return view_->record(); },
            [this]() -> MessageService& { return view_->messageService(); },
            [this] { documentChanged(); },
            [this](const GivenFields& given) { view_->replayRun(given); },
            [this](const QString& path) {
                addRecentFile(path);
                setDocumentTitle(doc_->title());
            },
            [this] { return study_.inputs.value_or(std::vector<reliability::RandomInput>{}); },
            [this](auto inputs) { setReliabilityInputs(inputs); }});

    createActions();
    createChartDock();
    createToolBar();
    createMenus();
    createStatusBar();
    installLanguageChoice(*this);
    updateRecentFileActions();

    setAcceptDrops(true);
    qApp->installEventFilter(this);
    setDocumentTitle(doc_->title());
    // The keyboard starts on the step tree: the first arrow key moves the selection.
    view_->tree()->setFocus(Qt::OtherFocusReason);
}

CMainFrame::~CMainFrame() {
    if (help_) {
        delete help_.data();
    }
}

void CMainFrame::setDocumentTitle(const QString& title) {
    // While an exercise file is open, the title names it.
    const bool exercise = exercise_ && exercise_->isOpen();
    setWindowTitle(qs(kProgramTitle) + QStringLiteral(" - ") +
                   (exercise ? exercise_->title() : title));
}

QString CMainFrame::documentName() const {
    return exercise_ && exercise_->isOpen() ? exercise_->title() : doc_->title();
}

// ---------------------------------------------------------------------------------------------
// Actions, menus, tool bar, status bar

void CMainFrame::createActions() {
    for (const CommandRow& spec : kCommands) {
        QAction* action = nullptr;
        if (spec.id == kViewToolBar || spec.id == kViewCharts) {
            continue; // the bar's and the panel's own toggles, made with them
        }
        // A command reached only by keys or a button is named by its tool tip, which is what a
        // screen reader announces for its button.
        action = new QAction(spec.item.empty() ? qs(spec.tip) : qs(spec.item), this);
        action->setStatusTip(qs(spec.prompt));
        action->setToolTip(qs(spec.tip));
        action->setShortcuts(keysOf(spec));
        action->setEnabled(spec.enabled);
        if (!spec.icon.empty()) {
            action->setIcon(commandIcon(qs(spec.icon)));
        }
        addAction(action); // keys work while the action is in no visible menu
        actions_.insert(spec.id, action);
    }
    connect(action(kFileNew), &QAction::triggered, this, &CMainFrame::fileNew);
    connect(action(kFileOpen), &QAction::triggered, this, &CMainFrame::fileOpen);
    connect(action(kFileSave), &QAction::triggered, this, &CMainFrame::fileSave);
    connect(action(kFileSaveAs), &QAction::triggered, this, &CMainFrame::fileSaveAs);
    connect(action(kFileOpenExercise), &QAction::triggered, this,
            [this] { exercise_->openCommand(); });
    connect(action(kFileSaveExercise), &QAction::triggered, this,
            [this] { exercise_->saveCommand(); });
    connect(action(kFilePrint), &QAction::triggered, this, &CMainFrame::filePrint);
    connect(action(kFilePrintPreview), &QAction::triggered, this, &CMainFrame::filePrintPreview);
    connect(action(kFilePrintSetup), &QAction::triggered, this, &CMainFrame::filePrintSetup);
    connect(action(kAppExit), &QAction::triggered, this, &QWidget::close);
    connect(action(kAppAbout), &QAction::triggered, this, &CMainFrame::appAbout);
    connect(action(kHelpIndex), &QAction::triggered, this, &CMainFrame::helpIndex);
    connect(action(kHelp), &QAction::triggered, this, &CMainFrame::helpForContext);
    connect(action(kContextHelp), &QAction::triggered, this, &CMainFrame::contextHelp);
    connect(action(kViewCalcSheet), &QAction::triggered, this, &CMainFrame::viewCalcSheet);
    connect(action(kViewReliability), &QAction::triggered, this, &CMainFrame::viewReliability);
    connect(action(kFileExportPdf), &QAction::triggered, this, &CMainFrame::fileExportPdf);
    connect(action(kFileExportCsv), &QAction::triggered, this, &CMainFrame::fileExportCsv);
    connect(action(kFileTitleBlock), &QAction::triggered, this, &CMainFrame::editTitleBlock);
    connect(view_, &ui::CVorlaView::runEnded, this, [this] {
        if (sheet_) {
            sheet_->refresh();
        }
        if (reliability_) {
            reliability_->refreshDefaults();
        }
    });
    action(kHelp)->setShortcutContext(Qt::WindowShortcut);

    QAction* statusToggle = action(kViewStatusBar);
    statusToggle->setCheckable(true);
    statusToggle->setChecked(true);
    connect(statusToggle, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    const QString recentPrompt = qs(kRecentFilePrompt);
    recentPlaceholder_ = new QAction(qs(kRecentFilesPlaceholder), this);
    recentPlaceholder_->setEnabled(false);
    recentPlaceholder_->setStatusTip(recentPrompt);
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        QAction* recent = new QAction(this);
        recent->setStatusTip(recentPrompt);
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, [this, i] { openRecentFile(i); });
        recentActions_[i] = recent;
        actions_.insert(kFileMruFirst + i, recent);
    }
}

void CMainFrame::createChartDock() {
    // The panel is made empty: its tabs, and the plugin that draws them, wait for its first show.
    chartDock_ = new QDockWidget(qs(kChartPanelTitle), this);
    chartDock_->setObjectName(QStringLiteral("chartDock"));
    chartDock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea |
                                Qt::BottomDockWidgetArea);
    charts_ = new ui::ChartPanel(view_->record(), chartDock_);
    charts_->setFileWriter(writeWholeFile);
    chartDock_->setWidget(charts_);
    addDockWidget(Qt::RightDockWidgetArea, chartDock_);
    chartDock_->hide();
    connect(view_, &ui::CVorlaView::boxesWritten, charts_, &ui::ChartPanel::scheduleRefresh);
    // Shown the first time, the panel takes the room the form leaves beside it at the size
    // that fits the window's height, so that every panel of the form stays in view; at least
    // kMinChartWidth, for the charts to be read, where the form then scrolls sideways.
    connect(chartDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && !chartDockSized_ && !chartDock_->isFloating()) {
            chartDockSized_ = true;
            const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
            const int room = width() - view_->wholeFormWidth() - separator - 2;
            resizeDocks({chartDock_}, {std::max(kMinChartWidth, room)}, Qt::Horizontal);
        }
    });

    // The View item and the tool bar button are the panel's own toggle.
    const CommandRow* spec = findCommand(kViewCharts);
    QAction* toggle = chartDock_->toggleViewAction();
    toggle->setText(qs(spec->item));
    toggle->setStatusTip(qs(spec->prompt));
    toggle->setToolTip(qs(spec->tip));
    toggle->setIcon(commandIcon(qs(spec->icon)));
    actions_.insert(kViewCharts, toggle);
}

void CMainFrame::createToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setWindowTitle(qs(kToolBarTitle));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : kToolBarButtons) {
        if (id == kSeparator) {
            toolBar_->addSeparator();
        } else {
            toolBar_->addAction(action(id));
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    ui::nameToolBarParts(toolBar_);

    // The View item is the tool bar's own toggle, so it follows the bar however it is hidden.
    const CommandRow* spec = findCommand(kViewToolBar);
    QAction* toggle = toolBar_->toggleViewAction();
    toggle->setText(qs(spec->item));
    toggle->setStatusTip(qs(spec->prompt));
    toggle->setToolTip(qs(spec->tip));
    actions_.insert(kViewToolBar, toggle);
}

void CMainFrame::createMenus() {
    // The bar's menus now, empty; their items once the window is up (fillMenus). Items added
    // to a menu leave its title in the bar as it is, so the bar is not painted again for them.
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        menus_[i] = menuBar()->addMenu(qs(kMenus[i].title));
    }
}

void CMainFrame::finishStartUp() {
    fillMenus();
}

void CMainFrame::fillMenus() {
    if (menusFilled_) {
        return;
    }
    menusFilled_ = true;
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        const MenuRow& spec = kMenus[i];
        QMenu* menu = menus_[i];
        for (int id : spec.items) {
            if (id == kSeparator) {
                menu->addSeparator();
            } else if (id == kRecentFilesPlace) {
                menu->addAction(recentPlaceholder_);
                for (QAction* recent : recentActions_) {
                    menu->addAction(recent);
                }
            } else {
                menu->addAction(action(id));
            }
        }
    }
}

void CMainFrame::createStatusBar() {
    idlePane_ = new QLabel(qs(kIdlePrompt));
    idlePane_->setAccessibleName(qs(kIdlePrompt));
    // The prompt gives way in a narrow window (it is cut at the right) so that the key-state
    // panes keep their room and never lie over it.
    idlePane_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(idlePane_, 1);
    keyStates_ = new KeyStatePanes(this);
    // The window is never narrower than the key-state panes need side by side.
    setMinimumWidth(statusBar()->minimumSizeHint().width());
}

void CMainFrame::installContextHelp() {
    if (contextHelpInstalled_) {
        return;
    }
    contextHelpInstalled_ = true;
    for (const CommandRow& spec : kCommands) {
        if (QAction* a = action(spec.id)) {
            const QString title = spec.item.empty() ? qs(spec.tip) : plainText(qs(spec.item));
            a->setWhatsThis(whatsThisText(title, qs(spec.prompt), helpPageOfCommand(spec.id)));
        }
    }
    const QString recentHelp = whatsThisText(qs(kRecentFilesPlaceholder), qs(kRecentFilePrompt),
                                             QStringLiteral("commands.html#file"));
    for (QAction* recent : recentActions_) {
        recent->setWhatsThis(recentHelp);
    }

    view_->tree()->setWhatsThis(whatsThisText(
        QStringLiteral("ステップツリー"),
        QStringLiteral(
            "照査の位置を表します。［開始］は選ばれている項目のステップから始まります。"),
        QStringLiteral("result_form.html#tree")));
    view_->startButton()->setWhatsThis(
        whatsThisText(QStringLiteral("開始"),
                      QStringLiteral("ステップツリーで選ばれている項目から照査を始めます。"),
                      QStringLiteral("procedure.html")));
    view_->endButton()->setWhatsThis(whatsThisText(QStringLiteral("終了"),
                                                   QStringLiteral("プログラムを終了します。"),
                                                   QStringLiteral("result_form.html#buttons")));
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        if (ui::PaintedItem* panel = view_->panel(i)) {
            panel->setWhatsThis(whatsThisText(panel->title(),
                                              QStringLiteral("この欄の値と結果の一覧です。"),
                                              QStringLiteral("result_form.html#panel%1").arg(i)));
        }
    }
    for (const BoxRow& b : kResultBoxes) {
        const QString title = qs(kResultPanels[b.panel].title) + QStringLiteral("　") + qs(b.label);
        const QString text = whatsThisText(title, boxHelpText(b.id), helpPageOfBox(b.id));
        view_->box(b.id)->setWhatsThis(text);
        view_->boxLabel(b.id)->setWhatsThis(text);
    }
    chartDock_->setWhatsThis(whatsThisText(
        QStringLiteral("グラフ"),
        QStringLiteral("中性化深さ、塩化物イオン濃度と各照査の値をグラフで示します。"),
        QStringLiteral("charts.html")));
    statusBar()->setWhatsThis(
        whatsThisText(QStringLiteral("ステータスバー"),
                      QStringLiteral("メニューやボタンの説明と、キーの状態を表示します。"),
                      QStringLiteral("commands.html#statusbar")));
}

void CMainFrame::updateRecentFileActions() {
    const QStringList& files = profile_.recentFiles;
    recentPlaceholder_->setVisible(files.isEmpty());
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        QAction* recent = recentActions_[i];
        if (i < files.size()) {
            recent->setText(recentFileMenuText(i, files[i]));
            recent->setData(files[i]);
            recent->setVisible(true);
        } else {
            recent->setVisible(false);
        }
    }
}

void CMainFrame::addRecentFile(const QString& path) {
    profile_.recentFiles = withRecentFile(profile_.recentFiles, path);
    updateRecentFileActions();
}

// ---------------------------------------------------------------------------------------------
// Settings

void CMainFrame::readSettings() {
    QSettings settings;
    profile_ = readProfileSettings(settings);
    updateRecentFileActions();
    // The toggle follows at once, also before the window is first shown.
    chartDock_->setVisible(profile_.chartsShown);
    chartDock_->toggleViewAction()->setChecked(profile_.chartsShown);
}

void CMainFrame::writeSettings() {
    if (preview_) {
        profile_.previewPages = preview_->previewPages();
    }
    profile_.chartsShown = !chartDock_->isHidden();
    QSettings settings;
    writeProfileSettings(settings, profile_);
}

// ---------------------------------------------------------------------------------------------
// Documents

void CMainFrame::documentChanged() {
    // A new or opened document: the form is refreshed from the record, which stays as it is.
    view_->onInitialUpdate();
    if (isPreviewShown()) {
        preview_->updatePreview();
    }
}

void CMainFrame::fileNew() {
    doc_->onNewDocument();
    documentChanged();
}

QString CMainFrame::promptFileName(bool save) {
    QFileDialog dialog(this, save ? QStringLiteral("名前を付けて保存") : QStringLiteral("開く"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters{commandText(kFileFilter)};
    if (!save) {
        filters << QStringLiteral("すべてのﾌｧｲﾙ (*)");
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(qs(kDefaultSuffix));
    const QString current = doc_->pathName();
    QString directory = current.isEmpty() ? lastDirectory_ : QFileInfo(current).absolutePath();
    if (directory.isEmpty()) {
        directory = QDir::homePath();
    }
    dialog.setDirectory(directory);
    if (save) {
        dialog.selectFile(current.isEmpty()
                              ? doc_->title() + QStringLiteral(".") + qs(kDefaultSuffix)
                              : QFileInfo(current).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    QString chosen = dialog.selectedFiles().constFirst();
    lastDirectory_ = QFileInfo(chosen).absolutePath();
    // The default extension for a name typed without one, whatever the dialog did.
    if (save && QFileInfo(chosen).suffix().isEmpty()) {
        if (!chosen.endsWith(QLatin1Char('.'))) {
            chosen += QLatin1Char('.');
        }
        chosen += qs(kDefaultSuffix);
    }
    return chosen;
}

void CMainFrame::fileOpen() {
    const QString path = promptFileName(false);
    if (!path.isEmpty()) {
        openDocumentFile(path);
    }
}

bool CMainFrame::openDocumentFile(const QString& path) {
    QString error;
    if (!doc_->onOpenDocument(path, &error)) {
        showFileError(view_->messageService(), QStringLiteral("ファイルを開く"), error);
        return false;
    }
    addRecentFile(doc_->pathName());
    documentChanged();
    return true;
}

bool CMainFrame::openFile(const QString& path) {
    if (isExerciseFileName(path)) {
        return exercise_->maySaveChanges() && exercise_->openFrom(path);
    }
    return openDocumentFile(path);
}

void CMainFrame::openRecentFile(int index) {
    if (index < 0 || index >= profile_.recentFiles.size()) {
        return;
    }
    const QString path = profile_.recentFiles[index];
    // The recent files hold documents and exercise files alike; the name tells which.
    const bool isExercise = isExerciseFileName(path);
    if (isExercise && !exercise_->maySaveChanges()) {
        return; // cancelled: the entry stays
    }
    const bool opened = isExercise ? exercise_->openFrom(path) : openDocumentFile(path);
    if (!opened) {
        profile_.recentFiles = withoutRecentFile(profile_.recentFiles, path);
        updateRecentFileActions();
    }
}

bool CMainFrame::saveTo(const QString& path) {
    QString error;
    if (!doc_->onSaveDocument(path, &error)) {
        showFileError(view_->messageService(), QStringLiteral("ファイルの保存"), error);
        return false;
    }
    addRecentFile(doc_->pathName());
    return true;
}

bool CMainFrame::fileSave() {
    // With an exercise file open (its name in the title) Save writes that file: the work is
    // in the exercise, never in the empty document.
    if (exercise_->isOpen()) {
        return exercise_->saveTo(exercise_->path());
    }
    if (doc_->pathName().isEmpty()) {
        return fileSaveAs();
    }
    return saveTo(doc_->pathName());
}

bool CMainFrame::fileSaveAs() {
    const QString path = promptFileName(true);
    return !path.isEmpty() && saveTo(path);
}

void CMainFrame::openDroppedFiles(const QList<QUrl>& urls) {
    // One document at a time: each file is opened in turn and the last one stays open.
    for (const QUrl& url : urls) {
        openFile(url.toLocalFile());
    }
}

// The messages of handed-over files wait until the requests pause, so that a burst gives one
// box; at most a few seconds, so that a steady stream does not keep them away.
constexpr int kGatherMessagesQuietMs = 300;
constexpr int kGatherMessagesAtMostMs = 5000;

void CMainFrame::openHandedOver(const QString& path) {
    if (!pendingTimer_) {
        pendingTimer_ = new QTimer(this);
        pendingTimer_->setSingleShot(true);
        connect(pendingTimer_, &QTimer::timeout, this, &CMainFrame::openPendingFiles);
    }
    if (pendingFiles_.isEmpty()) {
        pendingSince_.start();
    }
    pendingFiles_ << path;
    // A burst of requests is one batch: each one waits a little for the next, but no file
    // waits longer than a second for the others.
    constexpr int kGatherMs = 100;
    constexpr int kGatherAtMostMs = 1000;
    if (!openingPending_ && !QApplication::activeModalWidget()) {
        pendingTimer_->start(pendingSince_.elapsed() < kGatherAtMostMs ? kGatherMs : 0);
    } else if (!pendingTimer_->isActive()) {
        pendingTimer_->start(250);
    }
}

void CMainFrame::openPendingFiles() {
    if (pendingFiles_.isEmpty()) {
        return;
    }
    if (QApplication::activeModalWidget() || openingPending_) {
        // A step form, a dialog or a message is open: the files wait until the main window
        // takes input.
        pendingTimer_->start(250);
        return;
    }
    const QStringList files = std::exchange(pendingFiles_, {});
    openingPending_ = true;
    if (!gathered_) {
        gathered_ = std::make_unique<GatheredMessages>();
        gatheredTimer_ = new QTimer(this);
        gatheredTimer_->setSingleShot(true);
        connect(gatheredTimer_, &QTimer::timeout, this, &CMainFrame::showGatheredMessages);
    }
    MessageService& shown = view_->messageService();
    view_->setMessageService(gathered_.get());
    for (const QString& file : files) {
        openFile(file);
    }
    view_->setMessageService(&shown);
    openingPending_ = false;
    if (!gathered_->isEmpty()) {
        if (!gatheredSince_.isValid()) {
            gatheredSince_.start();
        }
        gatheredTimer_->start(
            gatheredSince_.elapsed() < kGatherMessagesAtMostMs ? kGatherMessagesQuietMs : 0);
    }
    if (isMinimized()) {
        showMaximized();
    }
    raise();
    activateWindow();
}

void CMainFrame::showGatheredMessages() {
    if (QApplication::activeModalWidget() || openingPending_) {
        gatheredTimer_->start(250);
        return;
    }
    if (!pendingFiles_.isEmpty() && gatheredSince_.elapsed() < kGatherMessagesAtMostMs) {
        gatheredTimer_->start(kGatherMessagesQuietMs); // the rest of the burst first
        return;
    }
    gatheredSince_.invalidate();
    // Taken before it is shown: the box's own event loop may gather the next ones.
    const GatheredMessages messages = std::exchange(*gathered_, GatheredMessages());
    messages.showOn(view_->messageService());
}

// ---------------------------------------------------------------------------------------------
// Printing

bool CMainFrame::isPreviewShown() const {
    return preview_ && central_->currentWidget() == preview_;
}

void CMainFrame::filePrint() {
    if (isPreviewShown()) {
        closePrintPreview();
    }
    QString error;
    if (!printer_.printWithDialog(this, &error) && !error.isEmpty()) {
        showFileError(view_->messageService(), QStringLiteral("印刷"), error);
    }
}

bool CMainFrame::filePrintDirect(const QString& printerName) {
    QString error;
    if (!printer_.printDirect(printerName, &error)) {
        showFileError(view_->messageService(), QStringLiteral("印刷"), error);
        return false;
    }
    return true;
}

void CMainFrame::filePrintPreview() {
    if (!preview_) {
        preview_ = new CPreviewPane(printer_.printer(), central_);
        central_->addWidget(preview_);
        connect(preview_, &CPreviewPane::paintRequested, this,
                [this](QPrinter* target) { printer_.paintOn(*target); });
        connect(preview_, &CPreviewPane::closeRequested, this, &CMainFrame::closePrintPreview);
        connect(preview_, &CPreviewPane::printRequested, this, &CMainFrame::filePrint);
        preview_->setPreviewPages(profile_.previewPages);
    }
    central_->setCurrentWidget(preview_);
    preview_->updatePreview();
    preview_->previewWidget()->setFocus();
}

void CMainFrame::closePrintPreview() {
    if (!preview_) {
        return;
    }
    profile_.previewPages = preview_->previewPages();
    central_->setCurrentWidget(view_);
    view_->setFocus();
}

void CMainFrame::filePrintSetup() {
    if (printer_.setupPrinter(this) && isPreviewShown()) {
        preview_->updatePreview();
    }
}

// ---------------------------------------------------------------------------------------------
// Version box and help

void CMainFrame::appAbout() {
    CAboutDlg about(this);
    about.exec();
}

CHelpWindow* CMainFrame::helpWindow() const {
    return help_.data();
}

CHelpWindow& CMainFrame::helpWindowInstance() {
    if (!help_) {
        help_ = new CHelpWindow; // a window of its own: usable beside a modal step form
    }
    return *help_;
}

void CMainFrame::helpIndex() {
    helpWindowInstance().showTopic(QStringLiteral("index.html"), nullptr, this);
}

void CMainFrame::helpForContext() {
    // The page of the box that has the focus, else of the step the tree's selection stands at.
    QString page;
    if (isPreviewShown()) {
        page = QStringLiteral("files.html");
    } else if (focusWidget() && chartDock_->isAncestorOf(focusWidget())) {
        page = charts_->currentHelpPage();
    } else if (auto* edit = qobject_cast<QLineEdit*>(focusWidget());
               edit && edit->objectName().startsWith(QStringLiteral("box"))) {
        page = helpPageOfBox(static_cast<Box>(edit->objectName().mid(3).toInt()));
    } else {
        const TreeItemId selected = view_->tree()->selectedItem();
        const auto& items = view_->record().treeItems;
        page = QStringLiteral("index.html");
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (selected != kNoTreeItem && items[i] == selected) {
                page = helpPageOfStep(static_cast<StepIndex>(i));
                break;
            }
        }
    }
    helpWindowInstance().showTopic(page, nullptr, this);
}

CCalcSheetWindow& CMainFrame::calcSheetInstance() {
    if (!sheet_) {
        sheet_ = new CCalcSheetWindow(
            *view_, [this] { return documentName(); }, this);
        sheet_->setTitleBlockSource([this] { return exercise_->titleBlock(); });
        sheet_->setFigures(chartSheetFigures(view_->record()));
        sheet_->setAppendix([this] { return reliabilityAppendix(study_, view_->record()); });
    }
    return *sheet_;
}

void CMainFrame::setReliabilityInputs(std::optional<std::vector<reliability::RandomInput>> inputs) {
    // Another file: its distributions, and no result of the record that was replaced.
    if (reliability_) {
        reliability_->cancel();
    }
    study_.inputs = std::move(inputs);
    study_.result.reset();
    study_.resultInputs.clear();
    if (reliability_) {
        reliability_->reload();
    }
}

void CMainFrame::viewReliability() {
    if (!reliability_) {
        reliability_ = new CReliabilityWindow(view_->record(), study_, this);
        connect(reliability_, &CReliabilityWindow::analysed, this, [this] {
            if (sheet_) {
                sheet_->refresh();
            }
        });
        connect(reliability_, &CReliabilityWindow::helpRequested, this, [this] {
            helpWindowInstance().showTopic(QStringLiteral("reliability.html"), nullptr, this);
        });
    }
    reliability_->show();
    reliability_->raise();
    reliability_->activateWindow();
}

void CMainFrame::viewCalcSheet() {
    CCalcSheetWindow& sheet = calcSheetInstance();
    sheet.refresh(); // the document's name may have changed since
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
}

void CMainFrame::fileExportPdf() {
    calcSheetInstance().exportPdfWithDialog();
}

void CMainFrame::fileExportCsv() {
    calcSheetInstance().exportCsvWithDialog();
}

void CMainFrame::editTitleBlock() {
    TitleBlock names;
    names.values[kDesignerField] = profile_.designer;
    names.values[kCheckerField] = profile_.checker;
    CTitleBlockDlg dialog(exercise_->titleBlock(), names, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const TitleBlock block = dialog.block();
    exercise_->setTitleBlock(block);
    profile_.designer = block.values[kDesignerField];
    profile_.checker = block.values[kCheckerField];
    if (sheet_) {
        sheet_->refresh();
    }
}

void CMainFrame::contextHelp() {
    QWhatsThis::enterWhatsThisMode();
}

// ---------------------------------------------------------------------------------------------
// Events

bool CMainFrame::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::EnterWhatsThisMode:
        installContextHelp();
        statusBar()->showMessage(commandText(kContextHelpPrompt));
        break;
    case QEvent::LeaveWhatsThisMode:
        statusBar()->clearMessage();
        break;
    case QEvent::StatusTip:
        if (QWhatsThis::inWhatsThisMode()) {
            return true; // the context-help prompt stays while the mode lasts
        }
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
        // The main window is back or active: a modal form minimised with it comes back too.
        QTimer::singleShot(0, this, &CMainFrame::bringBackModalForm);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void CMainFrame::bringBackModalForm() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this || isMinimized() || !isVisible()) {
        return;
    }
    if (modal->isMinimized() || !modal->isVisible()) {
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->show();
    }
    modal->raise();
    modal->activateWindow();
}

bool CMainFrame::isOwnWidget(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == this;
}

bool CMainFrame::isDisabledEditKey(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (int id : {kEditUndo, kEditCut, kEditCopy, kEditPaste}) {
        if (action(id)->shortcuts().contains(pressed)) {
            return true;
        }
    }
    return false;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // F1 in a step form: that form's help topic, beside the form.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && watched->isWidgetType()) {
            if (ui::StepDialog* form = ui::stepFormOf(static_cast<QWidget*>(watched))) {
                helpWindowInstance().showTopic(helpPageOfStep(form->stepOfForm()), form->window());
                return true;
            }
        }
        [[fallthrough]];
    case QEvent::ShortcutOverride:
        // The keys of Undo, Cut, Copy and Paste belong to the disabled commands in the whole
        // main window: they do nothing, also in the boxes of the form.
        if (isOwnWidget(watched) && isDisabledEditKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (watched != this && isOwnWidget(watched)) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!localFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        }
        break;
    case QEvent::Drop:
        if (watched != this && isOwnWidget(watched)) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QList<QUrl> files = localFiles(drop->mimeData());
            if (!files.isEmpty()) {
                drop->acceptProposedAction();
                openDroppedFiles(files);
                return true;
            }
        }
        break;
    case QEvent::WhatsThis:
    case QEvent::QueryWhatsThis:
        // Shift+F1 on a control asks it for its text without the mode.
        if (isOwnWidget(watched)) {
            installContextHelp();
        }
        break;
    case QEvent::WhatsThisClicked:
        if (isOwnWidget(watched)) {
            helpWindowInstance().showTopic(static_cast<QWhatsThisClickedEvent*>(event)->href(),
                                           nullptr, this);
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> files = localFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        openDroppedFiles(files);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The document is never modified: no save question for it. Inputs or results that differ
    // from the exercise last saved or opened (at start-up: from the record as the program
    // started) ask first whether to save them as an exercise file.
    if (!exercise_->mayClose()) {
        event->ignore();
        return;
    }
    if (help_) {
        help_->close();
    }
    event->accept();
}

} // namespace vorla::app
