// The font of the forms and dialogs, "ＭＳ Ｐゴシック" at 9 points. No Linux font has that
// name; it is mapped to the metric-compatible proportional face IPAPGothic, then Noto Sans CJK
// JP, so that one proportional face draws every text and gives the dialog-unit base units.
// The font names the first of those faces that is installed, so that no search through the
// fallback faces is made for a family that is not there.
#pragma once

#include <QFont>
#include <QStringList>

namespace vorla::ui {

inline constexpr const char* kFormFontFamily = "ＭＳ Ｐゴシック";
inline constexpr int kFormFontPoints = 9;

// Registers the substitutes of the form font's family; safe to call more than once.
void installFormFontSubstitutes();

// The faces the form font's family stands for, in the order they are preferred.
QStringList formFontFaces();

// The form font: its faces, unhinted (the outlines as designed, with the same advances, and
// no glyph through FreeType's autohinter), with the family's substitutes installed for
// fonts that name it.
QFont formFont();

} // namespace vorla::ui
