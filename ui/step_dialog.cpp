// The shared step-form behaviour: controls from dialog-unit rects, the button row, placement
// on every show, Next, Back and Abort. The data exchange over the registered controls is in
// step_dialog_exchange.cpp.
#include "ui/step_dialog.h"

#include "ui/accessibility.h"
#include "ui/form_font.h"
#include "ui/formula_figure.h"
#include "ui/phrase_wrap.h"
#include "ui/qt_text.h"
#include "ui/step_window.h"
#include "ui/wrapping_button.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <type_traits>

namespace vorla::ui {

namespace {

// The form's rules for the states every show starts from, applied to one control as it is
// created: the rules name controls that may not exist yet.
class OneControl final : public FormControls {
  public:
    OneControl(FormControls& all, int id) : all_(all), id_(id) {}
    void enable(int controlId, bool enabled) override {
        if (controlId == id_) {
            all_.enable(controlId, enabled);
        }
    }
    void setReadOnly(int controlId, bool readOnly) override {
        if (controlId == id_) {
            all_.setReadOnly(controlId, readOnly);
        }
    }
    void setText(int controlId, std::string_view text) override {
        if (controlId == id_) {
            all_.setText(controlId, text);
        }
    }
    // Not filtered by id, unlike the setters: a rule for this control may depend on whether
    // another one is checked.
    bool isChecked(int controlId) const override { return all_.isChecked(controlId); }

  private:
    FormControls& all_;
    int id_;
};

// The text as a screen reader says it: without the mnemonic marks.
QString withoutMnemonic(QString text) {
    // After a removal the loop steps past the character that moved into place i, so that a doubled
    // mark survives once: "&OK" becomes "OK" and "A&&B" becomes "A&B".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            text.remove(i, 1); // "&&" keeps one '&'
        }
    }
    return text;
}

// Rects grow to the right (right-aligned: to the left, centred: both ways) when the text
// needs more room than the template gives it.
QRect widenedTo(QRect r, int width, unsigned flags) {
    // A rect never shrinks here; a text that fits leaves the template's place untouched.
    if (width <= r.width()) {
        return r;
    }
    const int extra = width - r.width();
    if (flags & kRightAligned) {
        // setLeft keeps the right edge, so the rect gains its whole extra width on the left: left
        // 100 and width 40, widened to 50, gives left 90 with the same right edge.
        r.setLeft(r.left() - extra);
    } else if (flags & kCentered) {
        // Half of the extra goes to the left and setWidth puts the rest on the right. An odd extra
        // of 5 gives 2 on the left and 3 on the right.
        r.setLeft(r.left() - extra / 2);
        r.setWidth(width);
    } else {
        r.setWidth(width);
    }
    return r;
}

} // namespace

// ownerGiven_ records whether there was an owner at all, so that runModal can tell a form made
// without one from a form whose owner_ has become null since.
StepDialog::StepDialog(QWidget* owner, MessageService& messages, const QString& title,
                       StepButtons labels)
    : QDialog(owner, kStepFormWindowFlags), owner_(owner), ownerGiven_(owner != nullptr),
      messages_(messages), labels_(std::move(labels)), units_(formFont()) {
    installAccessibility();
    setWindowTitle(title);
    setFont(formFont());
    // Modal to the main window only: the help window, a window of its own, stays usable beside
    // the form.
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    // 25 checks at 40 ms each watch for a late window frame for about one second after a show;
    // showEvent resets the count and starts the timer.
    frameTimer_.setInterval(40);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        placeAgainIfFrameChanged();
        if (++frameChecks_ >= 25) {
            frameTimer_.stop();
        }
    });
}

StepDialog::~StepDialog() {
    if (window_) {
        window_->formDestroyed(*this); // the run has ended
    }
}

// To be called before runModal, which presents the form in this window and releases it afterwards.
// Without a window the form runs as a window of its own.
void StepDialog::showIn(StepWindow* window) {
    window_ = window;
}

// Null when the control is not a line edit; onNext relies on this to go on to the other kinds of
// control.
QLineEdit* StepDialog::entry(int id) const {
    return qobject_cast<QLineEdit*>(control(id));
}

