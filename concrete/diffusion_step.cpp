// The chloride diffusion coefficient step: Dp from the regression on W/B and its verdict against
// Dk, or the required W/C.
#include "concrete/diffusion_step.h"

#include "record/translatable.h"

#include "concrete/verdict.h"
#include "numbers/number_text.h"
#include "numbers/tolerant_compare.h"

#include <cmath>
#include <limits>

namespace vorla {

namespace {

// Coefficients a, b, c of log Dp = a (W/C)² + b (W/C) + c offered for a binder.
struct Coefficients {
    double a, b, c;
};

constexpr Coefficients kPortlandCement{4.5, 0.14, -8.47};
constexpr Coefficients kSlagCement{19.5, -13.8, -5.74};
// Fly ash, or slag at a low W/C: no coefficients are given, the user enters their own.
constexpr Coefficients kOwnCoefficients{0.0, 0.0, 0.0};

// The slag regression holds from this W/B up (verification method only).
constexpr double kSlagLowestWb = 0.354;

constexpr std::string_view kRegressionCaption = VORLA_TEXT("Message", "エラー：予測値の回帰式");
constexpr std::string_view kRegressionText = VORLA_TEXT("Message", "この回帰式では予測できません");

class DiffusionStep final : public FormStep<DiffusionForm> {
  public:
    using FormStep::FormStep;

  protected:
    void fillRules(StepContext& ctx) override {
        // a, b and c are chosen afresh from the binder before every show, never taken from the
        // record: what the user entered last time is replaced.
        const Coefficients preset = presetFor(ctx);
        form_.coefACl = preset.a;
        form_.coefBCl = preset.b;
        form_.coefCCl = preset.c;
    }

  public:
    std::optional<StepIndex> compute(StepContext& ctx) override {
        const VerificationRecord& r = ctx.record;
        showBox(ctx.boxes, Box::GammaPCl, r.gammaPCl);
        showBox(ctx.boxes, Box::CoefACl, r.coefACl);
        showBox(ctx.boxes, Box::CoefBCl, r.coefBCl);
        showBox(ctx.boxes, Box::CoefCCl, r.coefCCl);
        if (r.method == Method::VerifyEnteredValues) {
            return verify(ctx);
        }
        solveWc(ctx);
        return std::nullopt;
    }

  private:
    // Exact comparisons with zero: only whether fly ash and slag are present matters.
    // The row of the preset table is reported: 0 portland, 1 slag, 2 fly ash, 3 slag at a low W/C.
    static Coefficients presetFor(StepContext& ctx) {
        const VerificationRecord& r = ctx.record;
        if (r.massFlyAsh != 0.0) {
            ctx.note(Note::DiffusionPreset, 2);
            return kOwnCoefficients;
        }
        if (r.massSlag == 0.0) {
            ctx.note(Note::DiffusionPreset, 0);
            return kPortlandCement;
        }
        if (r.method == Method::VerifyEnteredValues && below(r.wbRatio, kSlagLowestWb)) {
            ctx.note(Note::DiffusionPreset, 3);
            ctx.messages.showMessage(
                VORLA_TEXT("Message", "W/Cが低いので、示方書に記載されている係数は使えません"),
                VORLA_TEXT("Message", "警告：塩化物イオン拡大係数の回帰式"), kStyleExclamation);
            return kOwnCoefficients;
        }
        ctx.note(Note::DiffusionPreset, 1);
        return kSlagCement;
    }

    // Dp of the entered mix and its verdict against Dk. Left of the parabola's vertex the
    // regression cannot predict: Dp is 0 and the form comes back at once.
    static std::optional<StepIndex> verify(StepContext& ctx) {
        VerificationRecord& r = ctx.record;
        const double a = r.coefACl;
        const double b = r.coefBCl;
        const double x = r.wbRatio;
        const double exponent = diffusionExponent(a, b, r.coefCCl, x);
        r.diffP = diffusionFromExponent(exponent);

        const double vertex = (b / a) * -0.5; // -b / 2a
        ctx.note(Note::Exponent, exponent);
        ctx.note(Note::Vertex, vertex);
        if (above(vertex, x)) {
            r.diffP = 0.0;
            ctx.messages.showMessage(kRegressionText, kRegressionCaption, kStyleStop);
            return StepIndex::Diffusion; // Dp and its verdict keep their texts meanwhile
        }
        showBox(ctx.boxes, Box::DiffP, r.diffP);
        // γp · Dp / Dk <= 1.0
        const double factored = r.diffP * r.gammaPCl;
        ctx.note(Note::Factored, factored);
        showBoxText(ctx.boxes, Box::VerdictChloride, verdictOf(factored, r.diffK));
        return std::nullopt;
    }

    // The largest Dp that passes, and the W/C at which the regression reaches it:
    // a·w² + b·w + (c + L - log Dp) = 0 with L = log(3.15 · 10^7), the larger root.
    static void solveWc(StepContext& ctx) {
        VerificationRecord& r = ctx.record;
        const double a = r.coefACl;
        const double b = r.coefBCl;
        r.diffP = r.diffK / r.gammaPCl;
        showBox(ctx.boxes, Box::DiffP, r.diffP);

        const double limit = std::log10(std::pow(10.0, 7.0) * 3.15);
        const double d = std::pow(b, 2.0) - ((limit + r.coefCCl) - std::log10(r.diffP)) * a * 4.0;
        ctx.note(Note::LogLimit, limit);
        ctx.note(Note::Discriminant, d);
        if (atLeast(d, 0.0)) {
            r.wcChloride = (std::sqrt(d) - b) / (a + a);
            showBox(ctx.boxes, Box::WcChloride, r.wcChloride);
            return;
        }
        // No real root; a discriminant that is not a number (Dp <= 0 has no logarithm) has
        // none either. The run goes on.
        ctx.messages.showMessage(kRegressionText, kRegressionCaption, kStyleStop);
        r.wcChloride = -1.0;
        showBoxText(ctx.boxes, Box::WcChloride, kWcError);
    }
};

} // namespace

void DiffusionForm::onShow(FormControls&) {
    // A Back that ended in the regression error must not carry over into this show.
    backRequested = 0;
}

double predictedDiffusion(const VerificationRecord& r) {
    return r.gammaC * (r.gammaPCl * r.diffP);
}

double predictedChlorideLife(const VerificationRecord& r) {
    const double dp = predictedDiffusion(r);
    const auto positive = [](double v) { return v > 0.0 && std::isfinite(v); };
    if (!positive(dp) || !positive(r.diffD) || r.designLife <= 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return r.diffD * r.designLife / dp;
}

std::unique_ptr<Step> makeStep(DiffusionForm& form) {
    return std::make_unique<DiffusionStep>(form);
}

} // namespace vorla
