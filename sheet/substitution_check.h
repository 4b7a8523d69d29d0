// Reading back what the sheet prints: the value of a substitution exactly as printed
// ("24.00 × 1.197", "(−0.2371)² × 4 × 100", "3.15 × 10^(−0.0318)", "√1.9797", "ierfc(0.2371)",
// "log 1.3761", "4.35 × 10⁻¹⁰"), and whether it gives the printed result within one unit of
// the result's last digit. The sheet uses it to print each substituted value with as few digits
// as reproduce the result.
#pragma once

#include <optional>
#include <string_view>

namespace vorla {

// The value of a printed expression (plain text, no markup); none for a text it cannot read.
// × and · multiply, / divides, + and − (or -) add and subtract, ² squares, ^ and a superscript
// exponent raise, √ takes the square root, log the common logarithm, ierfc the inverse
// complementary error function; a space, also a no-break space, separates.
std::optional<double> evaluatePrinted(std::string_view expression);

// A printed number and the unit of its last digit: "28.73" 0.01, "0.550" 0.001,
// "4.35 × 10⁻¹⁰" 1e-12, "100" 1.
struct PrintedNumber {
    double value = 0;
    double lastDigit = 1;
};
std::optional<PrintedNumber> readPrinted(std::string_view text);

// Whether `expression` as printed gives `result` as printed within one unit of its last digit.
bool reproduces(std::string_view expression, std::string_view result);

} // namespace vorla
