// Result form: layout from the box table in dialog units of the form font, refresh, Start, End.
#include "ui/vorla_view.h"

#include "procedure/box_table.h"
#include "procedure/step_sequencer.h"
#include "procedure/step_tree_items.h"
#include "ui/accessibility.h"
#include "ui/form_font.h"
#include "ui/message_service.h"
#include "ui/qt_text.h"
#include "ui/result_form_growth.h"
#include "ui/result_form_layout.h"
#include "ui/result_form_widget.h"
#include "ui/step_form_factory.h"
#include "ui/step_tree_widget.h"
#include "ui/translation.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace vorla::ui {

namespace {

// The lowest box of the form (12 dialog units) must show a line of text with the one-pixel
// frame and margin of an entry above and below it.
constexpr int kBoxHeightUnits = 12;
constexpr int kBoxChromePixels = 3;
// The step tree's frame on each side; a row is one line of text.
constexpr int kTreeFrame = StepTreeWidget::kFrameWidth;

} // namespace

int CVorlaView::contentHeightUnits() {
    int bottom = std::max(kStepTreeRect.y + kStepTreeRect.height,
                          kStartButtonRect.y + kStartButtonRect.height);
    for (const DlgRect& panel : kPanelRects) {
        bottom = std::max(bottom, panel.y + panel.height);
    }
    return bottom + kStepTreeRect.y;
}

std::pair<DialogUnits, QFont> CVorlaView::unitsForHeight(int available) {
    const QFont natural = formFont();
    const DialogUnits naturalUnits = resultFormUnits(natural);
    const int content = contentHeightUnits();
    if (available <= 0 || naturalUnits.y(content) <= available) {
        return {naturalUnits, natural};
    }
    // Everything shrinks by one factor: the text, and the form's units with it.
    const double wanted = (available - 0.5) * 8.0 / content; // base unit that fits exactly
    double factor = wanted / naturalUnits.exactBaseY();
    QFont font = natural;
    font.setPointSizeF(std::max(kMinScaledPoints, natural.pointSizeF() * factor));
    const QFontMetrics metrics(font);
    // No box lower than its text, and the whole step tree in view: below that the form keeps
    // this size and scrolls.
    const double lowestBox = double(metrics.height() + kBoxChromePixels) * 8.0 / kBoxHeightUnits;
    const int treePixels = static_cast<int>(kTreeItemCount) * metrics.height() + 2 * kTreeFrame;
    const double lowestTree = (treePixels + 1.0) * 8.0 / kStepTreeRect.height;
    const double lowest = std::max(lowestBox, lowestTree);
    const double baseY = std::max(wanted, lowest);
    factor = baseY / naturalUnits.exactBaseY();
    // The width follows the height, but every label and panel title of the form's own still
    // fits its rect (a translation's longer ones widen their columns: resultFormGrowth).
    const DialogUnits textFit = resultFormUnits(font);
    const double baseX = std::max(naturalUnits.exactBaseX() * factor, textFit.exactBaseX());
    return {DialogUnits(baseX, baseY), font};
}

CVorlaView::CVorlaView(QWidget* parent)
    : QScrollArea(parent), units_(resultFormUnits(formFont())), naturalUnits_(units_) {
    installAccessibility();
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    // The form's controls take the focus, never the area that scrolls them.
    setFocusPolicy(Qt::NoFocus);
    buildForm();
    setFocusProxy(tree_);
}

CVorlaView::~CVorlaView() = default;

void CVorlaView::buildForm() {
    form_ = new ResultFormWidget;
    form_->setFont(formFont());

    // Tab order follows the order of creation: tree, Start, End, then the panels' boxes.
    tree_ = new StepTreeWidget(form_);

    start_ = new QPushButton(form_);
    connect(start_, &QPushButton::clicked, this, &CVorlaView::onStart);
    end_ = new QPushButton(form_);
    connect(end_, &QPushButton::clicked, this, &CVorlaView::onEnd);

    // The panels and the labels are painted by the form, under the boxes.
    for (std::size_t i = 0; i < kResultPanels.size(); ++i) {
        panels_.push_back(form_->addPanel(QString(), units_.rect(kPanelRects[i])));
    }
    for (const BoxRow& spec : kResultBoxes) {
        PaintedItem* label = form_->addLabel(QString(), units_.rect(boxRects(spec.id).label));

        auto* edit = new QLineEdit(form_);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setTextMargins(1, 0, 1, 0);
        edit->setObjectName(QStringLiteral("box%1").arg(toInt(spec.id)));
        if (spec.id == kHiddenBox) {
            label->setHidden(true);
            edit->hide();
        }
        // For assistive technology the label and the box are children of their panel.
        panels_[spec.panel]->addMember(label);
        panels_[spec.panel]->addMember(edit);
        setAccessibleLabel(edit, label);
        boxes_.insert(toInt(spec.id), edit);
        labels_.insert(toInt(spec.id), label);
    }
    setFormTexts();
    layoutForm();
    setWidget(form_);
    // The window's colour under the form is the main window's own fill: neither the form nor
    // the viewport fills it again (three fills of the whole form area on every first paint).
    form_->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void CVorlaView::setFormTexts() {
    start_->setText(tr("開始（&S）"));
    end_->setText(tr("終了"));
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        panels_[i]->setText(translated("PanelTitle", kResultPanels[i].title));
    }
    for (const BoxRow& spec : kResultBoxes) {
        const QString label = translated("BoxLabel", spec.label);
        labels_.value(toInt(spec.id))->setText(label);
        nameLineEdit(boxes_.value(toInt(spec.id)),
                     panels_[spec.panel]->title() + QStringLiteral(" ") + label);
    }
}

