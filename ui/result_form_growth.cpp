// The result form's widenings for the texts of the present language, and the rects they give.
#include "ui/result_form_growth.h"

#include "record/result_boxes.h"
#include "ui/form_font.h"
#include "ui/laid_out_text.h"
#include "ui/qt_text.h"
#include "ui/result_form_layout.h"
#include "ui/step_tree_widget.h"
#include "ui/translation.h"

#include <QFontMetrics>
#include <QtMath>

#include <algorithm>

namespace vorla::ui {

namespace {

// A label's border and a little air on each side of its text; a panel title's air.
constexpr int kTextPadding = 6;
// A column widened for a longer text gives it a little more air than the least that fits.
constexpr int kWidenedAir = 4;

// A panel title's width with its air, as the group box frame leaves it room.
int titleNeed(const QFontMetrics& metrics, const QString& title) {
    return metrics.horizontalAdvance(title) + 2 * kTextPadding;
}

// A label's width with its border and air; the layout is the one its paint draws.
int labelNeed(const QString& label, const QFont& font) {
    return qRound(laidOutText(label, font).size().width()) + kTextPadding;
}

// A width of so many dialog units in pixels, unrounded: the room a text was fitted to.
double exactWidth(const DialogUnits& units, int widthUnits) {
    return widthUnits * units.exactBaseX() / 4.0;
}

} // namespace

DialogUnits resultFormUnits(const QFont& font) {
    // A translation draws in the Latin face and takes its own dialog units, its longer texts
    // widening their columns (resultFormGrowth): the Japanese face is not loaded for it.
    if (formFace() == FormFace::Latin) {
        return DialogUnits(font);
    }
    // The Japanese face widens its units until every Japanese label and title fits.
    const QFontMetrics metrics(font);
    int baseX = 0;
    for (const BoxRow& box : kResultBoxes) {
        baseX = std::max(baseX, DialogUnits::baseXToFit(labelNeed(qs(box.label), font),
                                                        boxRects(box.id).label.width));
    }
    for (std::size_t i = 0; i < kResultPanels.size(); ++i) {
        baseX =
            std::max(baseX, DialogUnits::baseXToFit(titleNeed(metrics, qs(kResultPanels[i].title)),
                                                    kPanelRects[i].width));
    }
    return DialogUnits(font, baseX);
}

void FormGrowth::widen(int at, double extra) {
    if (extra > 0) {
        widenings_.push_back({at, extra});
    }
}

double FormGrowth::shiftAt(int x) const {
    double shift = 0;
    for (const Widening& w : widenings_) {
        shift += w.at <= x ? w.extra : 0.0;
    }
    return shift;
}

FormGrowth FormGrowth::inDialogUnits(const DialogUnits& units) const {
    FormGrowth inUnits;
    for (const Widening& w : widenings_) {
        inUnits.widen(w.at, w.extra * 4.0 / units.exactBaseX());
    }
    return inUnits;
}

QRect FormGrowth::rect(const DialogUnits& units, const DlgRect& r) const {
    const QRect at = units.rect(r);
    return at.adjusted(qRound(shiftAt(r.x)), 0, qRound(shiftAt(r.x + r.width)), 0);
}

QRectF FormGrowth::unitsRect(const DlgRect& r) const {
    const double left = r.x + shiftAt(r.x);
    const double right = r.x + r.width + shiftAt(r.x + r.width);
    return {left, double(r.y), right - left, double(r.height)};
}

FormGrowth resultFormGrowth(const DialogUnits& units, const QFont& font) {
    const QFontMetrics metrics(font);
    FormGrowth growth;
    for (std::size_t i = 0; i < kResultPanels.size(); ++i) {
        // The label column widens from the right edge of its leftmost-ending label: every
        // label of the panel reaches that far, and its boxes stand right of it.
        int column = kResultFormSize.width;
        double lacking = 0;
        for (const BoxRow& box : kResultBoxes) {
            if (box.panel != static_cast<int>(i) || box.id == kHiddenBox) {
                continue;
            }
            const DlgRect& label = boxRects(box.id).label;
            column = std::min(column, label.x + label.width);
            lacking = std::max(lacking, labelNeed(translated("BoxLabel", box.label), font) -
                                            exactWidth(units, label.width));
        }
        const double columnExtra = lacking > 0 ? std::ceil(lacking) + kWidenedAir : 0.0;
        growth.widen(column, columnExtra);
        // A title wider than the widened panel widens it at its right edge.
        const DlgRect& panel = kPanelRects[i];
        const double titleLacking =
            titleNeed(metrics, translated("PanelTitle", kResultPanels[i].title)) -
            exactWidth(units, panel.width) - columnExtra;
        growth.widen(panel.x + panel.width, titleLacking > 0 ? std::ceil(titleLacking) : 0.0);
    }
    return growth;
}

QRect grownTreeRect(const DialogUnits& units, const QFont& font) {
    QRect tree = units.rect(kStepTreeRect);
    tree.setWidth(std::max(tree.width(), StepTreeWidget::widthForItems(font)));
    return tree;
}

int grownFormWidth(const DialogUnits& units, const FormGrowth& growth, const QFont& font) {
    const int form = units.x(kResultFormSize.width) + qRound(growth.shiftAt(kResultFormSize.width));
    // The form's margin right of the tree is the one left of it.
    return std::max(form, grownTreeRect(units, font).right() + 1 + units.x(kStepTreeRect.x));
}

} // namespace vorla::ui
