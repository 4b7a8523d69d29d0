// Mapping of the form font's family to the faces this desktop has.
#include "ui/form_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace vorla::ui {

QStringList formFontFaces() {
    return {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
            QStringLiteral("Noto Sans CJK JP")};
}

void installFormFontSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitutions(QString::fromUtf8(kFormFontFamily), formFontFaces());
        return true;
    }();
    (void)installed;
}

QFont formFont() {
    installFormFontSubstitutes();
    // One family, the first face this desktop has: with more than one named, Qt sorts every
    // installed font for fallbacks at once (fontconfig's longest query) instead of only when a
    // glyph is missing, which none of the forms' texts is. The faces are real family names, so
    // they are looked up in the database's list: QFontDatabase::hasFamily() would first
    // resolve each as a fontconfig alias, a match of its own.
    static const QString face = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& f : formFontFaces()) {
            if (installed.contains(f, Qt::CaseInsensitive)) {
                return f;
            }
        }
        return QString::fromUtf8(kFormFontFamily); // through its substitutes
    }();
    QFont font(face);
    font.setPointSize(kFormFontPoints);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace vorla::ui
