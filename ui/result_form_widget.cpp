// Painting, context help and accessibility of the result form's panels and labels.
#include "ui/result_form_widget.h"
#include "ui/laid_out_text.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWhatsThis>

#include "ui/accessibility.h"

namespace vorla::ui {

namespace {

// A painted panel or label as the accessibility tree sees it: a grouping or a static text of
// the form, named by its text, explained by its What's This text.
class PaintedItemAccessible : public QAccessibleObject {
  public:
    explicit PaintedItemAccessible(PaintedItem* item) : QAccessibleObject(item) {}

    // The cast holds because accessibleFactory() makes this interface only for objects whose class
    // name is that of PaintedItem.
    PaintedItem* item() const { return static_cast<PaintedItem*>(object()); }
    QWidget* form() const { return static_cast<QWidget*>(item()->parent()); }

    // A painted item has no native window of its own, so it gives the one of the form's top-level
    // widget, which is null until that window has been created.
    QWindow* window() const override {
        QWidget* top = form()->window();
        return top ? top->windowHandle() : nullptr;
    }
    // Must agree with the child lists: ResultFormAccessible::children() leaves out what panelOf()
    // finds in a panel, and this method names that same panel as parent. If the two differed, a
    // screen reader walking up would not come back to where it went down.
    QAccessibleInterface* parent() const override {
        if (PaintedItem* panel = static_cast<ResultFormWidget*>(form())->panelOf(item())) {
            return QAccessible::queryAccessibleInterface(panel);
        }
        return QAccessible::queryAccessibleInterface(form());
    }
    // A panel's children are its members (labels and boxes).
    QAccessibleInterface* child(int index) const override {
        const auto& members = item()->members();
        return index >= 0 && static_cast<size_t>(index) < members.size()
                   ? QAccessible::queryAccessibleInterface(members[static_cast<size_t>(index)])
                   : nullptr;
    }
    int childCount() const override { return static_cast<int>(item()->members().size()); }
    // Compares the objects behind the interfaces, not the interface pointers. The null test sits
    // in the loop condition, so a null child runs no round and gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& members = item()->members();
        for (size_t i = 0; child && i < members.size(); ++i) {
            if (members[i] == child->object()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Takes screen coordinates, like rect(). Hidden members are passed over, so a point on one
    // gives nullptr and the panel itself stays the answer.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* member = child(i);
            if (member && !member->state().invisible && member->rect().contains(x, y)) {
                return member;
            }
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return item()->text();
        case QAccessible::Help:
            // An item without a What's This text first has the form asked for help at the item's
            // centre, in form coordinates. The text is read again afterwards, so one set during
            // that request is already returned by this call.
            if (auto* form = qobject_cast<QWidget*>(item()->parent());
                form && item()->whatsThis().isEmpty()) {
                askForContextHelp(form, item()->geometry().center());
            }
            return item()->whatsThis();
        default:
            return {};
        }
    }
    // A label is the label of its box.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // The pair names the edit as the object this label labels. Since match is a set of flags,
        // the relation is given only when the caller's set includes Labelled; an item that labels
        // no edit gives an empty list.
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        QWidget* edit = editLabelledBy(item());
        if (edit && (match & QAccessible::Labelled)) {
            if (QAccessibleInterface* e = QAccessible::queryAccessibleInterface(edit)) {
                found.append({e, QAccessible::Labelled});
            }
        }
        return found;
    }
    // The item's place is kept in form coordinates and assistive technology expects screen
    // coordinates: the corner is mapped and the size stays as it is.
    QRect rect() const override {
        const QRect r = item()->geometry();
        return {form()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override {
        return item()->kind() == PaintedItem::Kind::Panel ? QAccessible::Grouping
                                                          : QAccessible::StaticText;
    }
    // An item has its own hidden flag but no enabled state, so it counts as disabled exactly when
    // the form is. It is invisible as well while the form is not on the screen, even if its own
    // flag is clear.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = item()->isHidden() || !form()->isVisible();
        s.disabled = !form()->isEnabled();
        return s;
    }
};

// The form: its child widgets that no panel holds (tree, Start, End), then the panels and the
// labels that no panel holds. The boxes and labels of a panel are the panel's children.
class ResultFormAccessible : public QAccessibleWidget {
  public:
    explicit ResultFormAccessible(ResultFormWidget* form) : QAccessibleWidget(form) {}

    ResultFormWidget* form() const { return static_cast<ResultFormWidget*>(widget()); }

