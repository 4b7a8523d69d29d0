// The command-line evaluator: arguments, the grid of the sweeps, CSV and JSON output.
#include "app/evaluate_command.h"

#include "app/exercise_file.h"
#include "sequencing/number_text.h"
#include "sequencing/result_boxes.h"
#include "ui/qt_text.h"

#include <QDir>
#include <QSaveFile>

#include <bitset>
#include <cmath>
#include <cstdio>

namespace vorla::app {

namespace {

// Evaluates an exercise file without a window and writes one CSV row or JSON object for each
// point. runEvaluation() drives it: it reads the file, lays the --set values over its inputs,
// expands each --sweep into a list of values and lets evaluateGrid() hand every point to a
// callback. The options are checked before any result is written. Results go to the output and
// messages to the error stream, so the output stays readable by other programs.
QByteArray utf8(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The options are built on first use and kept, so the declarations in two parsers and the later
// value lookups all refer to the same definitions.
const QCommandLineOption& evaluateOption() {
    static const QCommandLineOption o(
        QStringLiteral("evaluate"),
        QStringLiteral("演習データを画面なしで照査し、各欄の値を出力して終了します。"),
        QStringLiteral("演習データ"));
    return o;
}
const QCommandLineOption& setOption() {
    static const QCommandLineOption o(
        QStringLiteral("set"),
        QStringLiteral("--evaluate で、項目の値を演習データの値に代えて使います (繰り返し可)。"),
        QStringLiteral("項目=値"));
    return o;
}
const QCommandLineOption& sweepOption() {
    static const QCommandLineOption o(
        QStringLiteral("sweep"),
        QStringLiteral("--evaluate で、項目を FROM から TO まで STEP 刻みで変えて照査します。"
                       "複数指定すると格子になります (最大 1000000 点)。"),
        QStringLiteral("項目=FROM:TO:STEP"));
    return o;
}
const QCommandLineOption& formatOption() {
    static const QCommandLineOption o(
        QStringLiteral("format"), QStringLiteral("--evaluate の出力形式: csv (既定) または json。"),
        QStringLiteral("csv|json"), QStringLiteral("csv"));
    return o;
}
const QCommandLineOption& outputOption() {
    static const QCommandLineOption o(
        QStringLiteral("output"),
        QStringLiteral("--evaluate の出力先のファイル (既定は標準出力)。"),
        QStringLiteral("ファイル"));
    return o;
}

// The input row of a field name, or the reason it is none.
std::optional<QString> inputField(const QString& name, const RecordField*& field) {
    field = findRecordField(name.toStdString());
    if (field == nullptr) {
        return QStringLiteral("項目 %1 はありません。").arg(name);
    }
    if (field->role != RecordFieldRole::Input) {
        // The pointer is null whenever a reason is returned, so a refused result field cannot be
        // used by mistake.
        field = nullptr;
        return QStringLiteral("項目 %1 は計算の結果で、入力ではありません。").arg(name);
    }
    return std::nullopt;
}

std::optional<double> numberArgument(const QString& text) {
    return readNumber(text.toStdString());
}

QByteArray numberText(double value) {
    return exactNumberText(value);
}

QByteArray jsonString(const QByteArray& text) {
    QByteArray out = "\"";
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

QByteArray messageText(const RunMessage& m) {
    return utf8(m.caption) + ": " + utf8(m.text);
}

// The point's values as "cover=30, designLife=50", for the messages of a sweep.
QByteArray pointLabel(const std::vector<Sweep>& sweeps, const EvaluatedPoint& p) {
    // Relies on p.values having the order of the sweeps. Without sweeps the label is empty, and
    // emit then leaves out the prefix.
    QByteArray label;
    for (size_t k = 0; k < sweeps.size(); ++k) {
        label += (k ? ", " : "") + utf8(sweeps[k].field->name) + "=" + numberText(p.values[k]);
    }
    return label;
}

} // namespace

void addEvaluateOptions(QCommandLineParser& parser) {
    parser.addOption(evaluateOption());
    parser.addOption(setOption());
    parser.addOption(sweepOption());
    parser.addOption(formatOption());
    parser.addOption(outputOption());
}

// Looks at the raw arguments without a parser. Index 0, the program, is skipped, and the search
// ends at "--", after which everything is a file name.
bool wantsEvaluation(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--")) {
            return false;
        }
        if (a == QLatin1String("--evaluate") || a.startsWith(QLatin1String("--evaluate="))) {
            return true;
        }
    }
    return false;
}

std::optional<QString> applySetting(const QString& setting, VerificationRecord& record,
                                    GivenFields& given) {
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
    // Covers both a missing "=" (-1) and an empty name before it (0).
    if (eq <= 0) {
        return QStringLiteral("項目=値 の形ではありません。");
    }
    const RecordField* field = nullptr;
    if (std::optional<QString> bad = inputField(setting.left(eq), field)) {
        return bad;
    }
    const std::optional<double> value = numberArgument(setting.mid(eq + 1));
    if (!value) {
        return QStringLiteral("値が数値ではありません。");
    }
    if (std::optional<QString> refused = setFieldValue(*field, *value, record)) {
        return refused;
    }
    // Marked as given only after the value was accepted. The index is the distance from the
    // table's start, so the field must point into kRecordFields.
    given.set(static_cast<size_t>(field - kRecordFields.data()));
    return std::nullopt;
}

std::optional<QString> parseSweep(const QString& text, Sweep& sweep) {
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0) {
        return QStringLiteral("項目=FROM:TO:STEP の形ではありません。");
    }
    if (std::optional<QString> bad = inputField(text.left(eq), sweep.field)) {
        return bad;
    }
    const QStringList parts = text.mid(eq + 1).split(QLatin1Char(':'));
    if (parts.size() != 3) {
        return QStringLiteral("項目=FROM:TO:STEP の形ではありません。");
    }
    const std::optional<double> from = numberArgument(parts[0]);
    const std::optional<double> to = numberArgument(parts[1]);
    const std::optional<double> step = numberArgument(parts[2]);
    if (!from || !to || !step) {
        return QStringLiteral("FROM、TO、STEP が数値ではありません。");
    }
    // The quotient is negative when the step leads away from TO. Falling sweeps are allowed:
    // 50:30:-5 gives 4, hence five points. FROM equal to TO gives one point.
    if (*step == 0.0 || (*to - *from) / *step < 0.0) {
        return QStringLiteral("STEP が 0 か、FROM から TO に向かいません。");
    }
    // The points FROM + i·STEP up to TO; a rounding error below one millionth of a step does
    // not drop the last point.
    const double span = (*to - *from) / *step;
    // Tested while still a double, since converting an infinite or huge value to an integer is
    // undefined. A span equal to the limit is already refused, as it would give one point more.
    if (!std::isfinite(span) || span >= static_cast<double>(kMaxSweepPoints)) {
        return QStringLiteral("点が %1 を超えます。").arg(kMaxSweepPoints);
    }
    // For 0:0.3:0.1 the division yields slightly less than 3; the margin lifts it, so floor gives
    // 3 and the count is 4 rather than 3.
    const long long count = static_cast<long long>(std::floor(span + 1e-6)) + 1;
    sweep.values.clear();
    // A scratch record: each value is tried on it, so that a refused one is reported before any
    // run starts.
    VerificationRecord probe;
    for (long long i = 0; i < count; ++i) {
        // Multiplied from the start value, not added up step by step, so that rounding errors do
        // not accumulate.
        const double v = *from + static_cast<double>(i) * *step;
        if (std::optional<QString> refused = setFieldValue(*sweep.field, v, probe)) {
            return QStringLiteral("値 %1: %2").arg(QString::fromLatin1(numberText(v)), *refused);
        }
        sweep.values.push_back(v);
    }
    return std::nullopt;
}

