// PDF and CSV of the calculation sheet, each written whole or not at all.
#include "app/sheet_export.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace vorla::app {

namespace {

// QSaveFile writes to a temporary file, and only its commit() puts that file in place of `path`,
// so this is the one step at which the target changes. It also returns false when an earlier write
// on the file failed. `error` may be null.
bool commit(QSaveFile& file, const QString& path, QString* error) {
    if (!file.commit()) {
        if (error) {
            *error = exportErrorText(path, file.errorString());
        }
        return false;
    }
    return true;
}

// There is no Text flag, so bytes reach the file unchanged, with no line-end conversion.
bool openFor(QSaveFile& file, const QString& path, QString* error) {
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) {
            *error = exportErrorText(path, file.errorString());
        }
        return false;
    }
    return true;
}

} // namespace

// The two-argument arg() fills both places in one pass, so a "%2" inside the path is not taken for
// a placeholder.
QString exportErrorText(const QString& path, const QString& reason) {
    return QStringLiteral("ファイル「%1」に書き込めませんでした。\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool writeSheetPdf(const QString& path, const CalcSheet& sheet, const SheetHeading& heading,
                   const SheetFigures& figures, QString* error) {
    QSaveFile file(path);
    if (!openFor(file, path, error)) {
        return false;
    }
    {
        // The writer lives in an inner scope because its destructor must run before commit()
        // closes the device.
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
        pdf.setResolution(600);
        pdf.setTitle(QStringLiteral("計算書 - ") + heading.document);
        pdf.setCreator(QStringLiteral("Vorla"));
        // Zero pages means that painting could not begin; an empty sheet still gives one page.
        if (paintSheetPages(pdf, sheet, heading, figures) == 0) {
            file.cancelWriting();
            if (error) {
                *error = exportErrorText(path, QStringLiteral("PDF を作成できませんでした。"));
            }
            return false;
        }
    } // the writer finishes the file here
    return commit(file, path, error);
}

bool writeSheetCsv(const QString& path, const std::string& csv, QString* error) {
    QSaveFile file(path);
    if (!openFor(file, path, error)) {
        return false;
    }
    const auto size = static_cast<qint64>(csv.size());
    if (file.write(csv.data(), size) != size) {
        // The reason is copied before cancelWriting(), which sets an error state of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        if (error) {
            *error = exportErrorText(path, reason);
        }
        return false;
    }
    return commit(file, path, error);
}

} // namespace vorla::app
