// The relative dynamic modulus step: Ep in one of three cases and its verdict against Ek, or the
// required W/C.
#include "concrete/dyn_modulus_step.h"

#include "record/translatable.h"

#include "concrete/verdict.h"
#include "numbers/number_text.h"
#include "numbers/tolerant_compare.h"

#include <cmath>
#include <span>

namespace vorla {

namespace {

// One straight piece of a table: for x above `above`, (from - x) · slope + base; a piece with
// slope 0 is flat at base. The first matching row from the top applies.
struct Piece {
    double above, from, slope, base;
};

// Ep in percent over w = 100 · W/B in percent (standard conditions); 100 at or below w = 50.
constexpr Piece kPredictedEp[] = {
    {70.0, 70.0, 0.0, 50.0}, {65.0, 70.0, 2.0, 50.0}, {60.0, 65.0, 2.0, 60.0},
    {55.0, 60.0, 3.0, 70.0}, {50.0, 55.0, 3.0, 85.0},
};
constexpr double kPredictedEpOtherwise = 100.0;

// Its exact inverse: W/C in percent over the demanded Ep; 70 at or below Ep = 50. A demanded
// Ep of exactly 100 gives 50, the largest W/C at which the table reaches 100; above 100 the
// first row goes on below 50.
constexpr double kThird = 0.3333333333333333; // the double nearest 1/3
constexpr Piece kInverseWc[] = {
    {85.0, 100.0, kThird, 50.0},
    {70.0, 85.0, kThird, 55.0},
    {60.0, 70.0, 0.5, 60.0},
    {50.0, 60.0, 0.5, 65.0},
};
constexpr double kInverseWcOtherwise = 70.0;

// A value on a bound within the rule of equality belongs to the row below it (w = 55 is in
// "50 < w ≤ 55" however 100 · W/B rounded). A value that is not a number matches no row and gives
// none, rather than the last row's. The row that applied (the table's length for `otherwise`) goes
// to the calculation sheet.
double lookUp(const StepContext& ctx, std::span<const Piece> table, double otherwise, double x) {
    if (std::isnan(x)) {
        return x;
    }
    for (std::size_t row = 0; row < table.size(); ++row) {
        const Piece& p = table[row];
        if (above(x, p.above)) {
            ctx.note(Note::TableRow, static_cast<double>(row));
            return p.slope == 0.0 ? p.base : (p.from - x) * p.slope + p.base;
        }
    }
    ctx.note(Note::TableRow, static_cast<double>(table.size()));
    return otherwise;
}

enum PredictionCase { kTestKnown = 0, kStandardConditions = 1 };

class DynModulusStep final : public FormStep<DynModulusForm> {
  public:
    using FormStep::FormStep;

    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        showBox(ctx.boxes, Box::GammaPFreeze, r.gammaPFreeze);
        switch (r.modPredictionCase) {
        case kTestKnown:
            if (r.method == Method::OptimalWc) {
                ctx.messages.showMessage(
                    VORLA_TEXT("Message",
                               "凍結融解作用に関して最適なW/Cを計算することはできません"),
                    VORLA_TEXT("Message", "注意：相対動弾性係数の照査"), kStyleExclamation);
            }
            // The typed Ep is verified whatever the method; no W/C is computed.
            r.modP = form_.modP;
            showVerdict(ctx);
            break;
        case kStandardConditions:
            if (r.method == Method::VerifyEnteredValues) {
                // The typed Ep is ignored: Ep follows from the W/B in percent.
                const double w = 100.0 * r.wbRatio;
                ctx.note(Note::WPercent, w);
                r.modP = lookUp(ctx, kPredictedEp, kPredictedEpOtherwise, w);
                showVerdict(ctx);
            } else {
                // The Ep that the check demands, and the W/C that gives it.
                r.modP = r.modK * r.gammaPFreeze;
                showBox(ctx.boxes, Box::ModP, r.modP);
                const double wc = lookUp(ctx, kInverseWc, kInverseWcOtherwise, r.modP);
                ctx.note(Note::WcPercent, wc);
                r.wcFreezeThaw = wc * 0.01;
                showBox(ctx.boxes, Box::WcFreezeThaw, r.wcFreezeThaw);
            }
            break;
        default: // any other case, no button chosen included: no prediction is possible
            showBoxText(ctx.boxes, Box::VerdictFreezeThaw, kVerdictCannot);
            showBoxText(ctx.boxes, Box::WcFreezeThaw, kVerdictCannot);
            break;
        }
        return std::nullopt;
    }

  private:
    // γp · Ek / Ep <= 1.0, tested by a product, so Ep = 0 needs no guard.
    static void showVerdict(StepContext& ctx) {
        const VerificationRecord& r = ctx.record;
        showBox(ctx.boxes, Box::ModP, r.modP);
        const double factored = r.modK * r.gammaPFreeze;
        ctx.note(Note::Factored, factored);
        showBoxText(ctx.boxes, Box::VerdictFreezeThaw, verdictOf(factored, r.modP));
    }
};

} // namespace

std::unique_ptr<Step> makeStep(DynModulusForm& form) {
    return std::make_unique<DynModulusStep>(form);
}

} // namespace vorla
