// What the window manager may do with the program's fixed dialogs (step forms, the version
// box, message boxes): move and close them, nothing else. Qt marks them as dialogs, but its
// Motif hints always allow resizing, which lets a window manager offer maximise on a form of
// fixed size; the hints are put right on X11 once such a dialog is shown. A window manager
// may still offer minimise (some ignore the hint); CMainFrame brings a minimised modal form
// back when the main window is activated.
#pragma once

class QObject;
class QWidget;

namespace vorla::ui {

// Whether the window is a dialog the user can neither resize, minimise nor maximise.
bool isFixedDialog(const QWidget* window);

// Sets the X11 Motif hints of a shown fixed dialog: move and close only. Does nothing on other
// platforms, or for other windows.
void restrictWindowActions(QWidget* window);

// Applies restrictWindowActions to every fixed dialog the application shows.
void installWindowActionRules(QObject* application);

} // namespace vorla::ui
