// The freeze-thaw step of the structure: Emin from the table, Ed and Ek.
#include "structure/freeze_thaw_step.h"

namespace vorla {

namespace {

class FreezeThawStep final : public Step {
public:
    explicit FreezeThawStep(FreezeThawForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.eMinChoice = r.eMinChoice;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.eMinChoice = form_.eMinChoice;
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    FreezeThawForm& form_;
};

} // namespace

std::unique_ptr<Step> makeFreezeThawStep(FreezeThawForm& form) {
    return std::make_unique<FreezeThawStep>(form);
}

} // namespace vorla
