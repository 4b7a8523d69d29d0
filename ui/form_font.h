// The font of the forms and dialogs. In Japanese it is "ＭＳ Ｐゴシック" at 9 points. No Linux
// font has that name; it is mapped to the metric-compatible proportional face IPAPGothic, then
// Noto Sans CJK JP, so that one proportional face draws every text and gives the dialog-unit
// base units. In English it is the Latin sans face DejaVu Sans at 8 points: the Japanese face
// draws Greek symbols and "…" with full-width glyphs ("γ i", "α d"), and the Latin face at 8
// points has the same base units (7 × 13 pixels at 96 dpi) as the Japanese one at 9, so the
// forms keep their rects. The font names the first of its faces that is installed, so that
// no search through the fallback faces is made for a family that is not there.
#pragma once

#include <QFont>
#include <QStringList>

namespace vorla::ui {

inline constexpr const char* kFormFontFamily = "ＭＳ Ｐゴシック";
inline constexpr int kFormFontPoints = 9;
inline constexpr const char* kLatinFormFace = "DejaVu Sans";
inline constexpr int kLatinFormFontPoints = 8;

// The face the forms draw with: the Japanese one, or the Latin one for a translation.
enum class FormFace { Japanese, Latin };

// Registers the substitutes of the form font's family; safe to call more than once.
void installFormFontSubstitutes();

// The faces the form font's family stands for, in the order they are preferred.
QStringList formFontFaces();

// Chooses the face of the form font from now on (the language's); Japanese until then.
void setFormFace(FormFace face);
FormFace formFace();

// The form font in the chosen face: unhinted (the outlines as designed, with the same
// advances, and no glyph through FreeType's autohinter), with the family's substitutes
// installed for fonts that name it.
QFont formFont();

} // namespace vorla::ui
