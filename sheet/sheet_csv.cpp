// CSV of the boxes and of the sheet's rows.
#include "sheet/sheet_csv.h"

#include <charconv>
#include <cmath>

namespace vorla {

namespace {

// Writes the result boxes and the calculation sheet as one CSV text. calcSheetCsv emits three
// blocks in order: the boxes with displayed text and full value, the rows of each section with its
// mark, and the summary. Every line goes through csvLine and so through csvField, which keeps the
// quoting in one place. Full values are found by way of the box table, whose binding names the
// record field behind a box.
std::string shortest(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    }
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back to the same double,
    // which fits well within 32 characters. It writes no terminating zero, so the end comes from
    // result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A copy box resolves to the row of the box it copies, so both lead to the same record field;
// nullptr means the table knows no such box.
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
    // Text without a comma, quote or line break stays bare. Otherwise a"b comes out as "a""b".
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
    if (!row) {
        return {};
    }
    const BoxBinding& b = row->binding;
    // The binding holds member pointers, and a null one means the box is not of that kind; with
    // neither set, the value stays empty.
    if (b.number) {
        return shortest(record.*b.number);
    }
    if (b.integer) {
        return std::to_string(record.*b.integer);
    }
    return {};
}

std::string calcSheetCsv(const CalcSheet& sheet, const VerificationRecord& record,
                         const std::function<std::string(Box)>& boxText) {
    std::string csv = "\xEF\xBB\xBF"; // byte order mark
    csv += csvLine({"ID", "欄", "ラベル", "表示", "値"});
    for (const BoxRow& row : kResultBoxes) {
        if (row.id == kHiddenBox) {
            continue;
        }
        // The test of boxText matters: calling an empty std::function throws, so without a
        // callback the column is left blank.
        csv += csvLine({std::to_string(static_cast<int>(row.id)),
                        std::string(kResultPanels[static_cast<std::size_t>(row.panel)].title),
                        std::string(row.label), boxText ? boxText(row.id) : std::string(),
                        fullValueOfBox(row.id, record)});
    }
    csv += "\r\n";
    csv +=
        csvLine({"項目", "状態", "記号", "意味", "式", "数値の代入", "結果", "単位", "ID", "値"});
    if (sheet.run == 0) {
        csv += csvLine({std::string(kNoRunText)});
        return csv;
    }
    for (const auto& section : sheet.sections) {
        const std::string mark = sectionMark(*section, sheet.run);
        // Remarks are written before the rows, so a section that was not computed still shows
        // them. Such a section then gets one line with title and mark.
        for (const std::string& remark : section->remarks) {
            csv += csvLine({section->title, mark, "備考", plainText(remark)});
        }
        if (section->rows.empty()) {
            csv += csvLine({section->title, mark});
            continue;
        }
        for (const SheetRow& r : section->rows) {
            // NaN marks a row with no number behind it and gives an empty last field; r.result and
            // r.unit are passed without stripping markup.
            csv += csvLine({section->title, mark, plainText(r.symbol), plainText(r.meaning),
                            plainText(r.formula), plainText(r.substituted), r.result, r.unit,
                            r.boxId ? std::to_string(r.boxId) : std::string(),
                            std::isnan(r.value) ? std::string() : shortest(r.value)});
        }
    }
    // Summary lines reuse the columns of the header above: the comparison stands under 式, the
    // ratio under 数値の代入 and the verdict under 結果.
    for (const SummaryRow& r : sheet.summary) {
        csv += csvLine({sheet.summaryTitle, r.governing ? "支配的" : "", r.item, "",
                        plainText(r.text), r.ratio, r.verdict});
    }
    return csv;
}

} // namespace vorla
