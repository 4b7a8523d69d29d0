// The text an entry shows for a value it accepted must read again, so that a form filled from
// the record can be left with Next without retyping: the 15-digit text of the largest doubles
// would otherwise lie beyond the range of a double.
#include "sequencing/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace vorla {
namespace {

struct ShownCase {
    const char* name;
    double value;
    const char* shown;
};

class ShownText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, ReadsAgainAndShowsTheSame) {
    const ShownCase& c = GetParam();
    const std::string shown = formatGeneral(c.value);
    EXPECT_EQ(shown, c.shown);
    const std::optional<double> again = readNumber(shown);
    ASSERT_TRUE(again.has_value()) << shown;
    EXPECT_EQ(formatGeneral(*again), shown);
}

INSTANTIATE_TEST_SUITE_P(
    LargestAndSmallest, ShownText,
    ::testing::Values(ShownCase{"Largest", DBL_MAX, "1.79769313486231e+308"},
                      ShownCase{"LargestNegative", -DBL_MAX, "-1.79769313486231e+308"},
                      ShownCase{"RoundingUpTo232", 1.797693134862315e308, "1.79769313486231e+308"},
                      ShownCase{"Below232", 1.79769313486231e308, "1.79769313486231e+308"},
                      ShownCase{"Ordinary", 1.15, "1.15"},
                      ShownCase{"SumOfTenths", 0.1 + 0.2, "0.3"},
                      ShownCase{"Subnormal", 1e-320, "9.99988867182683e-321"},
                      ShownCase{"SmallestSubnormal", 4.9406564584124654e-324, "4.94065645841247e-324"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla
