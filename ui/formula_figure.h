// The formula figures of the step forms, by resource number, drawn as vector text and lines:
// subscripts, √ with its overbar, fractions and stretching parentheses, crisp at any scale.
//
//     addFigure(130, rect);                        // in a StepDialog (step_dialog.h)
//     FormulaFigure* f = makeFormulaFigure(130, parent); f->setGeometry(...);
//
// The figures and their formulas:
//   130 yd = γcb · αd · √t            145 γi · yd / ylim ≤ 1.0      146 ylim = c − ck
//   167 αd = αk · βe · γc             147 γi · Cd / Clim ≤ 1.0
//   150 Cd = γcl · C0 (1 − erf(0.1 · c / (2 √(Dd · t))))
//   151 γi · Emin / Ed ≤ 1.0          152 γi · Qd / Qmax ≤ 1.0      153 Qd = γpn · Kd · A · h / L
//   155 γp · f'ck / f'cp ≤ 1.0        158 f'cp = a + b · C/W (f'cp ≤ 60 N/mm²)
//   159 γp = 1 / (1 − 1.645 V / 100)  160 γp · αp / αk ≤ 1.0        161 αp = a + b · W/B
//   162 γp · Dp / Dk ≤ 1.0            163 log Dp = a (W/C)² + b (W/C) + c
//   164 γp · Ek / Ep ≤ 1.0            157 γp · Kp / Kk ≤ 1.0
// A quotient of the table is set as a fraction; the ratios C/W, W/B and W/C stay inline.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace vorla::ui {

namespace formula {
class Box;
}

// The resource numbers that have a figure, in the order of the list above.
const std::vector<int>& formulaResources();

// The formula of a figure as plain text (its accessible name); empty for an unknown number.
QString formulaText(int resource);

class FormulaFigure : public QWidget {
  public:
    explicit FormulaFigure(int resource, QWidget* parent = nullptr);
    ~FormulaFigure() override;

    int resource() const { return resource_; }
    QString formulaText() const;

    // Pixel size of the formula's main text; 0 (the default): 1.25 times the widget font's.
    void setFormulaPixelSize(double pixels);

    // The natural size of the formula. A smaller widget draws it scaled down to fit; a larger
    // one draws it at its natural size, left-aligned and vertically centred.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    const formula::Box& layout() const;

    int resource_;
    double pixelSize_ = 0.0;
    mutable std::unique_ptr<formula::Box> box_;
};

// The figure of a resource number (an unknown number gives an empty figure).
FormulaFigure* makeFormulaFigure(int resource, QWidget* parent);

} // namespace vorla::ui
