// Every number on the sheet can be checked by hand: the printed arithmetic is read back, each
// substitution of the typical run, of the all-items runs of both methods and of a run with
// realistic watertightness inputs gives its printed result within one unit of the last digit,
// small values carry three significant digits, and a demanded W/C is rounded down.
#include "sheet_runs.h"

#include "numbers/significant_text.h"
#include "sheet/substitution_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vorla::testing {
namespace {

// One printed expression with the value a direct calculation in double gives for it, so the parser
// is tested against arithmetic that does not pass through it.
struct PrintedCase {
    const char* text;
    double value;
};

// The texts use the signs of the sheet, not those of C++: U+2212 for minus, ×, √, superscript
// digits and, in the last case, no-break spaces around the slash. Negative numbers stand in
// parentheses where they follow an operator or are squared as a whole, which is why the second and
// third cases differ in sign.
const PrintedCase kPrinted[] = {
    {"24.00 × 1.197", 28.728},
    {"(−0.2371)² × 4 × 100", 0.05621641 * 400},
    {"−0.2371²", -0.05621641}, // the square binds first, as a reader takes it
    {"4.50 × 0.55² + 0.14 × 0.55 + (−8.47) + 7.0", 4.5 * 0.3025 + 0.077 - 8.47 + 7.0},
    {"3.15 × 10^(−0.0318)", 3.15 * std::pow(10.0, -0.0318)},
    {"4.35 × 10⁻¹⁰", 4.35e-10},
    {"1.00 × 1.00 × 10⁻¹⁰", 1e-10},
    {"1 / (1 − 1.645 × 10.00 / 100)", 1.0 / (1.0 - 0.1645)},
    {"(√1.9797 − 0.14) / (2 × 4.50)", (std::sqrt(1.9797) - 0.14) / 9.0},
    {"0.14² − 4 × 4.50 × ((7.4983 + (−8.47)) − log 1.3761)",
     0.0196 - 18.0 * ((7.4983 - 8.47) - std::log10(1.3761))},
    {"ierfc(1.0000)", 0.0},
    {"√100", 10.0},
    {"(100 − 93.50) × 1/3 + 50", 6.5 / 3.0 + 50.0},
    {"20.00\u00A0/\u00A011.50", 20.0 / 11.5},
};

TEST(PrintedArithmetic, ReadsAsAHandCalculationDoes) {
    for (const PrintedCase& c : kPrinted) {
        const std::optional<double> v = evaluatePrinted(c.text);
        // The assertion ends the test on an unreadable text, because the next line dereferences
        // the optional.
        ASSERT_TRUE(v.has_value()) << c.text;
        // The tolerance is relative above 1 and absolute below it: 28.728 may be off by about
        // 2.9e-11, while ierfc(1.0000), expected to be 0, still has 1e-12 to spare, where a purely
        // relative bound would allow nothing.
        EXPECT_NEAR(*v, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << c.text;
    }
    // Incomplete or malformed texts must give no value at all; a result from the part that could
    // be read, such as 1 for "1 +", would let a broken substitution count as checked.
    for (const char* bad : {"", "1 +", "(1", "OK", "1.2.3", "ierfc", "2 × × 3"}) {
        EXPECT_FALSE(evaluatePrinted(bad).has_value()) << bad;
    }
}

// The text is a callable, so that one table can cover functions with different arguments; it runs
// in the test body, where its result is compared.
struct TextCase {
    const char* name;
    std::function<std::string()> text;
    const char* expected;
};

// Several cases work in pairs. "0.57" is replaced for 0.56548 because it is not the value, but
// "0.55" stays for 165 / 300 because it is. 0.099996 rounds up to a tenth and must still show
// three digits, 0.100 and not 0.1000. Rounding down must forgive a floating-point error just under
// 0.57, yet take 0.5699 to 0.56.
const TextCase kTexts[] = {
    {"SmallInPowersOfTen", [] { return significantText(4.3478e-10, 3); }, "4.35 × 10⁻¹⁰"},
    {"SmallForSpreadsheets", [] { return significantCsv(4.3478e-10, 3); }, "4.35e-10"},
    {"BelowOneFixed", [] { return significantText(0.56548, 3); }, "0.565"},
    {"FourDigits", [] { return significantText(1.19693, 4); }, "1.197"},
    {"CarryKeepsTheDigits", [] { return significantText(0.099996, 3); }, "0.100"},
    {"NegativeSmall", [] { return significantText(-0.0318, 3); }, "-0.0318"},
    {"TwoDecimalsOfASmallValue", [] { return checkableText("0.00", 4.3478e-10); }, "4.35 × 10⁻¹⁰"},
    {"TwoDigitsNotTheValue", [] { return checkableText("0.57", 0.56548); }, "0.565"},
    {"TwoDigitsThatAreTheValue", [] { return checkableText("0.55", 165.0 / 300.0); }, "0.55"},
    {"ZeroStays", [] { return checkableText("0.00", 0.0); }, "0.00"},
    {"ThreeDigitsStay", [] { return checkableText("1.74", 1.7391); }, "1.74"},
    {"WholeNumbersStay", [] { return checkableText("10", 10.0); }, "10"},
    {"TextsStay", [] { return checkableText("---", 1.0); }, "---"},
    {"CsvOfAFixedText", [] { return csvNumberText("0.550"); }, "0.550"},
    {"UpperLimitRoundedDown", [] { return roundedDownText(0.5655); }, "0.56"},
    {"UpperLimitOnAHundredth", [] { return roundedDownText(0.57 - 1e-16); }, "0.57"},
    {"UpperLimitJustBelow", [] { return roundedDownText(0.5699); }, "0.56"},
};

class SheetNumberText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SheetNumberText, IsAsAMarkerChecksIt) {
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SheetNumberText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Four runs: the three that sheetRuns supplies, then the watertightness run, whose results are
// small enough to be printed as powers of ten.
const std::vector<NamedRun> kRunScripts =
    sheetRuns({{"RealisticWatertightness", scriptWatertightness}});

// Returns at least one part, the whole text when the separator does not occur, so callers may read
// the first part unchecked. The separator must not be empty: it would match at the same place
// again and the loop would not end.
std::vector<std::string> split(const std::string& text, std::string_view by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size()) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The arithmetic of a substitution and the printed number it must give: for a verdict
// "γp·αp = 1.10 × 1.38 = 1.52 ≤ αk = 1.74 → OK" the product and 1.52; for "−b / (2 × a) =
// −0.0156 ≤ 0.55" the quotient and −0.0156; otherwise the whole text and the row's result.
// Rows that cap or clamp ("… > 100 → 100") hold a comparison, not a value: none.
std::optional<std::pair<std::string, std::string>> claimOf(const SheetRow& row) {
    const std::string text = plainText(row.substituted);
    const std::vector<std::string> arrow = split(text, " → ");
    // Only an arrow to exactly OK or NG marks a verdict; an arrow to anything else, such as the
    // 100 of a capped value, leaves the row without a claim.
    const bool verdict = arrow.size() == 2 && (arrow[1] == "OK" || arrow[1] == "NG");
    if (arrow.size() == 2 && !verdict) {
        return std::nullopt;
    }
    // The carbonation verdict splits into "γp·αp", "1.10 × 1.38", "1.52 ≤ αk" and "1.74". Once the
    // symbols are erased, the first two entries are the arithmetic and its printed result.
    std::vector<std::string> sides = split(arrow[0], " = ");
    if (verdict) {
        sides.erase(sides.begin()); // the symbols
    }
    if (sides.size() == 1) {
        return std::pair(sides[0], row.result);
    }
    // The result ends where the comparison begins, so "1.52 ≤ αk" becomes "1.52" and "−0.0156 ≤
    // 0.55" becomes "−0.0156". The limit on the right is not part of the claim.
    for (std::string_view sign : {" ≤ ", " > ", " < "}) {
        if (const std::size_t at = sides[1].find(sign); at != std::string::npos) {
            sides[1].resize(at);
        }
    }
    return std::pair(sides[0], sides[1]);
}

// The parameterized tests are registered under Runs/SheetOfARun, so the plain tests further down
// that use the same suite name do not clash with them.
class SheetOfARun : public ::testing::TestWithParam<NamedRun> {};

TEST_P(SheetOfARun, EverySubstitutionReproducesItsResult) {
    SheetBench s;
    const CalcSheet sheet = s.sheetAfter(GetParam().script);
    int checked = 0;
    for (const auto& section : sheet.sections) {
        for (const SheetRow& row : section->rows) {
            const auto claim = claimOf(row);
            // Skips rows without a substitution and those whose claimed result is not a number,
            // since there is nothing to recompute.
            if (row.substituted.empty() || !claim || !readPrinted(claim->second)) {
                continue;
            }
            ++checked;
            EXPECT_TRUE(reproduces(claim->first, claim->second))
                << section->title << " " << row.symbol << ": " << plainText(row.substituted)
                << " gives " << evaluatePrinted(claim->first).value_or(NAN) << ", printed "
                << claim->second;
        }
    }
    // Guards against an empty pass: if claimOf or readPrinted began to turn every row away, the
    // loop would find no failure.
    EXPECT_GT(checked, 3);
}

TEST_P(SheetOfARun, EveryNumberCarriesThreeSignificantDigitsOrIsTheValue) {
    SheetBench s;
    const CalcSheet sheet = s.sheetAfter(GetParam().script);
    for (const auto& section : sheet.sections) {
        for (const SheetRow& row : section->rows) {
            const std::optional<PrintedNumber> printed = readPrinted(row.result);
            const std::optional<int> digits = significantDigitsOf(row.result);
            // Results with three or more digits, or written as powers of ten, already meet the
            // rule; texts and rows without a value cannot be compared.
            if (!printed || std::isnan(row.value) || (digits && *digits >= 3) ||
                row.result.find(" × 10") != std::string::npos) {
                continue;
            }
            // What is left shows fewer than three digits and must be the value itself, hence the
            // exact comparison: "0.55" passes for 165 / 300, which is the same double, while
            // "0.57" for 0.56548 would fail.
            EXPECT_EQ(printed->value, row.value)
                << section->title << " " << row.symbol << " " << row.result << " for " << row.value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, SheetOfARun, ::testing::ValuesIn(kRunScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// All items over a grid of covers, γcb, water contents, γp and both methods: no substitution
// of any of them fails to reproduce its result.
TEST(SheetOfARun, EverySubstitutionReproducesAcrossAGridOfInputs) {
    int runs = 0;
    int checked = 0;
    for (int method : {0, 1}) {
        for (const char* cover : {"30", "43", "57"}) {
            for (const char* gammaCb : {"1.0", "1.15", "1.37"}) {
                for (const char* water : {"150", "165", "183"}) {
                    for (const char* gammaP : {"1.1", "1.23"}) {
                        // A fresh bench for each combination, so that no row kept from an earlier
                        // run is checked again under the wrong inputs.
                        SheetBench s;
                        Bench& b = s.b;
                        b.answer(selectionOf(method, true, true, true, true));
                        b.answer(commonItemsOf("50", cover, 1, 1));
                        b.answer(carbonationOf(gammaCb, 1));
                        b.answer(chlorideOf("7.3", 1));
                        b.answer(freezeThawOf(3));
                        b.answer(watertightOf("2.7e-6", "37", "350", "4500"));
                        // Written out because strengthOf varies only f'ck. With 310 the ratios do
                        // not end after two decimals as 165 / 300 does: 150 / 310 is 0.4839 and
                        // 183 / 310 is 0.5903, which puts the rounding of the printed numbers to
                        // the test.
                        b.answer(showingOf("Strength",
                                           {{StrengthForm::kWaterEntry, water},
                                            {StrengthForm::kOpcEntry, method == 0 ? "310" : "1"},
                                            {StrengthForm::kFlyAshEntry, "0"},
                                            {StrengthForm::kSlagEntry, "0"},
                                            {StrengthForm::kFckEntry, "27"},
                                            {StrengthForm::kCoefAEntry, "-14.6"},
                                            {StrengthForm::kCoefBEntry, "24.5"},
                                            {StrengthForm::kVariationEntry, "12.5"}}));
                        // The same γp goes into this form and the three after it, so it varies for
                        // all four items at once.
                        b.answer(carbRateOf(gammaP));
                        b.answer(showingOf("Diffusion", {{DiffusionForm::kGammaPEntry, gammaP}}));
                        b.answer(showingOf("DynModulus", {{DynModulusForm::kGammaPEntry, gammaP}},
                                           {{DynModulusForm::kTestKnown, 1}}));
                        b.answer(
                            showingOf("Permeability", {{PermeabilityForm::kKpEntry, "3.3e-11"},
                                                       {PermeabilityForm::kGammaPEntry, gammaP}}));
                        s.run();
                        ++runs;
                        // The sheet is returned by value; binding the loop to its member keeps the
                        // temporary alive until the loop ends.
                        for (const auto& section : s.sheet().sections) {
                            for (const SheetRow& row : section->rows) {
                                const auto claim = claimOf(row);
                                if (row.substituted.empty() || !claim ||
                                    !readPrinted(claim->second)) {
                                    continue;
                                }
                                ++checked;
                                // All combinations share one test, so the message has to name the
                                // inputs that failed.
                                EXPECT_TRUE(reproduces(claim->first, claim->second))
                                    << method << " c " << cover << " γcb " << gammaCb << " W "
                                    << water << " γp " << gammaP << ": " << section->title << " "
                                    << row.symbol << ": " << plainText(row.substituted) << " → "
                                    << claim->second;
                            }
                        }
                    }
                }
            }
        }
    }
    // 2 methods × 3 covers × 3 γcb × 3 water contents × 2 γp = 108; adding a value to any list
    // changes this number.
    EXPECT_EQ(runs, 108);
    // An average of more than 20 checked rows per run, 2160 in all, shows that the filter above
    // has not skipped most of the sheet.
    EXPECT_GT(checked, runs * 20) << "rows checked";
}

TEST(SheetOfARun, SmallWatertightnessValuesShowThreeSignificantDigits) {
    SheetBench s;
    scriptWatertightness(s.b);
    s.run();
    const CalcSheet sheet = s.sheet();
    std::string verdict;
    std::string kd;
    for (const auto& section : sheet.sections) {
        for (const SheetRow& row : section->rows) {
            // The symbol is compared with its subscript markup, as the row stores it; the verdict
            // below goes through plainText first.
            if (row.symbol == "K_{d}") {
                kd = row.result;
            }
            // Other sections have a row with this symbol too, so the step is needed to pick the
            // right verdict.
            if (section->step == StepIndex::Permeability && row.symbol == "判定") {
                verdict = plainText(row.substituted);
            }
        }
    }
    // By hand: 1e-6 m³/s × 0.5 m / (100 m² × 10 m) = 5e-10 m/s, and divided by 1.15 this is
    // 4.348e-10. If the row were absent, the string would still be empty and the comparison would
    // fail.
    EXPECT_EQ(kd, "4.35 × 10⁻¹⁰");
    EXPECT_EQ(verdict, "γp·Kp = 1.00 × 1.00 × 10⁻¹⁰ = 1.00 × 10⁻¹⁰ ≤ Kk = 4.35 × 10⁻¹⁰ → OK");
}

} // namespace
} // namespace vorla::testing
