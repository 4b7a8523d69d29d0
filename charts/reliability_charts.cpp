// The reliability analysis' charts: one curve or one set of bars per item analysed, carbonation
// in the solid blue of the design curves, chloride in the dashed vermillion; β(τ) and Pf(τ)
// drop the points that their axis cannot hold (β = ±∞ at Pf 0 or 1, Pf = 0 on the logarithmic
// axis), and say so in the key points.
#include "charts/reliability_charts.h"

#include "charts/chart_support.h"
#include "numbers/number_text.h"
#include "record/message_template.h"
#include "record/translatable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vorla {

namespace {

using reliability::ItemResult;
using reliability::LimitState;
using reliability::Result;

// β beyond this is drawn at no point: the axis would flatten the part around the target.
constexpr double kBetaAxisLimit = 6.0;
// The smallest Pf the logarithmic axis shows.
constexpr double kPfAxisFloor = 1e-10;

CurveRole roleOf(LimitState item) {
    return item == LimitState::Carbonation ? CurveRole::Design : CurveRole::Predicted;
}

BarRole barRoleOf(LimitState item) {
    return item == LimitState::Carbonation ? BarRole::Demanded : BarRole::Predicted;
}

std::string itemName(const ItemResult& item) {
    return chartText(limitStateName(item.item));
}

// The start of a chart of the result: not drawn where no item was analysed or the run was
// cancelled (its series are incomplete).
std::optional<Chart> withoutItems(const Chart& c, const Result& r) {
    if (r.cancelled) {
        return notVerified(c, chartText(VORLA_TEXT("Chart", "解析は中止されました。")));
    }
    if (r.items.empty()) {
        return notVerified(
            c, chartText(VORLA_TEXT("Chart",
                                    "中性化と塩化物イオンのどちらの照査も選択されていません。")));
    }
    if (r.times.empty() || !positiveFinite(r.designLife)) {
        return notDrawable(
            c, chartText(VORLA_TEXT("Chart", "設計耐用年数 t が正の値でないため描けません。")));
    }
    return std::nullopt;
}

void timeAxis(Chart& c, const Result& r) {
    c.xAxis.title = chartText(VORLA_TEXT("Chart", "経過年数 τ（年）"));
    c.xAxis.min = 0.0;
    c.xAxis.max = r.times.back() > 0.0 ? r.times.back() : 1.5 * r.designLife;
    c.lines.push_back(
        {chartText(VORLA_TEXT("Chart", "t={t}年"), {{"t", formatGeneral(r.designLife)}}),
         LineRole::Marker, true, r.designLife});
}

Chart betaChart(const Result& r) {
    Chart c = startChart(ChartId::ReliabilityIndex, ChartKind::Curves,
                         chartText(VORLA_TEXT("Chart", "信頼性指標 β(τ)")));
    if (auto none = withoutItems(c, r)) {
        return *none;
    }
    timeAxis(c, r);
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "信頼性指標 β"));
    double low = std::min(0.0, r.targetBeta);
    double high = r.targetBeta;
    for (const ItemResult& item : r.items) {
        ChartCurve curve{"β " + itemName(item), roleOf(item.item), {}};
        for (std::size_t i = 0; i < r.times.size() && i < item.beta.size(); ++i) {
            const double b = item.beta[i];
            if (std::isfinite(b) && std::abs(b) <= kBetaAxisLimit) {
                curve.points.push_back({r.times[i], b});
                low = std::min(low, b);
                high = std::max(high, b);
            }
        }
        if (curve.points.empty()) {
            c.notes.push_back(chartText(
                VORLA_TEXT("Chart", "{item}：β(τ) は全ての時点で軸（|β| ≦ {limit}）の外です。"),
                {{"item", itemName(item)}, {"limit", formatGeneral(kBetaAxisLimit)}}));
        } else {
            c.curves.push_back(std::move(curve));
        }
        c.keyPoints.push_back({itemName(item) + " β(t)", betaText(item.betaAtT)});
    }
    c.lines.push_back(
        {chartText(VORLA_TEXT("Chart", "目標 β={beta}"), {{"beta", text32(r.targetBeta)}}),
         LineRole::Limit, false, r.targetBeta});
    c.keyPoints.push_back(
        {chartText(VORLA_TEXT("Chart", "目標信頼性指標 βT")), text32(r.targetBeta)});
    c.yAxis.min = std::floor(low);
    c.yAxis.max = std::ceil(high + 0.25);
    return finish(c);
}

