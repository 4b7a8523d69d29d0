// The application object: its start-up creates the one document, main window and view,
// carries out the command line and shows the main window maximized. It adds no data of its
// own beyond what start-up creates.
#pragma once

#include "app/command_line.h"

#include <QApplication>

#include <memory>

namespace vorla::app {

class CMainFrame;
class SingleInstance;

class CVorlaApp : public QApplication {
    Q_OBJECT
  public:
    CVorlaApp(int& argc, char** argv);
    ~CVorlaApp() override;

    // Start-up. False: the program ends at once with exitCode() (the command line was
    // carried out without a window, handed to the running program, or failed).
    bool initInstance();
    int exitCode() const { return exitCode_; }

    CMainFrame* mainFrame() const { return frame_.get(); }

  private:
    std::unique_ptr<CMainFrame> frame_;
    SingleInstance* instance_ = nullptr;
    int exitCode_ = 0;
};

// Carries out a command of the command line on the main window: a new document, the files
// opened in turn, or the files printed. False when a file could not be opened or printed.
bool processShellCommand(CMainFrame& frame, const ShellCommand& command);

// Names and settings of the program for Qt: organisation, application, version, the
// Japanese texts of Qt's own dialogs and the form font. Called by CVorlaApp; tests call it
// on their own application object.
void setUpApplication(QApplication& app);

} // namespace vorla::app
