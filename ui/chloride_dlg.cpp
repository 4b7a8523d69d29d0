// Layout and handlers of the chloride ingress form.
#include "ui/chloride_dlg.h"

namespace vorla::ui {

CChlorideDlg::CChlorideDlg(QWidget* owner, MessageService& messages)
    : StepDialogOf(owner, messages, tr("2．3　塩化物イオンの進入に伴う鋼材腐食に関する照査")) {
    // Left column: Co by the location, Clim, γcl.
    addGroupBox({7, 7, 139, 80}, tr("コンクリート表面における塩化物イオン濃度 Co"));
    addStatic({14, 19, 60, 8}, tr("海岸からの距離"));
    addRadio(kSplashZone, {14, 30, 44, 10}, tr("飛沫帯"));
    addRadio(kShoreline, {14, 42, 50, 10}, tr("汀線付近"));
    addStatic({80, 30, 60, 8}, tr("海面からの高さ"));
    addEntry(kHeightEntry, {80, 41, 40, 12}, kRightAligned, tr("海面からの高さ"));
    addStatic({123, 43, 8, 8}, QStringLiteral("m"));
    addRadio(kOtherZone, {14, 56, 96, 10}, tr("それ以外（0．0～3．0㎞）"));
    addEntry(kDistanceEntry, {26, 69, 40, 12}, kRightAligned, tr("海岸からの距離"));
    addStatic({69, 71, 10, 8}, tr("㎞"));
    // Distances of the template that the procedure never uses: hidden, never pressed.
    addRadio(kZone250m, {80, 69, 20, 10}, QStringLiteral("250m"), kHidden);
    addRadio(kZone500m, {102, 69, 20, 10}, QStringLiteral("500m"), kHidden);
    addRadio(kZone1km, {124, 69, 18, 10}, QStringLiteral("1km"), kHidden);

    addGroupBox({7, 92, 139, 28}, tr("鋼材腐食発生限界濃度 Clim "));
    addLabelledEntry(kClimEntry, 14, 103, QStringLiteral("Clim ="), 22, 40);
    addStatic({81, 105, 26, 8}, QStringLiteral("kgf/m3"));

    addGroupBox({7, 125, 139, 28}, tr("Cdのばらつきを考慮した安全係数 γcl"));
    addLabelledEntry(kGammaClEntry, 14, 136, QStringLiteral("γcl ="), 22, 40);

    // Right column: the rules the step solves for Dd, and the crack condition.
    addFigure(147, 154, 8);
    addFigure(150, {152, 40, 122, 24});
    addGroupBox({152, 92, 122, 61}, tr("ひび割れの有無"));
    addCheckBox(
        kCrackBox, {158, 105, 110, 40},
        tr("コンクリートがひび割れを有し、［設計編］7.4.2 に示す許容ひび割れ幅以下である場合"),
        kMultiLine);

    addButtonRow(161);
}

} // namespace vorla::ui
