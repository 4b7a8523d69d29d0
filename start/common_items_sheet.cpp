// The sheet's section of the common items: the values as the step wrote them into the boxes,
// with the choice that gave ck, γi and γc.
#include "start/common_items_sheet.h"

#include "record/translatable.h"
#include "sheet/section_builder.h"
#include <array>

namespace vorla {

void writeCommonItems(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption(VORLA_TEXT("Sheet", "設計耐用年数、かぶり、構造物係数と材料係数"));
    w.text("t", VORLA_TEXT("Sheet", "構造物の設計耐用年数"), "", "", integer(r.designLife),
           Box::DesignLife, VORLA_TEXT("Sheet", "年"), r.designLife);
    w.text("c", VORLA_TEXT("Sheet", "構造物の設計かぶり"), "", "", integer(r.cover), Box::Cover,
           "mm", r.cover);
    // Only the value 1 selects the chloride wording. The step accepts nothing but 0 and 1, so the
    // other wording stands for 0.
    const bool chloride = r.selChloride == 1;
    w.text("c_{k}", VORLA_TEXT("Sheet", "中性化残り"),
           chloride ? VORLA_TEXT("Sheet", "塩化物イオンの照査あり: c_{k} = 25 mm")
                    : VORLA_TEXT("Sheet", "塩化物イオンの照査なし: c_{k} = 10 mm"),
           "", integer(r.carbRemain), Box::CarbRemain, "mm", r.carbRemain);
    // The row prints its verdict without testing it, so it holds only for a record whose cover has
    // passed the step's check.
    w.text("c > c_{k}", VORLA_TEXT("Sheet", "設計かぶりの確認"), "c > c_{k}",
           integer(r.cover) + " > " + w.shown(Box::CarbRemain, r.carbRemain),
           VORLA_TEXT("Sheet", "満足"));
    // The wording depends on an exact match with 1.1, the literal the step stores for an important
    // structure.
    w.text("γ_{i}", VORLA_TEXT("Sheet", "構造物係数"),
           r.gammaI == 1.1 ? VORLA_TEXT("Sheet", "重要構造物: γ_{i} = 1.1")
                           : VORLA_TEXT("Sheet", "一般: γ_{i} = 1.0"),
           "", gammaIText(r.gammaI), Box::GammaI, "", r.gammaI);
    static constexpr std::array<const char*, 4> kGammaC{
        VORLA_TEXT("Sheet", "手動入力"),
        VORLA_TEXT("Sheet", "設計箇所が構造物の上面の部位: γ_{c} = 1.3"),
        VORLA_TEXT("Sheet", "設計箇所が構造物の上面以外の部位: γ_{c} = 1.0"),
        VORLA_TEXT("Sheet", "品質に差が生じない場合: γ_{c} = 1.0"),
    };
    // Choice 0 is the manual entry, for which the text names no value; the number always comes
    // from gammaC. Choices 2 and 3 both lead to 1.0 and differ only in the reason printed.
    const int choice = r.gammaCChoice;
    w.result("γ_{c}", VORLA_TEXT("Sheet", "コンクリートの材料係数"),
             choice >= 0 && choice < 4 ? kGammaC[static_cast<std::size_t>(choice)] : "", "",
             Box::GammaC, r.gammaC);
}

} // namespace vorla
