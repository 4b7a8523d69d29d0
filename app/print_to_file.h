// Print to file: when the print dialog sends a job to a PDF file, the program writes that file
// itself, through the file writer, so that it lands whole or not at all like every other file
// of the program (the printing system's own file output is not checked).
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

namespace vorla::app {

// Whether the printer's output is a PDF file rather than a printer.
bool printsToFile(const QPrinter& printer);

// Paints the job into a PDF in memory with the printer's page layout, resolution and document
// name, then writes it to the printer's output file. `paint` paints the pages on the device,
// at the resolution, and says whether it painted any; false with `error` on a failure.
bool printToFile(const QPrinter& printer,
                 const std::function<bool(QPagedPaintDevice& device, int resolution)>& paint,
                 QString* error);

} // namespace vorla::app
