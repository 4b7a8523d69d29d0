// The evaluator of exercise files from the command line:
//   vorla --evaluate FILE [--set FIELD=VALUE]... [--sweep FIELD=FROM:TO:STEP]...
//         [--format csv|json] [--output OUT]
// It runs the file's exercise without a screen, once or over the grid of the sweeps, and
// writes every box the runs wrote. It creates no GUI object and needs no display.
#pragma once

#include "procedure/headless_run.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vorla::app {

inline constexpr long long kMaxSweepPoints = 1000000;

// Exit statuses of the evaluator.
inline constexpr int kEvaluateOk = 0;
inline constexpr int kEvaluateCheckFailed = 1; // a step's check failed in at least one run
inline constexpr int kEvaluateBadInput = 2;    // a bad file or argument

// Adds --evaluate, --set, --sweep, --format and --output to a parser, so that the help of the
// program lists them with the others.
void addEvaluateOptions(QCommandLineParser& parser);

// True when the arguments (the program first) ask for the evaluator.
bool wantsEvaluation(const QStringList& arguments);

struct Sweep {
    const RecordField* field = nullptr;
    std::vector<double> values;
};

// One run's place in the grid and its outcome.
struct EvaluatedPoint {
    std::vector<double> values; // of the sweeps, in their order
    HeadlessRun run;
};

// Reads "FIELD=VALUE" into the record after the checks of the forms; the reason on failure.
std::optional<QString> applySetting(const QString& setting, VerificationRecord& record,
                                    GivenFields& given);

// Reads "FIELD=FROM:TO:STEP"; the reason on failure.
std::optional<QString> parseSweep(const QString& text, Sweep& sweep);

// Number of points of the grid, or -1 when it exceeds kMaxSweepPoints.
long long gridSize(const std::vector<Sweep>& sweeps);

// Runs every point of the grid (one run without sweeps) and hands each to `sink` in order.
template <class Sink>
void evaluateGrid(const VerificationRecord& base, GivenFields given,
                  const std::vector<Sweep>& sweeps, Sink&& sink) {
    for (const Sweep& s : sweeps) {
        given.set(static_cast<size_t>(s.field - kRecordFields.data()));
    }
    const long long count = gridSize(sweeps);
    EvaluatedPoint point;
    point.values.resize(sweeps.size());
    for (long long n = 0; n < count; ++n) {
        VerificationRecord record = base;
        long long rest = n;
        // The last sweep changes fastest.
        for (size_t k = sweeps.size(); k-- > 0;) {
            const std::vector<double>& values = sweeps[k].values;
            const double v =
                values[static_cast<size_t>(rest % static_cast<long long>(values.size()))];
            rest /= static_cast<long long>(values.size());
            point.values[k] = v;
            setValue(*sweeps[k].field, record, v);
        }
        point.run = runHeadless(record, given);
        sink(static_cast<const EvaluatedPoint&>(point));
    }
}

// The header "panel label" of a box, by its position in kResultBoxes.
QString boxHeading(size_t position);

// One field of a CSV row as RFC 4180 wants it: quoted when it holds a comma, a quote or a
// line break, with quotes doubled.
QByteArray csvField(const QByteArray& text);

// Runs the evaluator on the arguments (the program first) and returns the exit status.
// Results go to `out` unless --output names a file; messages and errors go to `err`.
int runEvaluation(const QStringList& arguments, FILE* out, FILE* err);

} // namespace vorla::app
