// Choosing the language, loading its catalogues, and the main window's texts in it.
#include "app/language_choice.h"

#include "app/commands.h"
#include "app/key_state_panes.h"
#include "app/main_frame.h"
#include "app/profile_settings.h"
#include "app/vorla_doc.h"
#include "ui/form_font.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QTranslator>

#include <array>

namespace vorla::app {

namespace {

// The one translator of the loaded language, owned by the application; null before the first.
QTranslator* gTranslator = nullptr;
Language gLanguage = Language::Japanese;

QString settingOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

// The main window's texts from the command tables, in the loaded language.
void setMainFrameTexts(CMainFrame& frame) {
    // The bar's and the panel's titles first: a new title renames their toggles, which take
    // the texts of their commands after.
    frame.toolBar()->setWindowTitle(commandText(kToolBarTitle));
    frame.chartDock()->setWindowTitle(commandText(kChartPanelTitle));
    for (const CommandRow& spec : kCommands) {
        QAction* action = frame.action(spec.id);
        if (!action) {
            continue;
        }
        // A command reached only by keys or a button is named by its tool tip.
        action->setText(commandText(spec.item.empty() ? spec.tip : spec.item));
        action->setStatusTip(commandText(spec.prompt));
        action->setToolTip(commandText(spec.tip));
    }
    const QList<QAction*> menus = frame.menuBar()->actions();
    for (std::size_t i = 0; i < kMenus.size() && i < static_cast<std::size_t>(menus.size()); ++i) {
        menus[static_cast<qsizetype>(i)]->setText(commandText(kMenus[i].title));
    }
    const QString recentPrompt = commandText(kRecentFilePrompt);
    if (QAction* placeholder = frame.recentPlaceholder()) {
        placeholder->setText(commandText(kRecentFilesPlaceholder));
        placeholder->setStatusTip(recentPrompt);
    }
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        if (QAction* recent = frame.action(kFileMruFirst + i)) {
            recent->setStatusTip(recentPrompt);
        }
    }
    frame.idlePane()->setText(commandText(kIdlePrompt));
    frame.idlePane()->setAccessibleName(commandText(kIdlePrompt));
    frame.keyStatePanes()->setTexts();
    frame.setDocumentTitle(frame.document()->title());
}

// Sets the main window's texts again at each change of language, and ticks the language.
class LanguageFollower : public QObject {
  public:
    LanguageFollower(CMainFrame& frame, std::array<QAction*, 2> choices)
        : QObject(&frame), frame_(frame), choices_(choices) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &frame_ && event->type() == QEvent::LanguageChange) {
            follow();
        }
        return false;
    }

    void follow() {
        setMainFrameTexts(frame_);
        choices_[currentLanguage() == Language::English ? 1 : 0]->setChecked(true);
    }

  private:
    CMainFrame& frame_;
    std::array<QAction*, 2> choices_;
};

} // namespace

Language languageOfLocaleName(QStringView name) {
    // "en", "en_US", "en_GB.UTF-8", "en_US@euro": the language is what stands before '_',
    // '.' or '@'.
    qsizetype end = 0;
    while (end < name.size() && name[end] != u'_' && name[end] != u'.' && name[end] != u'@') {
        ++end;
    }
    return name.first(end) == u"en" ? Language::English : Language::Japanese;
}

Language localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            return languageOfLocaleName(value);
        }
    }
    return Language::Japanese;
}

Language startLanguage(QSettings& settings) {
    const QString chosen = readLanguageSetting(settings);
    if (chosen.isEmpty()) {
        return localeLanguage();
    }
    return chosen == QStringLiteral("en") ? Language::English : Language::Japanese;
}

void setLanguage(Language language) {
    if (gTranslator && language == gLanguage) {
        return;
    }
    auto* next = new QTranslator(QCoreApplication::instance());
    const bool loaded = language == Language::English
                            ? next->load(QStringLiteral(":/i18n/vorla_en.qm"))
                            : next->load(QStringLiteral("qtbase_ja"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The face first, so that every window sets its texts of the new language in it: removing
    // the old translator already announces a change of language. Where the application's font
    // is the form font (the program's menus, bars, Qt's dialogs and the help window), it takes
    // the new face too; the forms that name the form font take it anew at the change.
    const bool applicationInFormFont = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                                       QApplication::font() == ui::formFont();
    ui::setFormFace(language == Language::English ? ui::FormFace::Latin : ui::FormFace::Japanese);
    if (applicationInFormFont) {
        QApplication::setFont(ui::formFont());
    }
    if (gTranslator) {
        QCoreApplication::removeTranslator(gTranslator);
        delete gTranslator;
        gTranslator = nullptr;
    }
    gLanguage = language;
    if (loaded) {
        QCoreApplication::installTranslator(next);
        gTranslator = next;
    } else {
        // Without Qt's Japanese dialogs the program is still Japanese; the change of language
        // is announced all the same, as installing a translator would.
        delete next;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

Language currentLanguage() {
    return gLanguage;
}

QString commandText(std::string_view source) {
    if (source.empty()) {
        return QString();
    }
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    return QCoreApplication::translate("Commands", key.constData());
}

void installLanguageChoice(CMainFrame& frame) {
    auto* menu = new QMenu(&frame);
    auto* group = new QActionGroup(menu);
    // Each language is named in itself, so that it is found whatever the screen shows.
    const std::array<QAction*, 2> choices{menu->addAction(QStringLiteral("日本語")),
                                          menu->addAction(QStringLiteral("English"))};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Language language = i == 0 ? Language::Japanese : Language::English;
        choices[i]->setCheckable(true);
        choices[i]->setActionGroup(group);
        QObject::connect(choices[i], &QAction::triggered, &frame, [language] {
            setLanguage(language);
            QSettings settings;
            writeLanguageSetting(settings, settingOf(language));
        });
    }
    frame.action(kViewLanguage)->setMenu(menu);
    auto* follower = new LanguageFollower(frame, choices);
    frame.installEventFilter(follower);
    follower->follow();
}

} // namespace vorla::app
