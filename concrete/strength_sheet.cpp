// The sheet's section of the strength step, in both methods: the verification of the entered
// mix (B, W/B, f'cp and the verdict) or the W/B that f'ck demands.
#include "concrete/strength_sheet.h"

#include "record/translatable.h"
#include "sheet/section_builder.h"

namespace vorla {

namespace {

// Lays out the strength calculation as rows: the entered values, the safety factor, then one of
// two endings chosen by the method. Verification shows binder, W/B, predicted strength and
// verdict; the other method shows the W/B solved from the demanded strength. The numbers come from
// the record and the step's trace, so the step must have computed first, and a formula changed
// there must be changed in the texts here too.
constexpr const char* kMassUnit = "kg/m³";

} // namespace

void writeStrength(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    const StepTrace& t = w.trace();
    w.caption(verifies(r) ? VORLA_TEXT("Sheet", "W/B、f'_{cp} と判定")
                          : VORLA_TEXT("Sheet", "必要な W/B"));
    w.input("f'_{ck}", VORLA_TEXT("Sheet", "コンクリートの設計基準強度"), Box::Fck, r.fck, "N/mm²");
    if (verifies(r)) {
        w.input("W", VORLA_TEXT("Sheet", "水"), Box::MassWater, r.massWater, kMassUnit);
    }
    // Outside verification these are shares of the binder, meant to add up to 1, so they carry no
    // unit.
    const char* binderUnit = verifies(r) ? kMassUnit : "";
    w.input("C", "OPC", Box::MassOpc, r.massOpc, binderUnit);
    w.input("F", VORLA_TEXT("Sheet", "フライアッシュ"), Box::MassFlyAsh, r.massFlyAsh, binderUnit);
    w.input("S", VORLA_TEXT("Sheet", "高炉スラグ"), Box::MassSlag, r.massSlag, binderUnit);
    w.input("a", VORLA_TEXT("Sheet", "強度計算の係数"), Box::CoefAStrength, r.coefAStrength);
    w.input("b", VORLA_TEXT("Sheet", "強度計算の係数"), Box::CoefBStrength, r.coefBStrength);
    w.input("V", VORLA_TEXT("Sheet", "圧縮強度の変動係数"), Box::VariationV, r.variationV, "%");
    // V = 10 gives 1 / (1 − 0.1645) ≈ 1.197.
    w.result("γ_{p}", VORLA_TEXT("Sheet", "強度の安全係数"), "γ_{p} = 1 / (1 − 1.645·V / 100)",
             "1 / (1 − 1.645 × " + w.op(Box::VariationV, r.variationV) + " / 100)",
             Box::GammaPStrength, r.gammaPStrength);
    const auto a = [&] { return w.op(Box::CoefAStrength, r.coefAStrength); };
    const auto b = [&] { return w.op(Box::CoefBStrength, r.coefBStrength); };
    const auto bTerm = [&] { return w.opTerm(Box::CoefBStrength, r.coefBStrength); };
    if (verifies(r)) {
        // The sum has no box, so it is taken from the trace, where the step notes it only when
        // verifying.
        w.result("B", VORLA_TEXT("Sheet", "結合材の量"), "B = F + S + C",
                 w.op(Box::MassFlyAsh, r.massFlyAsh) + " + " + w.op(Box::MassSlag, r.massSlag) +
                     " + " + w.op(Box::MassOpc, r.massOpc),
                 kNoBox, t.note(Note::Binder), kMassUnit);
        w.result("W/B", VORLA_TEXT("Sheet", "水結合材比"), "W/B = W / B",
                 w.op(Box::MassWater, r.massWater) + " / " + w.op2(t.note(Note::Binder)),
                 Box::WbRatio, r.wbRatio);
        w.result("f'_{cp}", VORLA_TEXT("Sheet", "圧縮強度の予測値"),
                 "f'_{cp} = a + b·C/W = a + b / (W/B)",
                 a() + " + " + bTerm() + " / " + w.op(Box::WbRatio, r.wbRatio), Box::Fcp, r.fcp,
                 "N/mm²");
        // The factored strength is also a verification-only note; equality with f'cp passes.
        w.verdict(VORLA_TEXT("Sheet", "強度"), "f'_{ck}·γ_{p}",
                  w.op(Box::Fck, r.fck) + " × " + w.op(Box::GammaPStrength, r.gammaPStrength),
                  t.note(Note::Factored), "f'_{cp}", Box::Fcp, r.fcp, Box::VerdictStrength);
        return;
    }
    // With a = −14.6, b = 24.5, γp = 1.2 and f'ck = 30: 24.5 / (36 + 14.6) ≈ 0.484.
    w.result("W/B", VORLA_TEXT("Sheet", "必要な水結合材比"),
             VORLA_TEXT("Sheet", "f'_{cp} = γ_{p}·f'_{ck} とおき W/B = b / (γ_{p}·f'_{ck} − a)"),
             b() + " / (" + w.op(Box::GammaPStrength, r.gammaPStrength) + " × " +
                 w.op(Box::Fck, r.fck) + " − " + w.opTerm(Box::CoefAStrength, r.coefAStrength) +
                 ")",
             Box::WbRatio, r.wbRatio);
    // Putting that W/B back gives γp·f'ck again, here 36, apart from rounding.
    w.result("f'_{cp}", VORLA_TEXT("Sheet", "圧縮強度の予測値"), "f'_{cp} = a + b / (W/B)",
             a() + " + " + bTerm() + " / " + w.op4(r.wbRatio), Box::Fcp, r.fcp, "N/mm²");
    w.demandedWc(VORLA_TEXT("Sheet", "強度"), "W/B", Box::WbRatio, r.wbRatio);
}

} // namespace vorla
