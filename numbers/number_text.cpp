// Number texts: formatting with printf formats and locale-independent reading.
#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <optional>
#include <system_error>

namespace vorla {

namespace {

// printf takes its decimal mark from the process locale, which the toolkit sets from the
// environment at start-up ("1,75" under a German one, a text no entry reads). Every text is
// written with the point of the C locale instead, on this thread only, for this one call.
class PointDecimals {
  public:
    PointDecimals() : previous_(uselocale(cLocale())) {}
    ~PointDecimals() { uselocale(previous_); }
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

  private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        return c; // (locale_t)0 if that failed: uselocale then changes nothing
    }
    locale_t previous_;
};

// A format of the form "%[width][.precision]f" (or e, g): std::to_chars writes the same
// characters as printf in the C locale, without the locale switch that printf needs.
struct SimpleFormat {
    int width = 0;
    int precision = 6;
    std::chars_format kind = std::chars_format::fixed;
};

std::optional<SimpleFormat> simpleFormat(std::string_view format) {
    if (format.empty() || format[0] != '%') {
        return std::nullopt;
    }
    SimpleFormat f;
    const char* p = format.data() + 1;
    const char* const end = format.data() + format.size();
    const auto at = [&p, end] { return p != end ? *p : '\0'; };
    const auto isDigit = [&at] { return at() >= '0' && at() <= '9'; };
    const auto digits = [&p, &at, &isDigit](int& into) {
        into = 0;
        int n = 0;
        for (; isDigit() && n < 3; ++p, ++n) {
            into = into * 10 + (*p - '0');
        }
        return n > 0 && !isDigit();
    };
    if (at() >= '1' && at() <= '9' && !digits(f.width)) {
        return std::nullopt;
    }
    if (at() == '.') {
        ++p;
        if (!digits(f.precision)) {
            return std::nullopt;
        }
    }
    switch (at()) {
    case 'f':
        f.kind = std::chars_format::fixed;
        break;
    case 'e':
        f.kind = std::chars_format::scientific;
        break;
    case 'g':
        f.kind = std::chars_format::general;
        break;
    default:
        return std::nullopt;
    }
    if (p + 1 != end) {
        return std::nullopt;
    }
    return f;
}

// Fixed notation with at most six decimals, without the general conversion: |v| · 10^p is
// rounded to a whole number, which is what printf does with the exact value unless the
// product lies within a few units in its last place of a half; such near ties, and values of
// 10^15 and more, are left to std::to_chars (nullptr).
char* quickFixed(char* out, double value, int precision) {
    static constexpr double kPowers[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    if (precision < 0 || precision > 6) {
        return nullptr;
    }
    const double scaled = std::fabs(value) * kPowers[precision];
    if (!(scaled < 1e15)) {
        return nullptr;
    }
    const double below = std::floor(scaled);
    const double fromHalf = std::fabs((scaled - below) - 0.5);
    // 2^-50 · scaled is at least four units in the last place of `scaled`.
    if (fromHalf <= scaled * 0x1p-50) {
        return nullptr;
    }
    const auto whole = static_cast<unsigned long long>(scaled - below > 0.5 ? below + 1.0 : below);
    // The digits with zeros in front, so that at least one stands before the point.
    char digits[32];
    std::fill(digits, digits + 8, '0');
    const auto [end, ec] = std::to_chars(digits + 8, digits + sizeof digits, whole);
    const int count = static_cast<int>(end - (digits + 8));
    const char* d = count > precision ? digits + 8 : end - (precision + 1);
    if (std::signbit(value)) {
        *out++ = '-';
    }
    for (const char* point = end - precision; d != point;) {
        *out++ = *d++;
    }
    if (precision > 0) {
        *out++ = '.';
        while (d != end) {
            *out++ = *d++;
        }
    }
    return out;
}

} // namespace

std::string formatFixed(std::string_view format, double value) {
    if (!std::isfinite(value)) {
        return std::string(kNotFiniteText);
    }
    if (const std::optional<SimpleFormat> f = simpleFormat(format)) {
        // The digits go after room for the width's blanks, so that the text is made once.
        char buffer[400];
        constexpr int kRoom = 8;
        char* const digits = buffer + kRoom;
        char* quick =
            f->kind == std::chars_format::fixed ? quickFixed(digits, value, f->precision) : nullptr;
        const auto [end, ec] = quick != nullptr ? std::to_chars_result{quick, std::errc()}
                                                : std::to_chars(digits, buffer + sizeof buffer,
                                                                value, f->kind, f->precision);
        if (ec == std::errc()) {
            const auto length = static_cast<int>(end - digits);
            if (f->width <= length) {
                return std::string(digits, end);
            }
            const int blanks = f->width - length;
            if (blanks <= kRoom) {
                std::fill(digits - blanks, digits, ' ');
                return std::string(digits - blanks, end);
            }
            std::string text(static_cast<std::size_t>(blanks), ' ');
            text.append(digits, end);
            return text;
        }
    }
    const std::string terminated(format);
    const PointDecimals point;
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, terminated.c_str(), value);
    if (n < 0) {
        return std::string(kNotFiniteText);
    }
    if (static_cast<std::size_t>(n) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(n));
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), terminated.c_str(), value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

std::string formatFixed(const char* format, double value) {
    return formatFixed(std::string_view(format), value);
}

std::string formatGeneral(double value) {
    // The largest doubles round up to 1.79769313486232e+308, a text beyond the range of a
    // double that no entry could read again; they show the 15-digit value below instead.
    constexpr double kLargestReadable = 1.79769313486231e308;
    if (std::isfinite(value) && std::fabs(value) > kLargestReadable) {
        return std::signbit(value) ? "-1.79769313486231e+308" : "1.79769313486231e+308";
    }
    return formatFixed("%.15g", value);
}

std::string formatInt(int value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
}

int significantDigits(double value) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc()) {
        return 17;
    }
    // d.ddde±x: the digits before the exponent, without the sign and the point.
    int digits = 0;
    for (const char* p = buffer; p != end && *p != 'e'; ++p) {
        digits += (*p >= '0' && *p <= '9') ? 1 : 0;
    }
    return digits;
}

std::string roundTripText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    char buffer[64];
    const bool whole = value == std::trunc(value) && std::fabs(value) < 1e15;
    const auto [end, ec] =
        whole ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, static_cast<std::size_t>(end - buffer))
                             : std::string("nan");
}

namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// from_chars takes no leading '+'; a typed "+1.5" is still a decimal number.
std::string_view dropPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

bool isDecimalStart(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

} // namespace

std::optional<double> readNumber(std::string_view text) {
    text = dropPlus(trimBlanks(text));
    // Only decimal spellings: from_chars would also take "inf", "nan" and "infinity".
    if (text.empty() || !isDecimalStart(text.front())) {
        return std::nullopt;
    }
    if (text.front() == '-' &&
        (text.size() < 2 || !(text[1] == '.' || (text[1] >= '0' && text[1] <= '9')))) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ptr != end) {
        return std::nullopt;
    }
    // Out of range (beyond the largest double, or below the smallest subnormal) is no
    // number that a double can hold.
    if (ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> readInteger(std::string_view text) {
    text = dropPlus(trimBlanks(text));
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace vorla
