// Rich and plain text of the calculation sheet.
#include "app/sheet_text.h"
#include "app/title_block.h"
#include "sheet/sheet_translation.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <iterator>

namespace vorla::app {

namespace {

// Column widths in percent, the same in every section so that the tables line up.
const int kSheetWidths[] = {8, 17, 30, 27, 9, 9};
// These four add up to 100, as do the six above. The printed pages use the same proportions as
// fractions in sheet_pages.cpp, so a change here should be made there too.
const int kSummaryWidths[] = {18, 56, 12, 14};

// Titles are plain text and are escaped here; the cells must already be HTML and go in unchanged.
// `strong` marks the bold rows by index and may be shorter than `rows`: a row without an entry is
// set in normal weight.
QString tableHtml(const QStringList& titles, const QList<QStringList>& rows,
                  const QList<bool>& strong = {}) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "width=\"100%\" style=\"border-collapse:collapse\"><tr>");
    // The number of titles picks the widths. Six titles mean a section's table; any other number
    // reads the summary's array, which has four entries, so more than four would run past its end.
    const int* widths = titles.size() == 6 ? kSheetWidths : kSummaryWidths;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        html +=
            QStringLiteral("<th bgcolor=\"#e8e8e8\" align=\"left\" width=\"%1%\">").arg(widths[i]) +
            titles[i].toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool bold = i < strong.size() && strong[i];
        html += bold ? QStringLiteral("<tr style=\"font-weight:bold\">") : QStringLiteral("<tr>");
        const QStringList& cells = rows[i];
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // The result column is right-aligned like the boxes of the form.
            const bool result = c == 4 && cells.size() == 6;
            html += result ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>");
            html += cells[c] + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Cells must already be plain text. An empty cell still gets its tab, so the columns after it keep
// their places.
QString plainRow(const QStringList& cells) {
    return cells.join(QLatin1Char('\t'));
}

// Greek letters and the signs of the formulas are set in DejaVu Sans: the form font has them
// only as full-width glyphs, which stand apart from their subscripts.
bool isFormulaSign(QChar c) {
    // One UTF-16 unit is enough, since all these signs lie below U+10000. For example φ (U+03C6)
    // falls in the Greek range, while "+" and the digits stay in the form font.
    const char16_t u = c.unicode();
    return (u >= 0x0370 && u <= 0x03FF) || u == 0x221A || u == 0x2264 || u == 0x2212 ||
           u == 0x00D7 || u == 0x00B7 || u == 0x2192;
}

// Cuts the text into stretches that are wholly signs or wholly other characters and escapes each
// by itself. "a × b" gives "a ", then "×" in a span, then " b". An empty run gives an empty
// string.
QString escapedRun(const QString& run) {
    QString html;
    qsizetype i = 0;
    while (i < run.size()) {
        qsizetype j = i;
        const bool sign = isFormulaSign(run[i]);
        // The first character always matches its own kind, so j moves at least one place and the
        // outer loop comes to an end.
        while (j < run.size() && isFormulaSign(run[j]) == sign) {
            ++j;
        }
        const QString part = run.mid(i, j - i).toHtmlEscaped();
        html += sign ? QStringLiteral("<span style=\"font-family:'DejaVu Sans'\">") + part +
                           QStringLiteral("</span>")
                     : part;
        i = j;
    }
    return html;
}

// A formula, a substitution or a number with its unit reads as one: its spaces become
// no-break spaces, except the one after "=", "→" or "より", and, where a long one must go on
// below, the one before an operator outside all parentheses ("(0.1 × 50)² / (…)" may break
// before "/").
// "10⁻¹⁰" after "×": the power of ten of a number such as "4.35 × 10⁻¹⁰", not an operand.
bool powerOfTen(std::string_view rest) {
    static constexpr std::string_view kSuperscripts[] = {"⁻", "⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};
    // "10⁻¹⁰" passes, while "100" and "10 + x" do not, as a superscript must follow the two digits
    // at once. Superscripts take several bytes in UTF-8, hence the comparison of prefixes instead
    // of single characters.
    if (!rest.starts_with("10")) {
        return false;
    }
    rest.remove_prefix(2);
    return std::any_of(std::begin(kSuperscripts), std::end(kSuperscripts),
                       [&](std::string_view s) { return rest.starts_with(s); });
}

// Works on the UTF-8 bytes directly. That holds because the bytes of a multi-byte character are
// never equal to a space or an ASCII parenthesis. It must run on the markup before any tags are
// added.
std::string keptTogether(std::string_view markup) {
    static constexpr std::string_view kBreakAfter[] = {"= ", "→ ", "より ", "； "};
    static constexpr std::string_view kBreakBefore = " より";
    static constexpr std::string_view kOperators[] = {" × ", " / ", " + ", " − "};
    std::string out;
    out.reserve(markup.size() + markup.size() / 4);
    // Counts open ASCII parentheses only; the braces of a subscript do not change it.
    int depth = 0;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c != ' ') {
            out += c;
            continue;
        }
        bool breaks = false;
        // The space tested is the one in front of the operator; the one behind it stays no-break,
        // so the operator moves to the new line with its operand. In "(0.1 × 50)² / (2 + 3)" the
        // "×" and "+" are at depth 1 and hold, while "/" is at depth 0 and may break. In "4.35 ×
        // 10⁻¹⁰" the depth is 0 too, but powerOfTen keeps the number whole.
        for (std::string_view op : kOperators) {
            breaks = breaks || (depth == 0 && markup.substr(i).starts_with(op) &&
                                !powerOfTen(markup.substr(i + op.size())));
        }
        breaks = breaks || markup.substr(i).starts_with(kBreakBefore);
        // Each entry ends with the space itself, so the comparison starts after.size() - 1 bytes
        // back: for "= " and a space at i = 5 it starts at 4. The size check comes first because
        // the unsigned subtraction would wrap near the start of the text.
        for (std::string_view after : kBreakAfter) {
            breaks = breaks || (i + 1 >= after.size() &&
                                markup.substr(i + 1 - after.size()).starts_with(after));
        }
        // A no-break space takes two bytes in UTF-8 instead of one, which is why the output was
        // given a quarter more room than the input.
        out += breaks ? " " : "\u00A0";
    }
    return out;
}

} // namespace

