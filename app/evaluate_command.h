// The evaluator of exercise files from the command line:
//   vorla --evaluate FILE [--set FIELD=VALUE]... [--sweep FIELD=FROM:TO:STEP]...
//         [--format csv|json] [--output OUT] [--precision display|full]
//         [--header names|units|labels|none] [--bom] [--jobs N]
//   vorla --list-fields
// It runs the file's exercise without a screen, once or over the grid of the sweeps, and
// writes one column per field that the selected items' steps write, named by the record's
// field. It creates no GUI object and needs no display.
#pragma once

#include "app/command_line.h"
#include "procedure/headless_run.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace vorla::app {

inline constexpr long long kMaxSweepPoints = 1000000;

// Exit statuses of the evaluator.
inline constexpr int kEvaluateOk = 0;
inline constexpr int kEvaluateCheckFailed = 1; // a step's check failed in at least one run
inline constexpr int kEvaluateBadInput = 2;    // a bad file or argument, or a failed write

struct Sweep {
    const RecordField* field = nullptr;
    std::vector<double> values;
};

// One run's place in the grid and its outcome, as the grid's loop holds them.
struct EvaluatedPoint {
    const std::vector<double>& values; // of the sweeps, in their order
    const VerificationRecord& record;  // as the run left it
    const HeadlessRun& run;
};

// Reads "FIELD=VALUE" into the record after the checks of the forms; the reason on failure.
std::optional<QString> applySetting(const QString& setting, VerificationRecord& record,
                                    GivenFields& given);

// Reads "FIELD=FROM:TO:STEP"; the reason on failure.
std::optional<QString> parseSweep(const QString& text, Sweep& sweep);

// Number of points of the grid, or -1 when it exceeds kMaxSweepPoints.
long long gridSize(const std::vector<Sweep>& sweeps);

// The record of the grid's point n: the last sweep changes fastest.
void setGridPoint(const std::vector<Sweep>& sweeps, long long n, VerificationRecord& record,
                  std::vector<double>& values);

// The columns of the results, as positions in kResultBoxes: every bound box that the steps
// write a value into, of the common items, the strength and each item selected, the verdicts
// when the entered values are verified and the required W/C when it is computed (the
// freeze-thaw and permeability items write their verdicts in both methods). A swept field
// counts with all its values and has its own column before these.
std::vector<size_t> resultColumns(const VerificationRecord& base, const std::vector<Sweep>& sweeps);

// The field names nearest to a mistyped one (at most three), for the message.
std::vector<std::string_view> nearestFieldNames(std::string_view name);

// One field of a CSV row as RFC 4180 wants it: quoted when it holds a comma, a quote or a
// line break, with quotes doubled.
QByteArray csvField(const QByteArray& text);

// One line "vorla: TEXT" on standard error, flushed (also for the reliability analysis).
void printLine(FILE* err, const QString& text);

// True when both paths name the same existing file (the same device and inode): the output
// that would overwrite the exercise file it reads.
bool sameFile(const QString& a, const QString& b);

// Runs the evaluator and returns the exit status. Results go to `out` unless --output names
// a file; messages and errors go to `err`.
int runEvaluation(const EvaluateRequest& request, FILE* out, FILE* err);
// The same from the arguments (the program first), as main() gets them.
int runEvaluation(const QStringList& arguments, FILE* out, FILE* err);

// --list-fields: every input with its unit, range or choices, initial value and label, then
// every result with its unit and label, tab-separated.
int listFields(FILE* out, FILE* err);

} // namespace vorla::app
