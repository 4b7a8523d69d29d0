// The permeability coefficient step: the verdict of γp · Kp against Kk.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class PermeabilityForm : public StepForm {
public:
    double permP = 0.0;      // edit 1001, Kp
    double gammaPPerm = 0.0; // edit 1002, γp

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::numberEntry(1001, permP),
            FieldBinding::numberEntry(1002, gammaPPerm),
        };
    }
};

std::unique_ptr<Step> makePermeabilityStep(PermeabilityForm& form);

} // namespace vorla
