// The watertightness step of the structure: Kd and Kk from Qmax, A, h, L, γpn and γc.
#include "structure/watertight_step.h"

#include "sequencing/number_text.h"

namespace vorla {

namespace {

class WatertightStep final : public Step {
  public:
    explicit WatertightStep(WatertightForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.qMax = r.qMax;
        form_.areaA = r.areaA;
        form_.thicknessL = r.thicknessL;
        form_.headH = r.headH;
        form_.gammaPn = r.gammaPn;
        form_.gammaCPerm = r.gammaCPerm;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.qMax = form_.qMax;
        r.areaA = form_.areaA;
        r.thicknessL = form_.thicknessL;
        r.headH = form_.headH;
        r.gammaPn = form_.gammaPn;
        r.gammaCPerm = form_.gammaCPerm;
    }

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

  private:
    WatertightForm& form_;
};

} // namespace

std::unique_ptr<Step> makeWatertightStep(WatertightForm& form) {
    return std::make_unique<WatertightStep>(form);
}

} // namespace vorla
