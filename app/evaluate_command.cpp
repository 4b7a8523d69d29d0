// The command-line evaluator: the file and the arguments, the grid of the sweeps run on every
// core, its rows written in the grid's order; --list-fields. The fields of the command line
// are read in evaluate_fields.cpp, the grid in evaluate_grid.cpp, the rows in evaluate_rows.cpp.
#include "app/evaluate_command.h"

#include "app/evaluate_output.h"
#include "app/exercise_file.h"
#include "numbers/number_text.h"
#include "procedure/box_table.h"
#include "record/field_texts.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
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
#include <thread>

#include <sys/stat.h>

namespace vorla::app {

namespace {

// One block of consecutive points and what they gave.
struct Block {
    // Text for the output and for the error stream, kept apart so that the writer can send each on
    // its way in grid order.
    std::string out, err;
    // True once at least one point's run gave a failure; the other points are still run and
    // written.
    bool failed = false;
};

// The unit a thread claims and the writer takes; only the last block of a grid may be shorter.
constexpr long long kBlockPoints = 256;

// Runs the points from block * 256 up to the next block or the grid's end: with 600 points, block
// 2 covers 512 to 599. `into` may be a slot used before, so its texts and its flag are reset
// first. Several threads call this at once with the same `e`, which is const here; whatever
// changes is local or in `into`.
void runBlock(const Evaluation& e, long long block, long long count, Block& into) {
    into.out.clear();
    into.err.clear();
    into.failed = false;
    std::vector<double> values;
    VerificationRecord record;
    const long long end = std::min(count, (block + 1) * kBlockPoints);
    for (long long n = block * kBlockPoints; n < end; ++n) {
        // Each point starts from the base again, so that no value of the point before is carried
        // over.
        record = e.base;
        setGridPoint(e.sweeps, n, record, values);
        // Made in place: the boxes of a run are not moved once more.
        const HeadlessRun run = runHeadless(record, e.given);
        const EvaluatedPoint p{values, record, run};
        into.failed = into.failed || run.failure.has_value();
        // `n == 0` marks the first point of the whole grid, not of each block, since the blocks'
        // texts are written one after another as a single list.
        formatPoint(e, p, n == 0, into.out, into.err);
    }
}

// Runs the grid's blocks on `jobs` threads and hands them to `write` in the grid's order; a
// few blocks ahead of the writer at most, so memory stays flat. Stops when `write` fails.
// The writer is this thread for any number of jobs, one included: the points of the next
// blocks are computed while a block is being written. A single block is run and written here.
template <class Write> bool runGrid(const Evaluation& e, long long count, int jobs, Write&& write) {
    // Rounded up: 600 points give (600 + 255) / 256 = 3 blocks.
    const long long blocks = (count + kBlockPoints - 1) / kBlockPoints;
    // More threads than blocks would have no work: 8 jobs on 3 blocks become 3.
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
    // The slots form a ring, block b in slot b % window. With 4 jobs there are 16, so blocks 0 and
    // 16 share slot 0.
    const long long window = 4LL * jobs;
    std::vector<Block> slots(static_cast<size_t>(window));
    // Set when a slot's block is computed, cleared when it has been written; read and changed only
    // under the mutex, like `next`, `written` and `stop`.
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
                // A block may start only when the one a full window before it has been written.
                // With 16 slots and 3 blocks written, block 18 may start and block 19 must wait.
                space.wait(lock, [&] { return stop || next >= blocks || next < written + window; });
                if (stop || next >= blocks) {
                    return;
                }
                // Claimed under the lock, so each block goes to one thread and blocks are started
                // in order, though they may finish in any order.
                b = next++;
            }
            // Filled without the lock: the wait above ensures that the slot's former block has
            // been written, and the writer leaves the slot alone until `ready` is set.
            Block& slot = slots[static_cast<size_t>(b % window)];
            runBlock(e, b, count, slot);
            {
                std::lock_guard lock(mutex);
                // Setting the flag under the mutex also makes the slot's contents visible to the
                // writer, which reads the flag under the same mutex.
                ready[static_cast<size_t>(b % window)] = 1;
            }
            // One wake-up is enough, since the writer alone waits on `done`.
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
            // Waits for block b itself, even when later blocks are ready; this is what keeps the
            // output in grid order.
            done.wait(lock, [&] { return ready[at] != 0; });
        }
        // Written without the lock, so the threads go on computing meanwhile. The slot can't be
        // reused yet, because `written` has not moved.
        ok = write(slots[at]);
        {
            std::lock_guard lock(mutex);
            // The flag must be cleared in the same locked step that advances `written`; otherwise
            // a thread could refill the slot while the flag still stood for the old block.
            ready[at] = 0;
            ++written;
            stop = !ok;
        }
        if (ok) {
            // One freed slot admits one more block, so one thread is woken; after a failed write
            // all must wake to see `stop`.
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
    // The threads use this function's locals by reference, so they must be joined before it
    // returns. A thread in the middle of a block finishes it first, also after a failed write.
    for (std::thread& t : threads) {
        t.join();
    }
    return ok;
}

} // namespace

