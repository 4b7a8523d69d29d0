// The program's help: every page is there and every link in it leads to a page and anchor
// that exist, in Japanese and in English; F1 opens the page of the step or box at hand; context
// help explains every control of the result form and its links open the help window; in
// English the help window and the context help show no Japanese, a change of language shows
// the same page in the other language at once, and every text an English page quotes of the
// program is one the program shows in English.
#include "app/app_icons.h"
#include "app/commands.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/language_choice.h"
#include "procedure/box_table.h"
#include "record/verification_record.h"
#include "shell_test_support.h"
#include "ui/result_form_widget.h"
#include "ui/step_dialog.h"
#include "ui/step_form_factory.h"
#include "ui/step_tree_widget.h"
#include "widget_test_support.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>
#include <QXmlStreamReader>
#include <QtTest>

Q_DECLARE_METATYPE(vorla::ui::FormWindows)
Q_DECLARE_METATYPE(vorla::app::Language)

using namespace vorla;
using testing::Shell;

namespace {

using app::Language;

// The help pages of a language: the Japanese in help/, the English in help/en/.
QString helpFolder(Language language) {
    return language == Language::English ? QStringLiteral(":/vorla/help/en/")
                                         : QStringLiteral(":/vorla/help/");
}

QString pageText(const QString& page, Language language = Language::Japanese) {
    QFile f(helpFolder(language) + page.section(QLatin1Char('#'), 0, 0));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The page, with its anchor if it names one, exists.
bool resolves(const QString& target, Language language = Language::Japanese) {
    const QString text = pageText(target, language);
    if (text.isEmpty()) {
        return false;
    }
    const QString anchor = target.section(QLatin1Char('#'), 1);
    return anchor.isEmpty() || text.contains(QStringLiteral("id=\"%1\"").arg(anchor));
}

QString shownPage(app::CMainFrame& frame) {
    return app::helpPageOfUrl(frame.helpWindow()->browser()->source());
}

// The anchors a page defines and the links it has, in their order.
QStringList matches(const QString& text, const QString& pattern) {
    QStringList found;
    const QRegularExpression re(pattern);
    for (auto it = re.globalMatch(text); it.hasNext();) {
        found << it.next().captured(1);
    }
    return found;
}

void switchTo(Language language) {
    app::setLanguage(language);
    QCoreApplication::processEvents();
}

// Every text the help window shows: its title, its bar, the contents and the page.
QStringList helpWindowTexts(app::CHelpWindow& help) {
    QStringList texts{help.windowTitle(), help.contents()->accessibleName(),
                      help.browser()->accessibleName(), help.browser()->documentTitle(),
                      help.browser()->toPlainText()};
    for (const QToolBar* bar : help.findChildren<QToolBar*>()) {
        for (const QAction* a : bar->actions()) {
            texts << a->text();
        }
    }
    for (QTreeWidgetItemIterator it(help.contents()); *it; ++it) {
        texts << (*it)->text(0);
    }
    return texts;
}

// Every context help text of the main window but the language item's, which names each
// language in itself.
QStringList contextHelpTexts(app::CMainFrame& frame) {
    ui::CVorlaView* view = frame.view();
    QStringList texts{view->tree()->whatsThis(), view->startButton()->whatsThis(),
                      view->endButton()->whatsThis(), frame.chartDock()->whatsThis(),
                      frame.statusBar()->whatsThis()};
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        texts << view->panel(i)->whatsThis();
    }
    for (const BoxRow& b : kResultBoxes) {
        texts << view->box(b.id)->whatsThis() << view->boxLabel(b.id)->whatsThis();
    }
    for (const app::CommandRow& spec : app::kCommands) {
        if (spec.id != app::kViewLanguage) {
            texts << frame.action(spec.id)->whatsThis();
        }
    }
    return texts;
}

// The texts a page quotes of the program, in the order they stand: a control between
// brackets ([Next], in Japanese ［次へ］) and a text the program shows between quotation marks
// ("Common items", in Japanese 「共通事項の入力」). Command lines and the entries of files
// (<code>) are the user's, not quotations.
QStringList quotedTexts(QString html, Language language) {
    html.remove(QRegularExpression(QStringLiteral("<code>.*?</code>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    QTextDocument document;
    document.setHtml(html);
    return matches(document.toPlainText(),
                   language == Language::English
                       ? QStringLiteral("(\\[[^\\[\\]\\n]+\\]|\"[^\"\\n]+\")")
                       : QStringLiteral("(［[^］\\n]+］|「[^」\\n]+」)"));
}

// A text as the program shows it: a rich text as its plain text, a plain one without the
// mnemonic ampersand (&Next, One Page (&T); && stays one &).
QString asShown(const QString& text) {
    if (Qt::mightBeRichText(text)) {
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// A shown text as a pattern: each placeholder (%1, {step}) stands for any text, such as the
// "…" a page writes for a file name. A text of placeholders and signs only ("%1 %2") stands for
// nothing of its own and matches nothing.
QRegularExpression shownPattern(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+|\\{[a-zA-Z]+\\}"));
    QString pattern;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) +
                   QStringLiteral(".+");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(from));
    const bool words =
        QString(text).remove(placeholder).contains(QRegularExpression(QStringLiteral("\\w")));
    return QRegularExpression(words ? QRegularExpression::anchoredPattern(pattern)
                                    : QStringLiteral("(?!)"));
}

// Every text the program shows in English: each translation of the English catalogue, whole
// and line by line, and the standard buttons Qt gives the message boxes and dialogs.
QList<QRegularExpression> englishShownTexts() {
    QStringList texts;
    QFile catalogue(QStringLiteral(VORLA_SOURCE_DIR "/translations/vorla_en.ts"));
    if (!catalogue.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&catalogue);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete")) {
                texts << text << text.split(QLatin1Char('\n'));
            }
        }
    }
    using Std = QDialogButtonBox;
    const Std buttons(Std::Ok | Std::Save | Std::SaveAll | Std::Open | Std::Yes | Std::YesToAll |
                      Std::No | Std::NoToAll | Std::Abort | Std::Retry | Std::Ignore | Std::Close |
                      Std::Cancel | Std::Discard | Std::Help | Std::Apply | Std::Reset |
                      Std::RestoreDefaults);
    for (const QAbstractButton* b : buttons.buttons()) {
        texts << b->text();
    }
    QList<QRegularExpression> patterns;
    for (const QString& text : texts) {
        patterns << shownPattern(asShown(text).trimmed());
    }
    return patterns;
}

bool isShown(const QString& quoted, const QList<QRegularExpression>& shown) {
    return std::any_of(shown.begin(), shown.end(), [&quoted](const QRegularExpression& text) {
        return text.match(quoted).hasMatch();
    });
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

    testing::SettingsSandbox settings_;

  private Q_SLOTS:
    void initTestCase() { app::registerResources(); }
    void cleanup() {
        switchTo(Language::Japanese);
        QCOMPARE(testing::visibleTopLevels(), 0);
    }

    // Every page of the help in either language: the pages of the contents and those only
    // linked (the charts'), each in Japanese and in English.
    void pagesAndTheirLinks_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Language>("language");
        QSet<QString> pages;
        for (const app::HelpTopic& topic : app::kHelpTopics) {
            pages.insert(qs(topic.page));
        }
        const QStringList files =
            QDir(helpFolder(Language::Japanese)).entryList({QStringLiteral("*.html")});
        QVERIFY(pages.size() < files.size());
        QVERIFY(pages.subtract(QSet<QString>(files.begin(), files.end())).isEmpty());
        for (const QString& page : files) {
            QTest::addRow("%s", qPrintable(page)) << page << Language::Japanese;
            QTest::addRow("en/%s", qPrintable(page)) << page << Language::English;
        }
    }

