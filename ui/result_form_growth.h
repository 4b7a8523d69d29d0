// Room for a language whose texts are wider than the result form's dialog units give them. The
// form's units fit its own (Japanese) labels and panel titles; a longer translation widens only
// the columns that hold it: a panel's label column by what its widest label lacks, the panel at
// its right edge where its title is wider still. The boxes keep their width and move right with
// the column, and so does everything right of it; the heights stay. The step tree widens to its
// widest item. In Japanese nothing widens, and the form is laid out from its units alone.
#pragma once

#include "ui/dialog_units.h"

#include <QFont>
#include <QRect>
#include <QRectF>

#include <vector>

namespace vorla::ui {

// The form's dialog units in this font. In the Japanese face its base unit is widened where the
// face draws one of the form's labels or panel titles wider than its rect, so that none is
// clipped; the proportions stay. A translation, in the Latin face, takes that face's own units
// and grows the form by its growth.
DialogUnits resultFormUnits(const QFont& font);

class FormGrowth {
  public:
    // Everything from the dialog-unit x `at` rightwards moves by `extra` (pixels on the
    // screen, dialog units in inDialogUnits()).
    void widen(int at, double extra);
    // How far an edge at the dialog-unit x moves: every widening at or left of it.
    double shiftAt(int x) const;
    bool none() const { return widenings_.empty(); }

    // The same widenings as fractions of the units' dialog units: the printed page scales
    // them with the form's own units.
    FormGrowth inDialogUnits(const DialogUnits& units) const;

    // A rect of the form in pixels of the units, with its edges moved.
    QRect rect(const DialogUnits& units, const DlgRect& r) const;
    // A rect in dialog units with its edges moved; for a growth in dialog units.
    QRectF unitsRect(const DlgRect& r) const;

  private:
    struct Widening {
        int at;
        double extra;
    };
    std::vector<Widening> widenings_;
};

// The result form's growth in pixels at these units, its texts in the present language drawn
// in `font` (the form's font at these units).
FormGrowth resultFormGrowth(const DialogUnits& units, const QFont& font);

// Where the form's parts lie at these units with that growth: the step tree as wide as its
// widest item in `font`, and the form's width, which holds the panels and the tree with the
// form's margin right of them.
QRect grownTreeRect(const DialogUnits& units, const QFont& font);
int grownFormWidth(const DialogUnits& units, const FormGrowth& growth, const QFont& font);

} // namespace vorla::ui
