// The bar charts: each compared pair of freeze–thaw, watertightness and strength against its
// limit, and in the optimal W/C method the W/C each item demands, the governing one marked.
#include "charts/chart_support.h"
#include "numbers/number_text.h"
#include "record/message_template.h"

#include <algorithm>
#include <cmath>

namespace vorla {

namespace {

void addBar(Chart& c, std::string label, double value, BarRole role) {
    c.keyPoints.push_back({label, keyText(value)});
    c.bars.push_back({std::move(label), value, role});
}

// A linear axis over every bar, from 0 (or below, for a negative value) to above the highest.
void linearAxis(Chart& c) {
    // Both ends start at 0, so the baseline stays on the axis even when all bars lie on one side
    // of it. Values that are not finite are passed over, as one infinity would stretch the axis
    // without end.
    double low = 0.0;
    double high = 0.0;
    for (const ChartBar& b : c.bars) {
        if (std::isfinite(b.value)) {
            low = std::min(low, b.value);
            high = std::max(high, b.value);
        }
    }
    c.yAxis.max = axisTop(high);
    c.yAxis.min = low < 0.0 ? -axisTop(-low) : 0.0;
}

// Whole decades around the bars, at least one each side of a single value.
void logAxis(Chart& c) {
    // Here 0 means that no bar has been taken yet, which works because only positive values get
    // past the test below.
    double low = 0.0;
    double high = 0.0;
    for (const ChartBar& b : c.bars) {
        if (positiveFinite(b.value)) {
            low = low == 0.0 ? b.value : std::min(low, b.value);
            high = std::max(high, b.value);
        }
    }
    if (low == 0.0) {
        return; // finish() names the bar that cannot stand on the axis
    }
    // A single bar of 2e-11 has log10 of about -10.7, so bottom is -12 and top is -10 + 1 = -9:
    // the axis runs from 1e-12 to 1e-9.
    const double bottom = std::floor(std::log10(low)) - 1.0;
    const double top = std::ceil(std::log10(high)) + (high == low ? 1.0 : 0.0);
    c.yAxis.min = std::pow(10.0, bottom);
    c.yAxis.max = std::pow(10.0, std::max(top, bottom + 2.0));
}

} // namespace

Chart freezeThawChart(const VerificationRecord& r) {
    Chart c = startChart(ChartId::FreezeThaw, ChartKind::Bars,
                         chartText(VORLA_TEXT("Chart", "相対動弾性係数")));
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "相対動弾性係数 E（%）"));
    if (r.selFreezeThaw == 0) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart", "凍結融解作用に関する照査は選択されていません。")));
    }
    if (r.eMin == 0.0) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart", "凍結融解作用に関する照査はまだ行われていません。")));
    }
    addBar(c, chartText(VORLA_TEXT("Chart", "Emin（最小限界値）")), r.eMin, BarRole::Limit);
    addBar(c, chartText(VORLA_TEXT("Chart", "γp · Ek（要求値）")), r.gammaPFreeze * r.modK,
           BarRole::Demanded);
    const int predictionCase = r.modPredictionCase;
    if (predictionCase == 0 || predictionCase == 1) {
        addBar(c, chartText(VORLA_TEXT("Chart", "Ep（予測値）")), r.modP, BarRole::Predicted);
        if (predictionCase == 0 || r.method == Method::VerifyEnteredValues) {
            c.notes.push_back(verdictNote("γp · Ek", r.gammaPFreeze * r.modK, "Ep", r.modP));
        }
    } else if (predictionCase == 2) {
        c.notes.push_back(chartText(
            VORLA_TEXT("Chart", "上記以外の場合のため、Ep は予測できません（cannot）。")));
    } else {
        c.notes.push_back(
            chartText(VORLA_TEXT("Chart", "相対動弾性係数の照査はまだ行われていません。")));
    }
    linearAxis(c);
    return finish(c);
}

Chart watertightnessChart(const VerificationRecord& r) {
    Chart c = startChart(ChartId::Watertightness, ChartKind::Bars,
                         chartText(VORLA_TEXT("Chart", "透水係数（対数軸）")));
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "透水係数 K（m/s）"));
    c.yAxis.logarithmic = true;
    if (r.selWatertight == 0) {
        return notVerified(c, chartText(VORLA_TEXT("Chart", "水密性の照査は選択されていません。")));
    }
    if (r.qMax == 0.0 && r.areaA == 0.0 && r.headH == 0.0 && r.thicknessL == 0.0 &&
        r.permK == 0.0) {
        return notVerified(c,
                           chartText(VORLA_TEXT("Chart", "水密性の照査はまだ行われていません。")));
    }
    addBar(c, chartText(VORLA_TEXT("Chart", "Kk（特性値）")), r.permK, BarRole::Limit);
    const double factored = r.gammaPPerm * r.permP;
    if (r.permP == 0.0) {
        c.notes.push_back(
            chartText(VORLA_TEXT("Chart", "Kp がないか 0 のため、γp · Kp は対数軸に描けません。")));
    } else {
        addBar(c, chartText(VORLA_TEXT("Chart", "γp · Kp（予測値）")), factored,
               BarRole::Predicted);
    }
    c.notes.push_back(verdictNote("γp · Kp", factored, "Kk", r.permK));
    logAxis(c);
    return finish(c);
}

