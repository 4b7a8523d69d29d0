// Mapping of the form font's family to the faces this desktop has, in either face.
#include "ui/form_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace vorla::ui {

namespace {

FormFace gFace = FormFace::Japanese;

// The first of the faces that this desktop has, else `otherwise`. The faces are real family
// names, so they are looked up in the database's list: QFontDatabase::hasFamily() would first
// resolve each as a fontconfig alias, a match of its own.
QString installedFace(const QStringList& faces, const QString& otherwise) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& f : faces) {
        if (installed.contains(f, Qt::CaseInsensitive)) {
            return f;
        }
    }
    return otherwise;
}

QString japaneseFace() {
    static const QString face =
        installedFace(formFontFaces(), QString::fromUtf8(kFormFontFamily)); // its substitutes
    return face;
}

QFont unhinted(const QString& face, int points) {
    QFont font(face);
    font.setPointSize(points);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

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

void setFormFace(FormFace face) {
    gFace = face;
}

FormFace formFace() {
    return gFace;
}

QFont formFont() {
    installFormFontSubstitutes();
    // One family, the first face this desktop has: with more than one named, Qt sorts every
    // installed font for fallbacks at once (fontconfig's longest query) instead of only when a
    // glyph is missing, which none of the forms' texts is in its language's face.
    if (gFace == FormFace::Latin) {
        // Without the Latin face the Japanese one draws the Latin texts too, at its own size.
        static const QString latin = installedFace({QString::fromLatin1(kLatinFormFace)}, {});
        if (!latin.isEmpty()) {
            // Without ligatures: the face's "fi" and "ffi" would reach a PDF as ligature
            // characters, and "coefficient" could not be found in it nor copied from it.
            QFont font = unhinted(latin, kLatinFormFontPoints);
            font.setStyleStrategy(QFont::PreferNoShaping);
            return font;
        }
    }
    return unhinted(japaneseFace(), kFormFontPoints);
}

} // namespace vorla::ui
