// Main window of the program: actions, menus, tool bar and status bar from the command tables,
// the settings and the window's events. The document commands and printing are in
// main_frame_files.cpp, the help and the other windows in main_frame_help.cpp.
#include "app/main_frame.h"

#include "app/app_icons.h"
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/exercise_session.h"
#include "app/file_errors.h"
#include "app/gathered_messages.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/key_state_panes.h"
#include "app/language_choice.h"
#include "app/preview_pane.h"
#include "app/reliability_window.h"
#include "app/vorla_doc.h"
#include "ui/accessibility.h"
#include "ui/chart_panel.h"
#include "ui/qt_text.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

namespace vorla::app {

namespace {

// Turns the key text of a command into key sequences. A text such as "Ctrl+Z; Alt+Backspace" gives
// two; the separator is a semicolon with a space, so the comma of a multi-stroke sequence does not
// split it. Empty text gives an empty list, since empty parts are skipped.
QList<QKeySequence> keysOf(const CommandRow& spec) {
    QList<QKeySequence> keys;
    for (const QString& k : qs(spec.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        keys << QKeySequence::fromString(k, QKeySequence::PortableText);
    }
    return keys;
}

// What the action of each command calls; the bars' and the panel's toggles, the recent files
// and the commands without a handler have none.
struct CommandHandler {
    int id;
    void (*run)(CMainFrame&);
};

constexpr CommandHandler kHandlers[] = {
    {kFileNew, [](CMainFrame& f) { f.fileNew(); }},
    {kFileOpen, [](CMainFrame& f) { f.fileOpen(); }},
    {kFileSave, [](CMainFrame& f) { f.fileSave(); }},
    {kFileSaveAs, [](CMainFrame& f) { f.fileSaveAs(); }},
    {kFileOpenExercise, [](CMainFrame& f) { f.exercise().openCommand(); }},
    {kFileSaveExercise, [](CMainFrame& f) { f.exercise().saveCommand(); }},
    {kFilePrint, [](CMainFrame& f) { f.filePrint(); }},
    {kFilePrintPreview, [](CMainFrame& f) { f.filePrintPreview(); }},
    {kFilePrintSetup, [](CMainFrame& f) { f.filePrintSetup(); }},
    {kAppExit, [](CMainFrame& f) { f.close(); }},
    {kAppAbout, [](CMainFrame& f) { f.appAbout(); }},
    {kHelpIndex, [](CMainFrame& f) { f.helpIndex(); }},
    {kHelp, [](CMainFrame& f) { f.helpForContext(); }},
    {kContextHelp, [](CMainFrame& f) { f.contextHelp(); }},
    {kViewCalcSheet, [](CMainFrame& f) { f.viewCalcSheet(); }},
    {kViewReliability, [](CMainFrame& f) { f.viewReliability(); }},
    {kFileExportPdf, [](CMainFrame& f) { f.fileExportPdf(); }},
    {kFileExportCsv, [](CMainFrame& f) { f.fileExportCsv(); }},
    {kFileTitleBlock, [](CMainFrame& f) { f.editTitleBlock(); }},
};

// A bar's or the panel's own toggle action, worded (and drawn, where the command has an icon) as
// its command.
void describeToggle(QAction* toggle, int id) {
    const CommandRow* spec = findCommand(id);
    toggle->setText(qs(spec->item));
    toggle->setStatusTip(qs(spec->prompt));
    toggle->setToolTip(qs(spec->tip));
    if (!spec->icon.empty()) {
        toggle->setIcon(commandIcon(qs(spec->icon)));
    }
}

// The chart panel's narrowest first width: a chart and its whole key stay readable (narrower,
// the key's names are cut).
constexpr int kMinChartWidth = 560;

// The file URLs of a drag, in their order. URLs that are not local are left out, and null data or
// data without URLs gives an empty list, which the drag and drop handlers read as "not for us".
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

// The help window is made without a parent, so no parent deletes it and it has to be deleted here.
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
    for (const CommandHandler& handler : kHandlers) {
        connect(action(handler.id), &QAction::triggered, this,
                [this, run = handler.run] { run(*this); });
    }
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
    describeToggle(chartDock_->toggleViewAction(), kViewCharts);
    actions_.insert(kViewCharts, chartDock_->toggleViewAction());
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
    describeToggle(toolBar_->toggleViewAction(), kViewToolBar);
    actions_.insert(kViewToolBar, toolBar_->toggleViewAction());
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
    // With stretch 1 the prompt takes the width that is left over, which pushes the key-state
    // panes to the right end.
    statusBar()->addWidget(idlePane_, 1);
    keyStates_ = new KeyStatePanes(this);
    // The window is never narrower than the key-state panes need side by side.
    setMinimumWidth(statusBar()->minimumSizeHint().width());
}

// Entry i must stand for file i, because openRecentFile finds the file by position. This therefore
// has to run after each change of profile_.recentFiles. With two files, entries 0 and 1 are shown
// and the rest hidden; the placeholder appears only for an empty list.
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
    // QSettings built without arguments takes its location from the organisation and application
    // names, so the application must have set those before this call.
    QSettings settings;
    profile_ = readProfileSettings(settings);
    updateRecentFileActions();
    // The toggle follows at once, also before the window is first shown.
    chartDock_->setVisible(profile_.chartsShown);
    chartDock_->toggleViewAction()->setChecked(profile_.chartsShown);
}

void CMainFrame::writeSettings() {
    // Without a preview pane in this session the page count read at start-up stays in the profile
    // and is written back unchanged.
    if (preview_) {
        profile_.previewPages = preview_->previewPages();
    }
    // isHidden() tells whether the panel itself was switched off. isVisible() would also be false
    // when only the main window is closed or hidden, and the panel would then be missing at the
    // next start.
    profile_.chartsShown = !chartDock_->isHidden();
    QSettings settings;
    writeProfileSettings(settings, profile_);
}

// ---------------------------------------------------------------------------------------------
// Events

bool CMainFrame::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::EnterWhatsThisMode:
        installContextHelp();
        statusBar()->showMessage(commandText(kContextHelpPrompt));
        break;
    case QEvent::LanguageChange:
        contextHelpInstalled_ = false; // set again, in the new language, when next asked for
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
    // Nothing is done while the main window is minimised or hidden, since the form would then
    // appear without it.
    if (!modal || modal == this || isMinimized() || !isVisible()) {
        return;
    }
    if (modal->isMinimized() || !modal->isVisible()) {
        // Only the minimised flag is cleared, so a form that was maximised comes back maximised.
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->show();
    }
    modal->raise();
    modal->activateWindow();
}

