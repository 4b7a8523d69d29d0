// The carbonation step of the structure: ylim, yd, αd and αk from the cover, t, γcb and βe.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class CarbonationForm : public StepForm {
public:
    double gammaCb = 0.0; // edit 1001, γcb
    int betaEChoice = -1; // radio 1017 hard to dry, 1018 easy to dry
    int carbRemain = 0;   // read-only edit 1002, ck: follows the chloride selection

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::buttonGroup({1017, 1018}, betaEChoice),
            FieldBinding::numberEntry(1001, gammaCb),
            FieldBinding::integerEntry(1002, carbRemain),
        };
    }
};

std::unique_ptr<Step> makeCarbonationStep(CarbonationForm& form);

} // namespace vorla