    // The list is built anew on each call, so count and indexes follow items and members added
    // later. An index is therefore good only until the form's children change.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && static_cast<size_t>(index) < all.size()
                   ? all[static_cast<size_t>(index)]
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = children();
        for (size_t i = 0; child && i < all.size(); ++i) {
            if (all[i]->object() == child->object()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // A child widget at the point, else the painted item there (a label before its panel),
    // through the panel that holds it.
    QAccessibleInterface* childAt(int x, int y) const override {
        // Child widgets are tried first because they lie on top of the painted surface. The list
        // also holds painted items, which isWidgetType() leaves to the search below.
        for (QAccessibleInterface* c : children()) {
            if (c->isValid() && !c->state().invisible && c->rect().contains(x, y) && c->object() &&
                c->object()->isWidgetType()) {
                return c;
            }
        }
        // For a label in a panel the answer is the panel, because the label is no direct child of
        // the form; the caller then asks the panel's own childAt() for the label. A label without
        // a panel is returned itself.
        PaintedItem* item = form()->itemAt(form()->mapFromGlobal(QPoint(x, y)));
        if (PaintedItem* panel = item ? form()->panelOf(item) : nullptr) {
            item = panel;
        }
        if (!item) {
            for (PaintedItem* p : form()->items()) {
                if (p->kind() == PaintedItem::Kind::Panel && !p->isHidden() &&
                    p->geometry().contains(form()->mapFromGlobal(QPoint(x, y)))) {
                    item = p;
                }
            }
        }
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

  private:
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> all;
        // The base class is named explicitly: the overrides of childCount() and child() in this
        // class call children(), so an unqualified call would recurse without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c && !form()->panelOf(c->object())) {
                all.push_back(c);
            }
        }
        // Painted items come after the widgets, in the order of items(). An item that is a panel's
        // member is left out here, since it would otherwise appear in the tree twice.
        for (PaintedItem* item : form()->items()) {
            if (!form()->panelOf(item)) {
                all.push_back(QAccessible::queryAccessibleInterface(item));
            }
        }
        return all;
    }
};

// Qt hands in the class name from the meta-object, namespace included, so these strings must
// change together with the class or its namespace. A null answer leaves the object to the other
// factories and to Qt's own interfaces.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vorla::ui::PaintedItem")) {
        return new PaintedItemAccessible(static_cast<PaintedItem*>(object));
    }
    if (className == QLatin1String("vorla::ui::ResultFormWidget")) {
        return new ResultFormAccessible(static_cast<ResultFormWidget*>(object));
    }
    return nullptr;
}

} // namespace

PaintedItem::PaintedItem(Kind kind, const QString& text, const QRect& rect, QObject* parent)
    : QObject(parent), kind_(kind), text_(text), rect_(rect) {}

// A label gives up one pixel on each side for the frame that paintLabel() draws: a rect at (10,
// 10) of 80 by 20 leaves (11, 11) of 78 by 18. A panel returns its whole rect.
QRect PaintedItem::contentsRect() const {
    return kind_ == Kind::Label ? rect_.adjusted(1, 1, -1, -1) : rect_;
}

Qt::Alignment PaintedItem::alignment() const {
    return kind_ == Kind::Label ? Qt::AlignCenter : Qt::AlignHCenter;
}

void PaintedItem::setGeometry(const QRect& rect) {
    if (rect == rect_) {
        return;
    }
    // Both places need a repaint: the old one to clear away the item, the new one to show it. The
    // old rect has to be read before rect_ is replaced.
    if (auto* form = qobject_cast<QWidget*>(parent())) {
        form->update(rect_);
        form->update(rect);
    }
    rect_ = rect;
}

// Keeps a plain pointer and takes no ownership, so a member has to live as long as the panel is
// asked for it. A box is also told its accessible parent, being a widget with an interface of its
// own; a label finds its panel through panelOf().
void PaintedItem::addMember(QObject* member) {
    members_.push_back(member);
    if (auto* widget = qobject_cast<QWidget*>(member)) {
        setAccessibleParent(widget, this);
    }
}

// The flag is read by painting, itemAt() and the accessible state alike, so one call changes all
// three. Setting the same value again asks for no repaint.
void PaintedItem::setHidden(bool hidden) {
    if (hidden_ != hidden) {
        hidden_ = hidden;
        if (auto* form = qobject_cast<QWidget*>(parent())) {
            form->update(rect_);
        }
    }
}

ResultFormWidget::ResultFormWidget(QWidget* parent) : QWidget(parent) {
    // The initialiser of a static local runs once in the process, so the factory is installed with
    // the first form and not again for later ones. The comma expression only gives the constant a
    // value.
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    (void)installed;
}

// The form is the item's QObject parent and deletes it; items_ merely refers to it. Panels have to
// be added before the labels on them, because paintEvent() runs through the list forwards and
// itemAt() backwards.
PaintedItem* ResultFormWidget::addPanel(const QString& title, const QRect& rect) {
    items_.push_back(new PaintedItem(PaintedItem::Kind::Panel, title, rect, this));
    update(rect);
    return items_.back();
}

