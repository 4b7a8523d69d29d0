// The method and item selection step: the first step of every run from the root. Its form
// (template 165) holds the method as a radio group and the four items as check boxes.
#pragma once

#include "record/step.h"

#include <memory>

namespace vorla {

// Its row in the step registry.
// clang-format off
inline constexpr StepRow kSelectMethodRow{
    .item = StepIndex::SelectMethod, .parent = StepIndex::Root, .shownWhen = nullptr, .failedGoesOn = true,
    .treeText =
                                              VORLA_TEXT("StepTree", "照査方法・項目の選択"), .helpPage = "select_method.html", .helpTitle = VORLA_TEXT("HelpContents", "照査方法・項目の選択"), .name = "SelectMethod",
    .verdictItem = "", .boxes = {}, .writeSheet = nullptr, .charts = {}};
// clang-format on

class SelectMethodForm : public StepFormOf<SelectMethodForm, kSelectMethodRow, 165> {
  public:
    enum Control : int {
        kVerifyValues = 1013, // "入力値に基づく照査"
        kOptimalWc = 1014,    // "最適なW/Cの計算"
        kCarbonationBox = 1057,
        kChlorideBox = 1058,
        kFreezeThawBox = 1059,
        kWatertightBox = 1060,
    };
    static constexpr int kMethodButtons[] = {kVerifyValues, kOptimalWc};

    Method method = Method::None;
    int selCarbonation = 0;
    int selChloride = 0;
    int selFreezeThaw = 0;
    int selWatertight = 0;

    static const FormField<SelectMethodForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<SelectMethodForm> SelectMethodForm::kFields[] = {
    groupField<&SelectMethodForm::method>(SelectMethodForm::kMethodButtons, recordField("method")),
    checkBoxField(SelectMethodForm::kCarbonationBox, &SelectMethodForm::selCarbonation,
                  recordField("selCarbonation")),
    checkBoxField(SelectMethodForm::kChlorideBox, &SelectMethodForm::selChloride,
                  recordField("selChloride")),
    checkBoxField(SelectMethodForm::kFreezeThawBox, &SelectMethodForm::selFreezeThaw,
                  recordField("selFreezeThaw")),
    checkBoxField(SelectMethodForm::kWatertightBox, &SelectMethodForm::selWatertight,
                  recordField("selWatertight")),
};

std::unique_ptr<Step> makeStep(SelectMethodForm& form);

} // namespace vorla
