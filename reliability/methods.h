// The methods behind the analysis: sampling (Monte Carlo, Latin hypercube) and FORM over one
// problem, the drawn inputs with their distributions and the limit states.
#pragma once

#include "reliability/limit_states.h"
#include "reliability/marginal.h"
#include "reliability/reliability_analysis.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace vorla::reliability {

struct Problem {
    LimitStates states;
    Values base;                     // the fixed values (the record's, or a fixed input's)
    std::vector<std::size_t> drawn;  // the Variable of each drawn input
    std::vector<Marginal> marginals; // of each drawn input
    std::vector<LimitState> items;   // the selected limit states
    double designLife = 0.0;         // t
    std::vector<double> times;       // ascending

    // The values at the drawn inputs' values `x` (in the order of `drawn`), derived.
    Values valuesAt(const std::vector<double>& x) const;
    double margin(LimitState item, const Values& v, double tau) const;
    bool fails(LimitState item, const Values& v, double tau) const;
    double timeToFailure(LimitState item, const Values& v) const;
};

// Sample counts of one limit state.
struct ItemCounts {
    std::vector<std::uint64_t> failedAt; // at each time: the samples failed by then
    std::uint64_t failedAtT = 0;
    std::vector<std::uint64_t> fine; // the time to depassivation over [0, 1.5 t] in fine bins
    std::uint64_t beyond = 0;        // not depassivated by 1.5 t (and samples with no number)
};

struct SampleCounts {
    std::uint64_t samples = 0;
    std::vector<ItemCounts> items; // as Problem::items
    bool cancelled = false;
};

inline constexpr std::uint64_t kBlockSize = 4096;
inline constexpr int kFineBinsPerBin = 400;

SampleCounts sample(const Problem& problem, const Options& options, const Progress& progress,
                    const std::atomic<bool>* cancel);

struct FormPoint {
    double beta = 0.0;
    bool converged = false;
    std::vector<double> u;     // the design point in standard normal space
    std::vector<double> alpha; // ∂g/∂u / |∇g| there: > 0 where a larger value is safer
};

// FORM at τ for one limit state, starting from `start` (empty: the origin).
FormPoint form(const Problem& problem, LimitState item, double tau,
               const std::vector<double>& start);

} // namespace vorla::reliability
