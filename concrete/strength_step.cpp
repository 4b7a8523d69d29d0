// The strength step of the concrete: W/B, f'cp and its verdict, or the W/B that meets the demanded strength.
#include "concrete/strength_step.h"

namespace vorla {

namespace {

class StrengthStep final : public Step {
public:
    explicit StrengthStep(StrengthForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.massWater = r.massWater;
        form_.massOpc = r.massOpc;
        form_.massFlyAsh = r.massFlyAsh;
        form_.massSlag = r.massSlag;
        form_.fck = r.fck;
        form_.coefAStrength = r.coefAStrength;
        form_.coefBStrength = r.coefBStrength;
        form_.variationV = r.variationV;
        form_.method = r.method;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.massWater = form_.massWater;
        r.massOpc = form_.massOpc;
        r.massFlyAsh = form_.massFlyAsh;
        r.massSlag = form_.massSlag;
        r.fck = form_.fck;
        r.coefAStrength = form_.coefAStrength;
        r.coefBStrength = form_.coefBStrength;
        r.variationV = form_.variationV;
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    StrengthForm& form_;
};

} // namespace

std::unique_ptr<Step> makeStrengthStep(StrengthForm& form) {
    return std::make_unique<StrengthStep>(form);
}

} // namespace vorla
