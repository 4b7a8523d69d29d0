// The freeze-thaw step of the structure: Emin from the table, Ed and Ek.
#include "structure/freeze_thaw_step.h"

#include "sequencing/number_text.h"

#include <array>

namespace vorla {

namespace {

// Emin (%) of the eight table cells, down each column then on to the next: severe weather
// (thin, ordinary section), then mild weather (thin, ordinary); in each column first the
// surface often saturated with water, then ordinary exposure.
constexpr std::array<double, 8> kEMinOfCell{85.0, 70.0, 70.0, 60.0, 85.0, 70.0, 60.0, 60.0};

// The relative dynamic modulus cannot exceed 100 %.
constexpr double kModulusCeiling = 100.0;

class FreezeThawStep final : public Step {
  public:
    explicit FreezeThawStep(FreezeThawForm& form) : form_(form) {}

    StepForm& form() override { return form_; }

    void fill(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        form_.eMinChoice = r.eMinChoice;
    }

    void takeBack(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        r.eMinChoice = form_.eMinChoice;
    }

    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;
        const int cell = r.eMinChoice;
        if (cell < 0 || cell >= static_cast<int>(kEMinOfCell.size())) {
            ctx.messages.showMessage("相対動弾性係数の最小限界値を選択してください",
                                     "エラー：相対動弾性係数の最小限界値", kStyleStop);
            return StepIndex::FreezeThaw;
        }
        r.eMin = kEMinOfCell[static_cast<std::size_t>(cell)];
        showBox(ctx.boxes, Box::EMin, r.eMin);

        // γi · Emin / Ed <= 1.0 at its limit.
        r.modD = r.gammaI * r.eMin;
        showBox(ctx.boxes, Box::ModD, r.modD);

        r.modK = r.gammaC * r.modD;
        const bool capped = r.modK > kModulusCeiling;
        if (capped) {
            r.modK = kModulusCeiling;
        }
        ctx.note(Note::ModulusCapped, capped ? 1.0 : 0.0);
        showBox(ctx.boxes, Box::ModK, r.modK);
        return std::nullopt;
    }

  private:
    FreezeThawForm& form_;
};

} // namespace

std::unique_ptr<Step> makeFreezeThawStep(FreezeThawForm& form) {
    return std::make_unique<FreezeThawStep>(form);
}

} // namespace vorla
