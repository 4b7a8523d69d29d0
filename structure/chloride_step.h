// The chloride ingress step of the structure: Co from the location, Cd, Dd and Dk. Its form
// (template 133): the zone buttons make the height or the distance entry usable and zero the
// other; the crack check box.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class ChlorideForm : public StepFormOf<ChlorideForm, StepIndex::Chloride, 133> {
  public:
    enum Control : int {
        kHeightEntry = 1001,   // h (m), for the splash zone and the shoreline
        kDistanceEntry = 1002, // d (km), 0 to 3, for the other locations
        kClimEntry = 1003,
        kGammaClEntry = 1004,
        kSplashZone = 1013,
        kShoreline = 1014,
        kOtherZone = 1017,
        kZone250m = 1018, // the template's distances that the procedure never uses: hidden
        kZone500m = 1019,
        kZone1km = 1020,
        kCrackBox = 1058,
    };
    static constexpr int kZoneButtons[] = {kSplashZone, kShoreline, kOtherZone,
                                           kZone250m,   kZone500m,  kZone1km};

    int coastZoneChoice = -1;
    double seaHeight = 0.0;
    double cLim = 0.0;
    double coastDistance = 0.0;
    double gammaCl = 0.0;
    int crackWithinLimit = 0;

    // Both entries start disabled; a zone button enables its entry, and disables and zeroes
    // the other one. The crack value follows every click on its box.
    void setUpControls(FormControls& controls) override;
    void onClicked(int controlId, FormControls& controls) override;

    static const FormField<ChlorideForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<ChlorideForm> ChlorideForm::kFields[] = {
    // The check box first: it never fails to read, so Back after a failed entry keeps it too.
    checkBoxField(ChlorideForm::kCrackBox, &ChlorideForm::crackWithinLimit,
                  recordField("crackWithinLimit")),
    groupField(ChlorideForm::kZoneButtons, &ChlorideForm::coastZoneChoice,
               recordField("coastZoneChoice")),
    numberField(ChlorideForm::kHeightEntry, &ChlorideForm::seaHeight, recordField("seaHeight")),
    numberField(ChlorideForm::kClimEntry, &ChlorideForm::cLim, recordField("cLim")),
    numberField(ChlorideForm::kDistanceEntry, &ChlorideForm::coastDistance,
                recordField("coastDistance")),
    numberField(ChlorideForm::kGammaClEntry, &ChlorideForm::gammaCl, recordField("gammaCl")),
};

std::unique_ptr<Step> makeStep(ChlorideForm& form);

} // namespace vorla