void CVorlaView::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !form_) {
        return;
    }
    setFormTexts();
    // The units are the same in both languages; the other language's texts widen other
    // columns, and the wider or narrower form may need a scroll bar, or no longer.
    layoutForm();
    fittedHeight_ = -1;
    fitToHeight();
}

void CVorlaView::layoutForm() {
    // The columns that this language's texts need wider, at the units and font of the form.
    growth_ = resultFormGrowth(units_, form_->font());
    form_->setFixedSize(grownFormWidth(units_, growth_, form_->font()),
                        units_.y(contentHeightUnits()));
    tree_->setGeometry(grownTreeRect(units_, form_->font()));
    start_->setGeometry(units_.rect(kStartButtonRect));
    end_->setGeometry(units_.rect(kEndButtonRect));
    for (int i = 0; i < static_cast<int>(kResultPanels.size()); ++i) {
        panels_[i]->setGeometry(growth_.rect(units_, kPanelRects[i]));
    }
    for (const BoxRow& spec : kResultBoxes) {
        labels_.value(toInt(spec.id))->setGeometry(growth_.rect(units_, boxRects(spec.id).label));
        boxes_.value(toInt(spec.id))->setGeometry(growth_.rect(units_, boxRects(spec.id).box));
    }
    form_->update();
}

void CVorlaView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitToHeight();
}

void CVorlaView::fitToHeight() {
    // The room for the form: the whole height, less a horizontal scroll bar if one is needed.
    int available = height() - 2 * frameWidth();
    if (form_->width() > width() - 2 * frameWidth()) {
        available -= horizontalScrollBar()->sizeHint().height();
    }
    if (available == fittedHeight_) {
        return;
    }
    fittedHeight_ = available;
    // Where the form fits at its own size and already has it, nothing needs measuring again
    // (the window manager's maximised size comes after the first layout).
    const bool natural = units_.exactBaseX() == naturalUnits_.exactBaseX() &&
                         units_.exactBaseY() == naturalUnits_.exactBaseY() &&
                         form_->font() == formFont();
    if (natural && available > 0 && naturalUnits_.y(contentHeightUnits()) <= available) {
        return;
    }

    auto [units, font] = unitsForHeight(available);
    if (units.exactBaseX() == units_.exactBaseX() && units.exactBaseY() == units_.exactBaseY() &&
        font == form_->font()) {
        return;
    }
    units_ = units;
    form_->setFont(font);
    layoutForm();
}

int CVorlaView::wholeFormWidth() const {
    const int height = this->height() - 2 * frameWidth();
    const auto [units, font] = unitsForHeight(height);
    return grownFormWidth(units, resultFormGrowth(units, font), font) + 2 * frameWidth();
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
    Q_EMIT boxesWritten();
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
        ownFactory_ =
            std::make_unique<QtStepFormFactory>(window(), messageService(), FormWindows::OneWindow);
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

HeadlessRun CVorlaView::replayRun(const GivenFields& given) {
    // The run builds a step tree of its own; the form's tree keeps its items.
    const auto treeItems = record_.treeItems;
    sheet_.forgetCompleteRun();
    HeadlessRun run = runHeadless(record_, given, &sheet_);
    record_.treeItems = treeItems;
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        if (run.boxes[i]) {
            setBoxText(kResultBoxes[i].id, *run.boxes[i]);
        }
    }
    Q_EMIT runEnded();
    return run;
}

void CVorlaView::onEnd() {
    if (QWidget* frame = window()) {
        QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
    }
}

} // namespace vorla::ui
