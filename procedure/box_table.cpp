// Writing the result form's boxes: a step's value by the box table's format, and the refresh of
// the bound boxes from the record.
#include "procedure/box_table.h"

#include "numbers/number_text.h"

#include <cassert>

namespace vorla {

namespace {

// Copies are followed one level only: a copy's own list is not read. The text suits them unchanged
// because copiesWellFormed holds each copy to its source's format.
void writeWithCopies(ResultBoxes& boxes, const BoxRow& row, std::string_view text) {
    boxes.setBoxText(row.id, text);
    for (Box copy : row.copies) {
        boxes.setBoxText(copy, text);
    }
}

} // namespace

void showBox(ResultBoxes& boxes, Box box, double value) {
    const BoxRow& row = boxRow(box);
    assert(!row.format.empty() && row.format != kWhole);
    writeWithCopies(boxes, row, formatFixed(row.format, value));
}

void showBox(ResultBoxes& boxes, Box box, int value) {
    const BoxRow& row = boxRow(box);
    if (row.format == kWhole) {
        writeWithCopies(boxes, row, formatInt(value));
    } else {
        // The cast picks the double overload; without it this function would call itself without
        // end.
        showBox(boxes, box, static_cast<double>(value));
    }
}

void showBoxText(ResultBoxes& boxes, Box box, std::string_view text) {
    writeWithCopies(boxes, boxRow(box), text);
}

// The first member pointer that is set decides, in the order number, integer, text; an unbound row
// gives an empty string.
std::string refreshText(const BoxRow& box, const VerificationRecord& record) {
    const BoxBinding& b = box.binding;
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
    for (const BoxRow& box : kResultBoxes) {
        // Unbound boxes keep their text, copies among them, since the table forbids a bound copy.
        if (box.binding.bound()) {
            boxes.setBoxText(box.id, refreshText(box, record));
        }
    }
}

} // namespace vorla
