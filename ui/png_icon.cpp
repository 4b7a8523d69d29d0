// PNG decoding of resource files into images and icons.
#include "ui/png_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <png.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vorla::ui {

namespace {

// The icon engine of pngIcon(): it knows each file's size from its header and decodes a file
// when a pixmap is first wanted that the file gives. The decoded files go to an ordinary icon
// (Qt's pixmap engine), which scales them and makes the disabled and active looks. Qt's engine
// picks, among the sizes it holds, the smallest one at least as large as the size asked for,
// else the largest: the file handed over for a size is the one it would pick among all the
// files, so every pixmap is the one an icon holding all of them gives.
class LazyPngIconEngine : public QIconEngine {
  public:
    explicit LazyPngIconEngine(const QStringList& paths) {
        for (const QString& path : paths) {
            const QSize size = pngResourceSize(path);
            if (size.isValid() && !size.isEmpty()) {
                files_.push_back({path, size});
            }
        }
    }

    QIconEngine* clone() const override { return new LazyPngIconEngine(*this); }
    QString key() const override { return QStringLiteral("VorlaLazyPng"); }
    bool isNull() override { return files_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const File& file : files_) {
                sizes << file.size;
            }
        }
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const File* file = best(size);
        if (!file) {
            return {};
        }
        QSize actual = file->size;
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }
    // `size` in device pixels, as Qt's own engines take it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        while (File* file = best(size)) {
            if (file->state == File::Loaded) {
                break;
            }
            const QImage image = decodePngResource(file->path);
            file->state = image.isNull() ? File::Unreadable : File::Loaded;
            if (!image.isNull()) {
                decoded_.addPixmap(QPixmap::fromImage(image));
            }
        }
        return decoded_.pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

  private:
    struct File {
        enum State { Waiting, Loaded, Unreadable };
        QString path;
        QSize size;
        State state = Waiting;
    };

    // Qt's choice for `size` among the files not found unreadable.
    File* best(const QSize& size) {
        const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
        const qint64 wanted = area(size);
        File* chosen = nullptr;
        for (File& file : files_) {
            if (file.state == File::Unreadable) {
                continue;
            }
            if (!chosen) {
                chosen = &file;
                continue;
            }
            const qint64 a = area(chosen->size);
            const qint64 b = area(file.size);
            const bool better =
                std::max(a, b) >= wanted ? b >= wanted && (a < wanted || b < a) : b > a;
            if (better) {
                chosen = &file;
            }
        }
        return chosen;
    }

    std::vector<File> files_;
    QIcon decoded_;
};

} // namespace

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

QSize pngResourceSize(const QString& path) {
    // The signature, then the IHDR chunk: its length, its type, the width and the height as
    // big-endian 32-bit numbers.
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const QByteArray data = QResource(path).uncompressedData();
    if (data.size() < 24 || std::memcmp(data.constData(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(data.constData() + 12, "IHDR", 4) != 0) {
        return {};
    }
    const auto number = [&data](int at) {
        quint32 n = 0;
        for (int i = 0; i < 4; ++i) {
            n = (n << 8) | static_cast<unsigned char>(data[at + i]);
        }
        return n;
    };
    const quint32 width = number(16);
    const quint32 height = number(20);
    if (width == 0 || height == 0 || width > 4096 || height > 4096) {
        return {};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

QIcon pngIcon(const QStringList& paths) {
    auto* engine = new LazyPngIconEngine(paths);
    if (engine->isNull()) {
        delete engine;
        return {};
    }
    return QIcon(engine);
}

} // namespace vorla::ui
