// The sheet's section of the freeze–thaw step: the cell of the Emin table that was chosen,
// Ed = γi·Emin and Ek = γc·Ed, capped at 100.
#include "structure/freeze_thaw_sheet.h"

#include "record/message_template.h"
#include "record/translatable.h"
#include "sheet/section_builder.h"

#include <array>

namespace vorla {

namespace {

// The Emin table of the freeze–thaw form: its cells are numbered down each column.
constexpr std::array<const char*, 2> kEMinRows{VORLA_TEXT("Sheet", "しばしば水で飽和される場合"),
                                               VORLA_TEXT("Sheet", "普通の露出状態の場合")};
// The order must match the numbering of the form's cells: columns 0 and 1 are the severe
// conditions, 2 and 3 the mild ones, each pair with the thin section first.
constexpr std::array<const char*, 4> kEMinColumns{
    VORLA_TEXT("Sheet",
               "気象状況が激しい場合または凍結融解がしばしば繰り返される場合・断面が薄い場合"),
    VORLA_TEXT("Sheet",
               "気象状況が激しい場合または凍結融解がしばしば繰り返される場合・断面が一般の場合"),
    VORLA_TEXT("Sheet",
               "気象作用が激しくない場合、氷点下の気温になることがまれな場合・断面が薄い場合"),
    VORLA_TEXT("Sheet",
               "気象作用が激しくない場合、氷点下の気温になることがまれな場合・断面が一般の場合"),
};

} // namespace

// Shows the chosen table cell, then Ed and Ek as the step stored them in the record. The trace is
// needed only to tell whether Ek was capped.
void writeFreezeThaw(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption(VORLA_TEXT("Sheet", "E_{min} から E_{k} まで"));
    const int cell = r.eMinChoice;
    // Two rows by four columns make 8 cells. Without a valid choice the Emin row is left out,
    // while the rows below it are still written.
    if (cell >= 0 && cell < 8) {
        // Cells are counted down each column, so the remainder is the row and the quotient the
        // column: cell 5 is row 1, column 2.
        const auto row = static_cast<std::size_t>(cell % 2);
        const auto column = static_cast<std::size_t>(cell / 2);
        w.result("E_{min}", VORLA_TEXT("Sheet", "相対動弾性係数の最小限界値"),
                 fillTemplate(VORLA_TEXT("Sheet", "表の欄: {row}／{column}"),
                              {{"row", kEMinRows[row]}, {"column", kEMinColumns[column]}}),
                 "", Box::EMin, r.eMin, "%");
    }
    w.text("γ_{i}", VORLA_TEXT("Sheet", "構造物係数"), "", "", gammaIText(r.gammaI), kNoBox, "",
           r.gammaI);
    // Ed stands in the denominator of the condition, so γi raises it above Emin, where a limit on
    // a depth or concentration is divided by γi.
    w.result("E_{d}", VORLA_TEXT("Sheet", "相対動弾性係数の設計値"),
             VORLA_TEXT("Sheet", "γ_{i}·E_{min} / E_{d} ≤ 1.0 より E_{d} = γ_{i}·E_{min}"),
             gammaIText(r.gammaI) + " × " + w.op(Box::EMin, r.eMin), Box::ModD, r.modD, "%");
    w.text("γ_{c}", VORLA_TEXT("Sheet", "コンクリートの材料係数"), "", "", fixed2(r.gammaC), kNoBox,
           "", r.gammaC);
    std::string substituted = w.op2(r.gammaC) + " × " + w.op(Box::ModD, r.modD);
    // modK already holds 100 in this case, so the text must show the cut: γc = 1.3 and Ed = 85
    // give 110.5, written as "> 100 → 100".
    if (w.trace().note(Note::ModulusCapped) == 1.0) {
        substituted += " > 100 → 100";
        w.remark(VORLA_TEXT("Sheet", "γ_{c}·E_{d} が 100 を超えるため E_{k} = 100"));
    }
    w.result("E_{k}", VORLA_TEXT("Sheet", "相対動弾性係数の特性値"), "E_{k} = γ_{c}·E_{d} ≤ 100",
             substituted, Box::ModK, r.modK, "%");
}

} // namespace vorla
