// The command-line evaluator: the file and the arguments, the grid of the sweeps run on every
// core, CSV and JSON output written in the grid's order.
#include "app/evaluate_command.h"

#include "app/evaluate_output.h"
#include "app/exercise_file.h"
#include "numbers/number_text.h"
#include "record/field_texts.h"
#include "record/result_boxes.h"
#include "start/common_items_step.h"
#include "ui/qt_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <span>
#include <thread>

#include <sys/stat.h>

namespace vorla::app {

namespace {

QByteArray utf8(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

size_t rowOf(const RecordField& field) {
    return static_cast<size_t>(&field - kRecordFields.data());
}

QString nearestNote(std::string_view name) {
    const std::vector<std::string_view> near = nearestFieldNames(name);
    if (near.empty()) {
        return QStringLiteral("vorla --list-fields が項目を一覧します。");
    }
    QStringList names;
    for (std::string_view n : near) {
        names << qs(n);
    }
    return QStringLiteral("近い名前: %1。vorla --list-fields が項目を一覧します。")
        .arg(names.join(QStringLiteral(", ")));
}

// The input row of a field name, or the reason it is none.
std::optional<QString> inputField(const QString& name, const RecordField*& field) {
    const std::string key = name.toStdString();
    field = findRecordField(key);
    if (field == nullptr) {
        bool verdict = false;
        for (const TextField& t : kVerdictFields) {
            verdict = verdict || t.name == key;
        }
        if (!verdict) {
            return QStringLiteral("項目 %1 はありません。%2")
                .arg(shownArgument(name), nearestNote(key));
        }
    }
    if (field == nullptr || field->role != RecordFieldRole::Input) {
        field = nullptr;
        return QStringLiteral("項目 %1 は計算の結果で、入力ではありません。").arg(name);
    }
    return std::nullopt;
}

std::optional<double> numberArgument(const QString& text) {
    return readNumber(text.toStdString());
}

// The label of a field: its box's panel and label, else the label of its form.
std::string fieldLabel(std::string_view name) {
    for (const BoxRow& b : kResultBoxes) {
        if (boxFieldName(b) == name) {
            return std::string(kResultPanels[static_cast<size_t>(b.panel)].title) + " " +
                   std::string(b.label);
        }
    }
    for (const FieldUnit& l : kUnboxedLabels) {
        if (l.name == name) {
            return std::string(l.unit);
        }
    }
    return {};
}

// A field whose value a choice of the form replaces unless the choice is its manual entry.
struct ChoiceOverride {
    std::string_view field;
    std::string_view choice;
    int manual; // the choice's position that takes the field's typed value
};

// γc is 1.3 or 1.0 unless "手動入力" is chosen; Ep is predicted from W/B unless the test
// value is known.
constexpr ChoiceOverride kChoiceOverrides[] = {
    {"gammaC", "gammaCChoice", 0},
    {"modP", "modPredictionCase", 0},
};

// The bytes that make a CSV field quoted: a comma, a quote and the line breaks.
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> quoted{};
    for (unsigned char c : {',', '"', '\r', '\n'}) {
        quoted[c] = true;
    }
    return quoted;
}();

// Appends one field of a CSV row, quoted when it holds a comma, a quote or a line break.
void appendCsvCell(std::string& out, std::string_view text) {
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return kQuotedBytes[static_cast<unsigned char>(c)];
    });
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

std::string csvCell(std::string_view text) {
    std::string cell;
    appendCsvCell(cell, text);
    return cell;
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Everything the points of one evaluation share; read only while the grid runs.
struct Evaluation {
    VerificationRecord base;
    GivenFields given;
    std::vector<Sweep> sweeps;
    std::vector<size_t> columns;
    bool json = false;
    bool full = false;
};

// A box's cell: the box's text in display precision; in full precision the shortest text of
// the field's double that reads back to it. Texts that are not numbers (verdicts, "cannot",
// "error") stay as they are.
struct Cell {
    enum Kind { Empty, Number, NotFinite, Text };
    Kind kind = Empty;
    std::string_view text; // into the box's text or `full`
    std::string full;      // the text of full precision

    std::string_view shown() const { return full.empty() ? text : std::string_view(full); }
};

Cell cellOf(const Evaluation& e, const EvaluatedPoint& p, size_t box) {
    const std::optional<std::string>& written = p.run.boxes[box];
    if (!written) {
        return {};
    }
    const BoxBinding& b = kResultBoxes[box].binding;
    const bool notFinite = *written == kNotFiniteText;
    // A number box holds a number text unless a step wrote a word into it ("cannot").
    const auto isNumberStart = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == ' ';
    };
    if (b.text != nullptr ||
        (!notFinite && (written->empty() || !isNumberStart(written->front())))) {
        return {Cell::Text, *written, {}};
    }
    if (e.full) {
        Cell c;
        const double v = b.integer != nullptr ? p.record.*b.integer : p.record.*b.number;
        c.kind = std::isfinite(v) ? Cell::Number : Cell::NotFinite;
        c.full = b.integer != nullptr ? formatInt(p.record.*b.integer) : roundTripText(v);
        return c;
    }
    if (notFinite) {
        return {Cell::NotFinite, *written, {}};
    }
    // A width in the box's format pads with blanks, which a JSON number cannot hold.
    std::string_view text = *written;
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return {Cell::Number, text, {}};
}

std::string messageOf(const RunMessage& m) {
    return m.caption + ": " + m.text;
}

// The point's values as "cover=30, designLife=50", for the messages of a sweep.
std::string pointLabel(const Evaluation& e, const EvaluatedPoint& p) {
    std::string label;
    for (size_t k = 0; k < e.sweeps.size(); ++k) {
        label += (k ? ", " : "") + std::string(e.sweeps[k].field->name) + "=" +
                 roundTripText(p.values[k]);
    }
    return label;
}

// The row of one point (CSV) or its object (JSON, with the comma before it unless first).
void formatPoint(const Evaluation& e, const EvaluatedPoint& p, bool first, std::string& out,
                 std::string& err) {
    const std::string label = p.run.messages.empty() ? std::string() : pointLabel(e, p);
    for (const RunMessage& m : p.run.messages) {
        err += "vorla: ";
        err += label.empty() ? "" : label + ": ";
        err += messageOf(m) + "\n";
    }
    const std::string message = p.run.failure ? messageOf(*p.run.failure) : std::string();
    if (!e.json) {
        for (size_t k = 0; k < p.values.size(); ++k) {
            out += roundTripText(p.values[k]);
            out += ',';
        }
        for (size_t box : e.columns) {
            const std::optional<std::string>& written = p.run.boxes[box];
            if (written && e.full) {
                appendCsvCell(out, cellOf(e, p, box).shown());
            } else if (written) {
                appendCsvCell(out, *written); // the box's text as it is
            }
            out += ',';
        }
        appendCsvCell(out, message);
        out += "\r\n";
        return;
    }
    out += first ? "    {\"fields\": {" : ",\n    {\"fields\": {";
    for (size_t k = 0; k < e.sweeps.size(); ++k) {
        out += k ? ", " : "";
        appendJsonString(out, e.sweeps[k].field->name);
        out += ": " + roundTripText(p.values[k]);
    }
    out += "}, \"results\": {";
    bool firstBox = true;
    for (size_t box : e.columns) {
        out += firstBox ? "" : ", ";
        firstBox = false;
        appendJsonString(out, boxFieldName(kResultBoxes[box]));
        out += ": ";
        const Cell c = cellOf(e, p, box);
        switch (c.kind) {
        case Cell::Empty:
        case Cell::NotFinite:
            out += "null";
            break;
        case Cell::Number:
            out += c.shown();
            break;
        case Cell::Text:
            appendJsonString(out, c.shown());
            break;
        }
    }
    out += "}, \"message\": ";
    if (p.run.failure) {
        appendJsonString(out, message);
    } else {
        out += "null";
    }
    out += "}";
}

std::string csvHeader(const Evaluation& e, const QString& header) {
    if (header == QLatin1String("none")) {
        return {};
    }
    std::vector<std::string_view> names;
    for (const Sweep& s : e.sweeps) {
        names.push_back(s.field->name);
    }
    for (size_t box : e.columns) {
        names.push_back(boxFieldName(kResultBoxes[box]));
    }
    std::string text;
    const auto line = [&text, &names](auto cellOfName, std::string_view last) {
        for (std::string_view n : names) {
            text += csvCell(cellOfName(n)) + ",";
        }
        text += csvCell(last) + "\r\n";
    };
    line([](std::string_view n) { return std::string(n); }, "message");
    if (header == QLatin1String("units") || header == QLatin1String("labels")) {
        line([](std::string_view n) { return std::string(fieldUnit(n)); }, "");
    }
    if (header == QLatin1String("labels")) {
        line([](std::string_view n) { return fieldLabel(n); }, "メッセージ");
    }
    return text;
}

// One block of consecutive points and what they gave.
struct Block {
    std::string out, err;
    bool failed = false;
};

constexpr long long kBlockPoints = 256;

void runBlock(const Evaluation& e, long long block, long long count, Block& into) {
    into.out.clear();
    into.err.clear();
    into.failed = false;
    std::vector<double> values;
    VerificationRecord record;
    const long long end = std::min(count, (block + 1) * kBlockPoints);
    for (long long n = block * kBlockPoints; n < end; ++n) {
        record = e.base;
        setGridPoint(e.sweeps, n, record, values);
        // Made in place: the boxes of a run are not moved once more.
        const HeadlessRun run = runHeadless(record, e.given);
        const EvaluatedPoint p{values, record, run};
        into.failed = into.failed || run.failure.has_value();
        formatPoint(e, p, n == 0, into.out, into.err);
    }
}

// Runs the grid's blocks on `jobs` threads and hands them to `write` in the grid's order; a
// few blocks ahead of the writer at most, so memory stays flat. Stops when `write` fails.
// The writer is this thread for any number of jobs, one included: the points of the next
// blocks are computed while a block is being written. A single block is run and written here.
template <class Write> bool runGrid(const Evaluation& e, long long count, int jobs, Write&& write) {
    const long long blocks = (count + kBlockPoints - 1) / kBlockPoints;
    jobs = static_cast<int>(std::clamp<long long>(jobs, 1, blocks));
    if (blocks <= 1) {
        Block b;
        for (long long n = 0; n < blocks; ++n) {
            runBlock(e, n, count, b);
            if (!write(b)) {
                return false;
            }
        }
        return true;
    }
    const long long window = 4LL * jobs;
    std::vector<Block> slots(static_cast<size_t>(window));
    std::vector<char> ready(static_cast<size_t>(window), 0);
    std::mutex mutex;
    std::condition_variable done;  // a block is ready: the writer waits on it
    std::condition_variable space; // a slot is free, or the end: the threads wait on it
    long long next = 0;            // the next block to run
    long long written = 0;         // blocks handed to `write`
    bool stop = false;
    auto work = [&] {
        for (;;) {
            long long b = 0;
            {
                std::unique_lock lock(mutex);
                space.wait(lock, [&] { return stop || next >= blocks || next < written + window; });
                if (stop || next >= blocks) {
                    return;
                }
                b = next++;
            }
            Block& slot = slots[static_cast<size_t>(b % window)];
            runBlock(e, b, count, slot);
            {
                std::lock_guard lock(mutex);
                ready[static_cast<size_t>(b % window)] = 1;
            }
            done.notify_one();
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back(work);
    }
    bool ok = true;
    for (long long b = 0; b < blocks && ok; ++b) {
        const auto at = static_cast<size_t>(b % window);
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return ready[at] != 0; });
        }
        ok = write(slots[at]);
        {
            std::lock_guard lock(mutex);
            ready[at] = 0;
            ++written;
            stop = !ok;
        }
        if (ok) {
            space.notify_one();
        } else {
            space.notify_all();
        }
    }
    {
        std::lock_guard lock(mutex);
        stop = true; // every block written: the threads that wait for a slot end
    }
    space.notify_all();
    for (std::thread& t : threads) {
        t.join();
    }
    return ok;
}

