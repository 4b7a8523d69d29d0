// The permeability coefficient step: the verdict of γp · Kp against Kk.
#include "concrete/permeability_step.h"

#include "concrete/verdict.h"
#include "numbers/number_text.h"

namespace vorla {

namespace {

class PermeabilityStep final : public FormStep<PermeabilityForm> {
  public:
    using FormStep::FormStep;

    std::optional<StepIndex> compute(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        showBox(ctx.boxes, Box::GammaPPerm, r.gammaPPerm);
        showBox(ctx.boxes, Box::PermP, r.permP);
        // γp · Kp / Kk <= 1.0, tested on the unrounded values by a product, so Kk = 0 needs
        // no guard. The method plays no part and its required-W/C box is never written.
        const double factored = r.permP * r.gammaPPerm;
        ctx.note(Note::Factored, factored);
        showBoxText(ctx.boxes, Box::VerdictPermeability, verdictOf(factored, r.permK));
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<Step> makeStep(PermeabilityForm& form) {
    return std::make_unique<PermeabilityStep>(form);
}

} // namespace vorla
