// Number texts with significant digits, powers of ten in superscript, and rounding down.
#include "numbers/significant_text.h"

#include "numbers/number_text.h"
#include "numbers/tolerant_compare.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vorla {

namespace {

// Values from here up are written in fixed point; smaller ones in powers of ten.
constexpr double kSmallestFixed = 0.01;

// The precision counts digits after the point in both formats. The buffer holds the longest fixed
// double, 309 digits before the point, with room for decimals; a text that still does not fit
// gives kNotFiniteText.
std::string toChars(double value, std::chars_format format, int precision) {
    std::array<char, 400> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (ec != std::errc()) {
        return std::string(kNotFiniteText);
    }
    return std::string(buffer.data(), end);
}

// The index is the digit's value. superscript() looks digits up here and csvNumberText() searches
// the same table backwards, so the order matters to both.
constexpr std::array<std::string_view, 10> kSuperscriptDigits{"⁰", "¹", "²", "³", "⁴",
                                                              "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::string_view kSuperscriptMinus = "⁻";
// significantText() writes this text and csvNumberText() searches for it, blanks included.
constexpr std::string_view kTimesTen = " × 10";

std::string superscript(int exponent) {
    std::string out(exponent < 0 ? kSuperscriptMinus : "");
    for (char c : std::to_string(std::abs(exponent))) {
        out += kSuperscriptDigits[static_cast<std::size_t>(c - '0')];
    }
    return out;
}

// "4.35e-10" split into mantissa and exponent.
struct Scientific {
    std::string mantissa;
    int exponent = 0;
};

// One digit stands before the point, hence digits - 1 decimals. The mantissa keeps the sign of a
// negative value.
Scientific scientific(double value, int digits) {
    const std::string text = toChars(value, std::chars_format::scientific, digits - 1);
    const std::size_t e = text.find('e');
    Scientific s{text.substr(0, e), 0};
    if (e != std::string::npos) {
        // std::from_chars accepts a leading '-' but no '+', so a plus sign is stepped over.
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0),
                        text.data() + text.size(), s.exponent);
    }
    return s;
}

// The test sees the value before rounding: 0.009999 with three digits still becomes "1.00 × 10⁻²".
bool fixedRange(double value) {
    return value == 0.0 || std::fabs(value) >= kSmallestFixed;
}

std::string fixedWithDigits(double value, int digits) {
    if (value == 0.0) {
        // Zero has no logarithm. Passing the literal 0.0 also drops the sign of a negative zero;
        // three digits give "0.00".
        return toChars(0.0, std::chars_format::fixed, std::max(digits - 1, 0));
    }
    // The power of ten of the leading digit sets the decimals: 28.73 has 1, so four digits need 4
    // - 1 - 1 = 2; 0.0123 has -2, so three digits need 4.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    std::string text =
        toChars(value, std::chars_format::fixed, std::max(digits - 1 - magnitude, 0));
    // Rounding may carry into a new leading digit (0.09996 → 0.1000): one decimal fewer keeps
    // the count of significant digits.
    if (const std::optional<int> got = significantDigitsOf(text); got && *got > digits) {
        // 9.996 with three digits first gives "10.00", then "10.0". A whole part longer than
        // asked, 12345 with three digits, gets no decimals either time and stays whole.
        text = toChars(value, std::chars_format::fixed, std::max(digits - 2 - magnitude, 0));
    }
    return text;
}

} // namespace

std::string significantText(double value, int digits) {
    // Must come first: the logarithm of an infinity could not be converted to an int.
    if (!std::isfinite(value)) {
        return std::string(kNotFiniteText);
    }
    digits = std::max(digits, 1);
    if (fixedRange(value)) {
        return fixedWithDigits(value, digits);
    }
    const Scientific s = scientific(value, digits);
    return s.mantissa + std::string(kTimesTen) + superscript(s.exponent);
}

std::string significantCsv(double value, int digits) {
    return csvNumberText(significantText(value, digits));
}

std::optional<int> significantDigitsOf(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int digits = 0;
    bool leading = true;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Zeros count only after the first other digit, so "0.0560" has three and "0.00" none.
            leading = leading && c == '0';
            digits += leading ? 0 : 1;
        } else {
            return std::nullopt;
        }
    }
    return digits;
}

std::string checkableText(std::string_view shown, double value) {
    const std::optional<int> digits = significantDigitsOf(shown);
    // Texts without a point, such as "5", stay as they are however few digits they have.
    if (!digits || *digits >= 3 || shown.find('.') == std::string_view::npos ||
        !std::isfinite(value)) {
        return std::string(shown);
    }
    const std::optional<double> read = readNumber(shown);
    if (read && nearlyEqual(*read, value)) {
        return std::string(shown); // the text is the value itself: 0.55, 0.00 for 0
    }
    return significantText(value, 3);
}

std::string csvNumberText(std::string_view text) {
    const std::size_t times = text.find(kTimesTen);
    if (times == std::string_view::npos) {
        return std::string(text);
    }
    std::string out(text.substr(0, times));
    out += 'e';
    // The superscripts are several bytes long and not all of one length in UTF-8, so each match
    // removes its own size.
    for (std::string_view rest = text.substr(times + kTimesTen.size()); !rest.empty();) {
        if (rest.starts_with(kSuperscriptMinus)) {
            out += '-';
            rest.remove_prefix(kSuperscriptMinus.size());
            continue;
        }
        bool matched = false;
        for (std::size_t d = 0; d < kSuperscriptDigits.size(); ++d) {
            if (rest.starts_with(kSuperscriptDigits[d])) {
                out += static_cast<char>('0' + d);
                rest.remove_prefix(kSuperscriptDigits[d].size());
                matched = true;
                break;
            }
        }
        if (!matched) {
            return std::string(text); // not a power of ten this function wrote
        }
    }
    return out;
}

std::string roundedDownText(double value) {
    if (!std::isfinite(value)) {
        return std::string(kNotFiniteText);
    }
    const double hundredths = value * 100.0;
    const double nearest = std::round(hundredths);
    // 0.5655 gives 56.55 and floors to 56; 56.99999999999999 counts as 57, which floor alone would
    // make 56. Negative values round away from zero.
    const double down = nearlyEqual(hundredths, nearest) ? nearest : std::floor(hundredths);
    return toChars(down / 100.0, std::chars_format::fixed, 2);
}

} // namespace vorla
