// Mapping of the form font's family to the faces this desktop has.
#include "ui/form_font.h"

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
    QFont font;
    font.setFamilies(formFontFaces() << QString::fromUtf8(kFormFontFamily));
    font.setPointSize(kFormFontPoints);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace vorla::ui
