// The "random" section of exercise files: reading with the checks of the analysis, writing in
// the order of the drawable fields.
#include "app/exercise_random.h"

#include "numbers/number_text.h"
#include "record/record_fields.h"
#include "reliability/limit_states.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace vorla::app {

namespace {

using reliability::Distribution;
using reliability::RandomInput;
using reliability::Spread;

// Turns the "random" value of an exercise file into checked RandomInput values, and turns such
// values back into JSON text. Reading stops at the first entry it refuses and puts that entry's
// path in the result's error, while keys it does not know are merely collected. Means the entry
// omits are looked up in the record for the checks alone. Both directions use the order of the
// drawable fields, so the place of an entry in the file has no effect.
const QStringList kEntryKeys{QStringLiteral("distribution"), QStringLiteral("mean"),
                             QStringLiteral("sd"),           QStringLiteral("cov"),
                             QStringLiteral("lower"),        QStringLiteral("upper")};

// JSON has no spelling for NaN or infinity, so a value that is not finite is written as null to
// keep the text parseable.
QByteArray numberText(double value) {
    return std::isfinite(value) ? QByteArray::fromStdString(roundTripText(value))
                                : QByteArray("null");
}

// The mean of an input: its own, or the file's value of an input field. A result (αp, Dp, Co)
// comes from the run, so the checks that need its mean wait for the analysis.
std::optional<double> knownMean(const RandomInput& input, const VerificationRecord& record) {
    // The entry's own mean wins over the record's. With neither, as for a result field or an
    // unknown name, nullopt tells the check that the mean is open; a number such as 0 would be
    // taken for a real mean.
    if (input.mean) {
        return input.mean;
    }
    const RecordField* f = findRecordField(input.field);
    if (f && f->role == RecordFieldRole::Input) {
        return valueOf(*f, record);
    }
    return std::nullopt;
}

} // namespace

