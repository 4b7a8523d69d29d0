// The reliability analysis' section of the calculation sheet, and the texts it shares with the
// window.
#include "sheet/reliability_section.h"

#include "charts/reliability_charts.h"
#include "numbers/number_text.h"
#include "record/message_template.h"
#include "record/record_fields.h"
#include "record/translatable.h"

#include <array>
#include <cmath>

namespace vorla {

namespace {

using reliability::Distribution;
using reliability::RandomInput;
using reliability::Spread;

// Lays out a finished reliability analysis as one section of the sheet; probabilities, indices and
// verdicts come from the result and are formatted here. reliabilitySection writes the options
// first, then passes the same section to inputRows, limitStateRows and resultRows. These append to
// it, so the order of the calls is the order of the printed rows. Rows are built by textRow, which
// carries a number beside the text where there is one and NaN where there is none. The text tables
// are indexed by enum value or searched by field name, and the public lookup functions read the
// same tables.
constexpr std::array<std::string_view, 3> kMethodTexts{
    VORLA_TEXT("Sheet", "モンテカルロ法（MC）"),
    VORLA_TEXT("Sheet", "ラテン超方格サンプリング（LHS）"),
    VORLA_TEXT("Sheet", "一次信頼性理論（FORM）"),
};

// Indexed by the numeric value of the enum, so the order here must follow Distribution. The size
// comes from kDistributions: one text too many fails to compile, but a missing one leaves an empty
// text at the end.
constexpr std::array<std::string_view, std::size(reliability::kDistributions)> kDistributionTexts{
    VORLA_TEXT("Sheet", "確定値"),       VORLA_TEXT("Sheet", "正規分布"),
    VORLA_TEXT("Sheet", "対数正規分布"), VORLA_TEXT("Sheet", "ベータ分布"),
    VORLA_TEXT("Sheet", "一様分布"),     VORLA_TEXT("Sheet", "ガンベル分布（最大値）"),
};

struct FieldMeaning {
    std::string_view field;
    std::string_view meaning;
};
constexpr FieldMeaning kMeanings[] = {
    {"cover", VORLA_TEXT("Sheet", "設計かぶり")},
    {"betaE", VORLA_TEXT("Sheet", "環境作用の程度を表す係数")},
    {"alphaP", VORLA_TEXT("Sheet", "中性化速度係数の予測値")},
    {"seaHeight", VORLA_TEXT("Sheet", "海面からの高さ")},
    {"coastDistance", VORLA_TEXT("Sheet", "海岸からの距離")},
    {"cLim", VORLA_TEXT("Sheet", "鋼材腐食発生限界濃度")},
    {"c0", VORLA_TEXT("Sheet", "表面の塩化物イオン濃度")},
    {"diffP", VORLA_TEXT("Sheet", "拡散係数の予測値")},
    {"massWater", VORLA_TEXT("Sheet", "単位水量")},
    {"massOpc", VORLA_TEXT("Sheet", "単位セメント量")},
    {"massFlyAsh", VORLA_TEXT("Sheet", "単位フライアッシュ量")},
    {"massSlag", VORLA_TEXT("Sheet", "単位高炉スラグ微粉末量")},
};

// Marks a row that has a text but no number. The CSV leaves the value column empty for NaN,
// whereas a 0 would read as a real result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds a row from finished texts. Unlike SectionWriter::result it does not settle the digits of
// operands, so the substituted text is printed just as the caller passes it.
SheetRow textRow(std::string symbol, std::string meaning, std::string formula,
                 std::string substituted, std::string result, std::string unit = {},
                 double value = kNaN) {
    // The values follow the member order of SheetRow. The 0 is the box number and means that no
    // box shows this value.
    return {std::move(symbol),
            std::move(meaning),
            std::move(formula),
            std::move(substituted),
            std::move(result),
            std::move(unit),
            0,
            value};
}

// "αp" as the sheet sets it, "α_{p}": the first letter and the rest as its subscript.
std::string symbolMarkup(std::string_view symbol) {
    // Finds the end of the first UTF-8 letter by skipping continuation bytes, which have the form
    // 10xxxxxx. For "αp" (CE B1 70) it moves from 1 to 2 and stops at "p"; cutting at byte 1 would
    // split the α.
    std::size_t first = 1;
    while (first < symbol.size() && (static_cast<unsigned char>(symbol[first]) & 0xC0) == 0x80) {
        ++first; // the rest of a letter of several bytes (α, β)
    }
    // A single letter has nothing to set as a subscript, and an empty symbol also ends here
    // because first starts at 1. Both are returned unchanged.
    if (first >= symbol.size()) {
        return std::string(symbol);
    }
    return std::string(symbol.substr(0, first)) + "_{" + std::string(symbol.substr(first)) + "}";
}

std::string number(double v) {
    return formatGeneral(v);
}

// The distribution's parameters: "μ = 30、σ = 8", "μ = 1.38、V = 0.25", "[a, b] = [10, 50]".
std::string parameters(const RandomInput& in, double mean) {
    const std::string spread = (in.spreadKind == Spread::Cov ? "V = " : "σ = ") + number(in.spread);
    const std::string bounds = "[a, b] = [" + number(in.lower) + ", " + number(in.upper) + "]";
    // Picks the parameters that define the distribution: a fixed value needs just its mean, a
    // uniform one its bounds, a beta one mean, spread and bounds. The remaining distributions are
    // given by mean and spread, and so would be a new one without a case of its own.
    switch (in.distribution) {
    case Distribution::Fixed:
        return "= " + number(mean);
    case Distribution::Uniform:
        return bounds;
    case Distribution::Beta:
        return "μ = " + number(mean) + VORLA_TEXT("Sheet", "、") + spread +
               VORLA_TEXT("Sheet", "、") + bounds;
    default:
        return "μ = " + number(mean) + VORLA_TEXT("Sheet", "、") + spread;
    }
}

void inputRows(SheetSection& s, const std::vector<RandomInput>& inputs,
               const VerificationRecord& record) {
    if (inputs.empty()) {
        s.remarks.push_back(
            VORLA_TEXT("Sheet", "確率変数とした入力値はありません（全て照査の値に固定）。"));
    }
    for (const RandomInput& in : inputs) {
        // The two lookups are independent: the first gives symbol and unit, the second the value
        // in the record. Either may find nothing; the row is still written, with the field's name
        // as its symbol or NaN as the record's value.
        const reliability::RandomField* f = reliability::findRandomField(in.field);
        const RecordField* rf = findRecordField(in.field);
        const double recordValue = rf ? valueOf(*rf, record) : kNaN;
        // A mean set on the input wins over the record. With cover 30 in the record and no mean of
        // its own, the row prints "μ = 30"; with a mean of 35 it prints "μ = 35".
        const double mean = in.mean.value_or(recordValue);
        const std::string symbol = f ? symbolMarkup(f->symbol) : in.field;
        std::string meaning = std::string(randomFieldMeaning(in.field));
        // Tells the reader that the mean was taken from the record. A uniform distribution is left
        // out because its row prints the bounds and no mean.
        if (!in.mean && in.distribution != Distribution::Uniform) {
            // In its brackets, translated as a text of its own between them.
            meaning += "（";
            meaning += VORLA_TEXT("Sheet", "平均値は照査の値");
            meaning += "）";
        }
        // The distribution in the formula's column, its parameters as the values substituted.
        s.rows.push_back(textRow(symbol, meaning, std::string(distributionText(in.distribution)),
                                 parameters(in, mean), "", f ? std::string(f->unit) : std::string(),
                                 mean));
    }
    s.remarks.push_back(VORLA_TEXT(
        "Sheet", "ここに挙げない入力値は照査の値に固定しています。入力値の間の相関は考慮して"
                 "いません。"));
}

void limitStateRows(SheetSection& s, const reliability::Result& r) {
    for (const reliability::ItemResult& item : r.items) {
        // Everything that is not carbonation gets the chloride formula, so a third limit state
        // would need its own branch here.
        if (item.item == reliability::LimitState::Carbonation) {
            s.rows.push_back(textRow("g_{c}", VORLA_TEXT("Sheet", "中性化の限界状態関数"),
                                     "g_{c} = (c − c_{k}) − α_{p}·β_{e}·√τ", "", "", "mm"));
        } else {
            s.rows.push_back(textRow("g_{cl}", VORLA_TEXT("Sheet", "塩化物イオンの限界状態関数"),
                                     "g_{cl} = C_{lim} − C(c, τ)", "", "", "kg/m³"));
        }
    }
}

// A time to depassivation as a number of years; beyond the time axis, "> 1.5t".
std::string yearsText(double years, double end) {
    // Positive infinity stands for a time beyond the axis and is printed as a lower bound. With a
    // design life of 50 years the caller passes 75 as the end, which gives "> 75".
    return std::isinf(years) && years > 0 ? "> " + number(end) : formatFixed("%3.2f", years);
}

void resultRows(SheetSection& s, const reliability::Result& r) {
    // FORM draws no samples. Its probability is therefore explained by Φ(−β) instead of a count,
    // and the confidence interval row is left out.
    const bool sampled = r.method != reliability::Method::Form;
    const std::string t = number(r.designLife);
    for (const reliability::ItemResult& item : r.items) {
        const std::string name(limitStateName(item.item));
        s.rows.push_back(
            textRow("P_{f}(t)",
                    fillTemplate(VORLA_TEXT("Sheet", "{item}：鋼材腐食発生確率（τ = t = {t} 年）"),
                                 {{"item", name}, {"t", t}}),
                    sampled ? "P_{f} = n(g ≦ 0) / N" : "P_{f} = Φ(−β)", "", pfText(item.pfAtT), "",
                    item.pfAtT));
        if (sampled) {
            s.rows.push_back(textRow(
                "",
                fillTemplate(VORLA_TEXT("Sheet", "{item}：P_{f}(t) の 95 % 信頼区間"),
                             {{"item", name}}),
                "", pfText(item.pfLowAtT) + VORLA_TEXT("Sheet", " 〜 ") + pfText(item.pfHighAtT),
                ""));
        }
        // The sign and the closing words both follow meetsTarget, not a comparison of the printed
        // numbers. They therefore agree with each other even when β and the target round to the
        // same two decimals.
        s.rows.push_back(textRow(
            "β(t)", fillTemplate(VORLA_TEXT("Sheet", "{item}：信頼性指標"), {{"item", name}}),
            "β = −Φ⁻¹(P_{f})",
            betaText(item.betaAtT) + (item.meetsTarget ? " ≧ " : VORLA_TEXT("Sheet", " ＜ ")) +
                "β_{T} = " + formatFixed("%3.2f", r.targetBeta) + " → " +
                (item.meetsTarget ? VORLA_TEXT("SheetWords", "目標を満たす")
                                  : VORLA_TEXT("SheetWords", "目標を満たさない")),
            betaText(item.betaAtT), "", item.betaAtT));
        const std::pair<const char*, double> percentiles[] = {
            {"5", item.p5}, {"50", item.p50}, {"95", item.p95}};
        for (const auto& [p, years] : percentiles) {
            // The row keeps the unrounded time as its value. For a percentile beyond the axis that
            // value is infinity, while the text shows the bound.
            s.rows.push_back(textRow(
                std::string("τ_{") + p + "}",
                fillTemplate(VORLA_TEXT("Sheet", "{item}：{p} % の標本が腐食発生に達する時間"),
                             {{"item", name}, {"p", p}}),
                "", "", yearsText(years, 1.5 * r.designLife), VORLA_TEXT("Sheet", "年"), years));
        }
    }
}

} // namespace

// The enum value is used as an index without a range check, so a new method needs its text in the
// table at the same position.
std::string_view reliabilityMethodText(reliability::Method method) {
    return kMethodTexts[static_cast<std::size_t>(method)];
}

std::string_view distributionText(Distribution distribution) {
    return kDistributionTexts[static_cast<std::size_t>(distribution)];
}

// For an unknown field the returned view points into the caller's own string, not into the table,
// so that string must outlive the view. inputRows copies it at once.
std::string_view randomFieldMeaning(std::string_view field) {
    for (const FieldMeaning& m : kMeanings) {
        if (m.field == field) {
            return m.meaning;
        }
    }
    return field;
}

SheetSection reliabilitySection(const reliability::Result& r,
                                const std::vector<RandomInput>& inputs,
                                const VerificationRecord& record) {
    SheetSection s;
    s.step = StepIndex::Finish;
    s.title = std::string(kReliabilityTitle);
    // Marks the section as computed, so that sectionMark does not print it as not verified.
    s.state = SectionState::Computed;
    s.rows.push_back(textRow("", VORLA_TEXT("Sheet", "解析方法"),
                             std::string(reliabilityMethodText(r.method)), "", ""));
    // The number of samples and the seed matter for the sampling methods alone. The seed is given
    // as text without a number, so its value column in the CSV stays empty.
    if (r.method != reliability::Method::Form) {
        s.rows.push_back(textRow("N", VORLA_TEXT("Sheet", "標本数"), "", "",
                                 std::to_string(r.samples), "", static_cast<double>(r.samples)));
        s.rows.push_back(
            textRow("", VORLA_TEXT("Sheet", "乱数の種"), "", "", std::to_string(r.seed)));
    }
    s.rows.push_back(textRow("β_{T}", VORLA_TEXT("Sheet", "目標信頼性指標"), "", "",
                             formatFixed("%3.2f", r.targetBeta), "", r.targetBeta));
    s.rows.push_back(textRow("", VORLA_TEXT("Sheet", "部分安全係数"), "", "",
                             r.partialFactors ? VORLA_TEXT("Sheet", "含める（照査の設計値）")
                                              : VORLA_TEXT("Sheet", "含めない")));
    inputRows(s, inputs, record);
    limitStateRows(s, r);
    // With no items the calls around this remark add no rows. The remark explains why a section
    // with options and inputs shows no results.
    if (r.items.empty()) {
        s.remarks.push_back(
            VORLA_TEXT("Sheet", "中性化と塩化物イオンのどちらの照査も選択されていません。"));
    }
    resultRows(s, r);
    return s;
}

} // namespace vorla
