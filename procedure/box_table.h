// The box table: every read-only box of the result form, assembled by the compiler from the rows
// the steps declare beside their code (in the step order of the registry) and the form's own
// boxes (record/result_boxes.h), ordered by panel and by line within the panel. The order is
// visible: it is the order of the CSV's box columns, the evaluator's columns, the help's table of
// the boxes and the form's children.
#pragma once

#include "procedure/step_registry.h"
#include "record/field_texts.h"
#include "record/result_boxes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace vorla {

namespace detail {

inline constexpr std::size_t kBoxCount = [] {
    std::size_t n = std::size(kFormBoxes);
    for (const StepRow& step : kStepOrder) {
        n += step.boxes.size();
    }
    return n;
}();

// The box table's order: by panel, then by line within the panel.
constexpr bool placedBefore(const BoxRow& a, const BoxRow& b) {
    return a.panel != b.panel ? a.panel < b.panel : a.line < b.line;
}

} // namespace detail

inline constexpr auto kResultBoxes = [] {
    std::array<BoxRow, detail::kBoxCount> rows{};
    std::size_t n = 0;
    for (const StepRow& step : kStepOrder) {
        for (const BoxRow& row : step.boxes) {
            rows[n++] = row;
        }
    }
    for (const BoxRow& row : kFormBoxes) {
        rows[n++] = row;
    }
    std::sort(rows.begin(), rows.end(), detail::placedBefore);
    return rows;
}();

namespace detail {

// Every box names a panel of the form, and no two boxes share a place: the table's order is
// strict, so that it never depends on the order in which the rows were gathered.
constexpr bool placesStrictlyOrdered() {
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        const BoxRow& row = kResultBoxes[i];
        if (row.panel < 0 || row.panel >= static_cast<int>(kResultPanels.size())) {
            return false;
        }
        if (i > 0 && !placedBefore(kResultBoxes[i - 1], row)) {
            return false;
        }
    }
    return true;
}

// One row per control ID: no box is declared by two steps, or by a step and the form.
constexpr bool boxIdsUnique() {
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        for (std::size_t j = i + 1; j < kResultBoxes.size(); ++j) {
            if (kResultBoxes[i].id == kResultBoxes[j].id) {
                return false;
            }
        }
    }
    return true;
}

// Position of a box's row in the table, -1 for none. An index rather than a pointer: under
// UndefinedBehaviorSanitizer GCC does not fold a pointer into the table compared with null.
constexpr int findBox(Box id) {
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        if (kResultBoxes[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Every copy box is a row of its own, takes the format of its source and has no field.
constexpr bool copiesWellFormed() {
    for (const BoxRow& row : kResultBoxes) {
        for (Box copy : row.copies) {
            const int at = findBox(copy);
            if (at < 0) {
                return false;
            }
            const BoxRow& c = kResultBoxes[static_cast<std::size_t>(at)];
            if (c.format != row.format || c.binding.bound() || c.id == row.id) {
                return false;
            }
        }
    }
    return true;
}

// No step declares a copy box, which only the fan-out of its source writes.
constexpr bool stepsWriteNoCopy() {
    for (const StepRow& step : kStepOrder) {
        for (const BoxRow& own : step.boxes) {
            for (const BoxRow& row : kResultBoxes) {
                if (std::find(row.copies.begin(), row.copies.end(), own.id) != row.copies.end()) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Every bound box names its field, no two boxes name the same one, and every name is ASCII.
constexpr bool boxFieldNamesWellFormed() {
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        const std::string_view name = boxFieldName(kResultBoxes[i]);
        if (kResultBoxes[i].binding.bound() == name.empty()) {
            return false;
        }
        for (char c : name) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                return false;
            }
        }
        for (std::size_t j = i + 1; j < kResultBoxes.size() && !name.empty(); ++j) {
            if (boxFieldName(kResultBoxes[j]) == name) {
                return false;
            }
        }
    }
    return true;
}

// Every box has its What's This text.
constexpr bool everyBoxHelped() {
    return std::none_of(kResultBoxes.begin(), kResultBoxes.end(),
                        [](const BoxRow& row) { return row.help.empty(); });
}

} // namespace detail

static_assert(detail::placesStrictlyOrdered(), "two boxes share a place, or a panel is unknown");
static_assert(detail::boxIdsUnique(), "two rows of the box table share a control ID");
static_assert(detail::copiesWellFormed(), "a copy box is missing, bound or formatted otherwise");
static_assert(detail::stepsWriteNoCopy(), "a step declares a copy box as its own");
static_assert(detail::boxFieldNamesWellFormed(), "a box's field name is missing or repeated");
static_assert(detail::everyBoxHelped(), "a box has no What's This text");

namespace detail {

// The rows by control ID, from 1001 to the highest ID of the table, made once by the compiler: a
// box is found without a search wherever a step writes one.
inline constexpr int kFirstBoxId = 1001;
static_assert(std::all_of(kResultBoxes.begin(), kResultBoxes.end(),
                          [](const BoxRow& row) {
                              return static_cast<int>(row.id) >= kFirstBoxId;
                          }),
              "a box's control ID lies below 1001");
inline constexpr int kLastBoxId = [] {
    int last = kFirstBoxId;
    for (const BoxRow& row : kResultBoxes) {
        last = std::max(last, static_cast<int>(row.id));
    }
    return last;
}();
inline constexpr auto kBoxPositions = [] {
    std::array<int, kLastBoxId - kFirstBoxId + 1> at{};
    at.fill(-1);
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        at[static_cast<std::size_t>(static_cast<int>(kResultBoxes[i].id) - kFirstBoxId)] =
            static_cast<int>(i);
    }
    return at;
}();

} // namespace detail

// The position of a box's row in kResultBoxes, -1 for an ID that is no box.
constexpr int boxPosition(Box box) {
    const int id = static_cast<int>(box);
    return id < detail::kFirstBoxId || id > detail::kLastBoxId
               ? -1
               : detail::kBoxPositions[static_cast<std::size_t>(id - detail::kFirstBoxId)];
}

// The row of a box; every box of the table has one.
constexpr const BoxRow& boxRow(Box box) {
    return kResultBoxes[static_cast<std::size_t>(boxPosition(box))];
}

} // namespace vorla
