// The result form's panels and its 69 read-only boxes: control ID, label, rects in dialog
// units, and the record field that refresh shows in the box (none for the copy boxes, which
// only the steps write). The screen layer lays the form out from these tables.
#pragma once

#include "sequencing/screen.h"
#include "sequencing/verification_record.h"

#include <array>
#include <string>
#include <string_view>

namespace vorla {

// Positions count from the form's top left corner, for boxes as well as panels: a label at x 17 in
// the panel at x 7 sits 10 units inside it, not 17. The four members are plain ints filled by
// position, so two swapped values still compile and only show on the screen.
struct DlgRect {
    int x, y, width, height;
};

// BoxSpec refers to a panel by its index in the array, so a row's place there carries meaning. The
// title is a view that owns no text; it needs a string that outlives it, as the literals in the
// table do.
struct PanelSpec {
    std::string_view title;
    DlgRect rect;
};

// The record field behind a bound box; all null for a copy box.
struct BoxBinding {
    // A pointer to member names a field without naming a record, so one constant table serves
    // whichever record is handed to refreshText, which reads the field at that moment. The binding
    // holds no value that could go stale.
    double VerificationRecord::*number = nullptr;
    // A double pointer to member cannot refer to an int field, hence one pointer per type. A
    // further field type would need another pointer here, a test in bound(), a bind helper and a
    // branch in refreshText.
    int VerificationRecord::*integer = nullptr;
    std::string VerificationRecord::*text = nullptr;

