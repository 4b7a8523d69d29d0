// The program: the command line is read first, with no GUI object, so that the help, the
// version, every fault of the command line and the evaluator need no display; the
// application object's start-up and the event loop follow only when the window is wanted.
#include "app/command_line.h"
#include "app/evaluate_command.h"
#include "app/reliability_command.h"
#include "app/shell_language.h"
#include "app/vorla_app.h"

#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

// The help and the version on standard output; a failed write (a full disk, a closed
// output) is a fault of its own.
int printText(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
            static_cast<size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "vorla: %s\n",
                     vorla::app::standardOutputFailure().toUtf8().constData());
        return vorla::app::kEvaluateBadInput;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // The command line speaks the locale's language; the window chooses its own.
    vorla::app::ShellLanguage language(argc, argv);
    if (vorla::app::wantsReliability(arguments)) {
        return vorla::app::runReliability(arguments, stdout, stderr);
    }
    using vorla::app::ShellCommand;
    const ShellCommand command = vorla::app::parseCommandLine(arguments, QDir::currentPath());
    switch (command.kind) {
    case ShellCommand::ShowHelp:
    case ShellCommand::ShowVersion:
        return printText(command.message);
    case ShellCommand::Invalid:
        std::fprintf(stderr, "vorla: %s\n", command.message.toUtf8().constData());
        return vorla::app::kEvaluateBadInput;
    case ShellCommand::Evaluate:
        return vorla::app::runEvaluation(command.evaluate, stdout, stderr);
    case ShellCommand::ListFields:
        return vorla::app::listFields(stdout, stderr);
    case ShellCommand::FileNew:
    case ShellCommand::FileOpen:
    case ShellCommand::FilePrint:
        break;
    }
    language.release();
    vorla::app::CVorlaApp app(argc, argv);
    if (!app.initInstance()) {
        return app.exitCode();
    }
    return app.exec();
}
