// Flat variants of Fusion's tall fills: group box frames and scroll bars, in Fusion's colours;
// the tree's lines and the read-only look of the forms' entries.
#include "ui/vorla_style.h"

#include "ui/png_icon.h"
#include "ui/step_window.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace vorla::ui {

namespace {

// Fusion's space above a group box frame without a title.
constexpr int kGroupBoxTopMargin = 3;

void drawArrowButton(const QStyle* style, QStyle::PrimitiveElement arrow, const QRect& rect,
                     bool pressed, const QStyleOption& option, QPainter* painter,
                     const QWidget* widget) {
    if (!rect.isValid()) {
        return;
    }
    const QColor window = option.palette.window().color();
    painter->fillRect(rect, pressed ? window.darker(110) : window.lighter(104));
    QStyleOption arrowOption = option;
    arrowOption.rect = rect.adjusted(3, 3, -3, -3);
    style->drawPrimitive(arrow, &arrowOption, painter, widget);
}

// Dots every other pixel, as the tree lines of the desktop the forms were made for.
void dottedHorizontal(QPainter* painter, int x1, int x2, int y) {
    for (int x = x1; x <= x2; x += 2) {
        painter->drawPoint(x, y);
    }
}

void dottedVertical(QPainter* painter, int x, int y1, int y2) {
    for (int y = y1; y <= y2; y += 2) {
        painter->drawPoint(x, y);
    }
}

// Fusion's outline colours.
QColor outlineOf(const QPalette& palette) {
    return palette.window().color().darker(140);
}
QColor highlightedOutlineOf(const QPalette& palette) {
    QColor c = palette.highlight().color().darker(125);
    if (c.value() > 160) {
        c.setHsl(c.hue(), c.saturation(), 160);
    }
    return c;
}

// `over` laid on `under` with `alpha` of 255: the opaque colour a translucent one leaves.
QColor blended(const QColor& over, const QColor& under, int alpha) {
    const auto mix = [alpha](int a, int b) { return b + (a - b) * alpha / 255; };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
                  mix(over.blue(), under.blue()));
}

// A one-pixel ring inside `r` in `colour`, its corner pixels left out and the pixels next to
// them at half strength over `under`: Fusion's rounded outline without antialiased curves.
void drawRing(QPainter* painter, const QRect& r, const QColor& colour, const QColor& under) {
    if (r.width() < 4 || r.height() < 4) {
        return;
    }
    painter->fillRect(QRect(r.left() + 2, r.top(), r.width() - 4, 1), colour);
    painter->fillRect(QRect(r.left() + 2, r.bottom(), r.width() - 4, 1), colour);
    painter->fillRect(QRect(r.left(), r.top() + 2, 1, r.height() - 4), colour);
    painter->fillRect(QRect(r.right(), r.top() + 2, 1, r.height() - 4), colour);
    const QColor soft = blended(colour, under, 128);
    for (const QPoint& p : {QPoint(r.left() + 1, r.top()), QPoint(r.left(), r.top() + 1),
                            QPoint(r.right() - 1, r.top()), QPoint(r.right(), r.top() + 1),
                            QPoint(r.left() + 1, r.bottom()), QPoint(r.left(), r.bottom() - 1),
                            QPoint(r.right() - 1, r.bottom()), QPoint(r.right(), r.bottom() - 1)}) {
        painter->fillRect(QRect(p, QSize(1, 1)), soft);
    }
}

bool isInsideSpinOrCombo(const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent && (parent->inherits("QAbstractSpinBox") || parent->inherits("QComboBox"));
}

} // namespace

VorlaStyle::VorlaStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void VorlaStyle::drawFlatPanel(QPainter* painter, const QRect& rect, const QPalette& palette) {
    if (rect.width() < 3 || rect.height() < 3) {
        return;
    }
    const QColor window = palette.window().color();
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    painter->fillRect(inner, window.darker(101));
    // The border without its four corner pixels, which keep the window colour: a slight
    // rounding as Fusion's frame has, without antialiased curves.
    const QColor border = window.darker(111);
    painter->fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, 1), border);
    painter->fillRect(QRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1), border);
    painter->fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), border);
    painter->fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), border);
    // A lighter inner edge along the top and the left, as Fusion's frame pixmap has.
    const QColor edge = window.darker(103);
    painter->fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), edge);
    painter->fillRect(QRect(inner.left(), inner.top() + 1, 1, inner.height() - 1), edge);
}

bool VorlaStyle::hasReadOnlyLook(const QWidget* widget) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && edit->isReadOnly() && stepFormOf(edit);
}

