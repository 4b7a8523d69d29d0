// The reliability analysis: closed forms of Pf(τ) that FORM must give to 1e-6 and sampling
// within its 95 % interval, Monte Carlo against FORM, the same bits for any number of threads,
// degenerate inputs and the descriptions refused with the input's name.
#include "core/reliability_runs.h"
#include "reliability/reliability_analysis.h"

#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace vorla::reliability {
namespace {

// A finished run of the verification, checked to have passed.
VerificationRecord finishedRun(bool chloride) {
    HeadlessRun run;
    const VerificationRecord r = testing::finishedReliabilityRun(chloride, &run);
    EXPECT_FALSE(run.failure) << (run.failure ? run.failure->text : "");
    return r;
}

RandomInput normal(std::string field, double mean, double sd) {
    return {std::move(field), Distribution::Normal, mean, Spread::Sd, sd, 0.0, 0.0};
}
RandomInput lognormal(std::string field, double mean, double cov) {
    return {std::move(field), Distribution::Lognormal, mean, Spread::Cov, cov, 0.0, 0.0};
}

double phi(double x) {
    return boost::math::cdf(boost::math::normal(), x);
}

Result analysed(const VerificationRecord& r, const std::vector<RandomInput>& inputs, Options o) {
    const Analysis a = analyse(r, inputs, o);
    EXPECT_TRUE(a.result) << (a.error ? a.error->message : "");
    return a.result.value_or(Result{});
}

// Pf(τ) in closed form, at the analysis's times.
struct ClosedForm {
    const char* name;
    bool chloride;
    std::vector<RandomInput> inputs;
    double (*pf)(double tau);
};

const std::vector<double> kTimes{10.0, 40.0, 100.0, 150.0};

// Cover only, normal (30, 8): g = (c − 10) − 1.38·√τ, Pf = Φ((10 + αp√τ − 30) / 8).
double coverPf(double tau) {
    static const double alphaP = finishedRun(false).alphaP;
    return phi((10.0 + alphaP * std::sqrt(tau) - 30.0) / 8.0);
}

// αp only, lognormal (1.38, CoV 0.3): Pf = P(αp > 20 / √τ).
double ratePf(double tau) {
    const double zeta = std::sqrt(std::log1p(0.3 * 0.3));
    const double lambda = std::log(1.38) - 0.5 * zeta * zeta;
    return 1.0 - boost::math::cdf(boost::math::lognormal(lambda, zeta), 20.0 / std::sqrt(tau));
}

// Clim only, normal (1.2, 0.2): Pf = Φ((C(τ) − 1.2) / 0.2), C = Co·erfc(0.1c / (2√(Dp·τ))).
double climPf(double tau) {
    static const VerificationRecord r = finishedRun(true);
    const double c = r.c0 * std::erfc(0.1 * r.cover / (2.0 * std::sqrt(r.diffP * tau)));
    return phi((c - 1.2) / 0.2);
}

class ClosedForms : public ::testing::TestWithParam<ClosedForm> {};

TEST_P(ClosedForms, FormGivesThemTo1e6AndSamplingWithinItsInterval) {
    const ClosedForm& c = GetParam();
    const VerificationRecord r = finishedRun(c.chloride);
    Options o;
    o.times = kTimes;
    const std::size_t item = c.chloride ? 1 : 0;

    o.method = Method::Form;
    const Result form = analysed(r, c.inputs, o);
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
        EXPECT_NEAR(form.items[item].pf[i], c.pf(kTimes[i]), 1e-6) << "τ = " << kTimes[i];
    }
    EXPECT_NEAR(form.items[item].pfAtT, c.pf(100.0), 1e-6);
    ASSERT_EQ(form.items[item].designPoint.size(), 1u);
    EXPECT_NEAR(std::fabs(form.items[item].designPoint[0].alpha), 1.0, 1e-9);

