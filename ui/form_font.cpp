// Mapping of the form font's family to the faces this desktop has.
#include "ui/form_font.h"

#include <QStringList>

namespace vorla::ui {

void installFormFontSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitutions(QString::fromUtf8(kFormFontFamily),
                                   {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                    QStringLiteral("Noto Sans CJK JP")});
        return true;
    }();
    (void)installed;
}

QFont formFont() {
    installFormFontSubstitutes();
    QFont font(QString::fromUtf8(kFormFontFamily), kFormFontPoints);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace vorla::ui
