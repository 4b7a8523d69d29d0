// The language of the screen: the locale's rule, the choice in the View menu and its setting,
// the main window's texts in English and back in Japanese, byte for byte as before, its
// menus' mnemonics in both, and the form face following the language.
#include "app/calc_sheet_window.h"
#include "app/commands.h"
#include "app/help_window.h"
#include "app/key_state_panes.h"
#include "app/language_choice.h"
#include "app/profile_settings.h"
#include "form_checks.h"
#include "japanese_text.h"
#include "procedure/box_table.h"
#include "shell_test_support.h"
#include "shown_texts.h"
#include "ui/result_form_widget.h"
#include "ui/step_tree_widget.h"
#include "ui/translation.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using namespace vorla;
using app::Language;
using testing::hasJapanese;
using testing::mainWindowTexts;
using testing::mnemonicTexts;
using testing::sameMnemonic;
using testing::Shell;

namespace {

void switchTo(Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cleanup() {
        switchTo(Language::Japanese);
        sandbox_.clear();
    }

    void languageOfTheLocale_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("english");
        QTest::newRow("C") << "C" << false;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << false;
        QTest::newRow("POSIX") << "POSIX" << false;
        QTest::newRow("unset") << "" << false;
        QTest::newRow("ja_JP.UTF-8") << "ja_JP.UTF-8" << false;
        QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << false;
        QTest::newRow("Esperanto begins with e") << "eo" << false;
        QTest::newRow("a language named en-something") << "enx" << false;
        QTest::newRow("en") << "en" << true;
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << true;
        QTest::newRow("en_GB@euro") << "en_GB@euro" << true;
        QTest::newRow("en.UTF-8") << "en.UTF-8" << true;
    }

    void languageOfTheLocale() {
        QFETCH(QString, name);
        QFETCH(bool, english);
        QCOMPARE(app::languageOfLocaleName(name) == Language::English, english);
    }

