// Fuzz target for the reading of typed entries: every text either gives a finite number that
// prints back with 17 digits and reads again to the very same value, or is rejected; the same
// for whole numbers. The C library's strtod and strtoll over the decimal grammar of an entry
// serve as the reference for what must be accepted and for the value it must give.
#include "numbers/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using vorla::formatFixed;
using vorla::formatGeneral;
using vorla::formatInt;
using vorla::readInteger;
using vorla::readNumber;

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "entry reading: %s for the text \"", what);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
            std::fputc(c, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", u);
        }
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks and tabs are allowed around an entry, nothing else.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    return i;
}

// A decimal number as a person types it: sign, digits with at most one point (at least one
// digit), and an exponent with at least one digit.
bool isDecimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    const std::size_t intStart = i;
    i = skipDigits(t, i);
    std::size_t digits = i - intStart;
    if (i < t.size() && t[i] == '.') {
        const std::size_t fracStart = ++i;
        i = skipDigits(t, i);
        digits += i - fracStart;
    }
    if (digits == 0) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        const std::size_t expStart = i;
        i = skipDigits(t, i);
        if (i == expStart) {
            return false;
        }
    }
    return i == t.size();
}

bool isWholeNumber(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    return i < t.size() && skipDigits(t, i) == t.size();
}

void checkNumber(std::string_view text) {
    const std::optional<double> value = readNumber(text);
    const std::string trimmed(trimBlanks(text));
    const bool decimal = isDecimal(trimmed);

    // The reference: strtod in the C locale, which the program never leaves.
    double reference = 0.0;
    bool referenceInRange = false;
    if (decimal) {
        errno = 0;
        reference = std::strtod(trimmed.c_str(), nullptr);
        referenceInRange = errno != ERANGE && std::isfinite(reference);
    }

    if (!value) {
        if (referenceInRange) {
            fail("a decimal number within the range of a double was rejected", text);
        }
        return;
    }
    if (!decimal) {
        fail("a text that is no decimal number was read", text);
    }
    if (!std::isfinite(*value)) {
        fail("a number that is not finite was read", text);
    }
    if (!sameBits(*value, reference)) {
        fail("the value read is not the nearest double", text);
    }

    // 17 significant digits name every double exactly.
    const std::string exact = formatFixed("%.17g", *value);
    const std::optional<double> again = readNumber(exact);
    if (!again || !sameBits(*again, *value)) {
        fail("the value does not read again from its 17-digit text", text);
    }

    // An entry filled with the value shows it with 15 digits; that text must be readable too,
    // so that a form filled from the record can be left with Next unchanged, and reading it
    // must settle on the same 15-digit text.
    const std::string shown = formatGeneral(*value);
    const std::optional<double> fromShown = readNumber(shown);
    if (!fromShown) {
        fail("the text an entry shows for the value cannot be read", text);
    }
    if (formatGeneral(*fromShown) != shown) {
        fail("the 15-digit text of the value changes when it is read and shown again", text);
    }
}

void checkInteger(std::string_view text) {
    const std::optional<int> value = readInteger(text);
    const std::string trimmed(trimBlanks(text));
    const bool whole = isWholeNumber(trimmed);

    long long reference = 0;
    bool referenceInRange = false;
    if (whole) {
        errno = 0;
        reference = std::strtoll(trimmed.c_str(), nullptr, 10);
        referenceInRange = errno != ERANGE && reference >= std::numeric_limits<int>::min() &&
                           reference <= std::numeric_limits<int>::max();
    }

    if (!value) {
        if (referenceInRange) {
            fail("a whole number within the range of an int was rejected", text);
        }
        return;
    }
    if (!whole) {
        fail("a text that is no whole number was read as one", text);
    }
    if (!referenceInRange || *value != reference) {
        fail("the whole number read differs from the one typed", text);
    }
    const std::optional<int> again = readInteger(formatInt(*value));
    if (!again || *again != *value) {
        fail("the whole number does not read again from its text", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkNumber(text);
    checkInteger(text);
    return 0;
}
