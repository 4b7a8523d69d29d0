// The calculation sheet in the screen's language. The sheet is built in Japanese, its texts
// marked with VORLA_TEXT under "Sheet" where they are written; the screen gives the catalogue's
// translation and gets a copy of the sheet with every text translated. A text that is built of
// marked pieces and values (a formula with "より", a W/C with "（計算値 …）") is translated by its
// marked pieces under "SheetWords", the longest first; symbols, numbers and formulas stay.
#pragma once

#include "sheet/calc_sheet.h"

#include <string>
#include <string_view>

namespace vorla {

// One text of the sheet: the whole text's translation under "Sheet" (the section titles under
// "StepTree"), else the text with its marked pieces translated. Without a translation, as it is.
std::string translatedSheetText(std::string_view text, const SheetTranslation& translate);

// The sheet with every text through translatedSheetText; numbers, box IDs and states as they are.
CalcSheet translatedSheet(const CalcSheet& sheet, const SheetTranslation& translate);

} // namespace vorla