QAbstractButton* StepDialog::button(int id) const {
    return qobject_cast<QAbstractButton*>(control(id));
}

// Every control passes through here once, before its creator sets alignment, read-only state or a
// grown size. What the creator does afterwards therefore overrides what the form's rules set here.
void StepDialog::registerControl(int id, QWidget* widget, const DlgRect& rect, unsigned flags) {
    widget->setGeometry(units_.rect(rect));
    // Kept before any widening, so that the control's template geometry stays known after its text
    // has made it larger.
    templateRects_.insert(widget, {widget->geometry(), flags});
    // A hidden button is disabled as well because updateTabStops looks only at the enabled state
    // and could otherwise give the group's Tab stop to a button nobody sees.
    if (flags & kHidden) {
        widget->hide();
        widget->setEnabled(false);
    }
    if (flags & kDisabled) {
        widget->setEnabled(false);
    }
    // Id 0 marks controls without a number, such as frames and figures: they cannot be looked up
    // and get no rules or click handler, but still take their place in order_.
    if (id != 0) {
        controls_.insert(id, widget);
        widget->setObjectName(QStringLiteral("id%1").arg(id));
        // The control must already be in controls_ at this point, since the rules reach it by id
        // through this form.
        OneControl one(*this, id);
        form_->setUpControls(one);
        // The row buttons are left out because addButtonRow connects them to their own handlers;
        // onClicked would come on top of those.
        const bool rowButton = id == kNextButtonId || id == kAbortButtonId || id == kBackButtonId;
        if (auto* b = qobject_cast<QAbstractButton*>(widget); b && !rowButton) {
            connect(b, &QAbstractButton::clicked, this,
                    [this, id] { form_->onClicked(id, *this); });
        }
    }
    // The size before the insertion is the control's index in creation order, starting at 0. Tab
    // order, nesting and the choice of a group's Tab stop all follow it.
    order_.insert(widget, static_cast<int>(order_.size()));
}

QGroupBox* StepDialog::addGroupBox(const DlgRect& rect, const QString& title, unsigned flags) {
    auto* group = new QGroupBox(title, this);
    registerControl(0, group, rect, flags);
    group->setAccessibleName(title.trimmed());
    // Kept in dialog units for frameTitleAt. A frame must be added before the entries in it, or
    // their accessible names lack its title.
    frames_.append({rect, title.trimmed()});
    return group;
}

QLabel* StepDialog::addStatic(const DlgRect& rect, const QString& text, unsigned flags, int id) {
    // A wrapped text breaks at phrase boundaries, never inside a word.
    auto* label = (flags & kMultiLine) ? new PhraseLabel(text, this) : new QLabel(text, this);
    registerControl(id, label, rect, flags);
    Qt::Alignment align = Qt::AlignTop;
    align |= (flags & kRightAligned) ? Qt::AlignRight
             : (flags & kCentered)   ? Qt::AlignHCenter
                                     : Qt::AlignLeft;
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    if (flags & kFramed) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    const int frame = 2 * label->frameWidth();
    if (flags & kMultiLine) {
        label->setWordWrap(true);
        // A wrapped text keeps its width and grows downwards only, and only when the template's
        // height is too small.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) {
            label->resize(label->width(), needed);
        }
    } else {
        label->setGeometry(widenedTo(label->geometry(),
                                     label->fontMetrics().horizontalAdvance(text) + frame, flags));
    }
    label->setAccessibleName(text.trimmed());
    // A note just below the entry or button created before it explains that control: it is
    // the control's description for assistive technology.
    const DlgRect& c = lastInputRect_;
    // The gap in dialog units between the input's bottom and this text's top; -2 allows a slight
    // overlap. For an entry at y 100, 12 high, a text at 115 gives 3 and describes it, while one
    // at 130 gives 18 and does not. The two must also overlap horizontally.
    const int below = rect.y - (c.y + c.height);
    if (lastInput_ && !text.trimmed().isEmpty() && below >= -2 && below <= 12 &&
        rect.x < c.x + c.width && c.x < rect.x + rect.width) {
        describeBy(lastInput_, text);
    }
    // Only the first static after an input can describe it. The text is then remembered as a
    // possible name for an entry that follows on the same line.
    lastInput_ = nullptr;
    lastStaticText_ = text.trimmed();
    lastStaticRect_ = rect;
    return label;
}

