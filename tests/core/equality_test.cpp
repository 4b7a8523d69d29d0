// Verdicts and table bounds at equality: a value exactly on a bound, or reached through
// arithmetic that rounds a few units in the last place off it, lands on the side the inputs
// mean; values exact in binary keep their order.
#include "sheet_runs.h"

#include "concrete/verdict.h"
#include "numbers/tolerant_compare.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vorla::testing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct VerdictCase {
    const char* name;
    double factored, limit;
    std::string_view verdict;
};

const VerdictCase kVerdicts[] = {
    {"ExactlyEqual", 2.0, 2.0, kVerdictOk},
    {"ExactlyAbove", 2.01, 2.0, kVerdictNg},
    {"ExactlyBelow", 1.99, 2.0, kVerdictOk},
    // 1.1 × 1.5 is 1.6500000000000001, one unit in the last place above 1.65.
    {"ProductOneUlpAbove", 1.1 * 1.5, 1.65, kVerdictOk},
    // 100 × (165 / 300) is 55.00000000000001.
    {"RatioOneUlpAbove", 100.0 * (165.0 / 300.0), 55.0, kVerdictOk},
    {"TinyValuesEqual", 1e-10 * 1.1, 1.1e-10, kVerdictOk},
    {"TinyValuesApart", 1.01e-10, 1e-10, kVerdictNg},
    {"ZeroAgainstZero", 0.0, 0.0, kVerdictOk},
    {"AboveZero", 1e-300, 0.0, kVerdictNg},
    {"InfinityAgainstItself", kInf, kInf, kVerdictOk},
    {"InfinityAgainstANumber", kInf, 1e300, kVerdictNg},
    {"NaN", kNaN, 1.0, kVerdictCannot},
};

class VerdictAtEquality : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictAtEquality, FollowsTheValuesTheInputsMean) {
    const VerdictCase& c = GetParam();
    EXPECT_EQ(verdictOf(c.factored, c.limit), c.verdict) << c.factored << " against " << c.limit;
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictAtEquality, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoundAtEquality, NaNIsOnNoSide) {
    EXPECT_FALSE(atMost(kNaN, 1.0));
    EXPECT_FALSE(above(kNaN, 1.0));
    EXPECT_FALSE(below(1.0, kNaN));
    EXPECT_FALSE(atLeast(1.0, kNaN));
}

// Whole runs whose inputs put a verdict or a table row exactly on a bound.
struct RunAtBound {
    const char* name;
    std::function<void(Bench&)> script;
    Box verdictBox;
    const char* verdict;
    StepIndex step;          // the section with the row below
    const char* symbol;      // its symbol
    const char* formulaHead; // the start of its formula: the table row that applied
};

// All items, verification: W = 165, C = 300 (w = 55 %), Emin cell 85, general structure,
// γc = 1.0, Ep from the standard conditions with γp = 1.0: γp·Ek = 85 = Ep.
void scriptMixOnTheBound(Bench& b) {
    scriptAllItems(b, 0, commonItemsOf("100", "50"), carbonationOf("1.15", 0));
}

// Carbonation only: c = 43, t = 100, γcb = 2 give αk = 33 / 20 = 1.65; a = 1.5, b = 0 give
// αp = 1.5, and γp = 1.1.
void scriptCarbonationOnTheBound(Bench& b) {
    b.answer(selectionOf(0, true, false, false, false));
    b.answer(commonItemsOf("100", "43"));
    b.answer(carbonationOf("2", 0));
    b.answer(strengthOf());
    b.answer(carbRateOf("1.1", "1.5", "0"));
}

const RunAtBound kRunsAtBound[] = {
    {"FreezeThawMixAtW55", scriptMixOnTheBound, Box::VerdictFreezeThaw, "OK", StepIndex::DynModulus,
     "E_{p}", "50 < w ≤ 55"},
    {"CarbonationAtAlphaK", scriptCarbonationOnTheBound, Box::VerdictCarbonation, "OK",
     StepIndex::CarbRate, "判定", "γ_{p}·α_{p} ≤ α_{k}"},
};

class RunAtEquality : public ::testing::TestWithParam<RunAtBound> {};

TEST_P(RunAtEquality, PassesAndTakesTheRowBelowTheBound) {
    const RunAtBound& c = GetParam();
    SheetBench s;
    const CalcSheet sheet = s.sheetAfter(c.script);
    EXPECT_EQ(s.b.boxes.text(c.verdictBox), c.verdict);
    const SheetRow* found = nullptr;
    for (const auto& section : sheet.sections) {
        if (section->step != c.step) {
            continue;
        }
        for (const SheetRow& row : section->rows) {
            if (row.symbol == c.symbol) {
                found = &row;
            }
        }
    }
    ASSERT_NE(found, nullptr) << c.symbol;
    EXPECT_TRUE(found->formula.starts_with(c.formulaHead)) << found->formula;
    EXPECT_EQ(found->substituted.find(" > "), std::string::npos) << found->substituted;
}

INSTANTIATE_TEST_SUITE_P(Runs, RunAtEquality, ::testing::ValuesIn(kRunsAtBound),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla::testing
