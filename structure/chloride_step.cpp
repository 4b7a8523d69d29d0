// The chloride ingress step of the structure: Co from the location, Cd, Dd and Dk through the inverse erfc.
#include "structure/chloride_step.h"

namespace vorla {

namespace {

class ChlorideStep final : public Step {
public:
    explicit ChlorideStep(ChlorideForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.coastZoneChoice = r.coastZoneChoice;
        form_.seaHeight = r.seaHeight;
        form_.coastDistance = r.coastDistance;
        form_.cLim = r.cLim;
        form_.gammaCl = r.gammaCl;
        form_.crackWithinLimit = r.crackWithinLimit;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.coastZoneChoice = form_.coastZoneChoice;
        r.seaHeight = form_.seaHeight;
        r.coastDistance = form_.coastDistance;
        r.cLim = form_.cLim;
        r.gammaCl = form_.gammaCl;
        r.crackWithinLimit = form_.crackWithinLimit;
    }

    std::optional<StepIndex> compute(StepContext&) override {
        // Placeholder: the computation of this step is not built yet.
        return std::nullopt;
    }

private:
    ChlorideForm& form_;
};

} // namespace

std::unique_ptr<Step> makeChlorideStep(ChlorideForm& form) {
    return std::make_unique<ChlorideStep>(form);
}

} // namespace vorla
