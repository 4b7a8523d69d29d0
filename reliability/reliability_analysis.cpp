// The reliability analysis: the problem from the record and the random inputs, then sampling
// or FORM, and the series, the values at t and the percentiles from their counts.
#include "reliability/reliability_analysis.h"

#include "reliability/methods.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorla::reliability {

namespace {

// Works out the failure probability and β of each selected limit state over time. analyse has
// build check the record, options and inputs and assemble a Problem; a refusal ends the run there
// with an error and no result. Otherwise bySampling turns counts of failed samples into shares, or
// byForm solves for a design point at each time, and both add one ItemResult per limit state to
// the same Result. The Problem is only read from then on, and its `drawn` and `marginals` are
// paired by index. The names below follow the values of Method, which methodName and methodByName
// rely on.
constexpr std::array<std::string_view, 3> kMethodNames{"mc", "lhs", "form"};

// z of the two-sided 95 % interval.
constexpr double kZ95 = 1.959963984540054;

struct Interval {
    double low, high;
};

// Wilson's score interval of a proportion k / n: it stays within [0, 1] and is not empty at
// k = 0 or k = n.
Interval wilson(std::uint64_t k, std::uint64_t n) {
    // Without samples nothing is known about the proportion, so the interval is the whole range;
    // this also avoids dividing by zero below.
    if (n == 0) {
        return {0.0, 1.0};
    }
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn;
    const double z2 = kZ95 * kZ95;
    const double denominator = 1.0 + z2 / nn;
    const double centre = (p + z2 / (2.0 * nn)) / denominator;
    // For k = 0 and n = 100 the centre and the half width are both about 0.0185, so the interval
    // runs from 0 to about 0.037 instead of shrinking to a point.
    const double half = kZ95 * std::sqrt(p * (1.0 - p) / nn + z2 / (4.0 * nn * nn)) / denominator;
    // The formula itself stays within [0, 1]; the clamps catch a rounding error that would put an
    // end just outside.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// The time by which a share q of the samples has failed, read off the fine histogram with the
// samples of a bin spread evenly over it; +inf when fewer than q fail by 1.5 t.
double percentile(const ItemCounts& c, std::uint64_t samples, double end, double q) {
    // `samples` has to include those that never failed within the histogram, otherwise the share
    // would be taken of the failed ones only.
    const double wanted = q * static_cast<double>(samples);
    const double width = end / static_cast<double>(c.fine.size());
    double before = 0.0;
    for (std::size_t i = 0; i < c.fine.size(); ++i) {
        const double here = static_cast<double>(c.fine[i]);
        // Empty bins are passed over, which also keeps the division below from having a zero
        // divisor.
        if (here > 0.0 && before + here >= wanted) {
            // With 100 samples and q = 0.05, 5 are wanted. If 3 lie before bin 10 and 4 in it, the
            // result is 10 + 2/4 = 10.5 bin widths.
            return (static_cast<double>(i) + (wanted - before) / here) * width;
        }
        before += here;
    }
    return INFINITY;
}

// The time at which a Pf series first reaches q, between the grid's times; +inf when never.
double crossing(const std::vector<double>& times, const std::vector<double>& pf, double q) {
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (pf[i] >= q) {
            // At the first time there is no earlier point to interpolate from, so the grid's time
            // itself is the answer.
            if (i == 0 || pf[i] == pf[i - 1]) {
                return times[i];
            }
            // Linear between the two points: from 0.02 at time 10 to 0.08 at time 20, q = 0.05
            // gives a share of 0.5 and the time 15.
            const double share = (q - pf[i - 1]) / (pf[i] - pf[i - 1]);
            return times[i - 1] + share * (times[i] - times[i - 1]);
        }
    }
    return INFINITY;
}

InputError refused(std::string_view field, std::string_view reason) {
    return inputError(field, reason);
}

// Exactly one of the two is set when build returns; analyse tests `problem` and passes `error` on
// when it is empty.
struct Built {
    std::optional<Problem> problem;
    std::optional<InputError> error;
};

Built build(const VerificationRecord& record, const std::vector<RandomInput>& inputs,
            const Options& options) {
    std::vector<LimitState> items;
    if (record.selCarbonation != 0) {
        items.push_back(LimitState::Carbonation);
    }
    if (record.selChloride != 0) {
        items.push_back(LimitState::Chloride);
    }
    if (items.empty()) {
        return {std::nullopt,
                refused("selCarbonation",
                        VORLA_TEXT("Message",
                                   "中性化と塩化物イオンのどちらの照査項目も選ばれていません"))};
    }
    if (record.designLife <= 0) {
        return {std::nullopt,
                refused("designLife", VORLA_TEXT("Message", "設計耐用期間が正の値ではありません"))};
    }
    // FORM draws no samples, so a sample count out of range does not refuse it.
    if (options.method != Method::Form) {
        if (auto e = checkSamples(options.samples)) {
            return {std::nullopt, e};
        }
    }
    if (!std::isfinite(options.targetBeta)) {
        return {
            std::nullopt,
            refused("targetBeta", VORLA_TEXT("Message", "目標信頼性指標が有限の数ではありません"))};
    }
    // A point count of 0 or less makes the default grid empty, which the check below then refuses
    // under "times".
    std::vector<double> times =
        options.times.empty() ? defaultTimes(record.designLife, options.timePoints) : options.times;
    // Equal neighbouring times pass as sorted. The finiteness test is needed besides the order,
    // because comparisons with NaN cannot be relied on to show it as out of order.
    const bool ordered = std::is_sorted(times.begin(), times.end()) &&
                         std::all_of(times.begin(), times.end(),
                                     [](double t) { return std::isfinite(t) && t >= 0.0; });
    if (times.empty() || !ordered) {
        return {std::nullopt,
                refused("times", VORLA_TEXT("Message", "時刻は 0 以上の昇順にしてください"))};
    }

    // The limit states are built knowing which variables are listed as inputs, so this mask comes
    // before the inputs are checked. An unknown name is skipped here and refused by checkInput
    // below.
    VariableMask listed{};
    for (const RandomInput& input : inputs) {
        const std::size_t at = variableOf(input.field);
        if (at < kVariableCount) {
            listed[at] = true;
        }
    }
    LimitStates states(record, listed, options.partialFactors);
    Values base = states.base();
    std::vector<std::size_t> drawn;
    std::vector<Marginal> marginals;
    for (const RandomInput& input : inputs) {
        const std::size_t at = variableOf(input.field);
        // The input's own mean comes first, then the record's value. The 0.0 for an unknown name
        // only keeps the index in range until checkInput refuses that name.
        const double mean = input.mean.value_or(at < kVariableCount ? base[at] : 0.0);
        // This must come before the Marginal is made, whose constructor requires a checked input
        // with this same mean. It also keeps an unknown name from being used as an index into
        // `base`.
        if (auto e = checkInput(input, mean)) {
            return {std::nullopt, e};
        }
        Marginal m(input, mean);
        if (m.isFixed()) {
            // A fixed input becomes part of the base values and adds no dimension to sampling or
            // FORM.
            base[at] = m.mean();
        } else {
            drawn.push_back(at);
            marginals.push_back(m);
        }
    }
    // Derived values are worked out once every fixed input is in place; doing it earlier would
    // leave them resting on the record's values.
    states.derive(base);
    return {Problem{std::move(states), base, std::move(drawn), std::move(marginals),
                    std::move(items), static_cast<double>(record.designLife), std::move(times)},
            std::nullopt};
}

void fillDesignPoint(const Problem& p, const FormPoint& point, ItemResult& item) {
    item.formConverged = point.converged;
    item.designPoint.clear();
    for (std::size_t j = 0; j < p.drawn.size(); ++j) {
        // This indexes the table of fields by Variable, so the table's rows and the variables must
        // keep the same order.
        const RandomField& field = randomFields()[p.drawn[j]];
        const bool takesPart =
            item.item == LimitState::Carbonation ? field.carbonation : field.chloride;
        // Inputs that play no part in this limit state are left out, so positions in designPoint
        // need not match those in `drawn`.
        if (!takesPart) {
            continue;
        }
        DesignCoordinate d;
        d.field = std::string(field.name);
        // A coordinate that FORM did not return counts as u = 0, which is the median of the input,
        // not its mean.
        d.u = j < point.u.size() ? point.u[j] : 0.0;
        d.value = p.marginals[j].fromStandardNormal(d.u);
        d.alpha = j < point.alpha.size() ? point.alpha[j] : 0.0;
        item.designPoint.push_back(d);
    }
}

// Needs betaAtT to be set already. A β equal to the target meets it, and a NaN β does not, since
// the comparison is then false.
void finishAtT(ItemResult& item, double targetBeta) {
    item.meetsTarget = item.betaAtT >= targetBeta;
}

void bySampling(const Problem& p, const Options& options, const Progress& progress,
                const std::atomic<bool>* cancel, Result& result) {
    const SampleCounts counts = sample(p, options, progress, cancel);
    result.cancelled = counts.cancelled;
    // This replaces the requested number that analyse stored with the number the counts refer to,
    // which is the divisor for the shares below.
    result.samples = counts.samples;
    // Must be the same range that the fine histogram covers, or the percentiles and bin widths
    // would be scaled wrongly.
    const double end = 1.5 * p.designLife;
    for (std::size_t k = 0; k < p.items.size(); ++k) {
        const ItemCounts& c = counts.items[k];
        ItemResult item;
        item.item = p.items[k];
        const double n = static_cast<double>(counts.samples);
        for (std::size_t i = 0; i < p.times.size(); ++i) {
            const double pf = counts.samples ? static_cast<double>(c.failedAt[i]) / n : NAN;
            const Interval ci = wilson(c.failedAt[i], counts.samples);
            item.pf.push_back(pf);
            item.beta.push_back(betaOfPf(pf));
            item.pfLow.push_back(ci.low);
            item.pfHigh.push_back(ci.high);
        }
        item.pfAtT = counts.samples ? static_cast<double>(c.failedAtT) / n : NAN;
        item.betaAtT = betaOfPf(item.pfAtT);
        const Interval atT = wilson(c.failedAtT, counts.samples);
        item.pfLowAtT = atT.low;
        item.pfHighAtT = atT.high;
        item.p5 = percentile(c, counts.samples, end, 0.05);
        item.p50 = percentile(c, counts.samples, end, 0.50);
        item.p95 = percentile(c, counts.samples, end, 0.95);
        // The number of fine bins has to be a multiple of kFineBinsPerBin; 20000 of them would
        // give 50 bins. With a remainder the summing loop below would index past the last bin.
        const std::size_t bins = c.fine.size() / kFineBinsPerBin;
        item.histogram.binWidth = end / static_cast<double>(bins);
        item.histogram.counts.assign(bins, 0);
        for (std::size_t i = 0; i < c.fine.size(); ++i) {
            item.histogram.counts[i / kFineBinsPerBin] += c.fine[i];
        }
        item.histogram.beyond = c.beyond;
        // Sampling gives no design point, so one FORM run at t supplies it. Only the coordinates
        // and the convergence flag are taken from it; Pf and β stay those of the samples.
        fillDesignPoint(p, form(p, item.item, p.designLife, {}), item);
        finishAtT(item, options.targetBeta);
        result.items.push_back(std::move(item));
    }
}

void byForm(const Problem& p, const Options& options, const Progress& progress, Result& result) {
    std::size_t done = 0;
    // The extra step per limit state is the separate run at t, so 2 limit states over 31 times
    // make 64 steps and the last report is exactly 1.
    const std::size_t total = p.items.size() * (p.times.size() + 1);
    for (LimitState which : p.items) {
        ItemResult item;
        item.item = which;
        std::vector<double> start;
        for (double tau : p.times) {
            const FormPoint point = form(p, which, tau, start);
            // After a failed search the last converged point is kept, so a poor result does not
            // become the start of the next one.
            if (point.converged) {
                start = point.u; // the next time's design point lies near this one
            }
            item.beta.push_back(point.beta);
            // Inverts betaOfPf: a β of 1.645 gives a Pf of about 0.05.
            const double pf = standardNormalCdf(-point.beta);
            item.pf.push_back(pf);
            // FORM has no sampling scatter, so both ends of the interval are the value itself.
            item.pfLow.push_back(pf);
            item.pfHigh.push_back(pf);
            if (progress) {
                progress(static_cast<double>(++done) / static_cast<double>(total));
            }
        }
        // Starts from the origin because `start` now belongs to the end of the grid, which may lie
        // far from t.
        const FormPoint atT = form(p, which, p.designLife, {});
        item.betaAtT = atT.beta;
        item.pfAtT = standardNormalCdf(-atT.beta);
        item.pfLowAtT = item.pfHighAtT = item.pfAtT;
        // Read off the grid only: a share not reached by the last time gives +inf, and a coarser
        // grid gives a coarser time.
        item.p5 = crossing(p.times, item.pf, 0.05);
        item.p50 = crossing(p.times, item.pf, 0.50);
        item.p95 = crossing(p.times, item.pf, 0.95);
        fillDesignPoint(p, atT, item);
        finishAtT(item, options.targetBeta);
        if (progress) {
            progress(static_cast<double>(++done) / static_cast<double>(total));
        }
        result.items.push_back(std::move(item));
    }
}

} // namespace

