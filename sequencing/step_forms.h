// The eleven step forms of one run, created together at its start and destroyed at its end, and
// the factory through which the screen layer supplies them.
#pragma once

#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "concrete/dyn_modulus_step.h"
#include "concrete/permeability_step.h"
#include "concrete/strength_step.h"
#include "sequencing/common_items_step.h"
#include "sequencing/select_method_step.h"
#include "sequencing/step.h"
#include "structure/carbonation_step.h"
#include "structure/chloride_step.h"
#include "structure/freeze_thaw_step.h"
#include "structure/watertight_step.h"

#include <array>
#include <memory>

namespace vorla {

// Forms are held in the step order; the factory creates them in that order.
struct StepForms {
    std::unique_ptr<SelectMethodForm> selectMethod;
    std::unique_ptr<CommonItemsForm> commonItems;
    std::unique_ptr<CarbonationForm> carbonation;
    std::unique_ptr<ChlorideForm> chloride;
    std::unique_ptr<FreezeThawForm> freezeThaw;
    std::unique_ptr<WatertightForm> watertight;
    std::unique_ptr<StrengthForm> strength;
    std::unique_ptr<CarbRateForm> carbRate;
    std::unique_ptr<DiffusionForm> diffusion;
    std::unique_ptr<DynModulusForm> dynModulus;
    std::unique_ptr<PermeabilityForm> permeability;
};

class StepFormFactory {
public:
    virtual ~StepFormFactory() = default;
    virtual StepForms createForms() = 0;
};

// The steps of a run over its forms, in the step order.
std::array<std::unique_ptr<Step>, 11> makeSteps(StepForms& forms);

} // namespace vorla