QString StepDialog::frameTitleAt(const DlgRect& rect) const {
    const int cx = rect.x + rect.width / 2;
    const int cy = rect.y + rect.height / 2;
    // Searched from the last frame added, so that a frame nested in an earlier one wins. The
    // centre of the rect decides, which tolerates a control that sticks out a little over the
    // edge.
    for (qsizetype i = frames_.size() - 1; i >= 0; --i) {
        const DlgRect& f = frames_[i].first;
        if (cx >= f.x && cx < f.x + f.width && cy >= f.y && cy < f.y + f.height) {
            return frames_[i].second;
        }
    }
    return {};
}

QLineEdit* StepDialog::addEntry(int id, const DlgRect& rect, unsigned flags,
                                const QString& accessibleName) {
    auto* edit = new QLineEdit(this);
    registerControl(id, edit, rect, flags);
    if (flags & kRightAligned) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Applied after registerControl, so the flag holds even if a rule of the form has just made
    // the entry writable.
    if (flags & kReadOnly) {
        edit->setReadOnly(true);
    }
    QString name = accessibleName;
    if (name.isEmpty()) {
        // The frame it lies in, and the static that stands just before it on its line.
        QStringList parts;
        const QString frame = frameTitleAt(rect);
        if (!frame.isEmpty()) {
            parts << frame;
        }
        const DlgRect& s = lastStaticRect_;
        // The two share a line when their vertical spans overlap. The static must also end no more
        // than 2 units past the entry's left edge, so a text to the right or above is not taken
        // for its name.
        const bool sameLine = s.y < rect.y + rect.height && rect.y < s.y + s.height;
        if (!lastStaticText_.isEmpty() && sameLine && s.x + s.width <= rect.x + 2) {
            parts << lastStaticText_;
        }
        // With neither a frame nor a label to name it, the entry is announced by its id rather
        // than by nothing.
        name = parts.isEmpty() ? QString::number(id) : parts.join(QLatin1Char(' '));
    }
    edit->setAccessibleName(name);
    lastInput_ = edit;
    lastInputRect_ = rect;
    return edit;
}

QLineEdit* StepDialog::addLabelledEntry(int id, int x, int y, const QString& label, int labelWidth,
                                        int entryWidth, const QString& accessibleName) {
    // The label, 8 units high, sits 2 units lower than the 12-unit entry and so is centred on it.
    // It ends 2 units before the entry, which lets addEntry find it as the name when none is
    // given.
    addStatic({x, y + 2, labelWidth, 8}, label);
    return addEntry(id, {x + labelWidth + 2, y, entryWidth, 12}, kRightAligned, accessibleName);
}

QAbstractButton* StepDialog::addRadio(int id, const DlgRect& rect, const QString& text,
                                      unsigned flags) {
    if (flags & kPushLike) {
        auto* push = new QPushButton(text, this);
        push->setCheckable(true);
        // Otherwise a focused push button would become the dialog's default and Enter would press
        // it instead of Next.
        push->setAutoDefault(false);
        registerControl(id, push, rect, flags);
        return inputNamedByText(push, rect, text);
    }
    return addTextButton<QRadioButton>(id, rect, text, flags);
}

QAbstractButton* StepDialog::addCheckBox(int id, const DlgRect& rect, const QString& text,
                                         unsigned flags) {
    return addTextButton<QCheckBox>(id, rect, text, flags);
}

