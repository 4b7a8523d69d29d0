// The chloride ingress step of the structure: Co from the location, Cd, Dd and Dk through the
// inverse erfc.
#include "structure/chloride_step.h"

#include "record/translatable.h"

#include "numbers/number_text.h"
#include "numbers/tolerant_compare.h"
#include "structure/ierfc.h"

#include <cmath>

namespace vorla {

std::optional<SurfaceChloride> surfaceChloride(int zone, double h, double d) {
    double co = 0.0;
    int row = 0;
    switch (zone) {
    case 0:
    case 1:
        if (atMost(h, 4.0)) {
            co = zone == 0 ? 13.0 - h * 2.125 : 9.0 - h * 1.125;
            row = zone;
        } else if (atMost(h, 10.0)) {
            co = 4.5 - (h - 4.0) * 0.25;
            row = 2;
        } else if (atMost(h, 20.0)) {
            co = 3.0 - (h - 10.0) * 0.1;
            row = 3;
        } else if (atMost(h, 40.0)) {
            co = 2.0 - (h - 20.0) * 0.025;
            row = 4;
        } else {
            co = 1.5;
            row = 5;
        }
        break;
    case 2:
        if (below(d, 0.1)) {
            co = 9.0 - d * 45.0;
            row = 6;
        } else if (below(d, 0.25)) {
            co = 4.5 - (d - 0.1) * 10.0;
            row = 7;
        } else if (below(d, 0.5)) {
            co = 3.0 - (d - 0.25) * 4.0;
            row = 8;
        } else if (below(d, 1.0)) {
            co = 2.0 - (d - 0.5);
            row = 9;
        } else {
            co = 1.5 - (d - 1.0) * 0.75;
            row = 10;
        }
        break;
    default:
        return std::nullopt;
    }
    return below(co, 0.0) ? SurfaceChloride{0.0, row, true} : SurfaceChloride{co, row, false};
}

namespace {

class ChlorideStep final : public FormStep<ChlorideForm> {
  public:
    using FormStep::FormStep;

    std::optional<StepIndex> compute(StepContext& ctx) override {
        VerificationRecord& r = ctx.record;

        const std::optional<SurfaceChloride> co =
            surfaceChloride(r.coastZoneChoice, r.seaHeight, r.coastDistance);
        if (!co) {
            ctx.messages.showMessage(
                VORLA_TEXT("Message", "海岸からの距離を入力してください"),
                VORLA_TEXT("Message", "エラー：コンクリート表面における塩化物イオン濃度"),
                kStyleStop);
            return StepIndex::Chloride;
        }
        r.c0 = co->co;
        ctx.note(Note::CoRow, co->row);
        ctx.note(Note::CoClamped, co->clamped ? 1.0 : 0.0);
        showBox(ctx.boxes, Box::C0, r.c0);
        showBox(ctx.boxes, Box::CLim, r.cLim);
        showBox(ctx.boxes, Box::GammaCl, r.gammaCl);

        // γi · Cd / Clim <= 1.0 at its limit.
        r.cD = r.cLim / r.gammaI;
        showBox(ctx.boxes, Box::CD, r.cD);

        // Cd = γcl · Co · erfc(0.1c / (2√(Dd·t))) solved for Dd: x = ierfc(Cd / (γcl · Co)),
        // Dd = (0.1c)² / (x² · 4t). Outside 0 < y < 2 x is no number and neither are Dd, Dk.
        const double y = erfcTarget(r.cLim, r.gammaCl, r.c0, r.gammaI);
        const double x = ierfc(y);
        ctx.note(Note::ErfcArgument, y);
        ctx.note(Note::ErfcRoot, x);
        const double coverCm = 0.1 * r.cover;
        const double fourT = static_cast<double>(4LL * r.designLife); // exact in 64 bits
        r.diffD = chlorideFrontProduct(coverCm, x, fourT);
        if (r.crackWithinLimit == 1) {
            r.diffD *= kCrackFactor;
        }
        showBox(ctx.boxes, Box::DiffD, r.diffD);

        r.diffK = r.diffD / r.gammaC;
        showBox(ctx.boxes, Box::DiffK, r.diffK);
        return std::nullopt;
    }
};

} // namespace

void ChlorideForm::setUpControls(FormControls& controls) {
    controls.enable(kHeightEntry, false);
    controls.enable(kDistanceEntry, false);
}

namespace {

// A zone button: the zones at the sea are located by the height, the other zone by the
// distance; the entry not used is disabled and zeroed.
void locateZone(FormControls& controls, bool byHeight, double& unusedValue) {
    controls.enable(ChlorideForm::kHeightEntry, byHeight);
    controls.enable(ChlorideForm::kDistanceEntry, !byHeight);
    unusedValue = 0.0;
    controls.setText(byHeight ? ChlorideForm::kDistanceEntry : ChlorideForm::kHeightEntry,
                     formatGeneral(unusedValue));
}

} // namespace

void ChlorideForm::onClicked(int controlId, FormControls& controls) {
    switch (controlId) {
    case kSplashZone:
    case kShoreline:
        locateZone(controls, true, coastDistance);
        break;
    case kOtherZone:
        locateZone(controls, false, seaHeight);
        break;
    case kCrackBox: // the crack value follows every click, whichever button closes the form
        crackWithinLimit = controls.isChecked(kCrackBox) ? 1 : 0;
        break;
    default:
        break;
    }
}

std::unique_ptr<Step> makeStep(ChlorideForm& form) {
    return std::make_unique<ChlorideStep>(form);
}

} // namespace vorla
