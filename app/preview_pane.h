// The print preview, shown in place of the result form until it is closed: a bar with Print,
// one or two pages, zoom in and out and Close, over the preview of the page.
#pragma once

#include <QWidget>

class QAction;
class QToolBar;
class QPrinter;
class QPrintPreviewWidget;

namespace vorla::app {

class CPreviewPane : public QWidget {
    Q_OBJECT
  public:
    CPreviewPane(QPrinter& printer, QWidget* parent = nullptr);

    // Draws the page anew, e.g. after the form or the printer changed.
    void updatePreview();
    // 0 or 1: one page, 2: two pages side by side (the print-preview setting).
    void setPreviewPages(int pages);
    int previewPages() const { return pages_; }

    QPrintPreviewWidget* previewWidget() const { return preview_; }
    QAction* closeAction() const { return close_; }

  Q_SIGNALS:
    void paintRequested(QPrinter* printer);
    void printRequested();
    void closeRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void updatePagesAction();
    // The bar's texts in the loaded language.
    void setTexts();

    QPrintPreviewWidget* preview_ = nullptr;
    QAction* print_ = nullptr;
    QAction* pagesToggle_ = nullptr;
    QAction* close_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QToolBar* bar_ = nullptr;
    int pages_ = 0;
};

} // namespace vorla::app
