// The main window: hosts the result form, maximized, titled with the program and document title.
#pragma once

#include <QMainWindow>

namespace vorla::ui {
class CVorlaView;
}

namespace vorla::app {

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    ui::CVorlaView* view() const { return view_; }

    // "Vorla - " and the document title.
    void setDocumentTitle(const QString& title);

private:
    ui::CVorlaView* view_ = nullptr;
};

} // namespace vorla::app
