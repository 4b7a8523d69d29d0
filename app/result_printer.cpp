// Print jobs of one page each.
#include "app/result_printer.h"

#include "app/print_to_file.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace vorla::app {

ResultPrinter::ResultPrinter(std::function<ResultPageContent()> content)
    : content_(std::move(content)) {}

// Defined here because the header only forward-declares QPrinter, and destroying the unique_ptr
// needs the complete type.
ResultPrinter::~ResultPrinter() = default;

// Later calls return the same object, so a printer or setting chosen in one dialog still holds for
// the next job or preview. The defaults below are applied once, at creation, and do not overwrite
// such a choice.
QPrinter& ResultPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QStringLiteral("Vorla"));
        printer_->setFromTo(1, 1);
        // The five panels are wider than tall: across the paper they print larger.
        printer_->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer_;
}

void ResultPrinter::paintOn(QPrinter& target) const {
    QPainter painter(&target);
    if (!painter.isActive()) {
        return;
    }
    // The painter's origin is already the corner of the printable area, so only the size of the
    // paint rectangle is taken; its offset would apply the margins twice.
    const QRectF page(QPointF(0, 0),
                      target.pageLayout().paintRectPixels(target.resolution()).size());
    paintResultPage(painter, page, content_());
}

namespace {

// One page of the result form on a printer or on a PDF in memory.
bool paintJob(QPagedPaintDevice& device, int resolution, const ResultPageContent& content,
              QString* error) {
    // Begun and ended by hand, because the constructor and destructor would hide the results of
    // begin() and end(), and a job can fail at either.
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error) {
            *error = QCoreApplication::translate(
                "ResultPrinter",
                "印刷を開始できませんでした。プリンターの設定を確認してください。");
        }
        return false;
    }
    // The resolution comes as a parameter because QPagedPaintDevice, unlike QPrinter, has no
    // resolution() to ask.
    const QRectF page(QPointF(0, 0), device.pageLayout().paintRectPixels(resolution).size());
    paintResultPage(painter, page, content);
    if (!painter.end()) {
        if (error) {
            *error = QCoreApplication::translate("ResultPrinter", "印刷できませんでした。");
        }
        return false;
    }
    return true;
}

} // namespace

bool ResultPrinter::printOn(QPrinter& target, QString* error) const {
    // Fetched once, so that the document name and the painted page come from the same state of the
    // form.
    const ResultPageContent content = content_();
    target.setDocName(resultPageHeading(content.title));
    if (printsToFile(target)) {
        return printToFile(
            target,
            [&](QPagedPaintDevice& device, int resolution) {
                return paintJob(device, resolution, content, error);
            },
            error);
    }
    return paintJob(target, target.resolution(), content, error);
}

bool ResultPrinter::printWithDialog(QWidget* parent, QString* error) {
    QPrinter& target = printer();
    QPrintDialog dialog(&target, parent);
    dialog.setMinMax(1, 1); // the job has one page
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Cancelling returns false without touching `error`, so a caller who starts with an empty
    // string can tell it from a failure.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    return printOn(target, error);
}

bool ResultPrinter::printDirect(const QString& printerName, QString* error) {
    QPrinter& target = printer();
    if (!printerName.isEmpty()) {
        // Looked up before anything is changed: an unknown name leaves the current printer as it
        // was. A known one is set on the shared printer and so stays for later jobs.
        if (QPrinterInfo::printerInfo(printerName).isNull()) {
            if (error) {
                *error =
                    QCoreApplication::translate("ResultPrinter", "プリンター %1 が見つかりません。")
                        .arg(printerName);
            }
            return false;
        }
        target.setPrinterName(printerName);
    } else if (target.outputFileName().isEmpty() && target.printerName().isEmpty()) {
        // Without a name, an output file or a printer already set is enough; the job is refused
        // when both are missing.
        if (error) {
            *error =
                QCoreApplication::translate("ResultPrinter", "プリンターが設定されていません。");
        }
        return false;
    }
    return printOn(target, error);
}

bool ResultPrinter::setupPrinter(QWidget* parent) {
    // The print dialog in its role of printer setup: the choice is kept, nothing is printed.
    QPrintDialog dialog(&printer(), parent);
    dialog.setWindowTitle(QCoreApplication::translate("ResultPrinter", "ﾌﾟﾘﾝﾀの設定"));
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // A dialog without such a button box or OK button is left as it is.
    for (auto* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
            ok->setText(QStringLiteral("OK"));
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vorla::app
