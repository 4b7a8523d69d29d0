// The calculation sheet window over the main window: the sheet before any run, the sheet after
// a run (it follows each run), Copy, the PDF of the all-items run read back with pdftotext,
// pdfinfo, pdfimages and pdffonts, the CSV, and exports that fail.
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/language_choice.h"
#include "app/main_frame.h"
#include "app/sheet_pages.h"
#include "core/sheet_runs.h"
#include "japanese_text.h"
#include "numbers/significant_text.h"
#include "pdf_text.h"
#include "shell_test_support.h"
#include "ui/step_tree_widget.h"
#include "ui/vorla_view.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace vorla;
using testing::runTool;
using testing::squeezed;

namespace {

// The text of one column of the sections' tables on every page: A4 at 72 dpi, 15 mm margins,
// the columns' parts of the 180 mm of text as the pages lay them out.
QString columnText(const QString& pdf, double left, double width) {
    // PDF lengths are in points, 72 to the inch, so millimetres are multiplied by 72 / 25.4 and
    // rounded to the whole numbers that pdftotext takes. For the substitution column (0.55, 0.27)
    // the left edge is 15 + 99 - 0.5 = 113.5 mm, or 322 points, and the width is 48.6 + 1 = 49.6
    // mm, or 141 points.
    constexpr double kPointsPerMm = 72.0 / 25.4;
    const auto points = [&](double mm) { return QString::number(qRound(mm * kPointsPerMm)); };
    // The crop starts half a millimetre left of the column and ends half a millimetre right of it,
    // so a glyph on the edge is not lost. Its height of 842 points takes in the full A4 page, and
    // the final "-" sends the text to standard output.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-x"), points(15 + 180 * left - 0.5), QStringLiteral("-y"),
                    QStringLiteral("0"), QStringLiteral("-W"), points(180 * width + 1),
                    QStringLiteral("-H"), QStringLiteral("842"), pdf, QStringLiteral("-")});
}

// The main window with a run of scripted forms behind its Start button.
struct SheetShell {
    testing::Shell shell;
    testing::Bench forms; // only its scripted forms are used

    // The view is given the address of a member, so a SheetShell has to stay where it was built
    // and must not be copied or moved.
    SheetShell() { shell.frame.view()->setStepFormFactory(&forms.factory); }
    ui::CVorlaView& view() { return *shell.frame.view(); }
    // viewCalcSheet() has to come first, because the pointer read after it is dereferenced without
    // a check. Tests call this before or after a run, and repeatedly: later calls reach the same
    // window, so a hook set through one call is still there for the next.
    app::CCalcSheetWindow& window() {
        shell.frame.viewCalcSheet();
        return *shell.frame.calcSheetWindow();
    }
    // The answers are queued before onStart(), which uses them up form by form while it runs.
    // Method 0 verifies the entered values and 1 looks for the optimal W/C.
    void runAllItems(int method) {
        testing::scriptAllItems(forms, method);
        view().onStart();
    }
};

} // namespace

