// The inverse complementary error function as a rational first estimate of x from ln(z), then
// one correction with a degree-22 polynomial in t - 1/2, evaluated by Horner's rule.
#include "structure/ierfc.h"

#include <array>
#include <cmath>

namespace vorla {

namespace {

// Coefficients of the correction polynomial P(u), highest power (22) first.
constexpr std::array<double, 23> kCorrection{
    0.0011264809618897792, 0.00010573929962342305, -0.003512871461291,    -0.000771708358954121,
    0.006856494260745586,  0.0033972191036777586,  -0.011274916933250487, -0.01185981170477711,
    0.014296198869789802,  0.03464942077890999,    0.002209959270121791,  -0.07434243572417848,
    -0.1058721779415955,   0.014729793833148512,   0.3168476385201359,    0.7136576358687303,
    1.0537502497084714,    1.2144873077999523,     1.1637458193156083,    0.956464974744799,
    0.6862659482740978,    0.4343974923314301,     0.24404451059319093,
};

// Horner's rule in the stored order: start with the first coefficient, then for each further
// one multiply by u and add it.
double horner(double u) {
    double p = kCorrection[0];
    for (std::size_t i = 1; i < kCorrection.size(); ++i) {
        p = p * u + kCorrection[i];
    }
    return p;
}

} // namespace

double ierfc(double y) {
    // erfc(-x) = 2 - erfc(x): work on the lower half and flip the sign at the end.
    const bool upper = y > 1.0;
    const double z = upper ? 2.0 - y : y;

    // First estimate from w = 0.916... - ln z.
    const double w = 0.916461398268964 - std::log(z);
    double u = std::sqrt(w);
    double s = (std::log(u) + 0.488826640273108) / w;
    double t = 1.0 / (u + 0.231729200323405);
    double q = 0.269999308670029 - t * 0.0728846765585675;
    q = q * t + 0.150689047360223;
    q = q * t + 0.116065025341614;
    q = q * t + 0.499999303439796;
    double x = u * (1.0 - s * (s * 0.124610454613712 + 0.5)) - q * t;

    // One correction step with P(t - 1/2), t = 3.978... / (x + 3.978...).
    t = 3.97886080735226 / (x + 3.97886080735226);
    u = t - 0.5;
    s = horner(u) * t - z * std::exp(x * x - 0.12078223763524522);
    x = x + s * (x * s + 1.0);

    return upper ? -x : x;
}

} // namespace vorla
