// What a run did, for the calculation sheet: the sequencer reports each step's show and how it
// ended, the boxes it wrote and the messages it gave; the steps report the intermediates that
// no box shows (√t, the argument of the inverse erfc, the binder sum...). The sheet is built
// from these reports, so its texts are the boxes' own and no formula is computed twice.
#pragma once

#include "record/result_boxes.h"
#include "record/screen.h"
#include "record/step_index.h"
#include "record/verification_record.h"

#include <string_view>

namespace vorla {

// The intermediates a step can report. Each is a double; a choice (a table row) is reported
// as its index.
enum class Note : int {
    SqrtT,           // √t of the carbonation step
    GammaCbSqrtT,    // γcb · √t
    CoRow,           // row of the Co table that applied (0 to 10, in the table's order)
    CoClamped,       // 1 when a Co below 0 was replaced by 0
    ErfcArgument,    // y = Clim / (γcl · Co · γi)
    ErfcRoot,        // x = ierfc(y)
    ModulusCapped,   // 1 when Ek = γc · Ed was limited to 100
    Binder,          // the binder sum F + S + C
    CarbBinder,      // the binder for carbonation, C + 0.7 S
    Factored,        // left side of the verdict inequality (γp · αp, f'ck · γp, ...)
    DiffusionPreset, // row of the preset table: 0 portland, 1 slag, 2 fly ash, 3 slag, low W/C
    Exponent,        // a·x² + b·x + c + 7.0 of the diffusion regression
    Vertex,          // -b / 2a of the regression's parabola
    LogLimit,        // L = log(3.15 · 10^7)
    Discriminant,    // b² - 4a((L + c) - log Dp)
    WPercent,        // w = 100 · W/B
    TableRow,        // row of the Ep table (method 0) or of its inverse (method 1)
    WcPercent,       // W/C in percent from the inverse table
};
inline constexpr int kNoteCount = static_cast<int>(Note::WcPercent) + 1;

// How a shown step ended.
enum class StepEnd {
    Computed,    // Next or Back, checks passed, results written
    CheckFailed, // a check gave its message; nothing after it was computed
    Aborted,     // Abort: the run ended at this step
    FormFailed,  // the form could not be shown
};

class RunLog {
  public:
    virtual ~RunLog() = default;

    virtual void runStarted(const VerificationRecord& record) = 0;
    // A step whose item is not selected, passed over without a show.
    virtual void stepSkipped(StepIndex step) = 0;
    // A step about to be filled and shown; what follows until stepEnded belongs to it.
    virtual void stepStarted(StepIndex step) = 0;
    virtual void stepEnded(StepIndex step, StepEnd end, const VerificationRecord& record) = 0;
    virtual void runEnded(const VerificationRecord& record) = 0;

    virtual void note(Note note, double value) = 0;
    virtual void boxWritten(Box box, std::string_view text) = 0;
    virtual void messageShown(std::string_view text, std::string_view caption,
                              MessageStyle style) = 0;
};

} // namespace vorla
