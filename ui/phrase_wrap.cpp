// Phrase boundaries from the character classes of Japanese text, then a greedy fill of lines.
#include "ui/phrase_wrap.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <array>
#include <deque>
#include <vector>

namespace vorla::ui {

namespace {

enum class Kind { Space, Open, Close, Hiragana, Katakana, Kanji, Other };

Kind kindOf(QChar c) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'\u3000') {
        return Kind::Space;
    }
    // Brackets and marks of Japanese text; the ASCII ones belong to the Latin run they are in
    // ("（W/C)", "Emin (%)").
    if (QStringView(u"（「『【〔［｛〈《").contains(c)) {
        return Kind::Open;
    }
    if (QStringView(u"）」』】〕］｝〉》、。，．・･：；！？").contains(c)) {
        return Kind::Close;
    }
    if (u >= 0x3041 && u <= 0x309F) {
        return Kind::Hiragana;
    }
    // Katakana with the prolonged sound mark, and the half-width forms.
    if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F)) {
        return Kind::Katakana;
    }
    if ((u >= 0x4E00 && u <= 0x9FFF) || u == 0x3005 || u == 0x3006) {
        return Kind::Kanji;
    }
    return Kind::Other;
}

// Words that close the phrase before them rather than begin one of their own.
constexpr std::array<const char16_t*, 8> kBound{u"場合", u"以上", u"以下", u"未満",
                                                u"程度", u"時",   u"際",   u"等"};

bool startsBoundWord(const QString& text, int at) {
    for (const char16_t* word : kBound) {
        if (QStringView(text).mid(at).startsWith(QStringView(word))) {
            return true;
        }
    }
    return false;
}

bool breakBefore(const QString& text, int i) {
    const Kind a = kindOf(text[i - 1]);
    const Kind b = kindOf(text[i]);
    if (b == Kind::Space || b == Kind::Close) {
        return false; // a space or a closing mark stays at the end of its line
    }
    if (a == Kind::Open) {
        return false; // nor does an opening bracket end a line
    }
    if (a == Kind::Space || a == Kind::Close) {
        return true;
    }
    if (b == Kind::Open) {
        return true;
    }
    if (a == Kind::Hiragana) {
        // One kana between kanji is a particle ("水で飽和") or part of a word ("繰り返す").
        const bool single = i >= 2 && kindOf(text[i - 2]) != Kind::Hiragana;
        if (single && !QStringView(u"がのをにへとではもや").contains(text[i - 1])) {
            return false;
        }
        return b != Kind::Hiragana && !startsBoundWord(text, i);
    }
    // A Latin word after kanji or katakana begins a phrase ("試験" | "QENT-G501を"); kanji after
    // a number stays with it ("50%以下").
    return b == Kind::Other && (a == Kind::Kanji || a == Kind::Katakana);
}

int advance(const QFontMetrics& metrics, QString text, bool mnemonic) {
    if (mnemonic) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&')) {
                text.remove(i, 1); // "&&" keeps one '&'
            }
        }
    }
    return metrics.horizontalAdvance(text);
}

QString withoutTrailingSpaces(QString s) {
    while (!s.isEmpty() && kindOf(s.back()) == Kind::Space) {
        s.chop(1);
    }
    return s;
}

} // namespace

QList<int> phraseBreaks(const QString& text) {
    QList<int> breaks;
    for (int i = 1; i < text.size(); ++i) {
        if (breakBefore(text, i)) {
            breaks << i;
        }
    }
    return breaks;
}

namespace {

// Where a line may begin when the phrases need more lines than there is room for: between any
// two characters, but never inside a Latin run, a run of up to three kanji or up to six katakana,
// a phrase of up to ten characters that ends in a bound word ("分かっている場合"), nor before
// a closing mark or after an opening one.
QList<int> tightBreaks(const QString& text) {
    const qsizetype n = text.size();
    std::vector<bool> allowed(static_cast<std::size_t>(n + 1), true);
    const auto protect = [&](qsizetype from, qsizetype to) { // no break inside [from, to)
        for (qsizetype k = from + 1; k < to; ++k) {
            allowed[static_cast<std::size_t>(k)] = false;
        }
    };
    for (qsizetype i = 0; i < n;) {
        const Kind k = kindOf(text[i]);
        qsizetype j = i + 1;
        while (j < n && kindOf(text[j]) == k) {
            ++j;
        }
        if (k == Kind::Other || (k == Kind::Kanji && j - i <= 3) ||
            (k == Kind::Katakana && j - i <= 6)) {
            protect(i, j);
        }
        i = j;
    }
    const QList<int> phrases = phraseBreaks(text);
    for (qsizetype p = 0; p <= phrases.size(); ++p) {
        const int from = p == 0 ? 0 : phrases[p - 1];
        const int to = p == phrases.size() ? static_cast<int>(n) : phrases[p];
        for (const char16_t* word : kBound) {
            const QStringView w(word);
            if (to - from <= 10 && QStringView(text).mid(from, to - from).endsWith(w)) {
                protect(from, to);
            }
        }
    }
    QList<int> breaks;
    for (int i = 1; i < n; ++i) {
        const Kind a = kindOf(text[i - 1]);
        const Kind b = kindOf(text[i]);
        if (allowed[static_cast<std::size_t>(i)] && a != Kind::Open && b != Kind::Close &&
            b != Kind::Space) {
            breaks << i;
        }
    }
    return breaks;
}

QStringList wrapAt(const QString& text, const QList<int>& breaks, const QFontMetrics& metrics,
                   int width, bool mnemonic) {
    // The phrases: the text cut at every break opportunity.
    QStringList phrases;
    int start = 0;
    for (int at : breaks) {
        phrases << text.mid(start, at - start);
        start = at;
    }
    phrases << text.mid(start);

    QStringList lines;
    QString line;
    const auto fits = [&](const QString& s) {
        return advance(metrics, withoutTrailingSpaces(s), mnemonic) <= width;
    };
    for (const QString& phrase : phrases) {
        if (fits(line + phrase)) {
            line += phrase;
            continue;
        }
        if (!line.isEmpty()) {
            lines << withoutTrailingSpaces(line);
            line.clear();
        }
        // A phrase wider than a whole line: broken where the line is full.
        for (const QChar c : phrase) {
            if (!line.isEmpty() && !fits(line + c)) {
                lines << withoutTrailingSpaces(line);
                line.clear();
            }
            line += c;
        }
    }
    if (!withoutTrailingSpaces(line).isEmpty() || lines.isEmpty()) {
        lines << withoutTrailingSpaces(line);
    }
    return lines;
}

int heightOf(qsizetype lines, const QFontMetrics& metrics) {
    return static_cast<int>(lines) * metrics.lineSpacing() - metrics.leading();
}

} // namespace

