// The relative dynamic modulus step: Ep in one of three cases and its verdict against Ek, or the required W/C.
#include "concrete/dyn_modulus_step.h"

namespace vorla {

namespace {

class DynModulusStep final : public Step {
public:
    explicit DynModulusStep(DynModulusForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.modPredictionCase = r.modPredictionCase;
        form_.modP = r.modP;
        form_.gammaPFreeze = r.gammaPFreeze;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.modPredictionCase = form_.modPredictionCase;
        r.gammaPFreeze = form_.gammaPFreeze;
        // Ep is taken by the computation, in case 0 only.
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    DynModulusForm& form_;
};

} // namespace

std::unique_ptr<Step> makeDynModulusStep(DynModulusForm& form) {
    return std::make_unique<DynModulusStep>(form);
}

} // namespace vorla
