// Reading and writing the recent-file list, the print-preview and chart settings and the
// title block's names.
#include "app/profile_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vorla::app {

namespace {

// Loads and stores the user's settings through QSettings and maintains the recent-file list.
// Reading checks each value by itself, so one bad entry costs only that entry, while a file that
// QSettings reports as faulty gives the defaults throughout. The list functions work on copies and
// compare normalised paths as exact strings, so the lists passed in should hold paths in that
// form, as the reader delivers them. The language has its own pair of functions and is not touched
// by the general write.
const QString kRecentGroup = QStringLiteral("Recent File List");
const QString kRecentKey = QStringLiteral("File%1");
const QString kPreviewKey = QStringLiteral("Settings/PreviewPages");
const QString kChartsKey = QStringLiteral("Settings/ChartsShown");
const QString kDesignerKey = QStringLiteral("TitleBlock/Designer");
const QString kCheckerKey = QStringLiteral("TitleBlock/Checker");
const QString kLanguageKey = QStringLiteral("Settings/Language");

// A name of the title block: a text, else none.
QString nameValue(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Paths of the list are compared as absolute, cleaned paths.
QString normalPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

ProfileSettings readProfileSettings(QSettings& settings) {
    ProfileSettings profile;
    settings.sync(); // reads the file now, so that a damaged one shows in status()
    if (settings.status() != QSettings::NoError) {
        return profile;
    }
    QStringList recent;
    settings.beginGroup(kRecentGroup);
    // Gaps close up: with File1 and File3 present and File2 missing, the result has two entries in
    // their stored order.
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const QVariant value = settings.value(kRecentKey.arg(i));
        if (value.typeId() != QMetaType::QString) {
            continue; // missing, or not a text: a damaged entry is left out
        }
        const QString path = value.toString();
        // Relative paths are refused before normalPath(), which would otherwise resolve them
        // against the current directory.
        if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.contains(QChar(0))) {
            continue;
        }
        // The first occurrence wins, so a duplicate keeps its newest position.
        if (!recent.contains(normalPath(path))) {
            recent.push_back(normalPath(path));
        }
    }
    settings.endGroup();
    bool ok = false;
    const int pages = settings.value(kPreviewKey).toInt(&ok);
    // Text that is not a number, or a number such as 3, fails here and leads to 0 below.
    const bool pagesValid = ok && pages >= 0 && pages <= 2;
    const QVariant charts = settings.value(kChartsKey);
    const QVariant designer = settings.value(kDesignerKey);
    const QVariant checker = settings.value(kCheckerKey);
    // `profile` is filled only after this check, so a failure cannot leave a mix of stored values
    // and defaults.
    if (settings.status() != QSettings::NoError) {
        return ProfileSettings{}; // the file could not be read or parsed: the defaults
    }
    profile.recentFiles = recent;
    profile.previewPages = pagesValid ? pages : 0;
    // Compared as text, since an INI file gives a stored bool back as the string "true". Other
    // texts count as hidden.
    profile.chartsShown = charts.toString() == QStringLiteral("true");
    profile.designer = nameValue(designer);
    profile.checker = nameValue(checker);
    return profile;
}

void writeProfileSettings(QSettings& settings, const ProfileSettings& profile) {
    // Clears the old entries first; otherwise a list that shrank from four to two would leave
    // File3 and File4 behind.
    settings.remove(kRecentGroup);
    settings.beginGroup(kRecentGroup);
    for (int i = 0; i < profile.recentFiles.size() && i < kMaxRecentFiles; ++i) {
        settings.setValue(kRecentKey.arg(i + 1), profile.recentFiles[i]);
    }
    settings.endGroup();
    settings.setValue(kPreviewKey, profile.previewPages);
    settings.setValue(kChartsKey, profile.chartsShown);
    settings.setValue(kDesignerKey, profile.designer);
    settings.setValue(kCheckerKey, profile.checker);
    settings.sync();
}

QString readLanguageSetting(QSettings& settings) {
    const QString language = nameValue(settings.value(kLanguageKey));
    return language == QStringLiteral("ja") || language == QStringLiteral("en") ? language
                                                                                : QString();
}

void writeLanguageSetting(QSettings& settings, const QString& language) {
    settings.setValue(kLanguageKey, language);
    settings.sync();
}

QStringList withRecentFile(const QStringList& list, const QString& path) {
    // Removing the path first makes this a move to the top when it was already listed, and keeps
    // the list free of duplicates.
    QStringList result = withoutRecentFile(list, path);
    result.prepend(normalPath(path));
    while (result.size() > kMaxRecentFiles) {
        result.removeLast();
    }
    return result;
}

QStringList withoutRecentFile(const QStringList& list, const QString& path) {
    QStringList result = list;
    result.removeAll(normalPath(path));
    return result;
}

QString recentFileMenuText(int index, const QString& path) {
    constexpr int kMaxShown = 60;
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() > kMaxShown) {
        // 60 allows (60 - 3) / 2 = 28 characters from each end, so a shortened path has 28 + 3 +
        // 28 = 59.
        const int keep = (kMaxShown - 3) / 2;
        shown = shown.left(keep) + QStringLiteral("...") + shown.right(keep);
    }
    // Doubled after the cut, so that the shortening cannot split a pair and leave a lone mnemonic
    // mark.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path goes in last; a "%1" inside it is then not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

} // namespace vorla::app
