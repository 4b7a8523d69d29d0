// The relative dynamic modulus step: Ep in one of three cases and its verdict against Ek, or the required W/C.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class DynModulusForm : public StepForm {
public:
    int modPredictionCase = -1; // radio 1013 test known, 1014 standard conditions, 1017 other
    double modP = 0.0;          // edit 1001, Ep (%)
    double gammaPFreeze = 0.0;  // edit 1002, γp

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::buttonGroup({1013, 1014, 1017}, modPredictionCase),
            FieldBinding::numberEntry(1001, modP),
            FieldBinding::numberEntry(1002, gammaPFreeze),
        };
    }
};

std::unique_ptr<Step> makeDynModulusStep(DynModulusForm& form);

} // namespace vorla
