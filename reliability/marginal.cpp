// The inverse distribution functions of the inputs, from Boost.Math, with a policy that
// returns infinities and NaN instead of throwing, and computes in double.
#include "reliability/marginal.h"

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/extreme_value.hpp>
#include <boost/math/distributions/normal.hpp>

#include <cmath>
#include <exception>
#include <numbers>

namespace vorla::reliability {

namespace {

namespace bm = boost::math;
using Quiet =
    bm::policies::policy<bm::policies::domain_error<bm::policies::ignore_error>,
                         bm::policies::overflow_error<bm::policies::ignore_error>,
                         bm::policies::underflow_error<bm::policies::ignore_error>,
                         bm::policies::evaluation_error<bm::policies::ignore_error>,
                         bm::policies::indeterminate_result_error<bm::policies::ignore_error>,
                         // Doubles stay doubles: promotion to long double would take the x87 unit
                         // for every draw.
                         bm::policies::promote_double<false>>;

const bm::normal_distribution<double, Quiet> kStandardNormal(0.0, 1.0);

// The Euler–Mascheroni constant: the mean of the standard Gumbel distribution.
constexpr double kEulerGamma = std::numbers::egamma;

using BetaDistribution = bm::beta_distribution<double, Quiet>;

// The beta quantile of p, or of the complement q = 1 − p. Boost's inverse runs a root finder
// that reports a failure by throwing, whatever the policy (it asks the default policy): then
// the quantile is found by bisection on the distribution function instead.
double betaQuantile(const BetaDistribution& d, double p, bool ofComplement) {
    try {
        return ofComplement ? bm::quantile(bm::complement(d, p)) : bm::quantile(d, p);
    } catch (const std::exception&) {
    }
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 1100; ++i) { // enough halvings to reach the smallest doubles
        const double mid = 0.5 * (lo + hi);
        if (mid == lo || mid == hi) {
            break;
        }
        const bool below = ofComplement ? bm::cdf(bm::complement(d, mid)) > p : bm::cdf(d, mid) < p;
        (below ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

double standardNormalCdf(double u) {
    if (std::isnan(u)) {
        return u;
    }
    return bm::cdf(kStandardNormal, u);
}

double standardNormalQuantile(double p) {
    if (!(p > 0.0)) {
        return p == 0.0 ? -INFINITY : NAN;
    }
    if (!(p < 1.0)) {
        return p == 1.0 ? INFINITY : NAN;
    }
    return bm::quantile(kStandardNormal, p);
}

double betaOfPf(double pf) {
    if (!(pf > 0.0)) {
        return pf == 0.0 ? INFINITY : NAN;
    }
    if (!(pf < 1.0)) {
        return pf == 1.0 ? -INFINITY : NAN;
    }
    // −Φ⁻¹(pf) = Φ⁻¹(1 − pf), taken through the complement so a small pf keeps its digits.
    return bm::quantile(bm::complement(kStandardNormal, pf));
}

Marginal::Marginal(const RandomInput& input, double mean)
    : kind_(input.distribution), mean_(mean), lower_(input.lower), upper_(input.upper) {
    sd_ = input.spreadKind == Spread::Cov ? input.spread * std::fabs(mean) : input.spread;
    if (kind_ != Distribution::Uniform && !(sd_ > 0.0)) {
        kind_ = Distribution::Fixed;
    }
    switch (kind_) {
    case Distribution::Lognormal: {
        // ζ² = ln(1 + (σ/μ)²), λ = ln μ − ζ²/2: the mean and sd of the value are μ and σ.
        const double zeta2 = std::log1p((sd_ / mean) * (sd_ / mean));
        shape1_ = std::log(mean) - 0.5 * zeta2;
        shape2_ = std::sqrt(zeta2);
        break;
    }
    case Distribution::Beta: {
        // On [a, b]: the standard beta's mean m and variance v give α = m·k, β = (1 − m)·k
        // with k = m(1 − m)/v − 1.
        const double width = upper_ - lower_;
        const double m = (mean - lower_) / width;
        const double v = (sd_ / width) * (sd_ / width);
        const double k = m * (1.0 - m) / v - 1.0;
        shape1_ = m * k;
        shape2_ = (1.0 - m) * k;
        break;
    }
    case Distribution::Gumbel:
        // Largest values: scale σ·√6/π, location μ − γ·scale.
        shape2_ = sd_ * std::sqrt(6.0) / std::numbers::pi;
        shape1_ = mean - kEulerGamma * shape2_;
        break;
    case Distribution::Uniform:
        mean_ = 0.5 * (lower_ + upper_);
        break;
    default:
        break;
    }
}

double Marginal::fromProbability(double p) const {
    switch (kind_) {
    case Distribution::Fixed:
        return mean_;
    case Distribution::Normal:
        return mean_ + sd_ * standardNormalQuantile(p);
    case Distribution::Lognormal:
        return std::exp(shape1_ + shape2_ * standardNormalQuantile(p));
    case Distribution::Beta:
        return lower_ +
               (upper_ - lower_) * betaQuantile(BetaDistribution(shape1_, shape2_), p, false);
    case Distribution::Uniform:
        return lower_ + (upper_ - lower_) * p;
    case Distribution::Gumbel:
        return bm::quantile(bm::extreme_value_distribution<double, Quiet>(shape1_, shape2_), p);
    }
    return mean_;
}

double Marginal::fromStandardNormal(double u) const {
    switch (kind_) {
    case Distribution::Fixed:
        return mean_;
    case Distribution::Normal:
        return mean_ + sd_ * u;
    case Distribution::Lognormal:
        return std::exp(shape1_ + shape2_ * u);
    default:
        break;
    }
    if (u <= 0.0) {
        return fromProbability(standardNormalCdf(u));
    }
    const double q = standardNormalCdf(-u); // 1 − Φ(u)
    switch (kind_) {
    case Distribution::Beta:
        return lower_ +
               (upper_ - lower_) * betaQuantile(BetaDistribution(shape1_, shape2_), q, true);
    case Distribution::Uniform:
        return upper_ - (upper_ - lower_) * q;
    case Distribution::Gumbel:
        return bm::quantile(
            bm::complement(bm::extreme_value_distribution<double, Quiet>(shape1_, shape2_), q));
    default:
        return mean_;
    }
}

} // namespace vorla::reliability
