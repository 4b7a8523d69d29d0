// The step-form contract: a modal form with typed members, the back flag, the outcome of one
// showing, and the data exchange that fills the form's entries from its members and reads
// them back (numbers, whole numbers, groups of exclusive buttons, range checks).
#pragma once

#include "sequencing/record_fields.h"

#include <optional>
#include <string>
#include <string_view>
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

enum class FieldKind { Number, Integer, ButtonGroup };

// One bound field of a form: the control it lives in, and the member it is exchanged with.
struct FieldBinding {
    int controlId = 0; // the entry, or the first button of a group
    FieldKind kind = FieldKind::Number;
    double* number = nullptr;       // Number
    int* integer = nullptr;         // Integer, ButtonGroup (index of the pressed button, -1 none)
    std::vector<int> buttonIds;     // ButtonGroup: the buttons in template order
    std::optional<double> min, max; // range checked right after reading

    static FieldBinding numberEntry(int id, double& member) {
        FieldBinding b;
        b.controlId = id;
        b.number = &member;
        return b;
    }
    static FieldBinding numberEntry(int id, double& member, double lo, double hi) {
        FieldBinding b = numberEntry(id, member);
        b.min = lo;
        b.max = hi;
        return b;
    }
    static FieldBinding integerEntry(int id, int& member) {
        FieldBinding b;
        b.controlId = id;
        b.kind = FieldKind::Integer;
        b.integer = &member;
        return b;
    }
    static FieldBinding integerEntry(int id, int& member, int lo, int hi) {
        FieldBinding b = integerEntry(id, member);
        b.min = lo;
        b.max = hi;
        return b;
    }
    // An entry of a record field: the range checked is the one of the field's row.
    static FieldBinding numberEntry(int id, double& member, const RecordField& row) {
        FieldBinding b = numberEntry(id, member);
        if (row.bounded()) {
            b.min = row.min;
            b.max = row.max;
        }
        return b;
    }
    static FieldBinding integerEntry(int id, int& member, const RecordField& row) {
        FieldBinding b = integerEntry(id, member);
        if (row.bounded()) {
            b.min = row.min;
            b.max = row.max;
        }
        return b;
    }
    static FieldBinding buttonGroup(std::vector<int> ids, int& member) {
        FieldBinding b;
        b.controlId = ids.empty() ? 0 : ids.front();
        b.kind = FieldKind::ButtonGroup;
        b.integer = &member;
        b.buttonIds = std::move(ids);
        return b;
    }
};

// What a form shows and what the user left in it, by control ID.
class FieldSource {
  public:
    virtual ~FieldSource() = default;
    virtual std::string entryText(int controlId) const = 0;
    // Index of the pressed button of the group that starts at controlId, -1 for none.
    virtual int pressedButton(const FieldBinding& group) const = 0;
};

class FieldSink {
  public:
    virtual ~FieldSink() = default;
    virtual void setEntryText(int controlId, std::string_view text) = 0;
    // Presses the button with the index, or none for -1 or an index outside the group.
    virtual void pressButton(const FieldBinding& group, int index) = 0;
};

// A field that could not be read: the standard message for its kind, and where the focus goes.
struct ExchangeFailure {
    int controlId = 0;
    std::string message;
};

inline constexpr std::string_view kExchangeCaption = "Vorla";
inline constexpr int kExchangeStyle = 0x30;

// Text an entry shows for a member.
std::string entryTextOf(const FieldBinding& field);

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

    // Shows the form modally: kDialogAccepted, kDialogCancelled, or anything else on failure.
    virtual int showModal() = 0;

    // The bound fields in the order of the data exchange.
    virtual std::vector<FieldBinding> bindings() = 0;

    // 1 when the form was left with Back; the sequencer clears it after acting on it.
    int backRequested = 0;
};

} // namespace vorla
