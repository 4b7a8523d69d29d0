// The grid of the evaluator's sweeps and the columns of its results.
#include "app/evaluate_grid.h"

#include "procedure/box_table.h"
#include "procedure/step_registry.h"
#include "record/field_texts.h"

#include <algorithm>
#include <array>

namespace vorla::app {

long long gridSize(const std::vector<Sweep>& sweeps) {
    long long count = 1;
    for (const Sweep& s : sweeps) {
        count *= static_cast<long long>(s.values.size());
        if (count > kMaxSweepPoints) {
            return -1;
        }
    }
    return count;
}

void setGridPoint(const std::vector<Sweep>& sweeps, long long n, VerificationRecord& record,
                  std::vector<double>& values) {
    values.resize(sweeps.size());
    long long rest = n;
    for (size_t k = sweeps.size(); k-- > 0;) {
        const std::vector<double>& v = sweeps[k].values;
        const auto size = static_cast<long long>(v.size());
        values[k] = v[static_cast<size_t>(rest % size)];
        rest /= size;
        setValue(*sweeps[k].field, record, values[k]);
    }
}

namespace {

// The record field of an item's selection.
constexpr const RecordField& selectionField(const Selection& selection) {
    for (const RecordField& f : kRecordFields) {
        if (f.integer == selection.field) {
            return f;
        }
    }
    throw "a selection without a record field";
}

// The step whose row lists a box: the one that writes it. nullptr for the form's own boxes
// (copies, and those no step writes).
constexpr const StepRow* writerOf(const BoxRow& box) {
    for (const StepRow& row : kStepOrder) {
        for (const BoxRow& own : row.boxes) {
            if (own.id == box.id) {
                return &row;
            }
        }
    }
    return nullptr;
}

} // namespace

std::vector<size_t> resultColumns(const VerificationRecord& base,
                                  const std::vector<Sweep>& sweeps) {
    // The values each of the fields that decide the steps takes over the grid: the method,
    // then the item selections.
    std::array<const RecordField*, 1 + kSelectionCount> deciding{&recordField("method")};
    for (size_t k = 0; k < kSelectionCount; ++k) {
        deciding[k + 1] = &selectionField(kSelections[k]);
    }
    std::array<std::vector<int>, deciding.size()> values;
    for (size_t k = 0; k < deciding.size(); ++k) {
        values[k] = {deciding[k]->wholeIn(base)};
        for (const Sweep& s : sweeps) {
            if (s.field == deciding[k]) {
                values[k].clear();
                for (double v : s.values) {
                    values[k].push_back(static_cast<int>(v));
                }
            }
        }
    }
    std::vector<char> wanted(kResultBoxes.size(), 0);
    const auto any = [](const std::vector<int>& v, auto test) {
        return std::any_of(v.begin(), v.end(), test);
    };
    const bool verifies =
        any(values[0], [](int m) { return m != static_cast<int>(Method::OptimalWc); });
    const bool solves =
        any(values[0], [](int m) { return m != static_cast<int>(Method::VerifyEnteredValues); });
    // A step runs somewhere in the grid when it is always shown (the common items, the
    // strength) or when its selection takes a non-zero value.
    const auto runs = [&](const StepRow& step) {
        if (step.shownWhen == nullptr) {
            return true;
        }
        for (size_t k = 0; k < kSelectionCount; ++k) {
            if (kSelections[k].field == step.shownWhen) {
                return any(values[k + 1], [](int v) { return v != 0; });
            }
        }
        return false;
    };
    for (size_t i = 0; i < kResultBoxes.size(); ++i) {
        const BoxRow& b = kResultBoxes[i];
        // Bound boxes that the steps write a value into: a format, or a verdict text.
        if (!b.binding.bound() || (b.format.empty() && b.binding.text == nullptr)) {
            continue;
        }
        const StepRow* writer = writerOf(b);
        if (writer == nullptr || !runs(*writer)) {
            continue;
        }
        // A verdict when the entered values are verified, a W/C when it is computed; but the
        // freeze-thaw step writes "cannot" into both in either method, and the permeability
        // step judges in both (it computes no W/C).
        const bool freezeThaw = writer->shownWhen == &VerificationRecord::selFreezeThaw;
        const bool permeability = writer->item == StepIndex::Permeability;
        const bool isVerdict = b.binding.text != nullptr;
        const bool isWc = boxFieldName(b).starts_with("wc");
        if ((isVerdict && !verifies && !freezeThaw && !permeability) ||
            (isWc && !solves && !freezeThaw)) {
            continue;
        }
        // A swept field has its column before the results already.
        const bool swept = std::any_of(sweeps.begin(), sweeps.end(), [&b](const Sweep& s) {
            return s.field->name == boxFieldName(b);
        });
        wanted[i] = swept ? 0 : 1;
    }
    std::vector<size_t> columns;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i]) {
            columns.push_back(i);
        }
    }
    return columns;
}

} // namespace vorla::app
