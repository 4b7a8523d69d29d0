// The printed pages of the calculation sheet, for the printer, the print preview and the PDF:
// a header on every page (program, document, date and time), "1 / 3" at the foot, and the
// sections' tables laid out so that no row and no figure is split across two pages (a table
// that goes on to the next page repeats its column titles there).
//
// Figures: a section can carry figures drawn with a QPainter into a rect (vector graphics, as
// the charts are). Give a SheetFigures function; it is asked once per section for the figures
// to place after the section's table, each `height` millimetres high over the width of the
// text, with its caption under it:
//
//     SheetFigures figures = [](StepIndex step) {
//         std::vector<SheetFigure> f;
//         if (step == StepIndex::Carbonation)
//             f.push_back({60.0, "中性化深さ", [](QPainter& p, const QRectF& r) { ... }});
//         return f;
//     };
//     paintSheetPages(writer, sheet, heading, figures);
#pragma once

#include "app/sheet_text.h"
#include "record/step_index.h"
#include "sheet/calc_sheet.h"

#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace vorla::app {

struct SheetFigure {
    double height = 50.0; // millimetres on the page
    QString caption;
    std::function<void(QPainter&, const QRectF&)> paint;
};

using SheetFigures = std::function<std::vector<SheetFigure>(StepIndex step)>;

// Paints every page on the device (newPage between them); the device's page layout (A4
// portrait by default) and resolution are used as set. Returns the number of pages.
int paintSheetPages(QPagedPaintDevice& device, const CalcSheet& sheet, const SheetHeading& heading,
                    const SheetFigures& figures = {});

// The page number as it stands at the foot: "1 / 3".
QString sheetPageNumber(int page, int count);

} // namespace vorla::app