// True for the main window and the widgets inside it. Step forms and other dialogs are windows of
// their own and give false, as does the chart panel while it floats. An object that is not a
// widget gives false as well.
bool CMainFrame::isOwnWidget(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == this;
}

bool CMainFrame::isDisabledEditKey(const QKeyEvent& key) const {
    // The key is compared together with its modifiers, so a plain C does not match a shortcut of
    // Ctrl+C.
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
        // A key press that is not F1 in a step form goes on to the check it shares with
        // ShortcutOverride. Both events are QKeyEvents, so the cast there holds for either.
        [[fallthrough]];
    case QEvent::ShortcutOverride:
        // The keys of Undo, Cut, Copy and Paste belong to the disabled commands in the whole
        // main window: they do nothing, also in the boxes of the form.
        if (isOwnWidget(watched) && isDisabledEditKey(*static_cast<QKeyEvent*>(event))) {
            // Both events have to be stopped: returning true keeps them from the edit field, which
            // would otherwise carry out its own copy or paste.
            event->accept();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Drags over the window itself are left to dragEnterEvent and dropEvent. Here the child
        // widgets are covered, so that an edit field does not take a dropped file as text.
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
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
            // The texts must be in place before the control handles the event, so they are
            // installed here and the event then goes on to it.
            installContextHelp();
        }
        break;
    case QEvent::WhatsThisClicked:
        if (isOwnWidget(watched)) {
            // The href is the page that whatsThisText put into the link.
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
        // The help window has no parent and would stay open after the main window. With Qt's
        // default of quitting when the last window closes, it would then keep the event loop
        // running.
        help_->close();
    }
    event->accept();
}

} // namespace vorla::app
