// The main window's document commands: New, Open, Save and Save As of the .vrl documents, the
// recent files, the files dropped or handed over by a second start; printing and its preview.
#include "app/main_frame.h"

#include "app/exercise_file.h"
#include "app/exercise_session.h"
#include "app/file_errors.h"
#include "app/file_question.h"
#include "app/gathered_messages.h"
#include "app/language_choice.h"
#include "app/preview_pane.h"
#include "app/vorla_doc.h"
#include "ui/qt_text.h"
#include "ui/vorla_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStackedWidget>
#include <QTimer>

namespace vorla::app {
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
    FileQuestion question{save ? QCoreApplication::translate("MainFrame", "名前を付けて保存")
                               : QCoreApplication::translate("MainFrame", "開く"),
                          save,
                          {commandText(kFileFilter)},
                          qs(kDefaultSuffix),
                          doc_->pathName(),
                          doc_->title() + QStringLiteral(".") + qs(kDefaultSuffix)};
    if (!save) {
        question.filters << QCoreApplication::translate("MainFrame", "すべてのﾌｧｲﾙ (*)");
    }
    QString chosen = askFileName(this, question, lastDirectory_);
    if (chosen.isEmpty()) {
        return chosen;
    }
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
        showFileError(view_->messageService(),
                      QCoreApplication::translate("MainFrame", "ファイルを開く"), error);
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
        showFileError(view_->messageService(),
                      QCoreApplication::translate("MainFrame", "ファイルの保存"), error);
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
        showFileError(view_->messageService(), QCoreApplication::translate("MainFrame", "印刷"),
                      error);
    }
}

bool CMainFrame::filePrintDirect(const QString& printerName) {
    QString error;
    if (!printer_.printDirect(printerName, &error)) {
        showFileError(view_->messageService(), QCoreApplication::translate("MainFrame", "印刷"),
                      error);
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

} // namespace vorla::app
