// Rich and plain text of the calculation sheet.
#include "app/sheet_text.h"
#include "ui/qt_text.h"

namespace vorla::app {

namespace {

// Column widths in percent, the same in every section so that the tables line up.
const int kSheetWidths[] = {9, 20, 27, 26, 9, 9};
const int kSummaryWidths[] = {18, 56, 12, 14};

QString tableHtml(const QStringList& titles, const QList<QStringList>& rows,
                  const QList<bool>& strong = {}) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "width=\"100%\" style=\"border-collapse:collapse\"><tr>");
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

QString plainRow(const QStringList& cells) {
    return cells.join(QLatin1Char('\t'));
}

// Greek letters and the signs of the formulas are set in DejaVu Sans: the form font has them
// only as full-width glyphs, which stand apart from their subscripts.
bool isFormulaSign(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0370 && u <= 0x03FF) || u == 0x221A || u == 0x2264 || u == 0x2212 ||
           u == 0x00D7 || u == 0x00B7 || u == 0x2192;
}

QString escapedRun(const QString& run) {
    QString html;
    qsizetype i = 0;
    while (i < run.size()) {
        qsizetype j = i;
        const bool sign = isFormulaSign(run[i]);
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

} // namespace

QString markupHtml(std::string_view markup) {
    QString html;
    qsizetype depth = 0;
    QString run;
    const QString text = qs(markup);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('_') && i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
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
    for (; depth > 0; --depth) {
        html += QStringLiteral("</sub>");
    }
    return html;
}

QString markupPlain(std::string_view markup) {
    return qs(plainText(markup));
}

QStringList sheetColumnTitles() {
    return {QStringLiteral("記号"),       QStringLiteral("意味"), QStringLiteral("式"),
            QStringLiteral("数値の代入"), QStringLiteral("結果"), QStringLiteral("単位")};
}

QStringList summaryColumnTitles() {
    return {QStringLiteral("項目"), QStringLiteral("内容"), QStringLiteral("照査比"),
            QStringLiteral("判定")};
}

QStringList rowCellsHtml(const SheetRow& row) {
    return {markupHtml(row.symbol),      markupHtml(row.meaning), markupHtml(row.formula),
            markupHtml(row.substituted), markupHtml(row.result),  markupHtml(row.unit)};
}

QStringList summaryCellsHtml(const SummaryRow& row) {
    QString item = markupHtml(row.item);
    if (row.governing) {
        item += QStringLiteral("（支配的）");
    }
    return {item, markupHtml(row.text), markupHtml(row.ratio), markupHtml(row.verdict)};
}

QString sectionTitleHtml(const SheetSection& section, int lastRun) {
    QString html = markupHtml(section.title);
    const std::string mark = sectionMark(section, lastRun);
    if (!mark.empty()) {
        html += QStringLiteral("　<span style=\"color:#a00000\">") + markupHtml(mark) +
                QStringLiteral("</span>");
    }
    return html;
}

QStringList sheetInfoLines(const CalcSheet& sheet) {
    QStringList lines{QStringLiteral("第%1回の実行").arg(sheet.run),
                      QStringLiteral("照査方法: ") + qs(sheet.methodText),
                      QStringLiteral("照査項目: ") + qs(sheet.selectedItems)};
    if (sheet.abortedRun > 0) {
        lines << QStringLiteral("第%1回の実行は「%2」で中断されました。"
                                "この計算書は最後まで実行した第%3回の実行の結果です。")
                     .arg(sheet.abortedRun)
                     .arg(qs(sheet.abortedAt))
                     .arg(sheet.run);
    }
    return lines;
}

QString sheetProgramTitle() {
    return QStringLiteral("Vorla　") + qs(kSheetTitle);
}

QString sheetTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

QString calcSheetHtml(const CalcSheet& sheet, const SheetHeading& heading) {
    QString html = QStringLiteral("<html><body><h2>") + qs(kSheetTitle).toHtmlEscaped() +
                   QStringLiteral("</h2><p>") + heading.document.toHtmlEscaped() +
                   QStringLiteral("　") + sheetTimeText(heading.when) + QStringLiteral("</p>");
    if (sheet.run == 0) {
        return html + QStringLiteral("<p>") + qs(kNoRunText).toHtmlEscaped() +
               QStringLiteral("</p></body></html>");
    }
    QStringList info = sheetInfoLines(sheet);
    for (QString& line : info) {
        line = line.toHtmlEscaped();
    }
    html += QStringLiteral("<p>") + info.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    for (const auto& section : sheet.sections) {
        html += QStringLiteral("<h3>") + sectionTitleHtml(*section, sheet.run) +
                QStringLiteral("</h3>");
        if (!section->remarks.empty()) {
            html += QStringLiteral("<ul>");
            for (const std::string& r : section->remarks) {
                html += QStringLiteral("<li>") + markupHtml(r) + QStringLiteral("</li>");
            }
            html += QStringLiteral("</ul>");
        }
        if (!section->rows.empty()) {
            QList<QStringList> rows;
            for (const SheetRow& row : section->rows) {
                rows << rowCellsHtml(row);
            }
            html += tableHtml(sheetColumnTitles(), rows);
        }
    }
    if (!sheet.summary.empty()) {
        html += QStringLiteral("<h3>") + qs(sheet.summaryTitle).toHtmlEscaped() +
                QStringLiteral("</h3>");
        QList<QStringList> rows;
        QList<bool> strong;
        for (const SummaryRow& row : sheet.summary) {
            rows << summaryCellsHtml(row);
            strong << row.governing;
        }
        html += tableHtml(summaryColumnTitles(), rows, strong);
        if (!sheet.governing.empty()) {
            html += QStringLiteral("<p><b>支配的なW/C: ") + markupHtml(sheet.governing) +
                    QStringLiteral("</b></p>");
        }
    }
    return html + QStringLiteral("</body></html>");
}

QString calcSheetPlainText(const CalcSheet& sheet, const SheetHeading& heading) {
    QStringList lines{sheetProgramTitle(),
                      heading.document + QStringLiteral("\t") + sheetTimeText(heading.when)};
    if (sheet.run == 0) {
        lines << qs(kNoRunText);
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    lines << sheetInfoLines(sheet);
    for (const auto& section : sheet.sections) {
        lines << QString();
        const std::string mark = sectionMark(*section, sheet.run);
        lines << qs(section->title) + (mark.empty() ? QString() : QStringLiteral("　") + qs(mark));
        for (const std::string& r : section->remarks) {
            lines << QStringLiteral("・") + markupPlain(r);
        }
        if (!section->rows.empty()) {
            lines << plainRow(sheetColumnTitles());
        }
        for (const SheetRow& row : section->rows) {
            lines << plainRow({markupPlain(row.symbol), markupPlain(row.meaning),
                               markupPlain(row.formula), markupPlain(row.substituted),
                               markupPlain(row.result), markupPlain(row.unit)});
        }
    }
    if (!sheet.summary.empty()) {
        lines << QString() << qs(sheet.summaryTitle) << plainRow(summaryColumnTitles());
        for (const SummaryRow& row : sheet.summary) {
            lines << plainRow(
                {markupPlain(row.item) + (row.governing ? QStringLiteral("（支配的）") : QString()),
                 markupPlain(row.text), markupPlain(row.ratio), markupPlain(row.verdict)});
        }
        if (!sheet.governing.empty()) {
            lines << QStringLiteral("支配的なW/C: ") + markupPlain(sheet.governing);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace vorla::app
