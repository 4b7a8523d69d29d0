// The carbonation rate coefficient step: αp from the mix and its verdict against αk, or the required W/C.
#include "concrete/carb_rate_step.h"

namespace vorla {

namespace {

class CarbRateStep final : public Step {
public:
    explicit CarbRateStep(CarbRateForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.gammaPCarb = r.gammaPCarb;
        form_.coefACarb = r.coefACarb;
        form_.coefBCarb = r.coefBCarb;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.gammaPCarb = form_.gammaPCarb;
        r.coefACarb = form_.coefACarb;
        r.coefBCarb = form_.coefBCarb;
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    CarbRateForm& form_;
};

} // namespace

std::unique_ptr<Step> makeCarbRateStep(CarbRateForm& form) {
    return std::make_unique<CarbRateStep>(form);
}

} // namespace vorla
