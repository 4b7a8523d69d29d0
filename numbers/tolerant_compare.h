// The one rule by which every verdict and every bound of a table is compared.
//
// A value the user's inputs put exactly on a bound must land on the same side of it however the
// arithmetic reached it: W = 165 with C = 300 means w = 55 %, yet 100 × (165 / 300) is
// 55.00000000000001 in doubles, and γp·αp = 1.1 × 1.5 is 1.6500000000000001 against αk = 1.65.
// So two values within a few units in the last place of the larger one count as equal: at a
// table's bound (w ≤ 55, h ≤ 4.0 m, γc·Ed ≤ 100) and in a verdict (γp·αp ≤ αk passes at
// equality). Values that differ by more keep their order: Kp = 2.0 against Kk = 2.0 passes,
// 2.01 fails. Comparisons with 0 stay exact; a NaN is equal to nothing and on no side.
#pragma once

#include <cmath>
#include <limits>

namespace vorla {

// How many units in the last place of the larger magnitude two values may differ by and still
// count as equal: room for the rounding of a few operations, far below any digit a box shows.
inline constexpr double kEqualUlps = 4.0;

inline bool nearlyEqual(double a, double b) {
    if (a == b) {
        return true; // also both infinities of one sign
    }
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return false;
    }
    const double scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= kEqualUlps * std::numeric_limits<double>::epsilon() * scale;
}

// a ≤ b, equality within the rule included.
inline bool atMost(double a, double b) {
    return a <= b || nearlyEqual(a, b);
}

// a > b beyond the rule's equality.
inline bool above(double a, double b) {
    return a > b && !nearlyEqual(a, b);
}

// a < b beyond the rule's equality.
inline bool below(double a, double b) {
    return a < b && !nearlyEqual(a, b);
}

// a ≥ b, equality within the rule included.
inline bool atLeast(double a, double b) {
    return a >= b || nearlyEqual(a, b);
}

} // namespace vorla
