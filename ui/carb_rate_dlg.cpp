// The carbonation rate coefficient form's layout.
#include "ui/carb_rate_dlg.h"

namespace vorla::ui {

// The constructor lays out the whole form: the γp frame, the group box with the entries for a and
// b and a note on their initial values, two figures, and the button row. Both entries also receive
// the group's title.
CCarbRateDlg::CCarbRateDlg(QWidget* owner, MessageService& messages)
    : ConcreteStepDlg(owner, messages, tr("6．4．3　中性化速度係数の照査")) {
    addGammaPFrame(kGammaPEntry, 160, tr("αpの精度に対する安全係数　γp　"),
                   tr("（1．1推奨、1．0～1．3）"));

    const QString regression = tr("予測値の回帰式");
    addGroupBox({7, 58, 160, 100}, regression);
    addCoefficientEntry(kCoefAEntry, 14, 71, QStringLiteral("a"), 40, regression);
    addCoefficientEntry(kCoefBEntry, 14, 89, QStringLiteral("b"), 40, regression);
    addStatic(
        {14, 110, 146, 40},
        tr("初期値は普通ポルトランドセメント　あるいは中庸熱ポルトランドセメントを用いた回帰式"),
        kMultiLine);

    addFigure(160, 176, 14);
    addFigure(161, 176, 72);

    addButtonRow(179);
}

} // namespace vorla::ui
