// The chloride diffusion coefficient step: Dp from the regression on W/B and its verdict against Dk, or the required W/C.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class DiffusionForm : public StepForm {
public:
    double gammaPCl = 1.2;  // edit 1001, γp
    double coefACl = 19.5;  // edit 1002, a
    double coefBCl = -13.8; // edit 1003, b
    double coefCCl = -5.74; // edit 1004, c

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::numberEntry(1001, gammaPCl),
            FieldBinding::numberEntry(1002, coefACl),
            FieldBinding::numberEntry(1003, coefBCl),
            FieldBinding::numberEntry(1004, coefCCl),
        };
    }
};

std::unique_ptr<Step> makeDiffusionStep(DiffusionForm& form);

} // namespace vorla
