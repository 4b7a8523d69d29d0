// The inverse complementary error function: the exact doubles its steps give, the mirror of y
// and 2 - y, the results outside the domain, and its accuracy against a 50-digit reference.
#include "structure/ierfc.h"

#include <boost/math/special_functions/erf.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace vorla {
namespace {

using Reference = boost::multiprecision::cpp_bin_float_50;

struct ExactCase {
    double y;
    double x;
};

class IerfcValue : public ::testing::TestWithParam<ExactCase> {};

// The name of a case by its y, as a test name may spell it: 0.5 is "y0p5", 1e-10 "y1em10".
std::string exactCaseName(double y) {
    std::string name = "y" + (std::ostringstream() << y).str();
    for (char& ch : name) {
        ch = ch == '.' ? 'p' : ch == '-' ? 'm' : ch;
    }
    return name;
}

// The coefficients and the order of the operations fix every bit of the result.
TEST_P(IerfcValue, IsTheDoubleOfTheStatedSteps) {
    EXPECT_EQ(ierfc(GetParam().y), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(
    Points, IerfcValue,
    ::testing::Values(ExactCase{0.5, 0.47693627620446993}, ExactCase{0.1, 1.163087153676674},
                      ExactCase{0.01, 1.8213863677184496}, ExactCase{1e-10, 4.572824967389486},
                      ExactCase{1.5, -0.47693627620446993}, ExactCase{1.9, -1.1630871536766738},
                      ExactCase{1e-300, 26.209469960516124}),
    [](const auto& info) { return exactCaseName(info.param.y); });

TEST(Ierfc, GivesBackItsArgumentThroughErfc) {
    EXPECT_NEAR(std::erfc(ierfc(0.5)), 0.5, 4 * DBL_EPSILON * 0.5);
}

TEST(Ierfc, IsZeroAtOneOnlyToWithinRounding) {
    const double x = ierfc(1.0);
    EXPECT_NE(x, 0.0);
    EXPECT_LT(std::fabs(x), 2e-16);
}

// For 1 < y < 2 the difference 2 - y is exact, so y and 2 - y work on the same z.
TEST(Ierfc, IsOddAboutOneWhereTwoMinusYIsExact) {
    EXPECT_EQ(ierfc(1.5), -ierfc(0.5));
    for (int i = 1; i < 2000; ++i) {
        const double y = 1.0 + i / 2000.0;
        const double mirror = 2.0 - y;
        ASSERT_EQ(2.0 - mirror, y);
        EXPECT_EQ(ierfc(y), -ierfc(mirror)) << y;
    }
}

// 1.9 is not 2 - 0.1 in doubles: 2 - 1.9 is 0.10000000000000009, one step up from 0.1.
TEST(Ierfc, PairsWhoseDifferenceIsNotExactDifferInTheLastPlace) {
    ASSERT_NE(2.0 - 1.9, 0.1);
    EXPECT_EQ(ierfc(1.9), -ierfc(2.0 - 1.9));
    EXPECT_EQ(std::nextafter(-ierfc(0.1), 0.0), ierfc(1.9));
}

TEST(Ierfc, HasNoFiniteValueOutsideTheDomain) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double y : {0.0, -0.0, -1.0, 2.0, 2.5, inf, -inf, std::nan("")}) {
        EXPECT_FALSE(std::isfinite(ierfc(y))) << y;
    }
}

// Largest error against erfc_inv taken with 50 digits, over y spread through a band.
struct AccuracyBand {
    const char* name;
    double lo, hi;
    bool logSpread;
    bool fromTwo;       // lo and hi are distances 2 - y: the upper tail down to 2 - y = ε
    double maxUlps;     // in units of the last place of the exact root
    double maxAbsolute; // for the bands around y = 1, where the root goes through 0
};

double ulpOf(double x) {
    const double a = std::fabs(x);
    return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

class IerfcAccuracy : public ::testing::TestWithParam<AccuracyBand> {};

TEST_P(IerfcAccuracy, StaysWithinItsBound) {
    const AccuracyBand& band = GetParam();
    constexpr int kSamples = 400;
    double worstUlps = 0.0, worstAbsolute = 0.0, worstY = 0.0;
    for (int i = 0; i <= kSamples; ++i) {
        const double f = static_cast<double>(i) / kSamples;
        const double spread =
            band.logSpread
                ? std::exp(std::log(band.lo) + f * (std::log(band.hi) - std::log(band.lo)))
                : band.lo + f * (band.hi - band.lo);
        const double y = band.fromTwo ? 2.0 - spread : spread;
        if (!(y > 0.0 && y < 2.0)) {
            continue;
        }
        const Reference exact = boost::math::erfc_inv(Reference(y));
        const Reference error = abs(Reference(ierfc(y)) - exact);
        const double ulps = (error / ulpOf(exact.convert_to<double>())).convert_to<double>();
        if (ulps > worstUlps) {
            worstUlps = ulps;
            worstY = y;
        }
        worstAbsolute = std::max(worstAbsolute, error.convert_to<double>());
    }
    if (band.maxUlps > 0.0) {
        EXPECT_LE(worstUlps, band.maxUlps) << "at y = " << worstY;
    }
    EXPECT_LE(worstAbsolute, band.maxAbsolute);
}

constexpr double kAnyAbsolute = 1e-14;

INSTANTIATE_TEST_SUITE_P(
    WholeDomain, IerfcAccuracy,
    ::testing::Values(AccuracyBand{"FarLowerTail", DBL_MIN, 1e-100, true, false, 1.5, kAnyAbsolute},
                      AccuracyBand{"LowerTail", 1e-100, 0.01, true, false, 2.0, kAnyAbsolute},
                      AccuracyBand{"Lower", 0.01, 0.1, false, false, 2.5, kAnyAbsolute},
                      AccuracyBand{"LowerMiddle", 0.1, 0.5, false, false, 12.0, kAnyAbsolute},
                      AccuracyBand{"AroundOne", 0.5, 1.5, false, false, 0.0, 1.5e-15},
                      AccuracyBand{"UpperMiddle", 1.5, 1.9, false, false, 12.0, kAnyAbsolute},
                      AccuracyBand{"Upper", 1.9, 1.99, false, false, 2.5, kAnyAbsolute},
                      AccuracyBand{"UpperTail", DBL_EPSILON, 0.01, true, true, 2.5, kAnyAbsolute}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla
