// The carbonation step of the structure: ylim, yd, αd and αk from the cover, t, γcb and βe.
#include "structure/carbonation_step.h"

#include "sequencing/number_text.h"

#include <cmath>

namespace vorla {

namespace {

class CarbonationStep final : public Step {
  public:
    explicit CarbonationStep(CarbonationForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.gammaCb = r.gammaCb;
        form_.betaEChoice = r.betaEChoice;
        form_.carbRemain = r.selChloride != 0 ? 25 : 10;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.gammaCb = form_.gammaCb;
        r.betaEChoice = form_.betaEChoice;
    }

    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;

        // ylim = c - ck, the depth carbonation may reach before the steel is at risk. Taken in
        // 64 bits: any pair of stored whole numbers has an exact difference there.
        r.yLim = static_cast<double>(static_cast<long long>(r.cover) - r.carbRemain);
        ctx.boxes.setBoxText(1024, formatFixed("%4.2f", r.yLim));

        // γi · yd / ylim <= 1.0 at its limit.
        r.yD = r.yLim / r.gammaI;
        ctx.boxes.setBoxText(1025, formatFixed("%4.2f", r.yD));

        const char* betaEText = nullptr;
        switch (r.betaEChoice) {
        case 0: // hard to dry
            r.betaE = 1.0;
            betaEText = "1.0";
            break;
        case 1: // easy to dry
            r.betaE = 1.6;
            betaEText = "1.6";
            break;
        default:
            ctx.messages.showMessage("環境作用の程度を入力してください", "エラー：環境作用",
                                     kStyleStop);
            return StepIndex::Carbonation;
        }
        ctx.boxes.setBoxText(1029, betaEText);
        ctx.boxes.setBoxText(1027, format32(r.gammaCb));

        // yd = γcb · αd · √t solved for αd; √t · γcb is formed first.
        r.alphaD = r.yD / (std::sqrt(static_cast<double>(r.designLife)) * r.gammaCb);
        ctx.boxes.setBoxText(1001, format32(r.alphaD));

        // αd = αk · βe · γc solved for αk; γc · βe is formed first.
        r.alphaK = r.alphaD / (r.gammaC * r.betaE);
        ctx.boxes.setBoxText(1002, format32(r.alphaK));
        return std::nullopt;
    }

  private:
    CarbonationForm& form_;
};

} // namespace

std::unique_ptr<Step> makeCarbonationStep(CarbonationForm& form) {
    return std::make_unique<CarbonationStep>(form);
}

} // namespace vorla
