// The help window: the contents on the left, the page on the right, and Back, Forward and
// Contents. One window, kept by the main window and shown again on every help command. It is a
// window of its own (no owner), so that it stays usable beside an open step form.
//
// Where it opens: beside the window it is asked from (a step form's F1), else where it was
// last (its geometry is kept in the settings), else centred on the main window; always on the
// screen, never over the main window's menu and tool bar by chance of the window manager.
//
// Its language: the pages, the contents and the bar follow the loaded language, and a change
// of language shows the same page and anchor in the other language at once.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QAction;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace vorla::app {

// Where the help window goes, outer rects in screen coordinates: beside a form of that
// frame, or centred on a window, with the wanted size, on the screen's available area.
QRect helpRectBeside(const QRect& form, const QSize& wanted, const QRect& screen);
QRect helpRectCentred(const QRect& window, const QSize& wanted, const QRect& screen);

class CHelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // Shows the page ("carbonation.html", "result_form.html#panel0") and brings the window up.
    // A hidden window is placed first: beside `beside` when given, else at its remembered
    // geometry, else centred on `centreOn`.
    void showTopic(const QString& page, const QWidget* beside = nullptr,
                   const QWidget* centreOn = nullptr);

    // The settings key of the remembered geometry.
    static constexpr const char* kGeometryKey = "HelpWindow/Geometry";

    QTextBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }

  protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void setTexts();
    void syncContents(const QUrl& url);
    void place(const QWidget* beside, const QWidget* centreOn);

    QTextBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* home_ = nullptr;
};

} // namespace vorla::app
