// The shared base of the eleven step forms: a modal Qt dialog that is at the same time the
// core form (a vorla::StepForm) of its step.
//
// Writing a form:
//
//     class CCarbonationDlg : public StepDialogOf<CarbonationForm> {
//     public:
//         CCarbonationDlg(QWidget* owner, MessageService& messages)
//             : StepDialogOf(owner, messages, QStringLiteral("<title>")) {
//             // Controls in layout order (reading order): the tab order follows it.
//             addGroupBox({7, 7, 120, 40}, QStringLiteral("<frame>"));
//             addStatic({12, 22, 20, 8}, QStringLiteral("γcb　="));
//             addEntry(kGammaCbEntry, {34, 20, 30, 12}, kRightAligned);
//             addRadio(kHardToDry, {12, 50, 100, 8}, QStringLiteral("<button>"));
//             addFigure(130, {140, 10, 140, 24});
//             addButtonRow(170);              // Back, Abort, Next at the bottom
//         }
//     };
//
// The control IDs are the names the core form declares (CarbonationForm::kGammaCbEntry); what
// the form does on a click or a show, and which controls start disabled or read-only, is the
// core form's (setUpControls, onShow, onClicked): the dialog only mirrors it.
//
// What the base gives every form:
// - Modal, owned by the owner window (the main window), fixed size, no minimize or maximize
//   box, close box kept, the form font. Escape and the close box give Abort.
// - Shown in a window of its own, or (showIn) in the step window of its run, which takes the
//   form's title, size and place while the form is up (step_window.h): the program's factory
//   shows a run's forms that way, so that Next does not close one window and open another.
// - The button row Back (1056), Abort (2), Next (1) from left to right; Next is the default
//   button; the labels come from StepButtons.
// - Rects in dialog units of the form font. A single-line text wider than its rect widens
//   the control to the right; a wrapped text taller than its rect makes it taller: no text is
//   clipped. In a translation (English), whose texts are longer than the Japanese template
//   was laid out for, the form grows instead (growToTexts): where a text needs more room,
//   everything to its right moves right and everything below it moves down, and the frames
//   across that line grow with it, so that nothing overlaps; the Japanese form keeps the
//   template's geometry.
// - Registration by control ID: entry(id), button(id), control(id); a registered control's
//   object name is "id<ID>" ("id1008"), for tests. The base realises the
//   core FieldSource / FieldSink over them, so that before each show the bound members are
//   filled in (fillFields over bindings()) and Next and Back read them back (readFields).
//   Exclusive groups are the button groups of bindings(); addExclusiveGroup() makes one for
//   buttons that are not bound. In a group only the pressed button (or the first, when none
//   is pressed) is a Tab stop; the arrow keys move within the group.
// - Next: reads the bound fields; on the first field that cannot be read it shows the
//   exchange message through the MessageService, puts the focus on the entry with its text
//   selected and keeps the form open; otherwise it closes as accepted. Back: reads the same
//   way, shows at most one message, sets backRequested to 1 and closes as accepted. Abort
//   reads nothing. The rule is the core's pressFormButton(), which the headless fakes use too.
// - Every show starts from the state the constructor left (enabled, checked, texts), as a
//   window created anew would, then fills the bound fields, then places the form at the
//   owner's frame top-left + (200, 78) with an outer size of 500 x 300 pixels, or larger
//   where the content needs more, and then runs the core form's onShow().
// - Controls that lie inside a frame (group box) are its children, so that assistive
//   technology announces the frame with them; the tab order stays the layout order.
// - An accessible name on every entry (its frame's and its label's texts), button and frame;
//   a note just below an entry or button is its accessible description.
#pragma once

#include "record/result_boxes.h"
#include "record/screen.h"
#include "record/step_form.h"
#include "ui/dialog_units.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorla::ui {

class FormulaFigure;
class StepWindow;

// Control IDs of the button row.
inline constexpr int kNextButtonId = 1;
inline constexpr int kAbortButtonId = 2;
inline constexpr int kBackButtonId = 1056;

// Outer size of a step form and its offset from the owner's outer top-left, in pixels.
inline constexpr int kStepFormWidth = 500;
inline constexpr int kStepFormHeight = 300;
inline constexpr int kStepFormOffsetX = 200;
inline constexpr int kStepFormOffsetY = 78;

