// The sections of the calculation sheet from the reports of the runs, and the sheet of the
// last run with its summary.
#include "sheet/sheet_recorder.h"

#include "numbers/number_text.h"
#include "numbers/significant_text.h"
#include "procedure/step_registry.h"
#include "record/message_template.h"
#include "record/screen.h"
#include "record/translatable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorla {

namespace {

// Fills note slots the current step has not set. Zero could be a real value, so NaN does this job;
// it compares unequal even to itself, so a plain == cannot find it.
constexpr double kNoNote = std::numeric_limits<double>::quiet_NaN();

std::string_view treeText(StepIndex step) {
    // A step without a row gives an empty text, so newSection builds an untitled section instead
    // of dereferencing null.
    const StepRow* row = stepRow(step);
    return row ? row->treeText : std::string_view{};
}

// The run and method are stamped on each section because sections outlive their run: sheet() and
// overallVerdict() compare the stamped method with the current one before they use the outcomes.
std::shared_ptr<SheetSection> newSection(StepIndex step, SectionState state, int run,
                                         Method method) {
    auto section = std::make_shared<SheetSection>();
    section->step = step;
    section->title = std::string(treeText(step));
    section->state = state;
    section->run = run;
    section->method = method;
    return section;
}

std::string methodText(Method method) {
    switch (method) {
    case Method::VerifyEnteredValues:
        return VORLA_TEXT("Sheet", "入力値に基づく照査");
    case Method::OptimalWc:
        return VORLA_TEXT("Sheet", "最適なW/Cの計算");
    case Method::None:
        break;
    }
    return VORLA_TEXT("Sheet", "未選択");
}

void addOnce(std::vector<std::string>& items, const std::string& item) {
    // Several outcomes can name the same item; the linear search keeps the order in which items
    // were first met, which a set would lose.
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        items.push_back(item);
    }
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        out += (out.empty() ? "" : VORLA_TEXT("Sheet", "、")) + item;
    }
    return out;
}

// 総合判定: OK when every item that was to be verified passed; otherwise the items that are NG
// and those not verified (a step not computed, a verdict that could not be formed). In the
// optimal-W/C method the governing W/C stands for the items that demand one.
SummaryRow overallVerdict(const CalcSheet& s, Method method) {
    std::vector<std::string> ng;
    std::vector<std::string> notVerified;
    for (const auto& section : s.sections) {
        const StepRow* row = stepRow(section->step);
        // Steps that judge nothing and items that are not selected stay out of the verdict
        // altogether, so they cannot turn it into 未照査.
        if (row == nullptr || row->verdictItem.empty() ||
            section->state == SectionState::NotSelected) {
            continue;
        }
        // A section kept from an earlier run may have been computed under another method. Its
        // outcomes do not answer the present question, so the item counts as not verified even
        // though the section has results.
        if (section->state != SectionState::Computed || section->method != method) {
            addOnce(notVerified, std::string(row->verdictItem));
            continue;
        }
        for (const SheetOutcome& o : section->outcomes) {
            // A W/C outcome is a demanded limit without a pass or fail, so a missing OK does not
            // make it unverified. For the others, anything but OK or NG, an empty verdict
            // included, does.
            if (o.verdict == "NG") {
                addOnce(ng, o.item);
            } else if (!o.isWc && o.verdict != "OK") {
                addOnce(notVerified, o.item);
            }
        }
    }
    // NG is the stronger statement: an item that failed in one outcome and stayed open in another
    // is listed under NG alone.
    std::erase_if(notVerified, [&](const std::string& item) {
        return std::find(ng.begin(), ng.end(), item) != ng.end();
    });
    SummaryRow row;
    row.item = std::string(kOverallItem);
    std::vector<std::string> parts;
    if (!ng.empty()) {
        parts.push_back(VORLA_TEXT("Sheet", "NG：") + joined(ng));
    }
    if (!notVerified.empty()) {
        parts.push_back(std::string(kNotVerified) + VORLA_TEXT("Sheet", "：") +
                        joined(notVerified));
    }
    // Reads the rows sheet() has already collected, so the governing flag must be set before this
    // function is called.
    for (const SummaryRow& r : s.summary) {
        if (r.governing && method != Method::VerifyEnteredValues) {
            // Takes the symbol back out of the text that sheet() composed: "W/C = 45" gives "W/C".
            // Changing the " = " there breaks this cut, since without a match the whole text
            // becomes the symbol.
            const std::string symbol = r.text.substr(0, r.text.find(" = ")); // W/C or W/B
            parts.insert(
                parts.begin(),
                fillTemplate(
                    VORLA_TEXT("Sheet", "{symbol} ≤ {limit}（{item}が支配的）"),
                    {{"symbol", symbol}, {"limit", roundedDownText(r.value)}, {"item", r.item}}));
        }
    }
    row.text = parts.empty() ? VORLA_TEXT("Sheet", "すべての項目が OK") : joined(parts);
    // NG outranks 未照査, which outranks OK. When the run solves for a W/C and nothing is open, the
    // verdict stays empty, as the limit in the text is the answer.
    row.verdict = !ng.empty()                             ? "NG"
                  : !notVerified.empty()                  ? std::string(kNotVerified)
                  : method == Method::VerifyEnteredValues ? "OK"
                                                          : "";
    return row;
}

} // namespace

