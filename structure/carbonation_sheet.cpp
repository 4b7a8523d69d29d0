// The sheet's section of the carbonation step. Values come from the record as the step left it
// and from the intermediates it reported (√t, γcb·√t); results are the boxes' own texts.
#include "structure/carbonation_sheet.h"

#include "record/translatable.h"
#include "sheet/section_builder.h"

namespace vorla {

// Writes the carbonation rows in the order of the calculation, so that each formula's operands
// already stand in the rows above it: c and ck lead to ylim, ylim and γi to yd, yd and γcb·√t to
// αd, and αd with βe·γc to αk. No value is worked out again here. The record supplies the operands
// and results, and the trace supplies √t and γcb·√t, which the step's compute notes just before it
// forms αd. The step must therefore have run to its end first.
void writeCarbonation(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption(VORLA_TEXT("Sheet", "限界中性化深さから α_{k} まで"));
    const StepTrace& t = w.trace();
    w.text("c", VORLA_TEXT("Sheet", "構造物の設計かぶり"), "", "", integer(r.cover), kNoBox, "mm",
           r.cover);
    w.text("c_{k}", VORLA_TEXT("Sheet", "中性化残り"), "", "", integer(r.carbRemain), kNoBox, "mm",
           r.carbRemain);
    w.result("y_{lim}", VORLA_TEXT("Sheet", "限界中性化深さ"), "y_{lim} = c − c_{k}",
             integer(r.cover) + " − " + integer(r.carbRemain), Box::YLim, r.yLim, "mm");
    w.text("γ_{i}", VORLA_TEXT("Sheet", "構造物係数"), "", "", gammaIText(r.gammaI), kNoBox, "",
           r.gammaI);
    w.result("y_{d}", VORLA_TEXT("Sheet", "設計中性化深さ"),
             VORLA_TEXT("Sheet", "γ_{i}·y_{d} / y_{lim} ≤ 1.0 より y_{d} = y_{lim} / γ_{i}"),
             w.op(Box::YLim, r.yLim) + " / " + gammaIText(r.gammaI), Box::YD, r.yD, "mm");
    // The wording follows the choice while the number comes from betaE, so both must agree with
    // the switch in the step's compute. That switch lets only 0 and 1 through, which is why every
    // choice but 0 can read as 1.6 here.
    w.text("β_{e}", VORLA_TEXT("Sheet", "環境作用の程度を表す係数"),
           r.betaEChoice == 0
               ? VORLA_TEXT("Sheet", "乾燥しがたい環境（北向きの面など）: β_{e} = 1.0")
               : VORLA_TEXT("Sheet", "乾燥しやすい環境（南向きの面など）: β_{e} = 1.6"),
           "", "", Box::BetaE, "", r.betaE);
    w.input("γ_{cb}", VORLA_TEXT("Sheet", "α_{d}の安全係数"), Box::GammaCb, r.gammaCb);
    w.text("t", VORLA_TEXT("Sheet", "構造物の設計耐用年数"), "", "", integer(r.designLife), kNoBox,
           VORLA_TEXT("Sheet", "年"), r.designLife);
    w.result("√t", VORLA_TEXT("Sheet", "設計耐用年数の平方根"), "√t", "√" + integer(r.designLife),
             kNoBox, t.note(Note::SqrtT));
    w.result("γ_{cb}·√t", "", "γ_{cb}·√t",
             w.op(Box::GammaCb, r.gammaCb) + " × " + w.op2(t.note(Note::SqrtT)), kNoBox,
             t.note(Note::GammaCbSqrtT));
    w.result("α_{d}", VORLA_TEXT("Sheet", "中性化速度係数の設計値"),
             VORLA_TEXT("Sheet", "y_{d} = γ_{cb}·α_{d}·√t より α_{d} = y_{d} / (γ_{cb}·√t)"),
             w.op(Box::YD, r.yD) + " / " + w.op2(t.note(Note::GammaCbSqrtT)), Box::AlphaD, r.alphaD,
             kAlphaUnit);
    w.text("γ_{c}", VORLA_TEXT("Sheet", "コンクリートの材料係数"), "", "", fixed2(r.gammaC), kNoBox,
           "", r.gammaC);
    // The parentheses keep both factors in the denominator: αd = 4.16, βe = 1.6 and γc = 1.3 give
    // 4.16 / 2.08 = 2.0.
    w.result("α_{k}", VORLA_TEXT("Sheet", "中性化速度係数の特性値"),
             VORLA_TEXT("Sheet", "α_{d} = α_{k}·β_{e}·γ_{c} より α_{k} = α_{d} / (β_{e}·γ_{c})"),
             w.op(Box::AlphaD, r.alphaD) + " / (" + w.op(Box::BetaE, r.betaE) + " × " +
                 w.op2(r.gammaC) + ")",
             Box::AlphaK, r.alphaK, kAlphaUnit);
}

} // namespace vorla