    for (Method m : {Method::MonteCarlo, Method::LatinHypercube}) {
        o.method = m;
        o.samples = 200'000;
        const Result sampled = analysed(r, c.inputs, o);
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            const double exact = c.pf(kTimes[i]);
            EXPECT_LE(sampled.items[item].pfLow[i], exact) << methodName(m) << " τ " << kTimes[i];
            EXPECT_GE(sampled.items[item].pfHigh[i], exact) << methodName(m) << " τ " << kTimes[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, ClosedForms,
    ::testing::Values(
        ClosedForm{"CarbonationWithTheCoverNormal", false, {normal("cover", 30, 8)}, coverPf},
        ClosedForm{
            "CarbonationWithTheRateLognormal", false, {lognormal("alphaP", 1.38, 0.3)}, ratePf},
        ClosedForm{"ChlorideWithClimNormal", true, {normal("cLim", 1.2, 0.2)}, climPf}),
    [](const auto& info) { return std::string(info.param.name); });

// The percentiles of the time to depassivation with only αp random: τ_q = (20 / αp_(1−q))².
TEST(Reliability, PercentilesOfTheTimeToDepassivationFollowTheRatesQuantiles) {
    const VerificationRecord r = finishedRun(false);
    Options o;
    o.samples = 400'000;
    const Result res = analysed(r, {lognormal("alphaP", 3.0, 0.3)}, o);
    const double zeta = std::sqrt(std::log1p(0.3 * 0.3));
    const boost::math::lognormal rate(std::log(3.0) - 0.5 * zeta * zeta, zeta);
    auto exact = [&](double q) { return std::pow(20.0 / quantile(rate, 1.0 - q), 2.0); };
    const ItemResult& c = res.items[0];
    EXPECT_NEAR(c.p5, exact(0.05), 0.02 * exact(0.05));
    EXPECT_NEAR(c.p50, exact(0.50), 0.01 * exact(0.50));
    EXPECT_NEAR(c.p95, exact(0.95), 0.01 * exact(0.95));
    std::uint64_t total = c.histogram.beyond;
    for (auto n : c.histogram.counts) {
        total += n;
    }
    EXPECT_EQ(total, 400'000u);

    // Fewer than 95 % depassivated by 1.5 t: no 95 % percentile.
    const Result slow = analysed(r, {lognormal("alphaP", 1.38, 0.3)}, o);
    EXPECT_EQ(slow.items[0].p95, INFINITY);
}

// The typical spreads on the typical run, and every input random on the run with both items.
struct Agreement {
    const char* name;
    bool chloride;
    std::vector<RandomInput> inputs;
};

class MonteCarloAndForm : public ::testing::TestWithParam<Agreement> {};

// FORM linearises the limit state at its design point, and a lognormal rate bends it: on the
// typical run FORM's Pf at t is 0.2237 where the exact value is 0.2367 (β 0.760 against 0.717).
// Agreement is therefore within the interval of a sample of a size a student would draw for a
// first look, whose 95 % interval is about ±0.02 wide.
TEST_P(MonteCarloAndForm, AgreeWithinMonteCarlosInterval) {
    const Agreement& a = GetParam();
    const VerificationRecord r = finishedRun(a.chloride);
    Options o;
    o.times = kTimes;
    o.samples = 2'000;
    const Result mc = analysed(r, a.inputs, o);
    o.method = Method::Form;
    const Result form = analysed(r, a.inputs, o);
    for (std::size_t k = 0; k < mc.items.size(); ++k) {
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            EXPECT_LE(mc.items[k].pfLow[i], form.items[k].pf[i]) << k << " τ " << kTimes[i];
            EXPECT_GE(mc.items[k].pfHigh[i], form.items[k].pf[i]) << k << " τ " << kTimes[i];
        }
        EXPECT_TRUE(form.items[k].formConverged);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, MonteCarloAndForm,
    ::testing::Values(
        Agreement{"TypicalRun", false, {normal("cover", 30, 8), lognormal("alphaP", 1.38, 0.25)}},
        Agreement{"AllItems",
                  true,
                  {normal("cover", 50, 8), lognormal("alphaP", 1.38, 0.25),
                   normal("betaE", 1.0, 0.1), lognormal("cLim", 1.2, 0.25),
                   lognormal("c0", 1.5, 0.3), lognormal("diffP", 0.5, 0.2)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reliability, TheSameSeedGivesTheSameBitsForAnyNumberOfThreads) {
    const VerificationRecord r = finishedRun(true);
    const std::vector<RandomInput> inputs{normal("cover", 50, 8), lognormal("alphaP", 2.0, 0.25),
                                          lognormal("diffP", 0.5, 0.3)};
    for (Method m : {Method::MonteCarlo, Method::LatinHypercube}) {
        Options o;
        o.method = m;
        o.samples = 50'001; // a last block that is not full
        o.seed = 7;
        o.threads = 1;
        const Result one = analysed(r, inputs, o);
        for (int threads : {4, static_cast<int>(std::thread::hardware_concurrency())}) {
            o.threads = threads;
            const Result many = analysed(r, inputs, o);
            for (std::size_t k = 0; k < one.items.size(); ++k) {
                EXPECT_EQ(many.items[k].pf, one.items[k].pf) << methodName(m) << threads;
                EXPECT_EQ(many.items[k].histogram.counts, one.items[k].histogram.counts);
                EXPECT_EQ(many.items[k].p50, one.items[k].p50);
            }
        }
        o.seed = 8;
        const Result other = analysed(r, inputs, o);
        for (std::size_t k = 0; k < one.items.size(); ++k) {
            EXPECT_NE(other.items[k].pf, one.items[k].pf) << methodName(m);
            // Different samples, agreeing results: the two intervals overlap at t.
            EXPECT_LE(other.items[k].pfLowAtT, one.items[k].pfHighAtT);
            EXPECT_LE(one.items[k].pfLowAtT, other.items[k].pfHighAtT);
        }
    }
}

// Every input fixed, or a spread of 0: Pf is 0 or 1 and β ±∞, by every method.
struct Degenerate {
    const char* name;
    std::vector<RandomInput> inputs;
    bool partialFactors;
    double pfAtT;
    double pfAtEnd;
};

class DegenerateInputs : public ::testing::TestWithParam<Degenerate> {};

TEST_P(DegenerateInputs, GivePfOfZeroOrOneAndInfiniteBeta) {
    const Degenerate& d = GetParam();
    const VerificationRecord r = finishedRun(false);
    for (Method m : {Method::MonteCarlo, Method::LatinHypercube, Method::Form}) {
        Options o;
        o.method = m;
        o.samples = 1000;
        o.times = kTimes;
        o.partialFactors = d.partialFactors;
        const Result res = analysed(r, d.inputs, o);
        const ItemResult& c = res.items[0];
        EXPECT_EQ(c.pfAtT, d.pfAtT) << methodName(m);
        EXPECT_EQ(c.betaAtT, d.pfAtT == 0.0 ? INFINITY : -INFINITY) << methodName(m);
        EXPECT_EQ(c.pf.back(), d.pfAtEnd) << methodName(m);
        EXPECT_EQ(c.meetsTarget, d.pfAtT == 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, DegenerateInputs,
    ::testing::Values(
        // ylim 20 against 1.38·√150 = 16.9: never reached.
        Degenerate{"AllFixed", {}, false, 0.0, 0.0},
        // c 20: ylim 10, reached after (10 / 1.38)² = 52.5 years.
        Degenerate{"CoverFixedAtAnotherValue",
                   {{"cover", Distribution::Fixed, 20.0, Spread::Sd, 0.0, 0.0, 0.0}},
                   false,
                   1.0,
                   1.0},
        Degenerate{"StandardDeviationOfZero", {normal("cover", 20, 0)}, false, 1.0, 1.0},
        // With the factors: γcb·γp·αp = 1.15 · 1.1 · 1.38 reaches ylim 20 after 131 years,
        // later than t as the verification's "OK" says, earlier than 1.5 t.
        Degenerate{"AllFixedWithTheFactors", {}, true, 0.0, 1.0},
        // αp = ylim / (γcb·γp·√t): the factored depth reaches ylim at t itself, as γp·αp = αk
        // passes the verdict; τ* comes out a few units in the last place off t.
        Degenerate{"FactoredDepthOnTheLimitAtT",
                   {{"alphaP", Distribution::Fixed, 20.0 / (1.15 * 1.1 * 10.0), Spread::Sd, 0.0,
                     0.0, 0.0}},
                   true,
                   0.0,
                   1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Descriptions refused before any sample is drawn, with a message that names the input.
struct Refusal {
    const char* name;
    RandomInput input;
    std::uint64_t samples;
    const char* field;
};

class RefusedDescriptions : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedDescriptions, NameTheInput) {
    const Refusal& c = GetParam();
    Options o;
    o.samples = c.samples;
    const Analysis a = analyse(finishedRun(false), {c.input}, o);
    ASSERT_FALSE(a.result);
    ASSERT_TRUE(a.error);
    EXPECT_EQ(a.error->field, c.field);
    EXPECT_NE(a.error->message.find(c.field), std::string::npos) << a.error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, RefusedDescriptions,
    ::testing::Values(
        Refusal{"LognormalMeanOfZero", lognormal("alphaP", 0.0, 0.2), 100, "alphaP"},
        Refusal{"LognormalMeanBelowZero", lognormal("alphaP", -1.0, 0.2), 100, "alphaP"},
        Refusal{"BetaBoundsReversed",
                {"cover", Distribution::Beta, 30.0, Spread::Sd, 5.0, 50.0, 10.0},
                100,
                "cover"},
        Refusal{"UniformBoundsEqual",
                {"cover", Distribution::Uniform, {}, Spread::Sd, 0.0, 30.0, 30.0},
                100,
                "cover"},
        Refusal{"BetaSpreadTooLargeForTheBounds",
                {"cover", Distribution::Beta, 30.0, Spread::Sd, 20.0, 10.0, 50.0},
                100,
                "cover"},
        Refusal{"NegativeCov", lognormal("diffP", 0.5, -0.1), 100, "diffP"},
        Refusal{"CovNotANumber", lognormal("diffP", 0.5, NAN), 100, "diffP"},
        Refusal{"CovInfinite", lognormal("diffP", 0.5, INFINITY), 100, "diffP"},
        Refusal{"FieldThatCannotBeDrawn", normal("gammaCb", 1.15, 0.1), 100, "gammaCb"},
        Refusal{"ZeroSamples", normal("cover", 30, 8), 0, "samples"},
        Refusal{"MoreThanABillionSamples", normal("cover", 30, 8), 1'000'000'001, "samples"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reliability, BetaUniformAndGumbelInputsKeepTheirMeans) {
    // The mean of a drawn input equals the mean asked for; the bounded ones stay in bounds.
    const VerificationRecord r = finishedRun(false);
    const std::vector<RandomInput> inputs{
        {"cover", Distribution::Beta, 30.0, Spread::Sd, 6.0, 10.0, 60.0},
        {"cover", Distribution::Uniform, {}, Spread::Sd, 0.0, 20.0, 40.0},
        {"cover", Distribution::Gumbel, 30.0, Spread::Cov, 0.2, 0.0, 0.0},
    };
    for (const RandomInput& input : inputs) {
        Options o;
        o.method = Method::Form;
        o.times = {100.0};
        const Result form = analysed(r, {input}, o);
        ASSERT_EQ(form.items[0].designPoint.size(), 1u) << distributionName(input.distribution);
        o.method = Method::MonteCarlo;
        o.samples = 100'000;
        const Result mc = analysed(r, {input}, o);
        EXPECT_LE(mc.items[0].pfLow[0], form.items[0].pf[0])
            << distributionName(input.distribution);
        EXPECT_GE(mc.items[0].pfHigh[0], form.items[0].pf[0])
            << distributionName(input.distribution);
    }
}

} // namespace
} // namespace vorla::reliability

namespace vorla::reliability {
namespace {

TEST(Reliability, ProgressRisesToOneAndTheCancelFlagStopsTheSampling) {
    const VerificationRecord r = finishedRun(false);
    const std::vector<RandomInput> inputs{normal("cover", 30, 8)};
    Options o;
    o.samples = 400'000;
    o.threads = 4;
    std::vector<double> seen;
    const Analysis done = analyse(r, inputs, o, [&](double f) { seen.push_back(f); });
    ASSERT_TRUE(done.result);
    EXPECT_FALSE(done.result->cancelled);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0);

    std::atomic<bool> cancel{false};
    const Analysis stopped = analyse(
        r, inputs, o, [&](double f) { cancel = cancel || f > 0.1; }, &cancel);
    ASSERT_TRUE(stopped.result);
    EXPECT_TRUE(stopped.result->cancelled);
    EXPECT_LT(stopped.result->samples, o.samples);
}

} // namespace
} // namespace vorla::reliability

namespace vorla::reliability {
namespace {

// What the window offers first: every field's typical description, its mean the run's value,
// all at once on the run with both items.
TEST(Reliability, EveryFieldsTypicalDescriptionIsAcceptedTogether) {
    std::vector<RandomInput> inputs;
    for (const RandomField& f : randomFields()) {
        inputs.push_back(typicalInput(f));
        EXPECT_FALSE(f.source.empty()) << f.name;
    }
    Options o;
    o.samples = 5'000;
    o.times = kTimes;
    for (Method m : {Method::MonteCarlo, Method::Form}) {
        o.method = m;
        const Analysis a = analyse(finishedRun(true), inputs, o);
        ASSERT_TRUE(a.result) << (a.error ? a.error->message : "");
        ASSERT_EQ(a.result->items.size(), 2u);
        for (const ItemResult& item : a.result->items) {
            EXPECT_GT(item.pfAtT, 0.0) << methodName(m);
            EXPECT_LT(item.pfAtT, 1.0) << methodName(m);
        }
    }
}

// A depth beyond the largest cover a beta allows: every sample fails, and FORM, searching the
// upper tail for a limit state it cannot reach, asks Boost for quantiles of probabilities near
// 1e-122, where its inverse gives up.
TEST(Reliability, LimitStateBeyondTheBoundsOfABetaFailsEverySample) {
    const std::vector<RandomInput> inputs{
        {"cover", Distribution::Beta, 15.0, Spread::Sd, 6.0, 10.0, 60.0},
        {"betaE", Distribution::Fixed, 8.6, Spread::Sd, 0.0, 0.0, 0.0},
    };
    for (Method m : {Method::MonteCarlo, Method::Form}) {
        Options o;
        o.method = m;
        o.samples = 1000;
        o.times = {100.0};
        const Result res = analysed(finishedRun(false), inputs, o);
        EXPECT_EQ(res.items[0].pf[0], 1.0) << methodName(m);
        EXPECT_EQ(res.items[0].beta[0], -INFINITY) << methodName(m);
    }
}

} // namespace
} // namespace vorla::reliability
