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
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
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

// Shows the calculation sheet of a view's last run and sends the same content to the clipboard, a
// printer, the preview, PDF and CSV. The window keeps no copy of the content: sheet() and
// heading() build it afresh for each use, so an output reflects the state at that moment. The
// constructor creates the actions without texts, and setTexts() fills them in by position, at the
// start and again on a language change. Printing and preview share the A4 page set up here, and a
// file that cannot be written ends in showError().
void setUpPrinter(QPrinter& printer, const QString& document) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
    printer.setDocName(QCoreApplication::translate("CalcSheetWindow", "計算書 - ") + document);
}

} // namespace

QString exportBaseName(const QString& documentName) {
    // "typical-run.vorla.json" gives "typical-run", "a.vrl" gives "a".
    for (const QLatin1String suffix : {QLatin1String(".vorla.json"), QLatin1String(".vrl")}) {
        // Only one extension comes off: "a.vrl.vorla.json" gives "a.vrl". A name that is nothing
        // but an extension, such as ".vrl", stays whole, so that stripping does not leave an empty
        // name.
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
    // Closing only hides the window; the object and its widgets stay for the next showing.
    setAttribute(Qt::WA_DeleteOnClose, false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("calcSheet"));
    // A click on a link must not make the browser load something else in place of the sheet.
    browser_->setOpenLinks(false);
    setCentralWidget(browser_);

    bar_ = addToolBar(QString());
    bar_->setObjectName(QStringLiteral("calcSheetToolBar"));
    bar_->setMovable(false);
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds a command that has no text or tip yet; an empty key sequence means no shortcut. The
    // order of the calls below must match kTexts in setTexts(), which pairs texts and actions by
    // index.
    const auto add = [&](QKeySequence keys, auto slot) {
        QAction* a = bar_->addAction(QString());
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    copy_ = add(QKeySequence(QStringLiteral("Ctrl+Shift+C")), &CCalcSheetWindow::copyAll);
    add(QKeySequence::Print, &CCalcSheetWindow::print);
    add(QKeySequence(), &CCalcSheetWindow::printPreview);
    add(QKeySequence(), &CCalcSheetWindow::exportPdfWithDialog);
    add(QKeySequence(), &CCalcSheetWindow::exportCsvWithDialog);
    add(QKeySequence::Close, &QWidget::close);
    // The same commands in a menu, so that the keyboard reaches them all (Alt+F).
    menu_ = menuBar()->addMenu(QString());
    menu_->addActions(bar_->actions());
    // Has to come after the browser, the bar, the menu and the actions exist, since it uses them
    // all.
    setTexts();

    resize(980, 720);
    refresh();
}

void CCalcSheetWindow::setTexts() {
    // The sheet in the language's form face, as the browser's own font: the application's
    // font, which changes with the language too, does not take its place.
    QFont font = ui::formFont();
    font.setPointSizeF(10);
    browser_->setFont(font);
    setWindowTitle(QCoreApplication::translate("CalcSheetWindow", "計算書 - Vorla"));
    setAccessibleName(QCoreApplication::translate("CalcSheetWindow", "計算書"));
    browser_->setAccessibleName(QCoreApplication::translate("CalcSheetWindow", "計算書の本文"));
    browser_->setAccessibleDescription(QCoreApplication::translate(
        "CalcSheetWindow", "最後の照査の入力値、式、数値の代入、結果と判定"));
    bar_->setWindowTitle(QCoreApplication::translate("CalcSheetWindow", "計算書"));
    menu_->setTitle(QCoreApplication::translate("CalcSheetWindow", "ﾌｧｲﾙ(&F)"));
    // The commands in the order of the tool bar: the item and its tip.
    static constexpr std::array<std::array<const char*, 2>, 6> kTexts{{
        {QT_TRANSLATE_NOOP("CalcSheetWindow", "コピー(&C)"),
         QT_TRANSLATE_NOOP("CalcSheetWindow", "計算書全体をテキストとしてコピー")},
        {QT_TRANSLATE_NOOP("CalcSheetWindow", "印刷(&P)..."),
         QT_TRANSLATE_NOOP("CalcSheetWindow", "計算書を印刷")},
        {QT_TRANSLATE_NOOP("CalcSheetWindow", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
         QT_TRANSLATE_NOOP("CalcSheetWindow", "計算書の印刷ｲﾒｰｼﾞを表示")},
        {QT_TRANSLATE_NOOP("CalcSheetWindow", "PDF に出力…"),
         QT_TRANSLATE_NOOP("CalcSheetWindow", "計算書を PDF ファイルに出力")},
        {QT_TRANSLATE_NOOP("CalcSheetWindow", "CSV に出力…"),
         QT_TRANSLATE_NOOP("CalcSheetWindow", "結果の欄と計算書を CSV ファイルに出力")},
        {QT_TRANSLATE_NOOP("CalcSheetWindow", "閉じる"),
         QT_TRANSLATE_NOOP("CalcSheetWindow", "計算書を閉じる")},
    }};
    const QList<QAction*> actions = bar_->actions();
    // Texts and actions meet by index alone, so a command added to the bar needs its row at the
    // same place in kTexts; the double bound keeps a mismatch in number from reading past either
    // list.
    for (qsizetype i = 0; i < actions.size() && i < static_cast<qsizetype>(kTexts.size()); ++i) {
        QAction* a = actions[i];
        const auto& texts = kTexts[static_cast<std::size_t>(i)];
        a->setText(QCoreApplication::translate("CalcSheetWindow", texts[0]));
        const QString tip = QCoreApplication::translate("CalcSheetWindow", texts[1]);
        a->setToolTip(tip);
        a->setStatusTip(tip);
        if (QWidget* button = bar_->widgetForAction(a)) {
            // text() returns a copy, so the action keeps its mnemonic: "コピー(&C)" stays on the
            // button while its accessible name becomes "コピー(C)".
            button->setAccessibleName(a->text().remove(QLatin1Char('&')));
        }
    }
}

// Renews the window's own texts and the browser's font; the body of the sheet is rendered by
// refresh().
void CCalcSheetWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setTexts();
    }
    QMainWindow::changeEvent(event);
}

// Works on its own copy of the view's sheet. The appendix joins only when there has been a run (a
// run number other than 0), and the translation comes last so that it covers the appendix too.
CalcSheet CCalcSheetWindow::sheet() const {
    CalcSheet sheet = view_.sheet().sheet();
    if (appendix_ && sheet.run != 0) {
        for (auto& section : appendix_()) {
            // The appendix hands out shared read-only sections, so each is copied before its run
            // number is set.
            auto marked = std::make_shared<SheetSection>(*section);
            marked->run = sheet.run; // it is of the record as the last run left it
            sheet.sections.push_back(std::move(marked));
        }
    }
    return translatedSheet(sheet, sheetTranslation());
}

// The time is that of the call, so two outputs of one run can carry different times. Without a
// title source the document name is empty, and without a source or with an empty block the title
// block stays empty.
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
    // setHtml() moves the view back to the top, so the position is read before it; setValue()
    // limits the old position to the new range when the sheet has become shorter.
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
    // The dialog writes the user's choices into `printer`, which printOn() then examines;
    // cancelling leaves before anything is painted.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printOn(printer);
}

