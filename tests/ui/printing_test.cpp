// Printing the result page: a PDF of exactly one page whose text holds the title line, every
// panel, every shown label and the text of every shown box, drawn as text and lines without
// any picture; the print preview in place of the form; direct printing to a missing printer.
#include "app/language_choice.h"
#include "app/preview_pane.h"
#include "app/result_page.h"
#include "pdf_text.h"
#include "procedure/box_table.h"
#include "shell_test_support.h"
#include "ui/form_font.h"
#include "ui/translation.h"
#include "widget_test_support.h"

#include <QFontMetricsF>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStackedWidget>
#include <QtTest>

using namespace vorla;
Q_DECLARE_METATYPE(vorla::app::Language)
using testing::runTool;
using testing::Shell;
using testing::squeezed;

class PrintingTest : public QObject {
    Q_OBJECT

    testing::SettingsSandbox settings_;
    QTemporaryDir dir_;

  private Q_SLOTS:
    void initTestCase() {
        if (runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-v")}).isNull() &&
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        }
    }

    void cleanup() {
        app::setLanguage(app::Language::Japanese);
        QCOMPARE(testing::visibleTopLevels(), 0);
    }

    void pdfHasOnePageWithTheFormsTexts_data() {
        QTest::addColumn<app::Language>("language");
        QTest::newRow("in Japanese") << app::Language::Japanese;
        QTest::newRow("in English") << app::Language::English;
    }

    void pdfHasOnePageWithTheFormsTexts() {
        QFETCH(app::Language, language);
        app::setLanguage(language);
        Shell shell;
        const QString document = dir_.filePath(QStringLiteral("run.vrl"));
        QFile(document).open(QIODevice::WriteOnly);
        QVERIFY(shell.frame.openDocumentFile(document));
        // Every box shows a text of its own, as after a run.
        for (const BoxRow& b : kResultBoxes) {
            shell.frame.view()->setBoxText(b.id, "v" + std::to_string(toInt(b.id)));
        }
        shell.frame.view()->setBoxText(Box::VerdictCarbonation, "OK");
        shell.frame.view()->setBoxText(Box::VerdictChloride, "NG");

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir_.filePath(QStringLiteral("run.pdf"));
        printer.setOutputFileName(pdf);
        QString error;
        QVERIFY2(shell.frame.resultPrinter().printOn(printer, &error), qPrintable(error));
        QCOMPARE(shell.messages.log, QStringList());

        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        // Text and lines, no picture: no image in the file, and a small one.
        const QString images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(),
                 2); // the two heading lines
        QVERIFY2(QFileInfo(pdf).size() < 200 * 1024,
                 qPrintable(QString::number(QFileInfo(pdf).size())));

