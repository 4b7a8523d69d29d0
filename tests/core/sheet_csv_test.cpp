// The CSV of the calculation sheet: RFC 4180 quoting of single fields, the full value behind
// bound and copy boxes, one table of fixed columns (byte order mark, CRLF, no ragged rows, the
// summary and the boxes in it), small values, kept rows, and the sheet before a run.
#include "sheet_runs.h"

#include "sheet/sheet_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The fields of each line of a CSV text (RFC 4180: quoted fields, doubled quotes, CRLF).
std::vector<std::vector<std::string>> csvRecords(std::string_view csv) {
    std::vector<std::vector<std::string>> records(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            records.back().push_back(std::move(field));
            field.clear();
            records.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    records.pop_back(); // after the last CRLF
    return records;
}

using Fields = std::vector<std::string>;

bool hasRecord(const std::vector<Fields>& records, const Fields& wanted) {
    return std::find(records.begin(), records.end(), wanted) != records.end();
}

// A box's ID as the CSV writes it.
std::string idOf(Box box) {
    return std::to_string(toInt(box));
}

std::string csvOf(SheetBench& s) {
    return calcSheetCsv(s.sheet(), s.b.record, [&](Box box) { return s.b.boxes.text(box); });
}

TEST(SheetCsv, IsOneTableOfFixedColumns) {
    SheetBench s;
    scriptTypicalRun(s.b);
    s.run();
    const std::string csv = csvOf(s);
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    for (std::size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 1)) {
        EXPECT_EQ(csv[at - 1], '\r');
    }
    const std::vector<Fields> records = csvRecords(std::string_view(csv).substr(3));
    ASSERT_GT(records.size(), 40u);
    EXPECT_EQ(records.front(),
              (Fields{"節", "記号", "意味", "式", "数値の代入", "結果", "値", "単位", "実行"}));
    for (const Fields& record : records) {
        EXPECT_EQ(record.size(), 9u) << record.front();
    }
    EXPECT_TRUE(
        hasRecord(records, {"<6．4．3>中性化速度", "判定", "中性化の照査", "γp·αp ≤ αk",
                            "γp·αp = 1.10 × 1.38 = 1.52 ≤ αk = 1.74 → OK", "OK", "", "", "1"}));
    EXPECT_TRUE(
        hasRecord(records, {"<2．3>塩化物イオン", "状態", "未照査（照査項目に選択されていません）",
                            "", "", "", "", "", "1"}));
    EXPECT_TRUE(hasRecord(records, {"照査結果のまとめ（照査比 = 左辺 ÷ 右辺）", "総合判定", "", "",
                                    "すべての項目が OK", "OK", "", "", "1"}));
    EXPECT_TRUE(hasRecord(records, {"結果の欄：中性化速度係数", idOf(Box::AlphaD), "αd　設計値", "",
                                    "", "1.74", "1.7391304347826086", "", "1"}));
    for (const Fields& record : records) {
        EXPECT_NE(record[1], idOf(kHiddenBox)) << "the hidden box";
    }
}

TEST(SheetCsv, SmallValuesInTheSpreadsheetsNotation) {
    SheetBench s;
    scriptWatertightness(s.b);
    s.run();
    const std::vector<Fields> records = csvRecords(csvOf(s));
    bool found = false;
    for (const Fields& record : records) {
        if (record[1] == "Kd") {
            found = true;
            EXPECT_EQ(record[5], "4.35e-10");
            EXPECT_EQ(record[7], "m/s");
        }
    }
    EXPECT_TRUE(found);
}

// A run from the middle: the sections it did not reach say which run they are from, and the
// boxes it did not write are left out rather than passed off as its own.
TEST(SheetCsv, KeptRowsNameTheirRunAndOldBoxesAreLeftOut) {
    SheetBench s;
    scriptTypicalRun(s.b);
    s.run();
    s.b.select(StepIndex::CarbRate);
    s.b.answer(showingOf("CarbRate", {}));
    s.run();
    const std::vector<Fields> records = csvRecords(csvOf(s));
    bool keptMark = false;
    bool newVerdict = false;
    for (const Fields& record : records) {
        EXPECT_NE(record[1], idOf(Box::AlphaD)) << "αd was written by the first run";
        if (record[0] == "<2．2>中性化速度") {
            EXPECT_EQ(record[8], "1") << record[1];
            keptMark = keptMark || (record[1] == "状態" && record[2] == "第1回の実行の結果");
        }
        if (record[0] == "<6．4．3>中性化速度" && record[1] == "判定") {
            EXPECT_EQ(record[8], "2");
            newVerdict = true;
        }
    }
    EXPECT_TRUE(keptMark);
    EXPECT_TRUE(newVerdict);
    EXPECT_TRUE(hasRecord(records, {"結果の欄：中性化速度係数", idOf(Box::VerdictCarbonation),
                                    "照査結果", "", "", "OK", "", "", "2"}));
}

TEST(SheetCsv, BeforeAnyRunTheRowsSaySo) {
    SheetRecorder recorder;
    VerificationRecord r;
    const std::string csv = calcSheetCsv(recorder.sheet(), r, {});
    EXPECT_NE(csv.find(std::string(kNoRunText)), std::string::npos);
}

} // namespace
} // namespace vorla::testing
