// The freeze-thaw step of the structure: Emin from the table, Ed and Ek. Its form
// (template 134) is the table of Emin with one push-style button per cell.
#pragma once

#include "record/chart_id.h"
#include "record/step.h"
#include "record/translatable.h"
#include "structure/freeze_thaw_sheet.h"

#include <array>
#include <memory>
#include <string_view>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kFreezeThawBoxes[] = {
    {Box::ModD, VORLA_TEXT("BoxLabel", "Ed　設計値"), 2, 0, kF32, bindDouble(&VerificationRecord::modD),
     VORLA_TEXT("BoxHelp", "相対動弾性係数の設計値 Ed = γi · Emin（%）。<2．4>凍結融解 で求めます。")},
    {Box::ModK, VORLA_TEXT("BoxLabel", "Ek　特性値"), 2, 1, kF32, bindDouble(&VerificationRecord::modK),
     VORLA_TEXT("BoxHelp", "相対動弾性係数の特性値 Ek = γc · Ed（100 % まで）。")},
    {Box::EMin, VORLA_TEXT("BoxLabel", "Emin　限界値"), 2, 5, kF32, bindDouble(&VerificationRecord::eMin),
     VORLA_TEXT("BoxHelp", "相対動弾性係数の最小限界値 Emin（%）。表から選びます。")},
};
// clang-format on

inline constexpr ChartId kFreezeThawCharts[] = {ChartId::FreezeThaw};

// clang-format off
inline constexpr StepRow kFreezeThawRow{
    .item = StepIndex::FreezeThaw, .parent = StepIndex::Chapter2, .shownWhen = &VerificationRecord::selFreezeThaw, .failedGoesOn = false,
    .treeText = VORLA_TEXT("StepTree", "<2．4>凍結融解"), .helpPage = "freeze_thaw.html", .helpTitle = VORLA_TEXT("HelpContents", "<2．4> 凍結融解"), .name = "FreezeThaw",
    .verdictItem = "凍結融解", .boxes = kFreezeThawBoxes, .writeSheet = writeFreezeThaw, .charts = kFreezeThawCharts};
// clang-format on

class FreezeThawForm : public StepFormOf<FreezeThawForm, kFreezeThawRow, 134> {
  public:
    // The eight cells of the Emin table and their Emin (%): severe weather (thin, ordinary
    // section), then mild weather (thin, ordinary); in each column first the surface often
    // saturated with water, then ordinary exposure.
    static constexpr int kCellButtons[] = {1013, 1014, 1017, 1018, 1019, 1020, 1021, 1022};
    static constexpr double kCellEMin[] = {85.0, 70.0, 70.0, 60.0, 85.0, 70.0, 60.0, 60.0};

    int eMinChoice = -1;

    static const FormField<FreezeThawForm> kFields[]; // the exchange table, in exchange order
};

// The headings of the Emin table: two weather columns, each split into a thin and an
// ordinary section, over two rows of exposure. They are the form's texts (their blanks are
// where the form breaks the lines).
struct EMinTable {
    std::array<std::string_view, 2> weather;  // over columns 0–1 and 2–3
    std::array<std::string_view, 2> section;  // columns 0 and 2, columns 1 and 3
    std::array<std::string_view, 2> exposure; // rows 0 and 1
};

inline constexpr EMinTable kEMinTable{
    {VORLA_TEXT("StepForm", "気象状況が激しい場合または凍結融解がしばしば繰り返される場合"),
     VORLA_TEXT("StepForm", "気象作用が激しくない場合、氷点下の気温になることがまれな場合")},
    {VORLA_TEXT("StepForm", "断面が薄い場合"), VORLA_TEXT("StepForm", " 断面が一般の 場合")},
    {VORLA_TEXT("StepForm", "　しばしば水で　飽和される場合"),
     VORLA_TEXT("StepForm", "普通の露出状態の場合")},
};

// The cells run down each column, then on to the next: the index order of the group.
constexpr int eMinCellIndex(int column, int row) {
    return column * 2 + row;
}

inline constexpr FormField<FreezeThawForm> FreezeThawForm::kFields[] = {
    groupField(FreezeThawForm::kCellButtons, &FreezeThawForm::eMinChoice,
               recordField("eMinChoice")),
};

std::unique_ptr<Step> makeStep(FreezeThawForm& form);

} // namespace vorla
