// The random inputs: their names, the fields that may be drawn with their typical spreads, and
// the checks of a description.
#include "reliability/random_input.h"

#include "record/message_template.h"
#include "record/translatable.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorla::reliability {

namespace {

// Holds the table of record fields that may be drawn and checks descriptions of random inputs
// against it. A description may start from a table row through typicalInput, and checkInput then
// returns the first rule it breaks, or nothing. Refusals go through inputError, so the field, the
// reason, the finished text and the template agree. The tables are constant, so no call depends on
// an earlier one. The array below runs parallel to kDistributions and to the enum's values, and
// the three must keep the same order.
constexpr std::array<std::string_view, std::size(kDistributions)> kDistributionNames{
    "fixed", "normal", "lognormal", "beta", "uniform", "gumbel",
};

// clang-format off
constexpr RandomField kFields[] = {
    {"cover", "c", "mm", true, true, Distribution::Normal, Spread::Sd, 8.0,
     VORLA_TEXT("Reliability",
                "fib Bulletin 34『Model Code for Service Life Design』(2006)：かぶりは正規分布、"
                "標準偏差 8〜10 mm")},
    {"betaE", "βe", "", true, false, Distribution::Fixed, Spread::Cov, 0.0,
     VORLA_TEXT("Reliability",
                "文献による典型値なし（環境作用の程度の係数）")},
    {"alphaP", "αp", VORLA_TEXT("Reliability", "mm/√年"), true, false, Distribution::Lognormal, Spread::Cov, 0.25,
     VORLA_TEXT("Reliability",
                "fib Bulletin 34『Model Code for Service Life Design』(2006)：中性化抵抗性は対数正規分布、"
                "変動係数 0.2〜0.3")},
    {"seaHeight", "h", "m", false, true, Distribution::Fixed, Spread::Sd, 0.0,
     VORLA_TEXT("Reliability",
                "文献による典型値なし")},
    {"coastDistance", "d", "km", false, true, Distribution::Fixed, Spread::Sd, 0.0,
     VORLA_TEXT("Reliability",
                "文献による典型値なし")},
    {"cLim", "Clim", "kg/m³", false, true, Distribution::Lognormal, Spread::Cov, 0.25,
     VORLA_TEXT("Reliability",
                "fib Bulletin 34『Model Code for Service Life Design』(2006)：鋼材腐食発生限界濃度は"
                "平均 0.6、標準偏差 0.15（結合材質量比 %、変動係数 0.25）")},
    {"c0", "Co", "kg/m³", false, true, Distribution::Lognormal, Spread::Cov, 0.5,
     VORLA_TEXT("Reliability",
                "fib Bulletin 34『Model Code for Service Life Design』(2006)：表面塩化物イオン濃度は"
                "対数正規分布、変動係数 0.5 程度")},
    {"diffP", "Dp", VORLA_TEXT("Reliability", "cm²/年"), false, true, Distribution::Lognormal, Spread::Cov, 0.2,
     VORLA_TEXT("Reliability",
                "fib Bulletin 34『Model Code for Service Life Design』(2006)：塩化物イオン拡散係数の"
                "変動係数 0.2")},
    {"massWater", "W", "kg/m³", true, true, Distribution::Normal, Spread::Cov, 0.02,
     VORLA_TEXT("Reliability",
                "計量の許容差（水・結合材 ±1〜2 %）を標準偏差とみなした目安")},
    {"massOpc", "C", "kg/m³", true, true, Distribution::Normal, Spread::Cov, 0.02,
     VORLA_TEXT("Reliability",
                "計量の許容差（水・結合材 ±1〜2 %）を標準偏差とみなした目安")},
    {"massFlyAsh", "F", "kg/m³", false, true, Distribution::Normal, Spread::Cov, 0.02,
     VORLA_TEXT("Reliability",
                "計量の許容差（水・結合材 ±1〜2 %）を標準偏差とみなした目安")},
    {"massSlag", "S", "kg/m³", true, true, Distribution::Normal, Spread::Cov, 0.02,
     VORLA_TEXT("Reliability",
                "計量の許容差（水・結合材 ±1〜2 %）を標準偏差とみなした目安")},
};
// clang-format on

InputError refuse(const RandomInput& input, std::string_view reason) {
    return inputError(input.field, reason);
}

} // namespace

InputError inputError(std::string_view field, std::string_view reason) {
    Message shown{VORLA_TEXT("Message", "{field}：{reason}"),
                  {{"field", std::string(field)}, {"reason", std::string(reason), true}}};
    // The text is made before `shown` is moved into the result, since a moved-from template could
    // no longer be read.
    std::string message = messageText(shown);
    return {std::string(field), std::string(reason), std::move(message), std::move(shown)};
}

std::string_view distributionName(Distribution d) {
    // The enumerator's value is the index: Beta has the value 3 and so gives "beta".
    return kDistributionNames[static_cast<std::size_t>(d)];
}

