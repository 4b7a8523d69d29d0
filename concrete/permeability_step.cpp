// The permeability coefficient step: the verdict of γp · Kp against Kk.
#include "concrete/permeability_step.h"

namespace vorla {

namespace {

class PermeabilityStep final : public Step {
public:
    explicit PermeabilityStep(PermeabilityForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.permP = r.permP;
        form_.gammaPPerm = r.gammaPPerm;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.permP = form_.permP;
        r.gammaPPerm = form_.gammaPPerm;
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    PermeabilityForm& form_;
};

} // namespace

std::unique_ptr<Step> makePermeabilityStep(PermeabilityForm& form) {
    return std::make_unique<PermeabilityStep>(form);
}

} // namespace vorla
