// The strength step of the concrete: W/B, f'cp and its verdict, or the W/B that meets the demanded
// strength.
#include "concrete/strength_step.h"

#include "record/translatable.h"

#include "concrete/verdict.h"
#include "numbers/number_text.h"

namespace vorla {

namespace {

class StrengthStep final : public FormStep<StrengthForm> {
  public:
    using FormStep::FormStep;

  protected:
    void fillRules(StepContext& ctx) override { form_.method = ctx.record.method; }

  public:
    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        showInputs(r, ctx.boxes);

        // γp = 1 / (1 - 1.645 V / 100), in both methods.
        r.gammaPStrength = 1.0 / (1.0 - r.variationV * 0.01645);
        showBox(ctx.boxes, Box::GammaPStrength, r.gammaPStrength);

        if (r.method == Method::VerifyEnteredValues) {
            // W/B of the entered mix; the binder sum is formed fly ash, slag, OPC.
            const double binder = r.massFlyAsh + r.massSlag + r.massOpc;
            ctx.note(Note::Binder, binder);
            r.wbRatio = waterBinderRatio(r.massWater, r.massOpc, r.massFlyAsh, r.massSlag);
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
};

} // namespace

void StrengthForm::onShow(FormControls& controls) {
    // The mix is masses per unit volume when the entered values are verified; for the
    // optimal W/C only the make-up of the binder counts, and the water takes no part.
    const bool verify = method == Method::VerifyEnteredValues;
    controls.setText(kMixHeading, verify ? VORLA_TEXT("StepForm", "単位体積あたりの質量")
                                         : VORLA_TEXT("StepForm", "結合材の構成比率（合計１）"));
    controls.enable(kWaterEntry, verify);
}

std::unique_ptr<Step> makeStep(StrengthForm& form) {
    return std::make_unique<StrengthStep>(form);
}

} // namespace vorla
