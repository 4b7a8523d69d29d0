// The limit states of carbonation and chloride ingress, through the steps' own functions.
#include "reliability/limit_states.h"

#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "concrete/strength_step.h"
#include "numbers/tolerant_compare.h"
#include "structure/carbonation_step.h"
#include "structure/chloride_step.h"
#include "structure/ierfc.h"

#include <cmath>

namespace vorla::reliability {

std::size_t variableOf(std::string_view field) {
    const auto fields = randomFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == field) {
            return i;
        }
    }
    return kVariableCount;
}

LimitStates::LimitStates(const VerificationRecord& r, const VariableMask& random, bool factors)
    : factors_(factors), carbRemain_(r.carbRemain), coastZone_(r.coastZoneChoice),
      cracked_(r.crackWithinLimit == 1), gammaI_(r.gammaI), gammaC_(r.gammaC), gammaCb_(r.gammaCb),
      gammaPCarb_(r.gammaPCarb), gammaCl_(r.gammaCl), gammaPCl_(r.gammaPCl),
      coefACarb_(r.coefACarb), coefBCarb_(r.coefBCarb), coefACl_(r.coefACl), coefBCl_(r.coefBCl),
      coefCCl_(r.coefCCl) {
    base_[kCover] = r.cover;
    base_[kBetaE] = r.betaE;
    base_[kAlphaP] = r.alphaP;
    base_[kSeaHeight] = r.seaHeight;
    base_[kCoastDistance] = r.coastDistance;
    base_[kCLim] = r.cLim;
    base_[kC0] = r.c0;
    base_[kDiffP] = r.diffP;
    base_[kWater] = r.massWater;
    base_[kOpc] = r.massOpc;
    base_[kFlyAsh] = r.massFlyAsh;
    base_[kSlag] = r.massSlag;
    // A coefficient given its own distribution replaces its prediction; otherwise a drawn mix
    // predicts it again for each sample.
    const bool mix = random[kWater] || random[kOpc] || random[kFlyAsh] || random[kSlag];
    predictAlphaP_ = mix && !random[kAlphaP];
    predictDiffP_ = mix && !random[kDiffP];
    locateC0_ = (random[kSeaHeight] || random[kCoastDistance]) && !random[kC0];
}

void LimitStates::derive(Values& v) const {
    if (predictAlphaP_) {
        v[kAlphaP] = carbonationRate(coefACarb_, coefBCarb_, v[kWater],
                                     carbonationBinder(v[kOpc], v[kSlag]));
    }
    if (predictDiffP_) {
        const double wb = waterBinderRatio(v[kWater], v[kOpc], v[kFlyAsh], v[kSlag]);
        v[kDiffP] = diffusionFromExponent(diffusionExponent(coefACl_, coefBCl_, coefCCl_, wb));
    }
    if (locateC0_) {
        const auto co = surfaceChloride(coastZone_, v[kSeaHeight], v[kCoastDistance]);
        v[kC0] = co ? co->co : NAN;
    }
}

LimitStates::Carbonation LimitStates::carbonation(const Values& v) const {
    const double yLim = carbonationDepthLimit(v[kCover], carbRemain_);
    if (!factors_) {
        // The plain model: g = ylim − αp·βe·√τ.
        return {yLim, v[kAlphaP] * designRateFactor(1.0, v[kBetaE]), 1.0};
    }
    // The verification's design values: γi·yd ≤ ylim with yd = γcb·αd·√τ and
    // αd = (γp·αp)·βe·γc, the predicted rate at its factored value.
    return {yLim / gammaI_, (gammaPCarb_ * v[kAlphaP]) * designRateFactor(gammaC_, v[kBetaE]),
            gammaCb_};
}

LimitStates::Chloride LimitStates::chloride(const Values& v) const {
    const double gammaCl = factors_ ? gammaCl_ : 1.0;
    const double gammaI = factors_ ? gammaI_ : 1.0;
    // Dd of the predicted coefficient: γp·Dp ≤ Dk = Dd / γc; cracks within the allowable width
    // leave 2/3 of the admissible Dd, which is a coefficient 1 / (2/3) times the concrete's.
    double d = factors_ ? (gammaPCl_ * v[kDiffP]) * gammaC_ : v[kDiffP];
    if (cracked_) {
        d /= kCrackFactor;
    }
    return {erfcTarget(v[kCLim], gammaCl, v[kC0], gammaI), gammaCl * v[kC0] * gammaI, d};
}

double LimitStates::carbonationMargin(const Values& v, double tau) const {
    const Carbonation c = carbonation(v);
    return c.depth - carbonationDepth(c.rate, tau, c.gammaCb);
}

// γcl·γi·C(c, τ), the (design) concentration at the steel; none where D is not positive.
double LimitStates::chlorideReached(const Values& v, double tau) const {
    const Chloride c = chloride(v);
    return c.diffusion > 0.0 ? chlorideConcentration(c.surface, v[kCover], c.diffusion, tau) : 0.0;
}

double LimitStates::chlorideMargin(const Values& v, double tau) const {
    return v[kCLim] - chlorideReached(v, tau);
}

bool LimitStates::carbonationFails(const Values& v, double tau) const {
    const Carbonation c = carbonation(v);
    return below(c.depth, carbonationDepth(c.rate, tau, c.gammaCb));
}

bool LimitStates::chlorideFails(const Values& v, double tau) const {
    return below(v[kCLim], chlorideReached(v, tau));
}

double LimitStates::carbonationTime(const Values& v) const {
    const Carbonation c = carbonation(v);
    if (std::isnan(c.depth) || std::isnan(c.rate)) {
        return NAN;
    }
    if (c.depth < 0.0) {
        return -INFINITY;
    }
    if (!(c.rate * c.gammaCb > 0.0)) {
        return INFINITY; // a front that does not advance
    }
    return carbonationTimeToDepth(c.depth, c.rate, c.gammaCb);
}

double LimitStates::chlorideTime(const Values& v) const {
    const Chloride c = chloride(v);
    const double coverCm = 0.1 * v[kCover];
    if (std::isnan(c.y) || std::isnan(c.diffusion) || std::isnan(coverCm)) {
        return NAN;
    }
    if (c.y < 0.0) {
        return -INFINITY; // Clim below 0: the steel is at risk before any chloride arrives
    }
    if (!(coverCm > 0.0)) {
        return c.y < 1.0 ? -INFINITY : INFINITY; // the steel at the surface sees Co
    }
    // The concentration rises towards Co: a Clim of Co or more is never reached.
    if (!(c.y < 1.0) || !(c.diffusion > 0.0)) {
        return INFINITY;
    }
    if (c.y == 0.0) {
        return 0.0;
    }
    // The step's solution with D and t exchanged: τ* = (0.1c)² / (x² · 4D), x = ierfc(y).
    return chlorideFrontProduct(coverCm, ierfc(c.y), 4.0 * c.diffusion);
}

} // namespace vorla::reliability
