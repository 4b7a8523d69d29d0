// One input's distribution as the analysis draws it: its value from a probability (sampling)
// or from a standard normal coordinate (FORM), through the inverse distribution functions of
// Boost.Math; and the standard normal functions that turn Pf into β.
#pragma once

#include "reliability/random_input.h"

namespace vorla::reliability {

class Marginal {
  public:
    // `input` has passed checkInput with this mean. A spread of 0 gives the mean itself.
    Marginal(const RandomInput& input, double mean);

    bool isFixed() const { return kind_ == Distribution::Fixed; }
    double mean() const { return mean_; }
    // F⁻¹(p) for 0 < p < 1.
    double fromProbability(double p) const;
    // F⁻¹(Φ(u)): exact for the normal and the lognormal, through the complement in the upper
    // tail for the others so that a large u keeps its digits.
    double fromStandardNormal(double u) const;

  private:
    Distribution kind_ = Distribution::Fixed;
    double mean_ = 0.0;
    double sd_ = 0.0;
    double lower_ = 0.0, upper_ = 0.0;
    double shape1_ = 0.0, shape2_ = 0.0; // lognormal: λ, ζ; beta: α, β; Gumbel: location, scale
};

// Φ(u), and Φ⁻¹(p) with −inf at 0 and +inf at 1.
double standardNormalCdf(double u);
double standardNormalQuantile(double p);

// β = −Φ⁻¹(Pf): +inf for a Pf of 0, −inf for a Pf of 1.
double betaOfPf(double pf);

} // namespace vorla::reliability
