// The step order of a run and, for each step, its own tree item, when it is shown and what a
// form that cannot be shown leads to. Skip and Back targets follow from this table.
#pragma once

#include "sequencing/step_index.h"
#include "sequencing/verification_record.h"

#include <array>
#include <optional>

namespace vorla {

struct StepRow {
    StepIndex item;                       // own tree item; also names the step
    int VerificationRecord::*shownWhen;  // selection that must be non-zero; nullptr: always
    bool failedGoesOn;                    // Failed: go on with the next step, else show again
};

inline constexpr std::array<StepRow, 11> kStepOrder{{
    {StepIndex::SelectMethod, nullptr, true},
    {StepIndex::CommonItems, nullptr, true},
    {StepIndex::Carbonation, &VerificationRecord::selCarbonation, true},
    {StepIndex::Chloride, &VerificationRecord::selChloride, false},
    {StepIndex::FreezeThaw, &VerificationRecord::selFreezeThaw, false},
    {StepIndex::Watertight, &VerificationRecord::selWatertight, true},
    {StepIndex::Strength, nullptr, false},
    {StepIndex::CarbRate, &VerificationRecord::selCarbonation, false},
    {StepIndex::Diffusion, &VerificationRecord::selChloride, false},
    {StepIndex::DynModulus, &VerificationRecord::selFreezeThaw, false},
    {StepIndex::Permeability, &VerificationRecord::selWatertight, false},
}};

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

// The StepIndex of the selected tree item: entries 0 to 12 of treeItems searched in order;
// no match (item 13, or no selection) gives SelectMethod.
StepIndex stepIndexOfItem(TreeItemId selected, const VerificationRecord& record);

} // namespace vorla
