// The program's own icons from its resources: the application icon, the document icon and the
// tool bar icons, each at 16 and 32 pixels (the larger for screens with a pixel ratio of 2).
#pragma once

#include <QIcon>
#include <QString>

namespace vorla::app {

// Makes the program's resources (icons, help pages) available; safe to call more than once.
void registerResources();

QIcon applicationIcon();
// A tool bar icon by name, e.g. "file-new".
QIcon commandIcon(const QString& name);

} // namespace vorla::app
