// Generic form for steps whose own form is not built yet.
#include "ui/placeholder_step_dlg.h"

#include "ui/form_font.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorla::ui {

namespace {

// Stands between the widgets and the data exchange: fillFields writes through the sink half,
// readFields reads through the source half. Both maps are keyed by control id and hold plain
// pointers to widgets the dialog owns.
class Fields : public FieldSource, public FieldSink {
public:
    QMap<int, QLineEdit*> edits;
    QMap<int, QButtonGroup*> groups;

    std::string entryText(int id) const override {
        QLineEdit* e = edits.value(id);
        // An id without an entry reads as empty text. The string is UTF-8, the encoding
        // setEntryText expects.
        return e ? e->text().toStdString() : std::string();
    }
    int pressedButton(const FieldBinding& g) const override {
        QButtonGroup* group = groups.value(g.controlId);
        // checkedId() is also -1 when no button is checked, so a missing group and an unanswered
        // one read the same.
        return group ? group->checkedId() : -1;
    }
    void setEntryText(int id, std::string_view text) override {
        if (QLineEdit* e = edits.value(id)) {
            e->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        }
    }
    void pressButton(const FieldBinding& g, int index) override {
        if (QButtonGroup* group = groups.value(g.controlId)) {
            // An index with no button leaves the group as it was.
            if (QAbstractButton* b = group->button(index)) {
                b->setChecked(true);
            }
        }
    }
};

} // namespace

int showPlaceholderForm(QWidget* owner, MessageService& messages, StepForm& form,
                        const QString& title, bool hasBack) {
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setFont(formFont());
    auto* layout = new QVBoxLayout(&dialog);
    auto* fieldsLayout = new QFormLayout;
    layout->addLayout(fieldsLayout);

    Fields fields;
    const std::vector<FieldBinding> bindings = form.bindings();
    for (const FieldBinding& b : bindings) {
        if (b.kind == FieldKind::ButtonGroup) {
            auto* group = new QButtonGroup(&dialog);
            auto* row = new QHBoxLayout;
            for (std::size_t i = 0; i < b.buttonIds.size(); ++i) {
                auto* radio = new QRadioButton(QString::number(b.buttonIds[i]), &dialog);
                // The button's id in the group is its position, not its control id: with buttonIds
                // {1201, 1202}, checking the second makes pressedButton return 1.
                group->addButton(radio, static_cast<int>(i));
                row->addWidget(radio);
            }
            fieldsLayout->addRow(QString::number(b.controlId), row);
            fields.groups.insert(b.controlId, group);
        } else {
            auto* edit = new QLineEdit(&dialog);
            fieldsLayout->addRow(QString::number(b.controlId), edit);
            fields.edits.insert(b.controlId, edit);
        }
    }
    // Has to follow the loop, since the setters silently skip ids that have no widget yet.
    fillFields(bindings, fields);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton* back = hasBack ? new QPushButton(QStringLiteral("戻る（&B）"), &dialog) : nullptr;
    auto* abort = new QPushButton(QStringLiteral("中断"), &dialog);
    auto* next = new QPushButton(QStringLiteral("次へ(&N)"), &dialog);
    if (back) {
        buttons->addWidget(back);
    }
    buttons->addWidget(abort);
    buttons->addWidget(next);
    next->setDefault(true);

    // Next stays on the form when the exchange fails; Back shows the same message but closes all
    // the same.
    const auto read = [&](bool goBack) {
        const auto failure = readFields(form.bindings(), fields);
        if (failure) {
            messages.showMessage(failure->message, kExchangeCaption, kExchangeStyle);
            if (!goBack) {
                // A failure in a button group finds no line edit here, so the form stays open and
                // the focus does not move.
                if (QLineEdit* e = fields.edits.value(failure->controlId)) {
                    e->setFocus();
                    e->selectAll();
                }
                return;
            }
        }
        if (goBack) {
            // Back and Next both end in accept() and return kDialogAccepted; this flag is what
            // tells the caller which was pressed.
            form.backRequested = 1;
        }
        dialog.accept();
    };
    // Capturing locals by reference works because exec() below blocks until the dialog closes,
    // while they are still alive.
    QObject::connect(next, &QPushButton::clicked, &dialog, [&] { read(false); });
    if (back) {
        QObject::connect(back, &QPushButton::clicked, &dialog, [&] { read(true); });
    }
    // Abort goes round read(), so the entries are neither checked nor stored in the form.
    QObject::connect(abort, &QPushButton::clicked, &dialog, &QDialog::reject);
    return dialog.exec() == QDialog::Accepted ? kDialogAccepted : kDialogCancelled;
}

} // namespace vorla::ui
