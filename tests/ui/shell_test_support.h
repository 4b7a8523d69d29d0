// Support for the tests of the application shell: per-user settings in a temporary folder, a
// main window whose message boxes are recorded, and running a piece of a test as an ordinary
// user when the tests run as root (AsOrdinaryUser, so that missing permissions take effect).
#pragma once

#include "app/main_frame.h"
#include "app/vorla_app.h"
#include "file_faults.h"
#include "record/screen.h"
#include "ui/qt_text.h"
#include "ui/vorla_view.h"
#include "widget_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

namespace vorla::testing {

// The program's names, and its settings in a folder of the test's own.
class SettingsSandbox {
  public:
    SettingsSandbox() {
        app::setUpApplication(*qApp);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    // The settings file of the program.
    QString file() const {
        return dir_.path() + QStringLiteral("/Local AppWizard-Generated Applications/Vorla.conf");
    }
    void write(const QByteArray& content) const {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile f(file());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(content);
        }
    }
    void clear() const { QFile::remove(file()); }

  private:
    QTemporaryDir dir_;
};

// The program's settings in a sandbox for the whole test program, and a folder of each test's
// own for its files: renew() before a test clears the settings and makes a new folder,
// release() after it removes the folder.
class TestFiles {
  public:
    bool renew() {
        settings_.clear();
        dir_ = std::make_unique<QTemporaryDir>();
        return dir_->isValid();
    }
    void release() { dir_.reset(); }
    QString folder() const { return dir_->path(); }
    QString path(const QString& name) const { return dir_->filePath(name); }
    const SettingsSandbox& settings() const { return settings_; }

  private:
    SettingsSandbox settings_;
    std::unique_ptr<QTemporaryDir> dir_;
};

// A main window as after start-up, with its message boxes recorded.
struct Shell {
    app::CMainFrame frame;
    RecordingMessages messages;
    Shell() {
        frame.view()->setMessageService(&messages);
        frame.view()->onInitialUpdate();
        frame.finishStartUp();
    }
};

} // namespace vorla::testing
