// The program: the evaluator of exercise files when asked for, before any GUI object exists
// (it needs no display); else the application object's start-up, then the event loop until
// the main window is closed.
#include "app/evaluate_command.h"
#include "app/reliability_command.h"
#include "app/vorla_app.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (vorla::app::wantsReliability(arguments)) {
        return vorla::app::runReliability(arguments, stdout, stderr);
    }
    if (vorla::app::wantsEvaluation(arguments)) {
        return vorla::app::runEvaluation(arguments, stdout, stderr);
    }
    vorla::app::CVorlaApp app(argc, argv);
    if (!app.initInstance()) {
        return app.exitCode();
    }
    return app.exec();
}
