// PNG decoding of resource files into images and icons.
#include "ui/png_icon.h"

#include <QPixmap>
#include <QResource>

#include <png.h>

namespace vorla::ui {

QImage decodePngResource(const QString& path) {
    const QByteArray data = QResource(path).uncompressedData();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (data.isEmpty() || !png_image_begin_read_from_memory(&png, data.constData(),
                                                            static_cast<size_t>(data.size()))) {
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 QImage::Format_RGBA8888);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

QIcon pngIcon(const QStringList& paths) {
    QIcon icon;
    for (const QString& path : paths) {
        const QImage image = decodePngResource(path);
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

} // namespace vorla::ui
