// The run: dispatch on the selected tree item, then the same skeleton for every step (entry
// condition, copy in, show, outcome, copy back, checks, Back target, next step).
#include "sequencing/step_sequencer.h"

#include "sequencing/step_order.h"

namespace vorla {

StepSequencer::StepSequencer(VerificationRecord& record, StepTree& tree, ResultBoxes& boxes,
                             MessageService& messages, StepFormFactory& forms)
    : record_(record), tree_(tree), boxes_(boxes), messages_(messages), forms_(forms) {}

void StepSequencer::select(StepIndex item) { tree_.selectItem(record_.treeItems[toInt(item)]); }

void StepSequencer::run() {
    StepForms forms = forms_.createForms();
    const auto steps = makeSteps(forms);
    finish_ = false;
    failedShows_ = 0;

    while (!finish_) {
        int position = stepPosition(stepIndexOfItem(tree_.selectedItem(), record_));
        Flow flow = Flow::NextStep;
        while (flow == Flow::NextStep) {
            flow = runStep(position, *steps[position]);
            if (flow == Flow::NextStep && ++position == kStepCount) {
                flow = Flow::EndRun; // after the Permeability step; its item stays selected
            }
        }
        if (flow == Flow::EndRun) {
            break;
        }
    }
    // The forms are destroyed here; the record, the boxes and the tree keep what the run left.
}

StepSequencer::Flow StepSequencer::runStep(int position, Step& step) {
    const StepRow& row = kStepOrder[position];
    if (!isShown(row, record_)) {
        if (position + 1 == kStepCount) {
            finish_ = true;
        }
        select(skipTarget(position));
        return Flow::Dispatch;
    }

    StepContext ctx{record_, boxes_, messages_};
    StepForm& form = step.form();
    step.fill(ctx);
    select(row.item);
    // A Back that ended in a failed check must not turn the next Next into a Back.
    form.backRequested = 0;

    switch (outcomeOf(form.showModal(), form.backRequested)) {
    case StepOutcome::Abort:
        return Flow::EndRun;
    case StepOutcome::Failed:
        if (row.failedGoesOn) {
            return Flow::NextStep;
        }
        if (++failedShows_ >= kMaxShowAttempts) {
            messages_.showMessage("入力画面を表示できないため、照査を中断します",
                                  "エラー：入力画面の表示", kStyleStop);
            return Flow::EndRun;
        }
        return Flow::Dispatch;
    case StepOutcome::Next:
    case StepOutcome::Back:
        break;
    }
    failedShows_ = 0;

    step.takeBack(ctx);
    if (const std::optional<StepIndex> exit = step.compute(ctx)) {
        select(*exit);
        return Flow::Dispatch;
    }
    if (form.backRequested == 1) {
        form.backRequested = 0;
        if (const std::optional<StepIndex> target = backTarget(position, record_)) {
            select(*target);
            return Flow::Dispatch;
        }
    }
    return Flow::NextStep;
}

} // namespace vorla