template <class Button>
QAbstractButton* StepDialog::addTextButton(int id, const DlgRect& rect, const QString& text,
                                           unsigned flags) {
    QAbstractButton* button = nullptr;
    if (flags & kMultiLine) {
        auto* wrapping = new WrappingButton<Button>(text, this);
        button = wrapping;
        registerControl(id, button, rect, flags);
        // A multi-line button keeps the template's width and takes the height its wrapped text
        // needs; the single-line one below keeps its left edge and widens to the right.
        wrapping->resize(wrapping->width(), wrapping->neededHeight());
    } else {
        button = new Button(text, this);
        registerControl(id, button, rect, flags);
        button->setGeometry(widenedTo(button->geometry(), button->sizeHint().width(), 0));
    }
    return inputNamedByText(button, rect, text);
}

QAbstractButton* StepDialog::inputNamedByText(QAbstractButton* button, const DlgRect& rect,
                                              const QString& text) {
    button->setAccessibleName(withoutMnemonic(text).trimmed());
    // Makes the button the input that a note added next may describe.
    lastInput_ = button;
    lastInputRect_ = rect;
    return button;
}

QPushButton* StepDialog::addPushButton(int id, const DlgRect& rect, const QString& text,
                                       unsigned flags) {
    auto* push = new QPushButton(text, this);
    registerControl(id, push, rect, flags);
    push->setAccessibleName(withoutMnemonic(text).trimmed());
    return push;
}

FormulaFigure* StepDialog::addFigure(int resource, const DlgRect& rect) {
    FormulaFigure* figure = makeFormulaFigure(resource, this);
    registerControl(0, figure, rect, 0);
    return figure;
}

FormulaFigure* StepDialog::addFigure(int resource, int x, int y) {
    FormulaFigure* figure = makeFormulaFigure(resource, this);
    // The 1 x 1 size only stands in until the figure's own size is applied; the template geometry
    // is then corrected to match, or it would keep the single unit.
    registerControl(0, figure, {x, y, 1, 1}, 0);
    figure->resize(figure->sizeHint());
    templateRects_[figure].first = figure->geometry();
    return figure;
}

void StepDialog::addExclusiveGroup(const std::vector<int>& ids) {
    // Only noted here: the group is built in finishTemplate, so the ids may name buttons that are
    // added later.
    declaredGroups_.push_back(ids);
}

void StepDialog::addButtonRow(const DlgRect& back, const DlgRect& abort, const DlgRect& next) {
    // An empty label means a form without Back, and its rect is then ignored.
    if (!labels_.back.isEmpty()) {
        QPushButton* b = addPushButton(kBackButtonId, back, labels_.back);
        connect(b, &QPushButton::clicked, this, [this] { onBack(); });
    }
    QPushButton* a = addPushButton(kAbortButtonId, abort, labels_.abort);
    connect(a, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* n = addPushButton(kNextButtonId, next, labels_.next);
    n->setDefault(true);
    connect(n, &QPushButton::clicked, this, [this] { onNext(); });
}

void StepDialog::addButtonRow(int y, int right) {
    // The row is laid out from its right edge: with right at 273, Next starts at 223, Abort at 162
    // and Back at 99.
    const DlgRect next{right - 50, y, 50, 14};
    const DlgRect abort{next.x - 61, y, 50, 14};
    const DlgRect back{abort.x - 63, y, 50, 14};
    addButtonRow(back, abort, next);
}

QButtonGroup* StepDialog::makeGroup(const std::vector<int>& ids) {
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (QAbstractButton* b = button(ids[i])) {
            b->setAutoExclusive(true); // the arrow keys move within the group
            // A button's id within the group is its position in the list, not its control id. A
            // number that names no button is skipped and leaves a gap, so the later positions keep
            // their meaning.
            group->addButton(b, static_cast<int>(i));
        }
    }
    connect(group, &QButtonGroup::buttonToggled, this, [this, group] { updateTabStops(group); });
    groups_.append(group);
    updateTabStops(group);
    return group;
}

