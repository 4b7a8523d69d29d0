// The result form's panels and its read-only boxes: the box names, and per box its label, its
// place in the box table (its panel and its line there), the printf format the steps write it
// with, the record field that refresh shows in it (none for the copy boxes, which only the steps
// write), its What's This text and the copy boxes its value fans out to. Each step declares the
// rows of the boxes it writes beside its code (StepRow::boxes); the rows no step writes are the
// form's own, below. The table of all boxes is assembled from both in procedure/box_table.h. The
// screen layer places the panels and boxes (ui/result_form_layout.h); the steps write the boxes
// through showBox().
#pragma once

#include "record/translatable.h"
#include "record/verification_record.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vorla {

// The read-only boxes of the result form, by control ID, in the order of the box table. A new
// step's box needs no enumerator here: its step may name it by a constant of its own, e.g.
// `inline constexpr Box kCrackWidthBox{1072};`.
enum class Box : int {
    // Panel 0: carbonation rate.
    AlphaD = 1001,
    AlphaK = 1002,
    AlphaP = 1003,
    WcCarbonation = 1013,
    VerdictCarbonation = 1017,
    DesignLife = 1021,
    Cover = 1022,
    CarbRemain = 1023,
    YLim = 1024,
    YD = 1025,
    GammaI = 1026,
    GammaCb = 1027,
    GammaC = 1028,
    BetaE = 1029,
    CoefACarb = 1030,
    CoefBCarb = 1031,
    GammaPCarb = 1032,
    // Panel 1: chloride diffusion.
    DiffD = 1004,
    DiffK = 1005,
    DiffP = 1006,
    WcChloride = 1014,
    VerdictChloride = 1018,
    DesignLifeChloride = 1033,
    CoverChloride = 1034,
    CLim = 1035,
    CD = 1036,
    C0 = 1037,
    GammaIChloride = 1038,
    GammaCl = 1039,
    GammaCChloride = 1062,
    CoefACl = 1040,
    CoefBCl = 1041,
    CoefCCl = 1042,
    GammaPCl = 1043,
    // Panel 2: relative dynamic modulus.
    ModD = 1007,
    ModK = 1008,
    ModP = 1009,
    WcFreezeThaw = 1015,
    VerdictFreezeThaw = 1019,
    EMin = 1044,
    GammaIFreezeThaw = 1045,
    GammaCFreezeThaw = 1046,
    GammaPFreeze = 1047,
    // Panel 3: permeability.
    PermD = 1010,
    PermK = 1011,
    PermP = 1012,
    WcPermeability = 1016,
    VerdictPermeability = 1020,
    QMax = 1048,
    QD = 1049,
    AreaA = 1050,
    HeadH = 1051,
    ThicknessL = 1052,
    GammaIWatertight = 1053,
    GammaPn = 1054,
    GammaCPerm = 1063,
    GammaPPerm = 1055,
    // Panel 4: strength.
    WbRatio = 1058,
    Fck = 1059,
    Fcp = 1060,
    VerdictStrength = 1071,
    MassWater = 1067,
    MassOpc = 1068,
    MassFlyAsh = 1069,
    MassSlag = 1070,
    VariationV = 1061,
    GammaPStrength = 1064,
    CoefAStrength = 1065,
    CoefBStrength = 1066,
};

// The read-only boxes of the result form.
class ResultBoxes {
  public:
    virtual ~ResultBoxes() = default;
    virtual void setBoxText(Box box, std::string_view text) = 0;
};

struct PanelRow {
    std::string_view title;
};

// The record field behind a bound box; all null for a copy box.
struct BoxBinding {
    double VerificationRecord::*number = nullptr;
    int VerificationRecord::*integer = nullptr;
    std::string VerificationRecord::*text = nullptr;

    constexpr bool bound() const { return number || integer || text; }
};

constexpr BoxBinding bindDouble(double VerificationRecord::*f) {
    return {f, nullptr, nullptr};
}
constexpr BoxBinding bindInt(int VerificationRecord::*f) {
    return {nullptr, f, nullptr};
}
constexpr BoxBinding bindText(std::string VerificationRecord::*f) {
    return {nullptr, nullptr, f};
}

// The formats the steps write numbers with. kNoNumber: the steps write a text (a verdict) or
// nothing at all; refresh alone fills the box.
inline constexpr std::string_view kF32 = "%3.2f";
inline constexpr std::string_view kF42 = "%4.2f";
inline constexpr std::string_view kF52 = "%5.2f";
inline constexpr std::string_view kF1 = "%.1f";
inline constexpr std::string_view kWhole = "%d";
inline constexpr std::string_view kNoNumber = {};

// The copy boxes of t, c, γi and γc: the other panels show the common items' values too.
inline constexpr Box kDesignLifeCopies[] = {Box::DesignLifeChloride};
inline constexpr Box kCoverCopies[] = {Box::CoverChloride};
inline constexpr Box kGammaICopies[] = {Box::GammaIChloride, Box::GammaIFreezeThaw,
                                        Box::GammaIWatertight};
inline constexpr Box kGammaCCopies[] = {Box::GammaCChloride, Box::GammaCFreezeThaw};

