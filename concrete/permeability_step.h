// The permeability coefficient step of the concrete: the verdict of Kp against Kk. Its form
// is template 140.
#pragma once

#include "record/step.h"

#include <memory>

namespace vorla {

class PermeabilityForm : public StepFormOf<PermeabilityForm, StepIndex::Permeability, 140> {
  public:
    enum Control : int {
        kKpEntry = 1001,
        kGammaPEntry = 1002,
    };

    double permP = 0.0;
    double gammaPPerm = 0.0;

    static const FormField<PermeabilityForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<PermeabilityForm> PermeabilityForm::kFields[] = {
    numberField(PermeabilityForm::kKpEntry, &PermeabilityForm::permP, recordField("permP")),
    numberField(PermeabilityForm::kGammaPEntry, &PermeabilityForm::gammaPPerm,
                recordField("gammaPPerm")),
};

std::unique_ptr<Step> makeStep(PermeabilityForm& form);

} // namespace vorla
