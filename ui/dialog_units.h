// Conversion of dialog units to pixels with the base units of a font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace vorla::ui {

// A rect of a form in dialog units.
struct DlgRect {
    int x, y, width, height;
};

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);
    // The same with the horizontal base unit raised to at least minBaseX.
    DialogUnits(const QFont& font, int minBaseX);
    // Base units given in pixels, fractions allowed: a form scaled to the room it has.
    DialogUnits(double baseX, double baseY);

    // The smallest horizontal base unit at which a text of this many pixels fits a width of
    // so many dialog units.
    static int baseXToFit(int textPixels, int widthUnits);

    int x(int units) const;
    int y(int units) const;
    QRect rect(const DlgRect& r) const;
    QRect rect(int x, int y, int width, int height) const {
        return rect(DlgRect{x, y, width, height});
    }
    QSize size(int width, int height) const { return {x(width), y(height)}; }

    int baseX() const { return baseX_ / kFine; }
    double exactBaseX() const { return double(baseX_) / kFine; }
    double exactBaseY() const { return double(baseY_) / kFine; }

  private:
    // The base units are kept in 1/64 pixels, so that a scaled form keeps its proportions.
    static constexpr int kFine = 64;
    int baseX_;
    int baseY_;
};

} // namespace vorla::ui
