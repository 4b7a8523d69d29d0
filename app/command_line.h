// The command line: no argument gives a new document; file paths are opened in turn;
// "--print FILE..." prints each file on the default printer and "--print-to PRINTER FILE..."
// on the named printer, and the program then ends. "--evaluate FILE" (with its options) and
// "--list-fields" run the evaluator without a window. The parser is plain: it needs no
// application object, so the help, the version and every fault of the command line are
// answered without a display.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace vorla::app {

// What the evaluator was asked for, as typed; its own checks of the values come later.
struct EvaluateRequest {
    QString file;       // --evaluate
    QStringList sets;   // --set FIELD=VALUE, in order
    QStringList sweeps; // --sweep FIELD=FROM:TO:STEP, in order
    QString format = QStringLiteral("csv");
    QString output;                                // --output; empty: standard output
    bool toFile = false;                           // --output was given
    QString precision = QStringLiteral("display"); // display|full
    QString header = QStringLiteral("names");      // names|units|labels|none
    bool bom = false;
    int jobs = 0; // 0: one per core
};

struct ShellCommand {
    enum Kind {
        FileNew,
        FileOpen,
        FilePrint,
        ShowHelp,
        ShowVersion,
        Evaluate,
        ListFields,
        Invalid
    };
    Kind kind = FileNew;
    QStringList files; // absolute paths
    QString printer;   // for --print-to; empty: the default printer
    QString message;   // the help or version text, or what is wrong with the command line
    EvaluateRequest evaluate;
};

inline constexpr int kMaxJobs = 1024;

// `arguments` as from main() or QCoreApplication::arguments(), the program first. Relative
// paths are taken from `workingDirectory`. Qt's own options (-platform NAME, -style NAME, …)
// are left to the application object.
ShellCommand parseCommandLine(const QStringList& arguments, const QString& workingDirectory);

// An argument as a message shows it: control characters escaped ("\n", "\x1b") and a very
// long value shortened in the middle, so that one message stays one line of sensible length.
QString shownArgument(const QString& argument);

// The caption convention of the window's messages for one line on standard error, which the
// printer prefixes with "vorla: ": "エラー：ITEM: TEXT" and "注意：ITEM: TEXT".
QString errorText(const QString& item, const QString& text);
QString noticeText(const QString& item, const QString& text);

// The texts of the command line's faults, one for the evaluator and the reliability analysis:
// an option that does not exist; an option's missing value ("--jobs <N>"); a value given to a
// switch; a long option typed with one dash; a word that is not one of `words` (nothing when
// it is); a thread count outside 1 … kMaxJobs.
QString unknownOptionText();
QString missingValueText(const QString& option, const QString& valueName);
QString noValueTakenText();
QString doubleDashText(const QString& name);
std::optional<QString> notOneOfText(const QString& value, std::initializer_list<const char*> words);
QString jobsRangeText();

// Qt's own options, which the application object takes from the command line: -1 for a word
// that is none of them, 0 for a switch (-reverse), 1 for one with a value (-platform NAME).
int qtOptionValues(const QString& word);

} // namespace vorla::app
