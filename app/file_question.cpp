// The file dialog of the program's Open, Save and export commands.
#include "app/file_question.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vorla::app {

// Runs one modal file dialog for both opening and saving, set up from the question, and returns
// the chosen path or an empty string. The caller owns lastDirectory and passes it again next time,
// which is how the folder carries over between questions.
QString askFileName(QWidget* parent, const FileQuestion& question, QString& lastDirectory) {
    QFileDialog dialog(parent, question.title);
    dialog.setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(question.filters);
    if (!question.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(question.defaultSuffix);
    }
    const QString& current = question.current;
    QString directory = current.isEmpty() ? lastDirectory : QFileInfo(current).absolutePath();
    if (directory.isEmpty()) {
        directory = QDir::homePath();
    }
    dialog.setDirectory(directory);
    if (question.save) {
        // With /data/a.json open, Save starts in /data and offers a.json.
        dialog.selectFile(current.isEmpty() ? question.suggestedName
                                            : QFileInfo(current).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // Reached only after a choice, so a cancelled dialog leaves the remembered folder alone.
    lastDirectory = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace vorla::app