// No sweeps make a grid of one point, the single run. The limit is tested after every factor,
// which stops the product long before it could overflow; -1 means too many points.
long long gridSize(const std::vector<Sweep>& sweeps) {
    long long count = 1;
    for (const Sweep& s : sweeps) {
        count *= static_cast<long long>(s.values.size());
        if (count > kMaxSweepPoints) {
            return -1;
        }
    }
    return count;
}

// Serves as the CSV column heading and as the JSON key, so both formats name a box alike.
QString boxHeading(size_t position) {
    const BoxRow& b = kResultBoxes[position];
    return qs(kResultPanels[static_cast<size_t>(b.panel)].title) + QLatin1Char(' ') + qs(b.label);
}

// Quotes only where a comma, quote or line break requires it: a"b,c becomes "a""b,c".
QByteArray csvField(const QByteArray& text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') &&
        !text.contains('\r')) {
        return text;
    }
    QByteArray quoted = text;
    quoted.replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

// Returns kEvaluateBadInput for refused arguments, an unreadable exercise file or an output file
// that cannot be opened or committed. A failure within a run gives kEvaluateCheckFailed, but its
// point is still written.
int runEvaluation(const QStringList& arguments, FILE* out, FILE* err) {
    auto bad = [err](const QString& what) {
        std::fprintf(err, "vorla: %s\n", what.toUtf8().constData());
        return kEvaluateBadInput;
    };
    QCommandLineParser parser;
    // Lets "-sweep" mean "--sweep"; otherwise it would be read as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addEvaluateOptions(parser);
    if (!parser.parse(arguments)) {
        return bad(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return bad(QStringLiteral("余分な引数 %1 があります。")
                       .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.values(evaluateOption()).size() != 1) {
        return bad(QStringLiteral("--evaluate には演習データを一つ指定してください。"));
    }
    const QString format = parser.value(formatOption());
    if (format != QLatin1String("csv") && format != QLatin1String("json")) {
        return bad(QStringLiteral("--format %1: csv か json を指定してください。").arg(format));
    }

    const QString path = parser.value(evaluateOption());
    const ExerciseReading reading = readExerciseFile(path);
    if (!reading.data) {
        // Line breaks are replaced so that each problem stays one line on the error stream.
        return bad(QString(reading.error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    const QString notice =
        unknownKeysNotice(reading.data->unknownKeys, QDir::toNativeSeparators(path));
    // Unknown keys are only reported; the evaluation goes on.
    if (!notice.isEmpty()) {
        std::fprintf(
            err, "vorla: %s\n",
            QString(notice).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8().constData());
    }
    // The file's results are only a copy: every run starts from the initial results.
    VerificationRecord base;
    GivenFields given = reading.data->given;
    for (size_t row = 0; row < kRecordFields.size(); ++row) {
        const RecordField& f = kRecordFields[row];
        if (f.role == RecordFieldRole::Input) {
            setValue(f, base, valueOf(f, reading.data->record));
        }
    }
    // Applied in the order given, after the file's inputs, so they replace the file's values.
    for (const QString& setting : parser.values(setOption())) {
        if (std::optional<QString> refused = applySetting(setting, base, given)) {
            return bad(QStringLiteral("--set %1: %2").arg(setting, *refused));
        }
    }
    std::vector<Sweep> sweeps;
    for (const QString& text : parser.values(sweepOption())) {
        Sweep sweep;
        if (std::optional<QString> refused = parseSweep(text, sweep)) {
            return bad(QStringLiteral("--sweep %1: %2").arg(text, *refused));
        }
        for (const Sweep& s : sweeps) {
            // Comparing the pointers is enough, because a field is identified by its row in the
            // table.
            if (s.field == sweep.field) {
                return bad(QStringLiteral("--sweep %1: 項目が二度変えられています。").arg(text));
            }
        }
        sweeps.push_back(std::move(sweep));
    }
    // Each sweep may be within the limit while their product is not.
    if (gridSize(sweeps) < 0) {
        return bad(QStringLiteral("--sweep: 格子の点が %1 を超えます。").arg(kMaxSweepPoints));
    }

    // The columns are the boxes that any of the runs writes: a first pass finds them when
    // the runs differ, a single run needs none.
    std::bitset<kResultBoxes.size()> written;
    auto collect = [&written](const EvaluatedPoint& p) {
        for (size_t i = 0; i < p.run.boxes.size(); ++i) {
            if (p.run.boxes[i]) {
                written.set(i);
            }
        }
    };
    // A CSV sweep is thus evaluated twice, since the header must be complete before the first row.
    // JSON needs no first pass, because each point names its own boxes.
    if (format == QLatin1String("csv") && !sweeps.empty()) {
        evaluateGrid(base, given, sweeps, collect);
    }

    QByteArray text;
    // The data goes to a temporary file that replaces the target only on commit(), so an early
    // return leaves an existing file as it was.
    QSaveFile file;
    const bool toFile = parser.isSet(outputOption());
    if (toFile) {
        file.setFileName(parser.value(outputOption()));
        if (!file.open(QIODevice::WriteOnly)) {
            return bad(QStringLiteral("--output %1: %2")
                           .arg(parser.value(outputOption()), file.errorString()));
        }
    }
    auto flush = [&](bool last) {
        // Output is gathered up to 65536 bytes to avoid a write for each point; the final call
        // passes true to send the rest.
        if (text.size() < (1 << 16) && !last) {
            return;
        }
        if (toFile) {
            // The result is not tested here, because a failed write makes the later commit() fail.
            file.write(text);
        } else {
            std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), out);
        }
        text.clear();
    };

    bool failed = false;
    bool first = true;
    auto emit = [&](const EvaluatedPoint& p) {
        const QByteArray label = pointLabel(sweeps, p);
        for (const RunMessage& m : p.run.messages) {
            // The temporary label lives until fprintf returns, so its pointer stays valid for the
            // call.
            std::fprintf(err, "%s%s\n", label.isEmpty() ? "" : (label + ": ").constData(),
                         messageText(m).constData());
        }
        failed = failed || p.run.failure.has_value();
        // Only the failure enters the output's message column; the run's other messages went to
        // the error stream above.
        const QByteArray message = p.run.failure ? messageText(*p.run.failure) : QByteArray();
        if (format == QLatin1String("csv")) {
            if (first) {
                if (sweeps.empty()) {
                    // The single run settles its own columns, and must do so before the header is
                    // built from them.
                    collect(p);
                }
                QByteArrayList header;
                for (const Sweep& s : sweeps) {
                    header << csvField(utf8(s.field->name));
                }
                for (size_t i = 0; i < written.size(); ++i) {
                    if (written.test(i)) {
                        header << csvField(boxHeading(i).toUtf8());
                    }
                }
                header << csvField("メッセージ");
                text += header.join(',') + "\r\n";
            }
            QByteArrayList row;
            for (double v : p.values) {
                row << numberText(v);
            }
            // Walks the same bits as the header. A box this point did not write becomes an empty
            // field, which keeps the columns aligned.
            for (size_t i = 0; i < written.size(); ++i) {
                if (written.test(i)) {
                    row << csvField(p.run.boxes[i] ? utf8(*p.run.boxes[i]) : QByteArray());
                }
            }
            row << csvField(message);
            text += row.join(',') + "\r\n";
        } else {
            // The comma is written before each later point, so none trails after the last.
            text += first ? "{\n  \"points\": [\n" : ",\n";
            text += "    {\"fields\": {";
            for (size_t k = 0; k < sweeps.size(); ++k) {
                text += (k ? ", " : "") + jsonString(utf8(sweeps[k].field->name)) + ": " +
                        numberText(p.values[k]);
            }
            text += "}, \"boxes\": {";
            bool firstBox = true;
            for (size_t i = 0; i < p.run.boxes.size(); ++i) {
                if (p.run.boxes[i]) {
                    text += (firstBox ? "" : ", ") + jsonString(boxHeading(i).toUtf8()) + ": " +
                            jsonString(utf8(*p.run.boxes[i]));
                    firstBox = false;
                }
            }
            text += "}, \"message\": " + (p.run.failure ? jsonString(message) : "null") + "}";
        }
        first = false;
        flush(false);
    };
    evaluateGrid(base, given, sweeps, emit);
    if (format == QLatin1String("json")) {
        // Closes what the first emit call opened. This relies on at least one point, which holds
        // because a parsed sweep has at least one value and no sweeps mean one run.
        text += "\n  ]\n}\n";
    }
    flush(true);
    if (toFile && !file.commit()) {
        return bad(QStringLiteral("--output %1: %2")
                       .arg(parser.value(outputOption()), file.errorString()));
    }
    if (!toFile) {
        std::fflush(out);
    }
    return failed ? kEvaluateCheckFailed : kEvaluateOk;
}

} // namespace vorla::app
