// The exercise file's optional "random" section: the distributions of the reliability
// analysis, keyed by the record field's name, e.g.
//   "random": {"cover": {"distribution": "normal", "mean": 30, "sd": 8},
//              "alphaP": {"distribution": "lognormal", "mean": 1.38, "cov": 0.25}}
// Fields not listed are fixed at the file's value; a file without the section reads as before.
#pragma once

#include "record/verification_record.h"
#include "reliability/random_input.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vorla::app {

// The number at a path of keys ({"random", "cover", "mean"}) exactly as the file spells it.
using ExactNumber = std::function<double(const std::vector<std::string>& path, const QJsonValue&)>;

struct RandomSectionReading {
    std::vector<reliability::RandomInput> inputs;
    QStringList unknownKeys;      // ignored keys, as paths ("random.cover.foo")
    std::optional<QString> error; // "random.cover: …", the field and what is wrong
};

// Reads the section's value; `record` holds the file's values, the means of inputs without
// one. Every input is checked as the analysis checks it.
RandomSectionReading readRandomSection(const QJsonValue& section, const VerificationRecord& record,
                                       const ExactNumber& number);

// The section's text for the file: `"random": {…}` indented as the other sections, empty for
// no inputs.
QByteArray randomSectionText(const std::vector<reliability::RandomInput>& inputs);

} // namespace vorla::app