// Turns "_{" and its "}" into subscript tags and escapes the rest: "f_{ck}" becomes
// "f<sub>ck</sub>". Subscripts may be nested. An underscore without a brace, or a "}" with nothing
// open, is kept as an ordinary character.
QString markupHtml(std::string_view markup) {
    QString html;
    qsizetype depth = 0;
    QString run;
    const QString text = qs(markup);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('_') && i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
            // The text gathered so far is escaped before the tag is added, so the tag itself never
            // passes through the escaping.
            html += escapedRun(run) + QStringLiteral("<sub>");
            run.clear();
            ++depth;
            ++i;
        } else if (text[i] == QLatin1Char('}') && depth > 0) {
            html += escapedRun(run) + QStringLiteral("</sub>");
            run.clear();
            --depth;
        } else {
            run += text[i];
        }
    }
    html += escapedRun(run);
    // Subscripts still open at the end are closed here; otherwise the tag would reach into
    // whatever HTML the caller puts after this text.
    for (; depth > 0; --depth) {
        html += QStringLiteral("</sub>");
    }
    return html;
}

// The spaces stay ordinary ones here, because the plain text does not go through keptTogether.
QString markupPlain(std::string_view markup) {
    return qs(plainText(markup));
}

// The lambda looks a text up each time it is called, not when it is made, so it holds no
// translated text itself.
SheetTranslation sheetTranslation() {
    return [](const char* context, std::string_view source) {
        return ui::translated(context, source).toStdString();
    };
}

// Returns plain text, not HTML: a caller that puts a translated sentence or title into HTML has to
// escape it.
QString sheetText(std::string_view source) {
    return qs(translatedSheetText(source, sheetTranslation()));
}

// The order must match the cells of rowCellsHtml and of the plain rows in calcSheetPlainText. The
// count and the place of the result matter as well: tableHtml recognises this table by its six
// columns and right-aligns index 4, as paintSheetPages does.
QStringList sheetColumnTitles() {
    return {sheetText("記号"),       sheetText("意味"), sheetText("式"),
            sheetText("数値の代入"), sheetText("結果"), sheetText("単位")};
}

