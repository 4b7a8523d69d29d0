// The calculation sheet window and its commands.
#include "app/calc_sheet_window.h"

#include "app/file_errors.h"
#include "app/file_question.h"
#include "app/print_to_file.h"
#include "app/sheet_export.h"
#include "sheet/sheet_csv.h"
#include "sheet/sheet_translation.h"
#include "ui/form_font.h"
#include "ui/vorla_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>

namespace vorla::app {

namespace {

void setUpPrinter(QPrinter& printer, const QString& document) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("計算書 - ") + document);
}

} // namespace

QString exportBaseName(const QString& documentName) {
    // "typical-run.vorla.json" gives "typical-run", "a.vrl" gives "a".
    for (const QLatin1String suffix : {QLatin1String(".vorla.json"), QLatin1String(".vrl")}) {
        if (documentName.endsWith(suffix, Qt::CaseInsensitive) &&
            documentName.size() > suffix.size()) {
            return documentName.chopped(suffix.size());
        }
    }
    return documentName;
}

CCalcSheetWindow::CCalcSheetWindow(ui::CVorlaView& view, std::function<QString()> documentTitle,
                                   QWidget* parent)
    : QMainWindow(parent, Qt::Window), view_(view), documentTitle_(std::move(documentTitle)) {
    setObjectName(QStringLiteral("calcSheetWindow"));
    setWindowTitle(QStringLiteral("計算書 - Vorla"));
    setAccessibleName(QStringLiteral("計算書"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("calcSheet"));
    browser_->setAccessibleName(QStringLiteral("計算書の本文"));
    browser_->setAccessibleDescription(
        QStringLiteral("最後の照査の入力値、式、数値の代入、結果と判定"));
    browser_->setOpenLinks(false);
    QFont font = ui::formFont();
    font.setPointSizeF(10);
    browser_->document()->setDefaultFont(font);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(QStringLiteral("計算書"));
    bar->setObjectName(QStringLiteral("calcSheetToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [&](const QString& text, const QString& tip, QKeySequence keys, auto slot) {
        QAction* a = bar->addAction(text);
        a->setToolTip(tip);
        a->setStatusTip(tip);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    copy_ = add(QStringLiteral("コピー(&C)"), QStringLiteral("計算書全体をテキストとしてコピー"),
                QKeySequence(QStringLiteral("Ctrl+Shift+C")), &CCalcSheetWindow::copyAll);
    add(QStringLiteral("印刷(&P)..."), QStringLiteral("計算書を印刷"), QKeySequence::Print,
        &CCalcSheetWindow::print);
    add(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ(&V)"), QStringLiteral("計算書の印刷ｲﾒｰｼﾞを表示"),
        QKeySequence(), &CCalcSheetWindow::printPreview);
    add(QStringLiteral("PDF に出力…"), QStringLiteral("計算書を PDF ファイルに出力"),
        QKeySequence(), &CCalcSheetWindow::exportPdfWithDialog);
    add(QStringLiteral("CSV に出力…"), QStringLiteral("結果の欄と計算書を CSV ファイルに出力"),
        QKeySequence(), &CCalcSheetWindow::exportCsvWithDialog);
    add(QStringLiteral("閉じる"), QStringLiteral("計算書を閉じる"), QKeySequence::Close,
        &QWidget::close);
    // The same commands in a menu, so that the keyboard reaches them all (Alt+F).
    QMenu* menu = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    menu->addActions(bar->actions());
    for (QAction* a : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(a)) {
            button->setAccessibleName(a->text().remove(QLatin1Char('&')));
        }
    }

    resize(980, 720);
    refresh();
}

CalcSheet CCalcSheetWindow::sheet() const {
    CalcSheet sheet = view_.sheet().sheet();
    if (appendix_ && sheet.run != 0) {
        for (auto& section : appendix_()) {
            auto marked = std::make_shared<SheetSection>(*section);
            marked->run = sheet.run; // it is of the record as the last run left it
            sheet.sections.push_back(std::move(marked));
        }
    }
    return translatedSheet(sheet, sheetTranslation());
}

SheetHeading CCalcSheetWindow::heading() const {
    SheetHeading h{documentTitle_ ? documentTitle_() : QString(), QDateTime::currentDateTime(), {}};
    if (titleBlock_) {
        const TitleBlock block = titleBlock_();
        if (!block.isEmpty()) {
            h.titleBlock = QStringList(block.values.begin(), block.values.end());
        }
    }
    return h;
}

void CCalcSheetWindow::refresh() {
    // The reader keeps their place when a run ends.
    QScrollBar* bar = browser_->verticalScrollBar();
    const int position = bar->value();
    browser_->setHtml(calcSheetHtml(sheet(), heading()));
    bar->setValue(position);
}

void CCalcSheetWindow::copyAll() {
    QApplication::clipboard()->setText(calcSheetPlainText(sheet(), heading()));
}

void CCalcSheetWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, heading().document);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printOn(printer);
}

bool CCalcSheetWindow::printOn(QPrinter& printer) {
    if (!printsToFile(printer)) {
        paintSheetPages(printer, sheet(), heading(), figures_);
        return true;
    }
    QString error;
    const bool printed = printToFile(
        printer,
        [this](QPagedPaintDevice& device, int) {
            return paintSheetPages(device, sheet(), heading(), figures_) > 0;
        },
        &error);
    if (!printed) {
        showError(error);
    }
    return printed;
}

void CCalcSheetWindow::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, heading().document);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("計算書の印刷ﾌﾟﾚﾋﾞｭｰ"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { paintSheetPages(*target, sheet(), heading(), figures_); });
    preview.exec();
}

QString CCalcSheetWindow::chooseFile(const QString& title, const QString& filter,
                                     const QString& suffix) {
    FileQuestion question;
    question.title = title;
    question.save = true;
    question.filters = {filter};
    question.defaultSuffix = suffix;
    question.suggestedName =
        exportBaseName(heading().document) + QStringLiteral("-計算書.") + suffix;
    return askFileName(this, question, lastDirectory_);
}

bool CCalcSheetWindow::exportPdfWithDialog() {
    const QString path =
        chooseFile(QStringLiteral("PDF に出力"), QStringLiteral("PDF ﾌｧｲﾙ (*.pdf)"), "pdf");
    return !path.isEmpty() && exportPdf(path);
}

bool CCalcSheetWindow::exportCsvWithDialog() {
    const QString path =
        chooseFile(QStringLiteral("CSV に出力"), QStringLiteral("CSV ﾌｧｲﾙ (*.csv)"), "csv");
    return !path.isEmpty() && exportCsv(path);
}

bool CCalcSheetWindow::exportPdf(const QString& path) {
    QString error;
    if (!writeSheetPdf(path, sheet(), heading(), figures_, &error)) {
        showError(error);
        return false;
    }
    return true;
}

bool CCalcSheetWindow::exportCsv(const QString& path) {
    const auto boxText = [this](Box box) {
        const QLineEdit* edit = view_.box(box);
        return edit ? edit->text().toStdString() : std::string();
    };
    QString error;
    if (!writeSheetCsv(path, calcSheetCsv(sheet(), view_.record(), boxText, sheetTranslation()),
                       &error)) {
        showError(error);
        return false;
    }
    return true;
}

void CCalcSheetWindow::showError(const QString& text) {
    showFileError(view_.messageService(), QStringLiteral("計算書の出力"), text);
}

} // namespace vorla::app
