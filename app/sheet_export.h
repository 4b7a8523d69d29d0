// Writing the calculation sheet to files: the PDF (vector text with the form font embedded, A4
// portrait), painted into memory first, and the CSV. Both go through the file writer, so a
// failed export (a special file, a missing or read-only folder, a full disk, a size limit)
// leaves no half-written file and an existing file as it was; the error names the file.
#pragma once

#include "app/sheet_pages.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace vorla::app {

// The sheet's pages as a PDF document; empty when no page could be painted.
QByteArray sheetPdf(const CalcSheet& sheet, const SheetHeading& heading,
                    const SheetFigures& figures);

bool writeSheetPdf(const QString& path, const CalcSheet& sheet, const SheetHeading& heading,
                   const SheetFigures& figures, QString* error);

bool writeSheetCsv(const QString& path, const std::string& csv, QString* error);

} // namespace vorla::app
