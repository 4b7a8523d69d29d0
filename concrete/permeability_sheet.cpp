// The sheet's section of the permeability step: the entries and the verdict γp·Kp ≤ Kk.
#include "concrete/permeability_sheet.h"

#include "sheet/section_builder.h"

namespace vorla {

void writePermeability(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption("K_{p} と判定");
    w.input("K_{p}", "透水係数の予測値", Box::PermP, r.permP, "m/s");
    w.input("γ_{p}", "予測値の精度に関する安全係数", Box::GammaPPerm, r.gammaPPerm);
    w.input("K_{k}", "透水係数の特性値", kNoBox, r.permK, "m/s");
    w.verdict("水密性", "γ_{p}·K_{p}",
              w.op(Box::GammaPPerm, r.gammaPPerm) + " × " + w.op(Box::PermP, r.permP),
              w.trace().note(Note::Factored), "K_{k}", kNoBox, r.permK, Box::VerdictPermeability);
}

} // namespace vorla