void VorlaStyle::drawBranchLines(const QStyleOption* option, QPainter* painter) const {
    // The branch area of one row at one level: a vertical line where a later sibling follows
    // (State_Sibling) or through to this row's item (State_Item), and a horizontal line to
    // the item. An item with children gets no expand button.
    const QRect r = option->rect;
    const int midX = r.left() + r.width() / 2;
    const int midY = r.top() + r.height() / 2;
    // Every line starts on an even pixel of the view, so that the dots of neighbouring rows
    // continue one another.
    const auto even = [](int v) { return v + (v & 1); };
    painter->save();
    painter->setPen(option->palette.color(QPalette::Dark));
    if (option->state & State_Item) {
        dottedHorizontal(painter, even(midX), r.right(), midY);
        dottedVertical(painter, midX, even(r.top()),
                       (option->state & State_Sibling) ? r.bottom() : midY);
    } else if (option->state & State_Sibling) {
        dottedVertical(painter, midX, even(r.top()), r.bottom());
    }
    painter->restore();
}

void VorlaStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == PE_IndicatorBranch) {
        drawBranchLines(option, painter);
        return;
    }
    if (element == PE_PanelLineEdit && !isInsideSpinOrCombo(widget)) {
        QStyleOptionFrame frame;
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            frame = *f;
        } else {
            frame.QStyleOption::operator=(*option);
        }
        if (hasReadOnlyLook(widget)) {
            frame.palette.setBrush(QPalette::Base, option->palette.brush(QPalette::Window));
        }
        drawFlatLineEdit(&frame, painter);
        return;
    }
    if (element == PE_FrameLineEdit) {
        drawFlatLineEditFrame(option, painter);
        return;
    }
    if (element == PE_FrameGroupBox) {
        // The frame starts below the title, as Fusion places it.
        int top = kGroupBoxTopMargin;
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        if (!group || group->isCheckable() || !group->title().isEmpty()) {
            top += std::max(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                            option->fontMetrics.height());
        }
        drawFlatPanel(painter, option->rect.adjusted(0, top, 0, 0), option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void VorlaStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            drawFlatScrollBar(bar, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void VorlaStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    if (element == CE_ToolBar && bar && bar->toolBarArea == Qt::TopToolBarArea &&
        (option->state & State_Horizontal) && widget &&
        qobject_cast<const QMainWindow*>(widget->parentWidget())) {
        drawFlatToolBar(bar, painter);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Fusion's main window tool bar, row by row in opaque colours: its gradient from a little
// lighter than the window down to the window's colour, the light line at the top, and at the
// bottom a light line under a dark one (the last line of bars) or one dark line. Fusion draws
// the lines translucent, which Qt blends over its thread pool for a bar as wide as the window.
void VorlaStyle::drawFlatToolBar(const QStyleOptionToolBar* option, QPainter* painter) const {
    const QRect r = option->rect;
    const QColor window = option->palette.window().color();
    const QColor top = window.lighter(104);
    const int rows = r.height();
    const auto rowColour = [&](int row) {
        const int t = rows > 1 ? 255 * row / (rows - 1) : 255;
        return blended(window, top, t);
    };
    for (int row = 0; row < rows; ++row) {
        painter->fillRect(QRect(r.left(), r.top() + row, r.width(), 1), rowColour(row));
    }
    const QColor light(255, 255, 255);
    const QColor dark(0, 0, 0);
    const auto line = [&](int row, const QColor& colour, int alpha) {
        if (row >= 0 && row < rows) {
            painter->fillRect(QRect(r.left(), r.top() + row, r.width(), 1),
                              blended(colour, rowColour(row), alpha));
        }
    };
    if (option->positionOfLine == QStyleOptionToolBar::End ||
        option->positionOfLine == QStyleOptionToolBar::OnlyOne) {
        line(rows - 1, light, 90);
        line(rows - 2, dark, 60);
    } else {
        line(rows - 1, dark, 60);
    }
    line(0, light, 90);
}

QRect VorlaStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl part, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const GroupBoxKey key{int(part),
                          box->rect,
                          int(box->textAlignment),
                          int(box->features),
                          int(box->subControls),
                          box->lineWidth,
                          int(box->direction),
                          box->fontMetrics.height(),
                          widget ? widget->font() : QFont(),
                          box->text};
    auto it = groupBoxRects_.constFind(key);
    if (it != groupBoxRects_.constEnd()) {
        return *it;
    }
    if (groupBoxRects_.size() > 512) {
        groupBoxRects_.clear(); // many sizes seen (a window resized): start again
    }
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    groupBoxRects_.insert(key, rect);
    return rect;
}

QIcon VorlaStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
    const auto images = [](const char* name, std::initializer_list<int> sizes) {
        QStringList files;
        for (int size : sizes) {
            files << QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                         .arg(QLatin1String(name))
                         .arg(size);
        }
        return ui::pngIcon(files);
    };
    const bool rtl =
        (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    QIcon own;
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        own = images(rtl ? "toolbar-ext-h-rtl" : "toolbar-ext-h", {8, 16, 32});
    } else if (icon == SP_ToolBarVerticalExtensionButton) {
        own = images("toolbar-ext-v", {5, 10, 20});
    }
    return own.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : own;
}

// A line edit's panel: its base colour inside the frame, then the frame.
void VorlaStyle::drawFlatLineEdit(const QStyleOptionFrame* option, QPainter* painter) const {
    painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.base());
    if (option->lineWidth > 0) {
        proxy()->drawPrimitive(PE_FrameLineEdit, option, painter);
    }
}

// Fusion's line edit frame in opaque colours: the outline (the highlight's while focused, with
// a soft inner ring) and the faint shadow under its top edge.
void VorlaStyle::drawFlatLineEditFrame(const QStyleOption* option, QPainter* painter) const {
    const QRect r = option->rect;
    const QColor window = option->palette.window().color();
    const QColor base = option->palette.base().color();
    const bool focus = option->state & State_HasFocus;
    const QColor outline =
        focus ? highlightedOutlineOf(option->palette) : outlineOf(option->palette);
    drawRing(painter, r, outline, window);
    if (focus) {
        drawRing(painter, r.adjusted(1, 1, -1, -1), blended(outline, base, 40), base);
    }
    painter->fillRect(QRect(r.left() + 2, r.top() + 1, r.width() - 4, 1),
                      blended(Qt::black, base, 18));
}

void VorlaStyle::drawFlatScrollBar(const QStyleOptionSlider* option, QPainter* painter,
                                   const QWidget* widget) const {
    const bool horizontal = option->orientation == Qt::Horizontal;
    const QColor window = option->palette.window().color();
    const QRect all = option->rect;
    painter->fillRect(all, window.darker(104)); // the groove
    // The line that parts the bar from what it scrolls.
    const QColor line = window.darker(122);
    painter->fillRect(horizontal ? QRect(all.left(), all.top(), all.width(), 1)
                                 : QRect(all.left(), all.top(), 1, all.height()),
                      line);

    const auto rect = [&](SubControl sc) {
        return proxy()->subControlRect(CC_ScrollBar, option, sc, widget);
    };
    const auto pressed = [&](SubControl sc) {
        return (option->activeSubControls & sc) && (option->state & State_Sunken);
    };
    const QRect sub = rect(SC_ScrollBarSubLine);
    const QRect add = rect(SC_ScrollBarAddLine);
    QStyleOption arrows = *option;
    arrows.state &= ~State_Sunken;
    drawArrowButton(proxy(), horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp,
                    sub.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, 0, 0),
                    pressed(SC_ScrollBarSubLine), arrows, painter, widget);
    drawArrowButton(proxy(), horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown,
                    add.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, 0, 0),
                    pressed(SC_ScrollBarAddLine), arrows, painter, widget);
    const QColor separator = window.darker(112);
    if (sub.isValid()) {
        painter->fillRect(horizontal ? QRect(sub.right(), sub.top() + 1, 1, sub.height() - 1)
                                     : QRect(sub.left() + 1, sub.bottom(), sub.width() - 1, 1),
                          separator);
    }
    if (add.isValid()) {
        painter->fillRect(horizontal ? QRect(add.left(), add.top() + 1, 1, add.height() - 1)
                                     : QRect(add.left() + 1, add.top(), add.width() - 1, 1),
                          separator);
    }

    const QRect slider = rect(SC_ScrollBarSlider);
    if (slider.isValid() && (option->state & State_Enabled) && option->maximum > option->minimum) {
        // A light handle in the grey groove, framed as Fusion's.
        const QRect body = horizontal ? slider.adjusted(0, 1, 0, 0) : slider.adjusted(1, 0, 0, 0);
        const bool hover =
            (option->activeSubControls & SC_ScrollBarSlider) && (option->state & State_MouseOver);
        QColor fill = window.lighter(105);
        if (pressed(SC_ScrollBarSlider)) {
            fill = window.darker(106);
        } else if (hover) {
            fill = window.lighter(102);
        }
        painter->fillRect(body, line);
        painter->fillRect(horizontal ? body.adjusted(1, 0, -1, -1) : body.adjusted(0, 1, -1, -1),
                          fill);
    }
}

} // namespace vorla::ui
