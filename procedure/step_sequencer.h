// The Start command's step machine: one call of run() is one whole run, from the selected tree
// item until a step ends it.
#pragma once

#include "procedure/step_forms.h"
#include "record/run_log.h"
#include "record/screen.h"
#include "record/verification_record.h"

namespace vorla {

// How often in a row a form that cannot be shown is tried again before the run ends.
inline constexpr int kMaxShowAttempts = 3;

class StepSequencer {
  public:
    StepSequencer(VerificationRecord& record, StepTree& tree, ResultBoxes& boxes,
                  MessageService& messages, StepFormFactory& forms, RunLog* log = nullptr);

    // OnStart: creates the eleven forms, runs the steps and destroys the forms.
    void run();

  private:
    enum class Flow { Dispatch, NextStep, EndRun };

    Flow runStep(int position, Step& step);
    void select(StepIndex item);

    VerificationRecord& record_;
    StepTree& tree_;
    ResultBoxes& boxes_;
    MessageService& messages_;
    StepFormFactory& forms_;
    RunLog* log_;
    bool finish_ = false;
    int failedShows_ = 0;
};

} // namespace vorla
