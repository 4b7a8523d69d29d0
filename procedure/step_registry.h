// The step registry: the steps of a run in the step order, each with its row (record/step_row.h:
// its own tree item, when it is shown, its texts, help page, boxes, sheet writer and charts,
// declared next to the step), and the forms' classes in the same order. Skip and Back targets
// follow from this table; the tree, the help, the forms' factories, the calculation sheet, its
// charts and the tests take their lists of the steps from it.
#pragma once

#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "concrete/dyn_modulus_step.h"
#include "concrete/permeability_step.h"
#include "concrete/strength_step.h"
#include "record/step_index.h"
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
#include <type_traits>
#include <utility>

namespace vorla {

// The forms of the steps, in the step order: the one list of the steps. Each form names its
// step's row (StepFormOf), and the rows below are read from them.
using StepFormTypes = std::tuple<SelectMethodForm, CommonItemsForm, CarbonationForm, ChlorideForm,
                                 FreezeThawForm, WatertightForm, StrengthForm, CarbRateForm,
                                 DiffusionForm, DynModulusForm, PermeabilityForm>;

// The rows of the steps in the step order.
inline constexpr auto kStepOrder = []<class... Form>(std::type_identity<std::tuple<Form...>>) {
    return std::array<StepRow, sizeof...(Form)>{Form::kRow...};
}(std::type_identity<StepFormTypes>{});

inline constexpr int kStepCount = static_cast<int>(kStepOrder.size());

// Position in the step order of the step that a StepIndex runs: a tree node runs its first
// step (Root SelectMethod, Chapter2 CommonItems, Section64 Strength); -1 for Finish.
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

// The items the selection step offers, in the step order of their first step: the distinct
// entry conditions of the rows.
inline constexpr std::size_t kSelectionCount = [] {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kStepOrder.size(); ++i) {
        bool first = kStepOrder[i].shownWhen != nullptr;
        for (std::size_t k = 0; k < i && first; ++k) {
            first = kStepOrder[k].shownWhen != kStepOrder[i].shownWhen;
        }
        n += first ? 1 : 0;
    }
    return n;
}();

struct Selection {
    int VerificationRecord::*field; // non-zero: the item is verified
    std::string_view item;          // its name, the verdict item of its steps
};

inline constexpr auto kSelections = [] {
    std::array<Selection, kSelectionCount> selections{};
    std::size_t n = 0;
    for (const StepRow& row : kStepOrder) {
        bool known = row.shownWhen == nullptr;
        for (std::size_t k = 0; k < n && !known; ++k) {
            known = selections[k].field == row.shownWhen;
        }
        if (!known) {
            selections[n++] = {row.shownWhen, row.verdictItem};
        }
    }
    return selections;
}();

namespace detail {

constexpr bool isTreeNode(StepIndex item) {
    return item == StepIndex::Root || item == StepIndex::Chapter2 || item == StepIndex::Section64;
}

// Every step of the machine has one row: the eleven items other than Root, Chapter2,
// Section64 and Finish, each once; and each stands under one of the three nodes.
constexpr bool registryCoversEveryStep() {
    int rows = 0;
    for (int i = 0; i <= toInt(StepIndex::Finish); ++i) {
        const auto item = static_cast<StepIndex>(i);
        const bool node = isTreeNode(item) || item == StepIndex::Finish;
        int count = 0;
        for (const StepRow& row : kStepOrder) {
            count += row.item == item ? 1 : 0;
        }
        if (count != (node ? 0 : 1)) {
            return false;
        }
        rows += count;
    }
    for (const StepRow& row : kStepOrder) {
        if (!isTreeNode(row.parent)) {
            return false;
        }
    }
    return rows == kStepCount;
}

// The steps of one node follow each other in the step order, so that running from the node
// runs them all, and Root's come first.
constexpr bool nodesInStepOrder() {
    for (std::size_t i = 1; i < kStepOrder.size(); ++i) {
        for (std::size_t k = 0; k + 1 < i; ++k) {
            if (kStepOrder[k].parent == kStepOrder[i].parent &&
                kStepOrder[i - 1].parent != kStepOrder[i].parent) {
                return false;
            }
        }
    }
    return kStepOrder[0].parent == StepIndex::Root;
}

// The steps of one selection count for one item of the overall verdict, which names it.
constexpr bool selectionsNameOneItem() {
    for (const StepRow& row : kStepOrder) {
        for (const Selection& s : kSelections) {
            if (row.shownWhen == s.field && (row.verdictItem != s.item || s.item.empty())) {
                return false;
            }
        }
    }
    return true;
}

} // namespace detail

static_assert(detail::registryCoversEveryStep(), "a step has no row, or two, or no tree node");
static_assert(detail::nodesInStepOrder(), "the steps of a tree node are not together");
static_assert(detail::selectionsNameOneItem(), "a selection's steps name different items");

} // namespace vorla
