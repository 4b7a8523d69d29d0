// The calculation sheet as CSV: one table of fixed columns (section, symbol, meaning, formula,
// substitution, result text, full value, unit, run): the rows of every section, the summary,
// then the boxes of the result form that the last run wrote (ID, label, text, full value). UTF-8
// with a byte order mark, so that a spreadsheet opens the Japanese texts correctly; fields quoted
// as RFC 4180 asks (CRLF line ends, a field with a comma, quote or line break in quotes, quotes
// doubled).
#pragma once

#include "record/result_boxes.h"
#include "record/verification_record.h"
#include "sheet/calc_sheet.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// One CSV field, quoted when it must be.
std::string csvField(std::string_view text);
std::string csvLine(const std::vector<std::string>& fields);

// The full value behind a box: its record field (for a copy box, the field of the box it
// copies) in the shortest text that reads back to the same double; empty for a text field.
std::string fullValueOfBox(Box box, const VerificationRecord& record);

// The whole file: `boxText` gives the text each box shows now.
// With `translate`, the file's own words (the headers, the states, the result form's panels and
// labels) in the screen's language; the sheet is given in it already (translatedSheet).
std::string calcSheetCsv(const CalcSheet& sheet, const VerificationRecord& record,
                         const std::function<std::string(Box)>& boxText,
                         const SheetTranslation& translate = {});

} // namespace vorla
