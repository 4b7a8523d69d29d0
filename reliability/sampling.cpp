// Monte Carlo and Latin hypercube sampling over all cores. The samples come in blocks of
// kBlockSize, each drawn by a generator of its own seeded from the seed and the block's index,
// and the results are whole-number counts: any number of threads, taking the blocks in any
// order, gives the same bits.
#include "reliability/methods.h"

#include "numbers/tolerant_compare.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <thread>

namespace vorla::reliability {

namespace {

// SplitMix64: turns the seed and the block index into the generator's state.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// xoshiro256**: small, fast, and good enough for sampling.
class Generator {
  public:
    Generator(std::uint64_t seed, std::uint64_t block) {
        std::uint64_t sm = seed ^ splitMix(block);
        for (auto& w : s_) {
            w = splitMix(sm);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }
    // Strictly inside (0, 1): the middle of one of 2⁵³ equal steps.
    double open01() { return (static_cast<double>(next() >> 11) + 0.5) * 0x1.0p-53; }
    // 0 … n − 1 (n ≤ 2³²), by the multiply-shift of a 32-bit draw.
    std::uint32_t below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32);
    }

  private:
    std::uint64_t s_[4]{};
};

// What one worker counts: the same shape as SampleCounts, added up at the end.
struct Tally {
    explicit Tally(const Problem& p, std::size_t fineBins) : items(p.items.size()) {
        for (auto& item : items) {
            item.failedAt.assign(p.times.size() + 1, 0); // by the first time later than τ*
            item.fine.assign(fineBins, 0);
        }
    }
    std::uint64_t samples = 0;
    std::vector<ItemCounts> items;
};

class Sampler {
  public:
    Sampler(const Problem& p, const Options& o, std::size_t fineBins)
        : p_(p), o_(o), fineBins_(fineBins),
          fineWidth_(1.5 * p.designLife / static_cast<double>(fineBins)),
          perStep_(p.times.size() > 1 && p.times.back() > p.times.front()
                       ? static_cast<double>(p.times.size() - 1) /
                             (p.times.back() - p.times.front())
                       : 1.0) {}

    void block(std::uint64_t index, std::uint64_t count, Tally& tally,
               std::vector<double>& probabilities, std::vector<std::uint32_t>& order) const {
        Generator gen(o_.seed, index);
        const std::size_t n = p_.drawn.size();
        const bool lhs = o_.method == Method::LatinHypercube;
        if (lhs) {
            // Each input's probabilities in count equal strata, one sample per stratum, the
            // strata shuffled independently for each input.
            probabilities.resize(count * n);
            order.resize(count);
            for (std::size_t j = 0; j < n; ++j) {
                for (std::uint32_t i = 0; i < count; ++i) {
                    order[i] = i;
                }
                for (std::uint32_t i = static_cast<std::uint32_t>(count) - 1; i > 0; --i) {
                    std::swap(order[i], order[gen.below(i + 1)]);
                }
                for (std::uint64_t i = 0; i < count; ++i) {
                    probabilities[i * n + j] =
                        (order[i] + gen.open01()) / static_cast<double>(count);
                }
            }
        }
        // A few samples at a time, one step of all of them before the next, so that the
        // processor overlaps the independent samples' quantiles and limit states; each sample
        // draws its probabilities in the same order as one at a time would.
        constexpr std::uint64_t kChunk = 32;
        std::array<double, kChunk * kVariableCount> drawnProbabilities;
        std::array<Values, kChunk> values;
        values.fill(p_.base);
        for (std::uint64_t first = 0; first < count; first += kChunk) {
            const std::uint64_t m = std::min(kChunk, count - first);
            const double* prob = lhs ? probabilities.data() + first * n : drawnProbabilities.data();
            if (!lhs) {
                for (std::uint64_t i = 0; i < m * n; ++i) {
                    drawnProbabilities[i] = gen.open01();
                }
            }
            for (std::size_t j = 0; j < n; ++j) {
                const Marginal& marginal = p_.marginals[j];
                const std::size_t field = p_.drawn[j];
                for (std::uint64_t i = 0; i < m; ++i) {
                    values[i][field] = marginal.fromProbability(prob[i * n + j]);
                }
            }
            for (std::uint64_t i = 0; i < m; ++i) {
                p_.states.derive(values[i]);
                for (std::size_t k = 0; k < p_.items.size(); ++k) {
                    count1(p_.timeToFailure(p_.items[k], values[i]), tally.items[k]);
                }
            }
        }
        tally.samples += count;
    }