    void pagesAndTheirLinks() {
        QFETCH(QString, page);
        QFETCH(Language, language);
        const QString text = pageText(page, language);
        QVERIFY2(!text.isEmpty(), qPrintable(page));
        QTextDocument document;
        document.setHtml(text);
        QVERIFY(!document.metaInformation(QTextDocument::DocumentTitle).isEmpty());
        for (QString target : matches(text, QStringLiteral("href=\"([^\"]+)\""))) {
            if (target.startsWith(QLatin1Char('#'))) {
                target = page + target;
            }
            QVERIFY2(resolves(target, language),
                     qPrintable(page + QStringLiteral(" -> ") + target));
        }
    }

    // The English page of each Japanese page has the same anchors and the same links in the
    // same order, so that a page opened at an anchor shows the same place in either language,
    // and no Japanese text.
    void englishPagesMatchTheJapanese_data() {
        QTest::addColumn<QString>("page");
        const QStringList files =
            QDir(helpFolder(Language::Japanese)).entryList({QStringLiteral("*.html")});
        QCOMPARE(QDir(helpFolder(Language::English)).entryList({QStringLiteral("*.html")}), files);
        for (const QString& page : files) {
            QTest::newRow(qPrintable(page)) << page;
        }
    }

    void englishPagesMatchTheJapanese() {
        QFETCH(QString, page);
        const QString japanese = pageText(page, Language::Japanese);
        const QString english = pageText(page, Language::English);
        for (const QString& pattern :
             {QStringLiteral("id=\"([^\"]+)\""), QStringLiteral("href=\"([^\"]+)\"")}) {
            QCOMPARE(matches(english, pattern), matches(japanese, pattern));
        }
        QTextDocument document;
        document.setHtml(english);
        const QString title = document.metaInformation(QTextDocument::DocumentTitle);
        QVERIFY2(!testing::hasJapanese(title), qPrintable(title));
        for (const QString& line : document.toPlainText().split(QLatin1Char('\n'))) {
            QVERIFY2(!testing::hasJapanese(line), qPrintable(page + QStringLiteral(": ") + line));
        }
    }

