// Icons from PNG files of the resources, decoded with libpng directly. Qt's image reader first
// lists and loads its image-format plugins to find one for a file, which costs more at
// start-up than decoding the few small icons of the main window.
#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>

namespace vorla::ui {

// A PNG file of the resources as an image; a null image when it cannot be read.
QImage decodePngResource(const QString& path);

// An icon with one pixmap per file, each at its own size; files that cannot be read are left
// out.
QIcon pngIcon(const QStringList& paths);

} // namespace vorla::ui
