// The carbonation step of the structure: ylim, yd, αd and αk from the cover, t, γcb and βe.
#include "structure/carbonation_step.h"

namespace vorla {

namespace {

class CarbonationStep final : public Step {
public:
    explicit CarbonationStep(CarbonationForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.gammaCb = r.gammaCb;
        form_.betaEChoice = r.betaEChoice;
        form_.carbRemain = r.selChloride != 0 ? 25 : 10;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.gammaCb = form_.gammaCb;
        r.betaEChoice = form_.betaEChoice;
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    CarbonationForm& form_;
};

} // namespace

std::unique_ptr<Step> makeCarbonationStep(CarbonationForm& form) {
    return std::make_unique<CarbonationStep>(form);
}

} // namespace vorla
