// CSV of the boxes and of the sheet's rows.
#include "sheet/sheet_csv.h"

#include "numbers/number_text.h"
#include "numbers/significant_text.h"
#include "procedure/box_table.h"
#include "record/translatable.h"

#include <charconv>
#include <cmath>

namespace vorla {

namespace {

// Writes the calculation sheet as a single CSV table in which sections, summary and result boxes
// share the same nine columns. calcSheetCsv appends the lines in reading order: header, state of
// the run, each section with its mark, remarks and rows, then the summary and the boxes written by
// the last run. Each of these lines passes through csvLine and csvField, which do the quoting. For
// a box, boxBehind finds the table row it belongs to, also when the box is a copy, and
// fullValueOfBox reads the unrounded value from the record through that row's binding.
const BoxRow* boxBehind(Box box) {
    for (const BoxRow& row : kResultBoxes) {
        if (row.id == box) {
            return &row;
        }
        for (Box copy : row.copies) {
            if (copy == box) {
                return &row;
            }
        }
    }
    return nullptr;
}

} // namespace

std::string csvField(std::string_view text) {
    // Quotes just the fields that need it: those with a comma, a quote or a line break. Inside, a
    // quote is doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    return quoted + '"';
}

// Empty fields still get their commas, which keeps the later columns in place.
std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += csvField(fields[i]);
    }
    return line + "\r\n";
}

std::string fullValueOfBox(Box box, const VerificationRecord& record) {
    const BoxRow* row = boxBehind(box);
    // Gives an empty text for a box that is not in the table, as it does below for one bound to
    // neither a number nor an integer. A copy gives the value of the box it repeats.
    if (!row) {
        return {};
    }
    const BoxBinding& b = row->binding;
    if (b.number) {
        return roundTripText(record.*b.number);
    }
    if (b.integer) {
        return std::to_string(record.*b.integer);
    }
    return {};
}

namespace {

// The fixed columns of the one table: every line has all of them.
struct CsvRow {
    // The order matters in three places: the header line, the designated initializers, which must
    // follow the declaration, and the section rows, which are filled by position. A new column has
    // to be added to each of them and to line().
    std::string section{}, symbol{}, meaning{}, formula{}, substituted{}, result{}, value{}, unit{},
        run{};

    std::string line() const {
        return csvLine({section, symbol, meaning, formula, substituted, csvNumberText(result),
                        value, unit, run});
    }
};

// NaN is how a row says that it has no number, so it becomes an empty cell. Infinity does not
// count as missing and is passed on as a value.
std::string valueText(double value) {
    return std::isnan(value) ? std::string() : roundTripText(value);
}

} // namespace

std::string calcSheetCsv(const CalcSheet& sheet, const VerificationRecord& record,
                         const std::function<std::string(Box)>& boxText,
                         const SheetTranslation& translate) {
    // Without a translation function the source text itself is used. The context goes along
    // because the headings, panel titles and box labels belong to different groups of texts.
    const auto text = [&](const char* context, std::string_view source) {
        return translate ? translate(context, source) : std::string(source);
    };
    const auto tx = [&](std::string_view source) { return text("Sheet", source); };
    // Lets spreadsheet programs recognize the text as UTF-8, without which the Japanese headings
    // may be misread.
    std::string csv = "\xEF\xBB\xBF"; // byte order mark
    csv += csvLine({tx(VORLA_TEXT("Sheet", "節")), tx(VORLA_TEXT("Sheet", "記号")),
                    tx(VORLA_TEXT("Sheet", "意味")), tx(VORLA_TEXT("Sheet", "式")),
                    tx(VORLA_TEXT("Sheet", "数値の代入")), tx(VORLA_TEXT("Sheet", "結果")),
                    tx(VORLA_TEXT("Sheet", "値")), tx(VORLA_TEXT("Sheet", "単位")),
                    tx(VORLA_TEXT("Sheet", "実行"))});
    // Before the first run there is nothing to list: the file consists of the header and one line
    // that says so.
    if (sheet.run == 0) {
        csv += CsvRow{.meaning = tx(kNoRunText)}.line();
        return csv;
    }
    const std::string lastRun = std::to_string(sheet.run);
    if (const std::string note = abortedRunNote(sheet, translate); !note.empty()) {
        csv += CsvRow{.symbol = tx(VORLA_TEXT("Sheet", "状態")),
                      .meaning = note,
                      .run = std::to_string(sheet.abortedRun)}
                   .line();
    }
    for (const auto& section : sheet.sections) {
        // A section with run 0 gets an empty cell, not a "0" that would look like a run's number.
        const std::string run = section->run ? std::to_string(section->run) : std::string();
        const std::string mark = sectionMark(*section, sheet.run, translate);
        if (!mark.empty()) {
            // Not verified, or kept from an earlier run: said before its rows.
            csv += CsvRow{.section = section->title,
                          .symbol = tx(VORLA_TEXT("Sheet", "状態")),
                          .meaning = mark,
                          .run = run}
                       .line();
        }
        for (const std::string& remark : section->remarks) {
            csv += CsvRow{.section = section->title,
                          .symbol = tx(VORLA_TEXT("Sheet", "備考")),
                          .meaning = plainText(remark),
                          .run = run}
                       .line();
        }
        for (const SheetRow& r : section->rows) {
            // Filled by position, so the values must stand in the order of the members. Markup is
            // stripped from the columns that carry subscripts; the texts themselves are written as
            // stored, without a translation here.
            csv += CsvRow{section->title,
                          plainText(r.symbol),
                          plainText(r.meaning),
                          plainText(r.formula),
                          plainText(r.substituted),
                          r.result,
                          valueText(r.value),
                          r.unit,
                          run}
                       .line();
        }
    }
    for (const SummaryRow& r : sheet.summary) {
        csv += CsvRow{.section = sheet.summaryTitle,
                      .symbol = r.item,
                      .meaning = r.governing ? tx(VORLA_TEXT("Sheet", "支配的")) : std::string(),
                      .substituted = plainText(r.text),
                      .result = r.verdict.empty() ? r.ratio : r.verdict,
                      .value = valueText(r.value),
                      .run = lastRun}
                   .line();
    }
    // The boxes of the main form that the last run wrote; the others show an earlier run's
    // texts and are left out.
    for (const BoxRow& row : kResultBoxes) {
        const auto written = sheet.boxRuns.find(static_cast<int>(row.id));
        // The test for a missing entry must stand before the one that reads its run, since the end
        // iterator may not be dereferenced.
        if (row.id == kHiddenBox || written == sheet.boxRuns.end() ||
            written->second != sheet.run) {
            continue;
        }
        // The result is the text as the box shows it, the value the full number from the record.
        // With 1.38 in the box and 1.3812 in the record, the line carries both. Without a boxText
        // function the result stays empty.
        csv += CsvRow{.section = tx(VORLA_TEXT("Sheet", "結果の欄：")) +
                                 text("PanelTitle",
                                      kResultPanels[static_cast<std::size_t>(row.panel)].title),
                      .symbol = std::to_string(static_cast<int>(row.id)),
                      .meaning = text("BoxLabel", row.label),
                      .result = boxText ? boxText(row.id) : std::string(),
                      .value = fullValueOfBox(row.id, record),
                      .run = lastRun}
                   .line();
    }
    return csv;
}

} // namespace vorla
