// Start-up: the application, its main window with the result form, shown maximized.
#include "app/main_frame.h"
#include "ui/form_font.h"
#include "ui/vorla_view.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QApplication::setApplicationName(QStringLiteral("Vorla"));
    vorla::ui::installFormFontSubstitutes();

    vorla::app::CMainFrame frame;
    frame.view()->onInitialUpdate();
    frame.showMaximized();
    return app.exec();
}
