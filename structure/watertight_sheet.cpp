// The sheet's section of the watertightness step: the entries and Kd, Kk with their formulas.
#include "structure/watertight_sheet.h"

#include "record/translatable.h"
#include "sheet/section_builder.h"

namespace vorla {

// Writes the entries first and then the two results, taking each figure from the record and
// calculating none itself. The formulas here are plain text, so a change to the arithmetic in
// WatertightStep::compute has to be repeated in them by hand.
void writeWatertight(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    w.caption(VORLA_TEXT("Sheet", "K_{d} と K_{k}"));
    w.input("Q_{max}", VORLA_TEXT("Sheet", "単位時間あたりの許容透水量"), Box::QMax, r.qMax,
            "m³/s");
    w.input("A", VORLA_TEXT("Sheet", "コンクリートの全断面積"), Box::AreaA, r.areaA, "m²");
    w.input("h", VORLA_TEXT("Sheet", "構造物内面と外面の水頭差"), Box::HeadH, r.headH, "mm");
    w.input("L", VORLA_TEXT("Sheet", "設計断面厚さ"), Box::ThicknessL, r.thicknessL, "mm");
    // compute shows no box for γpn or γc, so their rows carry kNoBox.
    w.input("γ_{pn}", VORLA_TEXT("Sheet", "Q_{d}のばらつきを考慮した安全係数"), kNoBox, r.gammaPn);
    w.text("γ_{i}", VORLA_TEXT("Sheet", "構造物係数"), "", "", gammaIText(r.gammaI), kNoBox, "",
           r.gammaI);
    w.input("γ_{c}", VORLA_TEXT("Sheet", "コンクリートの材料係数（この照査のもの）"), kNoBox,
            r.gammaCPerm);
    // The operands follow the order of the printed formula. h and L are both in mm and cancel, so
    // m³/s over m² gives m/s without a conversion factor.
    w.result("K_{d}", VORLA_TEXT("Sheet", "透水係数の設計値"),
             VORLA_TEXT("Sheet", "γ_{i}·Q_{d} / Q_{max} ≤ 1.0、Q_{d} = γ_{pn}·K_{d}·A·h / L "
                                 "より ") "K_{d} = Q_{max}·L / (γ_{i}·h·γ_{pn}·A)",
             w.op(Box::QMax, r.qMax) + " × " + w.op(Box::ThicknessL, r.thicknessL) + " / (" +
                 gammaIText(r.gammaI) + " × " + w.op(Box::HeadH, r.headH) + " × " +
                 w.op2(r.gammaPn) + " × " + w.op(Box::AreaA, r.areaA) + ")",
             Box::PermD, r.permD, "m/s");
    w.result("K_{k}", VORLA_TEXT("Sheet", "透水係数の特性値"), "K_{k} = K_{d} / γ_{c}",
             w.op(Box::PermD, r.permD) + " / " + w.op2(r.gammaCPerm), Box::PermK, r.permK, "m/s");
}

} // namespace vorla
