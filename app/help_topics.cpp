// Pages and context-help texts of the help.
#include "app/help_topics.h"

#include "app/commands.h"
#include "app/language_choice.h"
#include "record/result_boxes.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

namespace vorla::app {

namespace {

struct BoxHelp {
    Box id;
    std::string_view text;
};

// What each box shows and where it comes from, in the procedure's terms; in the order of the
// box table.
constexpr BoxHelp kBoxHelp[] = {
    {Box::AlphaD,
     QT_TRANSLATE_NOOP(
         "BoxHelp", "中性化速度係数の設計値 αd = yd / (√t · γcb)。<2．2>中性化速度 で求めます。")},
    {Box::AlphaK,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "中性化速度係数の特性値 αk = αd / (γc · βe)。予測値 αp と比べる相手です。")},
    {Box::AlphaP,
     QT_TRANSLATE_NOOP(
         "BoxHelp", "配合から求めた中性化速度係数の予測値 αp = a + b · W/B（スラグは 0.7 倍）。")},
    {Box::WcCarbonation,
     QT_TRANSLATE_NOOP("BoxHelp", "最適なW/Cの計算で求めた、中性化について必要な W/C。")},
    {Box::VerdictCarbonation,
     QT_TRANSLATE_NOOP("BoxHelp", "中性化の照査結果：γp · αp ≦ αk なら「OK」、大きければ「NG」。")},
    {Box::DesignLife,
     QT_TRANSLATE_NOOP("BoxHelp", "構造物の設計耐用年数 t（年）。共通事項で入力します。")},
    {Box::Cover,
     QT_TRANSLATE_NOOP("BoxHelp", "構造物の設計かぶり c（mm）。共通事項で入力します。")},
    {Box::CarbRemain,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "中性化残り ck（mm）：塩化物イオンの照査を選ぶと 25、選ばないと 10。")},
    {Box::YLim, QT_TRANSLATE_NOOP("BoxHelp", "中性化の限界深さ ylim = c − ck（mm）。")},
    {Box::YD, QT_TRANSLATE_NOOP("BoxHelp", "設計中性化深さ yd = ylim / γi（mm）。")},
    {Box::GammaI, QT_TRANSLATE_NOOP("BoxHelp", "構造物係数 γi：一般 1.0、重要構造物 1.1。")},
    {Box::GammaCb, QT_TRANSLATE_NOOP("BoxHelp", "αd の安全係数 γcb。")},
    {Box::GammaC, QT_TRANSLATE_NOOP("BoxHelp", "コンクリートの材料係数 γc。共通事項で選びます。")},
    {Box::BetaE,
     QT_TRANSLATE_NOOP(
         "BoxHelp", "環境作用の程度を表す係数 βe：乾燥しがたい環境 1.0、乾燥しやすい環境 1.6。")},
    {Box::CoefACarb,
     QT_TRANSLATE_NOOP("BoxHelp", "中性化速度係数の予測式 αp = a + b · W/B の係数 a。")},
    {Box::CoefBCarb,
     QT_TRANSLATE_NOOP("BoxHelp", "中性化速度係数の予測式 αp = a + b · W/B の係数 b。")},
    {Box::GammaPCarb, QT_TRANSLATE_NOOP("BoxHelp", "αp の精度に関する安全係数 γp。")},
    {Box::DiffD,
     QT_TRANSLATE_NOOP(
         "BoxHelp",
         "塩化物イオンの拡散係数の設計値 Dd（cm²/年）。<2．3>塩化物イオン で求めます。")},
    {Box::DiffK,
     QT_TRANSLATE_NOOP("BoxHelp", "拡散係数の特性値 Dk = Dd / γc。予測値 Dp と比べる相手です。")},
    {Box::DiffP,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "W/B から求めた拡散係数の予測値 Dp = 3.15 × 10^(a x² + b x + c + 7)。")},
    {Box::WcChloride,
     QT_TRANSLATE_NOOP(
         "BoxHelp",
         "最適なW/Cの計算で求めた、塩化物イオンについて必要な W/C。解がないときは「error」。")},
    {Box::VerdictChloride,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "塩化物イオンの照査結果：γp · Dp ≦ Dk なら「OK」、大きければ「NG」。")},
    {Box::DesignLifeChloride,
     QT_TRANSLATE_NOOP("BoxHelp", "設計耐用年数 t（年）。共通事項の値の写しです。")},
    {Box::CoverChloride,
     QT_TRANSLATE_NOOP("BoxHelp", "設計かぶり c（mm）。共通事項の値の写しです。")},
    {Box::CLim, QT_TRANSLATE_NOOP("BoxHelp", "鋼材腐食発生限界濃度 Clim。")},
    {Box::CD, QT_TRANSLATE_NOOP("BoxHelp", "設計塩化物イオン濃度 Cd = Clim / γi。")},
    {Box::C0,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "コンクリート表面の塩化物イオン濃度 Co。海岸からの距離で決まります。")},
    {Box::GammaIChloride, QT_TRANSLATE_NOOP("BoxHelp", "構造物係数 γi。共通事項の値の写しです。")},
    {Box::GammaCl, QT_TRANSLATE_NOOP("BoxHelp", "Cd のばらつきを考慮した安全係数 γcl。")},
    {Box::GammaCChloride, QT_TRANSLATE_NOOP("BoxHelp", "材料係数 γc。共通事項の値の写しです。")},
    {Box::CoefACl,
     QT_TRANSLATE_NOOP("BoxHelp", "拡散係数の予測式 log Dp = a (W/C)² + b (W/C) + c の係数 a。")},
    {Box::CoefBCl, QT_TRANSLATE_NOOP("BoxHelp", "拡散係数の予測式の係数 b。")},
    {Box::CoefCCl, QT_TRANSLATE_NOOP("BoxHelp", "拡散係数の予測式の係数 c。")},
    {Box::GammaPCl, QT_TRANSLATE_NOOP("BoxHelp", "Dp の精度に対する安全係数 γp。")},
    {Box::ModD,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "相対動弾性係数の設計値 Ed = γi · Emin（%）。<2．4>凍結融解 で求めます。")},
    {Box::ModK,
     QT_TRANSLATE_NOOP("BoxHelp", "相対動弾性係数の特性値 Ek = γc · Ed（100 % まで）。")},
    {Box::ModP, QT_TRANSLATE_NOOP("BoxHelp", "相対動弾性係数の予測値 Ep（%）。")},
    {Box::WcFreezeThaw,
     QT_TRANSLATE_NOOP(
         "BoxHelp",
         "最適なW/Cの計算で求めた、凍結融解について必要な W/C。予測できないときは「cannot」。")},
    {Box::VerdictFreezeThaw,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "凍結融解の照査結果：γp · Ek ≦ Ep なら「OK」、大きければ「NG」。")},
    {Box::EMin,
     QT_TRANSLATE_NOOP("BoxHelp", "相対動弾性係数の最小限界値 Emin（%）。表から選びます。")},
    {Box::GammaIFreezeThaw,
     QT_TRANSLATE_NOOP("BoxHelp", "構造物係数 γi。共通事項の値の写しです。")},
    {Box::GammaCFreezeThaw, QT_TRANSLATE_NOOP("BoxHelp", "材料係数 γc。共通事項の値の写しです。")},
    {Box::GammaPFreeze, QT_TRANSLATE_NOOP("BoxHelp", "Ep の精度に関する安全係数 γp。")},
    {Box::PermD,
     QT_TRANSLATE_NOOP(
         "BoxHelp",
         "透水係数の設計値 Kd = Qmax · L / (γi · h · γpn · A)（m/s）。<2．7>水密性 で求めます。")},
    {Box::PermK,
     QT_TRANSLATE_NOOP("BoxHelp", "透水係数の特性値 Kk = Kd / γc。予測値 Kp と比べる相手です。")},
    {Box::PermP, QT_TRANSLATE_NOOP("BoxHelp", "透水係数の予測値 Kp（m/s）。")},
    {Box::WcPermeability, QT_TRANSLATE_NOOP("BoxHelp", "透水係数については W/C を計算しません。")},
    {Box::VerdictPermeability,
     QT_TRANSLATE_NOOP("BoxHelp", "水密性の照査結果：γp · Kp ≦ Kk なら「OK」、大きければ「NG」。")},
    {Box::QMax, QT_TRANSLATE_NOOP("BoxHelp", "単位時間あたりの許容透水量 Qmax（m³/s）。")},
    {Box::QD, QT_TRANSLATE_NOOP("BoxHelp", "設計透水量 Qd = γpn · Kd · A · h / L。")},
    {Box::AreaA,
     QT_TRANSLATE_NOOP("BoxHelp", "透水経路の断面に相当するコンクリートの全断面積 A（m²）。")},
    {Box::HeadH, QT_TRANSLATE_NOOP("BoxHelp", "構造物内面と外面の水頭差 h（mm）。")},
    {Box::ThicknessL, QT_TRANSLATE_NOOP("BoxHelp", "設計断面厚さ L（mm）。")},
    {Box::GammaIWatertight,
     QT_TRANSLATE_NOOP("BoxHelp", "構造物係数 γi。共通事項の値の写しです。")},
    {Box::GammaPn, QT_TRANSLATE_NOOP("BoxHelp", "Qd のばらつきを考慮した安全係数 γpn。")},
    {Box::GammaCPerm,
     QT_TRANSLATE_NOOP("BoxHelp", "水密性の照査だけに使うコンクリートの材料係数 γc。")},
    {Box::GammaPPerm, QT_TRANSLATE_NOOP("BoxHelp", "Kp の精度に関する安全係数 γp。")},
    {Box::WbRatio,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "水結合材比 W/B = W / (F + S + C)。<6．4．2>強度照査 で求めます。")},
    {Box::Fck, QT_TRANSLATE_NOOP("BoxHelp", "設計基準強度 f'ck（N/mm²）。")},
    {Box::Fcp, QT_TRANSLATE_NOOP("BoxHelp", "圧縮強度の予測値 f'cp = a + b / (W/B)（N/mm²）。")},
    {Box::VerdictStrength,
     QT_TRANSLATE_NOOP("BoxHelp",
                       "強度の照査結果：f'ck · γp ≦ f'cp なら「OK」、大きければ「NG」。")},
    {Box::MassWater,
     QT_TRANSLATE_NOOP("BoxHelp", "水 W：単位体積あたりの質量（最適なW/Cの計算では使いません）。")},
    {Box::MassOpc,
     QT_TRANSLATE_NOOP("BoxHelp", "普通ポルトランドセメント C：質量、または結合材の構成比率。")},
    {Box::MassFlyAsh,
     QT_TRANSLATE_NOOP("BoxHelp", "フライアッシュ F：質量、または結合材の構成比率。")},
    {Box::MassSlag, QT_TRANSLATE_NOOP("BoxHelp", "高炉スラグ S：質量、または結合材の構成比率。")},
    {Box::VariationV, QT_TRANSLATE_NOOP("BoxHelp", "強度の変動係数 V（%）。")},
    {Box::GammaPStrength,
     QT_TRANSLATE_NOOP("BoxHelp", "強度の安全係数 γp = 1 / (1 − 1.645 V / 100)。")},
    {Box::CoefAStrength,
     QT_TRANSLATE_NOOP("BoxHelp", "強度の回帰式 f'cp = a + b · C/W の係数 a。")},
    {Box::CoefBStrength,
     QT_TRANSLATE_NOOP("BoxHelp", "強度の回帰式 f'cp = a + b · C/W の係数 b。")},
};

