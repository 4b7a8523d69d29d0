// Command-line parsing with Qt's parser, so that the usual forms (--opt=value, --) work.
#include "app/command_line.h"

#include "app/evaluate_command.h"
#include "app/version.h"

#include <QCommandLineParser>
#include <QDir>

namespace vorla::app {

// Turns the arguments into a ShellCommand and leaves acting on it to the caller. The checks run in
// a fixed order: a parse error comes first, then help, then version, and only then the files and
// print options, so "--help" wins over a wrong print request. Problems come back as Invalid with a
// message.
ShellCommand parseCommandLine(const QStringList& arguments, const QString& workingDirectory) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("コンクリート構造物耐久性照査　演習プログラム"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示して終了します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示して終了します。"));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QStringLiteral("ファイルを既定のプリンターに印刷して終了します。"));
    const QCommandLineOption printTo(
        QStringLiteral("print-to"),
        QStringLiteral("ファイルを指定のプリンターに印刷して終了します。"),
        QStringLiteral("プリンター"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(print);
    parser.addOption(printTo);
    // Declared here too, so that the help text lists them; their values are not read in this
    // function.
    addEvaluateOptions(parser); // run from main() before the application exists
    parser.addPositionalArgument(QStringLiteral("ファイル"),
                                 QStringLiteral("開く、または印刷する Vorla ファイル。"),
                                 QStringLiteral("[ファイル...]"));

    ShellCommand command;
    // parse() reports errors to the caller, whereas process() would show them and end the program
    // itself.
    if (!parser.parse(arguments)) {
        command.kind = ShellCommand::Invalid;
        command.message = parser.errorText();
        return command;
    }
    if (parser.isSet(help)) {
        command.kind = ShellCommand::ShowHelp;
        command.message = parser.helpText();
        return command;
    }
    if (parser.isSet(version)) {
        command.kind = ShellCommand::ShowVersion;
        command.message =
            QStringLiteral("Vorla Version %1 (%2)\n").arg(shortVersionText(), versionText());
        return command;
    }
    const QDir base(workingDirectory);
    for (const QString& file : parser.positionalArguments()) {
        // Relative to "/work/a", "../b/x.vrl" becomes "/work/b/x.vrl"; an absolute path keeps its
        // place.
        command.files << QDir::cleanPath(base.absoluteFilePath(file));
    }
    const bool printing = parser.isSet(print) || parser.isSet(printTo);
    if (parser.isSet(print) && parser.isSet(printTo)) {
        command.kind = ShellCommand::Invalid;
        command.message = QStringLiteral("--print と --print-to は同時に指定できません。");
    } else if (printing && command.files.isEmpty()) {
        command.kind = ShellCommand::Invalid;
        command.message = QStringLiteral("印刷するファイルを指定してください。");
    } else if (printing) {
        command.kind = ShellCommand::FilePrint;
        // Empty for plain --print, which means the default printer. An empty name given with
        // --print-to is therefore refused below, or it would silently print on the default one.
        command.printer = parser.value(printTo);
        if (parser.isSet(printTo) && command.printer.isEmpty()) {
            command.kind = ShellCommand::Invalid;
            command.message = QStringLiteral("プリンターの名前を指定してください。");
        }
    } else {
        command.kind = command.files.isEmpty() ? ShellCommand::FileNew : ShellCommand::FileOpen;
    }
    return command;
}

} // namespace vorla::app
