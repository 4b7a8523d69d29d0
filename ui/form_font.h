// The font of the forms and dialogs, "ＭＳ Ｐゴシック" at 9 points. No Linux font has that
// name; it is mapped to the metric-compatible proportional face IPAPGothic, then Noto Sans CJK
// JP, so that one proportional face draws every text and gives the dialog-unit base units.
#pragma once

#include <QFont>

namespace vorla::ui {

inline constexpr const char* kFormFontFamily = "ＭＳ Ｐゴシック";
inline constexpr int kFormFontPoints = 9;

// Registers the substitutes of the form font's family; safe to call more than once.
void installFormFontSubstitutes();

// The form font, with its substitutes installed.
QFont formFont();

} // namespace vorla::ui