// Painting straight to a printer reports true whatever the page count. Output to a file goes
// through printToFile() instead, and only that path can show a message and return false.
bool CCalcSheetWindow::printOn(QPrinter& printer) {
    if (!printsToFile(printer)) {
        paintSheetPages(printer, sheet(), heading(), figures_);
        return true;
    }
    QString error;
    const bool printed = printToFile(
        printer,
        [this](QPagedPaintDevice& device, int) {
            // Reports failure to printToFile() when not a single page was painted.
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
    preview.setWindowTitle(QCoreApplication::translate("CalcSheetWindow", "計算書の印刷ﾌﾟﾚﾋﾞｭｰ"));
    // The preview asks for painting again when its page settings change, so the pages are laid out
    // anew for the printer it passes.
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
    // The document "a.vrl" with the suffix "pdf" is offered as "a-計算書.pdf" when the text is not
    // translated.
    question.suggestedName = exportBaseName(heading().document) +
                             QCoreApplication::translate("CalcSheetWindow", "-計算書.") + suffix;
    return askFileName(this, question, lastDirectory_);
}

bool CCalcSheetWindow::exportPdfWithDialog() {
    const QString path =
        chooseFile(QCoreApplication::translate("CalcSheetWindow", "PDF に出力"),
                   QCoreApplication::translate("CalcSheetWindow", "PDF ﾌｧｲﾙ (*.pdf)"), "pdf");
    // An empty path means that no file was chosen: the result is false and no message appears.
    return !path.isEmpty() && exportPdf(path);
}

bool CCalcSheetWindow::exportCsvWithDialog() {
    const QString path =
        chooseFile(QCoreApplication::translate("CalcSheetWindow", "CSV に出力"),
                   QCoreApplication::translate("CalcSheetWindow", "CSV ﾌｧｲﾙ (*.csv)"), "csv");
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
    // Reads what stands in the box now, as UTF-8; a box without a line edit yields an empty
    // string.
    const auto boxText = [this](Box box) {
        const QLineEdit* edit = view_.box(box);
        return edit ? edit->text().toStdString() : std::string();
    };
    QString error;
    // The whole CSV text is composed in memory before writeSheetCsv() is entered.
    if (!writeSheetCsv(path, calcSheetCsv(sheet(), view_.record(), boxText, sheetTranslation()),
                       &error)) {
        showError(error);
        return false;
    }
    return true;
}

// Print, PDF and CSV failures share this one title and go through the view's message service.
void CCalcSheetWindow::showError(const QString& text) {
    showFileError(view_.messageService(),
                  QCoreApplication::translate("CalcSheetWindow", "計算書の出力"), text);
}

} // namespace vorla::app
