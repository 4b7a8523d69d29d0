// The number texts without printf: the boxes' formats give printf's bytes (near ties and the
// sign of a negative value that rounds to zero included), the shortest text reads back to the
// same double with whole numbers in plain digits, and an entry that keeps numbers reads back
// exactly what its 15-digit text would.
#include "numbers/number_text.h"
#include "record/step_form.h"
#include "structure/carbonation_step.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace vorla {
namespace {

// The boxes' formats, and widths whose blanks fill a few places or more than a dozen.
constexpr const char* kFormats[] = {"%3.2f", "%4.2f", "%5.2f",  "%.1f",
                                    "%.15g", "%.6f",  "%10.3f", "%20.2f"};

std::string printed(const char* format, double v) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

// Values where a quick rounding would go wrong: ties and near ties in binary, the sign of
// a tiny negative value, the edge of plain digits, the largest and smallest doubles.
const std::vector<double> kEdgeValues{0.0,           -0.0,
                                      0.125,         0.375,
                                      2.675,         1.005,
                                      -1.005,        1.115,
                                      0.005,         0.015,
                                      -0.004,        -0.005,
                                      0.045,         1.45,
                                      -2.5,          0.05,
                                      1e-7,          -1e-300,
                                      9.995,         99.995,
                                      999.995,       1e15,
                                      1e15 - 0.5,    999999999999999.9,
                                      123456789.125, 4503599627370495.5,
                                      DBL_MAX,       -DBL_MAX,
                                      DBL_MIN,       4.9406564584124654e-324,
                                      1.74,          29.945454545454538,
                                      0.55};

// Random doubles of every magnitude from 1e-8 to 1e17, and decimals of two and three places
// with their neighbours, the values a box shows most.
std::vector<double> sampleValues() {
    std::vector<double> values = kEdgeValues;
    std::mt19937_64 random(20270101);
    std::uniform_real_distribution<double> exponent(-8.0, 17.0), unit(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(unit(random) * std::pow(10.0, exponent(random)));
        const double decimal = std::round(unit(random) * 1e6) / 1000.0 + 0.0005;
        values.push_back(decimal);
        values.push_back(std::nextafter(decimal, 1e300));
        values.push_back(std::nextafter(decimal, -1e300));
    }
    return values;
}

TEST(NumberTexts, FormatsGivePrintfsBytes) {
    for (const double v : sampleValues()) {
        for (const char* format : kFormats) {
            ASSERT_EQ(formatFixed(format, v), printed(format, v)) << format << " " << v;
        }
    }
    // A format read as a view ends where the view ends, not at the text's terminator.
    EXPECT_EQ(formatFixed(std::string_view("%5.2f%d").substr(0, 5), 1.5), " 1.50");
    EXPECT_EQ(formatFixed(std::string_view("%5.2f %d").substr(0, 6), 1.5), " 1.50 ");
}

TEST(NumberTexts, ShortestTextReadsBackWithWholeNumbersInPlainDigits) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c :
         {Case{1e6, "1000000"}, Case{-30.0, "-30"}, Case{0.1, "0.1"}, Case{-0.0, "-0"},
          Case{1e15, "1e+15"}, Case{1e300, "1e+300"}, Case{0.1 + 0.2, "0.30000000000000004"},
          Case{HUGE_VAL, "inf"}, Case{-HUGE_VAL, "-inf"}, Case{NAN, "nan"}}) {
        EXPECT_EQ(roundTripText(c.value), c.text);
    }
    for (const double v : sampleValues()) {
        const std::string text = roundTripText(v);
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << text;
    }
}

TEST(NumberTexts, KeptNumbersAreWhatTheEntryTextReadsBackAs) {
    std::vector<double> values = sampleValues();
    for (const double v : {0.1 + 0.2, 1.0 + 0.3 - 1e-16, 1.2999999999999998, 1e-320,
                           0.30000000000000004, 1.797693134862315e308, 123456789.123456789}) {
        values.push_back(v);
    }
    for (double v : values) {
        const FieldBinding entry = FieldBinding::numberEntry(CarbonationForm::kGammaCbEntry, v);
        const std::optional<double> kept = entryReadBack(entry);
        const std::optional<double> read = readNumber(entryTextOf(entry));
        ASSERT_EQ(kept.has_value(), read.has_value()) << v;
        if (kept) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*kept), std::bit_cast<std::uint64_t>(*read))
                << v;
        }
    }
}

} // namespace
} // namespace vorla
