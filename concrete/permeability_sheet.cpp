// The sheet's section of the permeability step: the entries and the verdict γp·Kp ≤ Kk.
#include "concrete/permeability_sheet.h"

#include "record/translatable.h"
#include "sheet/section_builder.h"

namespace vorla {

void writePermeability(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption(VORLA_TEXT("Sheet", "K_{p} と判定"));
    w.input("K_{p}", VORLA_TEXT("Sheet", "透水係数の予測値"), Box::PermP, r.permP, "m/s");
    w.input("γ_{p}", VORLA_TEXT("Sheet", "予測値の精度に関する安全係数"), Box::GammaPPerm,
            r.gammaPPerm);
    w.input("K_{k}", VORLA_TEXT("Sheet", "透水係数の特性値"), kNoBox, r.permK, "m/s");
    w.verdict(VORLA_TEXT("Sheet", "水密性"), "γ_{p}·K_{p}",
              w.op(Box::GammaPPerm, r.gammaPPerm) + " × " + w.op(Box::PermP, r.permP),
              w.trace().note(Note::Factored), "K_{k}", kNoBox, r.permK, Box::VerdictPermeability);
}

} // namespace vorla
