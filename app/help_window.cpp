// Help window over the help pages in the resources.
#include "app/help_window.h"

#include "app/app_icons.h"
#include "app/help_topics.h"
#include "ui/accessibility.h"
#include "ui/qt_text.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vorla::app {

namespace {

// Shows the help pages in a window with a contents tree beside a text browser, and works out where
// that window opens. The browser's source is the state that the rest follows: tree clicks, links,
// Back, Forward and showTopic change it, and its sourceChanged signal moves the highlight in the
// tree. Texts are set apart from the widgets, so that a change of language can set them again. The
// geometry is saved on each hide and read back when a hidden window is next shown.
constexpr const char* kPageStyle =
    "body { font-size: 11pt; } h1 { font-size: 16pt; } h2 { font-size: 13pt; } "
    "h3 { font-size: 11pt; } th { background-color: #e8ecf2; }";

} // namespace

// QRect's right() and bottom() are the last pixel inside, hence the + 1 terms. On a screen 1920
// wide from 0, a form at x 200 and 800 wide ends at 999: the right side has 912 free, the left
// 192, so a window 900 wide goes to x 1008. If the form is 1200 wide, 512 are free and the window
// is narrowed to 512 at x 1408, ending on the last column.
QRect helpRectBeside(const QRect& form, const QSize& wanted, const QRect& screen) {
    // To the right of the form, else to its left: the side with the more room, the window
    // narrowed to that room if need be, but not below a useful width; with no such room, at
    // the screen's right edge over the form.
    constexpr int kGap = 8;
    constexpr int kMinWidth = 360;
    const int right = screen.right() - form.right() - kGap;
    const int left = form.left() - screen.left() - kGap;
    const int height = std::min(wanted.height(), screen.height());
    // The height is cut to the screen's first, so the upper bound cannot fall below the lower one,
    // which std::clamp requires.
    const int top = std::clamp(form.top(), screen.top(), screen.bottom() + 1 - height);
    const int room = std::max(right, left);
    // A window that wants less than kMinWidth needs only its own width.
    if (room >= std::min(wanted.width(), kMinWidth)) {
        const int width = std::min(wanted.width(), room);
        const int x = right >= left ? form.right() + 1 + kGap : form.left() - kGap - width;
        return {x, top, width, height};
    }
    const int width = std::min(wanted.width(), screen.width());
    return {screen.right() + 1 - width, top, width, height};
}

// The size is bounded before the clamps, which keeps their limits in order. A window near a screen
// edge gives up its exact centring to stay wholly on the screen.
QRect helpRectCentred(const QRect& window, const QSize& wanted, const QRect& screen) {
    const QSize size = wanted.boundedTo(screen.size());
    QRect r(QPoint(), size);
    r.moveCenter(window.center());
    r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() + 1 - size.width()));
    r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() + 1 - size.height()));
    return r;
}

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    registerResources();
    ui::markAsFrame(this);
    setWindowIcon(applicationIcon());
    // Closing only hides the window, so the page, the history and the widgets are still there at
    // the next showTopic.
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
    // The last level 0 item, under which the level 1 topics go: the steps follow "procedure.html"
    // in kHelpTopics and so become its children.
    QTreeWidgetItem* parentItem = nullptr;
    for (const HelpTopic& topic : kHelpTopics) {
        QTreeWidgetItem* item = (topic.level > 0 && parentItem) ? new QTreeWidgetItem(parentItem)
                                                                : new QTreeWidgetItem(contents_);
        // The item keeps only its page here; setTexts fills in the title, counting on the items
        // being made in the order of kHelpTopics.
        item->setData(0, Qt::UserRole, qs(topic.page));
        if (topic.level == 0) {
            parentItem = item;
        }
    }
    contents_->expandAll();

    browser_ = new QTextBrowser(splitter);
    // A default style sheet affects only HTML set after it, so it must be in place before the
    // first page is loaded.
    browser_->document()->setDefaultStyleSheet(QString::fromLatin1(kPageStyle));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    splitter->setStretchFactor(1, 1);

    back_ = bar->addAction(QString());
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    forward_ = bar->addAction(QString());
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    home_ = bar->addAction(QString());
    connect(home_, &QAction::triggered, this, [this] { showTopic(QStringLiteral("index.html")); });
    // Has no button on the bar; adding it to the window is what makes Escape work.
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

    // The size used until a geometry has been remembered. It comes before setTexts, which shares
    // out the window's width while the splitter is not yet visible.
    resize(900, 640);
    setTexts();
}

