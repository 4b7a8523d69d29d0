// The random inputs of the reliability analysis: which record fields may be drawn, by which
// distribution, with which typical spread, and the checks that refuse a description that no
// distribution has. Inputs are independent: correlation between them is not modelled.
#pragma once

#include "record/translatable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::reliability {

enum class Distribution {
    Fixed,     // the value itself, no spread
    Normal,    // mean and standard deviation
    Lognormal, // mean and standard deviation of the value (not of its logarithm); mean > 0
    Beta,      // on [lower, upper], with mean and standard deviation inside the bounds
    Uniform,   // on [lower, upper]; mean and spread follow from the bounds
    Gumbel,    // largest values: mean and standard deviation
};

// The names the exercise file and the window use: "fixed", "normal", "lognormal", "beta",
// "uniform", "gumbel".
std::string_view distributionName(Distribution d);
std::optional<Distribution> distributionByName(std::string_view name);
inline constexpr Distribution kDistributions[] = {
    Distribution::Fixed, Distribution::Normal,  Distribution::Lognormal,
    Distribution::Beta,  Distribution::Uniform, Distribution::Gumbel,
};

// How the spread of an input is given: as a standard deviation in the input's unit, or as a
// coefficient of variation (sd / mean).
enum class Spread { Sd, Cov };

// The limit states: carbonation reaching ylim, chloride at the steel reaching Clim.
enum class LimitState { Carbonation, Chloride };

// One random input as the exercise file's "random" section gives it.
struct RandomInput {
    std::string field; // the record field's name: "cover", "alphaP", "cLim", ...
    Distribution distribution = Distribution::Fixed;
    std::optional<double> mean; // nothing: the verification's value of the field
    Spread spreadKind = Spread::Sd;
    double spread = 0.0;             // sd or CoV, as spreadKind says
    double lower = 0.0, upper = 0.0; // Beta, Uniform
};

// A field that may be drawn, for the window's table and the help page.
struct RandomField {
    std::string_view name;   // the record field's name
    std::string_view symbol; // as the sheet writes it: "c", "αp", "Clim"
    std::string_view unit;   // "mm", "mm/√年", "" for none
    bool carbonation;        // takes part in the carbonation limit state
    bool chloride;           // takes part in the chloride limit state
    // The typical description in the literature of probabilistic durability design, and where
    // it is taken from (for the help page). A CoV of 0 means "no typical spread: enter one".
    Distribution typicalDistribution;
    Spread typicalSpreadKind;
    double typicalSpread;
    std::string_view source; // marked under "Reliability"
};

// Every field that may be drawn, in the order of the record.
std::span<const RandomField> randomFields();
const RandomField* findRandomField(std::string_view name);

// The field's typical description, its mean left to the verification's value: what the
// window offers when an input is first made random.
RandomInput typicalInput(const RandomField& field);

// The help page's sentence on what is not modelled.
inline constexpr std::string_view kNoCorrelationText = VORLA_TEXT(
    "Reliability", "入力値の間の相関は考慮していません（各入力値は互いに独立として扱います）。");

// A refused description: the field it names, what is wrong, and the message that names the
// field ("cover：…", in Japanese), and the same message as its template and places, which the
// screen translates before it fills them. The reasons are marked texts of "Message".
struct InputError {
    std::string field;
    std::string reason;
    std::string message;
    Message shown;
};

// The error with its message "FIELD：REASON"; `reason` is a marked text that outlives it.
InputError inputError(std::string_view field, std::string_view reason);

// The checks of one input: a field that cannot be drawn, a non-finite mean or spread, a
// negative spread, beta or uniform bounds reversed or not finite, and once the mean is known
// (nothing: the checks that need it are left for later) a lognormal mean <= 0 and a beta mean
// or sd the bounds cannot hold.
std::optional<InputError> checkInput(const RandomInput& input, std::optional<double> mean);

// The number of samples accepted: 1 to 10^9.
inline constexpr std::uint64_t kMaxSamples = 1'000'000'000;
std::optional<InputError> checkSamples(std::uint64_t samples);

} // namespace vorla::reliability
