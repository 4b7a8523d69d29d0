// Help window over the help pages in the resources.
#include "app/help_window.h"

#include "app/app_icons.h"
#include "app/help_topics.h"
#include "ui/accessibility.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorla::app {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

constexpr const char* kPageStyle =
    "body { font-size: 11pt; } h1 { font-size: 16pt; } h2 { font-size: 13pt; } "
    "h3 { font-size: 11pt; } th { background-color: #e8ecf2; }";

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    registerResources();
    setWindowTitle(QStringLiteral("Vorla ﾍﾙﾌﾟ"));
    ui::markAsFrame(this);
    setWindowIcon(applicationIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);

    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);

    contents_ = new QTreeWidget(splitter);
    contents_->setHeaderHidden(true);
    contents_->setAccessibleName(QStringLiteral("目次"));
    QTreeWidgetItem* parentItem = nullptr;
    for (const HelpTopic& topic : kHelpTopics) {
        QTreeWidgetItem* item = (topic.level > 0 && parentItem) ? new QTreeWidgetItem(parentItem)
                                                                : new QTreeWidgetItem(contents_);
        item->setText(0, qs(topic.title));
        item->setData(0, Qt::UserRole, qs(topic.page));
        if (topic.level == 0) {
            parentItem = item;
        }
    }
    contents_->expandAll();

    browser_ = new QTextBrowser(splitter);
    browser_->setAccessibleName(QStringLiteral("ﾍﾙﾌﾟの本文"));
    browser_->document()->setDefaultStyleSheet(QString::fromLatin1(kPageStyle));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 640});

    QAction* back = bar->addAction(QStringLiteral("戻る(&B)"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(QStringLiteral("進む(&F)"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction* home = bar->addAction(QStringLiteral("目次(&C)"));
    connect(home, &QAction::triggered, this, [this] { showTopic(QStringLiteral("index.html")); });
    QAction* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        browser_->setSource(helpUrl(item->data(0, Qt::UserRole).toString()));
    });
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        browser_->setSource(helpUrl(item->data(0, Qt::UserRole).toString()));
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, &CHelpWindow::syncContents);

    resize(900, 640);
}

void CHelpWindow::showTopic(const QString& page) {
    browser_->setSource(helpUrl(page));
    if (!isVisible()) {
        show();
    }
    raise();
    activateWindow();
}

void CHelpWindow::syncContents(const QUrl& url) {
    // Highlights the contents entry of the page shown, whatever anchor it was opened at.
    const QString file = url.fileName();
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        const QString page =
            (*it)->data(0, Qt::UserRole).toString().section(QLatin1Char('#'), 0, 0);
        if (page == file) {
            const QSignalBlocker block(contents_);
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

} // namespace vorla::app