// The choices that replace a field typed or swept: switched to manual entry with a notice
// when the file chose them, refused when the command line did.
std::optional<QString> resolveOverrides(VerificationRecord& base, GivenFields& given,
                                        const std::vector<const RecordField*>& typed,
                                        const GivenFields& setOnCommandLine,
                                        const std::vector<Sweep>& sweeps, FILE* err) {
    for (const ChoiceOverride& o : kChoiceOverrides) {
        const RecordField* field = findRecordField(o.field);
        const RecordField* choice = findRecordField(o.choice);
        if (std::find(typed.begin(), typed.end(), field) == typed.end()) {
            continue;
        }
        bool choiceSwept = false;
        for (const Sweep& s : sweeps) {
            choiceSwept = choiceSwept || s.field == choice;
        }
        const int chosen = choice->wholeIn(base);
        if (chosen == o.manual && !choiceSwept) {
            continue;
        }
        if (choiceSwept || setOnCommandLine.test(rowOf(*choice))) {
            return errorText(qs(o.field),
                             QStringLiteral("%1 の値は %2 が %3 (手動入力) のときだけ使われます。"
                                            "%2 を %3 にするか、どちらかの指定を外してください。")
                                 .arg(qs(o.field), qs(o.choice))
                                 .arg(o.manual));
        }
        choice->setWhole(base, o.manual);
        given.set(rowOf(*choice));
        printLine(err, noticeText(qs(o.field),
                                  QStringLiteral("演習データの %1=%2 は %3 の値を使わないので、"
                                                 "%1=%4 (手動入力) にしました。")
                                      .arg(qs(o.choice))
                                      .arg(chosen)
                                      .arg(qs(o.field))
                                      .arg(o.manual)));
    }
    return std::nullopt;
}

