// What the reliability analysis' result becomes on the screen and on the sheet: the charts drop
// what their axes cannot hold (β = ±∞, Pf = 0 on the logarithmic axis) instead of failing,
// say why a chart is not drawn, and the sheet's section writes the inputs with their
// parameters, the method and the results at t.
#include "charts/reliability_charts.h"
#include "sheet/reliability_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vorla {
namespace {

using reliability::Distribution;
using reliability::LimitState;
using reliability::Method;
using reliability::RandomInput;
using reliability::Result;
using reliability::Spread;

// Builds one analysis result by hand and follows it to its two outputs, the four charts and the
// sheet's section, without running any analysis. Tests change single members of that result, such
// as the cancelled flag or the convergence flag, to reach the other branches. Because nothing
// recomputes the result, members that depend on each other have to be changed together. The small
// text functions for β, Pf and life are checked on their own in a table of cases.
constexpr double kInf = std::numeric_limits<double>::infinity();

// A carbonation result over τ = 0, 50, 100, 150 with t = 100: Pf 0 at τ = 0 (β = ∞), β beyond
// the axis at τ = 50.
Result carbonationResult(Method method) {
    Result r;
    r.method = method;
    r.samples = 1000;
    r.seed = 3;
    r.designLife = 100;
    r.targetBeta = 1.3;
    r.times = {0, 50, 100, 150};
    reliability::ItemResult item;
    item.item = LimitState::Carbonation;
    item.pf = {0.0, 1e-12, 0.0228, 0.1};
    item.beta = {kInf, 7.03, 2.0, 1.28};
    // Along τ the interval has no width; only the values at t below get a lower and an upper bound
    // that differ from Pf.
    item.pfLow = item.pfHigh = item.pf;
    item.pfAtT = 0.0228;
    item.betaAtT = 2.0;
    item.pfLowAtT = 0.02;
    item.pfHighAtT = 0.026;
    item.meetsTarget = true;
    // Pf reaches 0.05 between τ = 100 and 150, so the 5 % percentile is finite. It is only 0.1 at
    // the last time, so the 50 % and 95 % percentiles lie beyond the range and are infinite.
    item.p5 = 120;
    item.p50 = kInf;
    item.p95 = kInf;
    // FORM draws no samples, so its histogram stays empty. For sampling, the counts and the rest
    // beyond the last bin must add up to the samples: 0 + 20 + 80 + 900 = 1000.
    if (method != Method::Form) {
        item.histogram.binWidth = 50;
        item.histogram.counts = {0, 20, 80};
        item.histogram.beyond = 900;
    }
    // The members are the field, its value at the design point, its standardised value and its α
    // factor, the last being what the sensitivity chart shows.
    item.designPoint = {{"cover", 21.0, -1.6, 0.8}, {"alphaP", 1.8, 1.2, -0.6}};
    item.formConverged = true;
    r.items.push_back(item);
    return r;
}

// The reference points into the array passed in. Callers that pass a temporary must copy the chart
// in the same statement, as the tests below do, or it would dangle.
const Chart& chartOf(const std::array<Chart, 4>& charts, ChartId id) {
    return *std::find_if(charts.begin(), charts.end(), [id](const Chart& c) { return c.id == id; });
}

TEST(ReliabilityCharts, AreNotDrawnWithAReasonForACancelledRunOrNoItem) {
    Result cancelled = carbonationResult(Method::MonteCarlo);
    // The items stay in place here, so the flag alone has to keep a partly sampled result from
    // being drawn.
    cancelled.cancelled = true;
    Result none = carbonationResult(Method::MonteCarlo);
    none.items.clear();
    for (const Result& r : {cancelled, none}) {
        for (const Chart& c : reliabilityCharts(r)) {
            EXPECT_EQ(c.state, ChartState::NotVerified) << c.title;
            EXPECT_FALSE(c.reason.empty());
            EXPECT_TRUE(c.curves.empty() && c.bars.empty());
        }
    }
}

TEST(ReliabilityCharts, BetaKeepsTheFinitePointsOnItsAxisAndTheTargetLine) {
    const Chart c = chartOf(reliabilityCharts(carbonationResult(Method::MonteCarlo)),
                            ChartId::ReliabilityIndex);
    ASSERT_TRUE(c.drawn()) << c.reason;
    ASSERT_EQ(c.curves.size(), 1u);
    const std::vector<ChartPoint> expected{{100, 2.0}, {150, 1.28}};
    EXPECT_EQ(c.curves[0].points, expected); // ∞ at 0 and 7.03 at 50 left out
    const auto target = std::find_if(c.lines.begin(), c.lines.end(),
                                     [](const ChartLine& l) { return l.role == LineRole::Limit; });
    ASSERT_NE(target, c.lines.end());
    EXPECT_EQ(target->value, 1.3);
    // The axis must cover the points that are kept, 1.28 to 2.0, whatever round limits it chooses.
    EXPECT_LE(c.yAxis.min, 1.28);
    EXPECT_GE(c.yAxis.max, 2.0);
}

TEST(ReliabilityCharts, PfLeavesOutZerosAndTheTinyOnTheLogarithmicAxis) {
    const Chart c = chartOf(reliabilityCharts(carbonationResult(Method::MonteCarlo)),
                            ChartId::FailureProbability);
    ASSERT_TRUE(c.drawn()) << c.reason;
    EXPECT_TRUE(c.yAxis.logarithmic);
    // A logarithmic axis has no place for 0, so its lower end must stay positive.
    EXPECT_GT(c.yAxis.min, 0.0);
    EXPECT_LE(c.yAxis.min, 0.0228);
    ASSERT_EQ(c.curves.size(), 1u);
    // Pf = 0 at τ = 0 and 1e-12 at τ = 50, below the axis' floor of 1e-10, are left out.
    const std::vector<ChartPoint> expected{{100, 0.0228}, {150, 0.1}};
    EXPECT_EQ(c.curves[0].points, expected);
}

TEST(ReliabilityCharts, HistogramIsAStaircaseOfTheSamplesShareAndNotDrawnForForm) {
    const Chart mc = chartOf(reliabilityCharts(carbonationResult(Method::MonteCarlo)),
                             ChartId::DepassivationTime);
    ASSERT_TRUE(mc.drawn()) << mc.reason;
    // Each bin gives a point at its start and its end, at its share in percent: 20 of 1000 is 2
    // and 80 of 1000 is 8. The extra points at the two ends bring the line down to 0.
    const std::vector<ChartPoint> expected{{0, 0},   {0, 0},   {50, 0},  {50, 2},
                                           {100, 2}, {100, 8}, {150, 8}, {150, 0}};
    EXPECT_EQ(mc.curves.at(0).points, expected); // % of 1000 samples per bin of 50 years
    EXPECT_NE(mc.notes.at(0).find("90.00 %"), std::string::npos); // beyond 1.5 t

    const Chart form =
        chartOf(reliabilityCharts(carbonationResult(Method::Form)), ChartId::DepassivationTime);
    // NotDrawable, unlike the NotVerified of a cancelled run: the result is complete, but FORM has
    // no samples to count.
    EXPECT_EQ(form.state, ChartState::NotDrawable);
    EXPECT_FALSE(form.reason.empty());
}

TEST(ReliabilityCharts, SensitivityBarsAreTheAlphaFactorsByInput) {
    Result r = carbonationResult(Method::Form);
    Chart c = chartOf(reliabilityCharts(r), ChartId::Sensitivity);
    ASSERT_TRUE(c.drawn()) << c.reason;
    ASSERT_EQ(c.bars.size(), 2u);
    // The label joins the input's symbol with the limit state, which keeps bars of the same input
    // apart when there are several items.
    EXPECT_EQ(c.bars[0].label, "c（中性化）");
    EXPECT_EQ(c.bars[0].value, 0.8);
    EXPECT_EQ(c.bars[1].label, "αp（中性化）");
    EXPECT_EQ(c.bars[1].value, -0.6);

    // The design point is still filled in, so the chart has to go by the flag and not by whether
    // there are factors to draw.
    r.items[0].formConverged = false;
    c = chartOf(reliabilityCharts(r), ChartId::Sensitivity);
    EXPECT_EQ(c.state, ChartState::NotDrawable);
    EXPECT_NE(c.reason.find("収束"), std::string::npos);
}

// The text is a function so that the call under test runs inside the test body and not while the
// cases are being registered.
struct TextCase {
    const char* name;
    std::function<std::string()> text;
    const char* expected;
};

class ReliabilityTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReliabilityTexts, Read) {
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// An infinite β keeps its sign, and exact probabilities of 0 and 1 are written without decimals.
// Other Pf keep three significant digits, so 1.234e-5 becomes 1.23e-05 and 0.05123 becomes 0.0512.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReliabilityTexts,
    ::testing::Values(TextCase{"BetaOfPf0", [] { return betaText(kInf); }, "∞"},
                      TextCase{"BetaOfPf1", [] { return betaText(-kInf); }, "-∞"},
                      TextCase{"Beta", [] { return betaText(1.2345); }, "1.23"},
                      TextCase{"Pf0", [] { return pfText(0.0); }, "0"},
                      TextCase{"Pf1", [] { return pfText(1.0); }, "1"},
                      TextCase{"PfSmall", [] { return pfText(1.234e-5); }, "1.23e-05"},
                      TextCase{"Pf", [] { return pfText(0.05123); }, "0.0512"},
                      TextCase{"LifeBeyond", [] { return lifeText(kInf); }, "1.5t より後"},
                      TextCase{"Life", [] { return lifeText(23.114); }, "23.11 年"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The symbol must match exactly, the meaning only in part, and the first such row wins. An empty
// meaning therefore matches on the symbol alone. The pointer is valid as long as the section's
// rows are, and is null when no row matches.
const SheetRow* rowOf(const SheetSection& s, std::string_view symbol, std::string_view meaning) {
    for (const SheetRow& r : s.rows) {
        if (r.symbol == symbol && r.meaning.find(meaning) != std::string::npos) {
            return &r;
        }
    }
    return nullptr;
}

TEST(ReliabilitySection, WritesTheInputsTheMethodAndTheResultsAtT) {
    VerificationRecord record;
    record.cover = 30;
    // Without a mean of its own the input takes the record's value, here the cover of 30 set
    // above, and its row says so. alphaP has its own mean of 1.5 and gets no such note.
    RandomInput cover{"cover", Distribution::Normal, std::nullopt, Spread::Sd, 8.0};
    RandomInput alphaP{"alphaP", Distribution::Lognormal, 1.5, Spread::Cov, 0.25};
    // A uniform input is described by its bounds 1.0 and 2.0; the spread of 0 before them does not
    // appear in its row.
    RandomInput cLim{"cLim", Distribution::Uniform, std::nullopt, Spread::Sd, 0, 1.0, 2.0};
    const SheetSection s =
        reliabilitySection(carbonationResult(Method::MonteCarlo), {cover, alphaP, cLim}, record);
    EXPECT_EQ(s.title, "信頼性解析");
    EXPECT_EQ(s.state, SectionState::Computed);

    const SheetRow* method = rowOf(s, "", "解析方法");
    ASSERT_TRUE(method);
    EXPECT_EQ(method->formula, "モンテカルロ法（MC）");
    ASSERT_TRUE(rowOf(s, "N", "標本数"));
    EXPECT_EQ(rowOf(s, "N", "標本数")->result, "1000");

    struct Expected {
        const char* symbol;
        const char* meaning;
        const char* parameters;
        const char* distribution;
    };
    for (const Expected& e : {
             Expected{"c", "設計かぶり（平均値は照査の値）", "μ = 30、σ = 8", "正規分布"},
             Expected{"α_{p}", "中性化速度係数の予測値", "μ = 1.5、V = 0.25", "対数正規分布"},
             Expected{"C_{lim}", "鋼材腐食発生限界濃度", "[a, b] = [1, 2]", "一様分布"},
         }) {
        const SheetRow* r = rowOf(s, e.symbol, e.meaning);
        ASSERT_TRUE(r) << e.symbol;
        EXPECT_EQ(r->formula, e.distribution) << e.symbol;
        EXPECT_EQ(r->substituted, e.parameters) << e.symbol;
    }
    EXPECT_EQ(rowOf(s, "C_{lim}", "")->meaning, "鋼材腐食発生限界濃度"); // no mean for uniform

    const SheetRow* beta = rowOf(s, "β(t)", "中性化");
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->substituted, "2.00 ≧ β_{T} = 1.30 → 目標を満たす");
    EXPECT_EQ(beta->result, "2.00");
    ASSERT_TRUE(rowOf(s, "", "95 % 信頼区間"));
    EXPECT_EQ(rowOf(s, "τ_{5}", "中性化")->result, "120.00");
    // An infinite percentile is written as the end of the range it passed, 1.5 · 100 = 150.
    EXPECT_EQ(rowOf(s, "τ_{50}", "中性化")->result, "> 150"); // beyond 1.5 t
}

TEST(ReliabilitySection, FormHasNoSamplesNorInterval) {
    Result r = carbonationResult(Method::Form);
    // β and the verdict are set together so that they agree: 1.0 is below the target of 1.3.
    r.items[0].betaAtT = 1.0;
    r.items[0].meetsTarget = false;
    const SheetSection s = reliabilitySection(r, {}, VerificationRecord{});
    // The result still carries 1000 samples and an interval at t, so these rows are left out
    // because of the method and not for want of values.
    EXPECT_FALSE(rowOf(s, "N", "標本数"));
    EXPECT_FALSE(rowOf(s, "", "95 % 信頼区間"));
    EXPECT_NE(rowOf(s, "β(t)", "中性化")->substituted.find("目標を満たさない"), std::string::npos);
    // The empty list of inputs must be stated in a remark, as no input row would otherwise tell
    // the reader that nothing was random.
    EXPECT_NE(std::find_if(s.remarks.begin(), s.remarks.end(),
                           [](const std::string& m) {
                               return m.find("確率変数とした入力値はありません") !=
                                      std::string::npos;
                           }),
              s.remarks.end());
}

} // namespace
} // namespace vorla
