// The one description of a step, declared by each step next to its code: its own tree item and
// where that stands in the tree, when it is shown, what a form that cannot be shown leads to,
// its tree text, its help page, the name of its form, the item its verdicts count for, the
// boxes it writes, its section of the calculation sheet and the charts that follow it there.
// The step registry (procedure/step_registry.h) lists the rows in the step order; every
// per-step list of the program is taken from them.
#pragma once

#include "record/chart_id.h"
#include "record/result_boxes.h"
#include "record/step_index.h"
#include "record/translatable.h"
#include "record/verification_record.h"

#include <span>
#include <string_view>

namespace vorla {

class SectionWriter;

struct StepRow {
    StepIndex item;                     // own tree item; also names the step
    StepIndex parent;                   // the tree item it stands under
    int VerificationRecord::*shownWhen; // selection that must be non-zero; nullptr: always
    bool failedGoesOn;                  // Failed: go on with the next step, else show again
    std::string_view treeText;          // the text of its tree item
    std::string_view helpPage;          // the help page that explains it
    std::string_view helpTitle;         // that page in the help's contents
    std::string_view name;              // its form, as tests and traces name it
    std::string_view verdictItem;       // the item of the overall verdict; empty: none
    std::span<const BoxRow> boxes;      // the rows of the boxes it writes (their copies follow)
    void (*writeSheet)(SectionWriter&); // the rows of its section; nullptr: none
    std::span<const ChartId> charts;    // drawn after its section of the sheet, if drawn
};

} // namespace vorla
