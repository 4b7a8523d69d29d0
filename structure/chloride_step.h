// The chloride ingress step of the structure: Co from the location, Cd, Dd and Dk through the
// inverse erfc.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class ChlorideForm : public StepForm {
  public:
    int coastZoneChoice =
        -1;                 // radio 1013 splash zone, 1014 shoreline, 1017 other; 1018-1020 hidden
    double seaHeight = 0.0; // edit 1001, h (m)
    double cLim = 0.0;      // edit 1003, Clim
    double coastDistance = 0.0; // edit 1002, d (km), 0 to 3
    double gammaCl = 0.0;       // edit 1004, γcl
    int crackWithinLimit = 0;   // check box 1058, kept by the form

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::buttonGroup({1013, 1014, 1017, 1018, 1019, 1020}, coastZoneChoice),
            FieldBinding::numberEntry(1001, seaHeight),
            FieldBinding::numberEntry(1003, cLim),
            FieldBinding::numberEntry(1002, coastDistance, recordField("coastDistance")),
            FieldBinding::numberEntry(1004, gammaCl),
        };
    }
};

std::unique_ptr<Step> makeChlorideStep(ChlorideForm& form);

} // namespace vorla