// One text for each box of the result form, at the box's place in the box table.
constexpr bool helpFollowsBoxTable() {
    if (std::size(kBoxHelp) != kResultBoxes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        if (kBoxHelp[i].id != kResultBoxes[i].id) {
            return false;
        }
    }
    return true;
}
static_assert(helpFollowsBoxTable(), "the boxes' help texts are not those of the box table");

constexpr const char* kEnglishFolder = "en/";

} // namespace

QUrl helpUrl(const QString& page) {
    const QString folder =
        currentLanguage() == Language::English ? QString::fromLatin1(kEnglishFolder) : QString();
    return QUrl(QStringLiteral("qrc:/vorla/help/") + folder + page);
}

QString helpPageOfUrl(const QUrl& url) {
    return url.fileName() + (url.hasFragment() ? QStringLiteral("#") + url.fragment() : QString());
}

QString helpTopicTitle(const HelpTopic& topic) {
    return ui::translated("HelpContents", topic.title);
}

QString helpPageOfStep(StepIndex step) {
    if (const StepRow* row = stepRow(step)) {
        return qs(row->helpPage);
    }
    switch (step) {
    case StepIndex::Chapter2:
        return QStringLiteral("procedure.html#chapter2");
    case StepIndex::Section64:
        return QStringLiteral("procedure.html#section64");
    default:
        return QStringLiteral("procedure.html");
    }
}

