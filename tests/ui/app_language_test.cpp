// The application's own windows and messages in English: the version box, the title block,
// the calculation sheet's window, the print preview, the help window's chrome, the main
// window's What's This texts, the file errors, and the command line as a user of an English
// locale runs it. In English none shows a Japanese character; switched back, every text is the
// Japanese one it was, byte for byte. In both, no two controls of a window take one Alt key.
#include "app/about_dlg.h"
#include "app/calc_sheet_window.h"
#include "app/file_errors.h"
#include "app/help_window.h"
#include "app/language_choice.h"
#include "app/preview_pane.h"
#include "app/title_block_dlg.h"
#include "form_checks.h"
#include "japanese_text.h"
#include "program_run.h"
#include "record/result_boxes.h"
#include "shell_test_support.h"
#include "shown_texts.h"
#include "ui/result_form_widget.h"
#include "ui/step_tree_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>

using namespace vorla;
using app::Language;
using testing::firstJapanese;
using testing::LocaleRun;
using testing::runInLocale;
using testing::Shell;
using testing::windowTexts;

namespace {

void switchTo(Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

QString exampleFile() {
    return QStringLiteral(VORLA_SOURCE_DIR "/examples/typical-run.vorla.json");
}

// A label or button of a dialog laid out by its own rects or layouts that is smaller than its
// text needs (a wrapped label: shorter than its text at its width).
QString cutShort(const QWidget* dialog) {
    for (const QLabel* l : dialog->findChildren<QLabel*>()) {
        const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                        : l->sizeHint().width() <= l->width() &&
                                              l->sizeHint().height() <= l->height();
        if (!l->isHidden() && !fits) {
            return l->text();
        }
    }
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (!b->isHidden() && b->fontMetrics().horizontalAdvance(b->text()) >= b->width()) {
            return b->text();
        }
    }
    return {};
}

} // namespace

class AppLanguageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cleanup() {
        switchTo(Language::Japanese);
        files_.renew();
    }

    void initTestCase() { QVERIFY(files_.renew()); }

    // Each window made in Japanese, switched to English and back: English throughout, then
    // the Japanese texts of before; and a window made in English shows what it shows switched.
    void windowsFollowTheLanguage_data() {
        using Make = std::function<QWidget*(Shell&)>;
        QTest::addColumn<Make>("make");
        // A modal dialog is made anew at each use, and the language cannot change while it is
        // up: it is made in the language.
        QTest::addColumn<bool>("switches");
        QTest::newRow("version box")
            << Make([](Shell& s) { return new app::CAboutDlg(&s.frame); }) << false;
        QTest::newRow("title block") << Make([](Shell& s) {
            return new app::CTitleBlockDlg(app::TitleBlock{}, app::TitleBlock{}, &s.frame);
        }) << false;
        QTest::newRow("calculation sheet") << Make([](Shell& s) {
            return new app::CCalcSheetWindow(*s.frame.view(), {}, &s.frame);
        }) << true;
        QTest::newRow("print preview") << Make([](Shell& s) {
            static QPrinter printer;
            return new app::CPreviewPane(printer, &s.frame);
        }) << true;
        QTest::newRow("help window")
            << Make([](Shell& s) { return new app::CHelpWindow(&s.frame); }) << true;
    }

    void windowsFollowTheLanguage() {
        QFETCH(std::function<QWidget*(Shell&)>, make);
        QFETCH(bool, switches);
        Shell shell;
        std::unique_ptr<QWidget> window(make(shell));
        const QStringList japanese = windowTexts(window.get());
        QVERIFY(!firstJapanese(japanese).isEmpty());
        QCOMPARE(testing::sameMnemonic(testing::mnemonicTexts(window.get())), QString());

        switchTo(Language::English);
        if (!switches) {
            window.reset(make(shell));
        }
        const QStringList english = windowTexts(window.get());
        const QString found = firstJapanese(english);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QCOMPARE(testing::sameMnemonic(testing::mnemonicTexts(window.get())), QString());
        switchTo(Language::Japanese);
        if (!switches) {
            window.reset(make(shell));
        }
        QCOMPARE(windowTexts(window.get()), japanese);

        switchTo(Language::English);
        std::unique_ptr<QWidget> madeInEnglish(make(shell));
        QCOMPARE(windowTexts(madeInEnglish.get()), english);
    }

    // The two dialogs with texts of their own show them whole in both languages.
    void dialogsFitBothLanguages_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }

    void dialogsFitBothLanguages() {
        QFETCH(bool, english);
        switchTo(english ? Language::English : Language::Japanese);
        app::CTitleBlockDlg block(app::TitleBlock{}, app::TitleBlock{});
        app::CAboutDlg about;
        for (QWidget* dialog : std::initializer_list<QWidget*>{&block, &about}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(cutShort(dialog), QString());
            QCOMPARE(testing::overlapping(dialog), QString());
            dialog->hide();
        }
    }

    // The main window's What's This texts follow the language at their next use.
    void contextHelpFollowsTheLanguage() {
        Shell shell;
        const auto helpTexts = [&shell] {
            QEvent enter(QEvent::EnterWhatsThisMode);
            QCoreApplication::sendEvent(&shell.frame, &enter);
            QEvent leave(QEvent::LeaveWhatsThisMode);
            QCoreApplication::sendEvent(&shell.frame, &leave);
            QStringList texts{shell.frame.view()->tree()->whatsThis(),
                              shell.frame.view()->startButton()->whatsThis(),
                              shell.frame.view()->endButton()->whatsThis()};
            for (QAction* a : shell.frame.menuBar()->actions()) {
                for (QAction* item : a->menu()->actions()) {
                    texts << item->whatsThis();
                }
            }
            for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
                texts << shell.frame.view()->panel(i)->whatsThis();
            }
            return texts;
        };
        const QStringList japanese = helpTexts();
        QVERIFY(!firstJapanese(japanese).isEmpty());
        switchTo(Language::English);
        QStringList english = helpTexts();
        // The language item names each language in itself.
        english.removeIf([](const QString& text) {
            return text.contains(QStringLiteral("<b>表示言語 / Language</b>"));
        });
        const QString found = firstJapanese(english);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QVERIFY(english.first().contains(QStringLiteral("<b>Step tree</b>")));
        switchTo(Language::Japanese);
        QCOMPARE(helpTexts(), japanese);
    }

    // The file errors: every reason, the failed write and its caption.
    void fileErrorsInEnglish() {
        const auto texts = testing::fileErrorTexts;
        const QStringList japanese = texts();
        QCOMPARE(japanese.at(0), QStringLiteral("ファイルまたはフォルダーが見つかりません。"));
        QCOMPARE(japanese.last(), QStringLiteral("エラー：x"));
        switchTo(Language::English);
        const QStringList english = texts();
        const QString found = firstJapanese(english);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QCOMPARE(english.at(english.size() - 2),
                 QStringLiteral("The file \"/no/such/folder/a.vorla.json\" could not be saved.\n"
                                "The folder to save in was not found."));
        QCOMPARE(english.last(), QStringLiteral("Error: x"));
        switchTo(Language::Japanese);
        QCOMPARE(texts(), japanese);
    }

    // The command line speaks English for an English locale, Japanese for the C locale and
    // any other, without a display; its columns and numbers are the same in both.
    void commandLineFollowsTheLocale_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
        QTest::newRow("the fields") << QStringList{QStringLiteral("--list-fields")} << 0;
        QTest::newRow("the labels under the names")
            << QStringList{QStringLiteral("--evaluate"), exampleFile(), QStringLiteral("--header"),
                           QStringLiteral("labels")}
            << 0;
        QTest::newRow("an option that does not exist")
            << QStringList{QStringLiteral("--bogus")} << 2;
        QTest::newRow("a value that is no number")
            << QStringList{QStringLiteral("--evaluate"), exampleFile(), QStringLiteral("--set"),
                           QStringLiteral("cover=abc")}
            << 2;
        QTest::newRow("a field that does not exist")
            << QStringList{QStringLiteral("--evaluate"), exampleFile(), QStringLiteral("--set"),
                           QStringLiteral("covr=3")}
            << 2;
        QTest::newRow("a file that does not exist")
            << QStringList{QStringLiteral("--evaluate"), QStringLiteral("/no/such.vorla.json")}
            << 2;
        QTest::newRow("reliability without its file")
            << QStringList{QStringLiteral("--reliability")} << 2;
        QTest::newRow("samples out of range")
            << QStringList{QStringLiteral("--reliability"), exampleFile(),
                           QStringLiteral("--samples"), QStringLiteral("0")}
            << 2;
    }

    void commandLineFollowsTheLocale() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const LocaleRun japanese = runInLocale("C.UTF-8", arguments);
        QCOMPARE(japanese.status, status);
        QVERIFY(!firstJapanese({japanese.out + japanese.err}).isEmpty());
        QCOMPARE(runInLocale("ja_JP.UTF-8", arguments).err, japanese.err);
        const LocaleRun english = runInLocale("en_US.UTF-8", arguments);
        QCOMPARE(english.status, status);
        const QString text = english.out + english.err;
        QVERIFY(!text.isEmpty());
        // The file's name is the user's; the rest is English.
        QString shown = text;
        shown.remove(exampleFile());
        const QString found = firstJapanese(shown.split(QLatin1Char('\n')));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // A random input the exercise file's record refutes (the beta's mean, the record's cover of
    // 30, outside its bounds): the core's reason in English too.
    void reliabilityRefusalInEnglish() {
        QFile example(exampleFile());
        QVERIFY(example.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(example.readAll()).object();
        root[QStringLiteral("random")] = QJsonDocument::fromJson(R"({"cover": {"distribution":
            "beta", "sd": 1, "lower": 40, "upper": 50}})")
                                             .object();
        const QString path = files_.path(QStringLiteral("beta.vorla.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
        file.close();
        const QStringList arguments{QStringLiteral("--reliability"), path};
        QVERIFY(runInLocale("C.UTF-8", arguments)
                    .err.contains(QStringLiteral(
                        "項目 random.cover: ベータ分布の平均値が下限値と上限値の間にありません")));
        const LocaleRun english = runInLocale("en_US.UTF-8", arguments);
        QCOMPARE(english.status, 2);
        QVERIFY2(english.err.contains(QStringLiteral("Field random.cover: The mean of the beta "
                                                     "distribution is not between the lower and "
                                                     "upper bounds")),
                 qPrintable(english.err));
        QCOMPARE(firstJapanese({english.err}), QString());
    }

    void evaluationIsTheSameInEnglish() {
        const QStringList arguments{QStringLiteral("--evaluate"), exampleFile(),
                                    QStringLiteral("--sweep"), QStringLiteral("cover=30:80:5")};
        const LocaleRun japanese = runInLocale("C.UTF-8", arguments);
        QCOMPARE(japanese.status, 0);
        const LocaleRun english = runInLocale("en_US.UTF-8", arguments);
        QCOMPARE(english.status, 0);
        QCOMPARE(english.out, japanese.out);
        const QStringList json{QStringLiteral("--reliability"), exampleFile(),
                               QStringLiteral("--samples"),     QStringLiteral("2000"),
                               QStringLiteral("--format"),      QStringLiteral("json")};
        QCOMPARE(runInLocale("en_US.UTF-8", json).out, runInLocale("C.UTF-8", json).out);
    }

  private:
    testing::TestFiles files_;
};

QTEST_MAIN(AppLanguageTest)
#include "app_language_test.moc"