// Four titles in the order of summaryCellsHtml; with this count tableHtml takes the summary's
// widths.
QStringList summaryColumnTitles() {
    return {QCoreApplication::translate("Sheet", "項目"),
            QCoreApplication::translate("Sheet", "内容"),
            QCoreApplication::translate("Sheet", "照査比"),
            QCoreApplication::translate("Sheet", "判定")};
}

namespace {

// The spaces are settled before the tags are made. The other way round, the space inside "<span
// style=" would be replaced as well and the tag would break.
QString keptHtml(std::string_view markup) {
    return markupHtml(keptTogether(markup));
}

} // namespace

// The meaning and the unit keep their ordinary spaces and can wrap at each of them; the four
// formula-like cells wrap only where keptTogether allows it.
QStringList rowCellsHtml(const SheetRow& row) {
    return {keptHtml(row.symbol),      markupHtml(row.meaning), keptHtml(row.formula),
            keptHtml(row.substituted), keptHtml(row.result),    markupHtml(row.unit)};
}

QString remarkHtml(std::string_view remark) {
    return keptHtml(remark);
}

QString tableCaptionHtml(const CalcSheet& sheet, std::size_t section) {
    const TableNumbers numbers = tableNumbers(sheet);
    // A section without a table has the number 0 and gets an empty caption, as does an index
    // beyond the numbered sections.
    if (section >= numbers.sections.size() || numbers.sections[section] == 0) {
        return {};
    }
    return markupHtml(tableCaption(numbers.sections[section], sheet.sections[section]->caption,
                                   sheetTranslation()));
}

QString summaryCaptionHtml(const CalcSheet& sheet) {
    return markupHtml(
        tableCaption(tableNumbers(sheet).summary, sheet.summaryCaption, sheetTranslation()));
}

// The caption is joined on after arg(), so a "%1" inside it is not taken for a placeholder. The
// result is plain text, which the page layout escapes when it makes the figure's cell.
QString figureCaption(int number, const QString& caption) {
    return QCoreApplication::translate("Sheet", "図 %1　").arg(number) + caption;
}

QStringList summaryCellsHtml(const SummaryRow& row) {
    QString item = markupHtml(row.item);
    // The words mark the governing row in addition to the bold type or shading that the table
    // gives it.
    if (row.governing) {
        item += QCoreApplication::translate("Sheet", "（支配的）");
    }
    return {item, keptHtml(row.text), markupHtml(row.ratio), markupHtml(row.verdict)};
}

QString sectionTitleHtml(const SheetSection& section, int lastRun) {
    QString html = markupHtml(section.title);
    // The mark depends on the run the sheet was made for, so callers pass sheet.run. An empty mark
    // leaves the title alone, without the full-width space. Otherwise the span takes the mark out
    // of the heading's bold type.
    const std::string mark = sectionMark(section, lastRun, sheetTranslation());
    if (!mark.empty()) {
        // In the text's own colour: the reason is read, not signalled.
        html += sheetText("　") + QStringLiteral("<span style=\"font-weight:normal\">") +
                markupHtml(mark) + QStringLiteral("</span>");
    }
    return html;
}

// Returns three plain lines, or four when there is a note on an aborted run. calcSheetHtml and
// paintSheetPages escape each line; calcSheetPlainText uses them as they are.
QStringList sheetInfoLines(const CalcSheet& sheet) {
    QStringList lines{QCoreApplication::translate("Sheet", "第%1回の実行").arg(sheet.run),
                      QCoreApplication::translate("Sheet", "照査方法: ") + qs(sheet.methodText),
                      QCoreApplication::translate("Sheet", "照査項目: ") + qs(sheet.selectedItems)};
    if (const std::string note = abortedRunNote(sheet, sheetTranslation()); !note.empty()) {
        lines << qs(note);
    }
    return lines;
}

