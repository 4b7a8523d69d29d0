// Formula figures: each figure is a short markup string laid out as a tree of boxes (text,
// sub- and superscripts, fractions, radicals, stretching parentheses) at a reference size and
// painted with a scaled QPainter, so the result is vector-sharp at every size and pixel ratio.
//
// Markup: characters are text (Latin and Greek letters italic, the rest upright; spaces are
// small gaps, U+3000 a wide one); x_{..} subscript and x^{..} superscript of the atom before;
// \frac{num}{den}; \sqrt{..}; \paren{..} parentheses that grow with their content; \rm{..}
// upright text. Scripts are upright: they are labels (yd, γcb, ylim), not products.
#include "ui/formula_figure.h"

#include "ui/accessibility.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vorla::ui {

namespace formula {

// Layout size of the main text; painting scales from it.
constexpr double kReference = 100.0;

// Both distances are positive upwards and belong to one font size, so a box asks for them again at
// each size it lays out.
struct Metrics {
    double axis = 0; // height of the fraction bar above the baseline
    double xHeight = 0;
};

// The measures are set by layout() and read by paint() and by the enclosing box, so layout() must
// run first, children before parents. Painter coordinates grow downwards: a box covers origin.y()
// - ascent to origin.y() + descent.
class Box {
  public:
    virtual ~Box() = default;
    // Lays the box out for a main-text size (kReference or a script size).
    virtual void layout(double size) = 0;
    // Paints with the baseline's left end at origin.
    virtual void paint(QPainter& p, QPointF origin) const = 0;
    // ScriptBox asks this of its base, to move a superscript clear of a slanted letter.
    virtual bool italicText() const { return false; }

    // Descent counts downwards from the baseline and is positive below it.
    double width = 0, ascent = 0, descent = 0;
};

using BoxPtr = std::unique_ptr<Box>;

// The pixel size is a whole number, so scripts round: 100, 70 and 49 are exact, a third level of
// 34.3 becomes 34. At the large reference size this error stays under one percent.
QFont fontOf(double size, bool italic) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setItalic(italic);
    // Hinting would fit the glyphs to the pixel grid of the layout size. Without it their shapes
    // and advances scale evenly with the painter.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Metrics metricsOf(double size) {
    const QFontMetricsF fm(fontOf(size, false));
    Metrics m;
    // The minus sign is centred on the height where a fraction bar belongs. Its rectangle lies
    // above the baseline, where y is negative, hence the sign change.
    m.axis = -fm.tightBoundingRect(QStringLiteral("−")).center().y();
    m.xHeight = fm.xHeight();
    return m;
}

class TextBox final : public Box {
  public:
    TextBox(QString text, bool italic) : text_(std::move(text)), italic_(italic) {}

    void layout(double size) override {
        font_ = fontOf(size, italic_);
        const QFontMetricsF fm(font_);
        width = fm.horizontalAdvance(text_);
        const QRectF ink = fm.tightBoundingRect(text_);
        // At least the x-height above the baseline, so that scripts of short letters sit
        // alike; the ink below it (y, p, the parentheses) counts as descent.
        ascent = std::max(-ink.top(), fm.xHeight());
        // Ink that ends above the baseline, as in a minus sign or a raised dot, has a negative
        // bottom; it counts as no descent.
        descent = std::max(ink.bottom(), 0.0);
        if (italic_) {
            width += 0.04 * size; // room for the slant before the next atom
        }
    }
    void paint(QPainter& p, QPointF origin) const override {
        p.setFont(font_);
        p.drawText(origin, text_);
    }
    bool italicText() const override { return italic_; }

  private:
    QString text_;
    bool italic_;
    QFont font_;
};

// Ascent and descent stay 0, so a gap widens its row without changing the row's height.
class SpaceBox final : public Box {
  public:
    explicit SpaceBox(double ems) : ems_(ems) {}
    void layout(double size) override { width = ems_ * size; }
    void paint(QPainter&, QPointF) const override {}

