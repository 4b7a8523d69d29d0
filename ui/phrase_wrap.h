// Line breaking of the forms' Japanese texts at phrase boundaries, as a reader expects them:
// after a particle or an ending in hiragana, at a space, after a comma, a full stop or a
// closing bracket, before an opening bracket; never inside a run of kanji ("中庸熱"), of
// katakana, of Latin letters, digits and signs ("（W/C)"), nor before a word that belongs to
// the phrase before it ("分かっている場合"). Only a phrase wider than the whole line is broken
// inside, character by character; and where the phrases need more lines than a control has
// room for, a word may break (wrapLines). The text itself is never changed: the breaks are chosen
// here and the lines drawn one by one.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPalette;
class QStyle;

namespace vorla::ui {

// The positions where a new line may begin (0 < position < text.size()), ascending.
QList<int> phraseBreaks(const QString& text);

// The text in lines of at most `width` pixels, broken at phrase boundaries. Spaces at a break
// are dropped. With `mnemonic`, an '&' marks the next character and takes no room.
QStringList wrapPhrases(const QString& text, const QFontMetrics& metrics, int width,
                        bool mnemonic = false);

// The lines for a control `room` pixels high: the phrases when they fit that height; else,
// when that saves lines, breaks between any characters except inside a Latin run, a short
// kanji or katakana word or a short phrase ending in a bound word ("分かっている場合").
QStringList wrapLines(const QString& text, const QFontMetrics& metrics, int width, int room,
                      bool mnemonic = false);

// The height of wrapLines' lines at the font's line spacing.
int wrappedHeight(const QString& text, const QFontMetrics& metrics, int width, int room,
                  bool mnemonic = false);

// Draws the wrapped lines in `rect` with the horizontal and vertical alignment of `alignment`.
void drawWrapped(QPainter& painter, const QStyle& style, const QRect& rect, int alignment,
                 const QPalette& palette, bool enabled, const QString& text, bool mnemonic,
                 const QFontMetrics& metrics);

// A label whose text wraps at phrase boundaries (its word wrap is on, so layouts and checks
// ask heightForWidth, which answers for these breaks).
class PhraseLabel : public QLabel {
    Q_OBJECT
  public:
    PhraseLabel(const QString& text, QWidget* parent);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QMargins chrome() const; // contents margins, frame and margin
};

} // namespace vorla::ui
