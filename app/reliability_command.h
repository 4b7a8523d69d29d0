// The reliability analysis from the command line, without a display:
//   vorla --reliability FILE [--samples N] [--seed S] [--method mc|lhs|form] [--jobs N]
//         [--format csv|json] [--output OUT] [--factors]
// It runs the file's exercise without a screen, then the analysis with the file's "random"
// section, and writes Pf and β for every whole year from 1 to 1.5 t (and with json the
// summary at t).
#pragma once

#include "reliability/reliability_analysis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace vorla::app {

// True when the arguments (the program first) ask for the reliability analysis.
bool wantsReliability(const QStringList& arguments);

// The whole years 1 … 1.5 t of the output's rows.
std::vector<double> reliabilityYears(int designLife);

// The output: a header year,pf_carbonation,beta_carbonation,pf_chloride,beta_chloride (the
// columns of items not analysed left out) and one row per time, numbers in their shortest
// round-trip text, β of a Pf of 0 or 1 as inf or -inf; lines end in CRLF as the evaluator's.
QByteArray reliabilityCsv(const reliability::Result& result);
// The same series as objects, and the summary per item: Pf, β and the interval at t, the
// target, the percentiles of the time to depassivation and the FORM α factors. Numbers that
// are not finite are written as the strings "inf", "-inf", "nan".
QByteArray reliabilityJson(const reliability::Result& result);

// The lines of `vorla --help` on the analysis.
QString reliabilityHelpText();

// Runs the analysis on the arguments and returns the exit status: 0, or 2 for a bad file,
// argument or description (the message naming the input goes to `err`).
int runReliability(const QStringList& arguments, FILE* out, FILE* err);

} // namespace vorla::app