  private:
    double ems_;
};

class RowBox final : public Box {
  public:
    void add(BoxPtr box) { items_.push_back(std::move(box)); }
    bool empty() const { return items_.empty(); }
    // The row must not be empty, since back() and pop_back() are undefined then; parseRow checks
    // empty() first. The caller becomes the owner of the box.
    BoxPtr takeLast() {
        BoxPtr last = std::move(items_.back());
        items_.pop_back();
        return last;
    }

    void layout(double size) override {
        // The sums start afresh, so laying out the row a second time does not add to the first
        // result.
        width = ascent = descent = 0;
        for (const BoxPtr& item : items_) {
            item->layout(size);
            width += item->width;
            ascent = std::max(ascent, item->ascent);
            descent = std::max(descent, item->descent);
        }
    }
    void paint(QPainter& p, QPointF origin) const override {
        for (const BoxPtr& item : items_) {
            item->paint(p, origin);
            origin.rx() += item->width;
        }
    }
    // Only the last item touches a script that follows the row. An empty row, the base of a script
    // with nothing before it, counts as upright.
    bool italicText() const override { return !items_.empty() && items_.back()->italicText(); }

  private:
    std::vector<BoxPtr> items_;
};

// The base is never null, though it may be an empty row. A null sub_ or sup_ means that the markup
// gave no such script.
class ScriptBox final : public Box {
  public:
    ScriptBox(BoxPtr base, BoxPtr sub, BoxPtr sup)
        : base_(std::move(base)), sub_(std::move(sub)), sup_(std::move(sup)) {}

    void layout(double size) override {
        base_->layout(size);
        // Scripts shrink with each level: 100, then 70, then 49.
        const double scriptSize = size * 0.7;
        // The shifts are measured against the base's text size, not the script's.
        const Metrics m = metricsOf(size);
        width = base_->width;
        ascent = base_->ascent;
        descent = base_->descent;
        double scriptWidth = 0;
        if (sub_) {
            sub_->layout(scriptSize);
            // The subscript drops by at least a fifth of the size, and further if it is tall, so
            // that its top stays within 0.8 of the x-height. With size 100, x-height 50 and a
            // script ascent of 70, the shift is max(20, 70 - 40) = 30, which puts the top 40 above
            // the baseline.
            subShift_ = std::max(0.2 * size, sub_->ascent - 0.8 * m.xHeight);
            descent = std::max(descent, subShift_ + sub_->descent);
            scriptWidth = sub_->width;
        }
        if (sup_) {
            sup_->layout(scriptSize);
            // The largest of three shifts wins: a fixed minimum, the one that puts the middle of
            // the script's ascent level with the top of the base, and the one that keeps its
            // bottom a quarter x-height above the baseline. Over a base 150 high, a script of
            // ascent 50 rises 150 - 25 = 125 instead of the minimum of 38.
            supShift_ = std::max({0.38 * size, base_->ascent - 0.5 * sup_->ascent,
                                  sup_->descent + 0.25 * m.xHeight});
            ascent = std::max(ascent, supShift_ + sup_->ascent);
            supKern_ = base_->italicText() ? 0.05 * size : 0.0;
            // Both scripts start at the right edge of the base, one above the other, so the wider
            // one counts and not their sum.
            scriptWidth = std::max(scriptWidth, supKern_ + sup_->width);
        }
        width += scriptWidth + 0.03 * size;
    }
    void paint(QPainter& p, QPointF origin) const override {
        base_->paint(p, origin);
        const double x = origin.x() + base_->width;
        if (sub_) {
            sub_->paint(p, QPointF(x, origin.y() + subShift_));
        }
        if (sup_) {
            sup_->paint(p, QPointF(x + supKern_, origin.y() - supShift_));
        }
    }

  private:
    BoxPtr base_, sub_, sup_;
    double subShift_ = 0, supShift_ = 0, supKern_ = 0;
};

