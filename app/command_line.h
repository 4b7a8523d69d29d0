// The command line: no argument gives a new document; file paths are opened in turn;
// "--print FILE..." prints each file on the default printer and "--print-to PRINTER FILE..."
// on the named printer, and the program then ends.
#pragma once

#include <QString>
#include <QStringList>

namespace vorla::app {

struct ShellCommand {
    enum Kind { FileNew, FileOpen, FilePrint, ShowHelp, ShowVersion, Invalid };
    Kind kind = FileNew;
    QStringList files; // absolute paths
    QString printer;   // for --print-to; empty: the default printer
    QString message;   // the help or version text, or what is wrong with the command line
};

// `arguments` as from QCoreApplication::arguments(), the program first. Relative paths are
// taken from `workingDirectory`.
ShellCommand parseCommandLine(const QStringList& arguments, const QString& workingDirectory);

} // namespace vorla::app
