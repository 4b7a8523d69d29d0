// The reliability analysis: sampling and FORM over the limit states.
#include "reliability/reliability_analysis.h"

#include <array>

namespace vorla::reliability {

namespace {

constexpr std::array<std::string_view, 3> kMethodNames{"mc", "lhs", "form"};

} // namespace

std::string_view methodName(Method m) {
    return kMethodNames[static_cast<std::size_t>(m)];
}

std::optional<Method> methodByName(std::string_view name) {
    for (std::size_t i = 0; i < kMethodNames.size(); ++i) {
        if (kMethodNames[i] == name) {
            return static_cast<Method>(i);
        }
    }
    return std::nullopt;
}

std::vector<double> defaultTimes(int designLife, int points) {
    std::vector<double> times;
    const double end = 1.5 * designLife;
    for (int i = 0; i < points; ++i) {
        times.push_back(points == 1 ? end : end * i / (points - 1));
    }
    return times;
}

Analysis analyse(const VerificationRecord& record, const std::vector<RandomInput>&,
                 const Options& options, const Progress&, const std::atomic<bool>*) {
    // Not computed yet: the series are empty.
    Result result;
    result.method = options.method;
    result.samples = options.samples;
    result.seed = options.seed;
    result.partialFactors = options.partialFactors;
    result.designLife = record.designLife;
    result.targetBeta = options.targetBeta;
    result.times =
        options.times.empty() ? defaultTimes(record.designLife, options.timePoints) : options.times;
    return {result, std::nullopt};
}

} // namespace vorla::reliability
