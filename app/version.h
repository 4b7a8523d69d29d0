// The program's version, from the CMake project version: the full number ("1.0.0.3") for the
// command line, the exercise files and the application object, and major.minor ("1.0") as the
// version box names it.
#pragma once

#include <QString>

namespace vorla::app {

inline QString versionText() {
    return QStringLiteral(VORLA_VERSION_TEXT);
}

inline QString shortVersionText() {
    return QStringLiteral(VORLA_VERSION_SHORT);
}

} // namespace vorla::app