size_t levenshtein(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

void printLine(FILE* err, const QString& text) {
    const QByteArray line = "vorla: " + text.toUtf8() + "\n";
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), err);
    std::fflush(err);
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::vector<std::string_view> nearestFieldNames(std::string_view name) {
    std::vector<std::pair<size_t, std::string_view>> scored;
    const size_t limit = std::max<size_t>(2, name.size() / 3);
    const auto consider = [&](std::string_view candidate) {
        const size_t d = levenshtein(name, candidate);
        if (d <= limit) {
            scored.emplace_back(d, candidate);
        }
    };
    for (const RecordField& f : kRecordFields) {
        consider(f.name);
    }
    for (const TextField& t : kVerdictFields) {
        consider(t.name);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string_view> names;
    for (size_t i = 0; i < scored.size() && i < 3; ++i) {
        names.push_back(scored[i].second);
    }
    return names;
}

std::optional<QString> applySetting(const QString& setting, VerificationRecord& record,
                                    GivenFields& given) {
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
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
    given.set(rowOf(*field));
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
    if (*step == 0.0 || (*to - *from) / *step < 0.0) {
        return QStringLiteral("STEP が 0 か、FROM から TO に向かいません。");
    }
    // The points FROM + i·STEP up to TO; a rounding error below one millionth of a step does
    // not drop the last point.
    const double span = (*to - *from) / *step;
    if (!std::isfinite(span) || span >= static_cast<double>(kMaxSweepPoints)) {
        return QStringLiteral("点が %1 を超えます。").arg(kMaxSweepPoints);
    }
    const long long count = static_cast<long long>(std::floor(span + 1e-6)) + 1;
    sweep.values.clear();
    VerificationRecord probe;
    for (long long i = 0; i < count; ++i) {
        const double v = *from + static_cast<double>(i) * *step;
        if (std::optional<QString> refused = setFieldValue(*sweep.field, v, probe)) {
            return QStringLiteral("値 %1: %2").arg(qs(roundTripText(v)), *refused);
        }
        sweep.values.push_back(v);
    }
    return std::nullopt;
}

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

void setGridPoint(const std::vector<Sweep>& sweeps, long long n, VerificationRecord& record,
                  std::vector<double>& values) {
    values.resize(sweeps.size());
    long long rest = n;
    for (size_t k = sweeps.size(); k-- > 0;) {
        const std::vector<double>& v = sweeps[k].values;
        const auto size = static_cast<long long>(v.size());
        values[k] = v[static_cast<size_t>(rest % size)];
        rest /= size;
        setValue(*sweeps[k].field, record, values[k]);
    }
}

std::vector<size_t> resultColumns(const VerificationRecord& base,
                                  const std::vector<Sweep>& sweeps) {
    // The values each of the five fields that decide the steps takes over the grid.
    const std::array<const RecordField*, 5> deciding{
        &recordField("method"), &recordField("selCarbonation"), &recordField("selChloride"),
        &recordField("selFreezeThaw"), &recordField("selWatertight")};
    std::array<std::vector<int>, 5> values;
    for (size_t k = 0; k < deciding.size(); ++k) {
        values[k] = {deciding[k]->wholeIn(base)};
        for (const Sweep& s : sweeps) {
            if (s.field == deciding[k]) {
                values[k].clear();
                for (double v : s.values) {
                    values[k].push_back(static_cast<int>(v));
                }
            }
        }
    }
    // The common items' boxes stand in the carbonation panel; the strength step always runs.
    constexpr std::span<const Box> kCommonBoxes = kCommonItemsRow.boxes;
    constexpr int kStrengthPanel = 4;
    std::vector<char> wanted(kResultBoxes.size(), 0);
    const auto any = [](const std::vector<int>& v, auto test) {
        return std::any_of(v.begin(), v.end(), test);
    };
    const bool verifies =
        any(values[0], [](int m) { return m != static_cast<int>(Method::OptimalWc); });
    const bool solves =
        any(values[0], [](int m) { return m != static_cast<int>(Method::VerifyEnteredValues); });
    std::array<bool, 4> panelRuns{};
    for (size_t k = 0; k < 4; ++k) {
        panelRuns[k] = any(values[k + 1], [](int v) { return v != 0; });
    }
    for (size_t i = 0; i < kResultBoxes.size(); ++i) {
        const BoxRow& b = kResultBoxes[i];
        // Bound boxes that the steps write a value into: a format, or a verdict text.
        if (!b.binding.bound() || (b.format.empty() && b.binding.text == nullptr)) {
            continue;
        }
        const bool common =
            std::find(kCommonBoxes.begin(), kCommonBoxes.end(), b.id) != kCommonBoxes.end();
        if (!common && b.panel != kStrengthPanel && !panelRuns[static_cast<size_t>(b.panel)]) {
            continue;
        }
        // A verdict when the entered values are verified, a W/C when it is computed; but the
        // freeze-thaw step writes "cannot" into both in either method, and the permeability
        // step judges in both (it computes no W/C).
        const bool freezeThaw = b.panel == 2;
        const bool permeability = b.panel == 3;
        const bool isVerdict = b.binding.text != nullptr;
        const bool isWc = boxFieldName(b).starts_with("wc");
        if ((isVerdict && !verifies && !freezeThaw && !permeability) ||
            (isWc && !solves && !freezeThaw)) {
            continue;
        }
        // A swept field has its column before the results already.
        const bool swept = std::any_of(sweeps.begin(), sweeps.end(), [&b](const Sweep& s) {
            return s.field->name == boxFieldName(b);
        });
        wanted[i] = swept ? 0 : 1;
    }
    std::vector<size_t> columns;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i]) {
            columns.push_back(i);
        }
    }
    return columns;
}

