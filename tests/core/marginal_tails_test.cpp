// The inverse distribution functions deep in the tails, where FORM's iteration takes them: a
// value inside the distribution's range, never an exception out of the library; and the
// standard normal quantile of the samples against Boost's in long double, in each of its
// three pieces and at their joins.
#include "reliability/marginal.h"

#include <boost/math/distributions/normal.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vorla::reliability {
namespace {

struct TailCase {
    const char* name;
    double u;
};

class BetaTail : public ::testing::TestWithParam<TailCase> {};

// The cover of the fuzzer's finding: beta on [21, 60] mm with mean 43 and sd 7.
TEST_P(BetaTail, StaysWithinItsBounds) {
    RandomInput cover;
    cover.field = "cover";
    cover.distribution = Distribution::Beta;
    cover.spreadKind = Spread::Sd;
    cover.spread = 7.0;
    cover.lower = 21.0;
    cover.upper = 60.0;
    const Marginal marginal(cover, 43.0);
    const double value = marginal.fromStandardNormal(GetParam().u);
    EXPECT_GE(value, 21.0);
    EXPECT_LE(value, 60.0);
}

INSTANTIATE_TEST_SUITE_P(Far, BetaTail,
                         ::testing::Values(TailCase{"SubnormalLowerTail", -37.7},
                                           TailCase{"BeyondTheLowerTail", -40.0},
                                           TailCase{"FarUpperTail", 37.7},
                                           TailCase{"BeyondTheUpperTail", 40.0},
                                           TailCase{"Median", 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuantileCase {
    const char* name;
    double p;
};

class NormalQuantile : public ::testing::TestWithParam<QuantileCase> {};

// Within a few units in the last place of the long double quantile, and β of a Pf of p the
// same number negated.
TEST_P(NormalQuantile, AgreesWithTheLongDoubleQuantile) {
    const double p = GetParam().p;
    const boost::math::normal_distribution<long double> standard;
    const double exact = static_cast<double>(boost::math::quantile(standard, (long double)p));
    const double ulp = std::numeric_limits<double>::epsilon() * std::fabs(exact);
    EXPECT_NEAR(standardNormalQuantile(p), exact, 4.0 * ulp + 1e-300);
    EXPECT_EQ(betaOfPf(p), -standardNormalQuantile(p));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, NormalQuantile,
    ::testing::Values(QuantileCase{"Median", 0.5}, QuantileCase{"NearTheMedian", 0.5 + 1e-9},
                      QuantileCase{"Central", 0.3}, QuantileCase{"CentralJoinBelow", 0.075},
                      QuantileCase{"CentralJoinAbove", 0.925}, QuantileCase{"NearTail", 0.07},
                      QuantileCase{"NearTailUpper", 0.975}, QuantileCase{"NearTailDeep", 2e-11},
                      QuantileCase{"FarTailJoin", 1.3887943864964021e-11},
                      QuantileCase{"FarTail", 1e-100}, QuantileCase{"SmallestNormal", 2.2e-308},
                      QuantileCase{"Subnormal", 5e-320}, QuantileCase{"UpperTail", 1.0 - 1e-12}),
    [](const auto& info) { return std::string(info.param.name); });

// The ends: −∞ and +∞ at 0 and 1, nothing for a p outside [0, 1].
TEST(NormalQuantile, EndsAndOutside) {
    EXPECT_EQ(standardNormalQuantile(0.0), -INFINITY);
    EXPECT_EQ(standardNormalQuantile(1.0), INFINITY);
    EXPECT_TRUE(std::isnan(standardNormalQuantile(-0.1)));
    EXPECT_TRUE(std::isnan(standardNormalQuantile(1.5)));
    EXPECT_TRUE(std::isnan(standardNormalQuantile(NAN)));
    EXPECT_EQ(betaOfPf(0.0), INFINITY);
    EXPECT_EQ(betaOfPf(1.0), -INFINITY);
}

} // namespace
} // namespace vorla::reliability
