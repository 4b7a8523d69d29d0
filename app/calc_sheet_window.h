// The calculation sheet window (計算書): the sheet of the last run, typeset with aligned tables,
// updated whenever a run ends; Copy puts the whole sheet on the clipboard as text; print,
// print preview and the PDF and CSV exports of the same sheet.
#pragma once

#include "app/sheet_pages.h"
#include "app/title_block.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QPrinter;
class QMenu;
class QTextBrowser;
class QToolBar;

namespace vorla::ui {
class CVorlaView;
}

namespace vorla::app {

// The name the exports are offered under: the document's name without its extension.
QString exportBaseName(const QString& documentName);

class CCalcSheetWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `documentTitle` gives the name for the page header and the default export names: the open
    // exercise file's or the document's.
    CCalcSheetWindow(ui::CVorlaView& view, std::function<QString()> documentTitle,
                     QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }
    QAction* copyAction() const { return copy_; }

    // Where the title block comes from (the open exercise's); none by default.
    void setTitleBlockSource(std::function<TitleBlock()> source) {
        titleBlock_ = std::move(source);
    }

    // The figures the printed pages and the PDF place in the sections (see sheet_pages.h).
    void setFigures(SheetFigures figures) { figures_ = std::move(figures); }
    // The sections that follow the procedure's (the reliability analysis).
    using Appendix = std::function<std::vector<std::shared_ptr<const SheetSection>>()>;
    void setAppendix(Appendix appendix) {
        appendix_ = std::move(appendix);
        refresh();
    }

    // The sheet of the last run and the heading as of now.
    CalcSheet sheet() const;
    SheetHeading heading() const;

    // Shows the sheet of the last run again.
    void refresh();
    void copyAll();
    void print();
    // The pages on a printer set up by the print dialog; a PDF file as output is written by
    // the program's file writer. False (with a message) when the file could not be written.
    bool printOn(QPrinter& printer);
    void printPreview();
    // The save dialogs, then the export; false when cancelled or failed (with a message).
    bool exportPdfWithDialog();
    bool exportCsvWithDialog();
    // The exports to a named file; a failure shows a message naming the file.
    bool exportPdf(const QString& path);
    bool exportCsv(const QString& path);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The window's own texts (title, tool bar, menu, commands) in the loaded language.
    void setTexts();
    QString chooseFile(const QString& title, const QString& filter, const QString& suffix);
    void showError(const QString& text);

    ui::CVorlaView& view_;
    std::function<QString()> documentTitle_;
    std::function<TitleBlock()> titleBlock_;
    SheetFigures figures_;
    Appendix appendix_;
    QTextBrowser* browser_ = nullptr;
    QAction* copy_ = nullptr;
    QToolBar* bar_ = nullptr;
    QMenu* menu_ = nullptr;
    QString lastDirectory_;
};

} // namespace vorla::app
