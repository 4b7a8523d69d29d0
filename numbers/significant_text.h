// Number texts that can be checked by hand: a value with a given number of significant digits,
// small values in powers of ten ("4.35 × 10⁻¹⁰"), the rule that gives a value whose two-decimal
// text carries fewer than three significant digits three of them, and an upper limit of W/C
// rounded down. All through std::to_chars, independent of the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// The sign of a negative number where the sheet typesets it: "−0.2371".
inline constexpr std::string_view kMinusSign = "−";

// `digits` significant digits: fixed from 0.01 up ("0.550", "1.197", "28.73"), below as a
// mantissa times a power of ten ("4.35 × 10⁻¹⁰"). A negative value begins with '-'; non-finite
// values give the one not-finite text.
std::string significantText(double value, int digits);

// The same number as a spreadsheet reads it: "0.550", "4.35e-10".
std::string significantCsv(double value, int digits);

// The significant digits of a fixed-point text ("0.00" none, "0.55" two, "-14.60" four); empty
// for a text that is no plain decimal number ("---", "OK", "4.35 × 10⁻¹⁰").
std::optional<int> significantDigitsOf(std::string_view text);

// The text of a value as the sheet shows it: `shown` (what its box shows, or two decimals),
// unless that is a decimal text with fewer than three significant digits that is not the value
// itself; then the value with three significant digits ("0.00" for 4.35e-10 becomes
// "4.35 × 10⁻¹⁰", "0.57" for 0.5655 becomes "0.566"; "0.55" for 0.55 and "0.00" for 0 stay).
std::string checkableText(std::string_view shown, double value);

// A sheet text back to a spreadsheet's form: "4.35 × 10⁻¹⁰" as "4.35e-10"; other texts as
// they are.
std::string csvNumberText(std::string_view text);

// An upper limit with two decimals, rounded down: 0.5655 as "0.56"; a value on a hundredth
// within the rule of equality (0.57 reached as 0.5699999999999999) as that hundredth.
std::string roundedDownText(double value);

} // namespace vorla
