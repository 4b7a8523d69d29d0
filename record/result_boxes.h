// The result form's panels and its 69 read-only boxes: the box names, and per box its label,
// the printf format the steps write it with, the record field that refresh shows in it (none for
// the copy boxes, which only the steps write) and the copy boxes its value fans out to. The
// screen layer places the panels and boxes (ui/result_form_layout.h); the steps write the boxes
// through showBox().
#pragma once

#include "record/translatable.h"
#include "record/verification_record.h"

#include <algorithm>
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

inline constexpr auto kResultPanels = std::to_array<PanelRow>({
    {VORLA_TEXT("PanelTitle", "中性化速度係数")},
    {VORLA_TEXT("PanelTitle", "塩化物イオンに対する拡散係数")},
    {VORLA_TEXT("PanelTitle", "相対動弾性係数")},
    {VORLA_TEXT("PanelTitle", "透水係数")},
    {VORLA_TEXT("PanelTitle", "コンクリートの強度")},
});

// clang-format off
inline constexpr auto kResultBoxes = std::to_array<BoxRow>({
    {Box::AlphaD, VORLA_TEXT("BoxLabel", "αd　設計値"), 0, kF32, bindDouble(&VerificationRecord::alphaD)},
    {Box::AlphaK, VORLA_TEXT("BoxLabel", "αk　特性値"), 0, kF32, bindDouble(&VerificationRecord::alphaK)},
    {Box::AlphaP, VORLA_TEXT("BoxLabel", "αp　予測値"), 0, kF32, bindDouble(&VerificationRecord::alphaP)},
    {Box::WcCarbonation, VORLA_TEXT("BoxLabel", "必要なW/C"), 0, kF32, bindDouble(&VerificationRecord::wcCarbonation)},
    {Box::VerdictCarbonation, VORLA_TEXT("BoxLabel", "照査結果"), 0, kNoNumber, bindText(&VerificationRecord::verdictCarbonation)},
    {Box::DesignLife, VORLA_TEXT("BoxLabel", "t　耐用年数"), 0, kWhole, bindInt(&VerificationRecord::designLife), kDesignLifeCopies},
    {Box::Cover, VORLA_TEXT("BoxLabel", "ｃ　設計かぶり"), 0, kWhole, bindInt(&VerificationRecord::cover), kCoverCopies},
    {Box::CarbRemain, VORLA_TEXT("BoxLabel", "ｃｋ　中性化残り"), 0, kF1, bindInt(&VerificationRecord::carbRemain)},
    {Box::YLim, VORLA_TEXT("BoxLabel", "ylim　限界深さ"), 0, kF42, bindDouble(&VerificationRecord::yLim)},
    {Box::YD, VORLA_TEXT("BoxLabel", "ｙd　中性化深さ"), 0, kF42, bindDouble(&VerificationRecord::yD)},
    {Box::GammaI, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 0, kF1, bindDouble(&VerificationRecord::gammaI), kGammaICopies},
    {Box::GammaCb, VORLA_TEXT("BoxLabel", "γcb　安全係数"), 0, kF32, bindDouble(&VerificationRecord::gammaCb)},
    {Box::GammaC, VORLA_TEXT("BoxLabel", "γｃ　材料係数"), 0, kF32, bindDouble(&VerificationRecord::gammaC), kGammaCCopies},
    {Box::BetaE, VORLA_TEXT("BoxLabel", "βe　環境作用"), 0, kF1, bindDouble(&VerificationRecord::betaE)},
    {Box::CoefACarb, VORLA_TEXT("BoxLabel", "a"), 0, kNoNumber, bindDouble(&VerificationRecord::coefACarb)},
    {Box::CoefBCarb, VORLA_TEXT("BoxLabel", "b"), 0, kNoNumber, bindDouble(&VerificationRecord::coefBCarb)},
    {Box::GammaPCarb, VORLA_TEXT("BoxLabel", "γp　安全係数"), 0, kF32, bindDouble(&VerificationRecord::gammaPCarb)},
    {Box::DiffD, VORLA_TEXT("BoxLabel", "Dd　設計値"), 1, kF32, bindDouble(&VerificationRecord::diffD)},
    {Box::DiffK, VORLA_TEXT("BoxLabel", "Dk　特性値"), 1, kF32, bindDouble(&VerificationRecord::diffK)},
    {Box::DiffP, VORLA_TEXT("BoxLabel", "Dp　予測値"), 1, kF32, bindDouble(&VerificationRecord::diffP)},
    {Box::WcChloride, VORLA_TEXT("BoxLabel", "必要なW/C"), 1, kF32, bindDouble(&VerificationRecord::wcChloride)},
    {Box::VerdictChloride, VORLA_TEXT("BoxLabel", "照査結果"), 1, kNoNumber, bindText(&VerificationRecord::verdictChloride)},
    {Box::DesignLifeChloride, VORLA_TEXT("BoxLabel", "ｔ　耐用年数"), 1, kWhole, {}},
    {Box::CoverChloride, VORLA_TEXT("BoxLabel", "ｃ　設計かぶり"), 1, kWhole, {}},
    {Box::CLim, VORLA_TEXT("BoxLabel", "Clim　限界濃度"), 1, kF32, bindDouble(&VerificationRecord::cLim)},
    {Box::CD, VORLA_TEXT("BoxLabel", "Cd　設計濃度"), 1, kF32, bindDouble(&VerificationRecord::cD)},
    {Box::C0, VORLA_TEXT("BoxLabel", "Co　表面濃度"), 1, kF32, bindDouble(&VerificationRecord::c0)},
    {Box::GammaIChloride, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 1, kF1, {}},
    {Box::GammaCl, VORLA_TEXT("BoxLabel", "γcl　安全係数"), 1, kF32, bindDouble(&VerificationRecord::gammaCl)},
    {Box::GammaCChloride, VORLA_TEXT("BoxLabel", "γc　材料係数"), 1, kF32, {}},
    {Box::CoefACl, VORLA_TEXT("BoxLabel", "a"), 1, kF32, bindDouble(&VerificationRecord::coefACl)},
    {Box::CoefBCl, VORLA_TEXT("BoxLabel", "b"), 1, kF32, bindDouble(&VerificationRecord::coefBCl)},
    {Box::CoefCCl, VORLA_TEXT("BoxLabel", "c"), 1, kF32, bindDouble(&VerificationRecord::coefCCl)},
    {Box::GammaPCl, VORLA_TEXT("BoxLabel", "γp　安全係数"), 1, kF32, bindDouble(&VerificationRecord::gammaPCl)},
    {Box::ModD, VORLA_TEXT("BoxLabel", "Ed　設計値"), 2, kF32, bindDouble(&VerificationRecord::modD)},
    {Box::ModK, VORLA_TEXT("BoxLabel", "Ek　特性値"), 2, kF32, bindDouble(&VerificationRecord::modK)},
    {Box::ModP, VORLA_TEXT("BoxLabel", "Ep　予測値"), 2, kF32, bindDouble(&VerificationRecord::modP)},
    {Box::WcFreezeThaw, VORLA_TEXT("BoxLabel", "必要なW/C"), 2, kF32, bindDouble(&VerificationRecord::wcFreezeThaw)},
    {Box::VerdictFreezeThaw, VORLA_TEXT("BoxLabel", "照査結果"), 2, kNoNumber, bindText(&VerificationRecord::verdictFreezeThaw)},
    {Box::EMin, VORLA_TEXT("BoxLabel", "Emin　限界値"), 2, kF32, bindDouble(&VerificationRecord::eMin)},
    {Box::GammaIFreezeThaw, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 2, kF1, {}},
    {Box::GammaCFreezeThaw, VORLA_TEXT("BoxLabel", "γc　材料係数"), 2, kF32, {}},
    {Box::GammaPFreeze, VORLA_TEXT("BoxLabel", "γp　安全係数"), 2, kF32, bindDouble(&VerificationRecord::gammaPFreeze)},
    {Box::PermD, VORLA_TEXT("BoxLabel", "Kd　設計値"), 3, kF32, bindDouble(&VerificationRecord::permD)},
    {Box::PermK, VORLA_TEXT("BoxLabel", "Kk　特性値"), 3, kF32, bindDouble(&VerificationRecord::permK)},
    {Box::PermP, VORLA_TEXT("BoxLabel", "Kp　予測値"), 3, kF32, bindDouble(&VerificationRecord::permP)},
    {Box::WcPermeability, VORLA_TEXT("BoxLabel", "必要なW/C"), 3, kNoNumber, bindDouble(&VerificationRecord::wcPermeability)},
    {Box::VerdictPermeability, VORLA_TEXT("BoxLabel", "照査結果"), 3, kNoNumber, bindText(&VerificationRecord::verdictPermeability)},
    {Box::QMax, VORLA_TEXT("BoxLabel", "Qmax　許容量"), 3, kF32, bindDouble(&VerificationRecord::qMax)},
    {Box::QD, VORLA_TEXT("BoxLabel", "Qd設計透水量"), 3, kNoNumber, bindDouble(&VerificationRecord::qD)},
    {Box::AreaA, VORLA_TEXT("BoxLabel", "A　全断面積"), 3, kF52, bindDouble(&VerificationRecord::areaA)},
    {Box::HeadH, VORLA_TEXT("BoxLabel", "h　水頭差"), 3, kF32, bindDouble(&VerificationRecord::headH)},
    {Box::ThicknessL, VORLA_TEXT("BoxLabel", "L　断面厚さ"), 3, kF42, bindDouble(&VerificationRecord::thicknessL)},
    {Box::GammaIWatertight, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 3, kF1, {}},
    {Box::GammaPn, VORLA_TEXT("BoxLabel", "γpn　安全係数"), 3, kNoNumber, bindDouble(&VerificationRecord::gammaPn)},
    {Box::GammaCPerm, VORLA_TEXT("BoxLabel", "γc　材料係数"), 3, kNoNumber, bindDouble(&VerificationRecord::gammaCPerm)},
    {Box::GammaPPerm, VORLA_TEXT("BoxLabel", "γp　安全係数"), 3, kF32, bindDouble(&VerificationRecord::gammaPPerm)},
    {Box::WbRatio, VORLA_TEXT("BoxLabel", "水結合材比"), 4, kF32, bindDouble(&VerificationRecord::wbRatio)},
    {Box::Fck, VORLA_TEXT("BoxLabel", "f'ck"), 4, kF32, bindDouble(&VerificationRecord::fck)},
    {Box::Fcp, VORLA_TEXT("BoxLabel", "f'cp"), 4, kF32, bindDouble(&VerificationRecord::fcp)},
    {Box::VerdictStrength, VORLA_TEXT("BoxLabel", "照査結果"), 4, kNoNumber, bindText(&VerificationRecord::verdictStrength)},
    {Box::MassWater, VORLA_TEXT("BoxLabel", "水"), 4, kF32, bindDouble(&VerificationRecord::massWater)},
    {Box::MassOpc, VORLA_TEXT("BoxLabel", "OPC"), 4, kF32, bindDouble(&VerificationRecord::massOpc)},
    {Box::MassFlyAsh, VORLA_TEXT("BoxLabel", "フライアッシュ"), 4, kF32, bindDouble(&VerificationRecord::massFlyAsh)},
    {Box::MassSlag, VORLA_TEXT("BoxLabel", "高炉スラグ"), 4, kF32, bindDouble(&VerificationRecord::massSlag)},
    {Box::VariationV, VORLA_TEXT("BoxLabel", "V　変動係数"), 4, kF32, bindDouble(&VerificationRecord::variationV)},
    {Box::GammaPStrength, VORLA_TEXT("BoxLabel", "γp"), 4, kF32, bindDouble(&VerificationRecord::gammaPStrength)},
    {Box::CoefAStrength, VORLA_TEXT("BoxLabel", "a"), 4, kF32, bindDouble(&VerificationRecord::coefAStrength)},
    {Box::CoefBStrength, VORLA_TEXT("BoxLabel", "b"), 4, kF32, bindDouble(&VerificationRecord::coefBStrength)},
});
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

// The rows by control ID, from 1001 to the highest ID of the table, made once by the compiler: a
// box is found without a search wherever a step writes one.
inline constexpr int kFirstBoxId = 1001;
static_assert(std::all_of(kResultBoxes.begin(), kResultBoxes.end(),
                          [](const BoxRow& row) {
                              return static_cast<int>(row.id) >= kFirstBoxId;
                          }),
              "a box's control ID lies below 1001");
inline constexpr int kLastBoxId = [] {
    int last = kFirstBoxId;
    for (const BoxRow& row : kResultBoxes) {
        last = std::max(last, static_cast<int>(row.id));
    }
    return last;
}();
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
