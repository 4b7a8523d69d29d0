// The strength form's layout.
#include "ui/strength_dlg.h"

namespace vorla::ui {

// Builds the whole form in its constructor, through the base class's add calls: the mix, f'ck and
// the coefficients a and b in the left column, V and the figures in the right, the button row
// last. No values are filled in here.
CStrengthDlg::CStrengthDlg(QWidget* owner, MessageService& messages)
    : ConcreteStepDlg(owner, messages, tr("6．4．2　強度の照査")) {
    const QString mixFrame = tr("セメントの配合");
    addGroupBox({7, 7, 140, 96}, mixFrame);
    // Added with an empty text but its own id, because the heading depends on the method and
    // cannot be fixed here.
    addStatic({14, 20, 128, 8}, QString(), kNoFlags, kMixHeading);
    // "OPC" carries no mark, so it is not extracted for the catalogue; tr() then returns it
    // unchanged.
    const struct {
        int id;
        const char* label; // marked for the catalogue, translated below
    } mix[] = {{kWaterEntry, QT_TR_NOOP("水")},
               {kOpcEntry, "OPC"},
               {kFlyAshEntry, QT_TR_NOOP("フライ　アッシュ")},
               {kSlagEntry, QT_TR_NOOP("高炉　スラグ")}};
    // Rows step by 16 from 33, so the four entries start at 33, 49, 65 and 81; the last ends at
    // 93, inside the frame's bottom at 103. A fifth row would overrun it.
    int y = 33;
    for (const auto& m : mix) {
        const QString label = tr(m.label);
        addStatic({14, y + 2, 54, 8}, label);
        // The frame's title goes before the row's label, giving "セメントの配合 水" for the first entry.
        addEntry(m.id, {72, y, 50, 12}, kRightAligned, mixFrame + QLatin1Char(' ') + label);
        y += 16;
    }

    addGroupBox({7, 107, 140, 30}, tr("コンクリートの設計基準強度 f'ck"));
    addEntry(kFckEntry, {14, 119, 50, 12}, kRightAligned, tr("コンクリートの設計基準強度 f'ck"));
    addStatic({68, 121, 30, 8}, tr("N/m㎡"));

    const QString coefficients = tr("強度計算の係数");
    addGroupBox({7, 141, 140, 30}, coefficients);
    addCoefficientEntry(kCoefAEntry, 14, 153, QStringLiteral("a"), 40, coefficients);
    addCoefficientEntry(kCoefBEntry, 76, 153, QStringLiteral("b"), 40, coefficients);

    addGroupBox({154, 7, 140, 44}, tr("コンクリートの圧縮"));
    const QString variation = tr("強度の変動係数　V(%)");
    addStatic({161, 19, 126, 8}, variation);
    addLabelledEntry(kVariationEntry, 161, 31, QStringLiteral("V ="), 16, 40, variation);
    addStatic({222, 33, 10, 8}, QStringLiteral("%"));

    addFigure(159, 158, 58);
    // The widest formula of the form, scaled to the column.
    addFigure(158, {158, 92, 136, 22});
    addFigure(155, 158, 124);

    addButtonRow(186, 294);
}

} // namespace vorla::ui
