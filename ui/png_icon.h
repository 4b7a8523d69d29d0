// Icons from PNG files of the resources, decoded with libpng directly. Qt's image reader first
// lists and loads its image-format plugins to find one for a file, which costs more at
// start-up than decoding the few small icons of the main window.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QStringList>

namespace vorla::ui {

// A PNG file of the resources as an image; a null image when it cannot be read.
QImage decodePngResource(const QString& path);

// The width and height in a PNG file's header; an invalid size when it has none.
QSize pngResourceSize(const QString& path);

// An icon with one pixmap per file, each at its own size; files that cannot be read are left
// out. A file is decoded when a pixmap of its size is first asked for: the icons of menu
// commands and the larger sizes are mostly never drawn.
QIcon pngIcon(const QStringList& paths);

} // namespace vorla::ui