PaintedItem* ResultFormWidget::addLabel(const QString& text, const QRect& rect) {
    items_.push_back(new PaintedItem(PaintedItem::Kind::Label, text, rect, this));
    update(rect);
    return items_.back();
}

// Searches the members of the panels in the order they were added, so an object listed in two
// panels belongs to the first. Labels are skipped, as they are not taken for holders.
PaintedItem* ResultFormWidget::panelOf(const QObject* member) const {
    for (PaintedItem* item : items_) {
        if (item->kind() != PaintedItem::Kind::Panel) {
            continue;
        }
        for (const QObject* m : item->members()) {
            if (m == member) {
                return item;
            }
        }
    }
    return nullptr;
}

PaintedItem* ResultFormWidget::itemAt(const QPoint& pos) const {
    // Runs backwards so that the item painted last, which lies on top, is found first: a label
    // wins over the panel added before it.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!(*it)->isHidden() && (*it)->geometry().contains(pos)) {
            return *it;
        }
    }
    return nullptr;
}

bool ResultFormWidget::event(QEvent* event) {
    // Qt sends QueryWhatsThis to learn whether there is help at a point, and WhatsThis to have it
    // shown. Both are accepted over an item with a text, but only the second opens it; anywhere
    // else the base class decides.
    if (event->type() == QEvent::WhatsThis || event->type() == QEvent::QueryWhatsThis) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const PaintedItem* item = itemAt(help->pos());
        if (item && !item->whatsThis().isEmpty()) {
            if (event->type() == QEvent::WhatsThis) {
                QWhatsThis::showText(help->globalPos(), item->whatsThis(), this);
            }
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void ResultFormWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const PaintedItem* item : items_) {
        // Items outside the area to repaint are skipped. Repainting one label still draws its
        // panel too, whose rect meets the same area, and the panel comes first in the list.
        if (item->isHidden() || !event->rect().intersects(item->geometry())) {
            continue;
        }
        if (item->kind() == PaintedItem::Kind::Panel) {
            paintPanel(painter, *item);
        } else {
            paintLabel(painter, *item);
        }
    }
}

// As a group box paints itself, in its own coordinates (the style places the title from the
// origin): the style's frame, with the title centred above it.
void ResultFormWidget::paintPanel(QPainter& painter, const PaintedItem& panel) const {
    QStyleOptionGroupBox option;
    option.initFrom(this);
    // The option's rect starts at the origin and the painter is moved instead: a panel at (12, 30)
    // of 200 by 90 is drawn as (0, 0, 200, 90) under a shift of (12, 30).
    option.rect = QRect(QPoint(0, 0), panel.geometry().size());
    option.text = panel.text();
    option.textAlignment = panel.alignment();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.activeSubControls = QStyle::SC_None;
    // initFrom() takes the hover state from the form as a whole, so without this every panel would
    // be drawn as hovered while the pointer is anywhere on the form.
    option.state &= ~QStyle::State_MouseOver;
    option.textColor = QColor(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option));
    // The saved state undoes the shift after the panel; otherwise the next item would be drawn
    // moved by it.
    painter.save();
    painter.translate(panel.geometry().topLeft());
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    painter.restore();
}

// As a label in a plain box frame of one pixel: the frame, then the text centred in it.
void ResultFormWidget::paintLabel(QPainter& painter, const PaintedItem& label) const {
    const QRect r = label.geometry();
    const QColor frame = palette().color(QPalette::WindowText);
    // QRect's right() and bottom() are the last column and row inside the rect, so the frame stays
    // within it. For (10, 20) of 50 by 12 they are 59 and 31; the sides run from row 21 to 30,
    // leaving the corners to the top and bottom lines.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), frame);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), frame);
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), frame);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), frame);
    const QStaticText& text = laidOutText(label.text(), font());
    // Centred in the label as the style centres an item's text; one line, never wrapped.
    const QRect inner = label.contentsRect();
    const QSizeF size = text.size();
    const Qt::Alignment align = label.alignment();
    qreal x = inner.x();
    if (align & Qt::AlignHCenter) {
        // Half of the free room goes to each side: 78 wide with a text of 50 starts 14 in. A text
        // wider than the room gives a negative shift, so 40 with a text of 50 starts 5 to the left
        // and sticks out equally at both ends.
        x += (inner.width() - size.width()) / 2;
    } else if (align & Qt::AlignRight) {
        x += inner.width() - size.width();
    }
    qreal y = inner.y();
    if (align & Qt::AlignVCenter) {
        y += (inner.height() - size.height()) / 2;
    } else if (align & Qt::AlignBottom) {
        y += inner.height() - size.height();
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(QPointF(x, y), text);
}

} // namespace vorla::ui
