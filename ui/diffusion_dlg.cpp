// The chloride diffusion coefficient form's layout; a show clears the back flag.
#include "ui/diffusion_dlg.h"

namespace vorla::ui {

CDiffusionDlg::CDiffusionDlg(QWidget* owner, MessageService& messages)
    : ConcreteStepDlg(owner, messages,
                      QStringLiteral("6．4．4　塩化物イオンに対する拡散係数の照査")) {
    const QString safety = QStringLiteral("Dpの精度に対する安全係数　γp　");
    addGroupBox({7, 7, 150, 46}, safety);
    const int entryX = addSubscripted(14, 22, QStringLiteral("γ"), QStringLiteral("p"));
    addEntry(kGammaPEntry, {entryX, 20, 40, 12}, kRightAligned, safety.trimmed());
    addStatic({14, 37, 136, 8}, QStringLiteral("1.2推奨(1.0-1.3)"));

    const QString formula = QStringLiteral("拡散係数の予測式");
    addGroupBox({7, 58, 286, 100}, formula);
    addFigure(163, 14, 72);
    const struct {
        int id;
        const char16_t* label;
        const char16_t* name;
    } coefficients[] = {
        {kCoefAEntry, u"a=", u" a"}, {kCoefBEntry, u"b=", u" b"}, {kCoefCEntry, u"c=", u" c"}};
    int y = 104;
    for (const auto& c : coefficients) {
        addStatic({14, y + 2, 10, 8}, QString::fromUtf16(c.label));
        addEntry(c.id, {26, y, 50, 12}, kRightAligned, formula + QString::fromUtf16(c.name));
        y += 17;
    }

    addFigure(162, 166, 14);

    addButtonRow(179);
}

} // namespace vorla::ui
