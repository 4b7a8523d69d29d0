// Icons drawn for the program (sources in app/resources/icons/src), loaded from the resources
// without Qt's image reader (see ui/png_icon.h).
#include "app/app_icons.h"

#include "ui/png_icon.h"

// The resources live in a static library: their registration is called for explicitly, at
// global scope as the resource compiler's initialiser requires.
static void initVorlaResources() {
    Q_INIT_RESOURCE(vorla);
}

namespace vorla::app {

namespace {

QIcon iconAt(const QString& name, std::initializer_list<int> sizes) {
    registerResources();
    QStringList files;
    for (int size : sizes) {
        files << QStringLiteral(":/vorla/icons/%1-%2.png").arg(name).arg(size);
    }
    return ui::pngIcon(files);
}

} // namespace

void registerResources() {
    static const bool registered = (initVorlaResources(), true);
    (void)registered;
}

QIcon applicationIcon() {
    static const QIcon icon = iconAt(QStringLiteral("vorla"), {16, 32, 48});
    return icon;
}
QIcon commandIcon(const QString& name) {
    return iconAt(name, {16, 32});
}

} // namespace vorla::app
