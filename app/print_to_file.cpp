// A print job to a PDF file, painted into memory and written by the file writer.
#include "app/print_to_file.h"

#include "app/file_errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>

namespace vorla::app {

// Recognises a print job bound for a PDF file, paints it into a memory buffer through a PDF writer
// set up like the printer, and hands the bytes to the file writer only once the document is
// complete.
bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool printToFile(const QPrinter& printer,
                 const std::function<bool(QPagedPaintDevice& device, int resolution)>& paint,
                 QString* error) {
    const QString path = printer.outputFileName();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // Its own scope ends the writer before `bytes` is used; until then the PDF is incomplete.
        QPdfWriter pdf(&buffer);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        painted = paint(pdf, printer.resolution());
    } // the writer finishes the document here
    if (!painted) {
        // A reason already set by `paint` is kept. The output path has not been touched at this
        // point.
        if (error && error->isEmpty()) {
            *error = writeFailureText(
                path, QCoreApplication::translate("FileErrors", "PDF を作成できませんでした。"));
        }
        return false;
    }
    return writeWholeFile(path, bytes, error);
}

} // namespace vorla::app
