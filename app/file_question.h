// The file dialog of the program's Open, Save and export commands: where it starts, what it
// offers, and the folder it remembers for the next question.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vorla::app {

struct FileQuestion {
    QString title;
    bool save = false;     // Save: any name; Open: an existing file
    QStringList filters;   // the name filters, the first one chosen
    QString defaultSuffix; // added by the dialog to a name without one; empty for none
    QString current;       // the file open now: the dialog starts in its folder and Save offers it
    QString suggestedName; // what Save offers while no file is open
};

// Asks for a file; empty when cancelled. The dialog starts in the current file's folder, else
// in lastDirectory, else in the home folder; lastDirectory keeps the chosen file's folder.
QString askFileName(QWidget* parent, const FileQuestion& question, QString& lastDirectory);

} // namespace vorla::app