QByteArray csvField(const QByteArray& text) {
    const std::string cell = csvCell(std::string_view(text.constData(), size_t(text.size())));
    return utf8(cell);
}

int runEvaluation(const QStringList& arguments, FILE* out, FILE* err) {
    const ShellCommand command = parseCommandLine(arguments, QDir::currentPath());
    if (command.kind == ShellCommand::ListFields) {
        return listFields(out, err);
    }
    if (command.kind != ShellCommand::Evaluate) {
        printLine(err, command.kind == ShellCommand::Invalid
                           ? command.message
                           : errorText(QStringLiteral("--evaluate"),
                                       QStringLiteral("演習データを一つ指定してください。")));
        return kEvaluateBadInput;
    }
    return runEvaluation(command.evaluate, out, err);
}

int runEvaluation(const EvaluateRequest& request, FILE* out, FILE* err) {
    auto bad = [err](const QString& item, const QString& what) {
        printLine(err, errorText(item, what));
        return kEvaluateBadInput;
    };
    const QString& path = request.file;
    const ExerciseReading reading = readExerciseFile(path);
    if (!reading.data) {
        return bad(QStringLiteral("--evaluate"),
                   QString(reading.error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    if (request.toFile && sameFile(request.output, path)) {
        return bad(
            QStringLiteral("--output ") + shownArgument(request.output),
            QStringLiteral("演習データと同じファイルです。別のファイルを指定してください。"));
    }
    const QString notice =
        unknownKeysNotice(reading.data->unknownKeys, QDir::toNativeSeparators(path));
    if (!notice.isEmpty()) {
        printLine(err, noticeText(QStringLiteral("--evaluate"),
                                  QString(notice).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    }
    // The file's results are only a copy: every run starts from the initial results.
    Evaluation e;
    e.given = reading.data->given;
    for (const RecordField& f : kRecordFields) {
        if (f.role == RecordFieldRole::Input) {
            setValue(f, e.base, valueOf(f, reading.data->record));
        }
    }
    std::vector<const RecordField*> typed;
    GivenFields setHere;
    for (const QString& setting : request.sets) {
        if (std::optional<QString> refused = applySetting(setting, e.base, e.given)) {
            return bad(QStringLiteral("--set ") + shownArgument(setting), *refused);
        }
        const RecordField* f =
            findRecordField(setting.section(QLatin1Char('='), 0, 0).toStdString());
        typed.push_back(f);
        setHere.set(rowOf(*f));
    }
    for (const QString& text : request.sweeps) {
        Sweep sweep;
        if (std::optional<QString> refused = parseSweep(text, sweep)) {
            return bad(QStringLiteral("--sweep ") + shownArgument(text), *refused);
        }
        for (const Sweep& s : e.sweeps) {
            if (s.field == sweep.field) {
                return bad(QStringLiteral("--sweep ") + shownArgument(text),
                           QStringLiteral("項目が二度変えられています。"));
            }
        }
        typed.push_back(sweep.field);
        e.sweeps.push_back(std::move(sweep));
    }
    if (gridSize(e.sweeps) < 0) {
        return bad(QStringLiteral("--sweep"),
                   QStringLiteral("格子の点が %1 を超えます。").arg(kMaxSweepPoints));
    }
    if (std::optional<QString> refused =
            resolveOverrides(e.base, e.given, typed, setHere, e.sweeps, err)) {
        printLine(err, *refused);
        return kEvaluateBadInput;
    }
    for (const Sweep& s : e.sweeps) {
        e.given.set(rowOf(*s.field));
    }
    e.columns = resultColumns(e.base, e.sweeps);
    e.json = request.format == QLatin1String("json");
    e.full = request.precision == QLatin1String("full");

    EvaluateOutput output(out);
    if (request.toFile) {
        if (std::optional<QString> refused = output.openFile(request.output)) {
            return bad(QStringLiteral("--output ") + shownArgument(request.output), *refused);
        }
    }
    std::string head = request.bom ? "\xEF\xBB\xBF" : "";
    head += e.json ? "{\n  \"points\": [\n" : csvHeader(e, request.header);
    bool failed = false;
    bool ok = output.write(head);
    if (ok) {
        const int jobs = request.jobs > 0
                             ? request.jobs
                             : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        ok = runGrid(e, gridSize(e.sweeps), jobs, [&](const Block& b) {
            if (!b.err.empty()) {
                std::fwrite(b.err.data(), 1, b.err.size(), err);
            }
            failed = failed || b.failed;
            return output.write(b.out);
        });
    }
    if (ok && e.json) {
        ok = output.write("\n  ]\n}\n");
    }
    if (ok) {
        ok = output.finish();
    }
    if (!ok) {
        return bad(output.name(), output.error());
    }
    return failed ? kEvaluateCheckFailed : kEvaluateOk;
}

int listFields(FILE* out, FILE* err) {
    const VerificationRecord initial;
    std::string text = "# 入力: 名前\t単位\t範囲または選択肢\t既定値\t欄の名前\n";
    for (const RecordField& f : kRecordFields) {
        if (f.role != RecordFieldRole::Input) {
            continue;
        }
        std::string range;
        if (f.kind == RecordFieldKind::Choice) {
            range = "-1 (未選択), 0.." + formatInt(f.choiceCount - 1);
        } else if (!f.onlyValues.empty()) {
            for (double v : f.onlyValues) {
                range += (range.empty() ? "" : ", ") + roundTripText(v);
            }
        } else if (f.bounded()) {
            range = roundTripText(f.min) + ".." + roundTripText(f.max);
        } else {
            range = f.kind == RecordFieldKind::Int ? "整数" : "数値";
        }
        text += std::string(f.name) + "\t" + std::string(fieldUnit(f.name)) + "\t" + range + "\t" +
                roundTripText(valueOf(f, initial)) + "\t" + fieldLabel(f.name) + "\n";
    }
    text += "# 結果: 名前\t単位\t欄の名前\n";
    for (const BoxRow& b : kResultBoxes) {
        const std::string_view name = boxFieldName(b);
        const RecordField* f = findRecordField(name);
        if (name.empty() || (f != nullptr && f->role == RecordFieldRole::Input)) {
            continue;
        }
        text += std::string(name) + "\t" + std::string(fieldUnit(name)) + "\t" + fieldLabel(name) +
                "\n";
    }
    EvaluateOutput output(out);
    if (!output.write(text) || !output.finish()) {
        printLine(err, errorText(output.name(), output.error()));
        return kEvaluateBadInput;
    }
    return kEvaluateOk;
}

} // namespace vorla::app