QString helpPageOfBox(Box box) {
    for (const BoxRow& b : kResultBoxes) {
        if (b.id == box) {
            return QStringLiteral("result_form.html#panel%1").arg(b.panel);
        }
    }
    return QStringLiteral("result_form.html");
}

QString helpPageOfCommand(int commandId) {
    switch (commandId) {
    case kEditUndo:
    case kEditCut:
    case kEditCopy:
    case kEditPaste:
        return QStringLiteral("commands.html#edit");
    case kViewToolBar:
    case kViewStatusBar:
    case kViewLanguage:
        return QStringLiteral("commands.html#view");
    case kViewCharts:
        return QStringLiteral("charts.html");
    case kViewReliability:
        return QStringLiteral("reliability.html");
    case kHelpIndex:
    case kAppAbout:
    case kHelp:
    case kContextHelp:
    case kDefaultHelp:
        return QStringLiteral("commands.html#help");
    case kViewCalcSheet:
    case kFileExportPdf:
    case kFileExportCsv:
        return QStringLiteral("calc_sheet.html");
    case kFileOpenExercise:
    case kFileSaveExercise:
        return QStringLiteral("exercise_data.html#commands");
    default:
        return QStringLiteral("commands.html#file");
    }
}

QString boxHelpText(Box box) {
    for (const BoxHelp& h : kBoxHelp) {
        if (h.id == box) {
            return ui::translated("BoxHelp", h.text);
        }
    }
    return QString();
}

} // namespace vorla::app