// Gives every position a section from the start, so sections_ holds no null pointer; stepEnded()
// and sheet() dereference the entries without a test.
SheetRecorder::SheetRecorder() {
    for (int i = 0; i < kStepCount; ++i) {
        sections_[static_cast<std::size_t>(i)] = newSection(
            kStepOrder[static_cast<std::size_t>(i)].item, SectionState::NeverRun, 0, Method::None);
    }
    notes_.fill(kNoNote);
}

// Sections are stored by place in kStepOrder, not by the value of the StepIndex, so each report
// from a run is mapped here first.
int SheetRecorder::positionOf(StepIndex step) {
    for (int i = 0; i < kStepCount; ++i) {
        if (kStepOrder[static_cast<std::size_t>(i)].item == step) {
            return i;
        }
    }
    return -1;
}

void SheetRecorder::setSection(int position, std::shared_ptr<SheetSection> section) {
    if (position < 0) {
        return;
    }
    // The touched mark tells runEnded() that this run has settled the position itself; without it
    // the section could be replaced there by a not-selected or not-reached one.
    sections_[static_cast<std::size_t>(position)] = std::move(section);
    touched_[static_cast<std::size_t>(position)] = true;
}

// Resets the marks of the run but leaves sections_ alone, so that steps this run does not come to
// can keep their earlier section. Runs count from 1, as sheet() takes 0 to mean that nothing has
// run.
void SheetRecorder::runStarted(const VerificationRecord& record) {
    ++run_;
    method_ = record.method;
    touched_.fill(false);
    abortedAt_ = -1;
    current_ = -1;
}

void SheetRecorder::stepSkipped(StepIndex step) {
    setSection(positionOf(step), newSection(step, SectionState::NotSelected, run_, method_));
}

void SheetRecorder::stepStarted(StepIndex step) {
    current_ = positionOf(step);
    // Notes, boxes and messages belong to one step. Clearing them here keeps a value of the
    // previous step from reaching the rows that stepEnded() has written for this one.
    notes_.fill(kNoNote);
    boxes_.clear();
    messages_.clear();
}

void SheetRecorder::note(Note n, double value) {
    notes_[static_cast<std::size_t>(n)] = value;
}

void SheetRecorder::boxWritten(Box box, std::string_view text) {
    // Box runs are not part of RunState, so runEnded() does not roll them back: after an aborted
    // run a box can carry a later run number than the sheet itself.
    boxRuns_[static_cast<int>(box)] = run_;
    for (auto& [id, written] : boxes_) {
        if (id == box) {
            // A box written twice in one step keeps its first place in the list and shows the last
            // text.
            written = std::string(text);
            return;
        }
    }
    boxes_.emplace_back(box, std::string(text));
}

void SheetRecorder::messageShown(std::string_view text, std::string_view caption,
                                 MessageStyle style) {
    messages_.push_back({std::string(text), std::string(caption), style});
}