void CHelpWindow::setTexts() {
    setWindowTitle(tr("Vorla ﾍﾙﾌﾟ"));
    contents_->setAccessibleName(tr("目次"));
    browser_->setAccessibleName(tr("ﾍﾙﾌﾟの本文"));
    back_->setText(tr("戻る(&B)"));
    forward_->setText(tr("進む(&F)"));
    home_->setText(tr("目次(&C)"));
    // The iterator visits a parent and then its children, the order in which the constructor made
    // the items, so the count doubles as the index into kHelpTopics.
    int i = 0;
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        (*it)->setText(0, helpTopicTitle(kHelpTopics[static_cast<std::size_t>(i++)]));
    }
    // The contents as wide as their longest title (the English titles are longer), the page
    // the rest, but never narrower than a useful page.
    constexpr int kMinContents = 220;
    constexpr int kMinPage = 320;
    if (auto* splitter = qobject_cast<QSplitter*>(contents_->parentWidget())) {
        contents_->resizeColumnToContents(0);
        // Room for the frame on both sides and for a vertical scroll bar, so that the bar does not
        // cover the end of the longest title.
        const int wanted = contents_->columnWidth(0) + 2 * contents_->frameWidth() +
                           contents_->verticalScrollBar()->sizeHint().width();
        // With a total of 900 and a wanted width of 300, the page gets 600; at the smallest total,
        // 540, the contents get 220 and the page 320.
        const int total =
            std::max(splitter->isVisible() ? splitter->width() : width(), kMinContents + kMinPage);
        const int left = std::clamp(wanted, kMinContents, std::max(kMinContents, total - kMinPage));
        splitter->setSizes({left, total - left});
    }
}

void CHelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setTexts();
        // The page shown, in the new language; the history is of the other's pages.
        if (!browser_->source().isEmpty()) {
            // Going through the page name drops the language's directory but keeps the anchor. The
            // history is cleared afterwards because setSource itself adds an entry to it.
            browser_->setSource(helpUrl(helpPageOfUrl(browser_->source())));
            browser_->clearHistory();
        }
    }
    QWidget::changeEvent(event);
}

void CHelpWindow::showTopic(const QString& page, const QWidget* beside, const QWidget* centreOn) {
    browser_->setSource(helpUrl(page));
    // A window already on screen stays where the user has it, even when `beside` is given.
    if (!isVisible()) {
        place(beside, centreOn);
        show();
    }
    raise();
    activateWindow();
}

void CHelpWindow::place(const QWidget* beside, const QWidget* centreOn) {
    const QSettings settings;
    const QByteArray remembered = settings.value(QString::fromLatin1(kGeometryKey)).toByteArray();
    // The geometry is restored even when `beside` is given: its position is then replaced below,
    // but its size is kept as the wanted one.
    if (!remembered.isEmpty() && restoreGeometry(remembered) && !beside) {
        return; // where the user left it (restoreGeometry keeps it on a screen)
    }
    const QWidget* anchor = beside ? beside : centreOn;
    if (!anchor) {
        return;
    }
    QScreen* screen = anchor->screen();
    const QRect room = screen ? screen->availableGeometry() : anchor->frameGeometry();
    // The window manager's frame: known once the window was shown; before, that of the window
    // it opens from is the best guess.
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) {
        frame = anchor->frameGeometry().size() - anchor->size();
    }
    // The rectangles are worked out with the frame included, while resize takes the size without
    // it and move the frame's corner. With a frame adding 2 by 30, a 900 by 640 window is placed
    // as 902 by 670.
    const QSize outer = size() + frame;
    const QRect placed = beside ? helpRectBeside(anchor->frameGeometry(), outer, room)
                                : helpRectCentred(anchor->frameGeometry(), outer, room);
    resize(placed.size() - frame);
    move(placed.topLeft());
}

void CHelpWindow::hideEvent(QHideEvent* event) {
    QSettings settings;
    settings.setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    QWidget::hideEvent(event);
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
