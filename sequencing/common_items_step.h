// The common items step: service life t, cover c, structure factor γi and material factor γc,
// and the remaining carbonation cover ck that follows from the chloride selection.
#pragma once

#include "sequencing/step.h"

#include <memory>

namespace vorla {

class CommonItemsForm : public StepForm {
  public:
    int designLife = 0;    // edit 1008, 1 to 100
    int cover = 0;         // edit 1011
    int gammaIChoice = -1; // radio 1009 "一般", 1010 "重要構造物"
    int gammaCChoice = -1; // radio 1014 manual, 1017 top face, 1018 other part, 1020 no difference
    double gammaCManual = 1.0; // edit 1016, 1.0 to 1.3

    std::vector<FieldBinding> bindings() override {
        return {
            FieldBinding::buttonGroup({1014, 1017, 1018, 1020}, gammaCChoice),
            FieldBinding::numberEntry(1016, gammaCManual, recordField("gammaC")),
            FieldBinding::integerEntry(1011, cover),
            FieldBinding::buttonGroup({1009, 1010}, gammaIChoice),
            FieldBinding::integerEntry(1008, designLife, recordField("designLife")),
        };
    }
};

std::unique_ptr<Step> makeCommonItemsStep(CommonItemsForm& form);

} // namespace vorla
