// Data exchange between a step form's members and its entries.
#include "record/step_form.h"

#include "numbers/number_text.h"
#include "record/message_template.h"
#include "record/translatable.h"

#include <cmath>

namespace vorla {

namespace {

std::string boundText(double bound) {
    return formatGeneral(bound);
}

// The message names both bounds and the kind of value: "1 から 100 までの整数を入力してください。".
Message rangeMessage(const FieldBinding& field) {
    const char* kind = field.kind == FieldKind::Integer ? VORLA_TEXT("Message", "整数")
                                                        : VORLA_TEXT("Message", "数値");
    return Message{
        VORLA_TEXT("Message", "{min} から {max} までの{kind}を入力してください。"),
        {{"min", boundText(*field.min)}, {"max", boundText(*field.max)}, {"kind", kind, true}}};
}

ExchangeFailure failureOf(const FieldBinding& field, Message message) {
    std::string text = messageText(message);
    return ExchangeFailure{field.controlId, std::move(text), std::move(message)};
}

bool outOfRange(const FieldBinding& field, double value) {
    return (field.min && value < *field.min) || (field.max && value > *field.max);
}

// Reads a number or whole-number entry into its member; a value out of range is stored all
// the same, then refused.
std::optional<ExchangeFailure> readEntry(const FieldBinding& field, const FieldSource& source) {
    const bool whole = field.kind == FieldKind::Integer;
    std::optional<double> value = source.entryNumber(field.controlId);
    std::string text;
    if (value) {
        if (whole) {
            field.integer.set(static_cast<int>(*value));
        } else {
            *field.number = *value;
        }
    } else if ((text = source.entryText(field.controlId)), whole) {
        if (const std::optional<int> v = readInteger(text)) {
            field.integer.set(*v);
            value = *v;
        }
    } else if ((value = readNumber(text))) {
        *field.number = *value;
    }
    if (!value) {
        return failureOf(field, Message{whole ? VORLA_TEXT("Message", "整数を入力してください。")
                                              : VORLA_TEXT("Message", "数値を入力してください。"),
                                        {}});
    }
    if (outOfRange(field, *value)) {
        return failureOf(field, rangeMessage(field));
    }
    return std::nullopt;
}

} // namespace

std::string entryTextOf(const FieldBinding& field) {
    switch (field.kind) {
    case FieldKind::Number:
        return formatGeneral(*field.number);
    case FieldKind::Integer:
        return formatInt(field.integer.get());
    case FieldKind::ButtonGroup:
    case FieldKind::CheckBox:
        break;
    }
    return {};
}

std::optional<double> entryReadBack(const FieldBinding& field) {
    if (field.kind == FieldKind::Integer) {
        return field.integer.get(); // "%d" reads back exactly
    }
    // A double whose shortest text has at most 15 significant digits is what its 15-digit
    // text reads back as; a longer one is rounded by the text, and is read back from it.
    // A value that is not finite (shown as "---") or too large to read has no number.
    const double v = *field.number;
    if (!std::isfinite(v)) {
        return std::nullopt;
    }
    // Quickly for most entries: a decimal n / 10^k of at most 15 digits whose nearest double
    // (the correctly rounded quotient) is v.
    static constexpr double kPowers[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    for (const double power : kPowers) {
        const double scaled = v * power;
        if (std::fabs(scaled) < 1e15 && scaled == std::trunc(scaled) && scaled / power == v) {
            return v;
        }
    }
    if (significantDigits(v) <= 15) {
        return v;
    }
    return readNumber(formatGeneral(v));
}

void fillFields(const std::vector<FieldBinding>& fields, FieldSink& sink) {
    const bool numbers = sink.keepsNumbers();
    for (const FieldBinding& field : fields) {
        if (field.kind == FieldKind::ButtonGroup) {
            sink.pressButton(field, field.integer.get());
        } else if (field.kind == FieldKind::CheckBox) {
            sink.tick(field, field.integer.get() != 0);
        } else if (const std::optional<double> v = numbers ? entryReadBack(field) : std::nullopt) {
            sink.setEntryNumber(field.controlId, *v);
        } else {
            sink.setEntryText(field.controlId, entryTextOf(field));
        }
    }
}

std::optional<ExchangeFailure> readFields(const std::vector<FieldBinding>& fields,
                                          const FieldSource& source) {
    for (const FieldBinding& field : fields) {
        switch (field.kind) {
        case FieldKind::ButtonGroup: {
            const int index = source.pressedButton(field);
            const int count = static_cast<int>(field.buttonIds.size());
            field.integer.set((index >= 0 && index < count) ? index : -1);
            break;
        }
        case FieldKind::CheckBox:
            field.integer.set(source.isTicked(field) ? 1 : 0);
            break;
        case FieldKind::Number:
        case FieldKind::Integer:
            if (std::optional<ExchangeFailure> failure = readEntry(field, source)) {
                return failure;
            }
            break;
        }
    }
    return std::nullopt;
}

FormClose pressFormButton(StepForm& form, FormButton button, const FieldSource& source,
                          MessageService& messages) {
    if (button == FormButton::Abort) {
        return {true, kDialogCancelled, 0};
    }
    return pressFormButton(form, form.bindings(), button, source, messages);
}

FormClose pressFormButton(StepForm& form, const std::vector<FieldBinding>& bindings,
                          FormButton button, const FieldSource& source, MessageService& messages) {
    if (button == FormButton::Abort) {
        return {true, kDialogCancelled, 0};
    }
    const std::optional<ExchangeFailure> failure = readFields(bindings, source);
    if (failure) {
        messages.showTemplateMessage(failure->shown, kExchangeCaption, kExchangeStyle);
    }
    if (button == FormButton::Back) {
        form.backRequested = 1;
        return {true, kDialogAccepted, 0};
    }
    if (failure) {
        return {false, kDialogAccepted, failure->controlId};
    }
    return {true, kDialogAccepted, 0};
}

} // namespace vorla
