// The relative dynamic modulus form's layout. The Ep entry stays enabled in every case.
#include "ui/dyn_modulus_dlg.h"

#include <QCoreApplication>

namespace vorla::ui {

namespace {

StepButtons dynModulusButtons() {
    StepButtons labels;
    labels.next = QCoreApplication::translate(
        "vorla::ui::CDynModulusDlg", "次へ（&N）"); // this form writes the parentheses full-width
    return labels;
}

} // namespace

CDynModulusDlg::CDynModulusDlg(QWidget* owner, MessageService& messages)
    : ConcreteStepDlg(owner, messages, tr("6．4．5　相対動弾性係数の照査"), dynModulusButtons()) {
    const QString predicted = tr("相対動弾性係数の予測値　Ep");
    addGroupBox({7, 7, 286, 118}, predicted);
    // clang-format off
    addRadio(
        kTestKnown, {14, 19, 272, 20},
        tr("コンクリートの凍結融解試験QENT-G501を行い、相対動弾性係数の予測値が分かっている場合"),
        kMultiLine);
    // clang-format on
    const int entryX =
        addSubscriptedEntry(kEpEntry, 30, 45, tr("予測値　E"), QStringLiteral("p"), 40, predicted);
    addStatic({entryX + 43, 45, 8, 8}, QStringLiteral("%"));
    // clang-format off
    addRadio(
        kStandardConditions, {14, 62, 272, 20},
        tr("凍結融解作用条件がQENT-G501における条件と同程度であり、標準の材料を選定し空気量が4-7%である場合"),
        kMultiLine);
    // clang-format on
    addRadio(kOtherCase, {14, 90, 272, 10}, tr("上記以外の場合"));

    const QString safety = tr("Epの精度に関する安全係数　γp　（一般に1．0）");
    addGroupBox({7, 130, 180, 30}, safety);
    const int gammaX = addSubscriptedEntry(kGammaPEntry, 14, 144, QStringLiteral("γ"),
                                           QStringLiteral("p"), 40, safety);
    addStatic({gammaX + 44, 144, 40, 8}, tr("1．0～1．3"));

    addFigure(164, 196, 132);

    addButtonRow(179);
}

} // namespace vorla::ui