class FracBox final : public Box {
  public:
    FracBox(BoxPtr num, BoxPtr den) : num_(std::move(num)), den_(std::move(den)) {}

    void layout(double size) override {
        // Numerator and denominator keep the full text size; only scripts are made smaller. Both
        // must be laid out before the shifts below read their measures.
        num_->layout(size);
        den_->layout(size);
        const Metrics m = metricsOf(size);
        rule_ = 0.055 * size;
        pad_ = 0.12 * size;
        const double gap = 0.14 * size;
        axis_ = m.axis;
        // From the baseline up to the bar's upper edge, across the gap, then past the numerator's
        // descent. With size 100, axis 30 and descent 20 this is 30 + 2.75 + 14 + 20 = 66.75.
        numShift_ = axis_ + rule_ / 2 + gap + num_->descent;
        // The same sum downwards, less the axis because the bar sits above the baseline. A
        // denominator ascent of 70 gives 70 + 14 + 2.75 - 30 = 56.75.
        denShift_ = den_->ascent + gap + rule_ / 2 - axis_;
        width = std::max(num_->width, den_->width) + 2 * pad_;
        ascent = numShift_ + num_->ascent;
        descent = denShift_ + den_->descent;
    }
    void paint(QPainter& p, QPointF origin) const override {
        num_->paint(p, QPointF(origin.x() + (width - num_->width) / 2, origin.y() - numShift_));
        den_->paint(p, QPointF(origin.x() + (width - den_->width) / 2, origin.y() + denShift_));
        // The bar stops 0.4 of the padding short of each side, so the bars of neighbouring
        // fractions do not touch, yet it still reaches past the wider part. It is filled in the
        // pen's colour, which leaves the painter's state alone.
        p.fillRect(QRectF(origin.x() + pad_ * 0.4, origin.y() - axis_ - rule_ / 2,
                          width - pad_ * 0.8, rule_),
                   p.pen().color());
    }

  private:
    BoxPtr num_, den_;
    double rule_ = 0, pad_ = 0, axis_ = 0, numShift_ = 0, denShift_ = 0;
};

class SqrtBox final : public Box {
  public:
    explicit SqrtBox(BoxPtr inner) : inner_(std::move(inner)) {}

    void layout(double size) override {
        inner_->layout(size);
        rule_ = 0.055 * size;
        const double gap = 0.12 * size;
        const double height = inner_->ascent + inner_->descent + gap;
        // The sign widens with the radicand, so that its long stroke does not become too steep.
        // With ascent 75, descent 25 and size 100 the height is 112 and the sign 35.84 + 25 =
        // 60.84 wide.
        radical_ = 0.32 * height + 0.25 * size;
        // This is the centre line of the overbar, where the stroke is drawn; the ascent below adds
        // the other half of its thickness.
        top_ = inner_->ascent + gap + rule_ / 2;
        // A radicand without descent still gets a sign that reaches slightly below the baseline.
        bottom_ = std::max(inner_->descent, 0.05 * size);
        width = radical_ + inner_->width + 0.1 * size;
        ascent = top_ + rule_ / 2;
        descent = bottom_;
    }
    void paint(QPainter& p, QPointF origin) const override {
        const double x = origin.x();
        const double yTop = origin.y() - top_;
        const double yBottom = origin.y() + bottom_;
        const double h = yBottom - yTop;
        QPainterPath sign;
        // One continuous path: the short tick, the stroke down to the lowest point, the long
        // stroke up, then the bar. The joins stay sharp because it is never broken.
        sign.moveTo(x + 0.05 * radical_, yTop + 0.62 * h);
        sign.lineTo(x + 0.22 * radical_, yTop + 0.52 * h);
        sign.lineTo(x + 0.52 * radical_, yBottom);
        sign.lineTo(x + radical_, yTop);
        sign.lineTo(x + width, yTop); // the overbar over the whole radicand
        QPen pen = p.pen();
        // The width is in layout units, so the painter's scale thickens or thins the stroke along
        // with the text.
        pen.setWidthF(rule_);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        p.save();
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(sign);
        // The pen and brush go back before the radicand paints, so its boxes start from the
        // caller's state.
        p.restore();
        inner_->paint(p, QPointF(x + radical_ + 0.03 * rule_, origin.y()));
    }

