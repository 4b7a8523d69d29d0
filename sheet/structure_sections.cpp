// The sheet's sections of the common items and of the structure's durability verification:
// carbonation, chloride ingress, freeze–thaw and watertightness. Values come from the record as
// the step left it and from the intermediates it reported; results are the boxes' own texts.
#include "sheet/section_builder.h"

#include "record/message_template.h"
#include "start/common_items_step.h"
#include "structure/carbonation_step.h"
#include "structure/chloride_step.h"
#include "structure/freeze_thaw_step.h"
#include "structure/watertight_step.h"

#include <array>
#include <string_view>

namespace vorla {

namespace {

// γi as the common items write it into the boxes: "1.0" or "1.1" (0 after a failed choice).
std::string gammaIText(double gammaI) {
    // The exact comparison holds because the common items step assigns the literals 1.0 and 1.1
    // and never a computed value. Anything else, such as the 0.0 of a failed choice, goes through
    // fixed2.
    if (gammaI == 1.0) {
        return "1.0";
    }
    return gammaI == 1.1 ? "1.1" : fixed2(gammaI);
}

// The rows of the Co table, in the order the chloride step tests them: the location, the
// condition that made the row apply, and its formula.
struct CoRowText {
    // The location and the condition fill {where} and {condition} of the remark that writeChloride
    // prints above the Co result.
    const char* where;
    const char* condition;
    // This text is printed as it stands and also read by coSubstituted, so the variable must be a
    // single ASCII letter and each product must use "·". Neighbouring rows meet at their borders:
    // at h = 4.0 both 13.0 − 2.125·h and 4.5 − 0.25·(h − 4.0) give 4.5.
    const char* formula; // Co in terms of h (m) or d (km)
};

// clang-format off
constexpr std::array<CoRowText, 11> kCoRows{{
    {"飛沫帯", "h ≤ 4.0 m", "13.0 − 2.125·h"},
    {"汀線付近", "h ≤ 4.0 m", "9.0 − 1.125·h"},
    {"飛沫帯・汀線付近", "4.0 m < h ≤ 10.0 m", "4.5 − 0.25·(h − 4.0)"},
    {"飛沫帯・汀線付近", "10.0 m < h ≤ 20.0 m", "3.0 − 0.1·(h − 10.0)"},
    {"飛沫帯・汀線付近", "20.0 m < h ≤ 40.0 m", "2.0 − 0.025·(h − 20.0)"},
    {"飛沫帯・汀線付近", "h > 40.0 m", "1.5"},
    {"それ以外", "d < 0.1 km", "9.0 − 45.0·d"},
    {"それ以外", "0.1 km ≤ d < 0.25 km", "4.5 − 10.0·(d − 0.1)"},
    {"それ以外", "0.25 km ≤ d < 0.5 km", "3.0 − 4.0·(d − 0.25)"},
    {"それ以外", "0.5 km ≤ d < 1.0 km", "2.0 − (d − 0.5)"},
    {"それ以外", "d ≥ 1.0 km", "1.5 − 0.75·(d − 1.0)"},
}};
// clang-format on

// The Co formula of the row with the value of its variable (h or d) substituted and × for ·.
std::string coSubstituted(const CoRowText& co, char variable, const std::string& value) {
    // The dot takes more than one byte in UTF-8, so it is matched as a whole token before the
    // byte-by-byte copy below. With variable h and value "2.00", "13.0 − 2.125·h" becomes "13.0 −
    // 2.125 × 2.00".
    constexpr std::string_view kDot = "·";
    std::string out;
    for (std::string_view rest = co.formula; !rest.empty();) {
        if (rest.starts_with(kDot)) {
            out += " × ";
            rest.remove_prefix(kDot.size());
        } else {
            // Other multi-byte characters such as "−" pass through one byte at a time and come out
            // intact, since none of their bytes can equal an ASCII letter. A formula without the
            // variable, such as "1.5", is returned unchanged.
            out += rest.front() == variable ? value : std::string(1, rest.front());
            rest.remove_prefix(1);
        }
    }
    return out;
}

// The Emin table of the freeze–thaw form: its cells are numbered down each column.
constexpr std::array<const char*, 2> kEMinRows{"しばしば水で飽和される場合",
                                               "普通の露出状態の場合"};
// The order must match the cell numbers: writeFreezeThaw takes cell / 2 as the column and cell % 2
// as the row, so cell 5 is the third column, second row.
constexpr std::array<const char*, 4> kEMinColumns{
    "気象状況が激しい場合または凍結融解がしばしば繰り返される場合・断面が薄い場合",
    "気象状況が激しい場合または凍結融解がしばしば繰り返される場合・断面が一般の場合",
    "気象作用が激しくない場合、氷点下の気温になることがまれな場合・断面が薄い場合",
    "気象作用が激しくない場合、氷点下の気温になることがまれな場合・断面が一般の場合",
};

// The unit follows from dividing a depth in mm by the square root of a time in years.
constexpr const char* kAlphaUnit = "mm/√年";
constexpr const char* kDiffUnit = "cm²/年";
constexpr const char* kChlorideUnit = "kgf/m³";

} // namespace

void writeCommonItems(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption("設計耐用年数、かぶり、構造物係数と材料係数");
    w.text("t", "構造物の設計耐用年数", "", "", integer(r.designLife), Box::DesignLife, "年",
           r.designLife);
    w.text("c", "構造物の設計かぶり", "", "", integer(r.cover), Box::Cover, "mm", r.cover);
    // The choice only selects the explanatory text; the number printed beside it is the record's
    // carbRemain, which the step sets to 25 or 10 from the same selection.
    const bool chloride = r.selChloride == 1;
    w.text("c_{k}", "中性化残り",
           chloride ? "塩化物イオンの照査あり: c_{k} = 25 mm"
                    : "塩化物イオンの照査なし: c_{k} = 10 mm",
           "", integer(r.carbRemain), Box::CarbRemain, "mm", r.carbRemain);
    // The verdict is a fixed text, not a comparison made here. It relies on the step getting past
    // its cover check, which needs c strictly greater than ck: 30 passes against 25, 25 does not.
    w.text("c > c_{k}", "設計かぶりの確認", "c > c_{k}",
           integer(r.cover) + " > " + w.shown(Box::CarbRemain, r.carbRemain), "満足");
    w.text("γ_{i}", "構造物係数", r.gammaI == 1.1 ? "重要構造物: γ_{i} = 1.1" : "一般: γ_{i} = 1.0",
           "", gammaIText(r.gammaI), Box::GammaI, "", r.gammaI);
    static constexpr std::array<const char*, 4> kGammaC{
        "手動入力",
        "設計箇所が構造物の上面の部位: γ_{c} = 1.3",
        "設計箇所が構造物の上面以外の部位: γ_{c} = 1.0",
        "品質に差が生じない場合: γ_{c} = 1.0",
    };
    // The choice is the button's position in kGammaCButtons, so kGammaC must keep that order. A
    // value outside 0 to 3, such as the form's initial −1, gives an empty basis instead of reading
    // past the array.
    const int choice = r.gammaCChoice;
    w.result("γ_{c}", "コンクリートの材料係数",
             choice >= 0 && choice < 4 ? kGammaC[static_cast<std::size_t>(choice)] : "", "",
             Box::GammaC, r.gammaC);
}

// Each result is an operand of the next row, so the rows must stay in this order. With c = 40, ck
// = 10 and γi = 1.0, both ylim and yd are 30 mm; t = 100 and γcb = 1.1 give αd = 30 / 11 = 2.73,
// and βe = 1.6 with γc = 1.0 gives αk = 1.70.
void writeCarbonation(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption("限界中性化深さから α_{k} まで");
    const StepTrace& t = w.trace();
    // Values that the common items' section already ties to their boxes are repeated here with
    // kNoBox, only as operands for the rows below.
    w.text("c", "構造物の設計かぶり", "", "", integer(r.cover), kNoBox, "mm", r.cover);
    w.text("c_{k}", "中性化残り", "", "", integer(r.carbRemain), kNoBox, "mm", r.carbRemain);
    w.result("y_{lim}", "限界中性化深さ", "y_{lim} = c − c_{k}",
             integer(r.cover) + " − " + integer(r.carbRemain), Box::YLim, r.yLim, "mm");
    w.text("γ_{i}", "構造物係数", "", "", gammaIText(r.gammaI), kNoBox, "", r.gammaI);
    w.result("y_{d}", "設計中性化深さ", "γ_{i}·y_{d} / y_{lim} ≤ 1.0 より y_{d} = y_{lim} / γ_{i}",
             w.op(Box::YLim, r.yLim) + " / " + gammaIText(r.gammaI), Box::YD, r.yD, "mm");
    w.text("β_{e}", "環境作用の程度を表す係数",
           r.betaEChoice == 0 ? "乾燥しがたい環境（北向きの面など）: β_{e} = 1.0"
                              : "乾燥しやすい環境（南向きの面など）: β_{e} = 1.6",
           "", "", Box::BetaE, "", r.betaE);
    w.input("γ_{cb}", "α_{d}の安全係数", Box::GammaCb, r.gammaCb);
    w.text("t", "構造物の設計耐用年数", "", "", integer(r.designLife), kNoBox, "年", r.designLife);
    // This root and the product in the next row are taken from the notes the step reported, not
    // calculated again, so the sheet shows the numbers the step worked with.
    w.result("√t", "設計耐用年数の平方根", "√t", "√" + integer(r.designLife), kNoBox,
             t.note(Note::SqrtT));
    w.result("γ_{cb}·√t", "", "γ_{cb}·√t",
             w.op(Box::GammaCb, r.gammaCb) + " × " + w.op2(t.note(Note::SqrtT)), kNoBox,
             t.note(Note::GammaCbSqrtT));
    w.result("α_{d}", "中性化速度係数の設計値",
             "y_{d} = γ_{cb}·α_{d}·√t より α_{d} = y_{d} / (γ_{cb}·√t)",
             w.op(Box::YD, r.yD) + " / " + w.op2(t.note(Note::GammaCbSqrtT)), Box::AlphaD, r.alphaD,
             kAlphaUnit);
    w.text("γ_{c}", "コンクリートの材料係数", "", "", fixed2(r.gammaC), kNoBox, "", r.gammaC);
    w.result("α_{k}", "中性化速度係数の特性値",
             "α_{d} = α_{k}·β_{e}·γ_{c} より α_{k} = α_{d} / (β_{e}·γ_{c})",
             w.op(Box::AlphaD, r.alphaD) + " / (" + w.op(Box::BetaE, r.betaE) + " × " +
                 w.op2(r.gammaC) + ")",
             Box::AlphaK, r.alphaK, kAlphaUnit);
}

void writeChloride(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption("表面の濃度 C_{o} から D_{k} まで");
    const StepTrace& t = w.trace();
    // Without the note the row is −1, and the block for Co is left out while the rows after it are
    // still written.
    const int row = t.has(Note::CoRow) ? static_cast<int>(t.note(Note::CoRow)) : -1;
    if (row >= 0 && row < static_cast<int>(kCoRows.size())) {
        const CoRowText& co = kCoRows[static_cast<std::size_t>(row)];
        // Rows 0 to 5 of kCoRows depend on the height h, rows 6 to 10 on the distance d. Adding or
        // moving a row means changing this bound, and the row number in the step's note must still
        // agree with the table.
        const bool byHeight = row <= 5;
        w.text(byHeight ? "h" : "d", byHeight ? "海面からの高さ" : "海岸からの距離", "", "",
               fixed2(byHeight ? r.seaHeight : r.coastDistance), kNoBox, byHeight ? "m" : "km",
               byHeight ? r.seaHeight : r.coastDistance);
        w.remark(fillTemplate("C_{o} の表: {where}、{condition} の行を適用",
                              {{"where", co.where}, {"condition", co.condition}}));
        std::string substituted = coSubstituted(co, byHeight ? 'h' : 'd',
                                                w.op2(byHeight ? r.seaHeight : r.coastDistance));
        // Only the last row can fall below zero within its own condition: at d = 4.0 km, 1.5 −
        // 0.75·(4.0 − 1.0) is −0.75. The substitution then ends in "< 0 → 0", so that it agrees
        // with the Co shown.
        if (t.note(Note::CoClamped) == 1.0) {
            w.remark("式の値が負のため C_{o} = 0");
            substituted += " < 0 → 0";
        }
        w.result("C_{o}", "コンクリート表面における塩化物イオン濃度",
                 std::string("C_{o} = ") + co.formula, substituted, Box::C0, r.c0, kChlorideUnit);
    }
    w.input("C_{lim}", "鋼材腐食発生限界濃度", Box::CLim, r.cLim, kChlorideUnit);
    w.input("γ_{cl}", "C_{d}のばらつきを考慮した安全係数", Box::GammaCl, r.gammaCl);
    w.text("γ_{i}", "構造物係数", "", "", gammaIText(r.gammaI), kNoBox, "", r.gammaI);
    w.result("C_{d}", "設計塩化物イオン濃度",
             "γ_{i}·C_{d} / C_{lim} ≤ 1.0 より C_{d} = C_{lim} / γ_{i}",
             w.op(Box::CLim, r.cLim) + " / " + gammaIText(r.gammaI), Box::CD, r.cD, kChlorideUnit);
    // Putting Cd = Clim / γi into Cd = γcl·Co·(1 − erf(x)) leaves erfc(x) = y. With Clim = 1.2,
    // γcl = 1.3, Co = 4.5 and γi = 1.0, y is 1.2 / 5.85 = 0.2051.
    w.text("y", "逆誤差関数の引数", "y = C_{lim} / (γ_{cl}·C_{o}·γ_{i})",
           w.op(Box::CLim, r.cLim) + " / (" + w.op(Box::GammaCl, r.gammaCl) + " × " +
               w.op(Box::C0, r.c0) + " × " + gammaIText(r.gammaI) + ")",
           fixed4(t.note(Note::ErfcArgument)), kNoBox, "", t.note(Note::ErfcArgument));
    w.text("x", "逆誤差関数の値", "x = ierfc(y)",
           "ierfc(" + w.op4(t.note(Note::ErfcArgument)) + ")", fixed4(t.note(Note::ErfcRoot)),
           kNoBox, "", t.note(Note::ErfcRoot));
    w.text("c", "構造物の設計かぶり", "", "", integer(r.cover), kNoBox, "mm", r.cover);
    w.text("t", "構造物の設計耐用年数", "", "", integer(r.designLife), kNoBox, "年", r.designLife);
    const bool cracked = r.crackWithinLimit == 1;
    if (cracked) {
        w.remark("ひび割れが許容ひび割れ幅以下: D_{d} に 2/3 を乗じる");
    }
    // Solving x = 0.1·c / (2√(Dd·t)) for Dd gives the formula; the factor 0.1 turns the cover from
    // mm into cm. With c = 70, t = 100 and x = 0.5, Dd is 49 / (0.25 × 400) = 0.49, or 0.327 with
    // the crack factor. That factor is added to the formula and the substitution alike, so both
    // describe the same calculation.
    w.result("D_{d}", "塩化物イオンの拡散係数の設計値",
             std::string("C_{d} = γ_{cl}·C_{o}·(1 − erf(0.1·c / (2√(D_{d}·t)))) より D_{d} = "
                         "(0.1·c)² / (x²·4t)") +
                 (cracked ? " × 2/3" : ""),
             "(0.1 × " + integer(r.cover) + ")² / (" + w.op4Term(t.note(Note::ErfcRoot)) +
                 "² × 4 × " + integer(r.designLife) + ")" + (cracked ? " × 2/3" : ""),
             Box::DiffD, r.diffD, kDiffUnit);
    w.text("γ_{c}", "コンクリートの材料係数", "", "", fixed2(r.gammaC), kNoBox, "", r.gammaC);
    w.result("D_{k}", "塩化物イオンの拡散係数の特性値", "D_{k} = D_{d} / γ_{c}",
             w.op(Box::DiffD, r.diffD) + " / " + w.op2(r.gammaC), Box::DiffK, r.diffK, kDiffUnit);
}

void writeFreezeThaw(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption("E_{min} から E_{k} まで");
    const int cell = r.eMinChoice;
    // The bound is the two rows times the four columns of the table. Without a valid choice the
    // Emin row is left out, since there is no cell to name.
    if (cell >= 0 && cell < 8) {
        const auto row = static_cast<std::size_t>(cell % 2);
        const auto column = static_cast<std::size_t>(cell / 2);
        w.result("E_{min}", "相対動弾性係数の最小限界値",
                 fillTemplate("表の欄: {row}／{column}",
                              {{"row", kEMinRows[row]}, {"column", kEMinColumns[column]}}),
                 "", Box::EMin, r.eMin, "%");
    }
    w.text("γ_{i}", "構造物係数", "", "", gammaIText(r.gammaI), kNoBox, "", r.gammaI);
    // Here γi multiplies, whereas for carbonation it divides: the limit Emin stands above the
    // design value in the check, so a larger γi demands a larger Ed.
    w.result("E_{d}", "相対動弾性係数の設計値",
             "γ_{i}·E_{min} / E_{d} ≤ 1.0 より E_{d} = γ_{i}·E_{min}",
             gammaIText(r.gammaI) + " × " + w.op(Box::EMin, r.eMin), Box::ModD, r.modD, "%");
    w.text("γ_{c}", "コンクリートの材料係数", "", "", fixed2(r.gammaC), kNoBox, "", r.gammaC);
    // With Emin = 85, γi = 1.1 and γc = 1.3, Ed is 93.5 and the product 121.55, so the text ends
    // in "> 100 → 100". The step's note decides whether the cap is shown; it is not tested again
    // here.
    std::string substituted = w.op2(r.gammaC) + " × " + w.op(Box::ModD, r.modD);
    if (w.trace().note(Note::ModulusCapped) == 1.0) {
        substituted += " > 100 → 100";
        w.remark("γ_{c}·E_{d} が 100 を超えるため E_{k} = 100");
    }
    w.result("E_{k}", "相対動弾性係数の特性値", "E_{k} = γ_{c}·E_{d} ≤ 100", substituted, Box::ModK,
             r.modK, "%");
}

void writeWatertight(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption("K_{d} と K_{k}");
    w.input("Q_{max}", "単位時間あたりの許容透水量", Box::QMax, r.qMax, "m³/s");
    w.input("A", "コンクリートの全断面積", Box::AreaA, r.areaA, "m²");
    w.input("h", "構造物内面と外面の水頭差", Box::HeadH, r.headH, "mm");
    w.input("L", "設計断面厚さ", Box::ThicknessL, r.thicknessL, "mm");
    w.input("γ_{pn}", "Q_{d}のばらつきを考慮した安全係数", kNoBox, r.gammaPn);
    w.text("γ_{i}", "構造物係数", "", "", gammaIText(r.gammaI), kNoBox, "", r.gammaI);
    // This check has its own material coefficient, gammaCPerm; the gammaC of the common items
    // plays no part in Kk.
    w.input("γ_{c}", "コンクリートの材料係数（この照査のもの）", kNoBox, r.gammaCPerm);
    // L and h are both in mm and cancel, which leaves m³/s over m², that is m/s. With Qmax = 1e-6,
    // L = 500, h = 2000, A = 10 and both coefficients 1.0, Kd is 2.5e-8.
    w.result("K_{d}", "透水係数の設計値",
             "γ_{i}·Q_{d} / Q_{max} ≤ 1.0、Q_{d} = γ_{pn}·K_{d}·A·h / L より "
             "K_{d} = Q_{max}·L / (γ_{i}·h·γ_{pn}·A)",
             w.op(Box::QMax, r.qMax) + " × " + w.op(Box::ThicknessL, r.thicknessL) + " / (" +
                 gammaIText(r.gammaI) + " × " + w.op(Box::HeadH, r.headH) + " × " +
                 w.op2(r.gammaPn) + " × " + w.op(Box::AreaA, r.areaA) + ")",
             Box::PermD, r.permD, "m/s");
    w.result("K_{k}", "透水係数の特性値", "K_{k} = K_{d} / γ_{c}",
             w.op(Box::PermD, r.permD) + " / " + w.op2(r.gammaCPerm), Box::PermK, r.permK, "m/s");
}

} // namespace vorla
