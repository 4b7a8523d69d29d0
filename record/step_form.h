// The step-form contract: a modal form with typed members, the back flag, the outcome of one
// showing, the data exchange that fills the form's controls from its members and reads them
// back (numbers, whole numbers, groups of exclusive buttons, check boxes, range checks), the
// form's own behaviour while it is shown, and the rule by which its buttons close it.
#pragma once

#include "record/record_fields.h"
#include "record/screen.h"
#include "record/step_index.h"
#include "record/translatable.h"
#include "record/whole_member.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorla {

// Result of one modal showing, as the platform dialogs give it.
inline constexpr int kDialogAccepted = 1;  // default button (ID 1) or Back (ID 1056)
inline constexpr int kDialogCancelled = 2; // cancel button (ID 2), Escape, the close box
inline constexpr int kDialogFailed = -1;   // the form could not be shown

enum class StepOutcome { Next, Back, Abort, Failed };

constexpr StepOutcome outcomeOf(int dialogResult, int backRequested) {
    if (dialogResult == kDialogAccepted) {
        return backRequested == 1 ? StepOutcome::Back : StepOutcome::Next;
    }
    return dialogResult == kDialogCancelled ? StepOutcome::Abort : StepOutcome::Failed;
}

enum class FieldKind { Number, Integer, ButtonGroup, CheckBox };

// One bound field of a form: the control it lives in, and the member it is exchanged with.
struct FieldBinding {
    int controlId = 0; // the entry, or the first button of a group
    FieldKind kind = FieldKind::Number;
    double* number = nullptr;       // Number
    WholeRef integer;               // Integer, ButtonGroup (index of the pressed button, -1 none),
                                    // CheckBox (1 ticked, 0 not)
    std::vector<int> buttonIds;     // ButtonGroup: the buttons in template order
    std::optional<double> min, max; // range checked right after reading

    static FieldBinding numberEntry(int id, double& member) {
        FieldBinding b;
        b.controlId = id;
        b.number = &member;
        return b;
    }
    static FieldBinding numberEntry(int id, double& member, double lo, double hi) {
        return ranged(numberEntry(id, member), lo, hi);
    }
    static FieldBinding integerEntry(int id, int& member) {
        return whole(id, FieldKind::Integer, member);
    }
    static FieldBinding integerEntry(int id, int& member, int lo, int hi) {
        return ranged(integerEntry(id, member), lo, hi);
    }
    // An entry of a record field: the range checked is the one of the field's row.
    static FieldBinding numberEntry(int id, double& member, const RecordField& row) {
        return rangedBy(numberEntry(id, member), row);
    }
    static FieldBinding integerEntry(int id, int& member, const RecordField& row) {
        return rangedBy(integerEntry(id, member), row);
    }
    // The binding with the range its entry is checked against.
    static FieldBinding ranged(FieldBinding b, double lo, double hi) {
        b.min = lo;
        b.max = hi;
        return b;
    }
    static FieldBinding rangedBy(FieldBinding b, const RecordField& row) {
        return row.bounded() ? ranged(std::move(b), row.min, row.max) : b;
    }
    static FieldBinding checkBox(int id, int& member) {
        return whole(id, FieldKind::CheckBox, member);
    }
    // The member is the index of the pressed button: an int, or an enumeration of the indices.
    static FieldBinding buttonGroup(std::vector<int> ids, WholeRef member) {
        FieldBinding b = whole(ids.empty() ? 0 : ids.front(), FieldKind::ButtonGroup, member);
        b.buttonIds = std::move(ids);
        return b;
    }
    // A binding of a whole-number member of the kind.
    static FieldBinding whole(int id, FieldKind kind, WholeRef member) {
        FieldBinding b;
        b.controlId = id;
        b.kind = kind;
        b.integer = member;
        return b;
    }
};

// What a form shows and what the user left in it, by control ID.
class FieldSource {
  public:
    virtual ~FieldSource() = default;
    virtual std::string entryText(int controlId) const = 0;
    // The number an entry holds when the source keeps numbers rather than texts (the run
    // without a screen): the value its text would read back as. Dialogs keep texts only.
    virtual std::optional<double> entryNumber(int /*controlId*/) const { return std::nullopt; }
    // Index of the pressed button of the group that starts at controlId, -1 for none.
    virtual int pressedButton(const FieldBinding& group) const = 0;
    virtual bool isTicked(const FieldBinding& box) const = 0;
};

