// Selection step: the five selections go to the record; the optimal W/C cannot be computed
// for watertightness, which the step says before the run goes on.
#include "start/select_method_step.h"

#include "record/translatable.h"

namespace vorla {

namespace {

class SelectMethodStep final : public FormStep<SelectMethodForm> {
  public:
    using FormStep::FormStep;

    std::optional<StepIndex> compute(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        if (r.method == Method::OptimalWc && r.selWatertight == 1) {
            ctx.messages.showMessage(
                VORLA_TEXT("Message", "透水性に関して最適なW/Cを計算することはできません"),
                VORLA_TEXT("Message", "注意：透水性に関する照査"), kStyleExclamation);
            return StepIndex::CommonItems;
        }
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<Step> makeStep(SelectMethodForm& form) {
    return std::make_unique<SelectMethodStep>(form);
}

} // namespace vorla
