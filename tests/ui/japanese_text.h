// Whether a text shown in English still holds Japanese: the check of every translated window.
#pragma once

#include <QString>
#include <QStringList>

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

} // namespace vorla::testing
