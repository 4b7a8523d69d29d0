// The evaluator's fields on the command line: reading --set and --sweep, the names near a
// mistyped one, the fields' labels and the choices a typed field overrides.
#include "app/evaluate_fields.h"

#include "app/command_line.h"
#include "app/evaluate_command.h"
#include "app/exercise_file.h"
#include "numbers/number_text.h"
#include "procedure/box_table.h"
#include "record/field_texts.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vorla::app {

namespace {

// Turns the typed text of settings and sweeps into checked record fields and values. Every reader
// returns std::nullopt on success and a translated reason on refusal, so callers must test the
// result before using what was filled in. applySetting and parseSweep share one path: split at the
// first equals sign, look the name up with inputField, read the number, then let setFieldValue
// accept or refuse it. resolveOverrides works on fields already typed or swept and may change both
// the base record and the marks of given fields. Those marks are indexed by rowOf, the field's
// position in kRecordFields.
QString nearestNote(std::string_view name) {
    const std::vector<std::string_view> near = nearestFieldNames(name);
    if (near.empty()) {
        return QCoreApplication::translate("Evaluate", "vorla --list-fields が項目を一覧します。");
    }
    QStringList names;
    for (std::string_view n : near) {
        names << qs(n);
    }
    return QCoreApplication::translate("Evaluate",
                                       "近い名前: %1。vorla --list-fields が項目を一覧します。")
        .arg(names.join(QStringLiteral(", ")));
}

// The input row of a field name, or the reason it is none.
std::optional<QString> inputField(const QString& name, const RecordField*& field) {
    const std::string key = name.toStdString();
    field = findRecordField(key);
    if (field == nullptr) {
        // Verdict names are not found by findRecordField but are listed in kVerdictFields. Looking
        // there lets a verdict be refused as a result instead of being reported as an unknown
        // name.
        bool verdict = false;
        for (const TextField& t : kVerdictFields) {
            verdict = verdict || t.name == key;
        }
        if (!verdict) {
            return QCoreApplication::translate("Evaluate", "項目 %1 はありません。%2")
                .arg(shownArgument(name), nearestNote(key));
        }
    }
    // A null field here means a verdict name. The pointer is cleared for computed fields too, so a
    // refused name never leaves a usable row with the caller.
    if (field == nullptr || field->role != RecordFieldRole::Input) {
        field = nullptr;
        return QCoreApplication::translate("Evaluate",
                                           "項目 %1 は計算の結果で、入力ではありません。")
            .arg(name);
    }
    return std::nullopt;
}

std::optional<double> numberArgument(const QString& text) {
    return readNumber(text.toStdString());
}

// A field whose value a choice of the form replaces unless the choice is its manual entry.
struct ChoiceOverride {
    std::string_view field;
    std::string_view choice;
    int manual; // the choice's position that takes the field's typed value
};

// γc is 1.3 or 1.0 unless "手動入力" is chosen; Ep is predicted from W/B unless the test
// value is known.
constexpr ChoiceOverride kChoiceOverrides[] = {
    {"gammaC", "gammaCChoice", 0},
    {"modP", "modPredictionCase", 0},
};

// Edit distance kept in a single row: after round i, row[j] is the distance between the first i
// bytes of a and the first j bytes of b. Letter case is ignored for ASCII only, so "Cover" and
// "cover" are at 0, "covr" and "cover" at 1.
size_t levenshtein(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, because the next column needs it
            // as its diagonal.
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

// The reference must be an element of kRecordFields itself; for a copy the pointer difference
// would be meaningless.
size_t rowOf(const RecordField& field) {
    return static_cast<size_t>(&field - kRecordFields.data());
}

// Result boxes are searched first, and the first box with the name wins. A name in neither table
// gives an empty label.
std::string fieldLabel(std::string_view name) {
    for (const BoxRow& b : kResultBoxes) {
        if (boxFieldName(b) == name) {
            return (ui::translated("PanelTitle",
                                   kResultPanels[static_cast<size_t>(b.panel)].title) +
                    QLatin1Char(' ') + ui::translated("BoxLabel", b.label))
                .toStdString();
        }
    }
    for (const FieldUnit& l : kUnboxedLabels) {
        if (l.name == name) {
            return ui::translated("FieldLabel", l.unit).toStdString();
        }
    }
    return {};
}

// Pairs are handled in order, so an earlier choice may already be switched in base when a later
// one is refused. After a returned reason, base and given are not to be used.
std::optional<QString> resolveOverrides(VerificationRecord& base, GivenFields& given,
                                        const std::vector<const RecordField*>& typed,
                                        const GivenFields& setOnCommandLine,
                                        const std::vector<Sweep>& sweeps, FILE* err) {
    for (const ChoiceOverride& o : kChoiceOverrides) {
        const RecordField* field = findRecordField(o.field);
        const RecordField* choice = findRecordField(o.choice);
        if (std::find(typed.begin(), typed.end(), field) == typed.end()) {
            continue;
        }
        bool choiceSwept = false;
        for (const Sweep& s : sweeps) {
            choiceSwept = choiceSwept || s.field == choice;
        }
        const int chosen = choice->wholeIn(base);
        // A swept choice is refused even when base holds the manual position, since the grid
        // replaces that value. Sweeping gammaCChoice over 0 and 1 would ignore gammaC at 1.
        if (chosen == o.manual && !choiceSwept) {
            continue;
        }
        if (choiceSwept || setOnCommandLine.test(rowOf(*choice))) {
            return errorText(qs(o.field),
                             QCoreApplication::translate(
                                 "Evaluate", "%1 の値は %2 が %3 (手動入力) のときだけ使われます。"
                                             "%2 を %3 にするか、どちらかの指定を外してください。")
                                 .arg(qs(o.field), qs(o.choice))
                                 .arg(o.manual));
        }
        choice->setWhole(base, o.manual);
        given.set(rowOf(*choice));
        printLine(err, noticeText(qs(o.field),
                                  QCoreApplication::translate(
                                      "Evaluate", "演習データの %1=%2 は %3 の値を使わないので、"
                                                  "%1=%4 (手動入力) にしました。")
                                      .arg(qs(o.choice))
                                      .arg(chosen)
                                      .arg(qs(o.field))
                                      .arg(o.manual)));
    }
    return std::nullopt;
}

std::vector<std::string_view> nearestFieldNames(std::string_view name) {
    std::vector<std::pair<size_t, std::string_view>> scored;
    // Short names tolerate two edits, longer ones a third of their length: 5 bytes allow 2, 12
    // bytes allow 4.
    const size_t limit = std::max<size_t>(2, name.size() / 3);
    const auto consider = [&](std::string_view candidate) {
        const size_t d = levenshtein(name, candidate);
        if (d <= limit) {
            scored.emplace_back(d, candidate);
        }
    };
    for (const RecordField& f : kRecordFields) {
        consider(f.name);
    }
    for (const TextField& t : kVerdictFields) {
        consider(t.name);
    }
    // The stable sort keeps table order among equal distances, record fields before verdicts, so
    // the three names kept are predictable.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string_view> names;
    for (size_t i = 0; i < scored.size() && i < 3; ++i) {
        names.push_back(scored[i].second);
    }
    return names;
}

std::optional<QString> applySetting(const QString& setting, VerificationRecord& record,
                                    GivenFields& given) {
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
    // Covers both a missing equals sign (-1) and an empty name (0).
    if (eq <= 0) {
        return QCoreApplication::translate("Evaluate", "項目=値 の形ではありません。");
    }
    const RecordField* field = nullptr;
    if (std::optional<QString> bad = inputField(setting.left(eq), field)) {
        return bad;
    }
    const std::optional<double> value = numberArgument(setting.mid(eq + 1));
    if (!value) {
        return QCoreApplication::translate("Evaluate", "値が数値ではありません。");
    }
    if (std::optional<QString> refused = setFieldValue(*field, *value, record)) {
        return refused;
    }
    // The field is marked as given only after its value was accepted.
    given.set(rowOf(*field));
    return std::nullopt;
}

// On failure the sweep may already hold its field and some values, so the caller must discard it.
std::optional<QString> parseSweep(const QString& text, Sweep& sweep) {
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0) {
        return QCoreApplication::translate("Evaluate", "項目=FROM:TO:STEP の形ではありません。");
    }
    if (std::optional<QString> bad = inputField(text.left(eq), sweep.field)) {
        return bad;
    }
    const QStringList parts = text.mid(eq + 1).split(QLatin1Char(':'));
    if (parts.size() != 3) {
        return QCoreApplication::translate("Evaluate", "項目=FROM:TO:STEP の形ではありません。");
    }
    const std::optional<double> from = numberArgument(parts[0]);
    const std::optional<double> to = numberArgument(parts[1]);
    const std::optional<double> step = numberArgument(parts[2]);
    if (!from || !to || !step) {
        return QCoreApplication::translate("Evaluate", "FROM、TO、STEP が数値ではありません。");
    }
    // Zero is tested before the division. A falling sweep needs a negative step: 50:30:-10 gives a
    // span of 2. Equal ends give 0 and a single point.
    if (*step == 0.0 || (*to - *from) / *step < 0.0) {
        return QCoreApplication::translate("Evaluate",
                                           "STEP が 0 か、FROM から TO に向かいません。");
    }
    // The points FROM + i·STEP up to TO; a rounding error below one millionth of a step does
    // not drop the last point.
    const double span = (*to - *from) / *step;
    // This must precede the cast to an integer, which is undefined for infinite or huge values.
    // NaN also ends here, as it passes the comparison above. A span of 999999 makes 1000000
    // points, hence the refusal from 1000000 on.
    if (!std::isfinite(span) || span >= static_cast<double>(kMaxSweepPoints)) {
        return QCoreApplication::translate("Evaluate", "点が %1 を超えます。").arg(kMaxSweepPoints);
    }
    // For 0:0.3:0.1 the division gives slightly less than 3, and the margin still yields 4 points.
    // For 30:50:7 the span is about 2.86, giving 30, 37 and 44 without reaching TO.
    const long long count = static_cast<long long>(std::floor(span + 1e-6)) + 1;
    sweep.values.clear();
    // A scratch record takes the trial values. The points are checked here because setGridPoint
    // later writes them with setValue rather than setFieldValue.
    VerificationRecord probe;
    for (long long i = 0; i < count; ++i) {
        // Multiplying from the start keeps rounding errors from adding up, as repeated addition of
        // the step would.
        const double v = *from + static_cast<double>(i) * *step;
        if (std::optional<QString> refused = setFieldValue(*sweep.field, v, probe)) {
            return QCoreApplication::translate("Evaluate", "値 %1: %2")
                .arg(qs(roundTripText(v)), *refused);
        }
        sweep.values.push_back(v);
    }
    return std::nullopt;
}

} // namespace vorla::app
