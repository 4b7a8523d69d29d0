// The program run as a user starts it from a shell without a display: neither a display nor a
// platform plug-in to fall back on. What it wrote, and its exit status (-1 when it crashed or
// did not end in time and was killed).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vorla::testing {

struct ProgramRun {
    int status = -1;
    QByteArray out, err;
};

inline ProgramRun runProgram(const QStringList& arguments, int msecs = 120000) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        env.remove(QLatin1String(name));
    }
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VORLA_EXECUTABLE), arguments);
    if (!program.waitForFinished(msecs)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace vorla::testing