// Turns what the step has logged since stepStarted() into one section and stores it at the step's
// position. A check failure followed by an abort reports the same step twice, and the second
// report must not wipe out the first.
void SheetRecorder::stepEnded(StepIndex step, StepEnd end, const VerificationRecord& record) {
    const int position = positionOf(step);
    method_ = record.method; // the selection step may have changed it
    SectionState state = SectionState::Computed;
    switch (end) {
    case StepEnd::Computed:
        break;
    case StepEnd::CheckFailed:
        state = SectionState::CheckFailed;
        break;
    case StepEnd::Aborted:
        state = SectionState::Aborted;
        abortedAt_ = position;
        break;
    case StepEnd::FormFailed:
        state = SectionState::FormFailed;
        break;
    }
    if (state == SectionState::Aborted && position >= 0) {
        // Aborted after a failed check of the same step: the check is the reason.
        const auto& earlier = sections_[static_cast<std::size_t>(position)];
        // The run number matters: the slot may still hold a failed check from an earlier run,
        // which is no reason for the present abort.
        if (earlier->run == run_ && earlier->state == SectionState::CheckFailed) {
            // Sections are shared by pointer with sheets already handed out, so the remark goes
            // into a copy that then takes the slot.
            auto kept = std::make_shared<SheetSection>(*earlier);
            kept->remarks.push_back(VORLA_TEXT("Sheet", "その後、入力画面で中断されました"));
            setSection(position, std::move(kept));
            current_ = -1;
            return;
        }
    }
    auto section = newSection(step, state, run_, method_);
    for (const LoggedMessage& m : messages_) {
        // The stop message becomes the reason, and a later one overwrites an earlier one; messages
        // of other styles pile up as remarks in the order shown.
        if (m.style == kStyleStop) {
            section->reason = m.caption + VORLA_TEXT("Sheet", "　") + m.text;
        } else {
            section->remarks.push_back(m.caption + VORLA_TEXT("Sheet", "　") + m.text);
        }
    }
    // Only a computed step gets rows and outcomes. The position is tested before it is used as an
    // index, because an unknown step yields -1.
    if (state == SectionState::Computed && position >= 0) {
        if (const auto write = kStepOrder[static_cast<std::size_t>(position)].writeSheet) {
            const StepTrace trace{record, notes_, boxes_, messages_};
            section->rows.reserve(24);
            SectionWriter writer(trace, *section);
            write(writer);
        }
    }
    setSection(position, std::move(section));
    current_ = -1;
}

// Works in a fixed order: first the untouched positions are marked for this run, then the result
// is either saved as the complete run or thrown away for the saved one. Saving first would store a
// sheet without those marks.
void SheetRecorder::runEnded(const VerificationRecord& record) {
    method_ = record.method;
    for (std::size_t i = 0; i < kSelections.size(); ++i) {
        // Read at the end of the run, not at its start, so that choices changed by a step during
        // the run are the ones on the sheet.
        selections_[i] = record.*kSelections[i].field;
    }
    for (int i = 0; i < kStepCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (touched_[at]) {
            continue;
        }
        const StepRow& row = kStepOrder[at];
        // An item that is not selected never keeps a section of an earlier run.
        if (!isShown(row, record)) {
            // Example for the branches here: with an abort at position 5, an untouched selected
            // step at 7 becomes not reached, while one at 3 keeps its section.
            sections_[at] = newSection(row.item, SectionState::NotSelected, run_, method_);
        } else if (abortedAt_ >= 0 && i > abortedAt_) {
            sections_[at] = newSection(row.item, SectionState::NotReached, run_, method_);
        }
        // Otherwise: a step before the start of a run from the middle of the tree keeps the
        // section of the run that made it.
    }
    if (abortedAt_ < 0) {
        // Copies the pointers, not the sections; later runs put new sections into sections_ and
        // leave the saved ones unchanged.
        complete_ = RunState{run_, method_, selections_, sections_};
        abortedRun_ = 0;
        abortedRunAt_ = -1;
    } else if (complete_) {
        // The sheet goes back to the last complete run, which says where this one stopped.
        abortedRun_ = run_;
        abortedRunAt_ = abortedAt_;
        // run_ is not set back, so numbers are not reused: if run 3 was complete and run 4
        // aborted, the sheet shows run 3 and the next run is 5. Without a complete run this branch
        // is skipped and the aborted run's own marks stay.
        method_ = complete_->method;
        selections_ = complete_->selections;
        sections_ = complete_->sections;
    }
}

void SheetRecorder::forgetCompleteRun() {
    // The three fields must be cleared together, since sheet() reads complete_ whenever
    // abortedRun_ is above 0.
    complete_.reset();
    abortedRun_ = 0;
    abortedRunAt_ = -1;
}

