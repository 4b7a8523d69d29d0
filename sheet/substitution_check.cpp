// A small recursive-descent reader of the sheet's printed arithmetic.
#include "sheet/substitution_check.h"

#include "structure/ierfc.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace vorla {

namespace {

// The index of an entry is the value of its digit. The entries differ in length in UTF-8 (¹, ² and
// ³ are shorter), so a reader must advance by the size of the matched entry.
constexpr std::array<std::string_view, 10> kSuperscripts{"⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};

// Each level of precedence has its method: sum calls product, then signedFactor, power and
// primary, which returns to sum for parentheses. All of them consume rest_ from the front, and an
// empty result passes up unchanged. The text is only viewed, so it must outlive the reader.
class Reader {
  public:
    explicit Reader(std::string_view text) : rest_(text) {}

    std::optional<double> whole() {
        // Text left over after a complete sum makes the whole expression unreadable: "2 3" gives
        // none, not 2.
        const std::optional<double> v = sum();
        skipBlanks();
        return v && rest_.empty() ? v : std::nullopt;
    }

    // The number of decimals of the last number read, and its power of ten.
    int decimals = 0;
    int lastExponent = 0;

  private:
    std::string_view rest_;

    void skipBlanks() {
        while (true) {
            if (rest_.starts_with(" ")) {
                rest_.remove_prefix(1);
            } else if (rest_.starts_with("\u00A0")) {
                // The no-break space takes two bytes in UTF-8.
                rest_.remove_prefix(2);
            } else {
                return;
            }
        }
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (rest_.starts_with(token)) {
            rest_.remove_prefix(token.size());
            return true;
        }
        return false;
    }

    // The sheet prints the true minus sign; the ASCII hyphen is accepted as well.
    bool takeMinus() { return take("−") || take("-"); }

    std::optional<double> sum() {
        std::optional<double> v = product();
        while (v) {
            if (take("+")) {
                const auto r = product();
                v = r ? std::optional(*v + *r) : std::nullopt;
            } else if (takeMinus()) {
                const auto r = product();
                v = r ? std::optional(*v - *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }

    // Operators of equal rank apply from left to right, so "0.49 × 2/3" is multiplied by 2 and
    // then divided by 3. A zero divisor is not refused here; reproduces rejects the infinite or
    // undefined value.
    std::optional<double> product() {
        std::optional<double> v = signedFactor();
        while (v) {
            if (take("×") || take("·")) {
                const auto r = signedFactor();
                v = r ? std::optional(*v * *r) : std::nullopt;
            } else if (take("/")) {
                const auto r = signedFactor();
                v = r ? std::optional(*v / *r) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }

    // The sign is taken outside the power, so "−3²" is −9 while "(−3)²" is 9. A negative number
    // that is squared therefore has to be printed in parentheses.
    std::optional<double> signedFactor() {
        if (takeMinus()) {
            const auto v = signedFactor();
            return v ? std::optional(-*v) : std::nullopt;
        }
        return power();
    }

    std::optional<double> power() {
        std::optional<double> base = primary();
        if (!base) {
            return base;
        }
        if (take("^")) {
            // Reading the exponent as a signed factor admits "10^−3" and groups to the right:
            // "2^3^2" is 2^9.
            const auto e = signedFactor();
            return e ? std::optional(std::pow(*base, *e)) : std::nullopt;
        }
        if (const std::optional<int> e = superscriptExponent()) {
            return std::pow(*base, *e);
        }
        return base;
    }

    // "²", "⁻¹⁰": an exponent written in superscript digits.
    std::optional<int> superscriptExponent() {
        const bool negative = rest_.starts_with("⁻");
        // The scan runs on a copy, and rest_ moves only once a digit has been found, so a lone "⁻"
        // is not consumed. "⁻¹⁰" builds up 1, then 10, and returns −10.
        std::string_view after = negative ? rest_.substr(std::string_view("⁻").size()) : rest_;
        int value = 0;
        bool any = false;
        for (bool more = true; more;) {
            more = false;
            for (std::size_t d = 0; d < kSuperscripts.size(); ++d) {
                if (after.starts_with(kSuperscripts[d])) {
                    value = value * 10 + static_cast<int>(d);
                    after.remove_prefix(kSuperscripts[d].size());
                    more = any = true;
                    break;
                }
            }
        }
        if (!any) {
            return std::nullopt;
        }
        rest_ = after;
        return negative ? -value : value;
    }

    std::optional<double> primary() {
        if (take("(")) {
            const auto v = sum();
            return v && take(")") ? v : std::nullopt;
        }
        if (take("√")) {
            // The root covers the following power but not a product: "√4 × 3" is 6. ierfc below
            // takes only a primary, so a superscript after its parentheses raises its result.
            const auto v = power();
            return v ? std::optional(std::sqrt(*v)) : std::nullopt;
        }
        if (take("ierfc")) {
            const auto v = primary();
            return v ? std::optional(ierfc(*v)) : std::nullopt;
        }
        if (take("log")) {
            const auto v = power();
            return v ? std::optional(std::log10(*v)) : std::nullopt;
        }
        return number();
    }

    std::optional<double> number() {
        skipBlanks();
        std::size_t n = 0;
        while (n < rest_.size() && ((rest_[n] >= '0' && rest_[n] <= '9') || rest_[n] == '.')) {
            ++n;
        }
        if (n == 0) {
            return std::nullopt;
        }
        double v = 0;
        const auto [ptr, ec] = std::from_chars(rest_.data(), rest_.data() + n, v);
        // The scan above accepts any run of digits and points, so "1.2.3" gets this far;
        // from_chars stops at the second point and the text is refused.
        if (ec != std::errc() || ptr != rest_.data() + n) {
            return std::nullopt;
        }
        const std::size_t point = rest_.substr(0, n).find('.');
        // For "1.197", n is 5 and the point is at 1, which gives 3 decimals.
        decimals = point == std::string_view::npos ? 0 : static_cast<int>(n - point - 1);
        rest_.remove_prefix(n);
        return v;
    }
};

} // namespace

std::optional<double> evaluatePrinted(std::string_view expression) {
    return Reader(expression).whole();
}

std::optional<PrintedNumber> readPrinted(std::string_view text) {
    // The mantissa's decimals give its last digit; a power of ten scales it.
    std::string_view mantissa = text;
    int exponent = 0;
    if (const std::size_t times = text.find(" × 10"); times != std::string_view::npos) {
        mantissa = text.substr(0, times);
        // Only the separator is skipped, so the reader sees "10⁻¹⁰" and evaluates it as a power.
        Reader power(text.substr(times + std::string_view(" × ").size()));
        const std::optional<double> p = power.whole();
        if (!p || *p <= 0) {
            return std::nullopt;
        }
        // Rounding removes the small error of the logarithm, so the scale is a whole power of ten.
        exponent = static_cast<int>(std::lround(std::log10(*p)));
    }
    Reader reader(mantissa);
    const std::optional<double> m = reader.whole();
    if (!m) {
        return std::nullopt;
    }
    const double scale = std::pow(10.0, exponent);
    // "4.35 × 10⁻¹⁰" has two decimals and exponent −10, so its last digit is worth 0.01 × 1e-10 =
    // 1e-12.
    return PrintedNumber{*m * scale, std::pow(10.0, -reader.decimals) * scale};
}

bool reproduces(std::string_view expression, std::string_view result) {
    const std::optional<double> value = evaluatePrinted(expression);
    const std::optional<PrintedNumber> printed = readPrinted(result);
    if (!value || !printed || !std::isfinite(*value)) {
        return false;
    }
    // Within one unit of the last digit, with room for the rounding of the check itself.
    const double slack = 1e-9 * std::fabs(printed->value);
    // "24.00 × 1.197" is 28.728, which differs from "28.73" by 0.002 and passes, as the last digit
    // allows 0.01.
    return std::fabs(*value - printed->value) <= printed->lastDigit + slack;
}

} // namespace vorla