QStringList wrapPhrases(const QString& text, const QFontMetrics& metrics, int width,
                        bool mnemonic) {
    return wrapAt(text, phraseBreaks(text), metrics, width, mnemonic);
}

namespace {

// The lines of the texts wrapped last: a form's labels and buttons are wrapped again for every
// size hint, height and paint with the same text, font and room, and each wrapping measures
// its lines phrase by phrase.
struct Wrapped {
    QString text;
    QFontMetrics metrics;
    int width;
    int room;
    bool mnemonic;
    QStringList lines;
};

// Emptied when the application object goes, while fonts can still be released.
std::deque<Wrapped>& recentlyWrappedTexts() {
    static std::deque<Wrapped> recent;
    static const bool emptiedAtExit =
        (qAddPostRoutine([] { recentlyWrappedTexts().clear(); }), true);
    (void)emptiedAtExit;
    return recent;
}

const QStringList* recentlyWrapped(const std::deque<Wrapped>& recent, const QString& text,
                                   const QFontMetrics& metrics, int width, int room,
                                   bool mnemonic) {
    for (const Wrapped& w : recent) {
        if (w.width == width && w.room == room && w.mnemonic == mnemonic && w.text == text &&
            w.metrics == metrics) {
            return &w.lines;
        }
    }
    return nullptr;
}

} // namespace

QStringList wrapLines(const QString& text, const QFontMetrics& metrics, int width, int room,
                      bool mnemonic) {
    std::deque<Wrapped>& recent = recentlyWrappedTexts();
    constexpr std::size_t kRecent = 128; // more than the texts of the largest form
    if (const QStringList* lines = recentlyWrapped(recent, text, metrics, width, room, mnemonic)) {
        return *lines;
    }
    QStringList lines = wrapPhrases(text, metrics, width, mnemonic);
    if (room > 0 && heightOf(lines.size(), metrics) > room) {
        const QStringList tight = wrapAt(text, tightBreaks(text), metrics, width, mnemonic);
        if (tight.size() < lines.size()) {
            lines = tight;
        }
    }
    if (recent.size() == kRecent) {
        recent.pop_back();
    }
    recent.push_front({text, metrics, width, room, mnemonic, lines});
    return lines;
}

int wrappedHeight(const QString& text, const QFontMetrics& metrics, int width, int room,
                  bool mnemonic) {
    return heightOf(wrapLines(text, metrics, width, room, mnemonic).size(), metrics);
}

void drawWrapped(QPainter& painter, const QStyle& style, const QRect& rect, int alignment,
                 const QPalette& palette, bool enabled, const QString& text, bool mnemonic,
                 const QFontMetrics& metrics) {
    const QStringList lines = wrapLines(text, metrics, rect.width(), rect.height(), mnemonic);
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing() - metrics.leading();
    int y = rect.top();
    if (alignment & Qt::AlignVCenter) {
        y += (rect.height() - height) / 2;
    } else if (alignment & Qt::AlignBottom) {
        y += rect.height() - height;
    }
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    const int flags = horizontal | Qt::AlignTop | (mnemonic ? Qt::TextShowMnemonic : 0);
    for (const QString& line : lines) {
        style.drawItemText(&painter, QRect(rect.left(), y, rect.width(), metrics.height()), flags,
                           palette, enabled, line, QPalette::WindowText);
        y += metrics.lineSpacing();
    }
}

PhraseLabel::PhraseLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QMargins PhraseLabel::chrome() const {
    const int edge = frameWidth() + margin();
    return contentsMargins() + QMargins(edge, edge, edge, edge);
}

int PhraseLabel::heightForWidth(int width) const {
    // The room is the height the label has: the phrases where they fit in it.
    const QMargins m = chrome();
    const int inner = width - m.left() - m.right();
    return wrappedHeight(text(), fontMetrics(), inner, height() - m.top() - m.bottom()) + m.top() +
           m.bottom();
}

QSize PhraseLabel::sizeHint() const {
    const int w = QLabel::sizeHint().width();
    return {w, heightForWidth(w)};
}

QSize PhraseLabel::minimumSizeHint() const {
    return sizeHint();
}

void PhraseLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the frame, if any
    QPainter painter(this);
    const QRect inner = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    drawWrapped(painter, *style(), inner, static_cast<int>(alignment()), palette(), isEnabled(),
                text(), false, fontMetrics());
}

} // namespace vorla::ui
