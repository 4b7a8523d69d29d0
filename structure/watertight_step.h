// The watertightness step of the structure: Kd and Kk from Qmax, A, h, L, γpn and γc.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class WatertightForm : public StepForm {
public:
    double qMax = 0.0;       // edit 1001, Qmax
    double areaA = 0.0;      // edit 1002, A
    double thicknessL = 0.0; // edit 1003, L
    double headH = 0.0;      // edit 1004, h
    double gammaPn = 0.0;    // edit 1005, γpn
    double gammaCPerm = 0.0; // edit 1006, γc of this step

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::numberEntry(1001, qMax),
            FieldBinding::numberEntry(1002, areaA),
            FieldBinding::numberEntry(1003, thicknessL),
            FieldBinding::numberEntry(1004, headH),
            FieldBinding::numberEntry(1005, gammaPn),
            FieldBinding::numberEntry(1006, gammaCPerm),
        };
    }
};

std::unique_ptr<Step> makeWatertightStep(WatertightForm& form);

} // namespace vorla