// The tests share one settings sandbox and one temporary folder, so each export has a file name of
// its own, such as all-0.pdf or english-1.csv. Windows are not shared: a test that needs one
// builds its own SheetShell, and its run count starts again at 1.
class CalcSheetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SettingsSandbox> settings_;
    QTemporaryDir dir_;

  private Q_SLOTS:
    // The sandbox is made before the first test builds a frame and stays until cleanupTestCase()
    // resets it, so it covers every main window in between.
    void initTestCase() {
        settings_ = std::make_unique<testing::SettingsSandbox>();
        QVERIFY(dir_.isValid());
    }

    void theCommandOpensAnAccessibleWindowThatSaysNoRunWasMade() {
        SheetShell s;
        QAction* command = s.shell.frame.action(app::kViewCalcSheet);
        QVERIFY(command);
        // The command is triggered here instead of calling SheetShell::window(), so that the
        // action's connection to the window is tested too.
        command->trigger();
        app::CCalcSheetWindow* window = s.shell.frame.calcSheetWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->accessibleName(), QStringLiteral("計算書"));
        QCOMPARE(window->browser()->accessibleName(), QStringLiteral("計算書の本文"));
        QVERIFY(window->browser()->toPlainText().contains(qs(std::string(kNoRunText))));
        window->close();
    }

    void theWindowFollowsEachRunAndCopiesTheWholeSheet() {
        SheetShell s;
        // The window is opened before the first run and the same reference is read after each one.
        // Text of a run can therefore only show up if the open window is refreshed.
        app::CCalcSheetWindow& window = s.window();
        s.runAllItems(0);
        const QString shown = window.browser()->toPlainText();
        QVERIFY(!shown.contains(qs(std::string(kNoRunText))));
        // The product is 1.10 × 1.38 = 1.518, shown with three significant digits as 1.52. It
        // exceeds 1.34, hence NG.
        QVERIFY(shown.contains(QStringLiteral("γp·αp = 1.10 × 1.38 = 1.52 > αk = 1.34 → NG")));
        QVERIFY(shown.contains(QStringLiteral("第1回の実行")));

        // Copied cells are separated by tabs, so the symbol and its meaning are checked together
        // with the tabs around them. The summary heading shows that the copy goes beyond the
        // section tables.
        window.copyAction()->trigger();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.contains(QStringLiteral("αd\t中性化速度係数の設計値\t")));
        QVERIFY(copied.contains(QStringLiteral("照査結果のまとめ")));

        s.view().record().selChloride = 0; // the next run from the root drops chloride
        s.view().tree()->selectItem(s.view().record().treeItems[toInt(StepIndex::Root)]);
        s.runAllItems(0);
        QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("第2回の実行")));

        // A third run, aborted in the carbonation form, leaves the sheet of the second and
        // says where it stopped.
        s.view().tree()->selectItem(s.view().record().treeItems[toInt(StepIndex::Root)]);
        // Only two answers are queued, for the selection and for the common items. The next form
        // asks for a third and finds the queue empty, which ends the run there.
        s.forms.answer(testing::selectionOf(0, true, false, false, false));
        s.forms.answer(testing::showingOf("CommonItems", {}));
        s.view().onStart(); // no answer left for the carbonation form: Abort
        const QString kept = window.browser()->toPlainText();
        // The line end matters: the notice about the aborted run also contains these words, but
        // followed by more text. Without it the check would pass on the notice alone, even if the
        // heading of the second run were gone.
        QVERIFY(kept.contains(QStringLiteral("第2回の実行\n")));
        QVERIFY2(
            kept.contains(QStringLiteral("第3回の実行は「<2．2>中性化速度」で中断されました。"
                                         "この計算書は最後まで実行した第2回の実行の結果です。")),
            qPrintable(kept.left(400)));
        QVERIFY(kept.contains(QStringLiteral("γp·αp = 1.10 × 1.38 = 1.52 > αk = 1.34 → NG")));
        window.close();
    }

    void allItemsPdf_data() {
        testing::addRows<int>("method", {{"verification", 0}, {"optimal W/C", 1}});
    }

    // The PDF of a run of all four items: A4 portrait, vector text with the form font
    // embedded and no image, the page numbers, every substituted formula, every box text of
    // the sheet, the verdicts and the governing W/C.
    void allItemsPdf() {
        QFETCH(int, method);
        // pdftotext stands for the whole poppler-utils package, from which pdfinfo, pdfimages and
        // pdffonts are used below as well.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        }
        SheetShell s;
        // Here the run comes before the window is opened, the reverse of the test above, so the
        // sheet has to be built from a run that is already over.
        s.runAllItems(method);
        app::CCalcSheetWindow& window = s.window();
        const QString pdf = dir_.filePath(QStringLiteral("all-%1.pdf").arg(method));
        // The count is taken after the run and compared after the export, so a successful export
        // must add no message of its own.
        const qsizetype messages = s.shell.messages.log.size(); // the run's own notices
        QVERIFY(window.exportPdf(pdf));
        QCOMPARE(s.shell.messages.log.size(), messages);
        // Screenshots of the pages: VORLA_SHEET_SHOTS names a folder to keep the PDF in.
        const QString shots = qEnvironmentVariable("VORLA_SHEET_SHOTS");
        if (!shots.isEmpty()) {
            // QFile::copy() does not overwrite, so a PDF kept from an earlier run has to be
            // removed first or it would stay in the folder.
            QFile::remove(shots + QStringLiteral("/all-%1.pdf").arg(method));
            QFile::copy(pdf, shots + QStringLiteral("/all-%1.pdf").arg(method));
        }

        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY2(pages.hasMatch(), qPrintable(info));
        const int count = pages.captured(1).toInt();
        QVERIFY2(count >= 2, qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // pdfinfo may print whole points or decimals, so both "595 x 842" and "595.28 x 841.89"
        // match. The width has to come first, which rules out a landscape page.
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))),
                 qPrintable(info));

        const QString images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        // pdfimages prints a line of column titles and a rule even for a PDF without images. An
        // image would add a third line.
        QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2); // heading only
        const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
        // The dot does not match a line end, so the font's name and the "yes" have to stand on the
        // same line of the list.
        QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("(IPAPGothic|Noto).*yes"))),
                 qPrintable(fonts));

        const QString raw = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // Both forms are needed: raw keeps the line ends that the page numbers are checked
        // against, while the other texts are compared after squeezed() on both sides, because a
        // cell may wrap.
        const QString text = squeezed(raw);
        for (int page = 1; page <= count; ++page) {
            // pdftotext gives "1 / 4" as "1/4" on a line of its own.
            const QString number = QRegularExpression::escape(app::sheetPageNumber(page, count))
                                       .replace(QStringLiteral("\\ "), QStringLiteral("\\s*"));
            // After escaping, each space of "1 / 4" has become an optional gap. The line start and
            // line end around the number keep page 1 from being found inside "11 / 4".
            QVERIFY2(raw.contains(QRegularExpression(QStringLiteral("(^|\\n)") + number +
                                                     QStringLiteral("\\n"))),
                     qPrintable(QString::number(page)));
        }
        // The columns are read one at a time because in the text of the whole page the lines of a
        // neighbouring cell can come between the parts of a wrapped formula. The results start at
        // 0.55 + 0.27 = 0.82 of the text width.
        const QString substituted = squeezed(columnText(pdf, 0.55, 0.27));
        const QString results = squeezed(columnText(pdf, 0.82, 0.09));
        // The expected texts come from the window's own sheet, so a row added to the sheet is
        // checked without a change here.
        const CalcSheet sheet = window.sheet();
        int boxed = 0;
        for (const auto& section : sheet.sections) {
            QVERIFY2(text.contains(squeezed(qs(section->title))), section->title.c_str());
            for (const SheetRow& row : section->rows) {
                // A row without a substitution is skipped, since an empty string is found in any
                // text and would prove nothing.
                if (!row.substituted.empty()) {
                    QVERIFY2(substituted.contains(squeezed(qs(plainText(row.substituted)))),
                             row.substituted.c_str());
                }
                // A boxId of 0 marks a row that belongs to no box of the form. For the others the
                // sheet's result must agree with the form and also stand in the PDF's result
                // column.
                if (row.boxId != 0) {
                    ++boxed;
                    // The box's text, or its value with three significant digits.
                    QCOMPARE(
                        checkableText(s.view().box(row.boxId)->text().toStdString(), row.value),
                        row.result);
                    QVERIFY2(results.contains(squeezed(qs(row.result))), row.result.c_str());
                }
            }
        }
        // This keeps the loop from passing emptily: if the rows lost their box numbers, none of
        // the box checks above would run.
        QVERIFY(boxed > 40);
        for (const SummaryRow& row : sheet.summary) {
            QVERIFY2(text.contains(squeezed(qs(plainText(row.text)))), row.text.c_str());
            QVERIFY(text.contains(squeezed(qs(row.verdict))));
            QVERIFY(text.contains(squeezed(qs(row.ratio))));
        }
        if (method == 1) {
            QVERIFY(text.contains(squeezed(
                QStringLiteral("支配的なW/C: 塩化物イオン：W/C = 0.14（計算値 0.1408）"))));
        } else {
            QVERIFY(text.contains(squeezed(QStringLiteral("1.52 > αk = 1.34 → NG"))));
        }
    }

    // Where a line of a formula cell may break: "|" marks an ordinary space, "_" a no-break one.
    void formulasKeepTogether_data() {
        // The expected string has one mark for each space of the formula, in order. "1.10 × 1.38"
        // has two: a line may break before the × but not after it, which gives "|_".
        QTest::addColumn<QString>("substituted");
        QTest::addColumn<QString>("spaces");
        QTest::newRow("product") << QStringLiteral("1.10 × 1.38") << QStringLiteral("|_");
        QTest::newRow("inside parentheses")
            << QStringLiteral("(0.1 × 50)² / (0.7643² × 4)") << QStringLiteral("__|___");
        // In a comparison the one break allowed is after the equals sign, so "= " stays with the
        // left side and "1.52 ≤ αk" moves to the next line whole.
        QTest::newRow("after an equals sign")
            << QStringLiteral("γ_{p}·α_{p} = 1.52 ≤ α_{k}") << QStringLiteral("_|__");
        QTest::newRow("number and unit") << QStringLiteral("4.0 m < h") << QStringLiteral("___");
        // The × before a power of ten is no place to break, unlike the first ×, so that "1.00 ×
        // 10⁻¹⁰" is not torn apart.
        QTest::newRow("power of ten")
            << QStringLiteral("1.00 × 1.00 × 10⁻¹⁰") << QStringLiteral("|___");
    }

    void formulasKeepTogether() {
        QFETCH(QString, substituted);
        QFETCH(QString, spaces);
        SheetRow row;
        row.substituted = substituted.toStdString();
        QString cell = app::rowCellsHtml(row)[3];
        // Tags go first, because a space between a tag's name and its attributes would otherwise
        // be counted as a place to break.
        cell.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QString marks;
        for (qsizetype i = 0; i < cell.size(); ++i) {
            // A no-break space may be written as the entity or as the character itself. The loop
            // moves on by one character either way, and the rest of an entity, "nbsp;", adds no
            // second mark.
            if (cell.mid(i, 6) == QStringLiteral("&nbsp;") || cell[i] == QChar(0x00A0)) {
                marks += QLatin1Char('_');
            } else if (cell[i] == QLatin1Char(' ')) {
                marks += QLatin1Char('|');
            }
        }
        QCOMPARE(marks, spaces);
    }

    void theNotVerifiedMarkIsInTheTextColour() {
        SheetSection section;
        section.title = "<2．3>塩化物イオン";
        section.state = SectionState::NotSelected;
        const QString html = app::sectionTitleHtml(section, 1);
        QVERIFY(html.contains(QStringLiteral("未照査（照査項目に選択されていません）")));
        // The word must not occur anywhere in the title's HTML, so the mark has no colour of its
        // own and takes that of the text around it.
        QVERIFY2(!html.contains(QStringLiteral("color")), qPrintable(html));
    }

    void inEnglishNoTextIsJapanese_data() {
        QTest::addColumn<int>("run");
        const auto runs = testing::sheetRuns({});
        // Each row carries only the index of its run. The test calls sheetRuns() again and looks
        // the script up by that index, so the list must come out in the same order each time.
        for (std::size_t i = 0; i < runs.size(); ++i) {
            QTest::newRow(runs[i].name) << static_cast<int>(i);
        }
    }

    // In English the window, Copy and the CSV of the typical run and of the all-items runs
    // hold no Japanese: every heading, column, meaning, formula's word, mark and unit is
    // translated; the symbols and substituted numbers are the Japanese sheet's.
    void inEnglishNoTextIsJapanese() {
        QFETCH(int, run);
        app::setLanguage(app::Language::English);
        // The language outlives a test, and a failed check returns early, so a guard sets it back
        // for the Japanese comparisons that follow. Being declared before the shell, it runs after
        // the shell's windows are gone.
        const auto back = qScopeGuard([] { app::setLanguage(app::Language::Japanese); });
        SheetShell s;
        app::CCalcSheetWindow& window = s.window();
        testing::sheetRuns({})[static_cast<std::size_t>(run)].script(s.forms);
        s.view().onStart();

        const QString shown = window.browser()->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("Run 1")), qPrintable(shown.left(300)));
        window.copyAction()->trigger();
        const QString csvPath = dir_.filePath(QStringLiteral("english-%1.csv").arg(run));
        QVERIFY(window.exportCsv(csvPath));
        QFile file(csvPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first three bytes are the UTF-8 byte order mark, which would otherwise stand before
        // "Section" and fail the comparison below.
        const QString csv = QString::fromUtf8(file.readAll().mid(3));
        QVERIFY(csv.startsWith(
            QStringLiteral("Section,Symbol,Meaning,Formula,Substitution,Result,Value,Unit,Run")));
        for (const QString& text : {shown, QApplication::clipboard()->text(), csv}) {
            const QString line = testing::firstJapanese(text.split(QLatin1Char('\n')));
            QVERIFY2(line.isEmpty(), qPrintable(line));
        }
        // The symbols and the substitution stay as they are.
        QVERIFY(shown.contains(QStringLiteral("αd = yd / (γcb·√t)")));
        // The PDF's words are found as they are written: no "fi" drawn as one ligature.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QString pdf = dir_.filePath(QStringLiteral("english-%1.pdf").arg(run));
            QVERIFY(window.exportPdf(pdf));
            const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY2(text.contains(QStringLiteral("fi")), qPrintable(text.left(300)));
            // U+FB00 to U+FB06 are the Latin ligatures. The check for "fi" before this one makes
            // sure the text has a place where a ligature could have been drawn.
            const auto ligature = [](QChar c) { return c >= u'\uFB00' && c <= u'\uFB06'; };
            QVERIFY2(std::none_of(text.begin(), text.end(), ligature), qPrintable(text.left(300)));
            // Each column title's words stand whole: a column made for the shorter Japanese
            // title widens to the longest word of the English one.
            const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
            // The text was split at white space, so a title broken inside a word, such as
            // "Substitu" and "tion", leaves no whole word to find.
            for (const char* title : {"Symbol", "Meaning", "Substitution", "Result"}) {
                QVERIFY2(words.contains(QLatin1String(title)), title);
            }
        }
        window.close();
    }

    void theCsvHoldsEveryBoxAndEveryRow() {
        SheetShell s;
        s.runAllItems(0);
        const QString csv = dir_.filePath(QStringLiteral("all.csv"));
        QVERIFY(s.window().exportCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        QVERIFY(
            text.startsWith(QStringLiteral("節,記号,意味,式,数値の代入,結果,値,単位,実行\r\n")));
        // A box's row has its number in the symbol column and leaves formula and substitution
        // empty, hence the three commas before the result.
        QVERIFY(
            text.contains(QStringLiteral("\r\n結果の欄：中性化速度係数,%1,αd　設計値,,,2.79,2.79")
                              .arg(toInt(Box::AlphaD))));
        QVERIFY(text.contains(
            QStringLiteral(
                "\r\n結果の欄：塩化物イオンに対する拡散係数,%1,γi　構造物係数,,,1.1,1.1,,1\r\n")
                .arg(toInt(Box::GammaIChloride))));
        // A verdict has a result but no number, so value and unit are empty and "NG" is followed
        // by three commas and the run. A numeric box repeats its number instead, as in
        // "1.1,1.1,,1".
        QVERIFY(
            text.contains(QStringLiteral("\r\n結果の欄：中性化速度係数,%1,照査結果,,,NG,,,1\r\n")
                              .arg(toInt(Box::VerdictCarbonation))));
        // The commas on both sides make this match a whole field, so a longer number that contains
        // these digits does not count.
        QVERIFY(!text.contains(QStringLiteral(",%1,").arg(toInt(kHiddenBox))));
        QVERIFY(text.contains(QStringLiteral("<2．2>中性化速度,αd,中性化速度係数の設計値,")));
        QVERIFY(
            text.contains(QStringLiteral(",総合判定,,,NG：中性化、塩化物イオン、凍結融解,NG,,,1")));
        // The remarks too; a field with a comma is quoted.
        QVERIFY(text.contains(QStringLiteral("<6．4．4>塩化物イオン,備考,\"回帰式の係数の初期値: "
                                             "普通ポルトランドセメント: a = 4.5, b = ")));
    }

    void exportsThatFailNameTheFileAndLeaveNone_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("missing folder") << QStringLiteral("missing/sub") << false;
        QTest::newRow("read-only folder") << QStringLiteral("locked") << true;
    }

    void exportsThatFailNameTheFileAndLeaveNone() {
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        SheetShell s;
        s.runAllItems(0);
        const QString base = dir_.filePath(folder);
        // The folder has to exist before its write permission is taken away. In the other row it
        // is never made, so the export finds no folder at all.
        if (readOnly) {
            QVERIFY(QDir().mkpath(base));
            QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QString pdf = base + QStringLiteral("/sheet.pdf");
        const QString csv = base + QStringLiteral("/sheet.csv");
        {
            // Permission bits do not hold back root, under which tests often run in containers.
            // The exports are therefore made inside this scope, and the checks follow once it has
            // ended.
            testing::AsOrdinaryUser user;
            QVERIFY(!s.window().exportPdf(pdf));
            QVERIFY(!s.window().exportCsv(csv));
        }
        // The log is counted from the start of the shell, so the run itself must leave no message
        // and each failed export exactly one, the PDF's first.
        QCOMPARE(s.shell.messages.log.size(), 2);
        QVERIFY2(s.shell.messages.log[0].contains(pdf), qPrintable(s.shell.messages.log[0]));
        QVERIFY2(s.shell.messages.log[1].contains(csv), qPrintable(s.shell.messages.log[1]));
        QCOMPARE(s.shell.messages.styles[0], 0x10);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(csv));
        // The sheet stays as it was.
        QVERIFY(s.window().browser()->toPlainText().contains(QStringLiteral("第1回の実行")));
        // The folder lies in dir_, which QTemporaryDir deletes with its contents at the end, so
        // its owner gets write access back.
        if (readOnly) {
            QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        }
    }

    void aFigureOfTheHookIsPaintedInItsSection() {
        SheetShell s;
        s.runAllItems(0);
        int painted = 0;
        // The hook is asked by step and returns an empty list for all but carbonation, so the
        // figure can come only from that step.
        s.window().setFigures([&painted](StepIndex step) {
            std::vector<app::SheetFigure> figures;
            if (step == StepIndex::Carbonation) {
                figures.push_back(
                    {40.0, QStringLiteral("図の見出し"), [&painted](QPainter& p, const QRectF& r) {
                         ++painted;
                         p.drawRect(r);
                     }});
            }
            return figures;
        });
        const QString pdf = dir_.filePath(QStringLiteral("figure.pdf"));
        QVERIFY(s.window().exportPdf(pdf));
        // Exactly one call is expected: 0 would mean that the hook was ignored, and 2 that the
        // figure was painted twice.
        QCOMPARE(painted, 1);
        // Without pdftotext only the caption goes unchecked. The test is not skipped, because the
        // count above has already been compared.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QVERIFY(runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                        .contains(QStringLiteral("図の見出し")));
        }
    }

    void cleanupTestCase() {
        settings_.reset();
        QVERIFY2(QApplication::topLevelWidgets().isEmpty() ||
                     std::all_of(QApplication::topLevelWidgets().cbegin(),
                                 QApplication::topLevelWidgets().cend(),
                                 [](QWidget* w) { return !w->isVisible(); }),
                 "a window was left open");
    }
};

// QTEST_MAIN supplies main() with the QApplication that the windows and the clipboard need. The
// class has Q_OBJECT in a .cpp file, so moc's code for it is included after the class.
QTEST_MAIN(CalcSheetTest)
#include "calc_sheet_test.moc"
#include "ui/qt_text.h"
