// The reliability analysis from the command line: options, the run of the exercise, the
// analysis and its CSV or JSON text.
#include "app/reliability_command.h"

#include "app/command_line.h"
#include "app/evaluate_command.h"
#include "app/evaluate_output.h"
#include "app/exercise_file.h"
#include "numbers/number_text.h"
#include "procedure/headless_run.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <array>
#include <charconv>
#include <cmath>

namespace vorla::app {

namespace {

using reliability::ItemResult;
using reliability::LimitState;
using reliability::Result;

// Runs a reliability analysis without a window, from the arguments to CSV or JSON text.
// runReliability() collects the options against one table, checks their values, reads the exercise
// file, runs the exercise to get the record, and analyses that record for each year from
// reliabilityYears(). The result is formatted in memory and written last, so an earlier failure
// leaves the output file alone. Each failure prints one error through the same helper and returns
// kEvaluateBadInput; success returns 0.
QByteArray text(double value) {
    return QByteArray::fromStdString(roundTripText(value));
}

// A number in JSON: the shortest round-trip text, or the name of a value that is not finite
// as a string (JSON has no number for it).
QByteArray jsonNumber(double value) {
    return std::isfinite(value) ? text(value) : "\"" + text(value) + "\"";
}

// Builds the CSV column names and the JSON keys, so a change here alters both formats. Every value
// other than Carbonation is named "chloride".
QByteArray itemName(LimitState item) {
    return item == LimitState::Carbonation ? "carbonation" : "chloride";
}

// A whole number from an option: digits only, within [1, max].
std::optional<std::uint64_t> wholeNumber(const QString& s, std::uint64_t max) {
    // Characters outside Latin-1 turn into "?", which the parse below refuses.
    const QByteArray t = s.toLatin1();
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(t.constData(), t.constData() + t.size(), v);
    // The parse must use up the whole text: "1e5" stops at the "e" and is refused, as are a sign,
    // a space and a number too big for 64 bits. Zero does pass, so callers that need at least 1
    // test for it themselves.
    if (ec != std::errc() || end != t.constData() + t.size() || t.isEmpty() || v > max) {
        return std::nullopt;
    }
    return v;
}

// The options of the analysis; the value's name is empty for a switch.
struct ReliabilityOption {
    std::string_view name; // after "--"
    std::string_view value;
};

// The parser in runReliability() looks names up here, and an entry without a value name takes no
// value. A new option needs a row here as well as the code that uses its value.
constexpr std::array kReliabilityOptions{
    ReliabilityOption{"reliability", QT_TRANSLATE_NOOP("CommandLine", "演習データ")},
    ReliabilityOption{"samples", "N"},
    ReliabilityOption{"seed", "S"},
    ReliabilityOption{"method", "mc|lhs|form"},
    ReliabilityOption{"jobs", "N"},
    ReliabilityOption{"format", "csv|json"},
    ReliabilityOption{"output", QT_TRANSLATE_NOOP("CommandLine", "ファイル")},
    ReliabilityOption{"factors", {}},
};

const ReliabilityOption* reliabilityOption(const QString& name) {
    for (const ReliabilityOption& o : kReliabilityOptions) {
        if (name == qs(o.name)) {
            return &o;
        }
    }
    return nullptr;
}

} // namespace

// Looks for the option in its double-dash form, alone or with "=", and stops at a bare "--". The
// element at index 0 is skipped as the program's name. The arguments are not checked here;
// runReliability() does that.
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
    // Integer division drops the half year: a design life of 5 gives 15 / 2 = 7, hence the years 1
    // to 7. The product is formed in long long so that a large int cannot overflow. Zero or a
    // negative life gives an empty list.
    const long long last = (3LL * designLife) / 2; // the whole years up to 1.5 t
    for (long long y = 1; y <= last; ++y) {
        years.push_back(static_cast<double>(y));
    }
    return years;
}