// `x` must hold a value for every drawn input. The base is copied, so calls do not affect one
// another, and derive runs after the drawn values are in because its results depend on them.
Values Problem::valuesAt(const std::vector<double>& x) const {
    Values v = base;
    for (std::size_t j = 0; j < drawn.size(); ++j) {
        v[drawn[j]] = x[j];
    }
    states.derive(v);
    return v;
}

// Here and in the two methods below, whatever is not Carbonation is handled as Chloride, so a new
// limit state needs a branch in all three.
double Problem::margin(LimitState item, const Values& v, double tau) const {
    return item == LimitState::Carbonation ? states.carbonationMargin(v, tau)
                                           : states.chlorideMargin(v, tau);
}

bool Problem::fails(LimitState item, const Values& v, double tau) const {
    return item == LimitState::Carbonation ? states.carbonationFails(v, tau)
                                           : states.chlorideFails(v, tau);
}

double Problem::timeToFailure(LimitState item, const Values& v) const {
    return item == LimitState::Carbonation ? states.carbonationTime(v) : states.chlorideTime(v);
}

std::string_view methodName(Method m) {
    return kMethodNames[static_cast<std::size_t>(m)];
}

// The index is cast back to the enum, so a new method must take the same place in kMethodNames as
// in Method.
std::optional<Method> methodByName(std::string_view name) {
    for (std::size_t i = 0; i < kMethodNames.size(); ++i) {
        if (kMethodNames[i] == name) {
            return static_cast<Method>(i);
        }
    }
    return std::nullopt;
}

