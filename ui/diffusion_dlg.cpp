// The chloride diffusion coefficient form's layout; a show clears the back flag.
#include "ui/diffusion_dlg.h"

namespace vorla::ui {

// Lays out the form from top to bottom in dialog units: the γp frame, the prediction formula with
// its coefficient entries, a second figure and the buttons.
CDiffusionDlg::CDiffusionDlg(QWidget* owner, MessageService& messages)
    : ConcreteStepDlg(owner, messages, tr("6．4．4　塩化物イオンに対する拡散係数の照査")) {
    addGammaPFrame(kGammaPEntry, 150, tr("Dpの精度に対する安全係数　γp　"), tr("1.2推奨(1.0-1.3)"));

    // Also passed to the coefficient entries, which are named by it and their letter.
    const QString formula = tr("拡散係数の予測式");
    addGroupBox({7, 58, 286, 100}, formula);
    addFigure(163, 14, 72);
    const struct {
        int id;
        QLatin1Char letter;
    } coefficients[] = {{kCoefAEntry, QLatin1Char('a')},
                        {kCoefBEntry, QLatin1Char('b')},
                        {kCoefCEntry, QLatin1Char('c')}};
    // The rows stand at y = 104, 121 and 138, within the frame that ends at 158.
    int y = 104;
    for (const auto& c : coefficients) {
        addCoefficientEntry(c.id, 14, y, QString(c.letter), 50, formula);
        y += 17;
    }

    addFigure(162, 166, 14);

    addButtonRow(179);
}

} // namespace vorla::ui
