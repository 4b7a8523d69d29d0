// The reliability analysis beside the verification: the probability Pf(τ) that carbonation
// reaches ylim or that the chloride at the steel reaches Clim by the time τ, and the
// reliability index β(τ) = −Φ⁻¹(Pf), from the steps' own functions with some inputs random.
// Monte Carlo and Latin hypercube sampling over all cores (seeded, the same bits for any number
// of threads) and FORM with its design point and sensitivity factors α.
#pragma once

#include "record/verification_record.h"
#include "reliability/random_input.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorla::reliability {

enum class Method { MonteCarlo, LatinHypercube, Form };
std::string_view methodName(Method m); // "mc", "lhs", "form"
std::optional<Method> methodByName(std::string_view name);

struct Options {
    Method method = Method::MonteCarlo;
    std::uint64_t samples = 100'000; // MC and LHS
    std::uint64_t seed = 1;
    int threads = 0;         // 0: every core
    double targetBeta = 1.3; // depassivation
    // With the verification's partial factors (its design values) instead of the plain model.
    bool partialFactors = false;
    // The times τ (years) of Pf(τ) and β(τ); empty: `timePoints` times evenly from 0 to 1.5 t.
    std::vector<double> times;
    int timePoints = 100;
    int histogramBins = 30; // of the time to depassivation over 0 … 1.5 t
};

// The time to depassivation of the samples: counts per bin over [0, 1.5 t], and the samples
// not depassivated by 1.5 t.
struct Histogram {
    double binWidth = 0.0; // years
    std::vector<std::uint64_t> counts;
    std::uint64_t beyond = 0;
};

// One input at the FORM design point.
struct DesignCoordinate {
    std::string field;
    double value = 0.0; // x*, in the input's unit
    double u = 0.0;     // in standard normal space
    double alpha = 0.0; // sensitivity factor: α = −u / β, Σα² = 1; > 0 where a larger value is
                        // safer
};

struct ItemResult {
    LimitState item = LimitState::Carbonation;
    std::vector<double> pf;   // at Result::times
    std::vector<double> beta; // −Φ⁻¹(pf): +inf at pf 0, −inf at pf 1
    // Monte Carlo and LHS: the 95 % confidence interval of pf (Wilson); FORM: pf itself.
    std::vector<double> pfLow, pfHigh;
    double pfAtT = 0.0, betaAtT = 0.0, pfLowAtT = 0.0, pfHighAtT = 0.0;
    bool meetsTarget = false; // betaAtT >= target β
    // Time to depassivation: the 5, 50 and 95 % percentiles (years; +inf beyond 1.5 t). FORM:
    // the times at which β(τ) crosses −Φ⁻¹(0.05) … as read off its grid.
    double p5 = 0.0, p50 = 0.0, p95 = 0.0;
    Histogram histogram; // MC and LHS only
    // FORM at t (also filled by MC and LHS from a FORM run at t, for the sensitivity bars).
    std::vector<DesignCoordinate> designPoint;
    bool formConverged = false;
};

struct Result {
    Method method = Method::MonteCarlo;
    std::uint64_t samples = 0;
    std::uint64_t seed = 0;
    bool partialFactors = false;
    double designLife = 0.0; // t
    double targetBeta = 1.3;
    std::vector<double> times;
    std::vector<ItemResult> items; // the selected ones, carbonation first
    bool cancelled = false;        // stopped by the cancel flag: the series are not complete
};

// Called from the worker threads with the fraction done (0 … 1), at most a few hundred times.
using Progress = std::function<void(double)>;

struct Analysis {
    std::optional<Result> result;
    std::optional<InputError> error; // when there is no result
};

// `record` holds a finished run of the verification (its results ylim, βe, αp, Dp, Co, W/B);
// the items analysed are the selected carbonation and chloride items. Inputs not listed are
// fixed at the record's value; an input without a mean has the record's value as its mean.
// Refuses a description (InputError naming the input) before any sample is drawn. `cancel`,
// when set, is read between blocks of samples.
Analysis analyse(const VerificationRecord& record, const std::vector<RandomInput>& inputs,
                 const Options& options, const Progress& progress = {},
                 const std::atomic<bool>* cancel = nullptr);

// The default times: `points` evenly from 0 to 1.5 t inclusive.
std::vector<double> defaultTimes(int designLife, int points);

} // namespace vorla::reliability
