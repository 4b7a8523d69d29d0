// The one message-box service of the program: a modal box owned by the main window with one
// OK button, the stop icon or the exclamation icon by the MessageStyle.
#pragma once

#include "record/screen.h"

#include <QPointer>
#include <QWidget>

namespace vorla::ui {

class QtMessageService : public MessageService {
  public:
    explicit QtMessageService(QWidget* owner) : owner_(owner) {}
    void showMessage(std::string_view text, std::string_view caption, MessageStyle style) override;
    void showTemplateMessage(const Message& message, std::string_view caption,
                             MessageStyle style) override;

  private:
    void showBox(const QString& text, const QString& caption, MessageStyle style);
    QPointer<QWidget> owner_;
};

} // namespace vorla::ui
