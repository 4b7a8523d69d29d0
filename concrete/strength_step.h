// The strength step of the concrete: W/B, f'cp and its verdict, or the W/B that meets the demanded strength.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class StrengthForm : public StepForm {
public:
    double massWater = 0.0;       // edit 1001
    double massOpc = 0.0;         // edit 1002
    double massFlyAsh = 0.0;      // edit 1003
    double massSlag = 0.0;        // edit 1004
    double fck = 0.0;             // edit 1005, f'ck
    double coefAStrength = -14.6; // edit 1006, a
    double coefBStrength = 24.5;  // edit 1007, b
    double variationV = 0.0;      // edit 1008, V (%)
    int method = -1;              // sets the heading 1009 and the water entry; not bound

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::numberEntry(1001, massWater),
            FieldBinding::numberEntry(1002, massOpc),
            FieldBinding::numberEntry(1003, massFlyAsh),
            FieldBinding::numberEntry(1004, massSlag),
            FieldBinding::numberEntry(1005, fck),
            FieldBinding::numberEntry(1006, coefAStrength),
            FieldBinding::numberEntry(1007, coefBStrength),
            FieldBinding::numberEntry(1008, variationV),
        };
    }
};

std::unique_ptr<Step> makeStrengthStep(StrengthForm& form);

} // namespace vorla
