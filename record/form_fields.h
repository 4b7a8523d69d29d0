// The exchange table of a step form: one row per bound field, in the order of the data
// exchange, naming its control, the form member it is exchanged with and the record field it
// is copied from before a show and back to after it. The bindings of the form (with the range
// of the record field) and the step's copies both come from this one table.
#pragma once

#include "record/record_fields.h"
#include "record/step_form.h"
#include "record/step_row.h"
#include "record/verification_record.h"

#include <span>
#include <vector>

namespace vorla {

// Which way a row copies between the record and the form. A row that copies only one way
// or not at all is completed by a rule of its step.
enum class Copy { Both, ToForm, ToRecord, None };

template <class Form> struct FormField {
    FieldKind kind = FieldKind::Number;
    int controlId = 0;                   // the entry or check box; the first button of a group
    std::span<const int> buttons{};      // ButtonGroup: the buttons in template order
    double Form::*number = nullptr;      // Number
    int Form::*integer = nullptr;        // Integer, ButtonGroup, CheckBox over an int member
    const RecordField* record = nullptr; // its range, and the field it is copied with
    Copy copy = Copy::Both;
    // Set with record. The tables' checks test this rather than record against null: GCC does
    // not fold a null test of a global's address at compile time under the null sanitizers.
    bool hasRecord = false;
    EnumMember<Form> enumeration{}; // ButtonGroup over an enumeration member

    // The whole-number member in a form: an int member or an enumeration one.
    WholeRef wholeIn(Form& form) const {
        return integer ? WholeRef(form.*integer) : enumeration.ref(form);
    }
    constexpr int wholeOf(const Form& form) const {
        return integer ? form.*integer : enumeration.read(form);
    }

    constexpr bool copiesToForm() const {
        return record && (copy == Copy::Both || copy == Copy::ToForm);
    }
    constexpr bool copiesToRecord() const {
        return record && (copy == Copy::Both || copy == Copy::ToRecord);
    }
};

template <class Form>
constexpr FormField<Form> numberField(int id, double Form::*member, const RecordField& record,
                                      Copy copy = Copy::Both) {
    return {FieldKind::Number, id, {}, member, nullptr, &record, copy, true};
}
template <class Form> constexpr FormField<Form> numberField(int id, double Form::*member) {
    return {FieldKind::Number, id, {}, member, nullptr, nullptr, Copy::None};
}
template <class Form>
constexpr FormField<Form> integerField(int id, int Form::*member, const RecordField& record,
                                       Copy copy = Copy::Both) {
    return {FieldKind::Integer, id, {}, nullptr, member, &record, copy, true};
}
template <class Form> constexpr FormField<Form> integerField(int id, int Form::*member) {
    return {FieldKind::Integer, id, {}, nullptr, member, nullptr, Copy::None};
}
template <class Form>
constexpr FormField<Form> groupField(std::span<const int> buttons, int Form::*member,
                                     const RecordField& record) {
    return {FieldKind::ButtonGroup,
            buttons.front(),
            buttons,
            nullptr,
            member,
            &record,
            Copy::Both,
            true};
}
template <class Form>
constexpr FormField<Form> groupField(std::span<const int> buttons, int Form::*member) {
    return {FieldKind::ButtonGroup, buttons.front(), buttons, nullptr, member, nullptr, Copy::None};
}
// A group whose pressed button the form keeps as an enumeration of the same numbers.
template <auto Member>
constexpr FormField<OwnerOf<Member>> groupField(std::span<const int> buttons,
                                                const RecordField& record) {
    FormField<OwnerOf<Member>> f = groupField<OwnerOf<Member>>(buttons, nullptr, record);
    f.enumeration = enumMember<Member>();
    return f;
}
template <class Form>
constexpr FormField<Form> checkBoxField(int id, int Form::*member, const RecordField& record) {
    return {FieldKind::CheckBox, id, {}, nullptr, member, &record, Copy::Both, true};
}

// A table is well formed when each row's member and record field are of one kind: a number
// with a Double field, a whole number or check box with an Int field, a group with a Choice
// field of as many buttons.
template <class Form> constexpr bool wellFormed(std::span<const FormField<Form>> fields) {
    for (const FormField<Form>& f : fields) {
        const bool numberMember = f.kind == FieldKind::Number;
        if (numberMember
                ? (f.number == nullptr)
                : (f.integer == nullptr && !(f.kind == FieldKind::ButtonGroup && f.enumeration))) {
            return false;
        }
        if (!f.hasRecord) {
            continue;
        }
        switch (f.kind) {
        case FieldKind::Number:
            if (f.record->kind != RecordFieldKind::Double) {
                return false;
            }
            break;
        case FieldKind::Integer:
        case FieldKind::CheckBox:
            if (f.record->kind != RecordFieldKind::Int) {
                return false;
            }
            break;
        case FieldKind::ButtonGroup:
            if (f.record->kind != RecordFieldKind::Choice ||
                f.record->choiceCount != static_cast<int>(f.buttons.size())) {
                return false;
            }
            break;
        }
    }
    return true;
}

// The form's bindings, in the table's order; a row with a bounded record field checks its
// range.
template <class Form>
std::vector<FieldBinding> bindingsOf(std::span<const FormField<Form>> fields, Form& form) {
    std::vector<FieldBinding> out;
    out.reserve(fields.size());
    for (const FormField<Form>& f : fields) {
        switch (f.kind) {
        case FieldKind::Number:
            out.push_back(f.record
                              ? FieldBinding::numberEntry(f.controlId, form.*f.number, *f.record)
                              : FieldBinding::numberEntry(f.controlId, form.*f.number));
            break;
        case FieldKind::Integer:
            out.push_back(f.record
                              ? FieldBinding::integerEntry(f.controlId, form.*f.integer, *f.record)
                              : FieldBinding::integerEntry(f.controlId, form.*f.integer));
            break;
        case FieldKind::ButtonGroup:
            out.push_back(FieldBinding::buttonGroup(
                std::vector<int>(f.buttons.begin(), f.buttons.end()), f.wholeIn(form)));
            break;
        case FieldKind::CheckBox:
            out.push_back(FieldBinding::checkBox(f.controlId, form.*f.integer));
            break;
        }
    }
    return out;
}

// Before a show: the record's fields into the form's members.
template <class Form>
void copyToForm(std::span<const FormField<Form>> fields, const VerificationRecord& r, Form& form) {
    for (const FormField<Form>& f : fields) {
        if (!f.copiesToForm()) {
            continue;
        }
        if (f.kind == FieldKind::Number) {
            form.*f.number = r.*(f.record->number);
        } else {
            f.wholeIn(form).set(f.record->wholeIn(r));
        }
    }
}

// After Next or Back: the form's members back into the record's fields.
template <class Form>
void copyToRecord(std::span<const FormField<Form>> fields, const Form& form,
                  VerificationRecord& r) {
    for (const FormField<Form>& f : fields) {
        if (!f.copiesToRecord()) {
            continue;
        }
        if (f.kind == FieldKind::Number) {
            r.*(f.record->number) = form.*f.number;
        } else {
            f.record->setWhole(r, f.wholeOf(form));
        }
    }
}

// The base of every step's core form: its step's row, its template number, and its bindings
// from its exchange table. Each form declares the table as its member kFields and defines it
// after the form, where the members it names are complete:
//     static const FormField<XForm> kFields[];
//     inline constexpr FormField<XForm> XForm::kFields[] = {...};
template <class Derived, const StepRow& Row, int Template> class StepFormOf : public StepForm {
  public:
    static constexpr const StepRow& kRow = Row;
    static constexpr StepIndex kStep = Row.item;
    static constexpr int kTemplate = Template;
    StepIndex step() const override { return kStep; }
    int templateNumber() const override { return Template; }

    static constexpr std::span<const FormField<Derived>> fields() { return Derived::kFields; }
    std::vector<FieldBinding> bindings() override {
        // Every form is made and bound, so every table is checked here once.
        static_assert(wellFormed(fields()));
        return bindingsOf<Derived>(fields(), static_cast<Derived&>(*this));
    }
};

} // namespace vorla