void StepDialog::updateTabStops(QButtonGroup* group) {
    // One Tab stop per group: the pressed button, or the first one in the layout.
    QAbstractButton* stop = group->checkedButton();
    if (!stop || !stop->isEnabled()) {
        stop = nullptr;
        for (QAbstractButton* b : group->buttons()) {
            if (b->isEnabled() && (!stop || order_.value(b) < order_.value(stop))) {
                stop = b;
            }
        }
    }
    for (QAbstractButton* b : group->buttons()) {
        // The other buttons can still be clicked, but Tab passes them by. If the whole group is
        // disabled there is no stop and Tab skips the group.
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void StepDialog::finishTemplate() {
    // Runs at the first runModal, when all controls exist; later runs reuse the groups, the
    // snapshot and the nesting.
    if (finished_) {
        return;
    }
    finished_ = true;
    for (const FieldBinding& field : form_->bindings()) {
        if (field.kind == FieldKind::ButtonGroup) {
            makeGroup(field.buttonIds);
        }
    }
    for (const std::vector<int>& ids : declaredGroups_) {
        makeGroup(ids);
    }
    growToTexts();
    // Must come before nestInFrames: the search sees direct children only, and controls moved into
    // a frame would be missing from the snapshot and never be restored.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Snapshot s;
        s.widget = w;
        s.enabled = !w->testAttribute(Qt::WA_Disabled);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            s.checked = b->isChecked();
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            s.text = e->text();
        }
        snapshot_.push_back(s);
    }
    nestInFrames();
}

void StepDialog::nestInFrames() {
    QList<QWidget*> ordered;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (order_.contains(w)) {
            ordered << w;
        }
    }
    std::sort(ordered.begin(), ordered.end(),
              [this](QWidget* a, QWidget* b) { return order_.value(a) < order_.value(b); });
    QList<QGroupBox*> frames;
    for (QWidget* w : ordered) {
        // A hidden frame holds nothing, since its children would vanish with it.
        if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->isHidden()) {
            frames << g;
        }
    }
    for (QWidget* w : ordered) {
        if (qobject_cast<QGroupBox*>(w)) {
            continue;
        }
        // The innermost shown frame that holds the whole control, as it is laid out.
        QGroupBox* holder = nullptr;
        for (QGroupBox* g : frames) {
            // Replacing the holder only by a frame that lies inside it leaves the innermost one,
            // whatever the order of the frames.
            if (g->geometry().contains(w->geometry()) &&
                (!holder || holder->geometry().contains(g->geometry()))) {
                holder = g;
            }
        }
        if (!holder) {
            continue;
        }
        // Read before setParent, which hides the widget itself. Both attributes are needed to tell
        // a control hidden on purpose from one that has merely not been shown yet.
        const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                            w->testAttribute(Qt::WA_WState_Hidden);
        // Child geometry is relative to the parent: a control at (30, 40) in a frame at (10, 15)
        // moves to (20, 25) and stays at the same spot on the form.
        const QRect inFrame = w->geometry().translated(-holder->pos());
        w->setParent(holder);
        w->setGeometry(inFrame);
        if (hidden) {
            w->hide();
        } else if (isVisible()) {
            w->show();
        }
    }
    // Reparenting moves a control to the end of the focus chain: Tab follows the layout again.
    QWidget* previous = nullptr;
    for (QWidget* w : ordered) {
        if (previous) {
            setTabOrder(previous, w);
        }
        previous = w;
    }
}

void StepDialog::restoreTemplateState() {
    for (QButtonGroup* g : groups_) {
        // An exclusive group refuses to uncheck its pressed button, so a template state with none
        // pressed could not be restored while exclusivity is on.
        g->setExclusive(false);
    }
    for (const Snapshot& s : snapshot_) {
        if (!s.widget) {
            continue;
        }
        s.widget->setEnabled(s.enabled);
        if (auto* b = qobject_cast<QAbstractButton*>(s.widget.data()); b && b->isCheckable()) {
            b->setChecked(s.checked);
        }
        if (auto* e = qobject_cast<QLineEdit*>(s.widget.data())) {
            e->setText(s.text);
        }
    }
    for (QButtonGroup* g : groups_) {
        g->setExclusive(true);
        updateTabStops(g);
    }
}

void StepDialog::focusFirstControl() {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // The focus chain is a ring that returns to the form, which ends the search. Group buttons
        // that are not the Tab stop lack TabFocus and are passed over. isVisibleTo is asked
        // because the form itself may not be on screen yet.
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->selectAll();
            }
            return;
        }
    }
}

