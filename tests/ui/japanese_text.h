// Whether a text shown in English still holds Japanese: the check of every translated window.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace vorla::testing {

// A character that only Japanese text has: kana, kanji, the ideographic space and punctuation,
// the squared units (㎜, ㎡, ㎞), the full-width and half-width forms. Greek letters and the
// signs of the symbols (γcb, ≤, √) are not.
inline bool isJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3300 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

inline bool hasJapanese(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        if (isJapanese(c)) {
            return true;
        }
    }
    return false;
}

// The first text of the list with a Japanese character; empty when there is none.
inline QString firstJapanese(const QStringList& texts) {
    for (const QString& text : texts) {
        if (hasJapanese(text)) {
            return text;
        }
    }
    return {};
}

// The texts one part shows or names of itself: its name, description, title and tip, and as
// its kind has them its group title, the items of a choice, its tabs, its label or button text,
// its menu's title.
inline QStringList partTexts(const QWidget* w) {
    QStringList texts{w->accessibleName(), w->accessibleDescription(), w->windowTitle(),
                      w->toolTip()};
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        texts << g->title();
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) {
            texts << c->itemText(i);
        }
    }
    if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            texts << t->tabText(i) << t->tabToolTip(i);
        }
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        texts << l->text();
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        texts << b->text();
    }
    if (const auto* m = qobject_cast<const QMenu*>(w)) {
        texts << m->title();
    }
    return texts;
}

// Every text a window shows or names of itself, hidden parts too (a branch not taken now): its
// title and name, the texts of each of its parts, its actions (item, tip, status tip) and menus;
// none of the parts inside `apart` (a part whose texts are another's, checked on their own).
inline QStringList windowTexts(const QWidget* window, const QWidget* apart = nullptr) {
    QStringList texts{window->windowTitle(), window->accessibleName()};
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!apart || !apart->isAncestorOf(w)) {
            texts << partTexts(w);
        }
    }
    for (const QAction* a : window->findChildren<QAction*>()) {
        texts << a->text() << a->toolTip() << a->statusTip();
    }
    return texts;
}

} // namespace vorla::testing