Chart pfChart(const Result& r) {
    Chart c = startChart(ChartId::FailureProbability, ChartKind::Curves,
                         chartText(VORLA_TEXT("Chart", "鋼材腐食発生確率 Pf(τ)")));
    if (auto none = withoutItems(c, r)) {
        return *none;
    }
    timeAxis(c, r);
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "鋼材腐食発生確率 Pf"));
    c.yAxis.logarithmic = true;
    double smallest = 1.0;
    for (const ItemResult& item : r.items) {
        for (double pf : item.pf) {
            if (pf >= kPfAxisFloor && pf < smallest) {
                smallest = pf;
            }
        }
    }
    c.yAxis.min = std::pow(10.0, std::floor(std::log10(smallest)) - (smallest >= 0.1 ? 1 : 0));
    c.yAxis.max = 1.0;
    for (const ItemResult& item : r.items) {
        ChartCurve curve{"Pf " + itemName(item), roleOf(item.item), {}};
        for (std::size_t i = 0; i < r.times.size() && i < item.pf.size(); ++i) {
            if (item.pf[i] >= c.yAxis.min) {
                curve.points.push_back({r.times[i], item.pf[i]});
            }
        }
        if (curve.points.empty()) {
            c.notes.push_back(chartText(
                VORLA_TEXT("Chart",
                           "{item}：Pf(τ) は全ての時点で {bottom} 未満のため描いていません。"),
                {{"item", itemName(item)}, {"bottom", pfText(c.yAxis.min)}}));
        } else {
            c.curves.push_back(std::move(curve));
        }
        std::string atT = pfText(item.pfAtT);
        if (r.method != reliability::Method::Form) {
            atT += chartText(VORLA_TEXT("Chart", "（95 % 信頼区間 {low}〜{high}）"),
                             {{"low", pfText(item.pfLowAtT)}, {"high", pfText(item.pfHighAtT)}});
        }
        c.keyPoints.push_back({itemName(item) + " Pf(t)", atT});
    }
    const double target = 0.5 * std::erfc(r.targetBeta / std::sqrt(2.0));
    if (target >= c.yAxis.min && target <= c.yAxis.max) {
        c.lines.push_back({chartText(VORLA_TEXT("Chart", "目標 Pf={pf}"), {{"pf", pfText(target)}}),
                           LineRole::Limit, false, target});
    }
    return finish(c);
}

Chart histogramChart(const Result& r) {
    Chart c = startChart(ChartId::DepassivationTime, ChartKind::Curves,
                         chartText(VORLA_TEXT("Chart", "鋼材腐食発生までの時間の分布")));
    if (auto none = withoutItems(c, r)) {
        return *none;
    }
    if (r.method == reliability::Method::Form) {
        return notDrawable(
            c, chartText(VORLA_TEXT("Chart",
                                    "FORM には標本がないため、分布は描けません（5 %、50 %、95 % "
                                    "の時間は β(τ) から読み取ります）。")));
    }
    timeAxis(c, r);
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "標本の割合（%）"));
    double top = 0.0;
    for (const ItemResult& item : r.items) {
        const reliability::Histogram& h = item.histogram;
        if (h.counts.empty() || r.samples == 0) {
            continue;
        }
        // A staircase: up and across each bin, down at the end.
        ChartCurve curve{itemName(item), roleOf(item.item), {{0.0, 0.0}}};
        const double perSample = 100.0 / static_cast<double>(r.samples);
        for (std::size_t i = 0; i < h.counts.size(); ++i) {
            const double share = static_cast<double>(h.counts[i]) * perSample;
            const double from = h.binWidth * static_cast<double>(i);
            curve.points.push_back({from, share});
            curve.points.push_back({from + h.binWidth, share});
            top = std::max(top, share);
        }
        curve.points.push_back({curve.points.back().x, 0.0});
        c.curves.push_back(std::move(curve));
        c.notes.push_back(fillTemplate(
            chartText(VORLA_TEXT("Chart", "{item}：1.5t までに達しない標本 {share} %")),
            {{"item", itemName(item)},
             {"share", formatFixed("%.2f", static_cast<double>(h.beyond) * perSample)}}));
    }
    for (const ItemResult& item : r.items) {
        c.keyPoints.push_back(
            {chartText(VORLA_TEXT("Chart", "{item} 5 % 時間"), {{"item", itemName(item)}}),
             lifeText(item.p5)});
        c.keyPoints.push_back(
            {chartText(VORLA_TEXT("Chart", "{item} 50 % 時間"), {{"item", itemName(item)}}),
             lifeText(item.p50)});
        c.keyPoints.push_back(
            {chartText(VORLA_TEXT("Chart", "{item} 95 % 時間"), {{"item", itemName(item)}}),
             lifeText(item.p95)});
    }
    c.yAxis.max = axisTop(top);
    return finish(c);
}

