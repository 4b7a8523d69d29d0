// A step form in a translation grows to its texts: the template's rects were laid out for the
// Japanese texts, and the English ones are longer.
#include "ui/step_dialog.h"

#include "ui/wrapping_button.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace vorla::ui {

namespace {

// Whether the form shows a translation of its template's texts, which were laid out for
// Japanese (the source language).
bool inTranslation() {
    return QCoreApplication::translate("vorla::ui::StepDialog", "中断") != QStringLiteral("中断");
}

// The width a control needs for its text on one line, or 0 where its text wraps or it has
// none.
int neededWidth(const QWidget* w) {
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title starts a little right of the frame's corner and needs that room again at
        // the other end.
        return g->title().isEmpty() ? 0 : g->fontMetrics().horizontalAdvance(g->title()) + 16;
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty()) {
            return 0;
        }
        const QMargins m = l->contentsMargins();
        return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + m.left() +
               m.right();
    }
    if (const auto* p = qobject_cast<const QPushButton*>(w)) {
        QString text = p->text();
        text.remove(QLatin1Char('&')); // the mnemonic's mark takes no room
        return text.isEmpty() ? 0 : p->fontMetrics().horizontalAdvance(text) + 12;
    }
    if (dynamic_cast<const WrappingButton<QRadioButton>*>(w) ||
        dynamic_cast<const WrappingButton<QCheckBox>*>(w)) {
        return 0;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        return b->sizeHint().width();
    }
    return 0;
}

// The height a wrapped text needs at the control's width, or 0 where it does not wrap.
int neededHeight(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
        return l->heightForWidth(l->width());
    }
    if (auto* r = dynamic_cast<WrappingButton<QRadioButton>*>(w)) {
        return r->neededHeight();
    }
    if (auto* c = dynamic_cast<WrappingButton<QCheckBox>*>(w)) {
        return c->neededHeight();
    }
    return 0;
}

} // namespace

void StepDialog::growToTexts() {
    if (!inTranslation()) {
        return; // the template's geometry, as it was laid out for these texts
    }
    QList<QWidget*> ordered = templateRects_.keys();
    std::sort(ordered.begin(), ordered.end(),
              [this](QWidget* a, QWidget* b) { return order_.value(a) < order_.value(b); });
    QHash<QWidget*, QRect> rects;
    for (QWidget* w : ordered) {
        rects.insert(w, templateRects_.value(w).first);
    }
    // Room inserted at a line of the form: what lies beyond it moves, a frame that reaches
    // across it (around the control that needs the room) grows.
    // A control other than a frame that reaches across the line keeps its size: what moved
    // away from it leaves room, never covers it.
    const auto insertColumn = [&](int x, int extra) {
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            QRect& r = it.value();
            if (r.left() >= x) {
                r.translate(extra, 0);
            } else if (r.right() >= x && qobject_cast<QGroupBox*>(it.key())) {
                r.setRight(r.right() + extra);
            }
        }
    };
    const auto insertRow = [&](int y, int extra) {
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            QRect& r = it.value();
            if (r.top() >= y) {
                r.translate(0, extra);
            } else if (r.bottom() >= y && qobject_cast<QGroupBox*>(it.key())) {
                r.setBottom(r.bottom() + extra);
            }
        }
    };
    const auto shown = [this](QWidget* w) { return !(templateRects_.value(w).second & kHidden); };
    // Single-line texts first, so that the wrapped ones wrap at the widths they end up with.
    for (QWidget* w : ordered) {
        QRect& r = rects[w];
        const int extra = shown(w) ? neededWidth(w) - r.width() : 0;
        if (extra > 0) {
            const int right = r.right();
            insertColumn(right + 1, extra);
            r.setRight(right + extra);
        }
    }
    for (QWidget* w : ordered) {
        w->setGeometry(rects.value(w));
    }
    for (QWidget* w : ordered) {
        QRect& r = rects[w];
        const int extra = shown(w) ? neededHeight(w) - r.height() : 0;
        if (extra > 0) {
            const int bottom = r.bottom();
            insertRow(bottom + 1, extra);
            r.setBottom(bottom + extra);
            for (QWidget* moved : ordered) {
                moved->setGeometry(rects.value(moved));
            }
        }
    }
}

} // namespace vorla::ui
