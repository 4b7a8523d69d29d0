// Print preview pane over Qt's preview widget.
#include "app/preview_pane.h"

#include "app/commands.h"
#include "app/language_choice.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace vorla::app {

namespace {} // namespace

CPreviewPane::CPreviewPane(QPrinter& printer, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setAccessibleName(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"));
    layout->addWidget(bar);

    preview_ = new QPrintPreviewWidget(&printer, this);
    preview_->setAccessibleName(QStringLiteral("印刷ｲﾒｰｼﾞ"));
    layout->addWidget(preview_, 1);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &CPreviewPane::paintRequested);

    print_ = bar->addAction(QStringLiteral("印刷(&P)..."));
    print_->setStatusTip(qs(findCommand(kFilePrint)->prompt));
    connect(print_, &QAction::triggered, this, &CPreviewPane::printRequested);

    pagesToggle_ = bar->addAction(QString());
    connect(pagesToggle_, &QAction::triggered, this,
            [this] { setPreviewPages(pages_ == 2 ? 1 : 2); });

    QAction* zoomIn = bar->addAction(QStringLiteral("拡大(&I)"));
    zoomIn->setStatusTip(QStringLiteral("ﾌﾟﾚﾋﾞｭｰを拡大"));
    connect(zoomIn, &QAction::triggered, preview_, [this] { preview_->zoomIn(); });
    QAction* zoomOut = bar->addAction(QStringLiteral("縮小(&O)"));
    zoomOut->setStatusTip(QStringLiteral("ﾌﾟﾚﾋﾞｭｰを縮小"));
    connect(zoomOut, &QAction::triggered, preview_, [this] { preview_->zoomOut(); });

    close_ = bar->addAction(QStringLiteral("閉じる(&C)"));
    close_->setStatusTip(commandText(kPreviewClosePrompt));
    close_->setToolTip(commandText(kPreviewCloseTip));
    close_->setShortcut(QKeySequence(Qt::Key_Escape));
    close_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(close_);
    connect(close_, &QAction::triggered, this, &CPreviewPane::closeRequested);

    setPreviewPages(0);
}

void CPreviewPane::updatePreview() {
    preview_->updatePreview();
}

void CPreviewPane::setPreviewPages(int pages) {
    pages_ = (pages == 2) ? 2 : (pages == 1 ? 1 : 0);
    preview_->setViewMode(pages_ == 2 ? QPrintPreviewWidget::FacingPagesView
                                      : QPrintPreviewWidget::SinglePageView);
    preview_->fitInView();
    updatePagesAction();
}

void CPreviewPane::updatePagesAction() {
    if (pages_ == 2) {
        pagesToggle_->setText(QStringLiteral("1 ﾍﾟｰｼﾞ(&T)"));
        pagesToggle_->setStatusTip(QStringLiteral("1 ﾍﾟｰｼﾞずつ表示"));
    } else {
        pagesToggle_->setText(QStringLiteral("2 ﾍﾟｰｼﾞ(&T)"));
        pagesToggle_->setStatusTip(QStringLiteral("2 ﾍﾟｰｼﾞずつ表示"));
    }
}

} // namespace vorla::app
