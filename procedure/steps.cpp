// Binds each step's logic to its form, in the step order.
#include "procedure/step_forms.h"

#include <cassert>

namespace vorla {

// Turns the typed tuple of forms into arrays indexed by step position; the pointers given here own
// nothing, so the tuple must outlive them.
std::array<StepForm*, kStepOrder.size()> formList(const StepForms& forms) {
    return std::apply(
        [](const auto&... form) { return std::array<StepForm*, kStepOrder.size()>{form.get()...}; },
        forms);
}

std::array<StepSlot, kStepOrder.size()> makeSteps(StepForms& forms) {
    // The form's type picks the makeStep overload: I = 2 pairs the Carbonation row with
    // CarbonationForm's step.
    auto steps = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<StepSlot, kStepOrder.size()>{
            StepSlot{kStepOrder[I].item, makeStep(*std::get<I>(forms))}...};
    }
    (std::make_index_sequence<kStepOrder.size()>{});
    // Debug builds confirm that each step's form reports its slot's item.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        assert(steps[i].item == kStepOrder[i].item);
        assert(steps[i].step->form().step() == steps[i].item);
    }
    return steps;
}

} // namespace vorla
