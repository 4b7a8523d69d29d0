// Translating the core's texts through the application's translators.
#include "ui/translation.h"

#include "ui/qt_text.h"

#include <QByteArray>
#include <QCoreApplication>

namespace vorla::ui {

QString translated(const char* context, std::string_view source) {
    // The catalogue is keyed by the UTF-8 bytes of the source; a view is not NUL-terminated.
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    return QCoreApplication::translate(context, key.constData());
}

TextTranslation textTranslation(const char* context) {
    return [context](std::string_view text) { return translated(context, text).toStdString(); };
}

QString translated(const Message& message) {
    return qs(messageText(
        message, [](std::string_view text) { return translated("Message", text).toStdString(); }));
}

} // namespace vorla::ui
