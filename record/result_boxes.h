// The result form's panels and its 69 read-only boxes: the box names, and per box its label,
// the printf format the steps write it with, the record field that refresh shows in it (none for
// the copy boxes, which only the steps write) and the copy boxes its value fans out to. The
// screen layer places the panels and boxes (ui/result_form_layout.h); the steps write the boxes
// through showBox().
#pragma once

#include "record/verification_record.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vorla {

// The 69 read-only boxes of the result form, by control ID, in the order of the box table.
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
    std::string_view format;
    BoxBinding binding;
    std::span<const Box> copies = {};
};

// The required-W/C box of the permeability panel and its label are never shown.
inline constexpr Box kHiddenBox = Box::WcPermeability;

inline constexpr std::array<PanelRow, 5> kResultPanels{{
    {"中性化速度係数"},
    {"塩化物イオンに対する拡散係数"},
    {"相対動弾性係数"},
    {"透水係数"},
    {"コンクリートの強度"},
}};

// clang-format off
inline constexpr std::array<BoxRow, 69> kResultBoxes{{
    {Box::AlphaD, "αd　設計値", 0, kF32, bindDouble(&VerificationRecord::alphaD)},
    {Box::AlphaK, "αk　特性値", 0, kF32, bindDouble(&VerificationRecord::alphaK)},
    {Box::AlphaP, "αp　予測値", 0, kF32, bindDouble(&VerificationRecord::alphaP)},
    {Box::WcCarbonation, "必要なW/C", 0, kF32, bindDouble(&VerificationRecord::wcCarbonation)},
    {Box::VerdictCarbonation, "照査結果", 0, kNoNumber, bindText(&VerificationRecord::verdictCarbonation)},
    {Box::DesignLife, "t　耐用年数", 0, kWhole, bindInt(&VerificationRecord::designLife), kDesignLifeCopies},
    {Box::Cover, "ｃ　設計かぶり", 0, kWhole, bindInt(&VerificationRecord::cover), kCoverCopies},
    {Box::CarbRemain, "ｃｋ　中性化残り", 0, kF1, bindInt(&VerificationRecord::carbRemain)},
    {Box::YLim, "ylim　限界深さ", 0, kF42, bindDouble(&VerificationRecord::yLim)},
    {Box::YD, "ｙd　中性化深さ", 0, kF42, bindDouble(&VerificationRecord::yD)},
    {Box::GammaI, "γi　構造物係数", 0, kF1, bindDouble(&VerificationRecord::gammaI), kGammaICopies},
    {Box::GammaCb, "γcb　安全係数", 0, kF32, bindDouble(&VerificationRecord::gammaCb)},
    {Box::GammaC, "γｃ　材料係数", 0, kF32, bindDouble(&VerificationRecord::gammaC), kGammaCCopies},
    {Box::BetaE, "βe　環境作用", 0, kF1, bindDouble(&VerificationRecord::betaE)},
    {Box::CoefACarb, "a", 0, kNoNumber, bindDouble(&VerificationRecord::coefACarb)},
    {Box::CoefBCarb, "b", 0, kNoNumber, bindDouble(&VerificationRecord::coefBCarb)},
    {Box::GammaPCarb, "γp　安全係数", 0, kF32, bindDouble(&VerificationRecord::gammaPCarb)},
    {Box::DiffD, "Dd　設計値", 1, kF32, bindDouble(&VerificationRecord::diffD)},
    {Box::DiffK, "Dk　特性値", 1, kF32, bindDouble(&VerificationRecord::diffK)},
    {Box::DiffP, "Dp　予測値", 1, kF32, bindDouble(&VerificationRecord::diffP)},
    {Box::WcChloride, "必要なW/C", 1, kF32, bindDouble(&VerificationRecord::wcChloride)},
    {Box::VerdictChloride, "照査結果", 1, kNoNumber, bindText(&VerificationRecord::verdictChloride)},
    {Box::DesignLifeChloride, "ｔ　耐用年数", 1, kWhole, {}},
    {Box::CoverChloride, "ｃ　設計かぶり", 1, kWhole, {}},
    {Box::CLim, "Clim　限界濃度", 1, kF32, bindDouble(&VerificationRecord::cLim)},
    {Box::CD, "Cd　設計濃度", 1, kF32, bindDouble(&VerificationRecord::cD)},
    {Box::C0, "Co　表面濃度", 1, kF32, bindDouble(&VerificationRecord::c0)},
    {Box::GammaIChloride, "γi　構造物係数", 1, kF1, {}},
    {Box::GammaCl, "γcl　安全係数", 1, kF32, bindDouble(&VerificationRecord::gammaCl)},
    {Box::GammaCChloride, "γc　材料係数", 1, kF32, {}},
    {Box::CoefACl, "a", 1, kF32, bindDouble(&VerificationRecord::coefACl)},
    {Box::CoefBCl, "b", 1, kF32, bindDouble(&VerificationRecord::coefBCl)},
    {Box::CoefCCl, "c", 1, kF32, bindDouble(&VerificationRecord::coefCCl)},
    {Box::GammaPCl, "γp　安全係数", 1, kF32, bindDouble(&VerificationRecord::gammaPCl)},
    {Box::ModD, "Ed　設計値", 2, kF32, bindDouble(&VerificationRecord::modD)},
    {Box::ModK, "Ek　特性値", 2, kF32, bindDouble(&VerificationRecord::modK)},
    {Box::ModP, "Ep　予測値", 2, kF32, bindDouble(&VerificationRecord::modP)},
    {Box::WcFreezeThaw, "必要なW/C", 2, kF32, bindDouble(&VerificationRecord::wcFreezeThaw)},
    {Box::VerdictFreezeThaw, "照査結果", 2, kNoNumber, bindText(&VerificationRecord::verdictFreezeThaw)},
    {Box::EMin, "Emin　限界値", 2, kF32, bindDouble(&VerificationRecord::eMin)},
    {Box::GammaIFreezeThaw, "γi　構造物係数", 2, kF1, {}},
    {Box::GammaCFreezeThaw, "γc　材料係数", 2, kF32, {}},
    {Box::GammaPFreeze, "γp　安全係数", 2, kF32, bindDouble(&VerificationRecord::gammaPFreeze)},
    {Box::PermD, "Kd　設計値", 3, kF32, bindDouble(&VerificationRecord::permD)},
    {Box::PermK, "Kk　特性値", 3, kF32, bindDouble(&VerificationRecord::permK)},
    {Box::PermP, "Kp　予測値", 3, kF32, bindDouble(&VerificationRecord::permP)},
    {Box::WcPermeability, "必要なW/C", 3, kNoNumber, bindDouble(&VerificationRecord::wcPermeability)},
    {Box::VerdictPermeability, "照査結果", 3, kNoNumber, bindText(&VerificationRecord::verdictPermeability)},
    {Box::QMax, "Qmax　許容量", 3, kF32, bindDouble(&VerificationRecord::qMax)},
    {Box::QD, "Qd設計透水量", 3, kNoNumber, bindDouble(&VerificationRecord::qD)},
    {Box::AreaA, "A　全断面積", 3, kF52, bindDouble(&VerificationRecord::areaA)},
    {Box::HeadH, "h　水頭差", 3, kF32, bindDouble(&VerificationRecord::headH)},
    {Box::ThicknessL, "L　断面厚さ", 3, kF42, bindDouble(&VerificationRecord::thicknessL)},
    {Box::GammaIWatertight, "γi　構造物係数", 3, kF1, {}},
    {Box::GammaPn, "γpn　安全係数", 3, kNoNumber, bindDouble(&VerificationRecord::gammaPn)},
    {Box::GammaCPerm, "γc　材料係数", 3, kNoNumber, bindDouble(&VerificationRecord::gammaCPerm)},
    {Box::GammaPPerm, "γp　安全係数", 3, kF32, bindDouble(&VerificationRecord::gammaPPerm)},
    {Box::WbRatio, "水結合材比", 4, kF32, bindDouble(&VerificationRecord::wbRatio)},
    {Box::Fck, "f'ck", 4, kF32, bindDouble(&VerificationRecord::fck)},
    {Box::Fcp, "f'cp", 4, kF32, bindDouble(&VerificationRecord::fcp)},
    {Box::VerdictStrength, "照査結果", 4, kNoNumber, bindText(&VerificationRecord::verdictStrength)},
    {Box::MassWater, "水", 4, kF32, bindDouble(&VerificationRecord::massWater)},
    {Box::MassOpc, "OPC", 4, kF32, bindDouble(&VerificationRecord::massOpc)},
    {Box::MassFlyAsh, "フライアッシュ", 4, kF32, bindDouble(&VerificationRecord::massFlyAsh)},
    {Box::MassSlag, "高炉スラグ", 4, kF32, bindDouble(&VerificationRecord::massSlag)},
    {Box::VariationV, "V　変動係数", 4, kF32, bindDouble(&VerificationRecord::variationV)},
    {Box::GammaPStrength, "γp", 4, kF32, bindDouble(&VerificationRecord::gammaPStrength)},
    {Box::CoefAStrength, "a", 4, kF32, bindDouble(&VerificationRecord::coefAStrength)},
    {Box::CoefBStrength, "b", 4, kF32, bindDouble(&VerificationRecord::coefBStrength)},
}};
// clang-format on

