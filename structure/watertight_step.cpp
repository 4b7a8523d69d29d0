// The watertightness step of the structure: Kd and Kk from Qmax, A, h, L, γpn and γc.
#include "structure/watertight_step.h"

#include "numbers/number_text.h"

namespace vorla {

namespace {

class WatertightStep final : public FormStep<WatertightForm> {
  public:
    using FormStep::FormStep;

    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        showBox(ctx.boxes, Box::QMax, r.qMax);
        showBox(ctx.boxes, Box::AreaA, r.areaA);
        showBox(ctx.boxes, Box::ThicknessL, r.thicknessL);
        showBox(ctx.boxes, Box::HeadH, r.headH);

        // γi · Qd / Qmax <= 1.0 with Qd = γpn · Kd · A · h / L, solved for Kd. Qd itself is
        // not formed; γpn, γc and Qd reach their boxes only through a refresh.
        r.permD = (r.qMax * r.thicknessL) / (r.gammaI * r.headH * r.gammaPn * r.areaA);
        showBox(ctx.boxes, Box::PermD, r.permD);

        // Kk with this step's own γc, not the one of the common items.
        r.permK = r.permD / r.gammaCPerm;
        showBox(ctx.boxes, Box::PermK, r.permK);
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<Step> makeStep(WatertightForm& form) {
    return std::make_unique<WatertightStep>(form);
}

} // namespace vorla
