// The run: dispatch on the selected tree item, then the same skeleton for every step (entry
// condition, copy in, show, outcome, copy back, checks, Back target, next step).
#include "procedure/step_sequencer.h"

#include "procedure/step_registry.h"

namespace vorla {

namespace {

// The boxes and message boxes as a step sees them when the run is logged: every write and
// every message goes to the screen and is reported to the log.
class LoggedScreen final : public ResultBoxes, public MessageService {
  public:
    LoggedScreen(ResultBoxes& boxes, MessageService& messages, RunLog& log)
        : boxes_(boxes), messages_(messages), log_(log) {}

    void setBoxText(Box box, std::string_view text) override {
        boxes_.setBoxText(box, text);
        log_.boxWritten(box, text);
    }
    void showMessage(std::string_view text, std::string_view caption, MessageStyle style) override {
        log_.messageShown(text, caption, style);
        messages_.showMessage(text, caption, style);
    }

  private:
    ResultBoxes& boxes_;
    MessageService& messages_;
    RunLog& log_;
};

} // namespace

StepSequencer::StepSequencer(VerificationRecord& record, StepTree& tree, ResultBoxes& boxes,
                             MessageService& messages, StepFormFactory& forms, RunLog* log)
    : record_(record), tree_(tree), boxes_(boxes), messages_(messages), forms_(forms), log_(log) {}

void StepSequencer::select(StepIndex item) {
    tree_.selectItem(record_.treeItems[toInt(item)]);
}

void StepSequencer::run() {
    StepForms forms = forms_.createForms();
    const auto steps = makeSteps(forms);
    finish_ = false;
    failedShows_ = 0;
    if (log_) {
        log_->runStarted(record_);
    }

    while (!finish_) {
        int position = stepPosition(stepIndexOfItem(tree_.selectedItem(), record_));
        Flow flow = Flow::NextStep;
        while (flow == Flow::NextStep) {
            flow = runStep(position, *steps[position].step);
            if (flow == Flow::NextStep && ++position == kStepCount) {
                flow = Flow::EndRun; // after the Permeability step; its item stays selected
            }
        }
        if (flow == Flow::EndRun) {
            break;
        }
    }
    if (log_) {
        log_->runEnded(record_);
    }
    // The forms are destroyed here; the record, the boxes and the tree keep what the run left.
}

StepSequencer::Flow StepSequencer::runStep(int position, Step& step) {
    const StepRow& row = kStepOrder[position];
    if (!isShown(row, record_)) {
        if (log_) {
            log_->stepSkipped(row.item);
        }
        if (position + 1 == kStepCount) {
            finish_ = true;
        }
        select(skipTarget(position));
        return Flow::Dispatch;
    }

    if (log_) {
        log_->stepStarted(row.item);
    }
    std::optional<LoggedScreen> logged;
    if (log_) {
        logged.emplace(boxes_, messages_, *log_);
    }
    StepContext ctx{record_, logged ? static_cast<ResultBoxes&>(*logged) : boxes_,
                    logged ? static_cast<MessageService&>(*logged) : messages_, log_};
    const auto ended = [&](StepEnd end) {
        if (log_) {
            log_->stepEnded(row.item, end, record_);
        }
    };
    StepForm& form = step.form();
    step.fill(ctx);
    select(row.item);
    // A Back that ended in a failed check must not turn the next Next into a Back.
    form.backRequested = 0;

    switch (outcomeOf(form.showModal(), form.backRequested)) {
    case StepOutcome::Abort:
        ended(StepEnd::Aborted);
        return Flow::EndRun;
    case StepOutcome::Failed:
        ended(StepEnd::FormFailed);
        if (row.failedGoesOn) {
            return Flow::NextStep;
        }
        if (++failedShows_ >= kMaxShowAttempts) {
            messages_.showMessage(
                VORLA_TEXT("Message", "入力画面を表示できないため、照査を中断します"),
                VORLA_TEXT("Message", "エラー：入力画面の表示"), kStyleStop);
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
        ended(StepEnd::CheckFailed);
        select(*exit);
        return Flow::Dispatch;
    }
    ended(StepEnd::Computed);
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