// Each row alternates label and value, and both the HTML and the page layout rely on this: even
// positions are set in bold. With an empty title block there are no rows, so no table appears.
QList<QStringList> titleBlockRows(const SheetHeading& heading) {
    QList<QStringList> rows;
    if (heading.titleBlock.isEmpty()) {
        return rows;
    }
    // What the work is on the left, who did it and when on the right.
    static constexpr std::array kLeft{titleBlockIndex("project"), titleBlockIndex("structure"),
                                      titleBlockIndex("member"), titleBlockIndex("edition")};
    static constexpr std::array kRight{kDesignerField, kCheckerField, titleBlockIndex("date")};
    const QStringList labels = titleBlockLabels();
    for (std::size_t i = 0; i < kLeft.size(); ++i) {
        const auto left = static_cast<qsizetype>(kLeft[i]);
        // value() gives an empty string for a field beyond the end of the list, so a shorter title
        // block still yields its labels.
        QStringList row{labels[left], heading.titleBlock.value(left)};
        // There are four fields on the left and three on the right, so the last row, i = 3, has
        // two cells instead of four.
        if (i < kRight.size()) {
            const auto right = static_cast<qsizetype>(kRight[i]);
            row << labels[right] << heading.titleBlock.value(right);
        }
        rows << row;
    }
    return rows;
}

