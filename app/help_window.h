// The help window: the contents on the left, the page on the right, and Back, Forward and
// Contents. One window, kept by the main window and shown again on every help command.
#pragma once

#include <QWidget>

class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace vorla::app {

class CHelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // Shows the page ("carbonation.html", "result_form.html#panel0") and brings the window up.
    void showTopic(const QString& page);

    QTextBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }

  private:
    void syncContents(const QUrl& url);

    QTextBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
};

} // namespace vorla::app
