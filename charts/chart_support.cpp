// Pieces shared by the chart builders.
#include "charts/chart_support.h"

#include "concrete/verdict.h"
#include "numbers/number_text.h"
#include "numbers/significant_text.h"
#include "record/message_template.h"

#include <algorithm>

namespace vorla {

namespace {

thread_local const TextTranslation* chartTranslation = nullptr;

} // namespace

ChartLanguage::ChartLanguage(const TextTranslation& translate) : previous_(chartTranslation) {
    chartTranslation = translate ? &translate : nullptr;
}

ChartLanguage::~ChartLanguage() {
    chartTranslation = previous_;
}

std::string chartText(std::string_view source) {
    return chartTranslation ? (*chartTranslation)(source) : std::string(source);
}

std::string chartText(std::string_view source, std::initializer_list<TemplatePlace> places) {
    return fillTemplate(chartText(source), places);
}

// Chart builders pass a chart by value from one step to the next. It starts with an id, kind and
// title, is filled by its builder, and leaves through finish or through one of the two refusals. A
// refusal drops everything that could be plotted, so the reason is what remains to be shown. The
// axis top and the verdict note are worked out here as well, so the builders that use them share
// one rounding and one wording.
std::string text32(double v) {
    return format32(v);
}

std::string keyText(double v) {
    return checkableText(format32(v), v);
}

Chart startChart(ChartId id, ChartKind kind, std::string title) {
    Chart c;
    c.id = id;
    c.kind = kind;
    c.title = std::move(title);
    return c;
}

namespace {

// The axes go back to 0 to 1 so that an end that was not finite does not travel on with the
// refusal; the axis titles stay.
Chart withoutPicture(Chart c, ChartState state, std::string reason) {
    c.state = state;
    c.reason = std::move(reason);
    c.curves.clear();
    c.lines.clear();
    c.bars.clear();
    c.notes.clear();
    c.keyPoints.clear();
    c.xAxis.min = c.yAxis.min = 0.0;
    c.xAxis.max = c.yAxis.max = 1.0;
    return c;
}

// The negated comparison also refuses an empty range, where min equals max.
bool finiteAxis(const ChartAxis& a) {
    if (!std::isfinite(a.min) || !std::isfinite(a.max) || !(a.min < a.max)) {
        return false;
    }
    return !a.logarithmic || a.min > 0.0;
}

} // namespace

Chart notVerified(Chart c, std::string reason) {
    return withoutPicture(std::move(c), ChartState::NotVerified, std::move(reason));
}

Chart notDrawable(Chart c, std::string reason) {
    return withoutPicture(std::move(c), ChartState::NotDrawable, std::move(reason));
}

Chart finish(Chart c) {
    for (const ChartCurve& curve : c.curves) {
        for (const ChartPoint& p : curve.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                return notDrawable(
                    std::move(c),
                    chartText(VORLA_TEXT("Chart", "{curve} に有限でない値があるため描けません。"),
                              {{"curve", curve.name}}));
            }
        }
    }
    for (const ChartLine& line : c.lines) {
        if (!std::isfinite(line.value)) {
            return notDrawable(
                std::move(c),
                chartText(VORLA_TEXT("Chart", "{line} が有限な値でないため描けません。"),
                          {{"line", line.name}}));
        }
    }
    for (const ChartBar& bar : c.bars) {
        if (!std::isfinite(bar.value) || (c.yAxis.logarithmic && bar.value <= 0.0)) {
            return notDrawable(
                std::move(c),
                fillTemplate(
                    c.yAxis.logarithmic
                        ? chartText(VORLA_TEXT(
                              "Chart",
                              "{bar} = {value} は対数軸に描けません（正の値が必要です）。"))
                        : chartText(VORLA_TEXT("Chart",
                                               "{bar} = {value} が有限な値でないため描けません。")),
                    {{"bar", bar.label}, {"value", text32(bar.value)}}));
        }
    }
    if ((c.kind == ChartKind::Curves && !finiteAxis(c.xAxis)) || !finiteAxis(c.yAxis)) {
        return notDrawable(std::move(c),
                           chartText(VORLA_TEXT("Chart", "軸の範囲が定まらないため描けません。")));
    }
    c.state = ChartState::Drawn;
    c.reason.clear();
    return c;
}

// For a highest value of 30, above is 32.4, scale 10 and f 3.24, so the axis ends at 50.
double axisTop(double highest) {
    if (!positiveFinite(highest)) {
        return 1.0;
    }
    const double above = highest * 1.08;
    const double scale = std::pow(10.0, std::floor(std::log10(above)));
    const double f = above / scale;
    for (double nice : {1.0, 2.0, 2.5, 5.0}) {
        if (f <= nice) {
            return nice * scale;
        }
    }
    // Reached when f lies between 5 and 10: 60 gives 64.8 and an axis up to 100.
    return 10.0 * scale;
}

std::string verdictNote(std::string_view factoredName, double factored, std::string_view limitName,
                        double limit) {
    const std::string_view verdict = verdictOf(factored, limit);
    std::string lhs = keyText(factored);
    std::string rhs = keyText(limit);
    if (verdict == kVerdictCannot) {
        return chartText(
            VORLA_TEXT("Chart", "照査：{factored} = {lhs}、{limit} = {rhs} では判定できません。"),
            {{"factored", std::string(factoredName)},
             {"lhs", lhs},
             {"limit", std::string(limitName)},
             {"rhs", rhs}});
    }
    const bool ok = verdict == kVerdictOk;
    // Equal in the shown digits, yet greater: as many digits as show the difference.
    for (int digits = 4; !ok && lhs == rhs && digits <= 17; ++digits) {
        lhs = significantText(factored, digits);
        rhs = significantText(limit, digits);
    }
    return fillTemplate(
        ok ? chartText(
                 VORLA_TEXT("Chart", "照査：{factored} = {lhs} ≤ {limit} = {rhs} → {verdict}"))
           : chartText(
                 VORLA_TEXT("Chart", "照査：{factored} = {lhs} > {limit} = {rhs} → {verdict}")),
        {{"factored", std::string(factoredName)},
         {"lhs", lhs},
         {"limit", std::string(limitName)},
         {"rhs", rhs},
         {"verdict", std::string(verdict)}});
}

} // namespace vorla
