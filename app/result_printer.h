// Printing of the result page: the print dialog, direct printing on the current printer, the
// printer setup and the printer that the print preview draws on. The printer is created when
// first needed, so that start-up does not wait for the print system.
#pragma once

#include "app/result_page.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace vorla::app {

class ResultPrinter {
  public:
    // `content` gives the page as the form shows it at the time of printing.
    explicit ResultPrinter(std::function<ResultPageContent()> content);
    ~ResultPrinter();

    // The current printer and its settings, used by every print job and preview.
    QPrinter& printer();

    // The print dialog, then one page. False when cancelled or failed (`error` set on failure).
    bool printWithDialog(QWidget* parent, QString* error);
    // One page on the current printer, or on the named printer, without a dialog.
    bool printDirect(const QString& printerName, QString* error);
    // The printer setup: the chosen printer and settings are kept for later jobs.
    bool setupPrinter(QWidget* parent);

    // Draws the page on a printer that is already set up; one page per job.
    bool printOn(QPrinter& target, QString* error) const;
    // Draws the page for a preview that paints on `target`.
    void paintOn(QPrinter& target) const;

  private:
    std::function<ResultPageContent()> content_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace vorla::app