CalcSheet SheetRecorder::sheet() const {
    CalcSheet s;
    // abortedRun_ is set only while complete_ holds a run, which is what allows the dereference.
    s.run = abortedRun_ > 0 ? complete_->run : run_;
    s.method = method_;
    s.methodText = methodText(method_);
    std::string items;
    for (std::size_t i = 0; i < selections_.size(); ++i) {
        if (selections_[i] != 0) {
            items +=
                (items.empty() ? "" : VORLA_TEXT("Sheet", "、")) + std::string(kSelections[i].item);
        }
    }
    s.selectedItems = items.empty() ? VORLA_TEXT("Sheet", "なし") : items;
    s.boxRuns = boxRuns_;
    if (run_ == 0) {
        return s;
    }
    // Starts after position 0, so index k in the sheet is position k + 1 in kStepOrder.
    for (std::size_t i = 1; i < sections_.size(); ++i) {
        s.sections.push_back(sections_[i]);
    }

    if (abortedRun_ > 0) {
        s.abortedRun = abortedRun_;
        s.abortedAt =
            std::string(treeText(kStepOrder[static_cast<std::size_t>(abortedRunAt_)].item));
    }

    // Without a chosen method the concrete steps solve for the W/C, as in method 1.
    s.summaryTitle = method_ != Method::VerifyEnteredValues
                         ? VORLA_TEXT("Sheet", "必要なW/Cのまとめ")
                         : VORLA_TEXT("Sheet", "照査結果のまとめ（照査比 = 左辺 ÷ 右辺）");
    s.summaryCaption = method_ != Method::VerifyEnteredValues
                           ? VORLA_TEXT("Sheet", "各項目が必要とする W/C と総合判定")
                           : VORLA_TEXT("Sheet", "各項目の判定と総合判定");
    bool governing = false;
    double smallest = std::numeric_limits<double>::infinity();
    std::size_t governingIndex = 0;
    for (const auto& section : s.sections) {
        // Same filter as in overallVerdict(): outcomes of another method would mix demanded W/C
        // values with pass or fail verdicts.
        if (section->state != SectionState::Computed || section->method != method_) {
            continue;
        }
        for (const SheetOutcome& o : section->outcomes) {
            SummaryRow row;
            row.item = o.item;
            if (o.isWc) {
                // The text can hold a word in place of a number. Such a row shows the word and
                // cannot govern.
                const bool number = std::isfinite(o.wc) && o.wcText != "error" &&
                                    o.wcText != "cannot" && o.wcText != kNotFiniteText;
                // A demanded W/C is an upper limit: rounded down, the computed value beside.
                row.text = o.wcSymbol + " = " +
                           (number ? roundedDownText(o.wc) +
                                         fillTemplate(VORLA_TEXT("Sheet", "（計算値 {wc}）"),
                                                      {{"wc", significantText(o.wc, 4)}})
                                   : o.wcText);
                row.value = o.wc;
                // The smallest limit governs, as it meets the others too. The strict comparison
                // leaves a tie with the earlier row: for 50, 45, 45 the second row governs.
                if (number && o.wc < smallest) {
                    smallest = o.wc;
                    // The size before push_back is the index this row will get. An index is kept
                    // because a pointer would dangle when the vector grows.
                    governingIndex = s.summary.size();
                    governing = true;
                }
            } else {
                if (o.verdict == "OK" || o.verdict == "NG") {
                    // The sign follows the verdict and is not compared anew. The ratio is left
                    // over right: 1.2 against 1.5 gives 0.8.
                    row.text = o.lhsText + (o.verdict == "NG" ? " > " : " ≤ ") + o.rhsText;
                    row.value = o.lhs / o.rhs;
                    row.ratio = fixed2(row.value);
                } else {
                    row.text = o.lhsText;
                }
                if (!o.lifeText.empty()) {
                    row.text += fillTemplate(VORLA_TEXT("Sheet", "；予測耐用年数 {life}"),
                                             {{"life", o.lifeText}});
                }
                row.verdict = o.verdict;
            }
            s.summary.push_back(std::move(row));
        }
    }
    if (governing) {
        SummaryRow& g = s.summary[governingIndex];
        g.governing = true;
        s.governing = g.item + VORLA_TEXT("Sheet", "：") + g.text;
    }
    // Must come last, after the governing row is marked. The overall row is complete before it is
    // appended, so it does not count itself.
    s.summary.push_back(overallVerdict(s, method_));
    return s;
}

std::string abortedRunNote(const CalcSheet& sheet, const SheetTranslation& translate) {
    if (sheet.abortedRun <= 0) {
        return {};
    }
    static constexpr std::string_view kNote =
        VORLA_TEXT("Sheet", "第{aborted}回の実行は「{step}」で中断されました。"
                            "この計算書は最後まで実行した第{run}回の実行の結果です。");
    // The template is translated before its places are filled, because the catalogue knows only
    // the unfilled text. The step name goes in as the sheet holds it, so a translated note needs a
    // sheet from translatedSheet().
    return fillTemplate(translate ? translate("Sheet", kNote) : std::string(kNote),
                        {{"aborted", std::to_string(sheet.abortedRun)},
                         {"step", sheet.abortedAt},
                         {"run", std::to_string(sheet.run)}});
}

} // namespace vorla
