// Command-line parsing: one table of the options, read by one loop, with Japanese texts for
// the help and for every fault. The usual forms work: "--opt value", "--opt=value", "--".
#include "app/command_line.h"

#include "app/reliability_command.h"
#include "app/version.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <array>

namespace vorla::app {

namespace {

// Turns the program's arguments into a ShellCommand that says what to do, without doing it.
// parseCommandLine() walks the words once, looks each option up in kOptions and stores its flag or
// value; a faulty word ends the walk with an Invalid command that carries the message. After the
// walk it settles which action wins and checks that the options fit together. The help is
// generated from the same table, so a new option needs an Opt value, a row and a case in the
// switch. The text functions outside the unnamed namespace word the faults, with shownArgument()
// making the user's input printable.
enum class Opt {
    Help,
    Version,
    Print,
    PrintTo,
    Evaluate,
    Set,
    Sweep,
    Format,
    Output,
    Precision,
    Header,
    Bom,
    Jobs,
    ListFields,
};

// One row drives both parsing and help. An empty `value` makes the parser refuse "--opt=x", while
// a non-empty one makes it demand a value. `evaluator` marks options that are refused after "--"
// and, apart from --evaluate and --list-fields themselves, refused without --evaluate.
struct OptionRow {
    Opt id;
    std::string_view name;  // after "--"
    char shortName;         // after "-", 0 for none
    std::string_view value; // the value's name in the help; empty for a switch
    std::string_view help;
    bool evaluator; // an option of the run without a window
};

// The help lists the options in this order. The texts are only marked for translation here and are
// looked up when shown, since a constexpr table cannot hold translated strings.
constexpr std::array kOptions{
    OptionRow{Opt::Help,
              "help",
              'h',
              {},
              QT_TRANSLATE_NOOP("CommandLine", "この説明を表示して終了します。"),
              false},
    OptionRow{Opt::Version,
              "version",
              'v',
              {},
              QT_TRANSLATE_NOOP("CommandLine", "バージョンを表示して終了します。"),
              false},
    OptionRow{Opt::Print,
              "print",
              0,
              {},
              QT_TRANSLATE_NOOP("CommandLine", "ファイルを既定のプリンターに印刷して終了します。"),
              false},
    OptionRow{Opt::PrintTo, "print-to", 0, QT_TRANSLATE_NOOP("CommandLine", "プリンター"),
              QT_TRANSLATE_NOOP("CommandLine", "ファイルを指定のプリンターに印刷して終了します。"),
              false},
    OptionRow{Opt::Evaluate, "evaluate", 0, QT_TRANSLATE_NOOP("CommandLine", "演習データ"),
              QT_TRANSLATE_NOOP("CommandLine",
                                "演習データを画面なしで照査し、各欄の値を出力して終了します。"),
              true},
    OptionRow{
        Opt::Set, "set", 0, QT_TRANSLATE_NOOP("CommandLine", "項目=値"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "--evaluate で、項目の値を演習データの値に代えて使います (繰り返し可)。"),
        true},
    OptionRow{
        Opt::Sweep, "sweep", 0, QT_TRANSLATE_NOOP("CommandLine", "項目=FROM:TO:STEP"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "--evaluate で、項目を FROM から TO まで STEP 刻みで変えて照査します。"
                          "複数指定すると格子になります (最大 1000000 点)。"),
        true},
    OptionRow{Opt::Format, "format", 0, "csv|json",
              QT_TRANSLATE_NOOP("CommandLine", "--evaluate の出力形式: csv (既定) または json。"),
              true},
    OptionRow{Opt::Output, "output", 0, QT_TRANSLATE_NOOP("CommandLine", "ファイル"),
              QT_TRANSLATE_NOOP("CommandLine", "--evaluate の出力先のファイル (既定は標準出力)。"),
              true},
    OptionRow{Opt::Precision, "precision", 0, "display|full",
              QT_TRANSLATE_NOOP("CommandLine", "数値の桁: display は欄に表示される値 (既定)、full "
                                               "は同じ倍精度の値に読み戻せる最短の数値。"),
              true},
    OptionRow{
        Opt::Header, "header", 0, "names|units|labels|none",
        QT_TRANSLATE_NOOP("CommandLine",
                          "CSV の見出し: names は項目名の 1 行 (既定)、units は単位の行、labels "
                          "は単位と欄の名前の行を"
                          "加えます。none は見出しなし。"),
        true},
    OptionRow{Opt::Bom,
              "bom",
              0,
              {},
              QT_TRANSLATE_NOOP("CommandLine", "CSV の先頭に BOM を付けます (表計算ソフト向け)。"),
              true},
    OptionRow{Opt::Jobs, "jobs", 0, "N",
              QT_TRANSLATE_NOOP(
                  "CommandLine",
                  "格子の点を N 個のスレッドで照査します (既定はすべてのコア、1 から 1024)。"
                  "出力は N によらず同じです。"),
              true},
    OptionRow{Opt::ListFields,
              "list-fields",
              0,
              {},
              QT_TRANSLATE_NOOP("CommandLine",
                                "入力の項目 (名前、単位、範囲または選択肢、既定値、欄の名前) "
                                "と結果の項目を一覧して終了します。"),
              true},
};

// Qt's own options, which the application object takes from the command line: left to it.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue{"platform",
                                                               "platformpluginpath",
                                                               "platformtheme",
                                                               "plugin",
                                                               "qwindowgeometry",
                                                               "qwindowicon",
                                                               "qwindowtitle",
                                                               "display",
                                                               "geometry",
                                                               "style",
                                                               "stylesheet",
                                                               "session",
                                                               "name",
                                                               "title",
                                                               "visual",
                                                               "qmljsdebugger"};
// These take no value, so the parser skips the one word and leaves the next alone.
constexpr std::array<std::string_view, 5> kQtSwitches{"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};

// Converts by the view's length and reads the bytes as UTF-8, which the Japanese table texts need.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Expects the name without its dashes and compares it whole and case-sensitively: "eval" does not
// find "evaluate". The result points into the static table, so it stays valid; null means no such
// option.
const OptionRow* longOption(const QString& name) {
    for (const OptionRow& o : kOptions) {
        if (name == qs(o.name)) {
            return &o;
        }
    }
    return nullptr;
}

const OptionRow* shortOption(QChar c) {
    for (const OptionRow& o : kOptions) {
        // Rows without a short form hold 0, which is tested first so that a NUL character in the
        // argument cannot match them.
        if (o.shortName != 0 && c == QLatin1Char(o.shortName)) {
            return &o;
        }
    }
    return nullptr;
}

// A template on the length, so that the lists of 16 and of 5 names can share it.
template <size_t N> bool listed(const std::array<std::string_view, N>& names, const QString& n) {
    for (std::string_view name : names) {
        if (n == qs(name)) {
            return true;
        }
    }
    return false;
}

// A text of the options' table in the command line's language (the table's texts are literals,
// so their views end in a NUL).
QString shellText(std::string_view text) {
    return QCoreApplication::translate("CommandLine", text.data());
}

// The name column of the help, padded to the same width on a terminal, where a Japanese
// character takes two columns.
QString padded(const QString& names) {
    // In columns, "-h, --help" takes 10 and gets 26 spaces; "    --print-to <プリンター>" takes 17 + 2
    // * 5 = 27 and gets 9. Names that fill the column or overrun it still get one space, so the
    // description never touches them.
    constexpr int kWidth = 36;
    int width = 0;
    for (QChar c : names) {
        width += c.unicode() >= 0x1100 ? 2 : 1;
    }
    return names + QString(std::max(1, kWidth - width), QLatin1Char(' '));
}

QString helpText() {
    QString text = QCoreApplication::translate(
        "CommandLine", "使い方: vorla [オプション] [ファイル...]\n"
                       "コンクリート構造物耐久性照査　演習プログラム\n\nオプション:\n");
    for (const OptionRow& o : kOptions) {
        // Four spaces stand in for "-h, " so that the long names line up whether or not there is a
        // short one.
        QString names = o.shortName ? QStringLiteral("-%1, ").arg(QLatin1Char(o.shortName))
                                    : QStringLiteral("    ");
        names += QStringLiteral("--") + qs(o.name);
        if (!o.value.empty()) {
            names += QStringLiteral(" <") + shellText(o.value) + QLatin1Char('>');
        }
        text += QStringLiteral("  ") + padded(names) + shellText(o.help) + QLatin1Char('\n');
    }
    // The argument's name goes through padded() as well, which puts its description in the same
    // column as those of the options.
    text += QCoreApplication::translate("CommandLine",
                                        "\n引数:\n  %1 開く、または印刷する Vorla ファイル。\n\n"
                                        "終了状態: 0 すべての照査が OK、1 照査で誤りがあった、"
                                        "2 演習データか引数の誤り、または書き込みの失敗。\n"
                                        "項目の名前は vorla --list-fields が一覧します。\n")
                .arg(padded(QCoreApplication::translate("CommandLine", "ファイル")));
    return text + reliabilityHelpText();
}

QString versionMessage() {
    return QStringLiteral("Vorla Version %1 (%2)\n").arg(shortVersionText(), versionText());
}

// Starts from a fresh ShellCommand, so nothing collected before the fault reaches the caller along
// with the message.
ShellCommand invalid(const QString& item, const QString& text) {
    ShellCommand c;
    c.kind = ShellCommand::Invalid;
    c.message = errorText(item, text);
    return c;
}

} // namespace

// Makes a user's argument fit for a one-line message. Line breaks, tabs and invisible characters
// become escapes, and a backslash is doubled so that a typed "\n" differs from a real line break.
// An argument over 80 characters keeps 36 at either end: one of 100 shows 36, "…", 36 and its
// length, 100.
QString shownArgument(const QString& argument) {
    constexpr qsizetype kLongest = 80;
    constexpr qsizetype kKept = 36; // at either end of a shortened value
    QString shown;
    const auto escape = [&shown](QChar c) {
        switch (c.unicode()) {
        case '\n':
            shown += QStringLiteral("\\n");
            break;
        case '\r':
            shown += QStringLiteral("\\r");
            break;
        case '\t':
            shown += QStringLiteral("\\t");
            break;
        case '\\':
            shown += QStringLiteral("\\\\");
            break;
        default:
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
                shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                shown += c;
            }
        }
    };
    if (argument.size() <= kLongest) {
        for (QChar c : argument) {
            escape(c);
        }
        return shown;
    }
    // The argument is cut before it is escaped, so no escape is split in the middle. The two ends
    // cannot overlap, as 36 + 36 = 72 is below the 80 that leads here.
    for (QChar c : argument.first(kKept)) {
        escape(c);
    }
    shown += QStringLiteral("…");
    for (QChar c : argument.last(kKept)) {
        escape(c);
    }
    return shown + QCoreApplication::translate("CommandLine", " (%1 文字)").arg(argument.size());
}