class FieldSink {
  public:
    virtual ~FieldSink() = default;
    virtual void setEntryText(int controlId, std::string_view text) = 0;
    // A sink that keeps numbers is given the value that the entry's text reads back as,
    // wherever that text is a number, instead of the text.
    virtual bool keepsNumbers() const { return false; }
    virtual void setEntryNumber(int /*controlId*/, double /*value*/) {}
    // Presses the button with the index, or none for -1 or an index outside the group.
    virtual void pressButton(const FieldBinding& group, int index) = 0;
    virtual void tick(const FieldBinding& box, bool ticked) = 0;
};

// The states a form's own rules set on its controls while it is shown: the screen layer
// mirrors them, the headless fakes record them.
class FormControls {
  public:
    virtual ~FormControls() = default;
    virtual void enable(int controlId, bool enabled) = 0;
    virtual void setReadOnly(int controlId, bool readOnly) = 0;
    // The text of an entry or a static.
    virtual void setText(int controlId, std::string_view text) = 0;
    virtual bool isChecked(int controlId) const = 0;
};

// A field that could not be read: the standard message for its kind, and where the focus goes.
// `shown` is the message as a template with its places, which the screen translates before it
// fills it; `message` is that template filled in Japanese.
struct ExchangeFailure {
    int controlId = 0;
    std::string message;
    Message shown;
};

inline constexpr std::string_view kExchangeCaption = "Vorla";
inline constexpr MessageStyle kExchangeStyle = kStyleExclamation;

// Text an entry shows for a member.
std::string entryTextOf(const FieldBinding& field);

// The value an entry that shows the member reads back as, without the text where the text is
// a number: what a sink that keeps numbers is given.
std::optional<double> entryReadBack(const FieldBinding& field);

// Puts every member into its control.
void fillFields(const std::vector<FieldBinding>& fields, FieldSink& sink);

// Reads the fields in order into their members and stops at the first one that cannot be
// read (an out-of-range value is already stored then). Next keeps the form open on a failure;
// Back shows the message and closes all the same.
std::optional<ExchangeFailure> readFields(const std::vector<FieldBinding>& fields,
                                          const FieldSource& source);

// A step form. The sequencer writes its members before a show and reads them after.
class StepForm {
  public:
    virtual ~StepForm() = default;

    // The step the form belongs to and the number of its dialog template.
    virtual StepIndex step() const = 0;
    virtual int templateNumber() const = 0;

    // Shows the form modally: kDialogAccepted, kDialogCancelled, or anything else on failure.
    virtual int showModal() = 0;

    // The bound fields in the order of the data exchange.
    virtual std::vector<FieldBinding> bindings() = 0;

    // The form's own behaviour. setUpControls: once, the states every show starts from.
    // onShow: every show, after the fill. onClicked: a button of the form was clicked (a
    // radio button or check box has its new state).
    virtual void setUpControls(FormControls&) {}
    virtual void onShow(FormControls&) {}
    virtual void onClicked(int /*controlId*/, FormControls&) {}

    // 1 when the form was left with Back; the sequencer clears it after acting on it.
    int backRequested = 0;
};

// The buttons that close a form, and what pressing one gives.
enum class FormButton { Next, Back, Abort };

struct FormClose {
    bool closes = true; // false: Next met a field it could not read
    int dialogResult = kDialogAccepted;
    int focusControl = 0; // the form stays open: the entry that takes the focus
};

// The close rule of every form, for the screen layer and the fakes alike. Next reads the
// bound fields; on the first that cannot be read it shows the message and the form stays open
// with the focus on that entry. Back reads them the same way, shows at most one message, sets
// backRequested and closes. Abort (the cancel button, Escape, the close box) reads nothing.
FormClose pressFormButton(StepForm& form, FormButton button, const FieldSource& source,
                          MessageService& messages);
// The same over the form's bindings made once for its show (the run without a screen, which
// fills and reads them in one go).
FormClose pressFormButton(StepForm& form, const std::vector<FieldBinding>& bindings,
                          FormButton button, const FieldSource& source, MessageService& messages);

} // namespace vorla
