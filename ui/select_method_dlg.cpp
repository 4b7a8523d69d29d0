// Layout and handlers of the selection form.
#include "ui/select_method_dlg.h"

#include <QCoreApplication>

namespace vorla::ui {

namespace {

// The empty Back label makes addButtonRow skip that button, which is why the constructor below can
// pass an empty rect for it.
StepButtons selectionButtons() {
    StepButtons b;
    b.next = QStringLiteral("OK");
    b.abort = QCoreApplication::translate("vorla::ui::CSelectMethodDlg", "ｷｬﾝｾﾙ");
    b.back.clear(); // the selection form has no Back
    return b;
}

} // namespace

CSelectMethodDlg::CSelectMethodDlg(QWidget* owner, MessageService& messages)
    : StepDialogOf(owner, messages, tr("照査方法･照査項目の選択"), selectionButtons()) {
    // The texts stay whole, as the form shows them.
    // clang-format off
    addGroupBox({7, 7, 113, 142}, tr("照査方法の選択"));
    // Each note must be added straight after the button it explains, because addStatic ties a text
    // only to the input created just before it. Here the radio ends at 19 + 8 = 27 and the note
    // starts at 34, so the gap of 7 units lies within the limit of 12 and the note becomes the
    // radio's description.
    addRadio(kVerifyValues, {11, 19, 73, 8}, tr("入力値に基づく照査"), kMultiLine);
    addStatic({25, 34, 90, 34},
              tr("構造物の照査によって得られる特性値（設計値）と、配合（W/C)を入力して得られる予測値とを比較･照査する"),
              kMultiLine);
    addRadio(kOptimalWc, {11, 84, 69, 8}, tr("最適なW/Cの計算"), kMultiLine);
    addStatic({24, 99, 93, 30},
              tr("構造物の照査によって得られた特性値（設計値）をもとに、最適なW/Cを計算する"),
              kMultiLine);

    addGroupBox({124, 7, 149, 142}, tr("照査項目の選択（複数可）"));
    // A single-line box widens to the right if its text needs more than 75 units.
    addCheckBox(kCarbonationBox, {128, 20, 75, 8}, tr("中性化に関する照査"));
    addStatic({148, 31, 121, 20},
              tr("OPCを用いてW/Cを50%以下とする場合は一般に照査をしなくて良い"), kMultiLine);
    addCheckBox(kChlorideBox, {128, 53, 90, 8}, tr("塩化物イオンに対する照査"));
    addStatic({147, 64, 121, 42},
              tr("外部から塩化物の影響を受けない環境条件（海岸線から3㎞以上）の場合、練混ぜ時にコンクリート中に含まれる塩化物イオンの総量が規定以下であれば、一般に照査をしなくて良い"),
              kMultiLine);
    addCheckBox(kFreezeThawBox, {128, 111, 93, 8}, tr("凍結融解作用に関する照査"));
    addCheckBox(kWatertightBox, {128, 128, 54, 8}, tr("水密性の照査"));

    addButtonRow({}, {157, 159, 50, 14}, {223, 159, 50, 14});
    // clang-format on
}

} // namespace vorla::ui
