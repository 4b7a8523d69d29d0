// PDF and CSV of the calculation sheet, each written whole or not at all.
#include "app/sheet_export.h"

#include "app/file_errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace vorla::app {

QByteArray sheetPdf(const CalcSheet& sheet, const SheetHeading& heading,
                    const SheetFigures& figures) {
    // The order of declaration matters: the writer writes to the buffer and the buffer into the
    // bytes, so the bytes must live longest and the writer shortest.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        // Layout and resolution are set before painting because paintSheetPages measures its
        // blocks with them. A4 less the side margins leaves 210 - 30 = 180 mm, about 4252 pixels
        // at 600 dpi.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
        pdf.setResolution(600);
        pdf.setTitle(QStringLiteral("計算書 - ") + heading.document);
        pdf.setCreator(QStringLiteral("Vorla"));
        if (paintSheetPages(pdf, sheet, heading, figures) == 0) {
            return {};
        }
    } // the writer finishes the document here
    return bytes;
}

bool writeSheetPdf(const QString& path, const CalcSheet& sheet, const SheetHeading& heading,
                   const SheetFigures& figures, QString* error) {
    const QByteArray pdf = sheetPdf(sheet, heading, figures);
    if (pdf.isEmpty()) {
        if (error) {
            *error = writeFailureText(
                path, QCoreApplication::translate("FileErrors", "PDF を作成できませんでした。"));
        }
        return false;
    }
    return writeWholeFile(path, pdf, error);
}

bool writeSheetCsv(const QString& path, const std::string& csv, QString* error) {
    // The view refers to the string's bytes without copying them, and the explicit size carries
    // them all, even past a zero byte.
    return writeWholeFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())),
                          error);
}

} // namespace vorla::app