struct BoxRow {
    Box id;
    std::string_view label;
    int panel; // index into kResultPanels
    int line;  // its place in its panel: the box table orders a panel's boxes by their lines
    std::string_view format;
    BoxBinding binding;
    std::string_view help; // its What's This text, marked in the context "BoxHelp"
    std::span<const Box> copies = {};
};

// The required-W/C box of the permeability panel and its label are never shown.
inline constexpr Box kHiddenBox = Box::WcPermeability;

inline constexpr auto kResultPanels = std::to_array<PanelRow>({
    {VORLA_TEXT("PanelTitle", "中性化速度係数")},
    {VORLA_TEXT("PanelTitle", "塩化物イオンに対する拡散係数")},
    {VORLA_TEXT("PanelTitle", "相対動弾性係数")},
    {VORLA_TEXT("PanelTitle", "透水係数")},
    {VORLA_TEXT("PanelTitle", "コンクリートの強度")},
});

// The form's own boxes, which no step writes: the copies of the common items' values, the hidden
// required-W/C box of the permeability panel, and the boxes that refresh alone fills.
// clang-format off
inline constexpr BoxRow kFormBoxes[] = {
    {Box::CoefACarb, VORLA_TEXT("BoxLabel", "a"), 0, 14, kNoNumber, bindDouble(&VerificationRecord::coefACarb),
     VORLA_TEXT("BoxHelp", "中性化速度係数の予測式 αp = a + b · W/B の係数 a。")},
    {Box::CoefBCarb, VORLA_TEXT("BoxLabel", "b"), 0, 15, kNoNumber, bindDouble(&VerificationRecord::coefBCarb),
     VORLA_TEXT("BoxHelp", "中性化速度係数の予測式 αp = a + b · W/B の係数 b。")},
    {Box::DesignLifeChloride, VORLA_TEXT("BoxLabel", "ｔ　耐用年数"), 1, 5, kWhole, {},
     VORLA_TEXT("BoxHelp", "設計耐用年数 t（年）。共通事項の値の写しです。")},
    {Box::CoverChloride, VORLA_TEXT("BoxLabel", "ｃ　設計かぶり"), 1, 6, kWhole, {},
     VORLA_TEXT("BoxHelp", "設計かぶり c（mm）。共通事項の値の写しです。")},
    {Box::GammaIChloride, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 1, 10, kF1, {},
     VORLA_TEXT("BoxHelp", "構造物係数 γi。共通事項の値の写しです。")},
    {Box::GammaCChloride, VORLA_TEXT("BoxLabel", "γc　材料係数"), 1, 12, kF32, {},
     VORLA_TEXT("BoxHelp", "材料係数 γc。共通事項の値の写しです。")},
    {Box::GammaIFreezeThaw, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 2, 6, kF1, {},
     VORLA_TEXT("BoxHelp", "構造物係数 γi。共通事項の値の写しです。")},
    {Box::GammaCFreezeThaw, VORLA_TEXT("BoxLabel", "γc　材料係数"), 2, 7, kF32, {},
     VORLA_TEXT("BoxHelp", "材料係数 γc。共通事項の値の写しです。")},
    {Box::WcPermeability, VORLA_TEXT("BoxLabel", "必要なW/C"), 3, 3, kNoNumber, bindDouble(&VerificationRecord::wcPermeability),
     VORLA_TEXT("BoxHelp", "透水係数については W/C を計算しません。")},
    {Box::QD, VORLA_TEXT("BoxLabel", "Qd設計透水量"), 3, 6, kNoNumber, bindDouble(&VerificationRecord::qD),
     VORLA_TEXT("BoxHelp", "設計透水量 Qd = γpn · Kd · A · h / L。")},
    {Box::GammaIWatertight, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 3, 10, kF1, {},
     VORLA_TEXT("BoxHelp", "構造物係数 γi。共通事項の値の写しです。")},
    {Box::GammaPn, VORLA_TEXT("BoxLabel", "γpn　安全係数"), 3, 11, kNoNumber, bindDouble(&VerificationRecord::gammaPn),
     VORLA_TEXT("BoxHelp", "Qd のばらつきを考慮した安全係数 γpn。")},
    {Box::GammaCPerm, VORLA_TEXT("BoxLabel", "γc　材料係数"), 3, 12, kNoNumber, bindDouble(&VerificationRecord::gammaCPerm),
     VORLA_TEXT("BoxHelp", "水密性の照査だけに使うコンクリートの材料係数 γc。")},
};
// clang-format on

constexpr int toInt(Box box) {
    return static_cast<int>(box);
}

// Writing the boxes needs the whole table (the rows of the steps too): these are defined with
// it (procedure/box_table.cpp).

// Shows a value in its box and in the box's copies, by the box table's format ("---" for a
// value that is not finite).
void showBox(ResultBoxes& boxes, Box box, double value);
// A whole number: in decimal for a whole-number box, else by the box's number format.
void showBox(ResultBoxes& boxes, Box box, int value);
// Shows a text (a verdict, "error", "cannot") in the box and its copies.
void showBoxText(ResultBoxes& boxes, Box box, std::string_view text);

// The text refresh shows for a bound field: a double in general notation with at most 15
// significant digits, an int in decimal, a text unchanged.
std::string refreshText(const BoxRow& box, const VerificationRecord& record);

// Writes every bound box from the record; the copy boxes keep their texts.
void refreshBoxes(const VerificationRecord& record, ResultBoxes& boxes);

} // namespace vorla
