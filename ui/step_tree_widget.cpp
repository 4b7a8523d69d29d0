// Step tree: items carry text only; selecting an item expands its collapsed ancestors.
#include "ui/step_tree_widget.h"
#include "procedure/step_tree_items.h"
#include "ui/laid_out_text.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QtMath>

#include <algorithm>

namespace vorla::ui {

namespace {

// An item as the style draws it (its panel, its focus frame), its one line of text laid out
// once (laidOutText): the style lays every item's text out twice, with elision, on each paint,
// and the tree is painted again at every step of a run.
class StepItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect lineRect = textRect.adjusted(margin, 0, -margin, 0);
        if (!opt.icon.isNull() ||
            opt.features.testAnyFlags(QStyleOptionViewItem::HasCheckIndicator |
                                      QStyleOptionViewItem::WrapText) ||
            laidOutText(opt.text, opt.font).size().width() > lineRect.width()) {
            QStyledItemDelegate::paint(painter, option, index); // the style's own way
            return;
        }
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        const QStaticText& text = laidOutText(opt.text, opt.font);
        const QRect at = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                             text.size().toSize(), lineRect);
        painter->setFont(opt.font);
        painter->drawStaticText(
            QPointF(at.x(), lineRect.y() + (lineRect.height() - text.size().height()) / 2), text);
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(opt);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor = opt.palette.color(
                group == QPalette::Disabled ? QPalette::Disabled : QPalette::Normal,
                opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        painter->restore();
    }
};

} // namespace

StepTreeWidget::StepTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false); // no expand buttons, no lines at the root
    setItemsExpandable(false); // a click only selects; the branches open by selection
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Items, not rows: the tree has one column, so the look is the same, and assistive
    // technology's Toggle of an item selects that item (Qt's selection of "rows" counts the
    // rows of the whole tree and took the item's row within its parent for one).
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain); // a thin line: every row fits also in a scaled form
    setLineWidth(kFrameWidth);
    setFocusPolicy(Qt::StrongFocus);
    setIndentation(kIndentation);
    // One line of the form font per item: the view measures one row, not every item on each
    // layout (the run moves the selection at every step).
    setUniformRowHeights(true);
    setItemDelegate(new StepItemDelegate(this));
    setNames();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StepTreeWidget::followSelection);
}

int StepTreeWidget::widthForItems(const QFont& font) {
    // An item's text stands inside the style's text margin, and the delegate keeps the same
    // margin again inside that (StepItemDelegate); the root's items have no indentation.
    const QStyle* style = QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    // An item's level: how many ancestors it has (each stands in the table, as its static check
    // demands).
    const auto level = [](const TreeItemRow& row) {
        int n = 0;
        for (std::optional<StepIndex> up = row.parent; up; ++n) {
            up = std::find_if(kStepTreeItems.begin(), kStepTreeItems.end(),
                              [&](const TreeItemRow& r) { return r.index == *up; })
                     ->parent;
        }
        return n;
    };
    int widest = 0;
    for (const TreeItemRow& row : kStepTreeItems) {
        const qreal text = laidOutText(translated("StepTree", row.text), font).size().width();
        widest = std::max(widest, kIndentation * level(row) + qCeil(text) + 4 * margin);
    }
    return widest + 2 * kFrameWidth;
}

TreeItemId StepTreeWidget::selectedItem() const {
    // An item selected by other means than the caret (assistive technology's Selection and
    // Table interfaces, an item's Toggle action) is the position of the run at once, before
    // the caret has followed it.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return idOf(selected.size() == 1 ? selected.front() : currentItem());
}

void StepTreeWidget::followSelection() {
    // After the selection model has finished its change: the caret moves to the one selected
    // item, and a selection emptied by a Toggle or a clear falls back on the caret item, so
    // that exactly one item is selected between changes.
    QTimer::singleShot(0, this, [this] {
        const QList<QTreeWidgetItem*> selected = selectedItems();
        if (selected.size() == 1 && selected.front() != currentItem()) {
            setCurrentItem(selected.front(), 0, QItemSelectionModel::NoUpdate);
        } else if (selected.isEmpty() && currentItem()) {
            setCurrentItem(currentItem(), 0, QItemSelectionModel::ClearAndSelect);
        }
    });
}

void StepTreeWidget::selectItem(TreeItemId id) {
    QTreeWidgetItem* item = itemOf(id);
    if (!item) {
        return;
    }
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) {
        p->setExpanded(true);
    }
    setCurrentItem(item);
    scrollToItem(item);
}

namespace {
// The core's text of an item, kept for a change of language.
constexpr int kSourceTextRole = Qt::UserRole + 1;
} // namespace

TreeItemId StepTreeWidget::insertItem(std::string_view text, TreeItemId parent) {
    const QString label = translated("StepTree", text);
    QTreeWidgetItem* item = parent == kNoTreeItem ? new QTreeWidgetItem(this, {label})
                                                  : new QTreeWidgetItem(itemOf(parent), {label});
    item->setData(0, kSourceTextRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return idOf(item);
}

void StepTreeWidget::setNames() {
    setAccessibleName(tr("照査の手順"));
    // The hidden header's one section is still a child for assistive technology: named after
    // the tree, not "1".
    setHeaderLabels({accessibleName()});
}

void StepTreeWidget::changeEvent(QEvent* event) {
    QTreeWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) {
        return;
    }
    setNames();
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const QByteArray source = (*it)->data(0, kSourceTextRole).toByteArray();
        (*it)->setText(0,
                       translated("StepTree", std::string_view(source.constData(), source.size())));
    }
}

} // namespace vorla::ui