// The match is exact, case included: "beta" gives Distribution::Beta, while "Beta" gives nothing.
std::optional<Distribution> distributionByName(std::string_view name) {
    for (std::size_t i = 0; i < kDistributionNames.size(); ++i) {
        if (kDistributionNames[i] == name) {
            return kDistributions[i];
        }
    }
    return std::nullopt;
}

std::span<const RandomField> randomFields() {
    return kFields;
}

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// does not own it. An unknown name gives nullptr, which checkInput uses as its test for a field
// that cannot be drawn.
const RandomField* findRandomField(std::string_view name) {
    const auto* it = std::find_if(std::begin(kFields), std::end(kFields),
                                  [&](const RandomField& f) { return f.name == name; });
    return it == std::end(kFields) ? nullptr : it;
}

// The mean stays empty and both bounds stay 0. That suits the present rows, which are fixed,
// normal or lognormal; a row with a typical beta or uniform would be refused by checkInput until
// bounds are entered.
RandomInput typicalInput(const RandomField& field) {
    RandomInput input;
    input.field = std::string(field.name);
    input.distribution = field.typicalDistribution;
    input.spreadKind = field.typicalSpreadKind;
    input.spread = field.typicalSpread;
    return input;
}

// The order matters: later tests rely on earlier ones having passed, and only the first broken
// rule is reported.
std::optional<InputError> checkInput(const RandomInput& input, std::optional<double> knownMean) {
    if (findRandomField(input.field) == nullptr) {
        return refuse(input, VORLA_TEXT("Message", "この入力値は確率変数にできません"));
    }
    // This stands before the return for Fixed, because a fixed input still puts its mean into the
    // calculation.
    if (knownMean && !std::isfinite(*knownMean)) {
        return refuse(input, VORLA_TEXT("Message", "平均値が有限の数ではありません"));
    }
    // A fixed input uses neither spread nor bounds, so odd values left in those fields do not
    // refuse it.
    if (input.distribution == Distribution::Fixed) {
        return std::nullopt;
    }
    if (!std::isfinite(input.spread)) {
        return refuse(input, input.spreadKind == Spread::Cov
                                 ? VORLA_TEXT("Message", "変動係数が有限の数ではありません")
                                 : VORLA_TEXT("Message", "標準偏差が有限の数ではありません"));
    }
    // A spread of exactly 0 is accepted; Marginal then gives the mean itself. The test applies to
    // a uniform input too, although its spread follows from the bounds.
    if (input.spread < 0.0) {
        return refuse(input, input.spreadKind == Spread::Cov
                                 ? VORLA_TEXT("Message", "変動係数が負の値です")
                                 : VORLA_TEXT("Message", "標準偏差が負の値です"));
    }
    const bool bounded =
        input.distribution == Distribution::Beta || input.distribution == Distribution::Uniform;
    if (bounded) {
        if (!std::isfinite(input.lower) || !std::isfinite(input.upper)) {
            return refuse(input, VORLA_TEXT("Message", "下限値と上限値は有限の数にしてください"));
        }
        // Equal bounds are refused as well, since an interval of no width leaves the beta and the
        // uniform nothing to spread over.
        if (!(input.lower < input.upper)) {
            return refuse(input, VORLA_TEXT("Message", "下限値が上限値以上です"));
        }
    }
    // Passing here without a mean is only a partial check. The input has to be checked again once
    // the mean is known, as build does before it makes a Marginal.
    if (!knownMean) {
        return std::nullopt;
    }
    const double mean = *knownMean;
    if (input.distribution == Distribution::Lognormal && !(mean > 0.0)) {
        return refuse(input, VORLA_TEXT("Message", "対数正規分布の平均値は正の値にしてください"));
    }
    if (input.distribution == Distribution::Beta) {
        // The absolute value keeps the sd from turning negative with a negative mean: a mean of
        // −50 with a CoV of 0.1 gives 5.
        const double sd =
            input.spreadKind == Spread::Cov ? input.spread * std::fabs(mean) : input.spread;
        const double lo = input.lower, hi = input.upper;
        // The mean strictly inside the bounds, and a variance below (μ − a)(b − μ), the largest
        // any distribution on [a, b] with that mean has.
        if (!(mean > lo && mean < hi)) {
            return refuse(
                input, VORLA_TEXT("Message", "ベータ分布の平均値が下限値と上限値の間にありません"));
        }
        // With bounds 0 and 10 and a mean of 4 the limit is 4 × 6 = 24: an sd of 4.8 passes
        // (23.04) and an sd of 5 is refused (25). Equality is refused too.
        if (!(sd * sd < (mean - lo) * (hi - mean))) {
            return refuse(
                input,
                VORLA_TEXT("Message", "ベータ分布の標準偏差が下限値と上限値に対して大きすぎます"));
        }
    }
    return std::nullopt;
}

std::optional<InputError> checkSamples(std::uint64_t samples) {
    // Both ends of the range are accepted, 1 and kMaxSamples itself; the numbers in the message
    // must follow that constant.
    if (samples == 0 || samples > kMaxSamples) {
        return inputError(
            "samples", VORLA_TEXT("Message", "サンプル数は 1 から 1000000000 までにしてください"));
    }
    return std::nullopt;
}

} // namespace vorla::reliability
