// The sheet's section of the relative dynamic modulus step: the piece of the Ep table over w,
// or of its inverse over Ep, that applied.
#include "concrete/dyn_modulus_sheet.h"

#include "record/translatable.h"
#include "sheet/section_builder.h"
#include <array>
#include <cmath>

namespace vorla {

namespace {

// The pieces of the Ep table over w (method 0) and of its inverse over Ep (method 1), as the
// relative dynamic modulus step applies them, first matching row from the top.
struct PieceText {
    // These strings are only printed. The numbers that calculate stand in the step's own tables,
    // so a changed bound, slope or base must be changed in both places.
    const char* condition;
    const char* formula;
    const char* from; // the value the input is taken from, "" for a flat piece
    const char* slope;
    // For a flat piece this is the whole value.
    const char* base;
};

// clang-format off
constexpr std::array<PieceText, 6> kEpRows{{
    {"w > 70", "E_{p} = 50.0", "", "", "50.0"},
    {"65 < w ≤ 70", "E_{p} = (70 − w)·2 + 50", "70", "2", "50"},
    {"60 < w ≤ 65", "E_{p} = (65 − w)·2 + 60", "65", "2", "60"},
    {"55 < w ≤ 60", "E_{p} = (60 − w)·3 + 70", "60", "3", "70"},
    {"50 < w ≤ 55", "E_{p} = (55 − w)·3 + 85", "55", "3", "85"},
    {"w ≤ 50", "E_{p} = 100.0", "", "", "100.0"},
}};
// Row order is a contract with lookUp, which notes the index of the row it applied and the table's
// length for its fallback. Each list here therefore has one row more than the step's table, the
// fallback last: index 4 is "E_{p} ≤ 50".
constexpr std::array<PieceText, 5> kWcRows{{
    {"E_{p} > 85", "W/C = (100 − E_{p})/3 + 50", "100", "1/3", "50"},
    {"70 < E_{p} ≤ 85", "W/C = (85 − E_{p})/3 + 55", "85", "1/3", "55"},
    {"60 < E_{p} ≤ 70", "W/C = (70 − E_{p})·0.5 + 60", "70", "0.5", "60"},
    {"50 < E_{p} ≤ 60", "W/C = (60 − E_{p})·0.5 + 65", "60", "0.5", "65"},
    {"E_{p} ≤ 50", "W/C = 70.0", "", "", "70.0"},
}};
// clang-format on

template <std::size_t N>
void writePiece(SectionWriter& w, const std::array<PieceText, N>& rows, double rowNote,
                const std::string& symbol, const std::string& meaning, const std::string& input,
                Box boxId, double value) {
    // lookUp notes no row when its input is not a number. NaN fails both range comparisons, so it
    // needs its own test before the cast to an index.
    if (std::isnan(rowNote) || rowNote < 0 || rowNote >= static_cast<double>(N)) {
        return;
    }
    const PieceText& p = rows[static_cast<std::size_t>(rowNote)];
    // An empty `from` marks a flat piece, which shows its base alone. Otherwise the input is put
    // into the formula: w = 57.5 falls in "55 < w ≤ 60" and gives (60 − 57.5) × 3 + 70 = 77.5.
    const std::string substituted =
        *p.from ? std::string("(") + p.from + " − " + input + ") × " + p.slope + " + " + p.base
                : p.base;
    w.result(symbol, meaning, std::string(p.condition) + ": " + p.formula, substituted, boxId,
             value, "%");
}

} // namespace

// The branches below must follow those of the step's compute, since each one reads the notes and
// record fields that only the matching branch there sets.
void writeDynModulus(SectionWriter& w) {
    const VerificationRecord& r = w.record();
    const StepTrace& t = w.trace();
    // Case 0 is captioned as a verdict under either method, because the step then checks the typed
    // Ep and computes no W/C.
    w.caption(verifies(r) || r.modPredictionCase == 0 ? VORLA_TEXT("Sheet", "E_{p} と判定")
                                                      : VORLA_TEXT("Sheet", "必要な W/C"));
    w.input("γ_{p}", VORLA_TEXT("Sheet", "E_{p}の精度に関する安全係数"), Box::GammaPFreeze,
            r.gammaPFreeze);
    w.input("E_{k}", VORLA_TEXT("Sheet", "相対動弾性係数の特性値"), kNoBox, r.modK, "%");
    const auto gammaP = [&] { return w.op(Box::GammaPFreeze, r.gammaPFreeze); };
    static constexpr std::array<const char*, 3> kCases{
        VORLA_TEXT("Sheet", "凍結融解試験を行い、相対動弾性係数の予測値が分かっている場合"),
        VORLA_TEXT("Sheet",
                   "凍結融解作用条件が試験と同程度で、標準の材料を選定し空気量が4-7%である場合"),
        VORLA_TEXT("Sheet", "上記以外の場合"),
    };
    // Anything but 0 and 1, including the form's initial -1, takes the third text, just as it
    // takes the default branch below.
    const int chosen = r.modPredictionCase;
    w.text("", VORLA_TEXT("Sheet", "予測値の求め方"),
           chosen >= 0 && chosen <= 1 ? kCases[static_cast<std::size_t>(chosen)] : kCases[2], "",
           "");
    switch (r.modPredictionCase) {
    case 0:
        w.input("E_{p}", VORLA_TEXT("Sheet", "相対動弾性係数の予測値（凍結融解試験による）"),
                Box::ModP, r.modP, "%");
        w.verdict(VORLA_TEXT("Sheet", "凍結融解"), "γ_{p}·E_{k}", gammaP() + " × " + w.op2(r.modK),
                  t.note(Note::Factored), "E_{p}", Box::ModP, r.modP, Box::VerdictFreezeThaw);
        return;
    case 1:
        if (verifies(r)) {
            // w is read from the trace, so the sheet shows the very value that selected the table
            // row.
            w.result("w", VORLA_TEXT("Sheet", "水結合材比（%）"), "w = 100·W/B",
                     "100 × " + w.op4(r.wbRatio), kNoBox, t.note(Note::WPercent), "%");
            writePiece(w, kEpRows, t.note(Note::TableRow), "E_{p}",
                       VORLA_TEXT("Sheet", "相対動弾性係数の予測値"), w.op2(t.note(Note::WPercent)),
                       Box::ModP, r.modP);
            w.verdict(VORLA_TEXT("Sheet", "凍結融解"), "γ_{p}·E_{k}",
                      gammaP() + " × " + w.op2(r.modK), t.note(Note::Factored), "E_{p}", Box::ModP,
                      r.modP, Box::VerdictFreezeThaw);
            return;
        }
        // Ep = γp·Ek is the smallest Ep that still passes the check, so the inverse table is
        // entered with it.
        w.result("E_{p}", VORLA_TEXT("Sheet", "必要な予測値"),
                 VORLA_TEXT("Sheet", "γ_{p}·E_{k} / E_{p} = 1.0 より E_{p} = γ_{p}·E_{k}"),
                 gammaP() + " × " + w.op2(r.modK), Box::ModP, r.modP, "%");
        writePiece(w, kWcRows, t.note(Note::TableRow), "W/C", VORLA_TEXT("Sheet", "W/C（%）"),
                   w.op(Box::ModP, r.modP), kNoBox, t.note(Note::WcPercent));
        // The table works in percent and the record holds a ratio: Ep = 77.5 gives (85 − 77.5)/3 +
        // 55 = 57.5, hence W/C = 0.575.
        w.result("W/C", VORLA_TEXT("Sheet", "必要なW/C"), "W/C = W/C(%) × 0.01",
                 w.op4(t.note(Note::WcPercent)) + " × 0.01", Box::WcFreezeThaw, r.wcFreezeThaw);
        w.demandedWc(VORLA_TEXT("Sheet", "凍結融解"), "W/C", Box::WcFreezeThaw, r.wcFreezeThaw);
        return;
    default:
        w.text("E_{p}", VORLA_TEXT("Sheet", "相対動弾性係数の予測値"),
               VORLA_TEXT("Sheet", "上記以外の場合: 予測できない"), "", "", Box::VerdictFreezeThaw);
        if (verifies(r)) {
            w.noVerdict(VORLA_TEXT("Sheet", "凍結融解"), Box::VerdictFreezeThaw);
        } else {
            // The step assigns no wcFreezeThaw in this case, so the record's number would not
            // belong to this run; NaN is passed instead.
            w.demandedWc(VORLA_TEXT("Sheet", "凍結融解"), "W/C", Box::WcFreezeThaw, std::nan(""));
        }
        return;
    }
}

} // namespace vorla