  private:
    BoxPtr inner_;
    double rule_ = 0, radical_ = 0, top_ = 0, bottom_ = 0;
};

class ParenBox final : public Box {
  public:
    explicit ParenBox(BoxPtr inner) : inner_(std::move(inner)) {}

    void layout(double size) override {
        inner_->layout(size);
        const Metrics m = metricsOf(size);
        // Symmetric about the fraction axis, at least as tall as a parenthesis of the text.
        half_ =
            std::max({inner_->ascent - m.axis, inner_->descent + m.axis, 0.5 * size}) + 0.07 * size;
        axis_ = m.axis;
        // The width grows only slightly with the height: at size 100 a half height of 57 gives
        // 24.85, one of 113 gives 27.65.
        parenWidth_ = 0.22 * size + 0.05 * half_;
        thickness_ = 0.075 * size;
        width = 2 * parenWidth_ + inner_->width + 0.06 * size;
        // The axis lies above the baseline, so the same half height reaches further up than down.
        // With axis 30 and half height 113 the ascent is 143 and the descent 83.
        ascent = axis_ + half_;
        descent = half_ - axis_;
    }
    void paint(QPainter& p, QPointF origin) const override {
        const double top = origin.y() - axis_ - half_;
        const double bottom = origin.y() - axis_ + half_;
        drawParen(p, origin.x(), top, bottom, false);
        inner_->paint(p, QPointF(origin.x() + parenWidth_ + 0.03 * thickness_, origin.y()));
        drawParen(p, origin.x() + width - parenWidth_, top, bottom, true);
    }

  private:
    // A crescent between two curves: end thickness at its ends, thickness_ at its middle.
    void drawParen(QPainter& p, double x, double top, double bottom, bool closing) const {
        const double w = parenWidth_;
        const double mid = (top + bottom) / 2;
        const double dir = closing ? -1.0 : 1.0; // towards the content
        // The tips sit on the side of the content, a tenth of the width in from that edge.
        const double ends = closing ? x + 0.1 * w : x + 0.9 * w;
        // A quadratic curve comes only halfway to its control point, so 1.6 widths bend it by 0.8.
        // An opening parenthesis thus runs from 0.9 w at the tips to 0.1 w at the middle and stays
        // inside its box.
        const double bulge = 1.6 * w;
        const double end = 0.3 * thickness_;
        QPainterPath path;
        path.moveTo(ends, top);
        path.quadTo(ends - dir * bulge, mid, ends, bottom);
        path.lineTo(ends + dir * end, bottom);
        // Back along the inner curve. Its middle is the average of tip and control offsets: with
        // thickness 7.5 and end 2.25 these are 2.25 and 12.75, and their average is the full 7.5.
        path.quadTo(ends - dir * bulge + dir * (2 * thickness_ - end), mid, ends + dir * end, top);
        path.closeSubpath();
        p.fillPath(path, p.pen().color());
    }

    BoxPtr inner_;
    double half_ = 0, axis_ = 0, parenWidth_ = 0, thickness_ = 0;
};

// Recursive-descent reading of the markup.
class Parser {
  public:
    // The parser keeps a reference, so the string must outlive it. The position is never reset:
    // one parser reads its text once.
    explicit Parser(const QString& text) : text_(text) {}

    BoxPtr parse() { return parseRow(false, false); }

