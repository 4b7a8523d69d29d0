// Selection step: the five selections go to the record; the optimal W/C cannot be computed
// for watertightness, which the step says before the run goes on.
#include "sequencing/select_method_step.h"

namespace vorla {

namespace {

class SelectMethodStep final : public Step {
public:
    explicit SelectMethodStep(SelectMethodForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.method = r.method;
        form_.selCarbonation = r.selCarbonation;
        form_.selChloride = r.selChloride;
        form_.selFreezeThaw = r.selFreezeThaw;
        form_.selWatertight = r.selWatertight;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.method = form_.method;
        r.selCarbonation = form_.selCarbonation;
        r.selChloride = form_.selChloride;
        r.selFreezeThaw = form_.selFreezeThaw;
        r.selWatertight = form_.selWatertight;
    }

    std::optional<StepIndex> compute(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        if (r.method == 1 && r.selWatertight == 1) {
            ctx.messages.showMessage("透水性に関して最適なW/Cを計算することはできません",
                                     "注意：透水性に関する照査", kStyleExclamation);
            return StepIndex::CommonItems;
        }
        return std::nullopt;
    }

private:
    SelectMethodForm& form_;
};

} // namespace

std::unique_ptr<Step> makeSelectMethodStep(SelectMethodForm& form) {
    return std::make_unique<SelectMethodStep>(form);
}

} // namespace vorla
