// The per-user settings of the program, under the organisation "Local AppWizard-Generated
// Applications" and the application "Vorla": the recent-file list (at most four entries,
// newest first), the number of pages the print preview shows, whether the chart panel is shown,
// and the designer's and the checker's names of the calculation sheet's title block.
// They are read once at start-up and written back when the program ends. A damaged or unreadable
// settings file, or a value of the wrong kind, gives the defaults.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace vorla::app {

inline constexpr int kMaxRecentFiles = 4;

struct ProfileSettings {
    QStringList recentFiles;  // absolute paths, newest first, no duplicates, at most four
    int previewPages = 0;     // 0: the preview's default (one page), 1 or 2 pages
    bool chartsShown = false; // the chart panel, hidden until the user shows it
    // The names of the title block that the next exercise starts with.
    QString designer;
    QString checker;
};

ProfileSettings readProfileSettings(QSettings& settings);

// The language the user chose in View → "表示言語 / Language": "ja" or "en"; empty while the
// program follows the locale (never chosen, or a value it does not know). Kept at once when
// chosen, apart from the settings written at the end.
QString readLanguageSetting(QSettings& settings);
void writeLanguageSetting(QSettings& settings, const QString& language);
void writeProfileSettings(QSettings& settings, const ProfileSettings& profile);

// The list with the file at the top (moved there if it was listed), cut to four entries.
QStringList withRecentFile(const QStringList& list, const QString& path);
// The list without the file.
QStringList withoutRecentFile(const QStringList& list, const QString& path);

// The menu text of recent entry `index` (0 for the newest): "&1 " and the path, with
// ampersands doubled and a long path shortened in the middle.
QString recentFileMenuText(int index, const QString& path);

} // namespace vorla::app