// Window flags of a step form in a window of its own, and of the step window (step_window.h):
// fixed size, no minimize or maximize box, the close box kept.
inline constexpr Qt::WindowFlags kStepFormWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Labels of the button row, in the loaded language. An empty back label: the form has no
// Back button.
struct StepButtons {
    QString next = QCoreApplication::translate("vorla::ui::StepDialog", "次へ(&N)");
    QString abort = QCoreApplication::translate("vorla::ui::StepDialog", "中断");
    QString back = QCoreApplication::translate("vorla::ui::StepDialog", "戻る（&B）");
};

// Creation flags of the controls (combine with |).
enum ControlFlag : unsigned {
    kNoFlags = 0,
    kMultiLine = 1u << 0,    // statics, radios, check boxes: the text wraps inside the rect
    kDisabled = 1u << 1,     // disabled at creation
    kHidden = 1u << 2,       // hidden and disabled at creation
    kRightAligned = 1u << 3, // entries and statics
    kCentered = 1u << 4,     // statics
    kReadOnly = 1u << 5,     // entries: shown, not editable
    kPushLike = 1u << 6,     // radios: a push button that stays pressed
    kFramed = 1u << 7,       // statics: a thin box around the text
};

class StepDialog : public QDialog, public FieldSource, public FieldSink, public FormControls {
    Q_OBJECT
  public:
    ~StepDialog() override;

    // Registered controls by ID, nullptr when the form has none.
    QWidget* control(int id) const { return controls_.value(id); }
    QLineEdit* entry(int id) const;
    QAbstractButton* button(int id) const;
    const DialogUnits& units() const { return units_; }
    // The step whose form this is (its help topic, for F1).
    StepIndex stepOfForm() const { return form_ ? form_->step() : StepIndex::SelectMethod; }

    // Shows the form inside the window from now on, instead of in a window of its own (a run's
    // forms share one window, step_window.h).
    void showIn(StepWindow* window);

    // Builds the exclusive groups and records the state every show starts from. Runs at the
    // first show by itself; tests may call it to look at a form that was never shown.
    void finishTemplate();

    // FieldSource / FieldSink / FormControls over the registered controls.
    std::string entryText(int controlId) const override;
    int pressedButton(const FieldBinding& group) const override;
    bool isTicked(const FieldBinding& box) const override;
    void setEntryText(int controlId, std::string_view text) override;
    void pressButton(const FieldBinding& group, int index) override;
    void tick(const FieldBinding& box, bool ticked) override;
    void enable(int controlId, bool enabled) override;
    void setReadOnly(int controlId, bool readOnly) override;
    void setText(int controlId, std::string_view text) override;
    bool isChecked(int controlId) const override;

  protected:
    StepDialog(QWidget* owner, MessageService& messages, const QString& title, StepButtons labels);

    // The core form this dialog is; set by StepDialogOf.
    void setStepForm(StepForm& form) { form_ = &form; }
    StepForm& stepForm() const { return *form_; }
    MessageService& messages() const { return messages_; }

    // Shows the form modally: kDialogAccepted, kDialogCancelled, or kDialogFailed when its
    // owner is gone.
    int runModal();

    // Controls, in layout order. id 0: not registered.
    QGroupBox* addGroupBox(const DlgRect& rect, const QString& title, unsigned flags = 0);
    QLabel* addStatic(const DlgRect& rect, const QString& text, unsigned flags = 0, int id = 0);
    // A number entry; its accessible name is the text of the frame it lies in and of the
    // static just before it, unless one is given.
    QLineEdit* addEntry(int id, const DlgRect& rect, unsigned flags = 0,
                        const QString& accessibleName = {});
    // A label and the right-aligned entry after it on its line, as "γcb　=" and its entry: the
    // label at x, two units lower than the entry's top y; the entry two units right of it.
    QLineEdit* addLabelledEntry(int id, int x, int y, const QString& label, int labelWidth,
                                int entryWidth, const QString& accessibleName = {});
    QAbstractButton* addRadio(int id, const DlgRect& rect, const QString& text, unsigned flags = 0);
    QAbstractButton* addCheckBox(int id, const DlgRect& rect, const QString& text,
                                 unsigned flags = 0);
    QPushButton* addPushButton(int id, const DlgRect& rect, const QString& text,
                               unsigned flags = 0);
    // A formula figure (formula_figure.h) in the rect; it scales down to fit a smaller rect.
    FormulaFigure* addFigure(int resource, const DlgRect& rect);
    // A formula figure at its natural size (formula text 1.25 times the form font), its
    // top-left at x, y (dialog units).
    FormulaFigure* addFigure(int resource, int x, int y);
    // Buttons that are exclusive among themselves but bound to no field.
    void addExclusiveGroup(const std::vector<int>& ids);