  private:
    // Decides what is set in italics: basic Latin and the Greek block. Digits, operators and the
    // prime fall outside and stay upright.
    static bool isLetter(QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0x0370 && u <= 0x03FF);
    }
    static bool isNumberChar(QChar c) { return c.isDigit() || c == QLatin1Char('.'); }

    // Reads items until the group or the text ends; a group left open simply ends with the text.
    // Each branch moves pos_ forward, which is what ends the loop.
    std::unique_ptr<RowBox> parseRow(bool upright, bool inGroup) {
        auto row = std::make_unique<RowBox>();
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c == QLatin1Char('}')) {
                // A group consumes its own closing brace. At the top level a stray brace is left
                // unread and ends the formula there.
                if (inGroup) {
                    ++pos_;
                }
                break;
            }
            if (c == QLatin1Char('_') || c == QLatin1Char('^')) {
                ++pos_;
                // The script takes the last item off the row and wraps it. In y_{d} that is the
                // letter, in \rm{N/mm}^{2} the whole group, since a group is one item, and in
                // f\rm{′}_{ck} only the prime. With nothing before it, the script hangs on an
                // empty row.
                BoxPtr base = row->empty() ? std::make_unique<RowBox>() : row->takeLast();
                BoxPtr sub, sup;
                (c == QLatin1Char('_') ? sub : sup) = parseGroup(true);
                // A following script of the other kind joins the same atom (x_{a}^{b}).
                if (pos_ < text_.size() &&
                    (text_[pos_] == QLatin1Char('_') || text_[pos_] == QLatin1Char('^'))) {
                    const bool isSub = text_[pos_] == QLatin1Char('_');
                    ++pos_;
                    (isSub ? sub : sup) = parseGroup(true);
                }
                row->add(
                    std::make_unique<ScriptBox>(std::move(base), std::move(sub), std::move(sup)));
                continue;
            }
            if (c == QLatin1Char('\\')) {
                row->add(parseCommand(upright));
                continue;
            }
            if (c == QLatin1Char(' ')) {
                ++pos_;
                row->add(std::make_unique<SpaceBox>(0.22));
                continue;
            }
            if (c == QChar(0x3000)) {
                ++pos_;
                row->add(std::make_unique<SpaceBox>(1.0));
                continue;
            }
            if (isNumberChar(c)) {
                const qsizetype start = pos_;
                // A run of digits and points becomes one box, so 1.645 is set as a unit and a
                // script after it would belong to the whole number.
                while (pos_ < text_.size() && isNumberChar(text_[pos_])) {
                    ++pos_;
                }
                row->add(std::make_unique<TextBox>(text_.mid(start, pos_ - start), false));
                continue;
            }
            ++pos_;
            // Each other character gets its own box, so that a script attaches to a single letter.
            row->add(std::make_unique<TextBox>(QString(c), !upright && isLetter(c)));
        }
        return row;
    }

    // Without an opening brace nothing is consumed and the group is empty: x_d gives an empty
    // subscript, and d follows as ordinary text.
    BoxPtr parseGroup(bool upright) {
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('{')) {
            ++pos_;
            return parseRow(upright, true);
        }
        return std::make_unique<RowBox>();
    }

    BoxPtr parseCommand(bool upright) {
        ++pos_; // the backslash
        const qsizetype start = pos_;
        // The name runs over letters of every script, Greek included, so the brace must follow the
        // command directly to end it.
        while (pos_ < text_.size() && text_[pos_].isLetter()) {
            ++pos_;
        }
        const QString name = text_.mid(start, pos_ - start);
        if (name == QLatin1String("frac")) {
            // Both calls advance pos_, so they stand as separate statements. As arguments of one
            // call their order would be unspecified, and the two parts could change places.
            BoxPtr num = parseGroup(upright);
            BoxPtr den = parseGroup(upright);
            return std::make_unique<FracBox>(std::move(num), std::move(den));
        }
        if (name == QLatin1String("sqrt")) {
            return std::make_unique<SqrtBox>(parseGroup(upright));
        }
        if (name == QLatin1String("paren")) {
            return std::make_unique<ParenBox>(parseGroup(upright));
        }
        // The name itself is dropped, and the result is one item of the enclosing row.
        return parseGroup(true); // \rm and anything unknown: upright text
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

} // namespace formula

