// The chloride diffusion coefficient step: Dp from the regression on W/B and its verdict against Dk, or the required W/C.
#include "concrete/diffusion_step.h"

namespace vorla {

namespace {

class DiffusionStep final : public Step {
public:
    explicit DiffusionStep(DiffusionForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.gammaPCl = r.gammaPCl;
        // The regression coefficients come from the binder's preset, not from the record.
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.gammaPCl = form_.gammaPCl;
        r.coefACl = form_.coefACl;
        r.coefBCl = form_.coefBCl;
        r.coefCCl = form_.coefCCl;
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    DiffusionForm& form_;
};

} // namespace

std::unique_ptr<Step> makeDiffusionStep(DiffusionForm& form) {
    return std::make_unique<DiffusionStep>(form);
}

} // namespace vorla
