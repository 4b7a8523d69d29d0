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
int neededWidth(QWidget* w) {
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
    const auto apply = [&] {
        for (QWidget* w : ordered) {
            w->setGeometry(rects.value(w));
        }
    };
    // Room for a control: so many pixels more beyond its right edge (wider) or its bottom edge
    // (taller). What lies beyond that line moves; a frame that reaches across it (around the
    // control) grows; another control across it keeps its size, as what moved away from it
    // leaves room and never covers it.
    const auto makeRoom = [&](QWidget* grown, bool wider, int extra) {
        const QRect& g = rects[grown];
        const int line = (wider ? g.right() : g.bottom()) + 1;
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            QRect& r = it.value();
            const int end = wider ? r.right() : r.bottom();
            if ((wider ? r.left() : r.top()) >= line) {
                r.translate(wider ? extra : 0, wider ? 0 : extra);
            } else if (it.key() == grown || (end >= line && qobject_cast<QGroupBox*>(it.key()))) {
                wider ? r.setRight(end + extra) : r.setBottom(end + extra);
            }
        }
        apply();
    };
    const auto growTo = [&](bool wider, int (*needed)(QWidget*)) {
        for (QWidget* w : ordered) {
            const QRect& r = rects[w];
            const bool shown = !(templateRects_.value(w).second & kHidden);
            const int extra = shown ? needed(w) - (wider ? r.width() : r.height()) : 0;
            if (extra > 0) {
                makeRoom(w, wider, extra);
            }
        }
    };
    // Single-line texts first, so that the wrapped ones wrap at the widths they end up with.
    apply();
    growTo(true, neededWidth);
    growTo(false, neededHeight);
}

} // namespace vorla::ui
