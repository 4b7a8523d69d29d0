// The step form's side of the data exchange: the texts of its entries, the pressed button of
// a group, the ticks of its check boxes, and the states the core form's rules set.
#include "ui/step_dialog.h"

#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

namespace vorla::ui {

std::string StepDialog::entryText(int controlId) const {
    const QLineEdit* e = entry(controlId);
    return e ? e->text().toStdString() : std::string();
}

int StepDialog::pressedButton(const FieldBinding& group) const {
    for (std::size_t i = 0; i < group.buttonIds.size(); ++i) {
        const QAbstractButton* b = button(group.buttonIds[i]);
        if (b && b->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool StepDialog::isTicked(const FieldBinding& box) const {
    return isChecked(box.controlId);
}

void StepDialog::setEntryText(int controlId, std::string_view text) {
    if (QLineEdit* e = entry(controlId)) {
        e->setText(qs(text));
    }
}

void StepDialog::tick(const FieldBinding& box, bool ticked) {
    if (QAbstractButton* b = button(box.controlId)) {
        b->setChecked(ticked);
    }
}

void StepDialog::enable(int controlId, bool enabled) {
    if (QWidget* w = control(controlId)) {
        w->setEnabled(enabled);
    }
}

void StepDialog::setReadOnly(int controlId, bool readOnly) {
    if (QLineEdit* e = entry(controlId)) {
        e->setReadOnly(readOnly);
    }
}

bool StepDialog::isChecked(int controlId) const {
    const QAbstractButton* b = button(controlId);
    return b && b->isChecked();
}

void StepDialog::setText(int controlId, std::string_view text) {
    if (QLineEdit* e = entry(controlId)) {
        e->setText(qs(text));
    } else if (auto* label = qobject_cast<QLabel*>(control(controlId))) {
        label->setText(translated("StepForm", text)); // a heading the core form chose
    }
}

void StepDialog::pressButton(const FieldBinding& group, int index) {
    QButtonGroup* owner = nullptr;
    if (!group.buttonIds.empty()) {
        if (QAbstractButton* first = button(group.buttonIds.front())) {
            owner = first->group();
        }
    }
    // An exclusive group cannot be emptied by unchecking its pressed button.
    if (owner) {
        owner->setExclusive(false);
    }
    for (std::size_t i = 0; i < group.buttonIds.size(); ++i) {
        if (QAbstractButton* b = button(group.buttonIds[i])) {
            b->setChecked(static_cast<int>(i) == index);
        }
    }
    if (owner) {
        owner->setExclusive(true);
        updateTabStops(owner);
    }
}

} // namespace vorla::ui