int StepDialog::runModal() {
    // The owner has gone since the form was made, so there is nothing to be modal to.
    if (ownerGiven_ && !owner_) {
        return kDialogFailed;
    }
    finishTemplate();
    // Enabled before the restore because children of a disabled form count as disabled, and
    // updateTabStops would find no stop. The fields are filled after it, or the template's texts
    // and checks would overwrite them.
    setEnabled(true);
    restoreTemplateState();
    fillFields(form_->bindings(), *this);
    if (window_) {
        window_->present(*this);
    }
    focusFirstControl();
    const int result = exec();
    // A form that is not shown takes no input: assistive technology may still see a hidden
    // form of a run, and must not press its buttons or fill its entries.
    setEnabled(false);
    if (window_) {
        window_->release(*this);
    }
    // Back closes with accept as well, so kDialogAccepted alone does not mean that Next was
    // pressed.
    return result == QDialog::Accepted ? kDialogAccepted : kDialogCancelled;
}

QSize StepDialog::contentSize() const {
    QRect bounds;
    // Controls inside a frame are covered by the frame's own rect. For children spanning x 10 to
    // 209 the width is 209 + 1 + 10 = 220.
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden()) {
            bounds = bounds.united(w->geometry());
        }
    }
    // The invalid size returned here has no effect in place, where expandedTo keeps the larger
    // value.
    if (bounds.isNull()) {
        return {};
    }
    // The margin right and below is the margin left and above.
    return {bounds.right() + 1 + std::max(bounds.left(), 0),
            bounds.bottom() + 1 + std::max(bounds.top(), 0)};
}

QSize StepDialog::frameMargins() const {
    const QWidget* w = window(); // this form, or the step window it is shown in
    return w->frameGeometry().size() - w->geometry().size();
}

void StepDialog::place() {
    QWidget* w = window();
    const QSize margins = frameMargins();
    // Recorded before the window is resized and moved: the move can call moveEvent at once, and
    // placeAgainIfFrameChanged would otherwise see a difference and call place again.
    placedFrameMargins_ = margins;
    // The fixed form size includes the window frame, so the frame is taken off first; content that
    // needs more room still wins.
    const QSize client =
        (QSize(kStepFormWidth, kStepFormHeight) - margins).expandedTo(contentSize());
    setFixedSize(client);
    if (w != this) {
        w->setFixedSize(client);
    }
    if (owner_) {
        w->move(owner_->window()->frameGeometry().topLeft() +
                QPoint(kStepFormOffsetX, kStepFormOffsetY));
    }
    update();
}

void StepDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return; // shown again by the window system (restored), not by the program
    }
    place();
    form_->onShow(*this);
    // The window system may put its frame around the window only after it is mapped, with no
    // event to say so: look again for a moment, and place the form again when it has come.
    framePending_ = true;
    frameChecks_ = 0;
    frameTimer_.start();
}

void StepDialog::placeAgainIfFrameChanged() {
    // framePending_ stays set until the form is hidden, so moves are still checked after the timer
    // has stopped.
    if (framePending_ && isVisible() && frameMargins() != placedFrameMargins_) {
        place();
    }
}

void StepDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    placeAgainIfFrameChanged();
}

void StepDialog::hideEvent(QHideEvent* event) {
    framePending_ = false;
    frameTimer_.stop();
    QDialog::hideEvent(event);
}

void StepDialog::onNext() {
    const FormClose close = pressFormButton(*form_, FormButton::Next, *this, messages_);
    if (close.closes) {
        accept();
        return;
    }
    // A refused Next keeps the form open and leads to the control at fault; an entry also has its
    // text selected, so that typing replaces it.
    if (QLineEdit* e = entry(close.focusControl)) {
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
    } else if (QWidget* w = control(close.focusControl)) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

void StepDialog::onBack() {
    // The result is not looked at: Back closes the form in every case.
    pressFormButton(*form_, FormButton::Back, *this, messages_);
    accept();
}

} // namespace vorla::ui
