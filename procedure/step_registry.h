// The step registry: the step order of a run and, for each step, its own tree item, when it
// is shown, what a form that cannot be shown leads to, its tree text, its help page and the
// name of its form; and the forms' classes in the same order. Skip and Back targets follow
// from this table; the tree, the help, the forms' factories and the tests take their lists of
// the eleven steps from it.
#pragma once

#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "concrete/dyn_modulus_step.h"
#include "concrete/permeability_step.h"
#include "concrete/strength_step.h"
#include "record/step_index.h"
#include "record/translatable.h"
#include "record/verification_record.h"
#include "start/common_items_step.h"
#include "start/select_method_step.h"
#include "structure/carbonation_step.h"
#include "structure/chloride_step.h"
#include "structure/freeze_thaw_step.h"
#include "structure/watertight_step.h"

#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace vorla {

struct StepRow {
    StepIndex item;                     // own tree item; also names the step
    int VerificationRecord::*shownWhen; // selection that must be non-zero; nullptr: always
    bool failedGoesOn;                  // Failed: go on with the next step, else show again
    std::string_view treeText;          // the text of its tree item
    std::string_view helpPage;          // the help page that explains it
    std::string_view helpTitle;         // that page in the help's contents
    std::string_view name;              // its form, as tests and traces name it
};

// clang-format off
inline constexpr std::array<StepRow, 11> kStepOrder{{
    {StepIndex::SelectMethod, nullptr, true, VORLA_TEXT("StepTree", "照査方法・項目の選択"), "select_method.html", "照査方法・項目の選択", "SelectMethod"},
    {StepIndex::CommonItems, nullptr, true, VORLA_TEXT("StepTree", "共通事項"), "common_items.html", "共通事項", "CommonItems"},
    {StepIndex::Carbonation, &VerificationRecord::selCarbonation, true, VORLA_TEXT("StepTree", "<2．2>中性化速度"), "carbonation.html", "<2．2> 中性化", "Carbonation"},
    {StepIndex::Chloride, &VerificationRecord::selChloride, false, VORLA_TEXT("StepTree", "<2．3>塩化物イオン"), "chloride.html", "<2．3> 塩化物イオン", "Chloride"},
    {StepIndex::FreezeThaw, &VerificationRecord::selFreezeThaw, false, VORLA_TEXT("StepTree", "<2．4>凍結融解"), "freeze_thaw.html", "<2．4> 凍結融解", "FreezeThaw"},
    {StepIndex::Watertight, &VerificationRecord::selWatertight, true, VORLA_TEXT("StepTree", "<2．7>水密性"), "watertight.html", "<2．7> 水密性", "Watertight"},
    {StepIndex::Strength, nullptr, false, VORLA_TEXT("StepTree", "<6．4．2>強度照査"), "strength.html", "<6．4．2> 強度", "Strength"},
    {StepIndex::CarbRate, &VerificationRecord::selCarbonation, false, VORLA_TEXT("StepTree", "<6．4．3>中性化速度"), "carb_rate.html", "<6．4．3> 中性化速度係数", "CarbRate"},
    {StepIndex::Diffusion, &VerificationRecord::selChloride, false, VORLA_TEXT("StepTree", "<6．4．4>塩化物イオン"), "diffusion.html", "<6．4．4> 拡散係数", "Diffusion"},
    {StepIndex::DynModulus, &VerificationRecord::selFreezeThaw, false, VORLA_TEXT("StepTree", "<6．4．5>凍結融解"), "dyn_modulus.html", "<6．4．5> 相対動弾性係数", "DynModulus"},
    {StepIndex::Permeability, &VerificationRecord::selWatertight, false, VORLA_TEXT("StepTree", "<6．4．8>水密性"), "permeability.html", "<6．4．8> 透水係数", "Permeability"},
}};
// clang-format on

// The forms of the steps, in the step order.
using StepFormTypes = std::tuple<SelectMethodForm, CommonItemsForm, CarbonationForm, ChlorideForm,
                                 FreezeThawForm, WatertightForm, StrengthForm, CarbRateForm,
                                 DiffusionForm, DynModulusForm, PermeabilityForm>;

inline constexpr int kStepCount = static_cast<int>(kStepOrder.size());

// Position in the step order of the step that a StepIndex runs (Root runs SelectMethod,
// Chapter2 CommonItems, Section64 Strength); -1 for Finish.
int stepPosition(StepIndex index);

bool isShown(const StepRow& row, const VerificationRecord& record);

// The item a skipped step selects: the own item of the following step. The last step, when
// skipped, selects Root and ends the run.
StepIndex skipTarget(int position);

// Back goes to the nearest earlier step of the step order that the current selection shows.
// Nothing for SelectMethod, which has no Back button.
std::optional<StepIndex> backTarget(int position, const VerificationRecord& record);

// The StepIndex of the selected tree item: the entry of treeItems that holds it; no match (or
// no selection) gives SelectMethod.
StepIndex stepIndexOfItem(TreeItemId selected, const VerificationRecord& record);

// The row of a step's own item; nullptr for Root, Chapter2, Section64 and Finish.
constexpr const StepRow* stepRow(StepIndex item) {
    for (const StepRow& row : kStepOrder) {
        if (row.item == item) {
            return &row;
        }
    }
    return nullptr;
}

namespace detail {

// Every step of the machine has one row: the eleven items other than Root, Chapter2,
// Section64 and Finish, each once.
constexpr bool registryCoversEveryStep() {
    int rows = 0;
    for (int i = 0; i <= toInt(StepIndex::Finish); ++i) {
        const auto item = static_cast<StepIndex>(i);
        const bool node = item == StepIndex::Root || item == StepIndex::Chapter2 ||
                          item == StepIndex::Section64 || item == StepIndex::Finish;
        int count = 0;
        for (const StepRow& row : kStepOrder) {
            count += row.item == item ? 1 : 0;
        }
        if (count != (node ? 0 : 1)) {
            return false;
        }
        rows += count;
    }
    return rows == kStepCount;
}

// The form at each position belongs to the step of that row.
template <std::size_t... I> constexpr bool formsInStepOrder(std::index_sequence<I...>) {
    return ((std::tuple_element_t<I, StepFormTypes>::kStep == kStepOrder[I].item) && ...);
}

} // namespace detail

static_assert(detail::registryCoversEveryStep(), "a step has no row, or two");
static_assert(std::tuple_size_v<StepFormTypes> == kStepOrder.size());
static_assert(detail::formsInStepOrder(std::make_index_sequence<kStepOrder.size()>{}),
              "the forms are not in the step order");

} // namespace vorla
