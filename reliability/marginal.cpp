// The inverse distribution functions of the inputs, from Boost.Math, with a policy that
// returns infinities and NaN instead of throwing, and computes in double.
#include "reliability/marginal.h"

// Boost's root finders include <iostream> for their optional tracing alone, and its static
// stream object would set up the standard streams and their locale facets at every start of the
// program, the window's too. The tracing is off, so the header is not wanted.
// What <iostream> would have brought besides the stream objects, for Boost's declarations.
#define _GLIBCXX_IOSTREAM 1
#include <istream>
#include <ostream>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/extreme_value.hpp>
#include <boost/math/distributions/normal.hpp>

#include <array>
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

// c₀ + c₁·x + … + c₇·x⁷ by Horner's rule, written out (a loop here stays a loop at -O2).
double polynomial(const std::array<double, 8>& c, double x) {
    return ((((((c[7] * x + c[6]) * x + c[5]) * x + c[4]) * x + c[3]) * x + c[2]) * x + c[1]) * x +
           c[0];
}

// The coefficients of AS241, lowest power first: for |p − ½| ≤ 0.425, in r = 0.180625 − (p − ½)²;
// for the tails, in r = √(−ln min(p, 1 − p)) − 1.6 up to r = 5 and r − 5 beyond.
constexpr std::array<double, 8> kCentralNumerator{
    3.3871328727963666080e0,  1.3314166789178437745e+2, 1.9715909503065514427e+3,
    1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
    3.3430575583588128105e+4, 2.5090809287301226727e+3};
constexpr std::array<double, 8> kCentralDenominator{1.0,
                                                    4.2313330701600911252e+1,
                                                    6.8718700749205790830e+2,
                                                    5.3941960214247511077e+3,
                                                    2.1213794301586595867e+4,
                                                    3.9307895800092710610e+4,
                                                    2.8729085735721942674e+4,
                                                    5.2264952788528545610e+3};
constexpr std::array<double, 8> kNearNumerator{
    1.42343711074968357734e0,  4.63033784615654529590e0, 5.76949722146069140550e0,
    3.64784832476320460504e0,  1.27045825245236838258e0, 2.41780725177450611770e-1,
    2.27238449892691845833e-2, 7.74545014278341407640e-4};
constexpr std::array<double, 8> kNearDenominator{1.0,
                                                 2.05319162663775882187e0,
                                                 1.67638483018380384940e0,
                                                 6.89767334985100004550e-1,
                                                 1.48103976427480074590e-1,
                                                 1.51986665636164571966e-2,
                                                 5.47593808499534494600e-4,
                                                 1.05075007164441684324e-9};
constexpr std::array<double, 8> kFarNumerator{6.65790464350110377720e0,  5.46378491116411436990e0,
                                              1.78482653991729133580e0,  2.96560571828504891230e-1,
                                              2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                              2.71155556874348757815e-5, 2.01033439929228813265e-7};
constexpr std::array<double, 8> kFarDenominator{1.0,
                                                5.99832206555887937690e-1,
                                                1.36929880922735805310e-1,
                                                1.48753612908506148525e-2,
                                                7.86869131145613259100e-4,
                                                1.84631831751005468180e-5,
                                                1.42151175831644588870e-7,
                                                2.04426310338993978564e-15};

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
    // Wichura's AS241 (PPND16): three rational functions, in p − ½ in the middle and in
    // √(−ln p) in the tails, good to about 1e-16 relative over all of (0, 1); each sample
    // takes one per drawn input, and Boost's root of erf costs several times as much.
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q * polynomial(kCentralNumerator, r) / polynomial(kCentralDenominator, r);
    }
    double r = std::sqrt(-std::log(q < 0.0 ? p : 1.0 - p));
    double x;
    if (r <= 5.0) {
        r -= 1.6;
        x = polynomial(kNearNumerator, r) / polynomial(kNearDenominator, r);
    } else {
        r -= 5.0;
        x = polynomial(kFarNumerator, r) / polynomial(kFarDenominator, r);
    }
    return q < 0.0 ? -x : x;
}

double betaOfPf(double pf) {
    if (!(pf > 0.0)) {
        return pf == 0.0 ? INFINITY : NAN;
    }
    if (!(pf < 1.0)) {
        return pf == 1.0 ? -INFINITY : NAN;
    }
    // −Φ⁻¹(pf): the quantile works on pf itself below ½, so a small pf keeps its digits.
    return -standardNormalQuantile(pf);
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
