// The reliability analysis from the command line: options, the run of the exercise, the
// analysis and its CSV or JSON text.
#include "app/reliability_command.h"

#include "app/evaluate_command.h"
#include "app/exercise_file.h"
#include "procedure/headless_run.h"
#include "sequencing/number_text.h"
#include "ui/qt_text.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cmath>

namespace vorla::app {

namespace {

using reliability::ItemResult;
using reliability::LimitState;
using reliability::Result;

QCommandLineOption option(const char* name, const char* help, const char* value = nullptr,
                          const char* byDefault = nullptr) {
    QCommandLineOption o(QLatin1String(name), QString::fromUtf8(help));
    if (value) {
        o.setValueName(QString::fromUtf8(value));
    }
    if (byDefault) {
        o.setDefaultValue(QLatin1String(byDefault));
    }
    return o;
}

QByteArray text(double value) {
    return QByteArray::fromStdString(roundTripText(value));
}

// A number in JSON: the shortest round-trip text, or the name of a value that is not finite
// as a string (JSON has no number for it).
QByteArray jsonNumber(double value) {
    return std::isfinite(value) ? text(value) : "\"" + text(value) + "\"";
}

QByteArray itemName(LimitState item) {
    return item == LimitState::Carbonation ? "carbonation" : "chloride";
}

// A whole number from an option: digits only, within [1, max].
std::optional<std::uint64_t> wholeNumber(const QString& s, std::uint64_t max) {
    const QByteArray t = s.toLatin1();
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(t.constData(), t.constData() + t.size(), v);
    if (ec != std::errc() || end != t.constData() + t.size() || t.isEmpty() || v > max) {
        return std::nullopt;
    }
    return v;
}

} // namespace

bool wantsReliability(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--")) {
            return false;
        }
        if (a == QLatin1String("--reliability") || a.startsWith(QLatin1String("--reliability="))) {
            return true;
        }
    }
    return false;
}

std::vector<double> reliabilityYears(int designLife) {
    std::vector<double> years;
    const long long last = (3LL * designLife) / 2; // the whole years up to 1.5 t
    for (long long y = 1; y <= last; ++y) {
        years.push_back(static_cast<double>(y));
    }
    return years;
}

QByteArray reliabilityCsv(const Result& result) {
    QByteArray out = "year";
    for (const ItemResult& item : result.items) {
        out += ",pf_" + itemName(item.item) + ",beta_" + itemName(item.item);
    }
    out += "\r\n";
    for (std::size_t i = 0; i < result.times.size(); ++i) {
        out += text(result.times[i]);
        for (const ItemResult& item : result.items) {
            out += ',' + text(item.pf[i]) + ',' + text(item.beta[i]);
        }
        out += "\r\n";
    }
    return out;
}

QByteArray reliabilityJson(const Result& result) {
    const bool sampled = result.method != reliability::Method::Form;
    QByteArray out = "{\n  \"method\": \"";
    out += QByteArray::fromStdString(std::string(reliability::methodName(result.method)));
    out += "\",\n";
    if (sampled) {
        out += "  \"samples\": " + QByteArray::number(qulonglong(result.samples)) + ",\n";
        out += "  \"seed\": " + QByteArray::number(qulonglong(result.seed)) + ",\n";
    }
    out += "  \"factors\": " + QByteArray(result.partialFactors ? "true" : "false") + ",\n";
    out += "  \"designLife\": " + jsonNumber(result.designLife) + ",\n";
    out += "  \"targetBeta\": " + jsonNumber(result.targetBeta) + ",\n";
    out += "  \"series\": [";
    for (std::size_t i = 0; i < result.times.size(); ++i) {
        out += i ? ",\n    {" : "\n    {";
        out += "\"year\": " + jsonNumber(result.times[i]);
        for (const ItemResult& item : result.items) {
            out += ", \"pf_" + itemName(item.item) + "\": " + jsonNumber(item.pf[i]);
            out += ", \"beta_" + itemName(item.item) + "\": " + jsonNumber(item.beta[i]);
        }
        out += "}";
    }
    out += "\n  ],\n  \"summary\": {";
    bool firstItem = true;
    for (const ItemResult& item : result.items) {
        out += firstItem ? "\n" : ",\n";
        firstItem = false;
        out += "    \"" + itemName(item.item) + "\": {\n";
        out += "      \"pf\": " + jsonNumber(item.pfAtT) + ",\n";
        out += "      \"beta\": " + jsonNumber(item.betaAtT) + ",\n";
        if (sampled) {
            out += "      \"pfLow\": " + jsonNumber(item.pfLowAtT) + ",\n";
            out += "      \"pfHigh\": " + jsonNumber(item.pfHighAtT) + ",\n";
        }
        out += "      \"meetsTarget\": " + QByteArray(item.meetsTarget ? "true" : "false") + ",\n";
        out += "      \"percentiles\": {\"p5\": " + jsonNumber(item.p5) +
               ", \"p50\": " + jsonNumber(item.p50) + ", \"p95\": " + jsonNumber(item.p95) + "},\n";
        out += "      \"alpha\": {";
        for (std::size_t j = 0; j < item.designPoint.size(); ++j) {
            const auto& d = item.designPoint[j];
            out += (j ? ", \"" : "\"") + QByteArray::fromStdString(d.field) +
                   "\": " + jsonNumber(d.alpha);
        }
        out += "}\n    }";
    }
    out += "\n  }\n}\n";
    return out;
}