Chart strengthChart(const VerificationRecord& r) {
    Chart c =
        startChart(ChartId::Strength, ChartKind::Bars, chartText(VORLA_TEXT("Chart", "圧縮強度")));
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "圧縮強度 f'c（N/mm²）"));
    if (r.gammaPStrength == 0.0) {
        return notVerified(c, chartText(VORLA_TEXT("Chart", "強度の照査はまだ行われていません。")));
    }
    addBar(c, chartText(VORLA_TEXT("Chart", "f'ck（設計基準強度）")), r.fck, BarRole::Limit);
    addBar(c, chartText(VORLA_TEXT("Chart", "γp · f'ck（要求値）")), r.gammaPStrength * r.fck,
           BarRole::Demanded);
    addBar(c, chartText(VORLA_TEXT("Chart", "f'cp（予測値）")), r.fcp, BarRole::Predicted);
    if (r.method == Method::VerifyEnteredValues) {
        c.notes.push_back(verdictNote("γp · f'ck", r.fck * r.gammaPStrength, "f'cp", r.fcp));
    } else {
        c.notes.push_back(chartText(
            VORLA_TEXT("Chart",
                       "最適なW/Cの計算：W/B = {wbRatio} で f'cp が γp · f'ck に等しくなります。"),
            {{"wbRatio", text32(r.wbRatio)}}));
    }
    linearAxis(c);
    return finish(c);
}

Chart requiredWcChart(const VerificationRecord& r) {
    Chart c = startChart(ChartId::RequiredWc, ChartKind::Bars,
                         chartText(VORLA_TEXT("Chart", "各項目が必要とする W/C")));
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "水セメント比 W/C"));
    if (r.method != Method::OptimalWc) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart", "必要なW/C は「最適なW/Cの計算」で求められます。")));
    }
    struct Demand {
        std::string label;
        bool present;
        double value;
        std::string missing; // why there is no W/C though the item ran; empty where it did
    };
    const int ft = r.modPredictionCase;
    const Demand demands[] = {
        {chartText(VORLA_TEXT("Chart", "強度（W/B）")), r.gammaPStrength != 0.0, r.wbRatio, ""},
        {chartText(VORLA_TEXT("Chart", "中性化")), r.selCarbonation != 0 && r.wcCarbonation != 0.0,
         r.wcCarbonation, ""},
        {chartText(VORLA_TEXT("Chart", "塩化物イオン")), r.selChloride != 0 && r.wcChloride != 0.0,
         r.wcChloride, chartText(VORLA_TEXT("Chart", "回帰式の解がありません（error）"))},
        {chartText(VORLA_TEXT("Chart", "凍結融解")), r.selFreezeThaw != 0 && ft >= 0,
         ft == 1 ? r.wcFreezeThaw : std::nan(""),
         ft == 0 ? chartText(VORLA_TEXT("Chart", "試験値による照査のため W/C は求めません"))
                 : chartText(VORLA_TEXT("Chart", "予測できません（cannot）"))},
    };
    const Demand* governing = nullptr;
    for (const Demand& d : demands) {
        if (d.present && positiveFinite(d.value) && (!governing || d.value < governing->value)) {
            governing = &d;
        }
    }
    for (const Demand& d : demands) {
        if (!d.present) {
            continue;
        }
        if (!positiveFinite(d.value)) {
            c.notes.push_back(fillTemplate(
                chartText(VORLA_TEXT("Chart", "{item}：{why}。")),
                {{"item", d.label},
                 {"why", !d.missing.empty()
                             ? d.missing
                             : chartText(VORLA_TEXT("Chart", "W/C が求まりません"))}}));
            continue;
        }
        addBar(c, d.label, d.value, &d == governing ? BarRole::Governing : BarRole::Demanded);
    }
    if (c.bars.empty()) {
        return notDrawable(c, chartText(VORLA_TEXT("Chart", "W/C を求めた項目がありません。")));
    }
    c.notes.insert(c.notes.begin(),
                   chartText(VORLA_TEXT("Chart", "支配的な W/C は「{item}」の {wc} です。"),
                             {{"item", governing->label}, {"wc", text32(governing->value)}}));
    linearAxis(c);
    return finish(c);
}

} // namespace vorla