        const QString text = squeezed(runTool(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
        QVERIFY(!text.isEmpty());
        QVERIFY(text.contains(QStringLiteral("Vorla-run.vrl")));
        QVERIFY(text.contains(app::resultPageDate(QDate::currentDate())));
        for (const PanelRow& p : kResultPanels) {
            const QString title = ui::translated("PanelTitle", p.title);
            QVERIFY2(text.contains(squeezed(title)), qPrintable(title));
        }
        for (const BoxRow& b : kResultBoxes) {
            const QString value = QStringLiteral("v%1").arg(toInt(b.id));
            if (b.id == kHiddenBox) {
                QVERIFY2(!text.contains(value), "the hidden box is not printed");
                continue;
            }
            if (b.id != Box::VerdictCarbonation && b.id != Box::VerdictChloride) {
                QVERIFY2(text.contains(value), qPrintable(value));
            }
            const QString label = ui::translated("BoxLabel", b.label);
            QVERIFY2(text.contains(squeezed(label)), qPrintable(label));
        }
        QVERIFY(text.contains(QStringLiteral("OK")));
        QVERIFY(text.contains(QStringLiteral("NG")));
    }

    // The English labels are longer: their columns widen as on the form, so that the page's
    // text keeps nearly its size (labels squeezed into the Japanese cells would take every
    // label and value down to half the size with them).
    void englishPageKeepsItsTextSize() {
        const auto valueHeight = [this](app::Language language) {
            app::setLanguage(language);
            Shell shell;
            shell.frame.view()->setBoxText(Box::AlphaD, "v1");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir_.filePath(QStringLiteral("size.pdf")));
            if (!shell.frame.resultPrinter().printOn(printer, nullptr)) {
                return 0.0;
            }
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                                  "yMax=\"([\\d.]+)\">v1</word>"))
                    .match(runTool(
                        QStringLiteral("pdftotext"),
                        {QStringLiteral("-bbox"), printer.outputFileName(), QStringLiteral("-")}));
            return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0.0;
        };
        const double japanese = valueHeight(app::Language::Japanese);
        const double english = valueHeight(app::Language::English);
        QVERIFY(japanese > 0);
        QVERIFY2(english >= 0.7 * japanese,
                 qPrintable(QStringLiteral("%1 against %2").arg(english).arg(japanese)));
    }

    // The page fits any paper: every cell lies inside the page, also in landscape and on
    // small paper.
    void pageFitsThePaper_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("A4 portrait") << int(QPageSize::A4) << false;
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << true;
        QTest::newRow("A6 portrait") << int(QPageSize::A6) << false;
        QTest::newRow("Letter landscape") << int(QPageSize::Letter) << true;
    }

    void pageFitsThePaper() {
        QFETCH(int, size);
        QFETCH(bool, landscape);
        Shell shell;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath(QStringLiteral("fit.pdf")));
        printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(size)));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        QVERIFY(shell.frame.resultPrinter().printOn(printer, nullptr));
        const QString bbox =
            runTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), printer.outputFileName(), QStringLiteral("-")});
        const QRegularExpression page(
            QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
        const QRegularExpressionMatch pm = page.match(bbox);
        QVERIFY(pm.hasMatch());
        const double width = pm.captured(1).toDouble();
        const double height = pm.captured(2).toDouble();
        const QRegularExpression word(QStringLiteral(
            "xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
        int words = 0;
        for (auto it = word.globalMatch(bbox); it.hasNext(); ++words) {
            const QRegularExpressionMatch m = it.next();
            QVERIFY(m.captured(1).toDouble() >= 0 && m.captured(3).toDouble() <= width);
            QVERIFY(m.captured(2).toDouble() >= 0 && m.captured(4).toDouble() <= height);
        }
        QVERIFY(words > 100);
    }

    // The preview shows the one page in place of the form until it is closed.
    // A value of 15 significant digits (the record's full values, shown after New or Open) is
    // printed no smaller than the readable minimum: it wraps, or its cell widens.
    void longValuesKeepAReadableSize_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("widened");
        QTest::newRow("short") << "1.15" << 1 << false;
        QTest::newRow("8 digits") << "0.03316667" << 2 << false;
        QTest::newRow("15 digits") << "0.0331666666666667" << 2 << true;
        QTest::newRow("15 digits with exponent") << "-1.23456789012345e-10" << 2 << true;
        QTest::newRow("verdict") << "OK" << 1 << false;
    }

    void longValuesKeepAReadableSize() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, widened);
        // A box and its panel as on an A4 page at 600 dpi: 9 pixels a dialog unit.
        const double unit = 9.0;
        const QRectF cell(65 * unit, 235 * unit, 29 * unit, 12 * unit);
        const QRectF panel(7 * unit, 219 * unit, 95.5 * unit, 309 * unit);
        const double labelSize = 12 * unit * 0.62;
        const double minSize = app::kMinPrintedPoints * 600 / 72.0;
        const double pad = 1.5 * unit;
        const QFont font = ui::formFont();
        const app::PrintedBoxText printed =
            app::printedBoxText(text, cell, panel, font, labelSize, minSize, pad);
        QCOMPARE(printed.lines.size(), lines);
        QCOMPARE(printed.lines.join(QString()), text);
        QCOMPARE(printed.cell.width() > cell.width(), widened);
        QVERIFY(printed.cell.right() <= panel.right());
        QVERIFY(printed.pixelSize >= minSize);
        QVERIFY(printed.pixelSize <= labelSize);
        QFont used = font;
        used.setPixelSize(static_cast<int>(printed.pixelSize));
        for (const QString& line : printed.lines) {
            QVERIFY(QFontMetricsF(used).horizontalAdvance(line) <= printed.cell.width() - 2 * pad);
        }
        QVERIFY(lines * printed.pixelSize * 0.95 <= printed.cell.height());
    }

    void previewInPlaceOfTheForm() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        shell.frame.action(57609)->trigger();
        QVERIFY(shell.frame.isPreviewShown());
        app::CPreviewPane* pane = shell.frame.previewPane();
        QVERIFY(pane->isVisible());
        QVERIFY(!shell.frame.view()->isVisible());
        QTRY_COMPARE(pane->previewWidget()->pageCount(), 1);
        QCOMPARE(pane->closeAction()->statusTip(), QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ ﾓｰﾄﾞの終わり"));
        QCOMPARE(pane->closeAction()->toolTip(), QStringLiteral("ﾌﾟﾚﾋﾞｭｰのｷｬﾝｾﾙ"));

        // Two pages side by side is the print-preview setting that is written back.
        pane->setPreviewPages(2);
        QTest::keyClick(pane->previewWidget(), Qt::Key_Escape);
        QVERIFY(!shell.frame.isPreviewShown());
        QVERIFY(shell.frame.view()->isVisible());
        shell.frame.writeSettings();
        QCOMPARE(QSettings().value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);

        // Opened again, it keeps the setting.
        shell.frame.action(57609)->trigger();
        QCOMPARE(pane->previewPages(), 2);
        QCOMPARE(pane->previewWidget()->viewMode(), QPrintPreviewWidget::FacingPagesView);
        pane->closeAction()->trigger();
        QVERIFY(!shell.frame.isPreviewShown());
    }

    void directPrintToMissingPrinter() {
        Shell shell;
        QVERIFY(!shell.frame.filePrintDirect(QStringLiteral("no-such-printer-here")));
        QCOMPARE(shell.messages.log.size(), 1);
        QVERIFY(shell.messages.log[0].startsWith(QStringLiteral("エラー：印刷|")));
        QCOMPARE(shell.messages.styles[0], int(kStyleStop));
        QVERIFY(shell.messages.log[0].contains(QStringLiteral("no-such-printer-here")));
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
