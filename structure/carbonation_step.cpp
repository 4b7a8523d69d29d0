// The carbonation step of the structure: ylim, yd, αd and αk from the cover, t, γcb and βe.
#include "structure/carbonation_step.h"

#include "record/translatable.h"

#include "numbers/number_text.h"

#include <cmath>

namespace vorla {

namespace {

class CarbonationStep final : public FormStep<CarbonationForm> {
  public:
    using FormStep::FormStep;

  protected:
    void fillRules(StepContext& ctx) override {
        form_.carbRemain = ctx.record.selChloride != 0 ? 25 : 10;
    }

  public:
    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;

        r.yLim = carbonationDepthLimit(r.cover, r.carbRemain);
        showBox(ctx.boxes, Box::YLim, r.yLim);

        // γi · yd / ylim <= 1.0 at its limit.
        r.yD = r.yLim / r.gammaI;
        showBox(ctx.boxes, Box::YD, r.yD);

        switch (r.betaEChoice) {
        case 0: // hard to dry
            r.betaE = 1.0;
            break;
        case 1: // easy to dry
            r.betaE = 1.6;
            break;
        default:
            ctx.messages.showMessage(VORLA_TEXT("Message", "環境作用の程度を入力してください"),
                                     VORLA_TEXT("Message", "エラー：環境作用"), kStyleStop);
            return StepIndex::Carbonation;
        }
        showBox(ctx.boxes, Box::BetaE, r.betaE);
        showBox(ctx.boxes, Box::GammaCb, r.gammaCb);

        // yd = γcb · αd · √t solved for αd; √t · γcb is formed first.
        const double sqrtT = std::sqrt(static_cast<double>(r.designLife));
        const double gammaCbSqrtT = carbonationDepth(1.0, r.designLife, r.gammaCb);
        ctx.note(Note::SqrtT, sqrtT);
        ctx.note(Note::GammaCbSqrtT, gammaCbSqrtT);
        r.alphaD = r.yD / gammaCbSqrtT;
        showBox(ctx.boxes, Box::AlphaD, r.alphaD);

        // αd = αk · βe · γc solved for αk; γc · βe is formed first.
        r.alphaK = r.alphaD / designRateFactor(r.gammaC, r.betaE);
        showBox(ctx.boxes, Box::AlphaK, r.alphaK);
        return std::nullopt;
    }
};

} // namespace

void CarbonationForm::setUpControls(FormControls& controls) {
    controls.setReadOnly(kCkEntry, true);
}

std::unique_ptr<Step> makeStep(CarbonationForm& form) {
    return std::make_unique<CarbonationStep>(form);
}

} // namespace vorla
