// Layout of the carbonation form.
#include "ui/carbonation_dlg.h"

namespace vorla::ui {

CCarbonationDlg::CCarbonationDlg(QWidget* owner, MessageService& messages)
    : StepDialogOf(owner, messages, tr("2．2　中性化に関する照査")) {
    // Left column: βe by the drying condition, γcb, ck.
    addGroupBox({7, 7, 172, 50}, tr("環境作用の程度を表す係数 βe "));
    addRadio(kHardToDry, {13, 21, 126, 10}, tr("乾燥しがたい環境　（北向きの面など）"));
    addStatic({143, 22, 32, 8}, QStringLiteral("βe = 1.0"));
    addRadio(kEasyToDry, {13, 38, 126, 10}, tr("乾燥しやすい環境　（南向きの面など）"));
    addStatic({143, 39, 32, 8}, QStringLiteral("βe = 1.6"));

    addGroupBox({7, 62, 172, 30}, tr("αdの安全係数　γcb　"));
    addLabelledEntry(kGammaCbEntry, 14, 74, tr("γcb　="), 26, 40);

    // ck follows the chloride selection of the run: shown, never edited.
    addGroupBox({7, 97, 172, 30}, tr("中性化残り　c_k "));
    addLabelledEntry(kCkEntry, 14, 109, tr("c_k　="), 26, 40);
    addStatic({85, 111, 10, 8}, tr("㎜"));

    // The salt environment reaches the step only through the chloride selection: this group
    // of the template is hidden, starts with no button pressed and is read by nothing.
    addGroupBox({7, 132, 172, 24}, tr("塩分環境の程度"), kHidden);
    addRadio(kOrdinarySalt, {13, 143, 60, 10}, tr("通常の環境"), kHidden);
    addRadio(kSaltAffected, {80, 143, 90, 10}, tr("塩分が影響する環境"), kHidden);
    addExclusiveGroup({std::begin(kSaltButtons), std::end(kSaltButtons)});

    // Right: the rules the step solves for αd and αk.
    addFigure(130, 188, 10);
    addFigure(167, 188, 38);
    addFigure(146, 188, 66);
    addFigure(145, 188, 94);

    addButtonRow(161);
}

} // namespace vorla::ui
