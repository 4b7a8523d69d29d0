// The sheet's sections of the performance verification of the concrete: strength, carbonation
// rate, chloride diffusion, relative dynamic modulus and permeability, in both methods.
#include "sheet/section_builder.h"

#include "charts/verification_charts.h"
#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "concrete/dyn_modulus_step.h"
#include "concrete/permeability_step.h"
#include "concrete/strength_step.h"
#include "numbers/significant_text.h"

#include <array>

namespace vorla {

namespace {

// These units go with rows whose numbers come straight from the record or the trace, so a unit
// must change together with the step that computes the value.
constexpr const char* kAlphaUnit = "mm/√年";
constexpr const char* kDiffUnit = "cm²/年";
constexpr const char* kMassUnit = "kg/m³";

// Chooses between the two layouts of a section: true gives the rows that lead to a verdict, false
// the rows that solve for the demanded W/C or W/B.
bool verifies(const VerificationRecord& r) {
    return r.method == Method::VerifyEnteredValues;
}

// The pieces of the Ep table over w (method 0) and of its inverse over Ep (method 1), as the
// relative dynamic modulus step applies them, first matching row from the top.
struct PieceText {
    // Display text only. The step has already chosen its row, so editing a condition here changes
    // what the sheet says and not what is computed.
    const char* condition;
    const char* formula;
    const char* from; // the value the input is taken from, "" for a flat piece
    // Kept as text because it is printed as written: "1/3" appears in the substituted formula
    // instead of a rounded decimal.
    const char* slope;
    // The constant added to the sloped part; for a flat piece it is the whole substituted text.
    const char* base;
};

// clang-format off
constexpr std::array<PieceText, 6> kEpRows{{
    {"w > 70", "E_{p} = 50.0", "", "", "50.0"},
    {"65 < w ≤ 70", "E_{p} = (70 − w)·2 + 50", "70", "2", "50"},
    {"60 < w ≤ 65", "E_{p} = (65 − w)·2 + 60", "65", "2", "60"},
    {"55 < w ≤ 60", "E_{p} = (60 − w)·3 + 70", "60", "3", "70"},
    {"50 < w ≤ 55", "E_{p} = (55 − w)·3 + 85", "55", "3", "85"},
    {"w ≤ 50", "E_{p} = 100.0", "", "", "100.0"},
}};
// Inverse of kEpRows, piece by piece: w = 57 gives E_{p} = (60 − 57)·3 + 70 = 79, and E_{p} = 79
// gives back (85 − 79)/3 + 55 = 57. The pieces meet at their limits, for example at 85 and 55. The
// trace's row number indexes this array, so the order must stay that of the step's own table.
constexpr std::array<PieceText, 5> kWcRows{{
    {"E_{p} > 85", "W/C = (100 − E_{p})/3 + 50", "100", "1/3", "50"},
    {"70 < E_{p} ≤ 85", "W/C = (85 − E_{p})/3 + 55", "85", "1/3", "55"},
    {"60 < E_{p} ≤ 70", "W/C = (70 − E_{p})·0.5 + 60", "70", "0.5", "60"},
    {"50 < E_{p} ≤ 60", "W/C = (60 − E_{p})·0.5 + 65", "60", "0.5", "65"},
    {"E_{p} ≤ 50", "W/C = 70.0", "", "", "70.0"},
}};
// clang-format on

template <std::size_t N>
void writePiece(SectionWriter& w, const std::array<PieceText, N>& rows, double rowNote,
                const std::string& symbol, const std::string& meaning, const std::string& input,
                Box boxId, double value) {
    // The row number arrives as a double and may be NaN. The check comes before the cast because
    // converting NaN or a negative number to an index is undefined; without a valid number no row
    // is written, and the rows after it still follow.
    if (std::isnan(rowNote) || rowNote < 0 || rowNote >= static_cast<double>(N)) {
        return;
    }
    // The row is taken by its number and the conditions are not evaluated again, so the sheet
    // shows the piece the step used even where a rounded input would seem to fall into the
    // neighbouring one.
    const PieceText& p = rows[static_cast<std::size_t>(rowNote)];
    // An empty "from" marks a flat piece, which prints only its base. Otherwise the text follows
    // the formula: input 57 in the fourth row of kEpRows reads (60 − 57) × 3 + 70.
    const std::string substituted =
        *p.from ? std::string("(") + p.from + " − " + input + ") × " + p.slope + " + " + p.base
                : p.base;
    w.result(symbol, meaning, std::string(p.condition) + ": " + p.formula, substituted, boxId,
             value, "%");
}

// Indexed by the DiffusionPreset note of the trace, so the order is part of the contract with the
// diffusion step. These are only the starting values; the coefficients actually used are listed
// from the record as inputs.
constexpr std::array<const char*, 4> kPresets{
    "普通ポルトランドセメント: a = 4.5, b = 0.14, c = −8.47",
    "高炉スラグを用いる場合: a = 19.5, b = −13.8, c = −5.74",
    "フライアッシュを用いる場合: 係数は与えられていない（a = b = c = 0 から入力）",
    "高炉スラグ、W/B < 0.354: 係数は使えない（a = b = c = 0 から入力）",
};

} // namespace

// Lays out the strength calculation from the finished record and trace. Both methods share the
// inputs and γ_{p}; then verification goes forward from the masses to f'_{cp} and a verdict, while
// the other method starts from the required strength and solves for W/B.
void writeStrength(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    const StepTrace& t = w.trace();
    w.caption(verifies(r) ? "W/B、f'_{cp} と判定" : "必要な W/B");
    w.input("f'_{ck}", "コンクリートの設計基準強度", Box::Fck, r.fck, "N/mm²");
    if (verifies(r)) {
        w.input("W", "水", Box::MassWater, r.massWater, kMassUnit);
    }
    // Without verification the W row is left out and the binder amounts carry no unit; the
    // strength formulas of that branch do not use them.
    const char* binderUnit = verifies(r) ? kMassUnit : "";
    w.input("C", "OPC", Box::MassOpc, r.massOpc, binderUnit);
    w.input("F", "フライアッシュ", Box::MassFlyAsh, r.massFlyAsh, binderUnit);
    w.input("S", "高炉スラグ", Box::MassSlag, r.massSlag, binderUnit);
    w.input("a", "強度計算の係数", Box::CoefAStrength, r.coefAStrength);
    w.input("b", "強度計算の係数", Box::CoefBStrength, r.coefBStrength);
    w.input("V", "圧縮強度の変動係数", Box::VariationV, r.variationV, "%");
    // The factor grows with the scatter of the strength: V = 10 % gives 1 / (1 − 0.1645) = 1.197.
    w.result("γ_{p}", "強度の安全係数", "γ_{p} = 1 / (1 − 1.645·V / 100)",
             "1 / (1 − 1.645 × " + w.op(Box::VariationV, r.variationV) + " / 100)",
             Box::GammaPStrength, r.gammaPStrength);
    // The operand texts are built only where a branch calls them. A coefficient that follows an
    // operator goes through opTerm instead of op, since it may be negative.
    const auto a = [&] { return w.op(Box::CoefAStrength, r.coefAStrength); };
    const auto b = [&] { return w.op(Box::CoefBStrength, r.coefBStrength); };
    const auto bTerm = [&] { return w.opTerm(Box::CoefBStrength, r.coefBStrength); };
    if (verifies(r)) {
        // The binder total has no box and is not read from the record, so it comes from the trace,
        // as do the other intermediates of these sections.
        w.result("B", "結合材の量", "B = F + S + C",
                 w.op(Box::MassFlyAsh, r.massFlyAsh) + " + " + w.op(Box::MassSlag, r.massSlag) +
                     " + " + w.op(Box::MassOpc, r.massOpc),
                 kNoBox, t.note(Note::Binder), kMassUnit);
        w.result("W/B", "水結合材比", "W/B = W / B",
                 w.op(Box::MassWater, r.massWater) + " / " + w.op2(t.note(Note::Binder)),
                 Box::WbRatio, r.wbRatio);
        w.result("f'_{cp}", "圧縮強度の予測値", "f'_{cp} = a + b·C/W = a + b / (W/B)",
                 a() + " + " + bTerm() + " / " + w.op(Box::WbRatio, r.wbRatio), Box::Fcp, r.fcp,
                 "N/mm²");
        // The safety factor stands on the required strength, not on the prediction, because here
        // the prediction has to be the larger side. Carbonation and chloride put the factor on the
        // prediction instead.
        w.verdict("強度", "f'_{ck}·γ_{p}",
                  w.op(Box::Fck, r.fck) + " × " + w.op(Box::GammaPStrength, r.gammaPStrength),
                  t.note(Note::Factored), "f'_{cp}", Box::Fcp, r.fcp, Box::VerdictStrength);
        return;
    }
    // Sets the prediction equal to the factored requirement and solves for W/B. With f'_{ck} = 30,
    // γ_{p} = 1.2, a = −4 and b = 20 this is 20 / (36 + 4) = 0.5, and the next row confirms it: −4
    // + 20 / 0.5 = 36.
    w.result(
        "W/B", "必要な水結合材比", "f'_{cp} = γ_{p}·f'_{ck} とおき W/B = b / (γ_{p}·f'_{ck} − a)",
        b() + " / (" + w.op(Box::GammaPStrength, r.gammaPStrength) + " × " + w.op(Box::Fck, r.fck) +
            " − " + w.opTerm(Box::CoefAStrength, r.coefAStrength) + ")",
        Box::WbRatio, r.wbRatio);
    w.result("f'_{cp}", "圧縮強度の予測値", "f'_{cp} = a + b / (W/B)",
             a() + " + " + bTerm() + " / " + w.op4(r.wbRatio), Box::Fcp, r.fcp, "N/mm²");
    w.demandedWc("強度", "W/B", Box::WbRatio, r.wbRatio);
}

// Verification computes α_{p} from the mix and adds a service life, found by solving the depth
// equation for the time at which the depth equals y_{d}. The other method runs the same regression
// backwards from the largest α_{p} allowed.
void writeCarbRate(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    const StepTrace& t = w.trace();
    w.caption(verifies(r) ? "α_{p}、判定と予測耐用年数" : "必要な W/C");
    w.input("γ_{p}", "α_{p}の精度に対する安全係数", Box::GammaPCarb, r.gammaPCarb);
    w.input("a", "予測値の回帰式の係数", kNoBox, r.coefACarb);
    w.input("b", "予測値の回帰式の係数", kNoBox, r.coefBCarb);
    w.input("α_{k}", "中性化速度係数の特性値", kNoBox, r.alphaK, kAlphaUnit);
    const auto opc = [&] { return w.op2(r.massOpc); };
    const auto slag = [&] { return w.op2(r.massSlag); };
    // Slag counts at 0.7 and fly ash not at all: C = 300 and S = 100 give 370, whatever F is. This
    // differs from the full binder B used further down, and the two must not be swapped.
    w.result("C + 0.7S", "中性化に有効な結合材の量（フライアッシュは含めない）", "C + 0.7·S",
             opc() + " + 0.7 × " + slag(), kNoBox, t.note(Note::CarbBinder));
    if (verifies(r)) {
        w.result("α_{p}", "中性化速度係数の予測値", "α_{p} = a + b·W/B = a + b·W / (C + 0.7S)",
                 w.op2(r.coefACarb) + " + " + w.opTerm(kNoBox, r.coefBCarb) + " × " +
                     w.op2(r.massWater) + " / " + w.op2(t.note(Note::CarbBinder)),
                 Box::AlphaP, r.alphaP, kAlphaUnit);
        w.verdict("中性化", "γ_{p}·α_{p}",
                  w.op(Box::GammaPCarb, r.gammaPCarb) + " × " + w.op(Box::AlphaP, r.alphaP),
                  t.note(Note::Factored), "α_{k}", kNoBox, r.alphaK, Box::VerdictCarbonation);
        // The predicted depth γcb·(γp·αp·βe·γc)·√τ reaches yd: the curve of the chart.
        w.serviceLife("予測耐用年数（予測中性化深さが y_{d} に達する年数）",
                      "γ_{cb}·γ_{p}·α_{p}·β_{e}·γ_{c}·√t_{p} = y_{d} より "
                      "t_{p} = (y_{d} / (γ_{cb}·γ_{p}·α_{p}·β_{e}·γ_{c}))²",
                      "(" + w.op2(r.yD) + " / (" + w.op2(r.gammaCb) + " × " +
                          w.op(Box::GammaPCarb, r.gammaPCarb) + " × " +
                          w.op(Box::AlphaP, r.alphaP) + " × " + w.op2(r.betaE) + " × " +
                          w.op2(r.gammaC) + "))²",
                      predictedCarbonationLife(r));
        return;
    }
    // The limiting case of the verdict, where the factored prediction just equals α_{k}: α_{k} =
    // 1.74 with γ_{p} = 1.2 allows 1.45.
    w.result("α_{p}", "許容される最大の予測値",
             "γ_{p}·α_{p} / α_{k} = 1.0 より α_{p} = α_{k} / γ_{p}",
             w.op2(r.alphaK) + " / " + w.op(Box::GammaPCarb, r.gammaPCarb), Box::AlphaP, r.alphaP,
             kAlphaUnit);
    w.result("B", "結合材の量", "B = F + S + C",
             w.op2(r.massFlyAsh) + " + " + slag() + " + " + opc(), kNoBox, t.note(Note::Binder));
    // (α_{p} − a) / b is the water per effective binder; multiplying by C + 0.7S and dividing by B
    // refers it to the whole binder. With a quotient of 0.5, C = 300, S = 100 and F = 0 it is 370
    // × 0.5 / 400 = 0.4625. A common scale of the amounts cancels out, so proportions are enough.
    w.result("W/C", "必要なW/C", "W/C = (C + 0.7S)·(α_{p} − a) / b / B",
             w.op2(t.note(Note::CarbBinder)) + " × (" + w.op(Box::AlphaP, r.alphaP) + " − " +
                 w.opTerm(kNoBox, r.coefACarb) + ") / " + w.opTerm(kNoBox, r.coefBCarb) + " / " +
                 w.op2(t.note(Note::Binder)),
             Box::WcCarbonation, r.wcCarbonation);
    w.demandedWc("中性化", "W/C", Box::WcCarbonation, r.wcCarbonation);
}

// Verification evaluates a parabola in W/B for log D_{p}; the other method solves the same
// parabola for its larger root. The service life follows from equal erfc arguments, that is equal
// products of diffusion coefficient and time.
void writeDiffusion(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    const StepTrace& t = w.trace();
    w.caption(verifies(r) ? "D_{p}、判定と予測耐用年数" : "必要な W/C");
    // The note is tested first because it may be absent, and an index beyond the table is dropped,
    // so the remark is simply left out in both cases.
    if (t.has(Note::DiffusionPreset)) {
        const auto preset = static_cast<std::size_t>(t.note(Note::DiffusionPreset));
        if (preset < kPresets.size()) {
            w.remark(std::string("回帰式の係数の初期値: ") + kPresets[preset]);
        }
    }
    w.input("γ_{p}", "D_{p}の精度に対する安全係数", Box::GammaPCl, r.gammaPCl);
    w.input("a", "拡散係数の予測式の係数", Box::CoefACl, r.coefACl);
    w.input("b", "拡散係数の予測式の係数", Box::CoefBCl, r.coefBCl);
    w.input("c", "拡散係数の予測式の係数", Box::CoefCCl, r.coefCCl);
    w.input("D_{k}", "塩化物イオンの拡散係数の特性値", kNoBox, r.diffK, kDiffUnit);
    const auto a = [&] { return w.op(Box::CoefACl, r.coefACl); };
    const auto bTerm = [&] { return w.opTerm(Box::CoefBCl, r.coefBCl); };
    const auto cTerm = [&] { return w.opTerm(Box::CoefCCl, r.coefCCl); };
    if (verifies(r)) {
        const auto x = [&] { return w.op2(r.wbRatio); };
        w.input("W/B", "水結合材比", kNoBox, r.wbRatio);
        // The 7.0 moves a factor of 10⁷ into the exponent, leaving 3.15 × 10^e for D_{p}. With the
        // first preset and x = 0.5, e = 1.125 + 0.07 − 8.47 + 7.0 = −0.275, and D_{p} is about
        // 1.67.
        w.text("e", "予測式の指数", "log D_{p} = a(W/C)² + b(W/C) + c、e = a·x² + b·x + c + 7.0",
               a() + " × " + x() + "² + " + bTerm() + " × " + x() + " + " + cTerm() + " + 7.0",
               fixed4(t.note(Note::Exponent)), kNoBox, "", t.note(Note::Exponent));
        // Left of its vertex a parabola with a > 0 falls as W/B rises, so the prediction is meant
        // for the right side only. For a = 19.5 and b = −13.8 the vertex is 13.8 / 39 = 0.354, the
        // limit named in the last preset.
        w.text("v", "放物線の頂点（v ≤ W/B なら予測できる）", "v = −b / 2a",
               std::string(kMinusSign) + bTerm() + " / (2 × " + a() +
                   ") = " + checkableText(fixed4(t.note(Note::Vertex)), t.note(Note::Vertex)) +
                   " ≤ " + checkableText(fixed2(r.wbRatio), r.wbRatio),
               fixed4(t.note(Note::Vertex)), kNoBox, "", t.note(Note::Vertex));
        w.result("D_{p}", "拡散係数の予測値", "D_{p} = 3.15 × 10^e",
                 "3.15 × 10^" + w.op4Term(t.note(Note::Exponent)), Box::DiffP, r.diffP, kDiffUnit);
        w.verdict("塩化物イオン", "γ_{p}·D_{p}",
                  w.op(Box::GammaPCl, r.gammaPCl) + " × " + w.op(Box::DiffP, r.diffP),
                  t.note(Note::Factored), "D_{k}", kNoBox, r.diffK, Box::VerdictChloride);
        // The concentration at the steel with D = γc·γp·Dp reaches Cd: the chart's curve.
        w.serviceLife("予測耐用年数（鋼材位置の予測濃度が C_{d} に達する年数）",
                      "erfc(0.1·c / (2√(γ_{c}·γ_{p}·D_{p}·t_{p}))) = erfc(0.1·c / (2√(D_{d}·t))) "
                      "より t_{p} = t·D_{d} / (γ_{c}·γ_{p}·D_{p})",
                      integer(r.designLife) + " × " + w.op2(r.diffD) + " / (" + w.op2(r.gammaC) +
                          " × " + w.op(Box::GammaPCl, r.gammaPCl) + " × " +
                          w.op(Box::DiffP, r.diffP) + ")",
                      predictedChlorideLife(r));
        return;
    }
    w.result("D_{p}", "許容される最大の予測値", "D_{p} = D_{k} / γ_{p}",
             w.op2(r.diffK) + " / " + w.op(Box::GammaPCl, r.gammaPCl), Box::DiffP, r.diffP,
             kDiffUnit);
    // The same factor 3.15 × 10⁷ in logarithmic form, about 7.498; added to c it lets the equation
    // be solved for W/C.
    w.text("L", "log(3.15 × 10⁷)", "L = log(3.15 × 10⁷)", "", fixed4(t.note(Note::LogLimit)),
           kNoBox, "", t.note(Note::LogLimit));
    // Discriminant of a·x² + b·x + (L + c) − log D_{p} = 0. With the first preset and D_{p} = 1.67
    // it is about 21.5, and (√d − b) / 2a returns W/C = 0.5, the value that gives this D_{p} in
    // verification.
    const double d = t.note(Note::Discriminant);
    w.text("d", "判別式（d ≥ 0 なら解がある）", "d = b² − 4a·((L + c) − log D_{p})",
           bTerm() + "² − 4 × " + a() + " × ((" + w.op4(t.note(Note::LogLimit)) + " + " + cTerm() +
               ") − log " + w.op4(r.diffP) + ")",
           fixed4(d), kNoBox, "", d);
    // A discriminant of exactly zero still has a root, the vertex itself. A NaN fails the
    // comparison and takes the branch without a solution, so no square root is shown for it.
    if (d >= 0.0) {
        w.result("W/C", "必要なW/C", "W/C = (√d − b) / 2a",
                 "(√" + w.op4(d) + " − " + bTerm() + ") / (2 × " + a() + ")", Box::WcChloride,
                 r.wcChloride);
    } else {
        w.text("W/C", "必要なW/C", "d < 0: 解がない", "", "", Box::WcChloride);
    }
    // Without a real root NaN is passed in place of the record's field, so whatever number that
    // field holds is not reported as a demanded ratio.
    w.demandedWc("塩化物イオン", "W/C", Box::WcChloride, d >= 0.0 ? r.wcChloride : std::nan(""));
}

// The prediction case decides the layout before the method does: a tested modulus leads to a
// verdict in both methods, case 1 uses the table or its inverse, and any other case has no
// prediction.
void writeDynModulus(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    const StepTrace& t = w.trace();
    // Case 0 needs its own test here because it ends in a verdict even when the method asks for an
    // optimal W/C.
    w.caption(verifies(r) || r.modPredictionCase == 0 ? "E_{p} と判定" : "必要な W/C");
    w.input("γ_{p}", "E_{p}の精度に関する安全係数", Box::GammaPFreeze, r.gammaPFreeze);
    w.input("E_{k}", "相対動弾性係数の特性値", kNoBox, r.modK, "%");
    const auto gammaP = [&] { return w.op(Box::GammaPFreeze, r.gammaPFreeze); };
    static constexpr std::array<const char*, 3> kCases{
        "凍結融解試験を行い、相対動弾性係数の予測値が分かっている場合",
        "凍結融解作用条件が試験と同程度で、標準の材料を選定し空気量が4-7%である場合",
        "上記以外の場合",
    };
    const int chosen = r.modPredictionCase;
    // Any value other than 0 or 1 gets the last text, matching the default branch of the switch
    // below.
    w.text("", "予測値の求め方",
           chosen >= 0 && chosen <= 1 ? kCases[static_cast<std::size_t>(chosen)] : kCases[2], "",
           "");
    switch (r.modPredictionCase) {
    case 0:
        w.input("E_{p}", "相対動弾性係数の予測値（凍結融解試験による）", Box::ModP, r.modP, "%");
        w.verdict("凍結融解", "γ_{p}·E_{k}", gammaP() + " × " + w.op2(r.modK),
                  t.note(Note::Factored), "E_{p}", Box::ModP, r.modP, Box::VerdictFreezeThaw);
        return;
    case 1:
        if (verifies(r)) {
            w.result("w", "水結合材比（%）", "w = 100·W/B", "100 × " + w.op4(r.wbRatio), kNoBox,
                     t.note(Note::WPercent), "%");
            writePiece(w, kEpRows, t.note(Note::TableRow), "E_{p}", "相対動弾性係数の予測値",
                       w.op2(t.note(Note::WPercent)), Box::ModP, r.modP);
            w.verdict("凍結融解", "γ_{p}·E_{k}", gammaP() + " × " + w.op2(r.modK),
                      t.note(Note::Factored), "E_{p}", Box::ModP, r.modP, Box::VerdictFreezeThaw);
            return;
        }
        // E_{p} is set to the smallest value that passes, then looked up in the inverse table:
        // γ_{p} = 1.1 and E_{k} = 70 give 77, which lies in the second row and yields (85 − 77)/3
        // + 55 = 57.67 %, so W/C = 0.5767.
        w.result("E_{p}", "必要な予測値", "γ_{p}·E_{k} / E_{p} = 1.0 より E_{p} = γ_{p}·E_{k}",
                 gammaP() + " × " + w.op2(r.modK), Box::ModP, r.modP, "%");
        // TableRow counts rows of kWcRows here but of kEpRows in verification, so each call must
        // pass the table that belongs to its method.
        writePiece(w, kWcRows, t.note(Note::TableRow), "W/C", "W/C（%）", w.op(Box::ModP, r.modP),
                   kNoBox, t.note(Note::WcPercent));
        w.result("W/C", "必要なW/C", "W/C = W/C(%) × 0.01",
                 w.op4(t.note(Note::WcPercent)) + " × 0.01", Box::WcFreezeThaw, r.wcFreezeThaw);
        w.demandedWc("凍結融解", "W/C", Box::WcFreezeThaw, r.wcFreezeThaw);
        return;
    default:
        w.text("E_{p}", "相対動弾性係数の予測値", "上記以外の場合: 予測できない", "", "",
               Box::VerdictFreezeThaw);
        // The item is still reported in either method, once without a verdict and once with NaN
        // for the ratio, so no number appears for a case that cannot be predicted.
        if (verifies(r)) {
            w.noVerdict("凍結融解", Box::VerdictFreezeThaw);
        } else {
            w.demandedWc("凍結融解", "W/C", Box::WcFreezeThaw, std::nan(""));
        }
        return;
    }
}

// Does not branch on the method: K_{p} is entered, not derived from the mix, so there is no
// formula to solve for W/C and both methods end in the same verdict.
void writePermeability(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption("K_{p} と判定");
    w.input("K_{p}", "透水係数の予測値", Box::PermP, r.permP, "m/s");
    w.input("γ_{p}", "予測値の精度に関する安全係数", Box::GammaPPerm, r.gammaPPerm);
    w.input("K_{k}", "透水係数の特性値", kNoBox, r.permK, "m/s");
    w.verdict("水密性", "γ_{p}·K_{p}",
              w.op(Box::GammaPPerm, r.gammaPPerm) + " × " + w.op(Box::PermP, r.permP),
              w.trace().note(Note::Factored), "K_{k}", kNoBox, r.permK, Box::VerdictPermeability);
}

} // namespace vorla
