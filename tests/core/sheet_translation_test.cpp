// The sheet through a catalogue: a text with a whole translation, a filled text by its places
// and pieces, a text the catalogue lacks, and the sheet of a run kept byte for byte without one.
#include "sheet_runs.h"

#include "sheet/sheet_csv.h"
#include "sheet/sheet_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace vorla::testing {
namespace {

// A small catalogue keyed by context and source; a text it lacks comes back as it is.
SheetTranslation catalogue() {
    static const std::map<std::pair<std::string, std::string>, std::string> kTexts{
        {{"Sheet", "構造物係数"}, "structure factor"},
        {{"Sheet", "しばしば水で飽和される場合"}, "often saturated with water"},
        {{"Sheet", "普通ポルトランドセメント: a = 4.5"}, "OPC: a = 4.5"},
        {{"StepTree", "共通事項"}, "Common items"},
        {{"SheetWords", "より"}, "hence"},
        {{"SheetWords", "（計算値 "}, " (calculated "},
        {{"SheetWords", "（"}, " ("},
        {{"SheetWords", "）"}, ")"},
        {{"SheetWords", "："}, ": "},
        {{"SheetWords", "／"}, " / "},
        {{"SheetWords", "中性化"}, "carbonation"},
    };
    return [](const char* context, std::string_view source) {
        const auto found = kTexts.find({context, std::string(source)});
        return found == kTexts.end() ? std::string(source) : found->second;
    };
}

struct TextCase {
    const char* name;
    const char* text;
    const char* english;
};

const TextCase kTexts[] = {
    {"Whole", "構造物係数", "structure factor"},
    {"WordsOfAFormula", "γ_{i}·y_{d} ≤ 1.0 より y_{d} = y_{lim}",
     "γ_{i}·y_{d} ≤ 1.0 hence y_{d} = y_{lim}"},
    // "（計算値 " before "（": the longest piece first.
    {"LongestPieceFirst", "W/C = 0.56（計算値 0.5655）", "W/C = 0.56 (calculated 0.5655)"},
    {"PlaceAfterASeparator", "表の欄: しばしば水で飽和される場合／x",
     "表の欄: often saturated with water / x"},
    {"RestAfterASeparator", "初期値: 普通ポルトランドセメント: a = 4.5", "初期値: OPC: a = 4.5"},
    {"ItemAndPiece", "中性化：信頼性", "carbonation: 信頼性"},
    {"Symbols", "α_{d} = y_{d} / (γ_{cb}·√t)", "α_{d} = y_{d} / (γ_{cb}·√t)"},
};

class SheetTextTranslation : public ::testing::TestWithParam<TextCase> {};

TEST_P(SheetTextTranslation, TranslatesWholesPlacesAndPieces) {
    EXPECT_EQ(translatedSheetText(GetParam().text, catalogue()), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetTextTranslation, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a catalogue, and with one that lacks every text, the sheet and its CSV are the
// Japanese ones byte for byte.
TEST(SheetTranslation, WithoutACatalogueTheSheetStaysByteIdentical) {
    SheetBench bench;
    const CalcSheet sheet = bench.allItemsSheet(0);
    const SheetTranslation none = [](const char*, std::string_view s) { return std::string(s); };
    const VerificationRecord record;
    const std::string csv = calcSheetCsv(sheet, record, {});
    for (const SheetTranslation& translate : {SheetTranslation{}, none}) {
        EXPECT_EQ(calcSheetCsv(translatedSheet(sheet, translate), record, {}, translate), csv);
    }
}

// The section titles are the tree's items: translated under its context.
TEST(SheetTranslation, SectionTitlesTakeTheTreesTexts) {
    SheetBench bench;
    const CalcSheet english = translatedSheet(bench.allItemsSheet(0), catalogue());
    const auto common =
        std::find_if(english.sections.begin(), english.sections.end(),
                     [](const auto& s) { return s->step == StepIndex::CommonItems; });
    ASSERT_NE(common, english.sections.end());
    EXPECT_EQ((*common)->title, "Common items");
}

} // namespace
} // namespace vorla::testing