namespace {

QString titleBlockHtml(const SheetHeading& heading) {
    const QList<QStringList> rows = titleBlockRows(heading);
    if (rows.isEmpty()) {
        return {};
    }
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Label, value, label, value: together 100 percent. A row may have fewer cells than
            // this, but not more.
            static constexpr std::array kWidths{15, 45, 12, 28};
            // Only the width goes through arg(); the field's text is added afterwards, so a
            // percent sign typed into it stays as it is.
            html += (i % 2 == 0 ? QStringLiteral("<td width=\"%1%\"><b>")
                                : QStringLiteral("<td width=\"%1%\">"))
                        .arg(kWidths[static_cast<std::size_t>(i)]) +
                    row[i].toHtmlEscaped() +
                    (i % 2 == 0 ? QStringLiteral("</b></td>") : QStringLiteral("</td>"));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QString sheetProgramTitle() {
    return QStringLiteral("Vorla") + sheetText("　") + sheetText(kSheetTitle);
}

// Hours run from 00 to 23 and seconds are dropped. An invalid time gives an empty string.
QString sheetTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

// Builds the sheet from top to bottom: title, document and time, title block, run information,
// sections, summary. Figures appear only on the painted pages, not here.
QString calcSheetHtml(const CalcSheet& sheet, const SheetHeading& heading) {
    QString html = QStringLiteral("<html><body><h2>") + sheetText(kSheetTitle).toHtmlEscaped() +
                   QStringLiteral("</h2><p>") + heading.document.toHtmlEscaped() + sheetText("　") +
                   sheetTimeText(heading.when) + QStringLiteral("</p>") + titleBlockHtml(heading);
    // Run 0 stands for a sheet without a run. The message replaces everything below the title
    // block, and the open tags are closed before returning.
    if (sheet.run == 0) {
        return html + QStringLiteral("<p>") + sheetText(kNoRunText).toHtmlEscaped() +
               QStringLiteral("</p></body></html>");
    }
    QStringList info = sheetInfoLines(sheet);
    // Escaped line by line before joining; escaping the joined text would turn the "<br>" tags
    // into visible characters.
    for (QString& line : info) {
        line = line.toHtmlEscaped();
    }
    html += QStringLiteral("<p>") + info.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    // Counted by index because tableCaptionHtml needs the section's position to find its table
    // number.
    for (std::size_t i = 0; i < sheet.sections.size(); ++i) {
        const auto& section = sheet.sections[i];
        html += QStringLiteral("<h3>") + sectionTitleHtml(*section, sheet.run) +
                QStringLiteral("</h3>");
        if (!section->remarks.empty()) {
            html += QStringLiteral("<ul>");
            for (const std::string& r : section->remarks) {
                html += QStringLiteral("<li>") + remarkHtml(r) + QStringLiteral("</li>");
            }
            html += QStringLiteral("</ul>");
        }
        // A section without rows still shows its heading and remarks, but neither a caption nor an
        // empty table.
        if (!section->rows.empty()) {
            html += QStringLiteral("<p>") + tableCaptionHtml(sheet, i) + QStringLiteral("</p>");
            QList<QStringList> rows;
            for (const SheetRow& row : section->rows) {
                rows << rowCellsHtml(row);
            }
            html += tableHtml(sheetColumnTitles(), rows);
        }
    }
    if (!sheet.summary.empty()) {
        html += QStringLiteral("<h3>") + qs(sheet.summaryTitle).toHtmlEscaped() +
                QStringLiteral("</h3><p>") + summaryCaptionHtml(sheet) + QStringLiteral("</p>");
        QList<QStringList> rows;
        // Filled in step with `rows`, one flag for each row, because tableHtml matches the two
        // lists by index.
        QList<bool> strong;
        for (const SummaryRow& row : sheet.summary) {
            rows << summaryCellsHtml(row);
            strong << row.governing;
        }
        html += tableHtml(summaryColumnTitles(), rows, strong);
        // The governing ratio is shown only together with a summary; without summary rows this
        // line is not reached.
        if (!sheet.governing.empty()) {
            html += QStringLiteral("<p><b>") +
                    QCoreApplication::translate("Sheet", "支配的なW/C: ").toHtmlEscaped() +
                    markupHtml(sheet.governing) + QStringLiteral("</b></p>");
        }
    }
    return html + QStringLiteral("</body></html>");
}

// Follows the order of calcSheetHtml, with tabs between cells and a blank line before each section
// and the summary. Both functions walk the sheet separately, so a new part of the sheet has to be
// added to each.
QString calcSheetPlainText(const CalcSheet& sheet, const SheetHeading& heading) {
    QStringList lines{sheetProgramTitle(),
                      heading.document + QStringLiteral("\t") + sheetTimeText(heading.when)};
    const QStringList labels = titleBlockLabels();
    // Here the fields stand one to a line in their stored order, not in the pairs of
    // titleBlockRows. The loop stops at the shorter list, so a field without a label is left out.
    for (qsizetype i = 0; i < heading.titleBlock.size() && i < labels.size(); ++i) {
        lines << labels[i] + QStringLiteral("\t") + heading.titleBlock[i];
    }
    if (sheet.run == 0) {
        lines << sheetText(kNoRunText);
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    lines << sheetInfoLines(sheet);
    for (std::size_t i = 0; i < sheet.sections.size(); ++i) {
        const auto& section = sheet.sections[i];
        lines << QString();
        const std::string mark = sectionMark(*section, sheet.run, sheetTranslation());
        lines << qs(section->title) + (mark.empty() ? QString() : sheetText("　") + qs(mark));
        for (const std::string& r : section->remarks) {
            lines << QCoreApplication::translate("Sheet", "・") + markupPlain(r);
        }
        if (!section->rows.empty()) {
            lines << markupPlain(tableCaption(tableNumbers(sheet).sections[i], section->caption,
                                              sheetTranslation()));
            lines << plainRow(sheetColumnTitles());
        }
        // Needs no check of its own: without rows the loop adds nothing, just as the caption and
        // titles above were skipped.
        for (const SheetRow& row : section->rows) {
            lines << plainRow({markupPlain(row.symbol), markupPlain(row.meaning),
                               markupPlain(row.formula), markupPlain(row.substituted),
                               markupPlain(row.result), markupPlain(row.unit)});
        }
    }
    if (!sheet.summary.empty()) {
        lines << QString() << qs(sheet.summaryTitle)
              << markupPlain(tableCaption(tableNumbers(sheet).summary, sheet.summaryCaption,
                                          sheetTranslation()))
              << plainRow(summaryColumnTitles());
        for (const SummaryRow& row : sheet.summary) {
            // Bold type is lost in plain text, so the added words alone mark the governing row
            // here.
            lines << plainRow(
                {markupPlain(row.item) + (row.governing
                                              ? QCoreApplication::translate("Sheet", "（支配的）")
                                              : QString()),
                 markupPlain(row.text), markupPlain(row.ratio), markupPlain(row.verdict)});
        }
        if (!sheet.governing.empty()) {
            lines << QCoreApplication::translate("Sheet", "支配的なW/C: ") +
                         markupPlain(sheet.governing);
        }
    }
    // The join puts line ends only between the lines, so the last one gets its own, as in the
    // early return for a sheet without a run.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace vorla::app
