// The inverse distribution functions deep in the tails, where FORM's iteration takes them: a
// value inside the distribution's range, never an exception out of the library.
#include "reliability/marginal.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace vorla::reliability