QByteArray reliabilityCsv(const Result& result) {
    QByteArray out = "year";
    // The header and the rows walk the items in the same order, which keeps the columns aligned.
    // Each item's pf and beta must have an entry for every time.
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
    // The form method draws no samples, so its output leaves out the sample count, the seed and
    // the pfLow and pfHigh bounds.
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
        // The comma comes before each entry except the first, so that none trails after the last;
        // the loops over items and design points below do the same.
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
        // The summary takes the values stored for the design life itself and does not search the
        // yearly series for them.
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
    auto bad = [err](const QString& item, const QString& what) {
        printLine(err, errorText(item, what));
        return kEvaluateBadInput;
    };
    // The options' values as typed, the last one of a repeated option holding.
    QHash<QString, QStringList> given;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Refuses bare words, a lone "-" and "--". When something follows "--", the message names
        // that argument instead, as it is the surplus one.
        if (a == QLatin1String("--") || a.size() < 2 || !a.startsWith(QLatin1Char('-'))) {
            return bad(shownArgument(a == QLatin1String("--") && i + 1 < arguments.size()
                                         ? arguments[i + 1]
                                         : a),
                       QCoreApplication::translate(
                           "ReliabilityCommand",
                           "余分な引数です。--reliability は演習データ一つを解析します。"));
        }
        if (!a.startsWith(QLatin1String("--"))) {
            const QString word = a.mid(1).section(QLatin1Char('='), 0, 0);
            // A negative count means that Qt does not know the word. Otherwise the option is
            // passed over, with its value.
            if (const int values = qtOptionValues(word); values >= 0) {
                // With "-platform=x" the value is in the same argument, so the next one must not
                // be skipped.
                if (values == 1 && !a.contains(QLatin1Char('='))) {
                    ++i; // Qt's -platform NAME and the like, of no use here but harmless
                }
                continue;
            }
            // A known name with a single dash, such as "-samples", gets a hint to use two dashes
            // rather than the unknown-option message.
            const ReliabilityOption* o = reliabilityOption(word);
            return bad(shownArgument(a), o ? doubleDashText(qs(o->name)) : unknownOptionText());
        }
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        // For "--samples=100" the "=" is at index 9, so 9 - 2 = 7 characters give "samples".
        // Without "=", -1 takes the rest of the argument.
        const QString name = a.mid(2, eq < 0 ? -1 : eq - 2);
        const ReliabilityOption* o = reliabilityOption(name);
        if (o == nullptr) {
            return bad(shownArgument(a), unknownOptionText());
        }
        const QString display = QStringLiteral("--") + name;
        QString value;
        if (o->value.empty()) {
            if (eq >= 0) {
                return bad(display, noValueTakenText());
            }
        } else if (eq >= 0) {
            // Split at the first "=", so the value may itself contain more of them.
            value = a.mid(eq + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value even if it begins with a dash: "--seed -1"
            // stores "-1", which the number check later refuses.
            value = arguments[++i];
        } else {
            return bad(display, missingValueText(display, QCoreApplication::translate(
                                                              "CommandLine", o->value.data())));
        }
        // A switch stores an empty string, which is enough for the contains() test on "factors".
        given[name] << value;
    }
    const QString item = QStringLiteral("--reliability");
    // Unlike the other options, this one may not be repeated, because one run analyses one
    // exercise.
    if (given.value(QStringLiteral("reliability")).size() != 1 ||
        given.value(QStringLiteral("reliability")).constFirst().isEmpty()) {
        return bad(item, QCoreApplication::translate("ReliabilityCommand",
                                                     "演習データを一つ指定してください。"));
    }
    // The initial value stands in only when the option is absent. An option typed with an empty
    // value, such as "--samples=", yields the empty text and fails its check.
    auto typed = [&given](const char* name, const char* initial) {
        const QStringList values = given.value(QLatin1String(name));
        return values.isEmpty() ? QString::fromLatin1(initial) : values.constLast();
    };
    auto option = [&typed](const char* name) {
        return QStringLiteral("--%1 %2").arg(QLatin1String(name), shownArgument(typed(name, "")));
    };
    reliability::Options options;
    const QString methodName = typed("method", "mc");
    const std::optional<reliability::Method> method =
        reliability::methodByName(methodName.toStdString());
    if (!method) {
        return bad(QStringLiteral("--method"),
                   notOneOfText(methodName, {"mc", "lhs", "form"}).value_or(QString()));
    }
    options.method = *method;
    const std::optional<std::uint64_t> samples =
        wholeNumber(typed("samples", "100000"), reliability::kMaxSamples);
    if (!samples || *samples == 0) {
        return bad(option("samples"),
                   QCoreApplication::translate("ReliabilityCommand",
                                               "1 から %1 までの整数を指定してください。")
                       .arg(qulonglong(reliability::kMaxSamples)));
    }
    options.samples = *samples;
    const std::optional<std::uint64_t> seed = wholeNumber(typed("seed", "1"), UINT64_MAX);
    if (!seed) {
        return bad(option("seed"), QCoreApplication::translate("ReliabilityCommand",
                                                               "0 以上の整数を指定してください。"));
    }
    options.seed = *seed;
    // Without the option, options.threads keeps the default it has in reliability::Options.
    if (given.contains(QStringLiteral("jobs"))) {
        const std::optional<std::uint64_t> jobs = wholeNumber(typed("jobs", ""), kMaxJobs);
        if (!jobs || *jobs == 0) {
            return bad(option("jobs"), jobsRangeText());
        }
        options.threads = static_cast<int>(*jobs);
    }
    options.partialFactors = given.contains(QStringLiteral("factors"));
    const QString format = typed("format", "csv");
    if (std::optional<QString> wrong = notOneOfText(format, {"csv", "json"})) {
        return bad(QStringLiteral("--format"), *wrong);
    }
    const QString path = typed("reliability", "");
    // Decided by the option's presence, not by its text, so an empty path does not quietly turn
    // into output on `out`.
    const bool toFile = given.contains(QStringLiteral("output"));
    const QString outputPath = typed("output", "");

    const ExerciseReading reading = readExerciseFile(path);
    if (!reading.data) {
        // Line breaks become spaces so that the message stays on one line.
        return bad(item, QString(reading.error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // Checked before the output is opened, so that the result cannot replace the exercise it came
    // from.
    if (toFile && sameFile(outputPath, path)) {
        return bad(option("output"),
                   QCoreApplication::translate(
                       "ReliabilityCommand",
                       "演習データと同じファイルです。別のファイルを指定してください。"));
    }
    // The results come from the run itself, as the evaluator's do.
    VerificationRecord record;
    for (const RecordField& f : kRecordFields) {
        // Fields with another role keep their initial values, so results stored in the file do not
        // reach the run.
        if (f.role == RecordFieldRole::Input) {
            setValue(f, record, valueOf(f, reading.data->record));
        }
    }
    const HeadlessRun run = runHeadless(record, reading.data->given);
    if (run.failure) {
        return bad(qs(run.failure->caption), qs(run.failure->text));
    }
    // Taken after the run has succeeded, from the same record that is analysed.
    options.times = reliabilityYears(record.designLife);
    const reliability::Analysis analysis =
        reliability::analyse(record, reading.data->random, options);
    if (!analysis.result) {
        return bad(qs(analysis.error->field), ui::translated("Message", analysis.error->reason));
    }
    // Hides the helper text() from here on; the two formatters have their own access to it.
    const QByteArray text = format == QLatin1String("csv") ? reliabilityCsv(*analysis.result)
                                                           : reliabilityJson(*analysis.result);
    EvaluateOutput output(out);
    if (toFile) {
        if (std::optional<QString> refused = output.openFile(outputPath)) {
            return bad(option("output"), *refused);
        }
    }
    // finish() has to succeed as well, so a failure on completing the output is reported and does
    // not end in 0.
    if (!output.write(std::string_view(text.constData(), static_cast<size_t>(text.size()))) ||
        !output.finish()) {
        return bad(output.name(), output.error());
    }
    return 0;
}

// The defaults for samples, seed and method and the sample limit are written out in this text,
// while the parser uses its own values and kMaxSamples. A change to one of them has to be made in
// both places, and the changed source text then needs its translation again.
QString reliabilityHelpText() {
    return QCoreApplication::translate(
        "ReliabilityCommand",
        "\n信頼性解析 (画面なし):\n"
        "  vorla --reliability <演習データ> [--samples N] [--seed S] [--method mc|lhs|form]\n"
        "        [--jobs N] [--format csv|json] [--output ファイル] [--factors]\n"
        "  演習データの \"random\" "
        "に指定した確率変数で、中性化と塩化物イオンの鋼材位置への到達確率 Pf と\n"
        "  信頼性指標 β を 1 年から 1.5 t 年まで年ごとに出力します。--samples はサンプル数 "
        "(1〜1000000000、\n"
        "  既定 100000)、--seed は乱数の種 (既定 1)、--method は解析法 (mc "
        "既定、lhs、form)、--factors は\n"
        "  照査の安全係数を含めた設計値で解析します。\n");
}

} // namespace vorla::app