namespace {

struct FigureRow {
    int resource;
    const char* text;   // the formula as plain text
    const char* markup; // how it is set
};

// clang-format off
const FigureRow kFigures[] = {
    {130, "yd = γcb · αd · √t", "y_{d} = γ_{cb} · α_{d} · \\sqrt{t}"},
    {145, "γi · yd / ylim ≤ 1.0", "\\frac{γ_{i} · y_{d}}{y_{lim}} ≤ 1.0"},
    {146, "ylim = c − ck", "y_{lim} = c − c_{k}"},
    {167, "αd = αk · βe · γc", "α_{d} = α_{k} · β_{e} · γ_{c}"},
    {147, "γi · Cd / Clim ≤ 1.0", "\\frac{γ_{i} · C_{d}}{C_{lim}} ≤ 1.0"},
    {150, "Cd = γcl · C0 (1 − erf(0.1 · c / (2 √(Dd · t))))",
     "C_{d} = γ_{cl} · C_{0} \\paren{1 − \\rm{erf}\\paren{\\frac{0.1 · c}{2 \\sqrt{D_{d} · t}}}}"},
    {151, "γi · Emin / Ed ≤ 1.0", "\\frac{γ_{i} · E_{min}}{E_{d}} ≤ 1.0"},
    {152, "γi · Qd / Qmax ≤ 1.0", "\\frac{γ_{i} · Q_{d}}{Q_{max}} ≤ 1.0"},
    {153, "Qd = γpn · Kd · A · h / L", "Q_{d} = \\frac{γ_{pn} · K_{d} · A · h}{L}"},
    {155, "γp · f'ck / f'cp ≤ 1.0", "\\frac{γ_{p} · f\\rm{′}_{ck}}{f\\rm{′}_{cp}} ≤ 1.0"},
    {158, "f'cp = a + b · C/W (f'cp ≤ 60 N/mm²)",
     "f\\rm{′}_{cp} = a + b · \\rm{C/W}　\\rm{(}f\\rm{′}_{cp} ≤ 60 \\rm{N/mm}^{2}\\rm{)}"},
    {159, "γp = 1 / (1 − 1.645 V / 100)", "γ_{p} = \\frac{1}{1 − 1.645 V / 100}"},
    {160, "γp · αp / αk ≤ 1.0", "\\frac{γ_{p} · α_{p}}{α_{k}} ≤ 1.0"},
    {161, "αp = a + b · W/B", "α_{p} = a + b · \\rm{W/B}"},
    {162, "γp · Dp / Dk ≤ 1.0", "\\frac{γ_{p} · D_{p}}{D_{k}} ≤ 1.0"},
    {163, "log Dp = a (W/C)² + b (W/C) + c",
     "\\rm{log} D_{p} = a \\rm{(W/C)}^{2} + b \\rm{(W/C)} + c"},
    {164, "γp · Ek / Ep ≤ 1.0", "\\frac{γ_{p} · E_{k}}{E_{p}} ≤ 1.0"},
    {157, "γp · Kp / Kk ≤ 1.0", "\\frac{γ_{p} · K_{p}}{K_{k}} ≤ 1.0"},
};
// clang-format on

const FigureRow* specOf(int resource) {
    for (const FigureRow& spec : kFigures) {
        if (spec.resource == resource) {
            return &spec;
        }
    }
    // Callers turn null into an empty string, so an unknown number leads to an empty figure.
    return nullptr;
}

constexpr double kPadding = 1.0; // pixels around the formula, so antialiased edges stay in

} // namespace

const std::vector<int>& formulaResources() {
    // Built once, on the first call; the returned reference stays valid from then on.
    static const std::vector<int> resources = [] {
        std::vector<int> r;
        for (const FigureRow& spec : kFigures) {
            r.push_back(spec.resource);
        }
        return r;
    }();
    return resources;
}