    // LC_ALL before LC_MESSAGES before LANG, as the C library chooses the messages' locale.
    void theMessagesLocaleDecides() {
        const QByteArray all = qgetenv("LC_ALL");
        const QByteArray messages = qgetenv("LC_MESSAGES");
        const QByteArray lang = qgetenv("LANG");
        const struct {
            const char* all;
            const char* messages;
            const char* lang;
            Language expected;
        } rows[] = {
            {"C.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Japanese},
            {"en_US.UTF-8", "ja_JP.UTF-8", "C", Language::English},
            {"", "en_US.UTF-8", "ja_JP.UTF-8", Language::English},
            {"", "", "en_GB.UTF-8", Language::English},
            {"", "", "", Language::Japanese},
        };
        for (const auto& r : rows) {
            qputenv("LC_ALL", r.all);
            qputenv("LC_MESSAGES", r.messages);
            qputenv("LANG", r.lang);
            QCOMPARE(app::localeLanguage(), r.expected);
        }
        qputenv("LC_ALL", "en_US.UTF-8");
        QSettings settings;
        app::writeLanguageSetting(settings, QStringLiteral("ja"));
        QCOMPARE(app::startLanguage(settings), Language::Japanese);
        app::writeLanguageSetting(settings, QStringLiteral("klingon"));
        QCOMPARE(app::startLanguage(settings), Language::English);
        qputenv("LC_ALL", all);
        qputenv("LC_MESSAGES", messages);
        qputenv("LANG", lang);
    }

    void englishAndBackInJapanese() {
        Shell shell;
        const QStringList japanese = mainWindowTexts(shell.frame);
        QVERIFY(std::any_of(japanese.begin(), japanese.end(), hasJapanese));

        switchTo(Language::English);
        const QStringList english = mainWindowTexts(shell.frame);
        for (const QString& text : english) {
            QVERIFY2(!hasJapanese(text), qPrintable(text));
        }
        QCOMPARE(shell.frame.menuBar()->actions().at(0)->text(), QStringLiteral("&File"));
        QCOMPARE(shell.frame.view()->panel(1)->title(),
                 QStringLiteral("Chloride diffusion coefficient"));
        QCOMPARE(shell.frame.view()->boxLabel(Box::GammaCb)->text(),
                 QStringLiteral("γcb safety factor"));
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - Untitled"));

        switchTo(Language::Japanese);
        QCOMPARE(mainWindowTexts(shell.frame), japanese);

        // A window made in English shows what a window switched to English shows.
        switchTo(Language::English);
        Shell madeInEnglish;
        QCOMPARE(mainWindowTexts(madeInEnglish.frame), english);
    }

    // The face follows the language at once, both ways, in the windows that are open: in
    // English the main form, the menus, the help window and the calculation sheet draw the
    // symbols as Latin text does; back in Japanese each has its Japanese font again, and the
    // main form its size.
    void theFaceFollowsTheLanguage() {
        Shell shell;
        shell.frame.resize(1600, 1000); // the main form at its own size in both languages
        QVERIFY(testing::shown(shell.frame));
        shell.frame.helpIndex();
        shell.frame.viewCalcSheet();
        const app::CHelpWindow* help = shell.frame.helpWindow();
        const app::CCalcSheetWindow* sheet = shell.frame.calcSheetWindow();
        QVERIFY(help && sheet);
        const auto fonts = [&] {
            return QList<QFont>{shell.frame.view()->form()->font(), shell.frame.menuBar()->font(),
                                help->browser()->document()->defaultFont(),
                                sheet->browser()->document()->defaultFont()};
        };
        const QList<QFont> japanese = fonts();
        const QSize form = shell.frame.view()->form()->size();
        for (const QFont& font : japanese) {
            QCOMPARE(testing::fullWidthSymbol(font), QStringLiteral("γ"));
        }

        switchTo(Language::English);
        for (const QFont& font : fonts()) {
            QCOMPARE(testing::fullWidthSymbol(font), QString());
        }

        switchTo(Language::Japanese);
        QCOMPARE(fonts(), japanese);
        QCOMPARE(shell.frame.view()->form()->size(), form);
    }

    void theViewMenuChoosesAndKeepsTheLanguage() {
        Shell shell;
        QMenu* choices = shell.frame.action(app::kViewLanguage)->menu();
        QVERIFY(choices);
        const QList<QAction*> items = choices->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("日本語"));
        QCOMPARE(items[1]->text(), QStringLiteral("English"));
        QVERIFY(items[0]->isChecked());

        items[1]->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(app::currentLanguage(), Language::English);
        QVERIFY(items[1]->isChecked() && !items[0]->isChecked());
        QCOMPARE(shell.frame.action(app::kFileOpen)->text(), QStringLiteral("&Open..."));
        QSettings settings;
        QCOMPARE(app::readLanguageSetting(settings), QStringLiteral("en"));
        QCOMPARE(app::startLanguage(settings), Language::English);

        items[0]->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(app::currentLanguage(), Language::Japanese);
        QVERIFY(items[0]->isChecked());
        QCOMPARE(shell.frame.action(app::kFileOpen)->text(), QStringLiteral("開く(&O)..."));
        QCOMPARE(app::readLanguageSetting(settings), QStringLiteral("ja"));
    }

    // The menu bar and each menu give every item an Alt key of its own, in both languages, and
    // the main window's buttons take other keys than the menu bar's.
    void eachMenuHasItsOwnMnemonics_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }

    void eachMenuHasItsOwnMnemonics() {
        QFETCH(Language, language);
        switchTo(language);
        Shell shell;
        QStringList bar = mnemonicTexts(shell.frame.menuBar()->actions());
        QCOMPARE(sameMnemonic(bar), QString());
        bar << mnemonicTexts(&shell.frame);
        QCOMPARE(sameMnemonic(bar), QString());
        QList<QMenu*> menus;
        for (QAction* m : shell.frame.menuBar()->actions()) {
            menus << m->menu();
        }
        while (!menus.isEmpty()) {
            QMenu* menu = menus.takeFirst();
            QCOMPARE(sameMnemonic(mnemonicTexts(menu->actions())), QString());
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    menus << a->menu();
                }
            }
        }
    }

    // The screen translates a message's template and its marked places, then fills it.
    void aMessageIsTranslatedBeforeItIsFilled() {
        const Message range{"{min} から {max} までの{kind}を入力してください。",
                            {{"min", "1"}, {"max", "100"}, {"kind", "整数", true}}};
        QCOMPARE(ui::translated(range),
                 QStringLiteral("1 から 100 までの整数を入力してください。"));
        switchTo(Language::English);
        QCOMPARE(ui::translated(range), QStringLiteral("Enter a whole number from 1 to 100."));
        QCOMPARE(ui::translated("Message", "数値を入力してください。"),
                 QStringLiteral("Enter a number."));
        // A text of another context is not this context's.
        QCOMPARE(ui::translated("BoxLabel", "数値を入力してください。"),
                 QStringLiteral("数値を入力してください。"));
    }

  private:
    testing::SettingsSandbox sandbox_;
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
