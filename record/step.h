// What every step of a run gives the sequencer: its form, the copies into the form and back,
// and its checks and computation; and the base of the steps that copy by their form's table. The
// order, entry conditions, skips and Back targets are the sequencer's (procedure/step_registry.h).
#pragma once

#include "record/form_fields.h"
#include "record/run_log.h"
#include "record/screen.h"
#include "record/step_form.h"
#include "record/step_index.h"
#include "record/verification_record.h"

#include <optional>

namespace vorla {

struct StepContext {
    VerificationRecord& record;
    ResultBoxes& boxes;
    MessageService& messages;
    RunLog* log = nullptr; // the calculation sheet's record of the run, if one is kept

    // Reports an intermediate that no box shows.
    void note(Note n, double value) const {
        if (log) {
            log->note(n, value);
        }
    }
};

class Step {
  public:
    virtual ~Step() = default;

    virtual StepForm& form() = 0;

    // Before a show: copy the record's fields (or the step's presets) into the form.
    virtual void fill(StepContext& ctx) = 0;

    // After Next or Back: copy the form's fields back into the record.
    virtual void takeBack(StepContext& ctx) = 0;

    // After takeBack: check and compute, store results and write the boxes. A failed check
    // shows its message and returns the item to select; the run then dispatches on it.
    virtual std::optional<StepIndex> compute(StepContext& ctx) = 0;
};

// A step over its form's exchange table: fill copies the table's fields into the form and
// takeBack copies them back, each followed by the step's own rules for the rest.
template <class Form> class FormStep : public Step {
  public:
    explicit FormStep(Form& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        copyToForm<Form>(Form::fields(), ctx.record, form_);
        fillRules(ctx);
    }

    void takeBack(StepContext& ctx) override {
        copyToRecord<Form>(Form::fields(), form_, ctx.record);
        takeBackRules(ctx);
    }

  protected:
    virtual void fillRules(StepContext&) {}
    virtual void takeBackRules(StepContext&) {}

    Form& form_;
};

} // namespace vorla