QString errorText(const QString& item, const QString& text) {
    // The two-argument form of arg() fills both places in one pass, so a "%2" inside the user's
    // text is not taken for a placeholder.
    return QCoreApplication::translate("CommandLine", "エラー：%1: %2").arg(item, text);
}

QString noticeText(const QString& item, const QString& text) {
    return QCoreApplication::translate("CommandLine", "注意：%1: %2").arg(item, text);
}

QString unknownOptionText() {
    return QCoreApplication::translate(
        "CommandLine", "このオプションはありません。vorla --help がオプションを一覧します。");
}

QString missingValueText(const QString& option, const QString& valueName) {
    return QCoreApplication::translate("CommandLine", "値がありません: %1 <%2>")
        .arg(option, valueName);
}

QString noValueTakenText() {
    return QCoreApplication::translate("CommandLine", "このオプションは値を取りません。");
}

QString doubleDashText(const QString& name) {
    return QCoreApplication::translate("CommandLine", "オプションはダッシュ二つで始めます: --%1")
        .arg(name);
}

// The result is the fault, not the match: nullopt means that the value is accepted, and a text
// says which words are allowed. The comparison is exact, so "CSV" is refused where "csv" is
// listed.
std::optional<QString> notOneOfText(const QString& value,
                                    std::initializer_list<const char*> words) {
    QStringList names;
    for (const char* w : words) {
        if (value == QLatin1String(w)) {
            return std::nullopt;
        }
        names << QLatin1String(w);
    }
    return QCoreApplication::translate("CommandLine",
                                       "%1 はありません。%2 のどれかを指定してください。")
        .arg(shownArgument(value), names.join(QCoreApplication::translate("CommandLine", "、")));
}

