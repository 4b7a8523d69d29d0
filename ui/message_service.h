// The one message-box service of the program: a modal box owned by the main window with one
// OK button, the stop icon for style 0x10 and the exclamation icon for 0x30.
#pragma once

#include "sequencing/screen.h"

#include <QPointer>
#include <QWidget>

namespace vorla::ui {

class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* owner) : owner_(owner) {}
    void showMessage(std::string_view text, std::string_view caption, int style) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace vorla::ui
