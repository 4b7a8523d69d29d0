// What the five forms of the performance verification share over the step-form base: the
// label of a symbol with its subscript and "=", as in "γ", "p", "=" before an entry, that label
// with its entry, the frame of γp and the coefficients of a regression.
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
    // A subscripted symbol and the right-aligned entry after its "=", the entry's top two
    // units above the symbol's. Returns the entry's x.
    int addSubscriptedEntry(int id, int x, int y, const QString& symbol, const QString& subscript,
                            int entryWidth, const QString& accessibleName) {
        const int entryX = addSubscripted(x, y, symbol, subscript);
        this->addEntry(id, {entryX, y - 2, entryWidth, 12}, kRightAligned, accessibleName);
        return entryX;
    }
    // The frame of the safety factor γp at the top left, as wide as given: the γp entry and
    // below it the values to choose from.
    void addGammaPFrame(int id, int width, const QString& title, const QString& hint) {
        this->addGroupBox({7, 7, width, 46}, title);
        addSubscriptedEntry(id, 14, 22, QStringLiteral("γ"), QStringLiteral("p"), 40,
                            title.trimmed());
        this->addStatic({14, 37, width - 14, 8}, hint);
    }
    // A coefficient of a regression, "a=" and its entry, named by its frame and its letter.
    void addCoefficientEntry(int id, int x, int y, const QString& letter, int entryWidth,
                             const QString& frame) {
        this->addLabelledEntry(id, x, y, letter + QLatin1Char('='), 10, entryWidth,
                               frame + QLatin1Char(' ') + letter);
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
