// The two limit states on the steps' own formulas: carbonation g = (c − ck) − αp·βe·√τ and
// chloride g = Clim − C(c, τ), and with the partial factors the verification's design values.
// Each also gives a sample's time to depassivation: both margins fall as τ grows, so a sample
// that fails at τ* fails at every later time, and one number stands for the whole time axis.
#pragma once

#include "record/verification_record.h"
#include "reliability/random_input.h"

#include <array>
#include <cstddef>

namespace vorla::reliability {

// The inputs that may be drawn, in the order of randomFields().
enum Variable : std::size_t {
    kCover,
    kBetaE,
    kAlphaP,
    kSeaHeight,
    kCoastDistance,
    kCLim,
    kC0,
    kDiffP,
    kWater,
    kOpc,
    kFlyAsh,
    kSlag,
    kVariableCount,
};

using Values = std::array<double, kVariableCount>;
using VariableMask = std::array<bool, kVariableCount>;

// The position of a field in Values; kVariableCount for one that cannot be drawn.
std::size_t variableOf(std::string_view field);

class LimitStates {
  public:
    // The fixed values and the factors from a finished run in `record`; `random` marks the
    // inputs drawn, which decides what is predicted again for each sample (αp and Dp from a
    // drawn mix, Co from a drawn location).
    LimitStates(const VerificationRecord& record, const VariableMask& random, bool factors);

    // The record's values of the inputs: the fixed inputs and the default means.
    const Values& base() const { return base_; }

    // αp, Dp and Co predicted again from the drawn inputs they depend on.
    void derive(Values& v) const;

    // The margins at τ years (after derive): negative is failure (equality passes, as in the
    // verdicts).
    double carbonationMargin(const Values& v, double tau) const;
    double chlorideMargin(const Values& v, double tau) const;
    // Failure at τ: the demand above the capacity beyond the program's rule of equality, so a
    // margin of a few units in the last place passes as the verdict does.
    bool carbonationFails(const Values& v, double tau) const;
    bool chlorideFails(const Values& v, double tau) const;

    // The time τ* after which the margin is negative: −inf when it is negative from the start,
    // +inf when it never gets there, NaN when an input gives no number.
    double carbonationTime(const Values& v) const;
    double chlorideTime(const Values& v) const;

  private:
    struct Carbonation {
        double depth; // ylim (÷ γi with the factors)
        double rate;  // αd
        double gammaCb;
    };
    struct Chloride {
        double y;         // the erfc target Clim / (γcl·Co·γi)
        double surface;   // γcl·Co·γi
        double diffusion; // D of the concrete (× γp·γc with the factors, ÷ 2/3 with cracks)
    };
    Carbonation carbonation(const Values& v) const;
    Chloride chloride(const Values& v) const;
    double chlorideReached(const Values& v, double tau) const;

    Values base_{};
    bool factors_ = false;
    bool predictAlphaP_ = false, predictDiffP_ = false, locateC0_ = false;
    int carbRemain_ = 0;
    int coastZone_ = -1;
    bool cracked_ = false;
    double gammaI_ = 1.0, gammaC_ = 1.0, gammaCb_ = 1.0, gammaPCarb_ = 1.0;
    double gammaCl_ = 1.0, gammaPCl_ = 1.0;
    double coefACarb_ = 0.0, coefBCarb_ = 0.0;
    double coefACl_ = 0.0, coefBCl_ = 0.0, coefCCl_ = 0.0;
};

} // namespace vorla::reliability
