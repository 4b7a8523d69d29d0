// The reliability window's inputs that need no widget.
#include "app/reliability_inputs.h"

#include "record/record_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace vorla::app {

using reliability::Distribution;
using reliability::RandomField;
using reliability::RandomInput;
using reliability::Spread;

namespace {

// The mix's unit amounts act only through the predicted αp and Dp, which the typical study
// draws themselves (a distribution given to αp or Dp replaces its prediction from the mix): so
// the typical study keeps them fixed, and a student who fixes αp or Dp draws them instead.
constexpr std::string_view kMixAmounts[] = {"massWater", "massOpc", "massFlyAsh", "massSlag"};

} // namespace

double recordValue(const VerificationRecord& record, std::string_view field) {
    const RecordField* f = findRecordField(field);
    return f ? valueOf(*f, record) : std::nan("");
}

RandomInput typicalInput(const RandomField& f, const VerificationRecord& record) {
    RandomInput in;
    in.field = std::string(f.name);
    in.spreadKind = f.typicalSpreadKind;
    const bool selected =
        (f.carbonation && record.selCarbonation != 0) || (f.chloride && record.selChloride != 0);
    const bool relative =
        f.typicalSpreadKind == Spread::Cov || f.typicalDistribution == Distribution::Lognormal;
    const bool mix =
        std::find(std::begin(kMixAmounts), std::end(kMixAmounts), f.name) != std::end(kMixAmounts);
    if (selected && !mix && f.typicalSpread > 0.0 &&
        (!relative || recordValue(record, f.name) > 0.0)) {
        in.distribution = f.typicalDistribution;
        in.spread = f.typicalSpread;
    }
    return in;
}

std::optional<std::uint64_t> readWhole(const QString& text) {
    const std::string s = text.trimmed().toStdString();
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

} // namespace vorla::app
