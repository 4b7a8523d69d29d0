// Message boxes of the steps and of the data exchange.
#include "ui/message_service.h"

#include "ui/form_font.h"
#include "ui/qt_text.h"
#include "ui/step_window.h"
#include "ui/translation.h"

#include <QMessageBox>

namespace vorla::ui {

void QtMessageService::showMessage(std::string_view text, std::string_view caption,
                                   MessageStyle style) {
    showBox(translated("Message", text), translated("Message", caption), style);
}

void QtMessageService::showTemplateMessage(const Message& message, std::string_view caption,
                                           MessageStyle style) {
    showBox(translated(message), translated("Message", caption), style);
}

void QtMessageService::showBox(const QString& text, const QString& caption, MessageStyle style) {
    const QMessageBox::Icon icon =
        style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner_);
    box.setFont(formFont());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // A step window between two forms shows nothing: it goes before the box comes.
    StepWindow::hideIdleWindows();
    box.exec();
}

} // namespace vorla::ui