namespace detail {

constexpr bool boxIdsUnique() {
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        for (std::size_t j = i + 1; j < kResultBoxes.size(); ++j) {
            if (kResultBoxes[i].id == kResultBoxes[j].id) {
                return false;
            }
        }
    }
    return true;
}

// Position of a box's row in the table, -1 for none. An index rather than a pointer: under
// UndefinedBehaviorSanitizer GCC does not fold a pointer into the table compared with null.
constexpr int findBox(Box id) {
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        if (kResultBoxes[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Every copy box is a row of its own, takes the format of its source and has no field.
constexpr bool copiesWellFormed() {
    for (const BoxRow& row : kResultBoxes) {
        for (Box copy : row.copies) {
            const int at = findBox(copy);
            if (at < 0) {
                return false;
            }
            const BoxRow& c = kResultBoxes[static_cast<std::size_t>(at)];
            if (c.format != row.format || c.binding.bound() || c.id == row.id) {
                return false;
            }
        }
    }
    return true;
}

} // namespace detail

static_assert(detail::boxIdsUnique(), "two rows of the box table share a control ID");
static_assert(detail::copiesWellFormed(), "a copy box is missing, bound or formatted otherwise");

constexpr int toInt(Box box) {
    return static_cast<int>(box);
}

namespace detail {

// The rows by control ID, 1001 to 1071, made once by the compiler: a box is found without a
// search wherever a step writes one.
inline constexpr int kFirstBoxId = 1001;
inline constexpr int kLastBoxId = 1071;
inline constexpr auto kBoxPositions = [] {
    std::array<int, kLastBoxId - kFirstBoxId + 1> at{};
    at.fill(-1);
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        at[static_cast<std::size_t>(static_cast<int>(kResultBoxes[i].id) - kFirstBoxId)] =
            static_cast<int>(i);
    }
    return at;
}();

} // namespace detail

// The position of a box's row in kResultBoxes, -1 for an ID that is no box.
constexpr int boxPosition(Box box) {
    const int id = static_cast<int>(box);
    return id < detail::kFirstBoxId || id > detail::kLastBoxId
               ? -1
               : detail::kBoxPositions[static_cast<std::size_t>(id - detail::kFirstBoxId)];
}

// The row of a box; every enumerator has one.
constexpr const BoxRow& boxRow(Box box) {
    return kResultBoxes[static_cast<std::size_t>(boxPosition(box))];
}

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
