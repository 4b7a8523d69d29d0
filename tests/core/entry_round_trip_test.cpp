// The text an entry shows for a value it accepted must read again, so that a form filled from
// the record can be left with Next without retyping: the 15-digit text of the largest doubles
// would otherwise lie beyond the range of a double, and under a locale with a decimal comma
// (the toolkit takes the process locale from the environment) printf would write "0,55".
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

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
                      ShownCase{"SmallestSubnormal", 4.9406564584124654e-324,
                                "4.94065645841247e-324"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets the process locale to one whose decimal mark is a comma: an installed one, else one
// built with localedef into a temporary folder.
class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name)) {
                return;
            }
        }
        const std::filesystem::path dir =
            std::filesystem::path(::testing::TempDir()) / "vorla-comma-locale";
        std::filesystem::create_directories(dir);
        const std::string build =
            "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // Its status tells little (a warning still builds the locale); setlocale below does.
        const int status = std::system(build.c_str());
        static_cast<void>(status);
        setenv("LOCPATH", dir.c_str(), 1);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            unsetenv("LOCPATH");
            GTEST_SKIP() << "no locale with a decimal comma here, and localedef could not make one";
        }
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};

TEST_F(CommaLocale, TextsKeepThePointAndReadAgain) {
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(format32(1.745), "1.75");
    EXPECT_EQ(formatFixed("%4.2f", 20.0), "20.00");
    EXPECT_EQ(formatGeneral(0.55), "0.55");
    EXPECT_EQ(readNumber(formatGeneral(0.55)), 0.55);
    EXPECT_EQ(readNumber("0,55"), std::nullopt);
}

} // namespace
} // namespace vorla
