// Print preview pane over Qt's preview widget.
#include "app/preview_pane.h"

#include "app/commands.h"
#include "app/language_choice.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace vorla::app {

namespace {} // namespace

// Puts a text-only toolbar over Qt's print preview and turns its buttons into signals or view
// changes. Print, Close and the preview's own paint requests go out as signals for the owner to
// answer, while zoom and the page toggle act on the preview directly. The actions are created
// without text; setTexts() and updatePagesAction() fill them in, at construction and again on a
// language change. The preview works on the caller's printer, which therefore has to outlive the
// pane.
CPreviewPane::CPreviewPane(QPrinter& printer, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar_ = bar;
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);

    preview_ = new QPrintPreviewWidget(&printer, this);
    layout->addWidget(preview_, 1);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &CPreviewPane::paintRequested);

    print_ = bar->addAction(QString());
    connect(print_, &QAction::triggered, this, &CPreviewPane::printRequested);

    pagesToggle_ = bar->addAction(QString());
    // From 0 or 1 a click gives two pages, and the next click gives 1, so the toggle never goes
    // back to 0.
    connect(pagesToggle_, &QAction::triggered, this,
            [this] { setPreviewPages(pages_ == 2 ? 1 : 2); });

    zoomIn_ = bar->addAction(QString());
    connect(zoomIn_, &QAction::triggered, preview_, [this] { preview_->zoomIn(); });
    zoomOut_ = bar->addAction(QString());
    connect(zoomOut_, &QAction::triggered, preview_, [this] { preview_->zoomOut(); });

    close_ = bar->addAction(QString());
    close_->setShortcut(QKeySequence(Qt::Key_Escape));
    close_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut reaches the widget that holds the action and its children. Adding the action to
    // the pane as well as the bar lets Escape work while the preview has the focus.
    addAction(close_);
    connect(close_, &QAction::triggered, this, &CPreviewPane::closeRequested);

    setTexts();
    setPreviewPages(0);
}

void CPreviewPane::setTexts() {
    bar_->setAccessibleName(QCoreApplication::translate("PrintPreview", "印刷ﾌﾟﾚﾋﾞｭｰ"));
    preview_->setAccessibleName(QCoreApplication::translate("PrintPreview", "印刷ｲﾒｰｼﾞ"));
    print_->setText(QCoreApplication::translate("PrintPreview", "印刷(&P)..."));
    print_->setStatusTip(commandText(findCommand(kFilePrint)->prompt));
    zoomIn_->setText(QCoreApplication::translate("PrintPreview", "拡大(&I)"));
    zoomIn_->setStatusTip(QCoreApplication::translate("PrintPreview", "ﾌﾟﾚﾋﾞｭｰを拡大"));
    zoomOut_->setText(QCoreApplication::translate("PrintPreview", "縮小(&O)"));
    zoomOut_->setStatusTip(QCoreApplication::translate("PrintPreview", "ﾌﾟﾚﾋﾞｭｰを縮小"));
    close_->setText(QCoreApplication::translate("PrintPreview", "閉じる(&C)"));
    close_->setStatusTip(commandText(kPreviewClosePrompt));
    close_->setToolTip(commandText(kPreviewCloseTip));
}

void CPreviewPane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setTexts();
        // setTexts() leaves out the page toggle because its text depends on pages_.
        updatePagesAction();
    }
    QWidget::changeEvent(event);
}

void CPreviewPane::updatePreview() {
    preview_->updatePreview();
}

void CPreviewPane::setPreviewPages(int pages) {
    // A value outside 0 to 2 becomes 0, e.g. 3 gives 0. 0 and 1 show the same view but stay
    // distinct for previewPages().
    pages_ = (pages == 2) ? 2 : (pages == 1 ? 1 : 0);
    preview_->setViewMode(pages_ == 2 ? QPrintPreviewWidget::FacingPagesView
                                      : QPrintPreviewWidget::SinglePageView);
    // Fits the pages to the new layout, which drops a zoom the user had set.
    preview_->fitInView();
    updatePagesAction();
}

void CPreviewPane::updatePagesAction() {
    if (pages_ == 2) {
        pagesToggle_->setText(QCoreApplication::translate("PrintPreview", "1 ﾍﾟｰｼﾞ(&T)"));
        pagesToggle_->setStatusTip(QCoreApplication::translate("PrintPreview", "1 ﾍﾟｰｼﾞずつ表示"));
    } else {
        pagesToggle_->setText(QCoreApplication::translate("PrintPreview", "2 ﾍﾟｰｼﾞ(&T)"));
        pagesToggle_->setStatusTip(QCoreApplication::translate("PrintPreview", "2 ﾍﾟｰｼﾞずつ表示"));
    }
}

} // namespace vorla::app
