// The strength step of the concrete: W/B, f'cp and its verdict, or the W/B that meets the demanded
// strength.
#include "concrete/strength_step.h"

#include "concrete/verdict.h"
#include "sequencing/number_text.h"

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

    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        showInputs(r, ctx.boxes);

        // γp = 1 / (1 - 1.645 V / 100), in both methods.
        r.gammaPStrength = 1.0 / (1.0 - r.variationV * 0.01645);
        showBox(ctx.boxes, Box::GammaPStrength, r.gammaPStrength);

        if (r.method == 0) {
            // W/B of the entered mix; the binder sum is formed fly ash, slag, OPC.
            const double binder = r.massFlyAsh + r.massSlag + r.massOpc;
            ctx.note(Note::Binder, binder);
            r.wbRatio = r.massWater / binder;
            showBox(ctx.boxes, Box::WbRatio, r.wbRatio);
            r.fcp = r.coefBStrength / r.wbRatio + r.coefAStrength;
            showBox(ctx.boxes, Box::Fcp, r.fcp);
            // γp · f'ck / f'cp <= 1.0, tested as f'ck · γp against f'cp.
            const double factored = r.fck * r.gammaPStrength;
            ctx.note(Note::Factored, factored);
            showBoxText(ctx.boxes, Box::VerdictStrength, verdictOf(factored, r.fcp));
        } else {
            // f'cp = a + b / (W/B) solved for W/B with f'cp = γp · f'ck. The mix takes no part
            // and the verdict box keeps its text.
            r.wbRatio = r.coefBStrength / (r.gammaPStrength * r.fck - r.coefAStrength);
            showBox(ctx.boxes, Box::WbRatio, r.wbRatio);
            r.fcp = r.coefBStrength / r.wbRatio + r.coefAStrength;
            showBox(ctx.boxes, Box::Fcp, r.fcp);
        }
        return std::nullopt;
    }

  private:
    static void showInputs(const VerificationRecord& r, ResultBoxes& boxes) {
        showBox(boxes, Box::Fck, r.fck);
        showBox(boxes, Box::MassWater, r.massWater);
        showBox(boxes, Box::MassOpc, r.massOpc);
        showBox(boxes, Box::MassFlyAsh, r.massFlyAsh);
        showBox(boxes, Box::MassSlag, r.massSlag);
        showBox(boxes, Box::CoefAStrength, r.coefAStrength);
        showBox(boxes, Box::CoefBStrength, r.coefBStrength);
        showBox(boxes, Box::VariationV, r.variationV);
    }

    StrengthForm& form_;
};

} // namespace

std::unique_ptr<Step> makeStrengthStep(StrengthForm& form) {
    return std::make_unique<StrengthStep>(form);
}

} // namespace vorla
