// The fixed dialogs under a real window manager (openbox on Xvfb, see run_with_openbox.sh):
// the hints allow move and close only, the window manager offers no maximise, and a step form
// that is minimised all the same comes back when the main window is activated.
#include "../ui/shell_test_support.h"
#include "app/about_dlg.h"
#include "ui/message_service.h"
#include "ui/select_method_dlg.h"
#include "ui/step_dialog.h"
#include "ui/step_window.h"

#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vorla;
using testing::ModalScript;

namespace {

constexpr int kWait = 20000; // the window manager answers in its own time

// One property of a window as xprop prints it, "" when it has none.
QString windowProperty(const QWidget* window, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QString::fromLatin1(name)});
    xprop.waitForFinished(kWait);
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    return out.contains(QStringLiteral("not found")) ? QString() : out.trimmed();
}

// The functions field of the Motif hints: resize 2, minimise 8, maximise 16.
int motifFunctions(const QWidget* window) {
    const QStringList fields = windowProperty(window, "_MOTIF_WM_HINTS")
                                   .section(QLatin1Char('='), 1)
                                   .split(QLatin1Char(','));
    return fields.size() >= 2 ? fields[1].trimmed().toInt(nullptr, 16) : -1;
}

bool iconic(const QWidget* window) {
    return windowProperty(window, "WM_STATE").contains(QStringLiteral("Iconic"));
}

void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(tool.waitForFinished(kWait));
}

class SilentMessages : public MessageService {
  public:
    void showMessage(std::string_view, std::string_view, MessageStyle) override {}
};

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    testing::SettingsSandbox settings_;

  private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("needs an X server with a window manager (run_with_openbox.sh)");
        }
    }

    void fixedDialogsAllowMoveAndCloseOnly_data() {
        QTest::addColumn<std::function<QDialog*(QWidget*)>>("make");
        static SilentMessages messages;
        QTest::newRow("step form") << std::function<QDialog*(QWidget*)>(
            [](QWidget* owner) { return new ui::CSelectMethodDlg(owner, messages); });
        QTest::newRow("step window") << std::function<QDialog*(QWidget*)>([](QWidget* owner) {
            // The window takes the form's size and place; the form goes with the window.
            auto* window = new ui::StepWindow(owner);
            auto* form = new ui::CSelectMethodDlg(owner, messages);
            form->showIn(window);
            window->present(*form);
            // A form belongs to its run, not to the window (which lets it go when it is
            // destroyed); here it goes with the window.
            QObject::connect(window, &QObject::destroyed, owner, [form] { delete form; });
            return window;
        });
        QTest::newRow("version box") << std::function<QDialog*(QWidget*)>(
            [](QWidget* owner) { return new app::CAboutDlg(owner); });
        QTest::newRow("message box") << std::function<QDialog*(QWidget*)>([](QWidget* owner) {
            return new QMessageBox(QMessageBox::Warning, QStringLiteral("Vorla"),
                                   QStringLiteral("照査"), QMessageBox::Ok, owner);
        });
    }

    void fixedDialogsAllowMoveAndCloseOnly() {
        QFETCH(std::function<QDialog*(QWidget*)>, make);
        testing::Shell shell;
        QVERIFY(testing::shown(shell.frame));
        std::unique_ptr<QDialog> dialog(make(&shell.frame));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(windowProperty(dialog.get(), "_NET_WM_WINDOW_TYPE")
                    .contains("_NET_WM_WINDOW_TYPE_DIALOG"));
        // Move (4) and close (32), as the form's own hints say; no resize, minimise, maximise.
        QTRY_COMPARE_WITH_TIMEOUT(motifFunctions(dialog.get()), 0x24, kWait);
        // What the window manager allows on it after reading the hints.
        QTRY_VERIFY_WITH_TIMEOUT(
            windowProperty(dialog.get(), "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_MOVE"),
            kWait);
        const QString allowed = windowProperty(dialog.get(), "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!allowed.contains(QStringLiteral("MAXIMIZE")), qPrintable(allowed));
        QVERIFY2(!allowed.contains(QStringLiteral("RESIZE")), qPrintable(allowed));
        dialog->close();
        shell.frame.close();
    }

    void minimisedStepFormComesBackWithTheMainWindow_data() {
        testing::addRows<bool>("inStepWindow", {{"own window", false}, {"step window", true}});
    }

    void minimisedStepFormComesBackWithTheMainWindow() {
        QFETCH(bool, inStepWindow);
        testing::Shell shell;
        QVERIFY(testing::shown(shell.frame));
        SilentMessages messages;
        ui::StepWindow stepWindow(&shell.frame);
        ui::CSelectMethodDlg form(&shell.frame, messages);
        if (inStepWindow) {
            form.showIn(&stepWindow);
        }
        bool checked = false;
        ModalScript script;
        script.then(testing::guarded([&](QWidget* w) {
            QCOMPARE(w, &form);
            QWidget* shown = w->window(); // the form's window, or the step window
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            xdotool({QStringLiteral("windowminimize"), QString::number(shown->winId())});
            QTRY_VERIFY_WITH_TIMEOUT(iconic(shown), kWait);
            // The window manager took the main window down with its modal form; the user
            // brings the main window back (its task-bar entry, the window list).
            xdotool({QStringLiteral("windowactivate"), QString::number(shell.frame.winId())});
            QTRY_VERIFY_WITH_TIMEOUT(!iconic(&shell.frame), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(!iconic(shown) && shown->isVisible() && !shown->isMinimized(),
                                     kWait);
            checked = true;
            form.reject();
        }));
        form.showModal();
        QVERIFY(checked);
        shell.frame.close();
    }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
