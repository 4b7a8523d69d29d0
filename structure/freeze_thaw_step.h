// The freeze-thaw step of the structure: Emin from the table, Ed and Ek.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class FreezeThawForm : public StepForm {
public:
    int eMinChoice = -1; // the eight table buttons 1013, 1014, 1017 to 1022

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::buttonGroup({1013, 1014, 1017, 1018, 1019, 1020, 1021, 1022}, eMinChoice),
        };
    }
};

std::unique_ptr<Step> makeFreezeThawStep(FreezeThawForm& form);

} // namespace vorla
