// Loading of the chart plugin.
#include "ui/chart_plugin_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace vorla::ui {

namespace {

// Finds the chart module's file, loads it through QPluginLoader and hands out its ChartBackend.
// The first call of chartBackend makes the one attempt of the process. Its outcome, a backend or
// an error text, stays in a function-local static that later calls and chartPluginLoaded only
// read.
const QString kPluginFile = QStringLiteral("vorla_charts.so");

struct LoadedPlugin {
    bool tried = false;
    ChartBackend* backend = nullptr;
    QString error;
};

LoadedPlugin& loaded() {
    static LoadedPlugin plugin;
    return plugin;
}

} // namespace

QStringList chartPluginFolders() {
    return {
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QStringLiteral(VORLA_PLUGIN_RELATIVE_DIR)),
        QStringLiteral(VORLA_BUILD_PLUGIN_DIR),
    };
}

ChartBackend* chartBackend(QString* error) {
    LoadedPlugin& plugin = loaded();
    if (!plugin.tried) {
        // Set before the search, so that a failed attempt is remembered as well and not repeated
        // at each call.
        plugin.tried = true;
        QString file;
        for (const QString& folder : chartPluginFolders()) {
            const QFileInfo candidate(QDir(folder).filePath(kPluginFile));
            if (candidate.isFile()) {
                file = candidate.absoluteFilePath();
                break;
            }
        }
        if (file.isEmpty()) {
            plugin.error =
                QCoreApplication::translate("ChartPlugin",
                                            "グラフのモジュール %1 が見つかりません（%2）。")
                    .arg(kPluginFile, chartPluginFolders().join(
                                          QCoreApplication::translate("ChartPlugin", "、")));
        } else {
            // The loader stays loaded for the life of the program, as the canvases it made do.
            auto* loader = new QPluginLoader(file, QCoreApplication::instance());
            // Null both when the library cannot be loaded and when its root object does not
            // implement the ChartBackend interface.
            plugin.backend = qobject_cast<ChartBackend*>(loader->instance());
            if (!plugin.backend) {
                plugin.error = QCoreApplication::translate("ChartPlugin",
                                                           "グラフのモジュールを読み込めません：%1")
                                   .arg(loader->errorString());
            }
        }
    }
    // Written on every call: after a successful load the caller's string becomes empty.
    if (error) {
        *error = plugin.error;
    }
    return plugin.backend;
}

// Never starts a load itself: false before the first chartBackend call and after a failed one.
bool chartPluginLoaded() {
    return loaded().backend != nullptr;
}

} // namespace vorla::ui
