// The program run as a user starts it from a shell without a display: neither a display nor a
// platform plug-in to fall back on. What it wrote, and its exit status (-1 when it crashed or
// did not end in time and was killed); the same in a locale of the test's choice.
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

// The program run with the messages' locale `locale`, as from a shell without a display: what
// it wrote as text.
struct LocaleRun {
    int status = -1;
    QString out, err;
};

inline LocaleRun runInLocale(const char* locale, const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANG", "LC_MESSAGES", "LANGUAGE"}) {
        env.remove(QLatin1String(name));
    }
    env.insert(QStringLiteral("LC_ALL"), QLatin1String(locale));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VORLA_EXECUTABLE), arguments);
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace vorla::testing
