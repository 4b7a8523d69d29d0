// The carbonation rate coefficient step: αp from the mix and its verdict against αk, or the
// required W/C.
#include "concrete/carb_rate_step.h"

#include "concrete/verdict.h"
#include "numbers/number_text.h"
#include "structure/carbonation_step.h"

#include <cmath>
#include <limits>

namespace vorla {

namespace {

class CarbRateStep final : public FormStep<CarbRateForm> {
  public:
    using FormStep::FormStep;

    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        const double a = r.coefACarb;
        const double b = r.coefBCarb;
        const double gammaP = r.gammaPCarb;
        const double water = r.massWater;
        const double opc = r.massOpc;
        const double flyAsh = r.massFlyAsh;
        const double slag = r.massSlag;

        // a and b reach their boxes by the next refresh only.
        showBox(ctx.boxes, Box::GammaPCarb, gammaP);

        if (r.method == Method::VerifyEnteredValues) {
            // αp = a + b · W/B, where the binder for carbonation is C + 0.7 S.
            const double carbBinder = carbonationBinder(opc, slag);
            ctx.note(Note::CarbBinder, carbBinder);
            r.alphaP = carbonationRate(a, b, water, carbBinder);
            showBox(ctx.boxes, Box::AlphaP, r.alphaP);
            // γp · αp / αk <= 1.0
            const double factored = gammaP * r.alphaP;
            ctx.note(Note::Factored, factored);
            showBoxText(ctx.boxes, Box::VerdictCarbonation, verdictOf(factored, r.alphaK));
        } else {
            // The largest αp that passes, and the W/(C + 0.7 S) of the regression that gives
            // it, turned into a ratio to the whole binder by (C + 0.7 S) / (C + F + S). The
            // binder may be proportions or amounts; the water takes no part.
            r.alphaP = r.alphaK / gammaP;
            showBox(ctx.boxes, Box::AlphaP, r.alphaP);
            const double carbBinder = carbonationBinder(opc, slag);
            const double binder = flyAsh + slag + opc;
            ctx.note(Note::CarbBinder, carbBinder);
            ctx.note(Note::Binder, binder);
            r.wcCarbonation = (carbBinder * (r.alphaP - a)) / b / binder;
            showBox(ctx.boxes, Box::WcCarbonation, r.wcCarbonation);
        }
        return std::nullopt;
    }
};

} // namespace

double predictedDesignRate(const VerificationRecord& r) {
    return r.gammaPCarb * r.alphaP * designRateFactor(r.gammaC, r.betaE);
}

double predictedCarbonationLife(const VerificationRecord& r) {
    const double rate = predictedDesignRate(r);
    const auto positive = [](double v) { return v > 0.0 && std::isfinite(v); };
    if (!positive(rate * r.gammaCb) || !positive(r.yD)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return carbonationTimeToDepth(r.yD, rate, r.gammaCb);
}

std::unique_ptr<Step> makeStep(CarbRateForm& form) {
    return std::make_unique<CarbRateStep>(form);
}

} // namespace vorla
