// The verdict texts of the performance verification and the one rule that forms them.
#pragma once

#include <cmath>
#include <string_view>

namespace vorla {

inline constexpr std::string_view kVerdictOk = "OK";
inline constexpr std::string_view kVerdictNg = "NG";
// No prediction is possible, or one of the two values is not a number.
inline constexpr std::string_view kVerdictCannot = "cannot";
// The W/C solution of a regression failed.
inline constexpr std::string_view kWcError = "error";

// "NG" only when the factored value is strictly greater than the value it is held against, so
// equality passes. A value that is not a number (a characteristic value the structure step
// could not give, a W/B from an empty binder) allows no verdict; infinite values compare.
inline std::string_view verdictOf(double factored, double limit) {
    if (std::isnan(factored) || std::isnan(limit)) {
        return kVerdictCannot;
    }
    return factored > limit ? kVerdictNg : kVerdictOk;
}

} // namespace vorla