RandomSectionReading readRandomSection(const QJsonValue& section, const VerificationRecord& record,
                                       const ExactNumber& number) {
    RandomSectionReading reading;
    // Returns a copy of the reading so that a check can fail in one statement. The copy still
    // carries the inputs and unknown keys gathered so far, so a caller has to look at error before
    // using inputs.
    auto fail = [&reading](const QString& path, const QString& why) {
        reading.error = path + QStringLiteral(": ") + why;
        return reading;
    };
    // Undefined means the key is absent, which is a valid file without distributions. An explicit
    // null is not undefined and is refused by the object check below.
    if (section.isUndefined()) {
        return reading;
    }
    if (!section.isObject()) {
        return fail(
            QStringLiteral("random"),
            QCoreApplication::translate("ExerciseFile", "JSON のオブジェクトではありません。"));
    }
    const QJsonObject fields = section.toObject();
    // QJsonObject iterates in key order, so of several faulty entries the one reported is the
    // first by key, not by place in the file.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string field = it.key().toStdString();
        const QString path = QStringLiteral("random.") + it.key();
        if (!it.value().isObject()) {
            return fail(path, QCoreApplication::translate("ExerciseFile",
                                                          "JSON のオブジェクトではありません。"));
        }
        const QJsonObject entry = it.value().toObject();
        for (const QString& key : entry.keys()) {
            // An unknown key does not fail the entry; its path, such as random.cover.foo, is
            // handed on for a notice.
            if (!kEntryKeys.contains(key)) {
                reading.unknownKeys << path + QLatin1Char('.') + key;
            }
        }
        RandomInput input;
        input.field = field;
        const QJsonValue name = entry.value(QStringLiteral("distribution"));
        // A missing distribution and one that is not a string both end as nullopt, so they give
        // the same error as an unknown name.
        const std::optional<Distribution> kind =
            name.isString() ? reliability::distributionByName(name.toString().toStdString())
                            : std::nullopt;
        if (!kind) {
            return fail(path + QStringLiteral(".distribution"),
                        QCoreApplication::translate(
                            "ExerciseFile", "fixed、normal、lognormal、beta、uniform、gumbel の"
                                            "いずれでもありません。"));
        }
        input.distribution = *kind;
        // A number of the entry, or nothing when the key is absent.
        std::optional<QString> bad;
        auto read = [&](const char* key) -> std::optional<double> {
            const QJsonValue v = entry.value(QLatin1String(key));
            if (v.isUndefined()) {
                return std::nullopt;
            }
            if (!v.isDouble()) {
                // An absent key and a wrong type both return nullopt; bad is what tells them
                // apart. Without it "sd": "8" would pass for a missing sd.
                bad = path + QLatin1Char('.') + QLatin1String(key);
                return std::nullopt;
            }
            return number({"random", field, key}, v);
        };
        input.mean = read("mean");
        const std::optional<double> sd = read("sd");
        const std::optional<double> cov = read("cov");
        const std::optional<double> lower = read("lower");
        const std::optional<double> upper = read("upper");
        if (bad) {
            return fail(*bad, QCoreApplication::translate("ExerciseFile", "数値ではありません。"));
        }
        // The two are alternative ways to state one spread, and RandomInput has room for a single
        // value with its kind.
        if (sd && cov) {
            return fail(path, QCoreApplication::translate(
                                  "ExerciseFile", "sd と cov の一方だけを指定してください。"));
        }
        // With "sd": 8 this gives Spread::Sd and 8, with "cov": 0.25 Spread::Cov and 0.25. With
        // neither it gives Sd and 0, which passes the check below only for fixed and uniform.
        input.spreadKind = cov ? Spread::Cov : Spread::Sd;
        input.spread = cov ? *cov : sd.value_or(0.0);
        // Beta is the one kind that needs both limits and a spread. Uniform needs just the limits,
        // normal, lognormal and gumbel just the spread, and fixed neither.
        const bool bounded =
            input.distribution == Distribution::Beta || input.distribution == Distribution::Uniform;
        const bool spread = input.distribution != Distribution::Fixed &&
                            input.distribution != Distribution::Uniform;
        if (bounded && (!lower || !upper)) {
            return fail(path, QCoreApplication::translate("ExerciseFile",
                                                          "lower と upper を指定してください。"));
        }
        if (spread && !sd && !cov) {
            return fail(path, QCoreApplication::translate("ExerciseFile",
                                                          "sd か cov を指定してください。"));
        }
        // Limits that were not given become 0. For a bounded kind both are known to be present
        // here.
        input.lower = lower.value_or(0.0);
        input.upper = upper.value_or(0.0);
        // The record's mean is passed for the check only and is not stored: input.mean stays
        // empty, so the written text does not gain a mean that the file never had.
        if (const auto refused = reliability::checkInput(input, knownMean(input, record))) {
            return fail(path, ui::translated("Message", refused->reason));
        }
        reading.inputs.push_back(std::move(input));
    }
    // In the order of the drawable fields, as the window's table lists them.
    std::stable_sort(reading.inputs.begin(), reading.inputs.end(),
                     [](const RandomInput& a, const RandomInput& b) {
                         return reliability::variableOf(a.field) < reliability::variableOf(b.field);
                     });
    return reading;
}

QByteArray randomSectionText(const std::vector<RandomInput>& inputs) {
    // No section at all, rather than an empty object; readRandomSection() reads its absence as no
    // inputs.
    if (inputs.empty()) {
        return {};
    }
    QByteArray out = "  \"random\": {";
    bool first = true;
    // In the order of the drawable fields, so the same inputs give the same bytes.
    for (const reliability::RandomField& field : reliability::randomFields()) {
        // The outer loop sets the order and the inner one finds the input by name. An input whose
        // field is not among randomFields() is therefore not written.
        for (const RandomInput& in : inputs) {
            if (in.field != field.name) {
                continue;
            }
            // The separator goes before each entry, so no comma follows the last one, which JSON
            // would not allow.
            out += first ? "\n" : ",\n";
            first = false;
            out += "    \"" + QByteArray(field.name.data(), qsizetype(field.name.size())) +
                   "\": {\"distribution\": \"";
            const std::string_view name = reliability::distributionName(in.distribution);
            out += QByteArray(name.data(), qsizetype(name.size())) + "\"";
            if (in.mean) {
                out += ", \"mean\": " + numberText(*in.mean);
            }
            // These conditions mirror the spread and bounded tests of readRandomSection(); change
            // them together, or a written section may be refused when it is read.
            if (in.distribution != Distribution::Fixed &&
                in.distribution != Distribution::Uniform) {
                out += in.spreadKind == Spread::Cov ? ", \"cov\": " : ", \"sd\": ";
                out += numberText(in.spread);
            }
            if (in.distribution == Distribution::Beta || in.distribution == Distribution::Uniform) {
                out +=
                    ", \"lower\": " + numberText(in.lower) + ", \"upper\": " + numberText(in.upper);
            }
            out += "}";
        }
    }
    return out + "\n  }";
}

} // namespace vorla::app
