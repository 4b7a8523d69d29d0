// The sheet's section of the chloride step: the row of the Co table that applied, with its
// variable substituted, then Cd, y = ierfc's argument, x, Dd and Dk.
#include "structure/chloride_sheet.h"

#include "record/message_template.h"
#include "record/translatable.h"
#include "sheet/section_builder.h"

#include <array>
#include <string_view>

namespace vorla {

namespace {

// The rows of the Co table, in the order the chloride step tests them: the location, the
// condition that made the row apply, and its formula.
struct CoRowText {
    const char* where;
    // The bounds repeat the comparisons in surfaceChloride: h = 4.0 still belongs to the first two
    // rows, but d = 0.1 already to the second distance row. Change both places together.
    const char* condition;
    // The letter h or d may stand only for the variable, because coSubstituted replaces every
    // occurrence of it. Products need the · sign to come out as ×.
    const char* formula; // Co in terms of h (m) or d (km)
};

// clang-format off
constexpr std::array<CoRowText, 11> kCoRows{{
    {VORLA_TEXT("Sheet", "飛沫帯"), "h ≤ 4.0 m", "13.0 − 2.125·h"},
    {VORLA_TEXT("Sheet", "汀線付近"), "h ≤ 4.0 m", "9.0 − 1.125·h"},
    {VORLA_TEXT("Sheet", "飛沫帯・汀線付近"), "4.0 m < h ≤ 10.0 m", "4.5 − 0.25·(h − 4.0)"},
    {VORLA_TEXT("Sheet", "飛沫帯・汀線付近"), "10.0 m < h ≤ 20.0 m", "3.0 − 0.1·(h − 10.0)"},
    {VORLA_TEXT("Sheet", "飛沫帯・汀線付近"), "20.0 m < h ≤ 40.0 m", "2.0 − 0.025·(h − 20.0)"},
    {VORLA_TEXT("Sheet", "飛沫帯・汀線付近"), "h > 40.0 m", "1.5"},
    {VORLA_TEXT("Sheet", "それ以外"), "d < 0.1 km", "9.0 − 45.0·d"},
    {VORLA_TEXT("Sheet", "それ以外"), "0.1 km ≤ d < 0.25 km", "4.5 − 10.0·(d − 0.1)"},
    {VORLA_TEXT("Sheet", "それ以外"), "0.25 km ≤ d < 0.5 km", "3.0 − 4.0·(d − 0.25)"},
    {VORLA_TEXT("Sheet", "それ以外"), "0.5 km ≤ d < 1.0 km", "2.0 − (d − 0.5)"},
    {VORLA_TEXT("Sheet", "それ以外"), "d ≥ 1.0 km", "1.5 − 0.75·(d − 1.0)"},
}};
// clang-format on

// The Co formula of the row with the value of its variable (h or d) substituted and × for ·.
std::string coSubstituted(const CoRowText& co, char variable, const std::string& value) {
    // In UTF-8 the dot takes more than one byte, so it is matched and removed as a whole string
    // and not as a char.
    constexpr std::string_view kDot = "·";
    std::string out;
    for (std::string_view rest = co.formula; !rest.empty();) {
        if (rest.starts_with(kDot)) {
            out += " × ";
            rest.remove_prefix(kDot.size());
        } else {
            // Copying goes byte by byte. The bytes of a sign such as − pass through unchanged,
            // since no byte of a multi-byte UTF-8 character equals an ASCII letter. With h = 2.5
            // the first row becomes "13.0 − 2.125 × 2.5"; the constant "1.5" stays as it is.
            out += rest.front() == variable ? value : std::string(1, rest.front());
            rest.remove_prefix(1);
        }
    }
    return out;
}

// Co, Clim and Cd share this unit, so it cancels in y and leaves a pure number for ierfc.
constexpr const char* kChlorideUnit = "kgf/m³";

} // namespace

// Follows the step's compute from Co to Dk, with values from the record and y, x and the table row
// from the trace. Only the rows about Co depend on a table row having been noted; the rows from
// Clim onwards are written in either case.
void writeChloride(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption(VORLA_TEXT("Sheet", "表面の濃度 C_{o} から D_{k} まで"));
    const StepTrace& t = w.trace();
    // A note holds a number, so the row index is cast back to int. The step notes no row when the
    // zone is invalid, and −1 then fails the range check below.
    const int row = t.has(Note::CoRow) ? static_cast<int>(t.note(Note::CoRow)) : -1;
    if (row >= 0 && row < static_cast<int>(kCoRows.size())) {
        const CoRowText& co = kCoRows[static_cast<std::size_t>(row)];
        // Rows 0 to 5 of kCoRows are the ones surfaceChloride gives for zones 0 and 1, where h
        // decides; rows 6 to 10 use d. A row inserted into the table moves this limit and the
        // step's row numbers.
        const bool byHeight = row <= 5;
        w.text(byHeight ? "h" : "d",
               byHeight ? VORLA_TEXT("Sheet", "海面からの高さ")
                        : VORLA_TEXT("Sheet", "海岸からの距離"),
               "", "", fixed2(byHeight ? r.seaHeight : r.coastDistance), kNoBox,
               byHeight ? "m" : "km", byHeight ? r.seaHeight : r.coastDistance);
        w.remark(fillTemplate(VORLA_TEXT("Sheet", "C_{o} の表: {where}、{condition} の行を適用"),
                              {{"where", co.where}, {"condition", co.condition}}));
        // For row 7 and d = 0.2 this reads "4.5 − 10.0 × (0.2 − 0.1)", which is Co = 3.5.
        std::string substituted = coSubstituted(co, byHeight ? 'h' : 'd',
                                                w.op2(byHeight ? r.seaHeight : r.coastDistance));
        // Among the rows only the last one can fall below 0, once d passes 3 km: d = 3.4 gives 1.5
        // − 0.75 × 2.4 = −0.3. The added text explains why the result shows 0 and not the value of
        // the formula.
        if (t.note(Note::CoClamped) == 1.0) {
            w.remark(VORLA_TEXT("Sheet", "式の値が負のため C_{o} = 0"));
            substituted += " < 0 → 0";
        }
        w.result("C_{o}", VORLA_TEXT("Sheet", "コンクリート表面における塩化物イオン濃度"),
                 std::string("C_{o} = ") + co.formula, substituted, Box::C0, r.c0, kChlorideUnit);
    }
    w.input("C_{lim}", VORLA_TEXT("Sheet", "鋼材腐食発生限界濃度"), Box::CLim, r.cLim,
            kChlorideUnit);
    w.input("γ_{cl}", VORLA_TEXT("Sheet", "C_{d}のばらつきを考慮した安全係数"), Box::GammaCl,
            r.gammaCl);
    w.text("γ_{i}", VORLA_TEXT("Sheet", "構造物係数"), "", "", gammaIText(r.gammaI), kNoBox, "",
           r.gammaI);
    w.result("C_{d}", VORLA_TEXT("Sheet", "設計塩化物イオン濃度"),
             VORLA_TEXT("Sheet", "γ_{i}·C_{d} / C_{lim} ≤ 1.0 より C_{d} = C_{lim} / γ_{i}"),
             w.op(Box::CLim, r.cLim) + " / " + gammaIText(r.gammaI), Box::CD, r.cD, kChlorideUnit);
    // This is Cd / (γcl·Co) with Cd written out as Clim / γi. Clim = 1.2, γcl = 1.3, Co = 4.5 and
    // γi = 1.0 give 1.2 / 5.85 ≈ 0.2051.
    w.text("y", VORLA_TEXT("Sheet", "逆誤差関数の引数"), "y = C_{lim} / (γ_{cl}·C_{o}·γ_{i})",
           w.op(Box::CLim, r.cLim) + " / (" + w.op(Box::GammaCl, r.gammaCl) + " × " +
               w.op(Box::C0, r.c0) + " × " + gammaIText(r.gammaI) + ")",
           fixed4(t.note(Note::ErfcArgument)), kNoBox, "", t.note(Note::ErfcArgument));
    w.text("x", VORLA_TEXT("Sheet", "逆誤差関数の値"), "x = ierfc(y)",
           "ierfc(" + w.op4(t.note(Note::ErfcArgument)) + ")", fixed4(t.note(Note::ErfcRoot)),
           kNoBox, "", t.note(Note::ErfcRoot));
    w.text("c", VORLA_TEXT("Sheet", "構造物の設計かぶり"), "", "", integer(r.cover), kNoBox, "mm",
           r.cover);
    w.text("t", VORLA_TEXT("Sheet", "構造物の設計耐用年数"), "", "", integer(r.designLife), kNoBox,
           VORLA_TEXT("Sheet", "年"), r.designLife);
    // The same test as in the step. One flag drives the remark, the formula and the substituted
    // text, so the three agree with the factor already contained in diffD.
    const bool cracked = r.crackWithinLimit == 1;
    if (cracked) {
        w.remark(VORLA_TEXT("Sheet", "ひび割れが許容ひび割れ幅以下: D_{d} に 2/3 を乗じる"));
    }
    // The factor 0.1 turns the cover from mm into cm, as Dd is in cm² per year. With c = 50, x = 1
    // and t = 100 the row gives 5² / (1 × 4 × 100) = 0.0625, or about 0.0417 with the crack factor
    // of 2/3.
    w.result(
        "D_{d}", VORLA_TEXT("Sheet", "塩化物イオンの拡散係数の設計値"),
        std::string(VORLA_TEXT("Sheet", "C_{d} = γ_{cl}·C_{o}·(1 − erf(0.1·c / (2√(D_{d}·t)))) "
                                        "より D_{d} = ") "(0.1·c)² / (x²·4t)") +
            (cracked ? " × 2/3" : ""),
        "(0.1 × " + integer(r.cover) + ")² / (" + w.op4Term(t.note(Note::ErfcRoot)) + "² × 4 × " +
            integer(r.designLife) + ")" + (cracked ? " × 2/3" : ""),
        Box::DiffD, r.diffD, kDiffUnit);
    w.text("γ_{c}", VORLA_TEXT("Sheet", "コンクリートの材料係数"), "", "", fixed2(r.gammaC), kNoBox,
           "", r.gammaC);
    // Dd already includes the crack factor, so it must not be applied again here.
    w.result("D_{k}", VORLA_TEXT("Sheet", "塩化物イオンの拡散係数の特性値"),
             "D_{k} = D_{d} / γ_{c}", w.op(Box::DiffD, r.diffD) + " / " + w.op2(r.gammaC),
             Box::DiffK, r.diffK, kDiffUnit);
}

} // namespace vorla