QString formulaText(int resource) {
    const FigureRow* spec = specOf(resource);
    return spec ? QString::fromUtf8(spec->text) : QString();
}

FormulaFigure::FormulaFigure(int resource, QWidget* parent) : QWidget(parent), resource_(resource) {
    markAsImage(this); // before the name, which makes the accessible object
    setAccessibleName(formulaText());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Defined here because the header only declares Box, and the unique_ptr needs the complete type to
// delete it.
FormulaFigure::~FormulaFigure() = default;

QString FormulaFigure::formulaText() const {
    // The qualification is needed: inside the class, the plain name finds the member without
    // parameters and hides the free function.
    return vorla::ui::formulaText(resource_);
}

void FormulaFigure::setFormulaPixelSize(double pixels) {
    // The box tree is kept, since size enters only through the scale when measuring and painting.
    // Zero or a negative value selects the size derived from the widget's font.
    pixelSize_ = pixels;
    updateGeometry();
    update();
}

const formula::Box& FormulaFigure::layout() const {
    // Built on first use and then kept. It depends only on the resource number, which does not
    // change, and on the fixed formula font, so neither a font change nor a new size calls for
    // another layout.
    if (!box_) {
        const FigureRow* spec = specOf(resource_);
        const QString markup = spec ? QString::fromUtf8(spec->markup) : QString();
        box_ = formula::Parser(markup).parse();
        // Until this has run all measures are 0, and sizeHint() and paintEvent() rely on them.
        box_->layout(formula::kReference);
    }
    return *box_;
}

namespace {

double defaultPixelSize(const QFont& font) {
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() returns
    // -1. A font of 16 pixels gives a formula of 20.
    const QFontInfo info(font);
    return 1.25 * info.pixelSize();
}

} // namespace

QSize FormulaFigure::sizeHint() const {
    const formula::Box& box = layout();
    const double scale =
        (pixelSize_ > 0 ? pixelSize_ : defaultPixelSize(font())) / formula::kReference;
    // Rounded up, so that no part of a pixel is cut off. A box 430 wide at scale 0.2 needs 86 + 2
    // = 88 pixels.
    return {static_cast<int>(std::ceil(box.width * scale + 2 * kPadding)),
            static_cast<int>(std::ceil((box.ascent + box.descent) * scale + 2 * kPadding))};
}

void FormulaFigure::paintEvent(QPaintEvent*) {
    const formula::Box& box = layout();
    // An empty formula ends here, before its width can matter to the scale.
    if (box.width <= 0) {
        return;
    }
    double scale = (pixelSize_ > 0 ? pixelSize_ : defaultPixelSize(font())) / formula::kReference;
    const double naturalWidth = box.width * scale + 2 * kPadding;
    const double naturalHeight = (box.ascent + box.descent) * scale + 2 * kPadding;
    // The cap of 1 keeps a formula from growing in a larger widget. One that needs 88 by 43 pixels
    // gets 0.5 in a widget 44 wide and 43 high; the tighter direction decides.
    const double fit = std::min({1.0, width() / naturalWidth, height() / naturalHeight});
    scale *= fit;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const double drawnHeight = (box.ascent + box.descent) * scale;
    // Moves the origin to the left end of the baseline. This comes before the scaling, so the
    // offsets are in widget pixels. In a height of 60, with 40 drawn and 26 of it above the
    // baseline, the baseline lies at 10 + 26 = 36.
    p.translate(kPadding, (height() - drawnHeight) / 2 + box.ascent * scale);
    p.scale(scale, scale);
    box.paint(p, QPointF(0, 0));
}

void FormulaFigure::changeEvent(QEvent* event) {
    // The default formula size follows the widget's font, so the size hint may have changed as
    // well as the picture.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

FormulaFigure* makeFormulaFigure(int resource, QWidget* parent) {
    // A parent takes ownership in the usual Qt way; with a null parent the caller must delete the
    // figure.
    return new FormulaFigure(resource, parent);
}

} // namespace vorla::ui
