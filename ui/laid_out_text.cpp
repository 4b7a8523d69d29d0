/*
 * Looks a text up in a process-wide hash of prepared layouts that serves one font at a time, and
 * lays the text out only on a miss.
 */
#include "ui/laid_out_text.h"

#include <QCoreApplication>
#include <QHash>

namespace vorla::ui {

namespace {

struct LaidOut {
    QFont font;
    QHash<QString, QStaticText> texts;
};

// Emptied when the application object goes, while fonts can still be released.
LaidOut& laidOutTexts() {
    static LaidOut laid;
    static const bool emptiedAtExit = (qAddPostRoutine([] { laidOutTexts() = LaidOut{}; }), true);
    (void)emptiedAtExit;
    return laid;
}

} // namespace

const QStaticText& laidOutText(const QString& text, const QFont& font) {
    LaidOut& laid = laidOutTexts();
    if (laid.font != font) {
        laid = LaidOut{font, {}};
    }
    auto it = laid.texts.find(text);
    if (it == laid.texts.end()) {
        QStaticText layout(text);
        // Left at its default, QStaticText guesses the format, and a text that looks like markup
        // would be drawn as HTML.
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font);
        it = laid.texts.insert(text, layout);
    }
    return *it;
}

} // namespace vorla::ui
