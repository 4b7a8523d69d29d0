// Result form: layout from the box table in dialog units of the form font, refresh, Start, End.
#include "ui/vorla_view.h"

#include "sequencing/result_boxes.h"
#include "sequencing/step_sequencer.h"
#include "sequencing/step_tree_items.h"
#include "ui/accessibility.h"
#include "ui/form_font.h"
#include "ui/message_service.h"
#include "ui/result_form_widget.h"
#include "ui/step_form_factory.h"
#include "ui/step_tree_widget.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vorla::ui {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The form's dialog units, widened where this desktop's face draws a label or a panel title
// wider than its rect, so that no text of the form is clipped; the proportions stay.
DialogUnits fittedUnits() {
    const QFont font = formFont();
    const QFontMetrics metrics(font);
    const int padding = 6; // label border and a little air on each side
    int baseX = 0;
    for (const BoxRow& box : kResultBoxes) {
        baseX = std::max(baseX,
                         DialogUnits::baseXToFit(metrics.horizontalAdvance(qs(box.label)) + padding,
                                                 box.labelRect.width));
    }
    for (const PanelRow& panel : kResultPanels) {
        baseX = std::max(
            baseX, DialogUnits::baseXToFit(metrics.horizontalAdvance(qs(panel.title)) + 2 * padding,
                                           panel.rect.width));
    }
    return DialogUnits(font, baseX);
}

} // namespace

CVorlaView::CVorlaView(QWidget* parent) : QScrollArea(parent), units_(fittedUnits()) {
    installAccessibility();
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    buildForm();
}

CVorlaView::~CVorlaView() = default;

void CVorlaView::buildForm() {
    form_ = new ResultFormWidget;
    form_->setFont(formFont());
    form_->setFixedSize(units_.size(kResultFormSize.width, kResultFormSize.height));

    // Tab order follows the order of creation: tree, Start, End, then the panels' boxes.
    tree_ = new StepTreeWidget(form_);
    tree_->setGeometry(units_.rect(kStepTreeRect));

    start_ = new QPushButton(QStringLiteral("開始（&S）"), form_);
    start_->setGeometry(units_.rect(kStartButtonRect));
    connect(start_, &QPushButton::clicked, this, &CVorlaView::onStart);
    end_ = new QPushButton(QStringLiteral("終了"), form_);
    end_->setGeometry(units_.rect(kEndButtonRect));
    connect(end_, &QPushButton::clicked, this, &CVorlaView::onEnd);

    // The panels and the labels are painted by the form, under the boxes.
    for (const PanelRow& spec : kResultPanels) {
        panels_.push_back(form_->addPanel(qs(spec.title), units_.rect(spec.rect)));
    }
    for (const BoxRow& spec : kResultBoxes) {
        PaintedItem* label = form_->addLabel(qs(spec.label), units_.rect(spec.labelRect));

        auto* edit = new QLineEdit(form_);
        edit->setGeometry(units_.rect(spec.boxRect));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setTextMargins(1, 0, 1, 0);
        edit->setObjectName(QStringLiteral("box%1").arg(toInt(spec.id)));
        const QString panelTitle = qs(kResultPanels[spec.panel].title);
        edit->setAccessibleName(panelTitle + QStringLiteral(" ") + qs(spec.label));
        if (spec.id == kHiddenBox) {
            label->setHidden(true);
            edit->hide();
        }
        boxes_.insert(toInt(spec.id), edit);
        labels_.insert(toInt(spec.id), label);
    }
    setWidget(form_);
}

PaintedItem* CVorlaView::panel(int index) const {
    return panels_.value(index);
}

void CVorlaView::setBoxText(vorla::Box box, std::string_view text) {
    if (QLineEdit* edit = boxes_.value(toInt(box))) {
        // A box keeps its text when it is given the same again: no new text layout for it.
        const QString shown = qs(text);
        if (edit->text() != shown) {
            edit->setText(shown);
        }
        edit->setCursorPosition(0);
    }
}

void CVorlaView::refresh() {
    refreshBoxes(record_, *this);
}

void CVorlaView::onInitialUpdate() {
    refresh();
    fitFrame();
    buildStepTree(*tree_, record_);
}

void CVorlaView::fitFrame() {
    QWidget* frame = window();
    if (!frame || frame == this || frame->isMaximized() || frame->isFullScreen()) {
        return;
    }
    const QSize chrome = frame->size() - viewport()->size();
    const QSize fitted = (chrome + form_->size()).boundedTo(frame->size());
    frame->resize(fitted);
}

MessageService& CVorlaView::messageService() {
    if (!messages_) {
        ownMessages_ = std::make_unique<QtMessageService>(window());
        messages_ = ownMessages_.get();
    }
    return *messages_;
}

StepFormFactory& CVorlaView::stepFormFactory() {
    if (!factory_) {
        ownFactory_ = std::make_unique<QtStepFormFactory>(window(), messageService());
        factory_ = ownFactory_.get();
    }
    return *factory_;
}

void CVorlaView::onStart() {
    if (running_) {
        return; // a modal form is open; no second run
    }
    running_ = true;
    StepSequencer sequencer(record_, *tree_, *this, messageService(), stepFormFactory(), &sheet_);
    sequencer.run();
    running_ = false;
    Q_EMIT runEnded();
}

void CVorlaView::onEnd() {
    if (QWidget* frame = window()) {
        QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
    }
}

} // namespace vorla::ui
