// The method and item selection step: the first step of every run from the root.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class SelectMethodForm : public StepForm {
public:
    int method = -1; // radio group 1013, 1014
    // Check boxes 1057 to 1060; the form sets and reads them itself, they are not bound.
    int selCarbonation = 0;
    int selChloride = 0;
    int selFreezeThaw = 0;
    int selWatertight = 0;

    std::vector<FieldBinding> bindings() override {
        return {FieldBinding::buttonGroup({1013, 1014}, method)};
    }
};

std::unique_ptr<Step> makeSelectMethodStep(SelectMethodForm& form);

} // namespace vorla