std::vector<double> defaultTimes(int designLife, int points) {
    std::vector<double> times;
    const double end = 1.5 * designLife;
    for (int i = 0; i < points; ++i) {
        // Both ends are included: a design life of 100 with 4 points gives 0, 50, 100 and 150. A
        // single point goes to the end, which also avoids dividing by zero.
        times.push_back(points == 1 ? end : end * i / (points - 1));
    }
    return times;
}

Analysis analyse(const VerificationRecord& record, const std::vector<RandomInput>& inputs,
                 const Options& options, const Progress& progress,
                 const std::atomic<bool>* cancel) {
    Built built = build(record, inputs, options);
    if (!built.problem) {
        return {std::nullopt, built.error};
    }
    const Problem& p = *built.problem;
    Result result;
    result.method = options.method;
    // For sampling this is the requested number for now; bySampling overwrites it with the number
    // behind the counts.
    result.samples = options.method == Method::Form ? 0 : options.samples;
    result.seed = options.seed;
    result.partialFactors = options.partialFactors;
    result.designLife = p.designLife;
    result.targetBeta = options.targetBeta;
    result.times = p.times;
    if (options.method == Method::Form) {
        byForm(p, options, progress, result);
    } else {
        bySampling(p, options, progress, cancel, result);
    }
    return {std::move(result), std::nullopt};
}

} // namespace vorla::reliability
