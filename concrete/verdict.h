// The verdict texts of the performance verification and the one rule that forms them.
#pragma once

#include "numbers/tolerant_compare.h"

#include <cmath>
#include <string_view>

namespace vorla {

inline constexpr std::string_view kVerdictOk = "OK";
inline constexpr std::string_view kVerdictNg = "NG";
// No prediction is possible, or one of the two values is not a number.
inline constexpr std::string_view kVerdictCannot = "cannot";
// The W/C solution of a regression failed.
inline constexpr std::string_view kWcError = "error";

// "NG" only when the factored value is greater than the value it is held against beyond the
// program's one rule of equality (numbers/tolerant_compare.h), so equality passes, also where
// rounding of the arithmetic put the factored value a few units in the last place above. A value
// that is not a number (a characteristic value the structure step could not give, a W/B from an
// empty binder) allows no verdict; infinite values compare.
inline std::string_view verdictOf(double factored, double limit) {
    if (std::isnan(factored) || std::isnan(limit)) {
        return kVerdictCannot;
    }
    return above(factored, limit) ? kVerdictNg : kVerdictOk;
}

} // namespace vorla
