// A finished verification run for the reliability analysis' tests and benchmark, made
// without forms from the record fields it sets.
#pragma once

#include "procedure/headless_run.h"

#include <string_view>

namespace vorla::testing {

// The typical carbonation run (t = 100, c = 30, ylim 20, βe 1.0, αp 1.38), or with the chloride
// item too (c = 50, 1 km from the coast: Co 1.5, Clim 1.2, Dp from W/B 0.55). `failure` gets the
// run's failure, if any.
inline VerificationRecord finishedReliabilityRun(bool chloride, HeadlessRun* run = nullptr) {
    VerificationRecord r;
    GivenFields given;
    auto set = [&](std::string_view name, double value) {
        const RecordField* f = findRecordField(name);
        setValue(*f, r, value);
        given.set(static_cast<size_t>(f - kRecordFields.data()));
    };
    set("method", 0); // the verification of the entered values
    set("selCarbonation", 1);
    set("selChloride", chloride ? 1 : 0);
    set("designLife", 100);
    set("cover", chloride ? 50 : 30);
    set("gammaI", 1.0);
    set("gammaCChoice", 2);
    set("betaEChoice", 0);
    set("coastZoneChoice", 2);
    set("coastDistance", 1.0);
    set("massWater", 165);
    set("massOpc", 300);
    set("fck", 24);
    HeadlessRun done = runHeadless(r, given);
    if (run != nullptr) {
        *run = std::move(done);
    }
    return r;
}

} // namespace vorla::testing