    // A quotation is checked against what the program shows: a control's label without its
    // mnemonic, a message with any text for its placeholder; a near miss is not shown.
    void quotationsAreTheProgramsTexts_data() {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a button, its mnemonic left out") << "Next" << true;
        QTest::newRow("a menu item with its ellipsis") << "Save Exercise Data…" << true;
        QTest::newRow("a menu item without its dots") << "Print Setup" << false;
        QTest::newRow("a message, the file for its placeholder")
            << "Save the changes to typical-run.vorla.json?" << true;
        QTest::newRow("a message's first line") << "The file \"…\" could not be saved." << true;
        QTest::newRow("a word of another case") << "Copy to Clipboard" << false;
        QTest::newRow("part of a message") << "cannot be calculated" << false;
        QTest::newRow("a standard button of Qt") << "Yes" << true;
    }

    void quotationsAreTheProgramsTexts() {
        QFETCH(QString, quoted);
        QFETCH(bool, shown);
        static const QList<QRegularExpression> english = englishShownTexts();
        QVERIFY(!english.isEmpty());
        QCOMPARE(isShown(quoted, english), shown);
    }

    // Every control and text of the program that an English page quotes is one the program
    // shows in English, or one it shows alike in either language, which the Japanese page
    // quotes as it is ("OK", "---").
    void englishPagesQuoteWhatTheProgramShows_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page :
             QDir(helpFolder(Language::English)).entryList({QStringLiteral("*.html")})) {
            QTest::newRow(qPrintable(page)) << page;
        }
    }

    void englishPagesQuoteWhatTheProgramShows() {
        QFETCH(QString, page);
        static const QList<QRegularExpression> english = englishShownTexts();
        QStringList alike;
        for (const QString& quoted :
             quotedTexts(pageText(page, Language::Japanese), Language::Japanese)) {
            alike << quoted.mid(1, quoted.size() - 2);
        }
        QStringList unknown;
        for (const QString& quoted :
             quotedTexts(pageText(page, Language::English), Language::English)) {
            const QString text = quoted.mid(1, quoted.size() - 2);
            if (!alike.contains(text) && !isShown(text, english)) {
                unknown << quoted;
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
    }

    // Every page that the program opens for a step, a box or a command is there.
    void contextPagesExist() {
        // Finish is included: the loop relies on the step values running without a gap from 0 to
        // Finish.
        for (int i = 0; i <= toInt(StepIndex::Finish); ++i) {
            QVERIFY2(resolves(app::helpPageOfStep(static_cast<StepIndex>(i))),
                     qPrintable(QString::number(i)));
        }
        for (const BoxRow& b : kResultBoxes) {
            QVERIFY(resolves(app::helpPageOfBox(b.id)));
            QVERIFY2(!app::boxHelpText(b.id).isEmpty(), qPrintable(QString::number(toInt(b.id))));
        }
        for (int id : {57600, 57634, 57667, 59392}) {
            QVERIFY(resolves(app::helpPageOfCommand(id)));
        }
    }

    // F1 opens the help at the step where the tree's selection stands, or at the box that has
    // the focus.
    void f1OpensTheCurrentContext_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("page");
        QTest::newRow("root") << toInt(StepIndex::Root) << 0 << "procedure.html";
        QTest::newRow("selection") << toInt(StepIndex::SelectMethod) << 0 << "select_method.html";
        QTest::newRow("chapter 2") << toInt(StepIndex::Chapter2) << 0 << "procedure.html#chapter2";
        QTest::newRow("carbonation") << toInt(StepIndex::Carbonation) << 0 << "carbonation.html";
        QTest::newRow("watertightness") << toInt(StepIndex::Watertight) << 0 << "watertight.html";
        QTest::newRow("diffusion") << toInt(StepIndex::Diffusion) << 0 << "diffusion.html";
        QTest::newRow("permeability") << toInt(StepIndex::Permeability) << 0 << "permeability.html";
        QTest::newRow("a box of the strength panel")
            << toInt(StepIndex::Root) << toInt(Box::Fcp) << "result_form.html#panel4";
    }

    void f1OpensTheCurrentContext() {
        QFETCH(int, step);
        QFETCH(int, box);
        QFETCH(QString, page);
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        QApplication::setActiveWindow(&shell.frame);
        shell.frame.view()->tree()->selectItem(shell.frame.view()->record().treeItems[step]);
        if (box) {
            shell.frame.view()->box(box)->setFocus();
        } else {
            shell.frame.view()->tree()->setFocus();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(shell.frame.helpWindow());
        QVERIFY(shell.frame.helpWindow()->isVisible());
        QCOMPARE(shownPage(shell.frame), page);
        QVERIFY(!shell.frame.helpWindow()->browser()->toPlainText().isEmpty());
        shell.frame.close();
        QVERIFY(!shell.frame.helpWindow()->isVisible()); // closes with the main window
    }

    // F1 in a step form: the form's topic, in the help window beside the form, which a window
    // of its own and a form modal to the main window only leave usable.
    void f1InAStepFormOpensItsTopicBesideTheForm_data() {
        using Pick = StepForm* (*)(StepForms&);
        // The column holds a function, not a form, because the forms are made only when the test
        // runs. The lambdas capture nothing, so they convert to this plain function pointer.
        QTest::addColumn<Pick>("pick");
        QTest::addColumn<QString>("page");
        QTest::addColumn<ui::FormWindows>("windows");
        const std::pair<Pick, const char*> forms[] = {
            {[](StepForms& f) -> StepForm* {
                 return std::get<std::unique_ptr<SelectMethodForm>>(f).get();
             },
             "select_method.html"},
            {[](StepForms& f) -> StepForm* {
                 return std::get<std::unique_ptr<FreezeThawForm>>(f).get();
             },
             "freeze_thaw.html"},
            {[](StepForms& f) -> StepForm* {
                 return std::get<std::unique_ptr<PermeabilityForm>>(f).get();
             },
             "permeability.html"},
        };
        // Runs parallel to forms: a form added there needs its name at the same index here.
        const char* names[] = {"selection", "freeze-thaw", "permeability"};
        for (std::size_t i = 0; i < std::size(forms); ++i) {
            QTest::newRow(names[i]) << forms[i].first << QString::fromLatin1(forms[i].second)
                                    << ui::FormWindows::OwnWindow;
            QTest::addRow("%s in the step window", names[i])
                << forms[i].first << QString::fromLatin1(forms[i].second)
                << ui::FormWindows::OneWindow;
        }
    }

    void f1InAStepFormOpensItsTopicBesideTheForm() {
        using Pick = StepForm* (*)(StepForms&);
        QFETCH(Pick, pick);
        QFETCH(QString, page);
        QFETCH(ui::FormWindows, windows);
        Shell shell;
        shell.frame.setGeometry(0, 0, 1400, 900);
        QVERIFY(testing::shown(shell.frame));
        testing::RecordingMessages messages;
        ui::QtStepFormFactory factory(&shell.frame, messages, windows);
        StepForms forms = factory.createForms();
        StepForm* form = pick(forms);
        QVERIFY(form);
        auto* dialog = dynamic_cast<ui::StepDialog*>(form);
        QVERIFY(dialog);
        bool helped = false;
        testing::ModalScript script;
        script.then(testing::guarded([&](QWidget* shown) {
            QCOMPARE(shown, dialog);
            QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_F1);
            app::CHelpWindow* help = shell.frame.helpWindow();
            QVERIFY(help && help->isVisible());
            QCOMPARE(shownPage(shell.frame), page);
            QVERIFY(!help->parentWidget());
            QCOMPARE(dialog->window()->windowModality(), Qt::WindowModal);
            QVERIFY(dialog->isVisible()); // F1 leaves the form open
            helped = true;
            dialog->reject();
        }));
        form->showModal();
        QVERIFY(helped);
        shell.frame.close();
    }

    void helpBesideTheForm_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("form");
        QTest::addColumn<QRect>("help");
        // The form ends at 200 + 500 = 700 and the help starts 8 pixels further, at 708. That
        // leaves 1600 - 708 = 892 of the 900 asked for.
        QTest::newRow("1600 x 1000: room on the right")
            << QRect(0, 0, 1600, 1000) << QRect(200, 98, 500, 300) << QRect(708, 98, 892, 640);
        // Here 1366 - 708 = 658 pixels remain, so the help gets narrower but keeps its height and
        // its side.
        QTest::newRow("1366 x 768: narrowed to the right's room")
            << QRect(0, 0, 1366, 768) << QRect(200, 98, 500, 300) << QRect(708, 98, 658, 640);
        // On the right only 1600 - 1508 = 92 pixels are left. On the left the full width fits:
        // 1000 - 8 - 900 = 92 is where the help starts.
        QTest::newRow("form at the right: to its left")
            << QRect(0, 0, 1600, 1000) << QRect(1000, 98, 500, 300) << QRect(92, 98, 900, 640);
        // Level with the form the help would end at 700 + 640 = 1340, below the screen, so it
        // moves up to 1000 - 640 = 360.
        QTest::newRow("form low on the screen: kept on it")
            << QRect(0, 0, 1600, 1000) << QRect(200, 700, 500, 300) << QRect(708, 360, 892, 640);
        // Beside the form there are 92 pixels on the right and 192 on the left. The help takes the
        // whole screen instead, its 900 x 640 cut to 800 x 600.
        QTest::newRow("800 x 600: no room beside, over the form at the right")
            << QRect(0, 0, 800, 600) << QRect(200, 98, 500, 300) << QRect(0, 0, 800, 600);
    }

    void helpBesideTheForm() {
        QFETCH(QRect, screen);
        QFETCH(QRect, form);
        QFETCH(QRect, help);
        const QRect placed = app::helpRectBeside(form, QSize(900, 640), screen);
        QCOMPARE(placed, help);
        QVERIFY(screen.contains(placed));
        // A help as wide as the screen cannot avoid the form, so the overlap is checked only for
        // narrower ones.
        if (help.width() < screen.width()) {
            QVERIFY(!placed.intersects(form));
        }
    }

    // From the main window the help opens centred on it, and then where the user left it,
    // also after the program has ended (the settings).
    void helpWindowIsCentredOnTheMainWindowThenRemembered() {
        QSettings().remove(QString::fromLatin1(app::CHelpWindow::kGeometryKey));
        const QRect moved(40, 30, 700, 500);
        {
            Shell shell;
            shell.frame.setGeometry(60, 50, 680, 700);
            QVERIFY(testing::shown(shell.frame));
            shell.frame.helpIndex();
            app::CHelpWindow* help = shell.frame.helpWindow();
            QVERIFY(help->isVisible());
            QVERIFY((help->frameGeometry().center() - shell.frame.frameGeometry().center())
                        .manhattanLength() <= 8); // the frame is known only once shown
            help->setGeometry(moved);
            help->close();
            shell.frame.helpIndex();
            QCOMPARE(help->geometry(), moved);
            shell.frame.close();
        }
        Shell again;
        again.frame.setGeometry(60, 50, 680, 700);
        QVERIFY(testing::shown(again.frame));
        again.frame.helpIndex();
        QCOMPARE(again.frame.helpWindow()->geometry(), moved);
        again.frame.close();
    }

    // The context help of a box is as wide as its formula: the formula is never wrapped.
    void contextHelpKeepsFormulasOnOneLine_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<Language>("language");
        for (const Language language : {Language::Japanese, Language::English}) {
            const char* in = language == Language::English ? " in English" : "";
            QTest::addRow("αd%s", in)
                << toInt(Box::AlphaD) << QStringLiteral("αd = yd / (√t · γcb)") << language;
            QTest::addRow("Kd%s", in)
                << toInt(Box::PermD) << QStringLiteral("Kd = Qmax · L / (γi · h · γpn · A)")
                << language;
            QTest::addRow("Dp%s", in)
                << toInt(Box::DiffP) << QStringLiteral("Dp = 3.15 × 10^(a x² + b x + c + 7)")
                << language;
        }
        // A formula followed by more of the sentence in English ends at its clause.
        QTest::newRow("αp of the English text")
            << toInt(Box::CoefACarb) << QStringLiteral("αp = a + b · W/B") << Language::English;
    }

    void contextHelpKeepsFormulasOnOneLine() {
        QFETCH(int, box);
        QFETCH(QString, formula);
        QFETCH(Language, language);
        switchTo(language);
        Shell shell;
        shell.frame.installContextHelp(); // as the first context help asked for does
        // Laid out as the popup lays out its text: the application font, a "reasonable" size.
        QTextDocument doc;
        doc.setDefaultFont(QApplication::font());
        doc.setHtml(shell.frame.view()->box(box)->whatsThis());
        doc.adjustSize();
        const QString plain = doc.toPlainText();
        const int start = static_cast<int>(plain.indexOf(formula));
        QVERIFY2(start >= 0, qPrintable(plain));
        const QTextBlock block = doc.findBlock(start);
        const QTextLayout* layout = block.layout();
        const int first = layout->lineForTextPosition(start - block.position()).lineNumber();
        const int last =
            layout->lineForTextPosition(start + formula.size() - 1 - block.position()).lineNumber();
        QVERIFY2(first == last, qPrintable(shell.frame.view()->box(box)->whatsThis()));
    }

    void topicsOpenTheContents() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        shell.frame.action(57667)->trigger();
        QCOMPARE(shownPage(shell.frame), QStringLiteral("index.html"));
        app::CHelpWindow* help = shell.frame.helpWindow();
        // A topic of the contents shows its page.
        QTreeWidgetItem* item = help->contents()
                                    ->findItems(QStringLiteral("<2．3> 塩化物イオン"),
                                                Qt::MatchExactly | Qt::MatchRecursive)
                                    .value(0);
        QVERIFY(item);
        Q_EMIT help->contents()->itemClicked(item, 0);
        QCOMPARE(shownPage(shell.frame), QStringLiteral("chloride.html"));
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("鋼材腐食発生限界濃度")));
        shell.frame.close();
    }

    // In context help mode a click on a box explains it; the explanation's link opens the
    // help at the box's panel.
    void contextHelpOnTheForm() {
        Shell shell;
        shell.frame.resize(760, 560);
        QVERIFY(testing::shown(shell.frame));
        shell.frame.installContextHelp(); // as the first context help asked for does
        for (const BoxRow& b : kResultBoxes) {
            const QString text = shell.frame.view()->box(b.id)->whatsThis();
            QVERIFY2(text.contains(qs(b.label).toHtmlEscaped()), qPrintable(text));
            QVERIFY(text.contains(qs(kResultPanels[b.panel].title)));
            QCOMPARE(shell.frame.view()->boxLabel(b.id)->whatsThis(), text);
        }
        QVERIFY(!shell.frame.view()->tree()->whatsThis().isEmpty());
        QVERIFY(!shell.frame.view()->startButton()->whatsThis().isEmpty());
        QVERIFY(!shell.frame.action(57600)->whatsThis().isEmpty());

        // A click in context help mode on a box, on its label and on its panel's title (both
        // painted by the form) shows the explanation and ends the mode.
        QLineEdit* box = shell.frame.view()->box(Box::AlphaD);
        shell.frame.view()->ensureWidgetVisible(box);
        ui::ResultFormWidget* form = shell.frame.view()->form();
        const QRect label = shell.frame.view()->boxLabel(Box::AlphaD)->geometry();
        const QRect panel = shell.frame.view()->panel(0)->geometry();
        const QList<QPair<QWidget*, QPoint>> targets{
            {box, box->rect().center()},
            {form, label.center()},
            {form, QPoint(panel.center().x(), panel.top() + 4)}};
        for (const auto& [target, pos] : targets) {
            QWhatsThis::enterWhatsThisMode();
            QTest::mouseClick(target, Qt::LeftButton, {}, pos);
            QVERIFY(!QWhatsThis::inWhatsThisMode());
            QTRY_VERIFY([] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w->isVisible() &&
                        QByteArray(w->metaObject()->className()) == "QWhatsThat") {
                        return true;
                    }
                }
                return false;
            }());
            QWhatsThis::hideText();
        }
        // Between the panels the form has nothing to explain.
        const auto explains = [form](const QPoint& pos) {
            QHelpEvent query(QEvent::QueryWhatsThis, pos, form->mapToGlobal(pos));
            return QApplication::sendEvent(form, &query) && query.isAccepted();
        };
        QVERIFY(explains(label.center()));
        QVERIFY(!explains(QPoint(panel.right() + 2, panel.center().y())));

        QWhatsThisClickedEvent clicked(app::helpPageOfBox(Box::AlphaD));
        QApplication::sendEvent(box, &clicked);
        QCOMPARE(shownPage(shell.frame), QStringLiteral("result_form.html#panel0"));
        QWhatsThisClickedEvent panelLink(QStringLiteral("result_form.html#panel1"));
        QApplication::sendEvent(form, &panelLink);
        QCOMPARE(shownPage(shell.frame), QStringLiteral("result_form.html#panel1"));
        shell.frame.close();
    }

    // In English the help window shows the English pages, bar and contents, and no Japanese;
    // a change of language shows the same page at the same anchor in the other language at
    // once, and Japanese again is as before.
    void helpWindowFollowsTheLanguage() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        shell.frame.helpIndex();
        app::CHelpWindow* help = shell.frame.helpWindow();
        help->showTopic(QStringLiteral("result_form.html#panel2"));
        const QStringList japanese = helpWindowTexts(*help);
        QVERIFY(testing::hasJapanese(japanese.join(QLatin1Char('\n'))));

        switchTo(Language::English);
        QCOMPARE(shownPage(shell.frame), QStringLiteral("result_form.html#panel2"));
        QCOMPARE(help->browser()->source().path(),
                 QStringLiteral("/vorla/help/en/result_form.html"));
        QVERIFY(!help->browser()->isBackwardAvailable()); // the history was of the Japanese
        // The contents show their longest English title whole.
        for (QTreeWidgetItemIterator it(help->contents()); *it; ++it) {
            const QRect item = help->contents()->visualItemRect(*it);
            const int textEnd =
                item.left() + help->contents()->fontMetrics().horizontalAdvance((*it)->text(0));
            QVERIFY2(textEnd < help->contents()->viewport()->width(), qPrintable((*it)->text(0)));
        }
        for (const QString& text : helpWindowTexts(*help)) {
            QVERIFY2(!testing::hasJapanese(text), qPrintable(text));
        }
        // Every topic of the contents opens its English page.
        for (QTreeWidgetItemIterator it(help->contents()); *it; ++it) {
            Q_EMIT help->contents()->itemClicked(*it, 0);
            QVERIFY(help->browser()->source().path().startsWith(QStringLiteral("/vorla/help/en/")));
            QCOMPARE(help->browser()->documentTitle().isEmpty(), false);
            QVERIFY2(!testing::hasJapanese(help->browser()->toPlainText()),
                     qPrintable((*it)->text(0)));
        }
        // Help asked for in English opens the English page.
        help->close();
        shell.frame.helpIndex();
        QCOMPARE(help->browser()->source().path(), QStringLiteral("/vorla/help/en/index.html"));
        help->showTopic(QStringLiteral("result_form.html#panel2"));

        switchTo(Language::Japanese);
        QCOMPARE(help->browser()->source().path(), QStringLiteral("/vorla/help/result_form.html"));
        QCOMPARE(helpWindowTexts(*help), japanese);
        shell.frame.close();
    }

    // The context help in English: every box, panel, button and command explained without
    // Japanese, the formulas kept; in Japanese again, the texts are as before.
    void contextHelpFollowsTheLanguage() {
        Shell shell;
        shell.frame.installContextHelp();
        const QStringList japanese = contextHelpTexts(shell.frame);
        switchTo(Language::English);
        QCOMPARE(contextHelpTexts(shell.frame), japanese); // set again only when asked for
        shell.frame.installContextHelp();
        const QStringList english = contextHelpTexts(shell.frame);
        for (const QString& text : english) {
            QVERIFY2(!text.isEmpty(), "a control without context help");
            QVERIFY2(!testing::hasJapanese(text), qPrintable(text));
        }
        for (const BoxRow& b : kResultBoxes) {
            QVERIFY(!testing::hasJapanese(app::boxHelpText(b.id)));
        }
        QVERIFY(shell.frame.view()
                    ->box(Box::AlphaD)
                    ->whatsThis()
                    .contains(QStringLiteral("αd = yd / (√t · γcb)")));
        QVERIFY(shell.frame.view()
                    ->box(Box::AlphaD)
                    ->whatsThis()
                    .contains(QStringLiteral("href=\"result_form.html#panel0\"")));
        switchTo(Language::Japanese);
        shell.frame.installContextHelp();
        QCOMPARE(contextHelpTexts(shell.frame), japanese);
    }

    // Start-up, the first paint included, leaves the texts out; context help asked for (the
    // mode, or Shift+F1 on a control) has them at once.
    void contextHelpWhenFirstAskedFor_data() {
        testing::addRows<bool>("mode", {{"What's This mode", true}, {"Shift+F1 on a box", false}});
    }

    void contextHelpWhenFirstAskedFor() {
        QFETCH(bool, mode);
        Shell shell; // as after start-up
        app::CMainFrame& frame = shell.frame;
        QLineEdit* box = frame.view()->box(Box::AlphaD);
        QVERIFY(box->whatsThis().isEmpty());
        if (mode) {
            QWhatsThis::enterWhatsThisMode();
            QWhatsThis::leaveWhatsThisMode();
        } else {
            QHelpEvent ask(QEvent::WhatsThis, QPoint(1, 1), box->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(box, &ask);
            QWhatsThis::hideText();
        }
        QVERIFY(box->whatsThis().contains(qs(kResultBoxes[0].label).toHtmlEscaped()));
        QVERIFY(!frame.action(57600)->whatsThis().isEmpty());
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
