// Layout of the watertightness form.
#include "ui/watertight_dlg.h"

namespace vorla::ui {

CWatertightDlg::CWatertightDlg(QWidget* owner, MessageService& messages)
    : StepDialogOf(owner, messages, tr("2．7　水密性の照査")) {
    // Left column: Qmax, A, h, L.
    addGroupBox({7, 7, 131, 30}, tr("単位時間あたりの許容透水量　Qmax"));
    addEntry(kQMaxEntry, {14, 19, 60, 12}, kRightAligned);
    addStatic({77, 21, 20, 8}, QStringLiteral("m3/s"));

    addGroupBox({7, 41, 131, 42}, tr("透水経路の断面に相当する"));
    const QString areaLabel = tr("コンクリートの全断面積　A");
    addStatic({14, 54, 110, 8}, areaLabel);
    // The label stands above the entry: name it with the frame as the other entries are.
    addEntry(kAreaEntry, {14, 65, 60, 12}, kRightAligned,
             tr("透水経路の断面に相当する") + QLatin1Char(' ') + areaLabel);
    addStatic({77, 67, 10, 8}, tr("㎡"));

    addGroupBox({7, 87, 131, 30}, tr("構造物内面と外面の水頭差　h　"));
    addEntry(kHeadEntry, {14, 99, 60, 12}, kRightAligned);
    addStatic({77, 101, 14, 8}, QStringLiteral("mm"));

    addGroupBox({7, 121, 131, 30}, tr("設計断面厚さ　L　"));
    addEntry(kThicknessEntry, {14, 133, 60, 12}, kRightAligned);
    addStatic({77, 135, 14, 8}, QStringLiteral("mm"));

    // Right column: γpn, γc, and the rules the step solves for Kd.
    addGroupBox({144, 7, 130, 30}, tr("Qdのばらつきを考慮した安全係数　γpn"));
    addLabelledEntry(kGammaPnEntry, 151, 19, QStringLiteral("γpn ="), 22, 40);

    addGroupBox({144, 41, 130, 30}, tr("コンクリートの材料係数　γc　"));
    addLabelledEntry(kGammaCEntry, 151, 53, QStringLiteral("γc ="), 22, 40);

    addFigure(152, 150, 78);
    addFigure(153, 150, 110);

    addButtonRow(161);
}

} // namespace vorla::ui
