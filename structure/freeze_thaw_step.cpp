// The freeze-thaw step of the structure: Emin from the table, Ed and Ek.
#include "structure/freeze_thaw_step.h"

#include "record/translatable.h"

#include "numbers/number_text.h"
#include "numbers/tolerant_compare.h"

#include <iterator>

namespace vorla {

namespace {

// The relative dynamic modulus cannot exceed 100 %.
constexpr double kModulusCeiling = 100.0;

class FreezeThawStep final : public FormStep<FreezeThawForm> {
  public:
    using FormStep::FormStep;

    // Works from Emin to Ed to Ek, showing each box as soon as its value is stored. An invalid
    // choice ends the step before any of these values changes, with a message and this step's own
    // index as the result; nullopt means it completed.
    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        const int cell = r.eMinChoice;
        // The bound comes from the table itself and must hold before cell is used as an index.
        if (cell < 0 || cell >= static_cast<int>(std::size(FreezeThawForm::kCellEMin))) {
            ctx.messages.showMessage(
                VORLA_TEXT("Message", "相対動弾性係数の最小限界値を選択してください"),
                VORLA_TEXT("Message", "エラー：相対動弾性係数の最小限界値"), kStyleStop);
            return StepIndex::FreezeThaw;
        }
        r.eMin = FreezeThawForm::kCellEMin[cell];
        showBox(ctx.boxes, Box::EMin, r.eMin);

        // γi · Emin / Ed <= 1.0 at its limit.
        r.modD = r.gammaI * r.eMin;
        showBox(ctx.boxes, Box::ModD, r.modD);

        r.modK = r.gammaC * r.modD;
        // The flag is taken before modK is overwritten, because afterwards a capped value looks
        // the same as an exact 100.
        const bool capped = above(r.modK, kModulusCeiling);
        if (capped) {
            r.modK = kModulusCeiling;
        }
        // Noted in both cases, so writeFreezeThaw can read it without first asking whether it
        // exists.
        ctx.note(Note::ModulusCapped, capped ? 1.0 : 0.0);
        showBox(ctx.boxes, Box::ModK, r.modK);
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<Step> makeStep(FreezeThawForm& form) {
    return std::make_unique<FreezeThawStep>(form);
}

} // namespace vorla
