// The sheet's section of the carbonation rate step, in both methods.
#include "concrete/carb_rate_sheet.h"

#include "concrete/carb_rate_step.h"
#include "record/translatable.h"
#include "sheet/section_builder.h"

namespace vorla {

// Writes the inputs and the binder for both methods, then splits: verification goes from the mix
// to αp, the verdict and the life, while the other method goes back from αk to αp and W/C. Nothing
// is decided anew here; the results come from the record and the trace, so the step must have run
// first.
void writeCarbRate(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    // Holds the intermediate values that the record does not keep. Factored is noted only when
    // verifying and Binder only in the other method, so each may be read only in its own branch.
    const StepTrace& t = w.trace();
    w.caption(verifies(r) ? VORLA_TEXT("Sheet", "α_{p}、判定と予測耐用年数")
                          : VORLA_TEXT("Sheet", "必要な W/C"));
    w.input("γ_{p}", VORLA_TEXT("Sheet", "α_{p}の精度に対する安全係数"), Box::GammaPCarb,
            r.gammaPCarb);
    w.input("a", VORLA_TEXT("Sheet", "予測値の回帰式の係数"), kNoBox, r.coefACarb);
    w.input("b", VORLA_TEXT("Sheet", "予測値の回帰式の係数"), kNoBox, r.coefBCarb);
    w.input("α_{k}", VORLA_TEXT("Sheet", "中性化速度係数の特性値"), kNoBox, r.alphaK, kAlphaUnit);
    const auto opc = [&] { return w.op2(r.massOpc); };
    const auto slag = [&] { return w.op2(r.massSlag); };
    // With C = 200 and S = 100 the effective binder is 270.
    w.result("C + 0.7S",
             VORLA_TEXT("Sheet", "中性化に有効な結合材の量（フライアッシュは含めない）"),
             "C + 0.7·S", opc() + " + 0.7 × " + slag(), kNoBox, t.note(Note::CarbBinder));
    if (verifies(r)) {
        // With a = 1, b = 4, W = 135 and a binder of 270, αp = 1 + 4 × 0.5 = 3.0.
        w.result("α_{p}", VORLA_TEXT("Sheet", "中性化速度係数の予測値"),
                 "α_{p} = a + b·W/B = a + b·W / (C + 0.7S)",
                 w.op2(r.coefACarb) + " + " + w.opTerm(kNoBox, r.coefBCarb) + " × " +
                     w.op2(r.massWater) + " / " + w.op2(t.note(Note::CarbBinder)),
                 Box::AlphaP, r.alphaP, kAlphaUnit);
        // Shows the very product the step compared: 1.1 × 3.0 = 3.3 against αk.
        w.verdict(VORLA_TEXT("Sheet", "中性化"), "γ_{p}·α_{p}",
                  w.op(Box::GammaPCarb, r.gammaPCarb) + " × " + w.op(Box::AlphaP, r.alphaP),
                  t.note(Note::Factored), "α_{k}", kNoBox, r.alphaK, Box::VerdictCarbonation);
        // The predicted depth γcb·(γp·αp·βe·γc)·√τ reaches yd: the curve of the chart.
        w.serviceLife(
            VORLA_TEXT("Sheet", "予測耐用年数（予測中性化深さが y_{d} に達する年数）"),
            VORLA_TEXT("Sheet",
                       "γ_{cb}·γ_{p}·α_{p}·β_{e}·γ_{c}·√t_{p} = y_{d} より ") "t_{p} = (y_{d} / "
                                                                              "(γ_{cb}·γ_{p}·α_{p}"
                                                                              "·β_{e}·γ_{c}))²",
            "(" + w.op2(r.yD) + " / (" + w.op2(r.gammaCb) + " × " +
                w.op(Box::GammaPCarb, r.gammaPCarb) + " × " + w.op(Box::AlphaP, r.alphaP) + " × " +
                w.op2(r.betaE) + " × " + w.op2(r.gammaC) + "))²",
            predictedCarbonationLife(r));
        return;
    }
    // The same box and symbol as above, but here αp is a limit and not a prediction: αk = 3.3 and
    // γp = 1.1 allow 3.0.
    w.result("α_{p}", VORLA_TEXT("Sheet", "許容される最大の予測値"),
             VORLA_TEXT("Sheet", "γ_{p}·α_{p} / α_{k} = 1.0 より α_{p} = α_{k} / γ_{p}"),
             w.op2(r.alphaK) + " / " + w.op(Box::GammaPCarb, r.gammaPCarb), Box::AlphaP, r.alphaP,
             kAlphaUnit);
    // Unlike the effective binder, this sum counts the slag in full and the fly ash too.
    w.result("B", VORLA_TEXT("Sheet", "結合材の量"), "B = F + S + C",
             w.op2(r.massFlyAsh) + " + " + slag() + " + " + opc(), kNoBox, t.note(Note::Binder));
    // The regression solved for the water, then divided by the whole binder. With the numbers
    // above and 50 of fly ash: 270 × (3 − 1) / 4 = 135, and 135 / 350 ≈ 0.386.
    w.result("W/C", VORLA_TEXT("Sheet", "必要なW/C"), "W/C = (C + 0.7S)·(α_{p} − a) / b / B",
             w.op2(t.note(Note::CarbBinder)) + " × (" + w.op(Box::AlphaP, r.alphaP) + " − " +
                 w.opTerm(kNoBox, r.coefACarb) + ") / " + w.opTerm(kNoBox, r.coefBCarb) + " / " +
                 w.op2(t.note(Note::Binder)),
             Box::WcCarbonation, r.wcCarbonation);
    w.demandedWc(VORLA_TEXT("Sheet", "中性化"), "W/C", Box::WcCarbonation, r.wcCarbonation);
}

} // namespace vorla
