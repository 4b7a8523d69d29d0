// Binds each step's logic to its form, in the step order.
#include "sequencing/step_forms.h"

namespace vorla {

// StepSequencer::run indexes this array and kStepOrder with the same position, so the order here
// must match that table. Each step gets a reference to its form, so forms must outlive the
// returned steps.
std::array<std::unique_ptr<Step>, 11> makeSteps(StepForms& forms) {
    return {
        makeSelectMethodStep(*forms.selectMethod),
        makeCommonItemsStep(*forms.commonItems),
        makeCarbonationStep(*forms.carbonation),
        makeChlorideStep(*forms.chloride),
        makeFreezeThawStep(*forms.freezeThaw),
        makeWatertightStep(*forms.watertight),
        makeStrengthStep(*forms.strength),
        makeCarbRateStep(*forms.carbRate),
        makeDiffusionStep(*forms.diffusion),
        makeDynModulusStep(*forms.dynModulus),
        makePermeabilityStep(*forms.permeability),
    };
}

} // namespace vorla
