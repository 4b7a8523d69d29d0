// Finds and loads the chart plugin, once, when a chart is first needed: next to the installed
// program (its library folder) or in the build tree it was built in.
#pragma once

#include "ui/chart_backend.h"

#include <QString>
#include <QStringList>

namespace vorla::ui {

// The folders searched, in order: the installed layout relative to the program, then the
// build tree's plugin folder.
QStringList chartPluginFolders();

// The loaded backend, or null with the reason in *error (the plugin is missing or broken).
ChartBackend* chartBackend(QString* error = nullptr);

// Whether the plugin has been loaded in this process (it is not, at start-up).
bool chartPluginLoaded();

} // namespace vorla::ui
