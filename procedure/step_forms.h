// The eleven step forms of one run, created together at its start and destroyed at its end, the
// factory through which the screen layer supplies them, and the steps over them.
#pragma once

#include "procedure/step_registry.h"
#include "record/step.h"

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vorla {

namespace detail {
template <class Types> struct OwnedForms;
template <class... Form> struct OwnedForms<std::tuple<Form...>> {
    using type = std::tuple<std::unique_ptr<Form>...>;
};
} // namespace detail

// The forms of a run, held in the step order (StepFormTypes).
using StepForms = detail::OwnedForms<StepFormTypes>::type;

class StepFormFactory {
  public:
    virtual ~StepFormFactory() = default;
    virtual StepForms createForms() = 0;
};

// Creates the forms in the step order: make(std::type_identity<Form>{}, row) gives each one,
// with the row of its step in the registry.
template <class Make> StepForms makeEachForm(Make&& make) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return StepForms{
            make(std::type_identity<std::tuple_element_t<I, StepFormTypes>>{}, kStepOrder[I])...};
    }
    (std::make_index_sequence<kStepOrder.size()>{});
}

// The forms as core forms, in the step order.
std::array<StepForm*, kStepOrder.size()> formList(const StepForms& forms);

// One step of the run with the item it stands for.
struct StepSlot {
    StepIndex item;
    std::unique_ptr<Step> step;
};

// The steps of a run over its forms, in the step order; each slot's item is the registry's
// item at its position and its form's step.
std::array<StepSlot, kStepOrder.size()> makeSteps(StepForms& forms);

} // namespace vorla
