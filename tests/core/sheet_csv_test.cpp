// The CSV of the calculation sheet: RFC 4180 quoting of single fields, the full value behind
// bound and copy boxes, and the file's frame (byte order mark, CRLF, the sheet before a run).
#include "sheet_runs.h"

#include "sheet/sheet_csv.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

struct FieldCase {
    const char* name;
    const char* text;
    const char* field;
};

// A comma, a double quote or a line break forces the enclosing quotes, and a double quote inside
// is doubled. The full-width space and the apostrophe do not, and an empty text stays an empty
// field rather than a pair of quotes.
const FieldCase kFields[] = {
    {"Plain", "αd　設計値", "αd　設計値"},
    {"Comma", "a = 4.5, b = 0.14", "\"a = 4.5, b = 0.14\""},
    {"Quote", "f'ck \"24\"", "\"f'ck \"\"24\"\"\""},
    {"LineBreak", "1\r\n2", "\"1\r\n2\""},
    {"Empty", "", ""},
};

class CsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedOnlyWhenItMustBe) {
    EXPECT_EQ(csvField(GetParam().text), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Fields, CsvField, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

// The record holds αd = 20 / 11.5 unrounded, where a two-decimal box shows 1.74; the full value
// must give back the digits of the double.
TEST(SheetCsv, FullValuesOfBoundAndCopyBoxes) {
    VerificationRecord r;
    r.alphaD = 1.7391304347826086;
    r.gammaI = 1.1;
    r.designLife = 50;
    EXPECT_EQ(fullValueOfBox(Box::AlphaD, r), "1.7391304347826086");
    EXPECT_EQ(fullValueOfBox(Box::GammaIChloride, r), "1.1"); // a copy of γi
    EXPECT_EQ(fullValueOfBox(Box::DesignLifeChloride, r), "50");
    EXPECT_EQ(fullValueOfBox(Box::VerdictCarbonation, r), ""); // a text
}

TEST(SheetCsv, HasAByteOrderMarkCrlfLinesAndEveryBoxButTheHiddenOne) {
    SheetBench s;
    scriptTypicalRun(s.b);
    s.run();
    const std::string csv =
        calcSheetCsv(s.sheet(), s.b.record, [&](Box box) { return s.b.boxes.text(box); });
    // rfind from position 0 matches at the start or nowhere. Once the file is known to begin with
    // the mark, no line feed can sit at index 0 and csv[at - 1] below stays in range, hence the
    // ASSERT.
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBFID,", 0), 0u);
    std::size_t lines = 0;
    for (std::size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 1)) {
        EXPECT_EQ(csv[at - 1], '\r');
        ++lines;
    }
    EXPECT_GT(lines, 69u + 30u);
    // The wanted text stops before the last digits of αd, so rounding in the final places of the
    // computation cannot fail it.
    EXPECT_NE(csv.find("\r\n1001,中性化速度係数,αd　設計値,1.74,1.7391304347826"),
              std::string::npos);
    EXPECT_EQ(csv.find("\r\n1016,"), std::string::npos);
    EXPECT_NE(csv.find("\r\n<6．4．3>中性化速度,,判定,中性化の照査,γp·αp ≤ αk,"),
              std::string::npos);
    EXPECT_NE(csv.find("<2．3>塩化物イオン,未照査（照査項目に選択されていません）"),
              std::string::npos);
}

TEST(SheetCsv, BeforeAnyRunTheRowsSaySo) {
    SheetRecorder recorder;
    VerificationRecord r;
    const std::string csv = calcSheetCsv(recorder.sheet(), r, {});
    EXPECT_NE(csv.find(std::string(kNoRunText)), std::string::npos);
}

} // namespace
} // namespace vorla::testing
