// The carbonation rate coefficient step: αp from the mix and its verdict against αk, or the required W/C.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class CarbRateForm : public StepForm {
public:
    double gammaPCarb = 1.1; // edit 1001, γp
    double coefACarb = 0.0;  // edit 1002, a
    double coefBCarb = 0.0;  // edit 1003, b

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::numberEntry(1001, gammaPCarb),
            FieldBinding::numberEntry(1002, coefACarb),
            FieldBinding::numberEntry(1003, coefBCarb),
        };
    }
};

std::unique_ptr<Step> makeCarbRateStep(CarbRateForm& form);

} // namespace vorla
