// Start-up of the program, in the order: settings names, the recent-file list and print
// preview setting, the document with its main window and view, the command line, the main
// window maximized and accepting dropped files. What can wait (the context help texts, the
// hand-over socket) is done once the window is up.
#include "app/vorla_app.h"

#include "app/app_icons.h"
#include "app/end_signals.h"
#include "app/language_choice.h"
#include "app/main_frame.h"
#include "app/single_instance.h"
#include "app/version.h"
#include "ui/accessibility.h"
#include "ui/form_font.h"
#include "ui/message_service.h"
#include "ui/vorla_style.h"
#include "ui/window_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace vorla::app {

namespace {

// Runs a piece of work once the main window has been painted the first time: what start-up
// can leave until the window is up.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> work)
        : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: it runs when the whole window has been painted and shown.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> work_;
};

void writeOut(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void setUpApplication(QApplication& app) {
    QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QApplication::setApplicationName(QStringLiteral("Vorla"));
    QApplication::setApplicationVersion(versionText());
    QGuiApplication::setDesktopFileName(QStringLiteral("vorla"));
    // The one application style, set before any widget asks for a style.
    static const bool styled = (QApplication::setStyle(new ui::VorlaStyle), true);
    (void)styled;
    // The step forms, the version box and the message boxes: move and close, nothing else.
    static const bool rules = (ui::installWindowActionRules(&app), true);
    (void)rules;
    QApplication::setWindowIcon(applicationIcon());
    ui::installAccessibility();
    // Menus, bars and Qt's dialogs in the form font too: one face draws every text, as on the
    // desktop the program was made for, and no fallback face has to be searched. It follows
    // the language from here on.
    QApplication::setFont(ui::formFont());
    // The locale's language, and Qt's own dialogs (files, printing) in it; the choice kept in
    // the settings is taken before the main window is made.
    setLanguage(localeLanguage());
}

bool processShellCommand(CMainFrame& frame, const ShellCommand& command) {
    switch (command.kind) {
    case ShellCommand::FileNew:
        frame.fileNew();
        return true;
    case ShellCommand::FileOpen: {
        bool opened = false;
        for (const QString& file : command.files) {
            opened = frame.openFile(file) || opened;
        }
        return opened;
    }
    case ShellCommand::FilePrint:
        for (const QString& file : command.files) {
            if (!frame.openDocumentFile(file) || !frame.filePrintDirect(command.printer)) {
                return false;
            }
        }
        return true;
    case ShellCommand::ShowHelp:
    case ShellCommand::ShowVersion:
    case ShellCommand::Evaluate:
    case ShellCommand::ListFields:
    case ShellCommand::Invalid:
        break;
    }
    return false;
}

CVorlaApp::CVorlaApp(int& argc, char** argv) : QApplication(argc, argv) {
    setUpApplication(*this);
}

CVorlaApp::~CVorlaApp() = default;

bool CVorlaApp::initInstance() {
    ShellCommand command = parseCommandLine(arguments(), QDir::currentPath());
    switch (command.kind) {
    case ShellCommand::ShowHelp:
    case ShellCommand::ShowVersion:
        writeOut(stdout, command.message);
        exitCode_ = 0;
        return false;
    case ShellCommand::Invalid:
        writeOut(stderr, QStringLiteral("vorla: ") + command.message + QStringLiteral("\n"));
        exitCode_ = 2;
        return false;
    case ShellCommand::FileOpen: {
        // A program already running on this display takes the files, as the desktop expects.
        const HandedFiles handed = handOverFiles(command.files);
        if (!handed.unanswered.isEmpty()) {
            // It runs but does not answer (stopped, hung): the files are not opened here as
            // well, so that none is opened twice should it answer after all.
            const QString text = noAnswerText(handed.unanswered);
            writeOut(stderr, QStringLiteral("vorla: ") + text + QStringLiteral("\n"));
            ui::QtMessageService(nullptr).showMessage(
                text.toStdString(),
                QCoreApplication::translate("GatheredMessages", "エラー：ファイルを開く")
                    .toStdString(),
                kStyleStop);
            exitCode_ = 1;
            return false;
        }
        if (handed.own.isEmpty()) {
            exitCode_ = 0;
            return false;
        }
        command.files = handed.own;
        break;
    }
    case ShellCommand::FileNew:
    case ShellCommand::FilePrint:
        break;
    case ShellCommand::Evaluate: // main() runs these before the application exists
    case ShellCommand::ListFields:
        exitCode_ = 2;
        return false;
    }

    // A logout or a kill ends the program as its last window would, the socket file with it.
    new EndSignals(this);
    QSettings settings;
    setLanguage(startLanguage(settings));
    frame_ = std::make_unique<CMainFrame>();
    frame_->readSettings();
    connect(this, &QCoreApplication::aboutToQuit, frame_.get(), &CMainFrame::writeSettings);

    if (command.kind == ShellCommand::FilePrint) {
        // Printing from the desktop or the command line: no window, then the end.
        exitCode_ = processShellCommand(*frame_, command) ? 0 : 1;
        frame_->writeSettings();
        return false;
    }
    if (!processShellCommand(*frame_, command)) {
        exitCode_ = 1;
        return false;
    }

    // For measuring the start-up time: VORLA_QUIT_AFTER_FIRST_PAINT=1 ends the program once
    // the main window has been painted.
    const bool quitAfterPaint = qEnvironmentVariableIntValue("VORLA_QUIT_AFTER_FIRST_PAINT") == 1;
    new AfterFirstPaint(frame_.get(), [this, quitAfterPaint] {
        frame_->finishStartUp();
        if (quitAfterPaint) {
            quit();
            return;
        }
        instance_ = new SingleInstance(this);
        connect(instance_, &SingleInstance::openRequested, frame_.get(),
                &CMainFrame::openHandedOver);
        instance_->listen();
    });
    // Laid out once, at the size it is shown with: else the window would be laid out at its
    // default size first, the form scaled down to that and back up when the maximised size
    // arrives from the window system.
    frame_->resize(frame_->screen()->availableGeometry().size());
    frame_->showMaximized();
    return true;
}

} // namespace vorla::app