Chart sensitivityChart(const Result& r) {
    Chart c = startChart(ChartId::Sensitivity, ChartKind::Bars,
                         chartText(VORLA_TEXT("Chart", "感度係数 α（FORM、τ = t）")));
    if (auto none = withoutItems(c, r)) {
        return *none;
    }
    c.yAxis.title = chartText(VORLA_TEXT("Chart", "感度係数 α"));
    c.yAxis.min = -1.0;
    c.yAxis.max = 1.0;
    for (const ItemResult& item : r.items) {
        if (!item.formConverged) {
            c.notes.push_back(chartText(
                VORLA_TEXT("Chart", "{item}：FORM が収束しなかったため感度係数はありません。"),
                {{"item", itemName(item)}}));
            continue;
        }
        for (const reliability::DesignCoordinate& x : item.designPoint) {
            const reliability::RandomField* field = reliability::findRandomField(x.field);
            const std::string symbol = field ? std::string(field->symbol) : x.field;
            // The legend has room for a short name of the item.
            const std::string shortName = item.item == LimitState::Carbonation
                                              ? chartText(VORLA_TEXT("Chart", "中性化"))
                                              : chartText(VORLA_TEXT("Chart", "塩化物"));
            c.bars.push_back({chartText(VORLA_TEXT("Chart", "{symbol}（{item}）"),
                                        {{"symbol", symbol}, {"item", shortName}}),
                              x.alpha, barRoleOf(item.item)});
            c.keyPoints.push_back({chartText(VORLA_TEXT("Chart", "α {symbol}（{item}）"),
                                             {{"symbol", symbol}, {"item", itemName(item)}}),
                                   chartText(VORLA_TEXT("Chart", "{alpha}（設計点 {point}）"),
                                             {{"alpha", formatFixed("%.3f", x.alpha)},
                                              {"point", formatFixed("%.4g", x.value)}})});
        }
    }
    if (c.bars.empty()) {
        return notDrawable(c, c.notes.empty() ? chartText(VORLA_TEXT(
                                                    "Chart", "確率変数とした入力値がありません。"))
                                              : c.notes.front());
    }
    c.notes.push_back(chartText(
        VORLA_TEXT("Chart", "α > 0：値が大きいほど安全側の入力値、α < 0：危険側の入力値。")));
    return finish(c);
}

} // namespace

std::string_view limitStateName(LimitState item) {
    return item == LimitState::Carbonation ? VORLA_TEXT("Chart", "中性化")
                                           : VORLA_TEXT("Chart", "塩化物イオン");
}

std::string betaText(double beta) {
    if (std::isinf(beta)) {
        return beta > 0 ? "∞" : "-∞";
    }
    return formatFixed("%3.2f", beta);
}

std::string pfText(double pf) {
    if (pf == 0.0 || pf == 1.0) {
        return formatGeneral(pf);
    }
    return formatFixed(pf < 1e-3 ? "%.2e" : "%.3g", pf);
}

std::string lifeText(double years, const TextTranslation& translate) {
    std::optional<ChartLanguage> language; // none given: the builder's own language stays
    if (translate) {
        language.emplace(translate);
    }
    if (std::isinf(years) && years > 0) {
        return chartText(VORLA_TEXT("Chart", "1.5t より後"));
    }
    return chartText(VORLA_TEXT("Chart", "{years} 年"), {{"years", formatFixed("%3.2f", years)}});
}

std::array<Chart, kReliabilityCharts.size()> reliabilityCharts(const Result& result,
                                                               const TextTranslation& translate) {
    const ChartLanguage language(translate);
    return {betaChart(result), pfChart(result), histogramChart(result), sensitivityChart(result)};
}

} // namespace vorla
