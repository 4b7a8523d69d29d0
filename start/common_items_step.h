// The common items step: t and c, ck from the chloride selection, γi and γc. Its form
// (template 131) has the manual γc entry usable only with "手動入力".
#pragma once

#include "record/step.h"
#include "start/common_items_sheet.h"

#include <memory>

namespace vorla {

// The boxes the step writes, with their places in the box table (panel, line in the panel).
// clang-format off
inline constexpr BoxRow kCommonItemsBoxes[] = {
    {Box::DesignLife, VORLA_TEXT("BoxLabel", "t　耐用年数"), 0, 5, kWhole, bindInt(&VerificationRecord::designLife),
     VORLA_TEXT("BoxHelp", "構造物の設計耐用年数 t（年）。共通事項で入力します。"), kDesignLifeCopies},
    {Box::Cover, VORLA_TEXT("BoxLabel", "ｃ　設計かぶり"), 0, 6, kWhole, bindInt(&VerificationRecord::cover),
     VORLA_TEXT("BoxHelp", "構造物の設計かぶり c（mm）。共通事項で入力します。"), kCoverCopies},
    {Box::CarbRemain, VORLA_TEXT("BoxLabel", "ｃｋ　中性化残り"), 0, 7, kF1, bindInt(&VerificationRecord::carbRemain),
     VORLA_TEXT("BoxHelp", "中性化残り ck（mm）：塩化物イオンの照査を選ぶと 25、選ばないと 10。")},
    {Box::GammaI, VORLA_TEXT("BoxLabel", "γi　構造物係数"), 0, 10, kF1, bindDouble(&VerificationRecord::gammaI),
     VORLA_TEXT("BoxHelp", "構造物係数 γi：一般 1.0、重要構造物 1.1。"), kGammaICopies},
    {Box::GammaC, VORLA_TEXT("BoxLabel", "γｃ　材料係数"), 0, 12, kF32, bindDouble(&VerificationRecord::gammaC),
     VORLA_TEXT("BoxHelp", "コンクリートの材料係数 γc。共通事項で選びます。"), kGammaCCopies},
};
// clang-format on

// clang-format off
inline constexpr StepRow kCommonItemsRow{
    .item = StepIndex::CommonItems, .parent = StepIndex::Chapter2, .shownWhen = nullptr, .failedGoesOn = true,
    .treeText = VORLA_TEXT("StepTree", "共通事項"), .helpPage = "common_items.html", .helpTitle = VORLA_TEXT("HelpContents", "共通事項"), .name = "CommonItems",
    .verdictItem = "", .boxes = kCommonItemsBoxes, .writeSheet = writeCommonItems, .charts = {}};
// clang-format on

class CommonItemsForm : public StepFormOf<CommonItemsForm, kCommonItemsRow, 131> {
  public:
    enum Control : int {
        kDesignLifeEntry = 1008,    // t, 1 to 100
        kGammaIGeneral = 1009,      // "一般"
        kGammaIImportant = 1010,    // "重要構造物"
        kCoverEntry = 1011,         // c
        kGammaCManual = 1014,       // "手動入力"
        kGammaCManualEntry = 1016,  // γc, 1.0 to 1.3
        kGammaCTopFace = 1017,      // γc = 1.3
        kGammaCOtherPart = 1018,    // γc = 1.0
        kGammaCNoDifference = 1020, // γc = 1.0
    };
    static constexpr int kGammaCButtons[] = {kGammaCManual, kGammaCTopFace, kGammaCOtherPart,
                                             kGammaCNoDifference};
    static constexpr int kGammaIButtons[] = {kGammaIGeneral, kGammaIImportant};

    int designLife = 0;
    int cover = 0;
    int gammaIChoice = -1;
    int gammaCChoice = -1;
    double gammaCManual = 1.0;

    // The manual entry is usable only while "手動入力" is chosen.
    void setUpControls(FormControls& controls) override;
    void onShow(FormControls& controls) override;
    void onClicked(int controlId, FormControls& controls) override;

    static const FormField<CommonItemsForm> kFields[]; // the exchange table, in exchange order
};

inline constexpr FormField<CommonItemsForm> CommonItemsForm::kFields[] = {
    groupField(CommonItemsForm::kGammaCButtons, &CommonItemsForm::gammaCChoice,
               recordField("gammaCChoice")),
    // γc takes the manual value by the step's rule; the entry checks γc's range.
    numberField(CommonItemsForm::kGammaCManualEntry, &CommonItemsForm::gammaCManual,
                recordField("gammaC"), Copy::None),
    integerField(CommonItemsForm::kCoverEntry, &CommonItemsForm::cover, recordField("cover")),
    // γi is stored as its value: the step's rules translate.
    groupField(CommonItemsForm::kGammaIButtons, &CommonItemsForm::gammaIChoice),
    integerField(CommonItemsForm::kDesignLifeEntry, &CommonItemsForm::designLife,
                 recordField("designLife")),
};

std::unique_ptr<Step> makeStep(CommonItemsForm& form);

} // namespace vorla
