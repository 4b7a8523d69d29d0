// The main window: the result form over the one document, with the menu, the keys, the tool
// bar and the status bar; the file commands, printing and print preview, the version box and
// the help. Titled with the program title, " - " and the document title.
#pragma once

#include "app/commands.h"
#include "app/profile_settings.h"
#include "app/reliability_study.h"
#include "app/result_printer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QDockWidget;
class QLabel;
class QStackedWidget;
class QToolBar;

namespace vorla::ui {
class ChartPanel;
class CVorlaView;
} // namespace vorla::ui

class QTimer;

namespace vorla::app {

class GatheredMessages;

class CCalcSheetWindow;
class CHelpWindow;
class CPreviewPane;
class CReliabilityWindow;
class CVorlaDoc;
class ExerciseSession;
class KeyStatePanes;

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    ui::CVorlaView* view() const { return view_; }
    CVorlaDoc* document() const { return doc_; }
    ExerciseSession& exercise() const { return *exercise_; }
    QAction* action(int commandId) const { return actions_.value(commandId); }
    // The File menu's disabled item while no file was opened yet.
    QAction* recentPlaceholder() const { return recentPlaceholder_; }
    QToolBar* toolBar() const { return toolBar_; }
    // The chart panel "グラフ", hidden until the user shows it; its charts are built then.
    QDockWidget* chartDock() const { return chartDock_; }
    ui::ChartPanel* chartPanel() const { return charts_; }
    QLabel* idlePane() const { return idlePane_; }
    KeyStatePanes* keyStatePanes() const { return keyStates_; }
    CPreviewPane* previewPane() const { return preview_; }
    CHelpWindow* helpWindow() const;
    // The calculation sheet window; null until it is first shown or exported from.
    CCalcSheetWindow* calcSheetWindow() const { return sheet_; }
    // The reliability analysis: what it keeps (the exercise file's distributions, the last
    // result), and its window, null until it is first shown.
    ReliabilityStudy& reliabilityStudy() { return study_; }
    CReliabilityWindow* reliabilityWindow() const { return reliability_; }
    ResultPrinter& resultPrinter() { return printer_; }
    bool isPreviewShown() const;

    // "Vorla - " and the document title.
    void setDocumentTitle(const QString& title);
    // The name the title shows: the open exercise file's, else the document's ("無題" until
    // it has one). The calculation sheet and the printed page are headed with it.
    QString documentName() const;

    // The per-user settings: read at start-up, written back at the end.
    void readSettings();
    void writeSettings();
    QStringList recentFiles() const { return profile_.recentFiles; }
    int previewPages() const { return profile_.previewPages; }

    // The commands of the menus, keys and tool bar.
    void fileNew();
    void fileOpen();
    // Opens a file as Open does after its dialog; false (with the message shown) on failure.
    bool openDocumentFile(const QString& path);
    // A file from the command line, a second start or a drop: an exercise file by its
    // extension (after the change question), else a document as Open opens it.
    bool openFile(const QString& path);
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    // Prints without a dialog on the current printer, or on the named one.
    bool filePrintDirect(const QString& printerName = QString());
    void filePrintPreview();
    void closePrintPreview();
    void filePrintSetup();
    void openRecentFile(int index);
    void appAbout();
    void helpIndex();
    void helpForContext();
    void contextHelp();
    // The calculation sheet: its window, and its exports from the File menu.
    void viewCalcSheet();
    void fileExportPdf();
    void fileExportCsv();
    // The title block dialog; OK keeps the block with the exercise and the names for the next.
    void editTitleBlock();
    void viewReliability();
    // The distributions an exercise file gave (nothing: the typical ones); the last result goes.
    void setReliabilityInputs(std::optional<std::vector<reliability::RandomInput>> inputs);

    // A file handed over by a second start: opened at the next turn of the event loop with
    // the others handed over until then, or after the run of the step forms. The messages of
    // one batch (missing files, damaged ones) are gathered into one box.
    void openHandedOver(const QString& path);

    // What start-up leaves until the window has been painted: the items of the menu bar's
    // menus, which are made empty (the commands' keys work before: the actions belong to the
    // window).
    void finishStartUp();
    // The What's This texts of the commands, the form and the bars. They are made when context
    // help is first asked for (the mode, or Shift+F1 on a control), and again when it is next
    // asked for after a change of language: start-up does without them and the regular
    // expressions that lay their formulas out.
    void installContextHelp();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createActions();
    void createChartDock();
    void createMenus();
    void fillMenus();
    void createToolBar();
    void createStatusBar();
    void updateRecentFileActions();
    void addRecentFile(const QString& path);
    void documentChanged();
    bool saveTo(const QString& path);
    QString promptFileName(bool save);
    CHelpWindow& helpWindowInstance();
    CCalcSheetWindow& calcSheetInstance();
    bool isOwnWidget(QObject* watched) const;
    bool isDisabledEditKey(const QKeyEvent& key) const;
    void openDroppedFiles(const QList<QUrl>& urls);
    void openPendingFiles();
    void showGatheredMessages();
    // Shows and activates the open modal form (a step form, a message box) if the window
    // manager has minimised it.
    void bringBackModalForm();

    ui::CVorlaView* view_ = nullptr;
    CVorlaDoc* doc_ = nullptr;
    QStackedWidget* central_ = nullptr;
    CPreviewPane* preview_ = nullptr;
    QPointer<CHelpWindow> help_;
    // The language the What's This texts were set in; none before the first use.
    int contextHelpLanguage_ = -1;
    std::array<QMenu*, kMenus.size()> menus_{};
    bool menusFilled_ = false;
    CCalcSheetWindow* sheet_ = nullptr;
    ReliabilityStudy study_;
    CReliabilityWindow* reliability_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QDockWidget* chartDock_ = nullptr;
    ui::ChartPanel* charts_ = nullptr;
    bool chartDockSized_ = false;
    QLabel* idlePane_ = nullptr;
    KeyStatePanes* keyStates_ = nullptr;
    QHash<int, QAction*> actions_;
    QAction* recentPlaceholder_ = nullptr;
    std::array<QAction*, kMaxRecentFiles> recentActions_{};
    std::unique_ptr<ExerciseSession> exercise_;
    ProfileSettings profile_;
    ResultPrinter printer_;
    QString lastDirectory_;
    QStringList pendingFiles_;
    QTimer* pendingTimer_ = nullptr;
    QElapsedTimer pendingSince_;
    bool openingPending_ = false;
    std::unique_ptr<GatheredMessages> gathered_;
    QTimer* gatheredTimer_ = nullptr;
    QElapsedTimer gatheredSince_;
};

} // namespace vorla::app