// The line is built whole and flushed at once, so that it appears even if `err` is buffered.
void printLine(FILE* err, const QString& text) {
    const QByteArray line = "vorla: " + text.toUtf8() + "\n";
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), err);
    std::fflush(err);
}

// Compares device and inode instead of the paths, so that links and different spellings of one
// file are recognised. A path that stat can't reach, such as an output not yet created, gives
// false.
bool sameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Here every command other than --list-fields and --evaluate is an error; a command line the
// parser refused brings its own message.
int runEvaluation(const QStringList& arguments, FILE* out, FILE* err) {
    const ShellCommand command = parseCommandLine(arguments, QDir::currentPath());
    if (command.kind == ShellCommand::ListFields) {
        return listFields(out, err);
    }
    if (command.kind != ShellCommand::Evaluate) {
        printLine(err, command.kind == ShellCommand::Invalid
                           ? command.message
                           : errorText(QStringLiteral("--evaluate"),
                                       QCoreApplication::translate(
                                           "Evaluate", "演習データを一つ指定してください。")));
        return kEvaluateBadInput;
    }
    return runEvaluation(command.evaluate, out, err);
}

// Checks everything about the request before the output is opened, so that a refused one writes no
// results. Values are layered in order: initial record, the file's inputs, --set, then the sweeps
// at each point.
int runEvaluation(const EvaluateRequest& request, FILE* out, FILE* err) {
    auto bad = [err](const QString& item, const QString& what) {
        printLine(err, errorText(item, what));
        return kEvaluateBadInput;
    };
    const QString& path = request.file;
    const ExerciseReading reading = readExerciseFile(path);
    if (!reading.data) {
        // Line breaks become spaces, since a message is a single line.
        return bad(QStringLiteral("--evaluate"),
                   QString(reading.error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    if (request.toFile && sameFile(request.output, path)) {
        return bad(
            QStringLiteral("--output ") + shownArgument(request.output),
            QCoreApplication::translate(
                "Evaluate", "演習データと同じファイルです。別のファイルを指定してください。"));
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
    // Only the fields of --set, whereas `e.given` also starts with those of the file.
    GivenFields setHere;
    for (const QString& setting : request.sets) {
        if (std::optional<QString> refused = applySetting(setting, e.base, e.given)) {
            return bad(QStringLiteral("--set ") + shownArgument(setting), *refused);
        }
        // Looked up again by the text before the first "="; the pointer is used unchecked, so
        // applySetting must have refused unknown names.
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
                           QCoreApplication::translate("Evaluate", "項目が二度変えられています。"));
            }
        }
        typed.push_back(sweep.field);
        e.sweeps.push_back(std::move(sweep));
    }
    // A negative size stands for a grid over the limit.
    if (gridSize(e.sweeps) < 0) {
        return bad(QStringLiteral("--sweep"),
                   QCoreApplication::translate("Evaluate", "格子の点が %1 を超えます。")
                       .arg(kMaxSweepPoints));
    }
    if (std::optional<QString> refused =
            resolveOverrides(e.base, e.given, typed, setHere, e.sweeps, err)) {
        printLine(err, *refused);
        return kEvaluateBadInput;
    }
    for (const Sweep& s : e.sweeps) {
        e.given.set(rowOf(*s.field));
    }
    // Taken after the overrides are resolved, since the columns depend on the base record.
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
    // The JSON list opened here is closed only after every block has been written.
    head += e.json ? "{\n  \"points\": [\n" : csvHeader(e, request.header);
    bool failed = false;
    bool ok = output.write(head);
    if (ok) {
        // hardware_concurrency may return 0 when the number is unknown, hence at least 1.
        const int jobs = request.jobs > 0
                             ? request.jobs
                             : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        // runGrid calls this on the present thread, so `failed`, `err` and `output` need no lock.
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
    // A failed point changes only the exit code; the rows have been written in full by then.
    return failed ? kEvaluateCheckFailed : kEvaluateOk;
}

// Lists the inputs with unit, range and default, then the results, separated by tabs. The defaults
// come from a freshly made record.
int listFields(FILE* out, FILE* err) {
    const VerificationRecord initial;
    std::string text = QCoreApplication::translate(
                           "Evaluate", "# 入力: 名前\t単位\t範囲または選択肢\t既定値\t欄の名前\n")
                           .toStdString();
    for (const RecordField& f : kRecordFields) {
        if (f.role != RecordFieldRole::Input) {
            continue;
        }
        std::string range;
        if (f.kind == RecordFieldKind::Choice) {
            // The choices count from 0, so a field with 3 of them shows "0..2" after the -1 for
            // none chosen.
            range = QCoreApplication::translate("Evaluate", "-1 (未選択), 0..").toStdString() +
                    formatInt(f.choiceCount - 1);
        } else if (!f.onlyValues.empty()) {
            // A list of permitted values takes precedence over the bounds.
            for (double v : f.onlyValues) {
                range += (range.empty() ? "" : ", ") + roundTripText(v);
            }
        } else if (f.bounded()) {
            range = roundTripText(f.min) + ".." + roundTripText(f.max);
        } else {
            range =
                (f.kind == RecordFieldKind::Int ? QCoreApplication::translate("Evaluate", "整数")
                                                : QCoreApplication::translate("Evaluate", "数値"))
                    .toStdString();
        }
        text += std::string(f.name) + "\t" + std::string(fieldUnit(f.name)) + "\t" + range + "\t" +
                roundTripText(valueOf(f, initial)) + "\t" + fieldLabel(f.name) + "\n";
    }
    text += QCoreApplication::translate("Evaluate", "# 結果: 名前\t単位\t欄の名前\n").toStdString();
    for (const BoxRow& b : kResultBoxes) {
        const std::string_view name = boxFieldName(b);
        const RecordField* f = findRecordField(name);
        // Inputs that also appear among the result boxes were listed above. A box name without a
        // record field is still listed.
        if (name.empty() || (f != nullptr && f->role == RecordFieldRole::Input)) {
            continue;
        }
        text += std::string(name) + "\t" + std::string(fieldUnit(name)) + "\t" + fieldLabel(name) +
                "\n";
    }
    EvaluateOutput output(out);
    // finish runs only if the write succeeded, and a fault of either ends with the same message.
    if (!output.write(text) || !output.finish()) {
        printLine(err, errorText(output.name(), output.error()));
        return kEvaluateBadInput;
    }
    return kEvaluateOk;
}

} // namespace vorla::app
