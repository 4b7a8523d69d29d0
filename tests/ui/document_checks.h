// What the record and the result form hold, as texts, so that a test of a file command can
// tell that it changed neither: the record as refresh would show it together with the choices
// that no box shows, and the text of every box.
#pragma once

#include "procedure/box_table.h"
#include "record/verification_record.h"
#include "ui/qt_text.h"
#include "ui/vorla_view.h"

#include <QLineEdit>
#include <QStringList>

#include <string>

namespace vorla::testing {

class CollectedBoxes : public ResultBoxes {
  public:
    void setBoxText(Box box, std::string_view text) override {
        texts << QStringLiteral("%1=%2").arg(toInt(box)).arg(qs(text));
    }
    QStringList texts;
};

inline QStringList recordTexts(const VerificationRecord& r) {
    CollectedBoxes boxes;
    refreshBoxes(r, boxes);
    for (int choice : {static_cast<int>(r.method), r.selCarbonation, r.selChloride, r.selFreezeThaw,
                       r.selWatertight, r.gammaCChoice, r.betaEChoice, r.coastZoneChoice,
                       r.crackWithinLimit, r.eMinChoice, r.modPredictionCase}) {
        boxes.texts << QString::number(choice);
    }
    boxes.texts << QString::number(r.seaHeight, 'g', 17)
                << QString::number(r.coastDistance, 'g', 17);
    return boxes.texts;
}

inline QStringList boxTexts(const ui::CVorlaView& view) {
    QStringList texts;
    for (const BoxRow& b : kResultBoxes) {
        texts << QStringLiteral("%1=%2").arg(toInt(b.id)).arg(view.box(b.id)->text());
    }
    return texts;
}

// A record and a result form that a run has left: values in the record, a verdict and a copy
// box written by steps.
inline void leaveARun(ui::CVorlaView& view) {
    VerificationRecord& r = view.record();
    r.method = Method::OptimalWc;
    r.selChloride = 1;
    r.cover = 30;
    r.alphaD = 1.7391;
    r.coastZoneChoice = 2;
    r.coastDistance = 0.25;
    r.verdictStrength = "OK";
    view.refresh();
    view.setBoxText(Box::VerdictCarbonation, "OK");  // a verdict written by a step
    view.setBoxText(Box::DesignLifeChloride, "100"); // a copy box written by a step
}

} // namespace vorla::testing