int runReliability(const QStringList& arguments, FILE* out, FILE* err) {
    auto bad = [err](const QString& what) {
        std::fprintf(err, "vorla: %s\n", what.toUtf8().constData());
        return kEvaluateBadInput;
    };
    const QCommandLineOption fileOption = option(
        "reliability", "演習データの照査項目の信頼性解析を画面なしで行います。", "演習データ");
    const QCommandLineOption samplesOption =
        option("samples", "サンプル数 (1〜1000000000、既定 100000)。", "N", "100000");
    const QCommandLineOption seedOption = option("seed", "乱数の種 (既定 1)。", "S", "1");
    const QCommandLineOption methodOption =
        option("method", "解析法: mc (既定)、lhs または form。", "mc|lhs|form", "mc");
    const QCommandLineOption jobsOption =
        option("jobs", "使うスレッドの数 (既定はすべてのコア)。", "N");
    const QCommandLineOption formatOption =
        option("format", "出力形式: csv (既定) または json。", "csv|json", "csv");
    const QCommandLineOption outputOption =
        option("output", "出力先のファイル (既定は標準出力)。", "ファイル");
    const QCommandLineOption factorsOption =
        option("factors", "照査の安全係数を含めた設計値で解析します。");
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({fileOption, samplesOption, seedOption, methodOption, jobsOption,
                       formatOption, outputOption, factorsOption});
    if (!parser.parse(arguments)) {
        return bad(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return bad(QStringLiteral("余分な引数 %1 があります。")
                       .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.values(fileOption).size() != 1) {
        return bad(QStringLiteral("--reliability には演習データを一つ指定してください。"));
    }
    reliability::Options options;
    const std::optional<reliability::Method> method =
        reliability::methodByName(parser.value(methodOption).toStdString());
    if (!method) {
        return bad(QStringLiteral("--method %1: mc、lhs か form を指定してください。")
                       .arg(parser.value(methodOption)));
    }
    options.method = *method;
    // Anything past 10⁹ is refused by the analysis with the samples' own message.
    const std::optional<std::uint64_t> samples =
        wholeNumber(parser.value(samplesOption), UINT64_MAX);
    if (!samples) {
        return bad(QStringLiteral("--samples %1: 0 以上の整数を指定してください。")
                       .arg(parser.value(samplesOption)));
    }
    options.samples = *samples;
    const std::optional<std::uint64_t> seed = wholeNumber(parser.value(seedOption), UINT64_MAX);
    if (!seed) {
        return bad(QStringLiteral("--seed %1: 0 以上の整数を指定してください。")
                       .arg(parser.value(seedOption)));
    }
    options.seed = *seed;
    if (parser.isSet(jobsOption)) {
        const std::optional<std::uint64_t> jobs = wholeNumber(parser.value(jobsOption), 4096);
        if (!jobs || *jobs == 0) {
            return bad(QStringLiteral("--jobs %1: 1 から 4096 までの整数を指定してください。")
                           .arg(parser.value(jobsOption)));
        }
        options.threads = static_cast<int>(*jobs);
    }
    options.partialFactors = parser.isSet(factorsOption);
    const QString format = parser.value(formatOption);
    if (format != QLatin1String("csv") && format != QLatin1String("json")) {
        return bad(QStringLiteral("--format %1: csv か json を指定してください。").arg(format));
    }
    const QString path = parser.value(fileOption);
    const bool toFile = parser.isSet(outputOption);
    if (toFile && QFileInfo(parser.value(outputOption)).absoluteFilePath() ==
                      QFileInfo(path).absoluteFilePath()) {
        return bad(QStringLiteral("--output %1: 演習データそのものには書けません。")
                       .arg(parser.value(outputOption)));
    }

    const ExerciseReading reading = readExerciseFile(path);
    if (!reading.data) {
        return bad(QString(reading.error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // The results come from the run itself, as the evaluator's do.
    VerificationRecord record;
    for (const RecordField& f : kRecordFields) {
        if (f.role == RecordFieldRole::Input) {
            setValue(f, record, valueOf(f, reading.data->record));
        }
    }
    const HeadlessRun run = runHeadless(record, reading.data->given);
    if (run.failure) {
        return bad(QStringLiteral("照査が完了しません: %1")
                       .arg(qs(run.failure->caption + "　" + run.failure->text)));
    }
    options.times = reliabilityYears(record.designLife);
    const reliability::Analysis analysis =
        reliability::analyse(record, reading.data->random, options);
    if (!analysis.result) {
        return bad(qs(analysis.error->message));
    }
    const QByteArray output = format == QLatin1String("csv") ? reliabilityCsv(*analysis.result)
                                                             : reliabilityJson(*analysis.result);
    if (!toFile) {
        std::fwrite(output.constData(), 1, static_cast<size_t>(output.size()), out);
        return std::fflush(out) == 0 ? 0 : bad(QStringLiteral("標準出力に書けません。"));
    }
    QSaveFile file(parser.value(outputOption));
    if (!file.open(QIODevice::WriteOnly) || file.write(output) != output.size() || !file.commit()) {
        return bad(
            QStringLiteral("--output %1: %2").arg(parser.value(outputOption), file.errorString()));
    }
    return 0;
}

} // namespace vorla::app
