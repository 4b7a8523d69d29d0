// Writing the calculation sheet to files: the PDF (vector text with the form font embedded, A4
// portrait) and the CSV. Both go through QSaveFile, so a failed export (a missing or read-only
// folder, a full disk) leaves no half-written file and an existing file as it was; the error
// names the file.
#pragma once

#include "app/sheet_pages.h"

#include <QString>

#include <string>

namespace vorla::app {

bool writeSheetPdf(const QString& path, const CalcSheet& sheet, const SheetHeading& heading,
                   const SheetFigures& figures, QString* error);

bool writeSheetCsv(const QString& path, const std::string& csv, QString* error);

// "ファイル「…」に書き込めませんでした。" with the system's reason.
QString exportErrorText(const QString& path, const QString& reason);

} // namespace vorla::app
