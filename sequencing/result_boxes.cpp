// Refresh of the result form's bound boxes from the record.
#include "sequencing/result_boxes.h"

#include "sequencing/number_text.h"

namespace vorla {

std::string refreshText(const BoxSpec& box, const VerificationRecord& record) {
    const BoxBinding& b = box.binding;
    // The bind helpers set just one pointer, so the order of these tests does not matter.
    if (b.number) {
        return formatGeneral(record.*b.number);
    }
    if (b.integer) {
        return formatInt(record.*b.integer);
    }
    if (b.text) {
        return record.*b.text;
    }
    return {};
}

void refreshBoxes(const VerificationRecord& record, ResultBoxes& boxes) {
    for (const BoxSpec& box : kResultBoxes) {
        // Without this test a copy box would be overwritten with the empty string, wiping the text
        // a step put there.
        if (box.binding.bound()) {
            boxes.setBoxText(box.id, refreshText(box, record));
        }
    }
}

} // namespace vorla
