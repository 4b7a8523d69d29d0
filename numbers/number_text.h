// The one number formatter and entry reader of the program: printf formats for step texts,
// the refresh format (general notation, 15 significant digits), the single text shown for a
// result that is not a finite number, and locale-independent reading of typed entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// Text shown wherever a result is infinite or not a number, in every box and entry.
inline constexpr std::string_view kNotFiniteText = "---";

// printf-style formatting of one double with a format such as "%3.2f"; non-finite values
// give kNotFiniteText.
std::string formatFixed(const char* format, double value);
std::string formatFixed(std::string_view format, double value);

// Shorthand for the format most steps use.
inline std::string format32(double value) {
    return formatFixed("%3.2f", value);
}

// General notation with at most 15 significant digits ("%.15g"): 1.15, 10, 1e-10.
std::string formatGeneral(double value);

std::string formatInt(int value);

// The shortest text that reads back to the same double (std::to_chars), a whole number below
// 10^15 in plain digits ("1000000", not "1e+06"), "-0" kept; "inf", "-inf" and "nan" for the
// values that are not finite.
std::string roundTripText(double value);

// The number of significant digits of the shortest text that reads back to a finite double
// (1 for 0, 1.5 has 2, 1e-10 has 1).
int significantDigits(double value);

// Reads a decimal number; blanks and tabs around it are allowed. Empty text, anything else
// around the number, and texts that name no finite number ("inf", "nan", 1e309) are rejected.
std::optional<double> readNumber(std::string_view text);

// Reads a whole decimal number within the range of a 32-bit int, blanks and tabs around it.
std::optional<int> readInteger(std::string_view text);

} // namespace vorla
