// Pages and context-help texts of the help.
#include "app/help_topics.h"

#include "app/commands.h"
#include "sequencing/result_boxes.h"

namespace vorla::app {

namespace {

struct BoxHelp {
    int id;
    std::string_view text;
};

// What each box shows and where it comes from, in the procedure's terms.
constexpr std::array<BoxHelp, 69> kBoxHelp{{
    {1001, "中性化速度係数の設計値 αd = yd / (√t · γcb)。<2．2>中性化速度 で求めます。"},
    {1002, "中性化速度係数の特性値 αk = αd / (γc · βe)。予測値 αp と比べる相手です。"},
    {1003, "配合から求めた中性化速度係数の予測値 αp = a + b · W/B（スラグは 0.7 倍）。"},
    {1013, "最適なW/Cの計算で求めた、中性化について必要な W/C。"},
    {1017, "中性化の照査結果：γp · αp ≦ αk なら「OK」、大きければ「NG」。"},
    {1021, "構造物の設計耐用年数 t（年）。共通事項で入力します。"},
    {1022, "構造物の設計かぶり c（mm）。共通事項で入力します。"},
    {1023, "中性化残り ck（mm）：塩化物イオンの照査を選ぶと 25、選ばないと 10。"},
    {1024, "中性化の限界深さ ylim = c − ck（mm）。"},
    {1025, "設計中性化深さ yd = ylim / γi（mm）。"},
    {1026, "構造物係数 γi：一般 1.0、重要構造物 1.1。"},
    {1027, "αd の安全係数 γcb。"},
    {1028, "コンクリートの材料係数 γc。共通事項で選びます。"},
    {1029, "環境作用の程度を表す係数 βe：乾燥しがたい環境 1.0、乾燥しやすい環境 1.6。"},
    {1030, "中性化速度係数の予測式 αp = a + b · W/B の係数 a。"},
    {1031, "中性化速度係数の予測式 αp = a + b · W/B の係数 b。"},
    {1032, "αp の精度に関する安全係数 γp。"},
    {1004, "塩化物イオンの拡散係数の設計値 Dd（cm²/年）。<2．3>塩化物イオン で求めます。"},
    {1005, "拡散係数の特性値 Dk = Dd / γc。予測値 Dp と比べる相手です。"},
    {1006, "W/B から求めた拡散係数の予測値 Dp = 3.15 × 10^(a x² + b x + c + 7)。"},
    {1014, "最適なW/Cの計算で求めた、塩化物イオンについて必要な W/C。解がないときは「error」。"},
    {1018, "塩化物イオンの照査結果：γp · Dp ≦ Dk なら「OK」、大きければ「NG」。"},
    {1033, "設計耐用年数 t（年）。共通事項の値の写しです。"},
    {1034, "設計かぶり c（mm）。共通事項の値の写しです。"},
    {1035, "鋼材腐食発生限界濃度 Clim。"},
    {1036, "設計塩化物イオン濃度 Cd = Clim / γi。"},
    {1037, "コンクリート表面の塩化物イオン濃度 Co。海岸からの距離で決まります。"},
    {1038, "構造物係数 γi。共通事項の値の写しです。"},
    {1039, "Cd のばらつきを考慮した安全係数 γcl。"},
    {1062, "材料係数 γc。共通事項の値の写しです。"},
    {1040, "拡散係数の予測式 log Dp = a (W/C)² + b (W/C) + c の係数 a。"},
    {1041, "拡散係数の予測式の係数 b。"},
    {1042, "拡散係数の予測式の係数 c。"},
    {1043, "Dp の精度に対する安全係数 γp。"},
    {1007, "相対動弾性係数の設計値 Ed = γi · Emin（%）。<2．4>凍結融解 で求めます。"},
    {1008, "相対動弾性係数の特性値 Ek = γc · Ed（100 % まで）。"},
    {1009, "相対動弾性係数の予測値 Ep（%）。"},
    {1015, "最適なW/Cの計算で求めた、凍結融解について必要な W/C。予測できないときは「cannot」。"},
    {1019, "凍結融解の照査結果：γp · Ek ≦ Ep なら「OK」、大きければ「NG」。"},
    {1044, "相対動弾性係数の最小限界値 Emin（%）。表から選びます。"},
    {1045, "構造物係数 γi。共通事項の値の写しです。"},
    {1046, "材料係数 γc。共通事項の値の写しです。"},
    {1047, "Ep の精度に関する安全係数 γp。"},
    {1010, "透水係数の設計値 Kd = Qmax · L / (γi · h · γpn · A)（m/s）。<2．7>水密性 で求めます。"},
    {1011, "透水係数の特性値 Kk = Kd / γc。予測値 Kp と比べる相手です。"},
    {1012, "透水係数の予測値 Kp（m/s）。"},
    {1016, "透水係数については W/C を計算しません。"},
    {1020, "水密性の照査結果：γp · Kp ≦ Kk なら「OK」、大きければ「NG」。"},
    {1048, "単位時間あたりの許容透水量 Qmax（m³/s）。"},
    {1049, "設計透水量 Qd = γpn · Kd · A · h / L。"},
    {1050, "透水経路の断面に相当するコンクリートの全断面積 A（m²）。"},
    {1051, "構造物内面と外面の水頭差 h（mm）。"},
    {1052, "設計断面厚さ L（mm）。"},
    {1053, "構造物係数 γi。共通事項の値の写しです。"},
    {1054, "Qd のばらつきを考慮した安全係数 γpn。"},
    {1063, "水密性の照査だけに使うコンクリートの材料係数 γc。"},
    {1055, "Kp の精度に関する安全係数 γp。"},
    {1058, "水結合材比 W/B = W / (F + S + C)。<6．4．2>強度照査 で求めます。"},
    {1059, "設計基準強度 f'ck（N/mm²）。"},
    {1060, "圧縮強度の予測値 f'cp = a + b / (W/B)（N/mm²）。"},
    {1071, "強度の照査結果：f'ck · γp ≦ f'cp なら「OK」、大きければ「NG」。"},
    {1067, "水 W：単位体積あたりの質量（最適なW/Cの計算では使いません）。"},
    {1068, "普通ポルトランドセメント C：質量、または結合材の構成比率。"},
    {1069, "フライアッシュ F：質量、または結合材の構成比率。"},
    {1070, "高炉スラグ S：質量、または結合材の構成比率。"},
    {1061, "強度の変動係数 V（%）。"},
    {1064, "強度の安全係数 γp = 1 / (1 − 1.645 V / 100)。"},
    {1065, "強度の回帰式 f'cp = a + b · C/W の係数 a。"},
    {1066, "強度の回帰式 f'cp = a + b · C/W の係数 b。"},
}};

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

QUrl helpUrl(const QString& page) {
    return QUrl(QStringLiteral("qrc:/vorla/help/") + page);
}

QString helpPageOfStep(StepIndex step) {
    switch (step) {
    case StepIndex::SelectMethod:
        return QStringLiteral("select_method.html");
    case StepIndex::Chapter2:
        return QStringLiteral("procedure.html#chapter2");
    case StepIndex::Section64:
        return QStringLiteral("procedure.html#section64");
    case StepIndex::CommonItems:
        return QStringLiteral("common_items.html");
    case StepIndex::Carbonation:
        return QStringLiteral("carbonation.html");
    case StepIndex::Chloride:
        return QStringLiteral("chloride.html");
    case StepIndex::FreezeThaw:
        return QStringLiteral("freeze_thaw.html");
    case StepIndex::Watertight:
        return QStringLiteral("watertight.html");
    case StepIndex::Strength:
        return QStringLiteral("strength.html");
    case StepIndex::CarbRate:
        return QStringLiteral("carb_rate.html");
    case StepIndex::Diffusion:
        return QStringLiteral("diffusion.html");
    case StepIndex::DynModulus:
        return QStringLiteral("dyn_modulus.html");
    case StepIndex::Permeability:
        return QStringLiteral("permeability.html");
    case StepIndex::Root:
    case StepIndex::Finish:
        break;
    }
    return QStringLiteral("procedure.html");
}

QString helpPageOfBox(int boxId) {
    for (const BoxSpec& b : kResultBoxes) {
        if (b.id == boxId) {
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
        return QStringLiteral("commands.html#view");
    case kHelpIndex:
    case kAppAbout:
    case kHelp:
    case kContextHelp:
    case kDefaultHelp:
        return QStringLiteral("commands.html#help");
    default:
        return QStringLiteral("commands.html#file");
    }
}

QString boxHelpText(int boxId) {
    for (const BoxHelp& h : kBoxHelp) {
        if (h.id == boxId) {
            return qs(h.text);
        }
    }
    return QString();
}

} // namespace vorla::app
