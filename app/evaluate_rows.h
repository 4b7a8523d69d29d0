// The evaluator's output of the points: a CSV row or a JSON object per point of the grid,
// the messages of its run, and the CSV header lines (names, units, labels).
#pragma once

#include "app/evaluate_grid.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace vorla::app {

// Everything the points of one evaluation share; read only while the grid runs.
struct Evaluation {
    VerificationRecord base;
    GivenFields given;
    std::vector<Sweep> sweeps;
    std::vector<size_t> columns;
    bool json = false;
    bool full = false;
};

// The row of one point (CSV) or its object (JSON, with the comma before it unless first)
// appended to `out`; the run's messages, named by the point, appended to `err`.
void formatPoint(const Evaluation& e, const EvaluatedPoint& p, bool first, std::string& out,
                 std::string& err);

// The CSV header lines that --header asks for: none, the names, the units, the labels.
std::string csvHeader(const Evaluation& e, const QString& header);

// One field of a CSV row as RFC 4180 wants it: quoted when it holds a comma, a quote or a
// line break, with quotes doubled.
QByteArray csvField(const QByteArray& text);

} // namespace vorla::app
