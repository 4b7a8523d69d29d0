// Main window of the program.
#include "app/main_frame.h"

#include "ui/vorla_view.h"

namespace vorla::app {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    view_ = new ui::CVorlaView(this);
    setCentralWidget(view_);
    setDocumentTitle(QStringLiteral("無題"));
}

void CMainFrame::setDocumentTitle(const QString& title) {
    setWindowTitle(QStringLiteral("Vorla - ") + title);
}

} // namespace vorla::app
