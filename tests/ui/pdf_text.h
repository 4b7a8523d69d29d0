// Reading back what the program printed: the output of a poppler tool (pdftotext, pdfinfo...)
// and texts compared without their blanks.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vorla::testing {

// Output of a poppler tool, or a null string when it cannot run.
inline QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text without any blank, so that the layout of the extraction does not matter.
inline QString squeezed(QString text) {
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
    return text;
}

} // namespace vorla::testing
