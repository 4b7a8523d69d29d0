// The carbonation rate coefficient form's layout.
#include "ui/carb_rate_dlg.h"

namespace vorla::ui {

CCarbRateDlg::CCarbRateDlg(QWidget* owner, MessageService& messages)
    : ConcreteStepDlg(owner, messages, QStringLiteral("6．4．3　中性化速度係数の照査")) {
    const QString safety = QStringLiteral("αpの精度に対する安全係数　γp　");
    addGroupBox({7, 7, 160, 46}, safety);
    const int entryX = addSubscripted(14, 22, QStringLiteral("γ"), QStringLiteral("p"));
    addEntry(kGammaPEntry, {entryX, 20, 40, 12}, kRightAligned, safety.trimmed());
    addStatic({14, 37, 146, 8}, QStringLiteral("（1．1推奨、1．0～1．3）"));

    const QString regression = QStringLiteral("予測値の回帰式");
    addGroupBox({7, 58, 160, 100}, regression);
    addStatic({14, 73, 10, 8}, QStringLiteral("a="));
    addEntry(kCoefAEntry, {26, 71, 40, 12}, kRightAligned, regression + QStringLiteral(" a"));
    addStatic({14, 91, 10, 8}, QStringLiteral("b="));
    addEntry(kCoefBEntry, {26, 89, 40, 12}, kRightAligned, regression + QStringLiteral(" b"));
    addStatic(
        {14, 110, 146, 40},
        QStringLiteral(
            "初期値は普通ポルトランドセメント　あるいは中庸熱ポルトランドセメントを用いた回帰式"),
        kMultiLine);

    addFigure(160, 176, 14);
    addFigure(161, 176, 72);

    addButtonRow(179);
}

} // namespace vorla::ui