    // The button row with the rects of the template.
    void addButtonRow(const DlgRect& back, const DlgRect& abort, const DlgRect& next);
    // The button row at the height y, Next ending at the right edge (dialog units); Abort and
    // Back to its left with the spacing of the common items form.
    void addButtonRow(int y, int right = 274);

    // Next (ID 1) and Back (ID 1056) by the core's close rule (pressFormButton): Next that
    // cannot read a field keeps the form open with the focus on that entry.
    void onNext();
    void onBack();

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    friend class StepWindow;

    struct Snapshot {
        QPointer<QWidget> widget;
        bool enabled = true;
        bool checked = false;
        QString text;
    };

    void registerControl(int id, QWidget* widget, const DlgRect& rect, unsigned flags);
    // A radio button or check box with its text: wrapped over its rect's lines (kMultiLine)
    // or on one line widened to its text.
    template <class Button>
    QAbstractButton* addTextButton(int id, const DlgRect& rect, const QString& text,
                                   unsigned flags);
    // Names an input by its text and makes it the last one laid out.
    QAbstractButton* inputNamedByText(QAbstractButton* button, const DlgRect& rect,
                                      const QString& text);
    QButtonGroup* makeGroup(const std::vector<int>& ids);
    void updateTabStops(QButtonGroup* group);
    void restoreTemplateState();
    void growToTexts();
    void nestInFrames();
    void focusFirstControl();
    void place();
    QSize frameMargins() const;
    void placeAgainIfFrameChanged();
    QSize contentSize() const;
    QString frameTitleAt(const DlgRect& rect) const;

    QPointer<QWidget> owner_;
    bool ownerGiven_;
    QPointer<StepWindow> window_; // the window the form is shown in, when not its own
    MessageService& messages_;
    StepForm* form_ = nullptr;
    StepButtons labels_;
    DialogUnits units_;
    QHash<int, QWidget*> controls_;
    QHash<const QWidget*, int> order_; // creation (layout) order of every control
    QHash<QWidget*, QPair<QRect, unsigned>> templateRects_; // the template's rect, in pixels
    QList<QPair<DlgRect, QString>> frames_; // group boxes with their titles, for names
    QString lastStaticText_;
    DlgRect lastStaticRect_{};
    QWidget* lastInput_ = nullptr; // the entry or button just created, for its note
    DlgRect lastInputRect_{};
    std::vector<std::vector<int>> declaredGroups_;
    QList<QButtonGroup*> groups_;
    std::vector<Snapshot> snapshot_;
    bool finished_ = false;
    QSize placedFrameMargins_;
    bool framePending_ = false; // shown, and the frame of the window system may still change
    QTimer frameTimer_;
    int frameChecks_ = 0;
};

// The dialog of one step over its core form class: CXxxDlg derives from
// StepDialogOf<XxxForm>, so it is both the Qt dialog and the XxxForm the step works on.
template <class Form> class StepDialogOf : public StepDialog, public Form {
  public:
    StepDialogOf(QWidget* owner, MessageService& messages, const QString& title,
                 StepButtons labels = {})
        : StepDialog(owner, messages, title, std::move(labels)) {
        setStepForm(*this);
    }

    int showModal() override { return runModal(); }
};

// The dialog of each core form, declared beside the dialog:
//     template <> struct DialogOf<CarbonationForm> { using type = CCarbonationDlg; };
// The form factory makes the dialogs of the registry's forms through it.
template <class Form> struct DialogOf;

} // namespace vorla::ui
