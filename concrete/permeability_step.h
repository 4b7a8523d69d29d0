// The permeability coefficient step of the concrete: the verdict of Kp against Kk. Its form
// is template 140.
#pragma once

#include "sequencing/step.h"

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

    static constexpr std::span<const FormField<PermeabilityForm>> fields();
};

// The exchange table, in exchange order.
inline constexpr FormField<PermeabilityForm> kPermeabilityFormFields[] = {
    numberField(PermeabilityForm::kKpEntry, &PermeabilityForm::permP, recordField("permP")),
    numberField(PermeabilityForm::kGammaPEntry, &PermeabilityForm::gammaPPerm,
                recordField("gammaPPerm")),
};

constexpr std::span<const FormField<PermeabilityForm>> PermeabilityForm::fields() {
    return kPermeabilityFormFields;
}
static_assert(wellFormed(PermeabilityForm::fields()));

std::unique_ptr<Step> makeStep(PermeabilityForm& form);

} // namespace vorla
