// Dialog-unit base units from the font metrics.
#include "ui/dialog_units.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <utility>

namespace vorla::ui {

namespace {

// Converts dialog units to pixels: a horizontal unit is a quarter of the base width, a vertical
// one an eighth of the base height. Bases are stored multiplied by kFine, which cancels out in x
// and y and lets fractional bases keep some precision.
int mulDiv(int value, int numerator, int denominator) {
    // Rounded like the platform's dialog-unit conversion.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    // Measured once per font: every step form of every run has the same.
    static QHash<QString, std::pair<int, int>> measured;
    const QString key = font.key();
    auto it = measured.constFind(key);
    if (it == measured.constEnd()) {
        const QFontMetrics metrics(font);
        const int alphabet = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // alphabet / 26 is twice the mean letter width, so adding 1 and halving rounds the mean:
        // 390 pixels give 15, then 8.
        it = measured.insert(key, {(alphabet / 26 + 1) / 2, metrics.height()});
    }
    baseX_ = it->first * kFine;
    baseY_ = it->second * kFine;
}

DialogUnits::DialogUnits(const QFont& font, int minBaseX) : DialogUnits(font) {
    baseX_ = std::max(baseX_, minBaseX * kFine);
}

DialogUnits::DialogUnits(double baseX, double baseY)
    : baseX_(static_cast<int>(baseX * kFine)), baseY_(static_cast<int>(baseY * kFine)) {}

// Smallest base at which the text fits, rounded up: 100 pixels in 60 units need 459 / 60 = 7,
// since 6 would give only 90 pixels.
int DialogUnits::baseXToFit(int textPixels, int widthUnits) {
    return widthUnits > 0 ? (4 * textPixels + widthUnits - 1) / widthUnits : 0;
}

int DialogUnits::x(int units) const {
    return mulDiv(units, baseX_, 4 * kFine);
}
int DialogUnits::y(int units) const {
    return mulDiv(units, baseY_, 8 * kFine);
}

// Sizes are differences of converted edges, so adjoining rectangles meet exactly. With a base of
// 7, x 2 and width 1 span pixels 4 to 5, where the next one starts.
QRect DialogUnits::rect(const DlgRect& r) const {
    const int left = x(r.x);
    const int top = y(r.y);
    return QRect(left, top, x(r.x + r.width) - left, y(r.y + r.height) - top);
}

} // namespace vorla::ui
