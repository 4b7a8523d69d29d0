// The sheet's section of the chloride diffusion step, in both methods: the exponent and the
// parabola's vertex, or the discriminant and the root.
#include "concrete/diffusion_sheet.h"

#include "concrete/diffusion_step.h"
#include "numbers/significant_text.h"
#include "record/translatable.h"
#include "sheet/section_builder.h"

#include <array>
#include <cmath>

namespace vorla {

namespace {

// The position is the number the step notes under DiffusionPreset, so the order of the entries
// must not change without the step.
constexpr std::array<const char*, 4> kPresets{
    VORLA_TEXT("Sheet", "普通ポルトランドセメント: a = 4.5, b = 0.14, c = −8.47"),
    VORLA_TEXT("Sheet", "高炉スラグを用いる場合: a = 19.5, b = −13.8, c = −5.74"),
    VORLA_TEXT("Sheet",
               "フライアッシュを用いる場合: 係数は与えられていない（a = b = c = 0 から入力）"),
    VORLA_TEXT("Sheet", "高炉スラグ、W/B < 0.354: 係数は使えない（a = b = c = 0 から入力）"),
};

} // namespace

// Both methods rest on the same parabola for log Dp. Verification evaluates it at the given W/B
// and goes on to the verdict and the life; the other method sets Dp to its limit and solves the
// parabola for W/C. The values come from the record and the step's trace, which must be filled
// beforehand.
void writeDiffusion(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    const StepTrace& t = w.trace();
    w.caption(verifies(r) ? VORLA_TEXT("Sheet", "D_{p}、判定と予測耐用年数")
                          : VORLA_TEXT("Sheet", "必要な W/C"));
    // The remark is optional: without the note, or with a number past the table, the section
    // simply starts with the inputs. It names starting values only; the rows below show the
    // coefficients actually used.
    if (t.has(Note::DiffusionPreset)) {
        const auto preset = static_cast<std::size_t>(t.note(Note::DiffusionPreset));
        if (preset < kPresets.size()) {
            w.remark(std::string(VORLA_TEXT("Sheet", "回帰式の係数の初期値: ")) + kPresets[preset]);
        }
    }
    w.input("γ_{p}", VORLA_TEXT("Sheet", "D_{p}の精度に対する安全係数"), Box::GammaPCl, r.gammaPCl);
    w.input("a", VORLA_TEXT("Sheet", "拡散係数の予測式の係数"), Box::CoefACl, r.coefACl);
    w.input("b", VORLA_TEXT("Sheet", "拡散係数の予測式の係数"), Box::CoefBCl, r.coefBCl);
    w.input("c", VORLA_TEXT("Sheet", "拡散係数の予測式の係数"), Box::CoefCCl, r.coefCCl);
    w.input("D_{k}", VORLA_TEXT("Sheet", "塩化物イオンの拡散係数の特性値"), kNoBox, r.diffK,
            kDiffUnit);
    const auto a = [&] { return w.op(Box::CoefACl, r.coefACl); };
    const auto bTerm = [&] { return w.opTerm(Box::CoefBCl, r.coefBCl); };
    const auto cTerm = [&] { return w.opTerm(Box::CoefCCl, r.coefCCl); };
    if (verifies(r)) {
        const auto x = [&] { return w.op2(r.wbRatio); };
        w.input("W/B", VORLA_TEXT("Sheet", "水結合材比"), kNoBox, r.wbRatio);
        // The 7.0 in the exponent and the 3.15 before the power together make the factor 3.15 ×
        // 10⁷. For a = 4.5, b = 0.14, c = −8.47 and W/B = 0.5, e = 1.125 + 0.07 − 8.47 + 7.0 =
        // −0.275 and Dp ≈ 1.67.
        w.text("e", VORLA_TEXT("Sheet", "予測式の指数"),
               VORLA_TEXT("Sheet", "log D_{p} = a(W/C)² + b(W/C) + c、e = a·x² + b·x + c + 7.0"),
               a() + " × " + x() + "² + " + bTerm() + " × " + x() + " + " + cTerm() + " + 7.0",
               fixed4(t.note(Note::Exponent)), kNoBox, "", t.note(Note::Exponent));
        // For a positive a the parabola rises only to the right of its vertex; to the left, a
        // smaller W/B would predict a larger coefficient. With a = 19.5 and b = −13.8 the vertex
        // is 13.8 / 39 ≈ 0.354, the limit named in the last preset.
        w.text("v", VORLA_TEXT("Sheet", "放物線の頂点（v ≤ W/B なら予測できる）"), "v = −b / 2a",
               std::string(kMinusSign) + bTerm() + " / (2 × " + a() +
                   ") = " + checkableText(fixed4(t.note(Note::Vertex)), t.note(Note::Vertex)) +
                   " ≤ " + checkableText(fixed2(r.wbRatio), r.wbRatio),
               fixed4(t.note(Note::Vertex)), kNoBox, "", t.note(Note::Vertex));
        w.result("D_{p}", VORLA_TEXT("Sheet", "拡散係数の予測値"), "D_{p} = 3.15 × 10^e",
                 "3.15 × 10^" + w.op4Term(t.note(Note::Exponent)), Box::DiffP, r.diffP, kDiffUnit);
        w.verdict(VORLA_TEXT("Sheet", "塩化物イオン"), "γ_{p}·D_{p}",
                  w.op(Box::GammaPCl, r.gammaPCl) + " × " + w.op(Box::DiffP, r.diffP),
                  t.note(Note::Factored), "D_{k}", kNoBox, r.diffK, Box::VerdictChloride);
        // The concentration at the steel with D = γc·γp·Dp reaches Cd: the chart's curve.
        w.serviceLife(
            VORLA_TEXT("Sheet", "予測耐用年数（鋼材位置の予測濃度が C_{d} に達する年数）"),
            "erfc(0.1·c / (2√(γ_{c}·γ_{p}·D_{p}·t_{p}))) = erfc(0.1·c / (2√(D_{d}·t))) " VORLA_TEXT(
                "Sheet", "より t_{p} = t·D_{d} / (γ_{c}·γ_{p}·D_{p})"),
            integer(r.designLife) + " × " + w.op2(r.diffD) + " / (" + w.op2(r.gammaC) + " × " +
                w.op(Box::GammaPCl, r.gammaPCl) + " × " + w.op(Box::DiffP, r.diffP) + ")",
            predictedChlorideLife(r));
        // The rows below read LogLimit and Discriminant, which belong to the inverse calculation
        // only.
        return;
    }
    w.result("D_{p}", VORLA_TEXT("Sheet", "許容される最大の予測値"), "D_{p} = D_{k} / γ_{p}",
             w.op2(r.diffK) + " / " + w.op(Box::GammaPCl, r.gammaPCl), Box::DiffP, r.diffP,
             kDiffUnit);
    // The logarithm to base 10, about 7.498. It moves the factor 3.15 × 10⁷ into the constant term
    // of the quadratic equation.
    w.text("L", "log(3.15 × 10⁷)", "L = log(3.15 × 10⁷)", "", fixed4(t.note(Note::LogLimit)),
           kNoBox, "", t.note(Note::LogLimit));
    // Belongs to a·x² + b·x + (L + c − log Dp) = 0. With the first preset and Dp = 1.67, d ≈ 0.02
    // + 18 × 1.195 ≈ 21.5.
    const double d = t.note(Note::Discriminant);
    w.text("d", VORLA_TEXT("Sheet", "判別式（d ≥ 0 なら解がある）"),
           "d = b² − 4a·((L + c) − log D_{p})",
           bTerm() + "² − 4 × " + a() + " × ((" + w.op4(t.note(Note::LogLimit)) + " + " + cTerm() +
               ") − log " + w.op4(r.diffP) + ")",
           fixed4(d), kNoBox, "", d);
    if (d >= 0.0) {
        // Of the two roots this is the one right of the vertex when a is positive, the side on
        // which the prediction holds. The example gives (4.64 − 0.14) / 9 = 0.5, the W/B that
        // leads to this Dp.
        w.result("W/C", VORLA_TEXT("Sheet", "必要なW/C"), "W/C = (√d − b) / 2a",
                 "(√" + w.op4(d) + " − " + bTerm() + ") / (2 × " + a() + ")", Box::WcChloride,
                 r.wcChloride);
    } else {
        // The row stays in place without a number, so the sheet shows that the item was calculated
        // and has no solution.
        w.text("W/C", VORLA_TEXT("Sheet", "必要なW/C"), VORLA_TEXT("Sheet", "d < 0: 解がない"), "",
               "", Box::WcChloride);
    }
    // NaN stands for "no W/C" here, so whatever the record holds in wcChloride is not passed on as
    // a demand when there is no root.
    w.demandedWc(VORLA_TEXT("Sheet", "塩化物イオン"), "W/C", Box::WcChloride,
                 d >= 0.0 ? r.wcChloride : std::nan(""));
}

} // namespace vorla
