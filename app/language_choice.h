// The language of the screen: Japanese, the source language of every text, or English from the
// program's catalogue. The program starts in the language chosen in View → "表示言語 / Language"
// (kept in the settings), else in the locale's: English for an English locale, Japanese for any
// other, the C locale included. A change takes effect at once: Qt sends every window
// QEvent::LanguageChange, and each window sets its texts again.
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

class QSettings;

namespace vorla::app {

class CMainFrame;

enum class Language { Japanese, English };

// The language of a locale name as the C library spells it ("en_US.UTF-8", "en", "C",
// "ja_JP.UTF-8", ""): English for an English one, else Japanese.
Language languageOfLocaleName(QStringView name);
// The language of the messages' locale: the first of LC_ALL, LC_MESSAGES and LANG that is set.
Language localeLanguage();
// The settings' choice, else the locale's.
Language startLanguage(QSettings& settings);

// Loads the language's catalogues in place of the other's: for English the program's
// (:/i18n/vorla_en.qm), for Japanese Qt's own dialogs' (qtbase_ja); the program's Japanese is
// its source and needs none. The form font's face follows, the Latin face for English and
// the Japanese one for Japanese, and with it the application's font where that is the form
// font.
void setLanguage(Language language);
Language currentLanguage();

// A text of the main window's command tables (app/commands.h) in the loaded language.
QString commandText(std::string_view source);

// The main window's language: its menus, tool bar and status bar take their texts from the
// command tables now and at every change of language, and the View menu's item "表示言語 /
// Language" opens the choice of the two languages, which is kept in the settings.
void installLanguageChoice(CMainFrame& frame);

} // namespace vorla::app
