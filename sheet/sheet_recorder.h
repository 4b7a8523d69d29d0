// The calculation sheet's record of the runs: it listens to the sequencer and the steps
// (RunLog) and keeps one section per step, from the run that last showed or passed over it.
//
//     SheetRecorder sheet;
//     StepSequencer(record, tree, boxes, messages, forms, &sheet).run();
//     const CalcSheet s = sheet.sheet(); // the sheet of the last run
//
// Rules: a step the run computed gets its rows; a step that failed a check, was aborted, could
// not be shown or is not selected is marked 未照査 with the reason; a selected step after the
// point where the run was aborted is marked as not reached. A step that a run from the middle
// of the tree did not come to keeps the section of the run that made it, marked with that run.
// An aborted run does not replace the sheet of the last complete run: that sheet stays, and
// says which later run was aborted and at which step (the first run, aborted, has no earlier
// sheet and shows its own marks).
#pragma once

#include "procedure/step_registry.h"
#include "record/run_log.h"
#include "sheet/calc_sheet.h"
#include "sheet/section_builder.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

class SheetRecorder final : public RunLog {
  public:
    SheetRecorder();

    void runStarted(const VerificationRecord& record) override;
    void stepSkipped(StepIndex step) override;
    void stepStarted(StepIndex step) override;
    void stepEnded(StepIndex step, StepEnd end, const VerificationRecord& record) override;
    void runEnded(const VerificationRecord& record) override;
    void note(Note note, double value) override;
    void boxWritten(Box box, std::string_view text) override;
    void messageShown(std::string_view text, std::string_view caption, MessageStyle style) override;

    // The sheet of the last run; before any run, a sheet with no run (run 0).
    CalcSheet sheet() const;
    int runCount() const { return run_; }

    // Forgets the sheet of the last complete run, so that the next run's sheet stands even if
    // it is aborted (the runs of another exercise are no earlier state of this one).
    void forgetCompleteRun();

  private:
    // What the sheet of a run is made of, kept whole from the last complete run.
    struct RunState {
        int run = 0;
        Method method = Method::None;
        std::array<int, kSelectionCount> selections{};
        std::array<std::shared_ptr<const SheetSection>, kStepOrder.size()> sections;
    };

    // Position in kStepOrder of a step; -1 for none.
    static int positionOf(StepIndex step);
    void setSection(int position, std::shared_ptr<SheetSection> section);

    int run_ = 0;
    Method method_ = Method::None;
    std::array<int, kSelectionCount> selections_{};
    std::array<std::shared_ptr<const SheetSection>, kStepOrder.size()> sections_;
    std::array<bool, kStepOrder.size()> touched_{};
    int abortedAt_ = -1;               // position of the step the last run was aborted at
    std::optional<RunState> complete_; // the last complete run
    int abortedRun_ = 0;               // a run after it that was aborted, 0 for none
    int abortedRunAt_ = -1;            // and the position it was aborted at

    // The step being shown and what it has written and said so far.
    int current_ = -1;
    std::array<double, kNoteCount> notes_{};
    std::vector<std::pair<Box, std::string>> boxes_;
    std::vector<LoggedMessage> messages_;
    std::map<int, int> boxRuns_; // box ID → the run that last wrote it
};

} // namespace vorla
