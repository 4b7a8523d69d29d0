// What the five forms of the performance verification share over the step-form base: the
// label of a symbol with its subscript and "=", as in "γ", "p", "=" before an entry.
#pragma once

#include "ui/step_dialog.h"

#include <QFontMetrics>
#include <QLabel>

namespace vorla::ui {

template <class Form> class ConcreteStepDlg : public StepDialogOf<Form> {
  protected:
    using StepDialogOf<Form>::StepDialogOf;

    // The statics of symbol, subscript and "=", the symbol's top-left at x, y (dialog units);
    // the subscript is smaller and set lower. Returns the x just right of the "=".
    int addSubscripted(int x, int y, const QString& symbol, const QString& subscript) {
        const int symbolWidth = widthOf(symbol, this->font());
        this->addStatic({x, y, symbolWidth, 8}, symbol);
        QFont small = this->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        const int subscriptWidth = widthOf(subscript, small);
        QLabel* sub = this->addStatic({x + symbolWidth, y + 3, subscriptWidth, 8}, subscript);
        sub->setFont(small);
        const int equalsX = x + symbolWidth + subscriptWidth + 1;
        const int equalsWidth = widthOf(QStringLiteral("="), this->font());
        this->addStatic({equalsX, y, equalsWidth, 8}, QStringLiteral("="));
        return equalsX + equalsWidth + 2;
    }

  private:
    // Width of a text in horizontal dialog units, rounded up.
    int widthOf(const QString& text, const QFont& font) const {
        const int pixels = QFontMetrics(font).horizontalAdvance(text);
        const int base = this->units().baseX();
        return base > 0 ? (pixels * 4 + base - 1) / base : 0;
    }
};

} // namespace vorla::ui