    // A null pointer to member tests false and one to a real field tests true, even for the first
    // field of the record.
    constexpr bool bound() const { return number || integer || text; }
};

// The helpers fill the members by position, in the order number, integer, text, and set one of
// them, so a box bound through them has a single source. They are constexpr because kResultBoxes
// is a compile-time constant.
constexpr BoxBinding bindDouble(double VerificationRecord::*f) { return {f, nullptr, nullptr}; }
// Passing a double field here does not compile, so a row cannot pick the wrong format for its
// field: designLife goes through formatInt, gammaI through formatGeneral.
constexpr BoxBinding bindInt(int VerificationRecord::*f) { return {nullptr, f, nullptr}; }
constexpr BoxBinding bindText(std::string VerificationRecord::*f) { return {nullptr, nullptr, f}; }

// labelRect and boxRect have the same type and are filled by position, so a row with the two
// swapped still compiles. An empty {} as the last value leaves the three pointers null and makes a
// copy box.
struct BoxSpec {
    // The key refreshBoxes hands to setBoxText. It is unique within this table but not across
    // forms: 1016 is also an entry of CommonItemsForm.
    int id;
    // Not usable as a key, since labels repeat: "a" stands in panels 0, 1 and 4.
    std::string_view label;
    int panel; // index into kResultPanels
    DlgRect labelRect;
    DlgRect boxRect;
    BoxBinding binding;
};

// The form is 516 x 586 dialog units.
inline constexpr DlgRect kResultFormSize{0, 0, 516, 586};
// The tree and the two buttons below it share their outer edges: the tree ends at 7 + 94 = 101, as
// the end button does at 58 + 43. Moving or widening one means adjusting the others.
inline constexpr DlgRect kStepTreeRect{7, 7, 94, 135};
inline constexpr DlgRect kStartButtonRect{7, 149, 43, 15};
inline constexpr DlgRect kEndButtonRect{58, 149, 43, 15};

// The required-W/C box of the permeability panel and its label are never shown.
inline constexpr int kHiddenBoxId = 1016;

// The order must match the panel indices in kResultBoxes; a panel inserted at the front would
// shift the boxes to the wrong group without a compile error. Each height has to enclose the
// panel's lowest row: in panel 2 that row ends at 392 + 12 = 404, inside 219 + 197 = 416.
inline constexpr std::array<PanelSpec, 5> kResultPanels{{
    {"中性化速度係数", {7, 219, 96, 309}},
    {"塩化物イオンに対する拡散係数", {107, 219, 96, 309}},
    {"相対動弾性係数", {207, 219, 96, 197}},
    {"透水係数", {306, 219, 96, 267}},
    {"コンクリートの強度", {406, 219, 96, 239}},
}};

// Rows run panel by panel from top to bottom, not by ID: 1013 stands fourth, after 1003, so a box
// has to be searched for by its ID, not indexed by ID minus 1001. The array size must follow the
// rows: one too many does not compile, but one too few leaves a zeroed row with ID 0 and no
// binding. The row of kHiddenBoxId is bound like its neighbours, so refreshBoxes writes it too.
// Each box starts 48 units right of its label, as in 17 + 48 = 65.
inline constexpr std::array<BoxSpec, 69> kResultBoxes{{
    {1001, "αd　設計値", 0, {17, 235, 47, 12}, {65, 235, 29, 12}, bindDouble(&VerificationRecord::alphaD)},
    {1002, "αk　特性値", 0, {17, 249, 47, 12}, {65, 249, 29, 12}, bindDouble(&VerificationRecord::alphaK)},
    {1003, "αp　予測値", 0, {17, 263, 47, 12}, {65, 263, 29, 12}, bindDouble(&VerificationRecord::alphaP)},
    {1013, "必要なW/C", 0, {17, 277, 47, 12}, {65, 277, 29, 12}, bindDouble(&VerificationRecord::wcCarbonation)},
    {1017, "照査結果", 0, {17, 291, 47, 12}, {65, 291, 29, 12}, bindText(&VerificationRecord::verdictCarbonation)},
    {1021, "t　耐用年数", 0, {17, 338, 47, 12}, {65, 338, 29, 12}, bindInt(&VerificationRecord::designLife)},
    {1022, "ｃ　設計かぶり", 0, {17, 352, 47, 12}, {65, 352, 29, 12}, bindInt(&VerificationRecord::cover)},
    {1023, "ｃｋ　中性化残り", 0, {17, 366, 47, 12}, {65, 366, 29, 12}, bindInt(&VerificationRecord::carbRemain)},
    {1024, "ylim　限界深さ", 0, {17, 380, 47, 12}, {65, 380, 29, 12}, bindDouble(&VerificationRecord::yLim)},
    {1025, "ｙd　中性化深さ", 0, {17, 394, 47, 12}, {65, 394, 29, 12}, bindDouble(&VerificationRecord::yD)},
    {1026, "γi　構造物係数", 0, {17, 408, 47, 12}, {65, 408, 29, 12}, bindDouble(&VerificationRecord::gammaI)},
    {1027, "γcb　安全係数", 0, {17, 422, 47, 12}, {65, 422, 29, 12}, bindDouble(&VerificationRecord::gammaCb)},
    {1028, "γｃ　材料係数", 0, {17, 436, 47, 12}, {65, 436, 29, 12}, bindDouble(&VerificationRecord::gammaC)},
    {1029, "βe　環境作用", 0, {17, 450, 47, 12}, {65, 450, 29, 12}, bindDouble(&VerificationRecord::betaE)},
    {1030, "a", 0, {17, 477, 47, 12}, {65, 477, 29, 12}, bindDouble(&VerificationRecord::coefACarb)},
    {1031, "b", 0, {17, 491, 47, 12}, {65, 491, 29, 12}, bindDouble(&VerificationRecord::coefBCarb)},
    {1032, "γp　安全係数", 0, {17, 505, 47, 12}, {65, 505, 29, 12}, bindDouble(&VerificationRecord::gammaPCarb)},
    {1004, "Dd　設計値", 1, {115, 235, 47, 12}, {163, 235, 29, 12}, bindDouble(&VerificationRecord::diffD)},
    {1005, "Dk　特性値", 1, {115, 249, 47, 12}, {163, 249, 29, 12}, bindDouble(&VerificationRecord::diffK)},
    {1006, "Dp　予測値", 1, {115, 263, 47, 12}, {163, 263, 29, 12}, bindDouble(&VerificationRecord::diffP)},
    {1014, "必要なW/C", 1, {115, 277, 47, 12}, {163, 277, 29, 12}, bindDouble(&VerificationRecord::wcChloride)},
    {1018, "照査結果", 1, {115, 291, 47, 12}, {163, 291, 29, 12}, bindText(&VerificationRecord::verdictChloride)},
    {1033, "ｔ　耐用年数", 1, {115, 338, 47, 12}, {163, 338, 29, 12}, {}},
    {1034, "ｃ　設計かぶり", 1, {115, 352, 47, 12}, {163, 352, 29, 12}, {}},
    {1035, "Clim　限界濃度", 1, {115, 366, 47, 12}, {163, 366, 29, 12}, bindDouble(&VerificationRecord::cLim)},
    {1036, "Cd　設計濃度", 1, {115, 380, 47, 12}, {163, 380, 29, 12}, bindDouble(&VerificationRecord::cD)},
    {1037, "Co　表面濃度", 1, {115, 394, 47, 12}, {163, 394, 29, 12}, bindDouble(&VerificationRecord::c0)},
    {1038, "γi　構造物係数", 1, {115, 408, 47, 12}, {163, 408, 29, 12}, {}},
    {1039, "γcl　安全係数", 1, {115, 422, 47, 12}, {163, 422, 29, 12}, bindDouble(&VerificationRecord::gammaCl)},
    {1062, "γc　材料係数", 1, {115, 437, 47, 12}, {163, 437, 29, 12}, {}},
    {1040, "a", 1, {115, 463, 47, 12}, {163, 463, 29, 12}, bindDouble(&VerificationRecord::coefACl)},
    {1041, "b", 1, {115, 477, 47, 12}, {163, 477, 29, 12}, bindDouble(&VerificationRecord::coefBCl)},
    {1042, "c", 1, {115, 491, 47, 12}, {163, 491, 29, 12}, bindDouble(&VerificationRecord::coefCCl)},
    {1043, "γp　安全係数", 1, {115, 505, 47, 12}, {163, 505, 29, 12}, bindDouble(&VerificationRecord::gammaPCl)},
    {1007, "Ed　設計値", 2, {216, 236, 47, 12}, {264, 236, 29, 12}, bindDouble(&VerificationRecord::modD)},
    {1008, "Ek　特性値", 2, {216, 250, 47, 12}, {264, 250, 29, 12}, bindDouble(&VerificationRecord::modK)},
    {1009, "Ep　予測値", 2, {216, 264, 47, 12}, {264, 264, 29, 12}, bindDouble(&VerificationRecord::modP)},
    {1015, "必要なW/C", 2, {216, 278, 47, 12}, {264, 278, 29, 12}, bindDouble(&VerificationRecord::wcFreezeThaw)},
    {1019, "照査結果", 2, {216, 292, 47, 12}, {264, 292, 29, 12}, bindText(&VerificationRecord::verdictFreezeThaw)},
    {1044, "Emin　限界値", 2, {217, 338, 47, 12}, {265, 338, 29, 12}, bindDouble(&VerificationRecord::eMin)},
    {1045, "γi　構造物係数", 2, {217, 352, 47, 12}, {265, 352, 29, 12}, {}},
    {1046, "γc　材料係数", 2, {217, 366, 47, 12}, {265, 366, 29, 12}, {}},
    {1047, "γp　安全係数", 2, {217, 392, 47, 12}, {265, 392, 29, 12}, bindDouble(&VerificationRecord::gammaPFreeze)},
    {1010, "Kd　設計値", 3, {315, 236, 47, 12}, {363, 236, 29, 12}, bindDouble(&VerificationRecord::permD)},
    {1011, "Kk　特性値", 3, {315, 250, 47, 12}, {363, 250, 29, 12}, bindDouble(&VerificationRecord::permK)},
    {1012, "Kp　予測値", 3, {315, 264, 47, 12}, {363, 264, 29, 12}, bindDouble(&VerificationRecord::permP)},
    {1016, "必要なW/C", 3, {315, 278, 47, 12}, {363, 278, 29, 12}, bindDouble(&VerificationRecord::wcPermeability)},
    {1020, "照査結果", 3, {315, 292, 47, 12}, {363, 292, 29, 12}, bindText(&VerificationRecord::verdictPermeability)},
    {1048, "Qmax　許容量", 3, {316, 338, 47, 12}, {364, 338, 29, 12}, bindDouble(&VerificationRecord::qMax)},
    {1049, "Qd設計透水量", 3, {316, 352, 47, 12}, {364, 352, 29, 12}, bindDouble(&VerificationRecord::qD)},
    {1050, "A　全断面積", 3, {316, 366, 47, 12}, {364, 366, 29, 12}, bindDouble(&VerificationRecord::areaA)},
    {1051, "h　水頭差", 3, {316, 380, 47, 12}, {364, 380, 29, 12}, bindDouble(&VerificationRecord::headH)},
    {1052, "L　断面厚さ", 3, {316, 394, 47, 12}, {364, 394, 29, 12}, bindDouble(&VerificationRecord::thicknessL)},
    {1053, "γi　構造物係数", 3, {316, 408, 47, 12}, {364, 408, 29, 12}, {}},
    {1054, "γpn　安全係数", 3, {316, 422, 47, 12}, {364, 422, 29, 12}, bindDouble(&VerificationRecord::gammaPn)},
    {1063, "γc　材料係数", 3, {316, 436, 47, 12}, {364, 436, 29, 12}, bindDouble(&VerificationRecord::gammaCPerm)},
    {1055, "γp　安全係数", 3, {316, 464, 47, 12}, {364, 464, 29, 12}, bindDouble(&VerificationRecord::gammaPPerm)},
    {1058, "水結合材比", 4, {415, 236, 47, 12}, {463, 236, 29, 12}, bindDouble(&VerificationRecord::wbRatio)},
    {1059, "f'ck", 4, {415, 250, 47, 12}, {463, 250, 29, 12}, bindDouble(&VerificationRecord::fck)},
    {1060, "f'cp", 4, {415, 264, 47, 12}, {463, 264, 29, 12}, bindDouble(&VerificationRecord::fcp)},
    {1071, "照査結果", 4, {415, 291, 47, 12}, {463, 291, 29, 12}, bindText(&VerificationRecord::verdictStrength)},
    {1067, "水", 4, {415, 337, 47, 12}, {463, 337, 29, 12}, bindDouble(&VerificationRecord::massWater)},
    {1068, "OPC", 4, {415, 351, 47, 12}, {463, 351, 29, 12}, bindDouble(&VerificationRecord::massOpc)},
    {1069, "フライアッシュ", 4, {415, 365, 47, 12}, {463, 365, 29, 12}, bindDouble(&VerificationRecord::massFlyAsh)},
    {1070, "高炉スラグ", 4, {415, 379, 47, 12}, {463, 379, 29, 12}, bindDouble(&VerificationRecord::massSlag)},
    {1061, "V　変動係数", 4, {415, 393, 47, 12}, {463, 393, 29, 12}, bindDouble(&VerificationRecord::variationV)},
    {1064, "γp", 4, {415, 407, 47, 12}, {463, 407, 29, 12}, bindDouble(&VerificationRecord::gammaPStrength)},
    {1065, "a", 4, {415, 421, 47, 12}, {463, 421, 29, 12}, bindDouble(&VerificationRecord::coefAStrength)},
    {1066, "b", 4, {415, 435, 47, 12}, {463, 435, 29, 12}, bindDouble(&VerificationRecord::coefBStrength)},}};

// The text refresh shows for a bound field: a double in general notation with at most 15
// significant digits, an int in decimal, a text unchanged.
std::string refreshText(const BoxSpec& box, const VerificationRecord& record);

// Writes every bound box from the record; the copy boxes keep their texts.
void refreshBoxes(const VerificationRecord& record, ResultBoxes& boxes);

} // namespace vorla
