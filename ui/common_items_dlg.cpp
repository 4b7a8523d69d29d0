// Layout and handlers of the common items form.
#include "ui/common_items_dlg.h"

#include "ui/form_font.h"

namespace vorla::ui {

CCommonItemsDlg::CCommonItemsDlg(QWidget* owner, MessageService& messages)
    : StepDialogOf(owner, messages, tr("共通事項の入力")) {
    // Left column: t, c, γi. The "i" statics stand in the space after γ, half a line lower:
    // the subscript of γi. The Japanese face's full-width γ ends in the middle of their rect;
    // the Latin face's γ, half as wide, at its left edge.
    const unsigned subscript = formFace() == FormFace::Latin ? 0u : unsigned{kCentered};
    // The texts stay whole, as the form shows them.
    // clang-format off
    addGroupBox({7, 7, 90, 37}, tr("構造物の設計耐用年数 t "));
    addStatic({44, 22, 11, 8}, tr("ｔ ="));
    addEntry(kDesignLifeEntry, {55, 19, 24, 12}, kRightAligned);
    addStatic({82, 24, 8, 8}, tr("年"));

    addGroupBox({6, 48, 91, 37}, tr("構造物の設計かぶり c "));
    addStatic({44, 66, 11, 8}, tr("ｃ ="));
    addEntry(kCoverEntry, {55, 63, 25, 12}, kRightAligned);
    addStatic({81, 67, 12, 8}, QStringLiteral("mm"));

    addGroupBox({6, 90, 91, 57}, tr("構造物係数 γi "));
    addRadio(kGammaIGeneral, {13, 103, 45, 8}, tr("一般"));
    addStatic({64, 104, 28, 8}, tr("γ　= 1.0"));
    addStatic({68, 108, 8, 8}, QStringLiteral("i"), subscript);
    addRadio(kGammaIImportant, {13, 121, 46, 8}, tr("重要構造物"));
    addStatic({64, 121, 28, 8}, tr("γ　= 1.1"));
    addStatic({68, 125, 8, 8}, QStringLiteral("i"), subscript);

    // Right column: γc, top to bottom. The group's index order is manual, top face, other part, no difference.
    addGroupBox({102, 7, 171, 139}, tr("コンクリートの材料係数 γc "));
    addRadio(kGammaCOtherPart, {109, 21, 123, 17}, tr("設計箇所が構造物の上面以外の部位　　 γc = 1．0"),
             kMultiLine);
    addRadio(kGammaCTopFace, {109, 43, 110, 8}, tr("設計箇所が構造物の上面の部位"));
    addStatic({126, 54, 135, 26},
              tr("構造物中のコンクリートと標準養生供試体の間で品質に差が生じる可能性のある場合　　　　　　γc = 1．3　推奨"),
              kMultiLine);
    addRadio(kGammaCNoDifference, {109, 83, 154, 27},
             tr("構造物中のコンクリートと標準養生供試体の間で品質に差が生じない場合　　　　　　　　　　　　　　　　　 γc = 1．0"),
             kMultiLine);
    addRadio(kGammaCManual, {109, 128, 40, 8}, tr("手動入力"));
    addStatic({152, 128, 17, 8}, QStringLiteral("γc ="));
    addEntry(kGammaCManualEntry, {170, 126, 24, 12});

    addButtonRow({100, 161, 50, 14}, {163, 161, 50, 14}, {224, 161, 50, 14});
    // clang-format on
}

} // namespace vorla::ui
