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
#include "app/evaluate_fields.h"
#include "app/evaluate_grid.h"
#include "app/evaluate_rows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace vorla::app {

// Exit statuses of the evaluator.
inline constexpr int kEvaluateOk = 0;
inline constexpr int kEvaluateCheckFailed = 1; // a step's check failed in at least one run
inline constexpr int kEvaluateBadInput = 2;    // a bad file or argument, or a failed write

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