  private:
    // One sample's time to depassivation τ*: it has failed at every time later than τ*.
    void count1(double failure, ItemCounts& c) const {
        if (std::isnan(failure)) {
            ++c.beyond;
            c.failedAt.back() += 1; // never counted as failed
            return;
        }
        // A time on τ* within the rule of equality is the limit reached, not passed: equality
        // passes, as in the verdicts.
        auto later = p_.times.begin() + static_cast<std::ptrdiff_t>(firstLater(failure));
        while (later != p_.times.end() && !above(*later, failure)) {
            ++later;
        }
        ++c.failedAt[static_cast<std::size_t>(later - p_.times.begin())];
        if (above(p_.designLife, failure)) {
            ++c.failedAtT;
        }
        const double bin = std::floor(std::max(failure, 0.0) / fineWidth_);
        if (bin < static_cast<double>(fineBins_)) {
            ++c.fine[static_cast<std::size_t>(bin)];
        } else {
            ++c.beyond;
        }
    }

    // The position of the first time later than τ* (as std::upper_bound), found from where
    // τ* falls on evenly spaced times, as the whole years are, and stepped to the exact place:
    // right for any ascending times, and a step or none for the years.
    std::size_t firstLater(double failure) const {
        const std::vector<double>& t = p_.times;
        const std::size_t n = t.size();
        const double at = std::clamp(std::floor((failure - t.front()) * perStep_) + 1.0, 0.0,
                                     static_cast<double>(n));
        std::size_t i = std::isnan(at) ? 0 : static_cast<std::size_t>(at);
        while (i > 0 && t[i - 1] > failure) {
            --i;
        }
        while (i < n && !(t[i] > failure)) {
            ++i;
        }
        return i;
    }

    const Problem& p_;
    const Options& o_;
    std::size_t fineBins_;
    double fineWidth_;
    double perStep_; // 1 / the step between the times, on average
};

void add(Tally& into, const Tally& from) {
    into.samples += from.samples;
    for (std::size_t k = 0; k < into.items.size(); ++k) {
        ItemCounts& a = into.items[k];
        const ItemCounts& b = from.items[k];
        for (std::size_t i = 0; i < a.failedAt.size(); ++i) {
            a.failedAt[i] += b.failedAt[i];
        }
        for (std::size_t i = 0; i < a.fine.size(); ++i) {
            a.fine[i] += b.fine[i];
        }
        a.failedAtT += b.failedAtT;
        a.beyond += b.beyond;
    }
}

} // namespace

SampleCounts sample(const Problem& problem, const Options& options, const Progress& progress,
                    const std::atomic<bool>* cancel) {
    const std::size_t fineBins =
        static_cast<std::size_t>(std::max(options.histogramBins, 1)) * kFineBinsPerBin;
    const Sampler sampler(problem, options, fineBins);
    const std::uint64_t blocks = (options.samples + kBlockSize - 1) / kBlockSize;
    unsigned threads = options.threads > 0 ? static_cast<unsigned>(options.threads)
                                           : std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, blocks));

    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> stopped{false};
    std::mutex reporting;
    std::uint64_t reported = 0; // in 1/200 steps, under `reporting`
    std::vector<Tally> tallies(threads, Tally(problem, fineBins));

    auto work = [&](Tally& tally) {
        std::vector<double> probabilities;
        std::vector<std::uint32_t> order;
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const std::uint64_t index = next.fetch_add(1);
            if (index >= blocks) {
                return;
            }
            const std::uint64_t first = index * kBlockSize;
            sampler.block(index, std::min(kBlockSize, options.samples - first), tally,
                          probabilities, order);
            const std::uint64_t finished = done.fetch_add(1) + 1;
            if (progress) {
                const std::uint64_t step = finished * 200 / blocks;
                const std::lock_guard lock(reporting);
                if (step > reported) {
                    reported = step;
                    progress(static_cast<double>(finished) / static_cast<double>(blocks));
                }
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < threads; ++i) {
        workers.emplace_back(work, std::ref(tallies[i]));
    }
    work(tallies[0]);
    for (auto& w : workers) {
        w.join();
    }
    for (unsigned i = 1; i < threads; ++i) {
        add(tallies[0], tallies[i]);
    }

    SampleCounts counts;
    counts.samples = tallies[0].samples;
    counts.cancelled = stopped.load();
    counts.items = std::move(tallies[0].items);
    for (ItemCounts& item : counts.items) {
        // From "first time later than τ*" to "failed by this time": the running sum.
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < problem.times.size(); ++i) {
            sum += item.failedAt[i];
            item.failedAt[i] = sum;
        }
        item.failedAt.pop_back();
    }
    return counts;
}

} // namespace vorla::reliability