QString jobsRangeText() {
    return QCoreApplication::translate("CommandLine", "1 から %1 までの整数を指定してください。")
        .arg(kMaxJobs);
}

// Takes the word without dashes and tells how many values follow it: 1 for "platform", 0 for
// "sync", -1 for a word that is not one of Qt's options.
int qtOptionValues(const QString& word) {
    if (listed(kQtOptionsWithValue, word)) {
        return 1;
    }
    return listed(kQtSwitches, word) ? 0 : -1;
}

// Faults in single words are reported as they are met, before any action is chosen: an unknown
// option gives Invalid even when --help stands beside it. Faults of combination wait until the
// whole line has been read, so the order of the options does not matter for them.
ShellCommand parseCommandLine(const QStringList& arguments, const QString& workingDirectory) {
    ShellCommand command;
    EvaluateRequest& request = command.evaluate;
    QStringList positional;
    bool help = false, version = false, print = false, printTo = false, evaluate = false,
         listFields = false;
    QString firstEvaluatorOption;
    int evaluateCount = 0;
    bool afterDashes = false;
    // Starts at 1 because the first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (afterDashes) {
            // Everything after "--" is a file; an option of the evaluator there would start
            // the window on a file of that name, which nobody means.
            const QString name =
                a.startsWith(QLatin1String("--")) ? a.mid(2).section('=', 0, 0) : QString();
            // So "-- --format=csv" is refused, while "-- --print" passes as a file name, because
            // --print is not an evaluator option.
            const OptionRow* o = name.isEmpty() ? nullptr : longOption(name);
            if (o != nullptr && o->evaluator) {
                return invalid(
                    shownArgument(a),
                    QCoreApplication::translate("CommandLine",
                                                "-- の後はファイルの名前だけです。オプションは -- "
                                                "の前に書いてください。"));
            }
            positional << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            afterDashes = true;
            continue;
        }
        // A lone "-" and an empty argument count as file names here, as does a word without a
        // dash.
        if (a.size() < 2 || !a.startsWith(QLatin1Char('-'))) {
            positional << a;
            continue;
        }
        const OptionRow* option = nullptr;
        // Kept apart from an empty string: "--output=" gives an empty value, whereas "--output"
        // gives none and takes the next word.
        std::optional<QString> joined; // the value after '='
        if (a.startsWith(QLatin1String("--"))) {
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            // Only the first '=' divides. In "--set=a=b" it is at index 5, so the name is the 3
            // characters from index 2, "set", and the value is "a=b". Without '=' the length of -1
            // takes the rest of the word.
            const QString name = a.mid(2, eq < 0 ? -1 : eq - 2);
            if (eq >= 0) {
                joined = a.mid(eq + 1);
            }
            option = longOption(name);
            if (option == nullptr &&
                (listed(kQtOptionsWithValue, name) || listed(kQtSwitches, name))) {
                // "--platform x" skips two words and "--platform=x" one; otherwise the value would
                // be taken for a file to open.
                if (listed(kQtOptionsWithValue, name) && !joined) {
                    ++i;
                }
                continue;
            }
        } else {
            const QString word = a.mid(1).section(QLatin1Char('='), 0, 0);
            // Qt's names are tried first with a single dash, so they do not end in the message
            // about two dashes below.
            if (listed(kQtOptionsWithValue, word) || listed(kQtSwitches, word)) {
                if (listed(kQtOptionsWithValue, word) && !a.contains(QLatin1Char('='))) {
                    ++i; // Qt's -platform NAME and the like
                }
                continue;
            }
            // Short options cannot be joined: "-hv" is no long name either and ends as unknown.
            // "-help" does match a long name, and the message then suggests "--help".
            if (a.size() == 2) {
                option = shortOption(a[1]);
            } else if (const OptionRow* o = longOption(word); o != nullptr) {
                return invalid(shownArgument(a), doubleDashText(qs(o->name)));
            }
        }
        if (option == nullptr) {
            return invalid(shownArgument(a), unknownOptionText());
        }
        // Messages name the long form even when the user typed the short one.
        const QString display = QStringLiteral("--") + qs(option->name);
        QString value;
        if (option->value.empty()) {
            if (joined) {
                return invalid(display, noValueTakenText());
            }
        } else if (joined) {
            value = *joined;
        } else if (i + 1 < arguments.size()) {
            // The next word is the value whatever it begins with, and advancing `i` keeps the loop
            // from reading it again as an option or a file.
            value = arguments[++i];
        } else {
            return invalid(display, missingValueText(display, shellText(option->value)));
        }
        // Remembers the first option that makes sense only beside --evaluate, for the check after
        // the loop; it cannot be judged here because --evaluate may come later.
        if (option->evaluator && option->id != Opt::Evaluate && option->id != Opt::ListFields &&
            firstEvaluatorOption.isEmpty()) {
            firstEvaluatorOption = display;
        }
        switch (option->id) {
        case Opt::Help:
            help = true;
            break;
        case Opt::Version:
            version = true;
            break;
        case Opt::Print:
            print = true;
            break;
        case Opt::PrintTo:
            printTo = true;
            command.printer = value;
            break;
        case Opt::Evaluate:
            evaluate = true;
            // A second --evaluate would overwrite the file name unnoticed, so the uses are counted
            // and checked after the loop.
            ++evaluateCount;
            request.file = value;
            break;
        case Opt::Set:
            // --set and --sweep gather all their values in the order given, unlike the options
            // with a single value, where the last one wins. Their contents are not examined here.
            request.sets << value;
            break;
        case Opt::Sweep:
            request.sweeps << value;
            break;
        case Opt::Format:
            if (std::optional<QString> bad = notOneOfText(value, {"csv", "json"})) {
                return invalid(display, *bad);
            }
            request.format = value;
            break;
        case Opt::Output:
            request.output = value;
            // Records that a file was asked for, separately from its name.
            request.toFile = true;
            break;
        case Opt::Precision:
            if (std::optional<QString> bad = notOneOfText(value, {"display", "full"})) {
                return invalid(display, *bad);
            }
            request.precision = value;
            break;
        case Opt::Header:
            if (std::optional<QString> bad =
                    notOneOfText(value, {"names", "units", "labels", "none"})) {
                return invalid(display, *bad);
            }
            request.header = value;
            break;
        case Opt::Bom:
            request.bom = true;
            break;
        case Opt::Jobs: {
            bool ok = false;
            const int jobs = value.toInt(&ok);
            // toInt() clears `ok` for an empty text, for trailing letters as in "4x" and for a
            // number too large for an int, so all of these get the same message as a number out of
            // range.
            if (!ok || jobs < 1 || jobs > kMaxJobs) {
                return invalid(display + QLatin1Char(' ') + shownArgument(value), jobsRangeText());
            }
            request.jobs = jobs;
            break;
        }
        case Opt::ListFields:
            listFields = true;
            break;
        }
    }

    // Help comes before version, and version before the field list. All three return ahead of the
    // combination checks, so "--help --print" shows the help although no file is given to print.
    if (help) {
        command.kind = ShellCommand::ShowHelp;
        command.message = helpText();
        return command;
    }
    if (version) {
        command.kind = ShellCommand::ShowVersion;
        command.message = versionMessage();
        return command;
    }
    if (listFields) {
        command.kind = ShellCommand::ListFields;
        return command;
    }
    if (evaluate) {
        // Catches both a repeated --evaluate and an empty name, as in "--evaluate=".
        if (evaluateCount != 1 || request.file.isEmpty()) {
            return invalid(
                QStringLiteral("--evaluate"),
                QCoreApplication::translate("CommandLine", "演習データを一つ指定してください。"));
        }
        if (!positional.isEmpty()) {
            return invalid(
                shownArgument(positional.constFirst()),
                QCoreApplication::translate(
                    "CommandLine", "余分な引数です。--evaluate は演習データ一つを照査します。"));
        }
        if (print || printTo) {
            return invalid(
                QStringLiteral("--evaluate"),
                QCoreApplication::translate("CommandLine", "--print と同時には指定できません。"));
        }
        command.kind = ShellCommand::Evaluate;
        return command;
    }
    // Reached only without --evaluate: "--format csv a.vrl" is refused here instead of opening the
    // file with the option ignored.
    if (!firstEvaluatorOption.isEmpty()) {
        return invalid(
            firstEvaluatorOption,
            QCoreApplication::translate("CommandLine", "--evaluate と共に使うオプションです。"));
    }

    const QDir base(workingDirectory);
    // The names are made absolute against the caller's directory, so they no longer depend on this
    // process's own: "../b.vrl" from "/work/a" becomes "/work/b.vrl".
    for (const QString& file : positional) {
        command.files << QDir::cleanPath(base.absoluteFilePath(file));
    }
    if (print && printTo) {
        return invalid(QStringLiteral("--print"),
                       QCoreApplication::translate(
                           "CommandLine", "--print と --print-to は同時に指定できません。"));
    }
    if ((print || printTo) && command.files.isEmpty()) {
        return invalid(
            print ? QStringLiteral("--print") : QStringLiteral("--print-to"),
            QCoreApplication::translate("CommandLine", "印刷するファイルを指定してください。"));
    }
    // The option can be present with an empty value, as in "--print-to=", which the check for a
    // missing value in the loop lets through.
    if (printTo && command.printer.isEmpty()) {
        return invalid(
            QStringLiteral("--print-to"),
            QCoreApplication::translate("CommandLine", "プリンターの名前を指定してください。"));
    }
    // Both print options give the same kind and differ in `printer`, which only --print-to sets.
    if (print || printTo) {
        command.kind = ShellCommand::FilePrint;
    } else {
        // Without a file the program starts on a new document; otherwise it opens the files in the
        // order given.
        command.kind = command.files.isEmpty() ? ShellCommand::FileNew : ShellCommand::FileOpen;
    }
    return command;
}

} // namespace vorla::app
