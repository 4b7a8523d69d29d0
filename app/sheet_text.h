// The calculation sheet as rich text and as plain text: the markup of its symbols set as
// subscripts, the columns of its tables, the window's page and the text that Copy puts on the
// clipboard (tab-separated, so that a spreadsheet takes the columns).
#pragma once

#include "sheet/calc_sheet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string_view>

namespace vorla::app {

// What heads every printed page and the window: the program, the document and the time.
struct SheetHeading {
    QString document; // the document's title as in the window title
    QDateTime when;   // the time of output
    // The title block's values in the order of its labels (titleBlockLabels()); empty for
    // none. The first page and the window show it under the title.
    QStringList titleBlock;
};

// The title block as rows of label-value pairs, the work on the left and who did it and when on
// the right: ("工事名", "…", "設計者", "…").
QList<QStringList> titleBlockRows(const SheetHeading& heading);

// The screen's catalogue for the sheet's texts (ui::translated), and one text through it.
SheetTranslation sheetTranslation();
QString sheetText(std::string_view source);

// "α_{d}" as "α<sub>d</sub>", the rest escaped.
QString markupHtml(std::string_view markup);
QString markupPlain(std::string_view markup);

// The columns of a section's table and of the summary.
QStringList sheetColumnTitles();
QStringList summaryColumnTitles();
// A row's cells as rich text, in the order of sheetColumnTitles().
QStringList rowCellsHtml(const SheetRow& row);
QStringList summaryCellsHtml(const SummaryRow& row);
QString remarkHtml(std::string_view remark);
// "表 3　α_{p} と判定" above a section's table (empty for a section without one), the
// summary's, and "図 2　中性化深さの経時変化" below a figure.
QString tableCaptionHtml(const CalcSheet& sheet, std::size_t section);
QString summaryCaptionHtml(const CalcSheet& sheet);
QString figureCaption(int number, const QString& caption);

// The title of a section with its mark ("<2．3>塩化物イオン　未照査（…）").
QString sectionTitleHtml(const SheetSection& section, int lastRun);
// The lines under the sheet's title: the run, the method, the items.
QStringList sheetInfoLines(const CalcSheet& sheet);

// The whole sheet as one rich-text page (the window) and as plain text (Copy).
QString calcSheetHtml(const CalcSheet& sheet, const SheetHeading& heading);
QString calcSheetPlainText(const CalcSheet& sheet, const SheetHeading& heading);

// "Vorla　計算書" and the heading's time as shown on the pages.
QString sheetProgramTitle();
QString sheetTimeText(const QDateTime& when);

} // namespace vorla::app
