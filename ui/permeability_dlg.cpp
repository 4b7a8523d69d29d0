// The permeability coefficient form's layout.
#include "ui/permeability_dlg.h"

namespace vorla::ui {

// Builds the form from top to bottom in fixed coordinates: a framed Kp entry, a framed γp entry, a
// figure and the button row.
CPermeabilityDlg::CPermeabilityDlg(QWidget* owner, MessageService& messages)
    : ConcreteStepDlg(owner, messages, tr("6．4．8　透水係数の照査")) {
    const QString predicted = tr("透水係数の予測値　Kp　");
    addGroupBox({7, 7, 160, 32}, predicted);
    const int kpX = addSubscriptedEntry(kKpEntry, 14, 22, QStringLiteral("K"), QStringLiteral("p"),
                                        60, predicted.trimmed());
    // The unit follows the x returned for the entry: its 60 width plus a gap of 4.
    addStatic({kpX + 64, 22, 20, 8}, QStringLiteral("m/s"));

    // This frame starts 7 below the first, which ends at 7 + 32 = 39.
    const QString safety = tr("予測値の精度に関する安全係数　γp　 ");
    addGroupBox({7, 46, 160, 44}, safety);
    addStatic({14, 59, 100, 8}, tr("(一般に 1.0-1.3)"));
    addSubscriptedEntry(kGammaPEntry, 14, 74, QStringLiteral("γ"), QStringLiteral("p"), 40,
                        safety.trimmed());

    addFigure(157, 180, 14);

    addButtonRow(179);
}

} // namespace vorla::ui
