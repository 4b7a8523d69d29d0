// The calculation sheet (計算書) of the last run as plain data: one section per step of the
// procedure, titled with its tree item, with a row per input, intermediate, result and verdict,
// and a summary (the verdicts with their utilisation in the verification method, the W/C each
// item demands and the governing one in the optimal-W/C method).
//
// Symbols and formulas are written in the notation of the step forms' figures with one piece of
// markup: "_{...}" sets a subscript ("α_{d}", "γ_{cb}·√t"). plainText() drops it for text
// output; the screen and the printed pages set it as a subscript.
#pragma once

#include "record/step_index.h"
#include "record/translatable.h"
#include "record/verification_record.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorla {

// The catalogue's text of `source` under `context` (the screen's language); the source itself
// where it has none. The sheet is built in Japanese and translated where it is shown.
using SheetTranslation = std::function<std::string(const char* context, std::string_view source)>;

struct SheetRow {
    std::string symbol;      // "α_{d}"
    std::string meaning;     // "中性化速度係数の設計値"
    std::string formula;     // "α_{d} = y_{d} / (γ_{cb}·√t)"; empty for an entered value
    std::string substituted; // the formula's right side with the values: "20.00 / 11.50"
    std::string result;      // the box's own text, or the formatter's for an intermediate
    std::string unit;        // "mm/√年"; empty for none
    int boxId = 0;           // the box that shows the result; 0 for none
    double value = std::numeric_limits<double>::quiet_NaN(); // full value; NaN for a text
};

enum class SectionState {
    Computed,    // the step ran its computation
    NotSelected, // the item is not selected
    CheckFailed, // a check failed (the reason is its message)
    Aborted,     // the run was aborted at this step
    NotReached,  // the run was aborted before it reached this step
    FormFailed,  // its form could not be shown
    NeverRun,    // no run has reached this step yet
};

// One verdict or one demanded W/C, for the summary.
struct SheetOutcome {
    std::string item;    // "中性化", "塩化物イオン", "凍結融解", "水密性", "強度"
    std::string lhsText; // "γ_{p}·α_{p} = 1.52" (verdicts)
    std::string rhsText; // "α_{k} = 1.74"
    double lhs = 0, rhs = 0;
    std::string verdict;  // "OK", "NG", "cannot"
    bool isWc = false;    // a demanded W/C (W/B for the strength) rather than a verdict
    std::string wcSymbol; // "W/C" or "W/B"
    std::string wcText;   // the box's text: "0.56", "error", "cannot"
    double wc = std::numeric_limits<double>::quiet_NaN();
    std::string lifeText; // the predicted service life "t_{p} = 173.35 年"; empty for none
};

struct SheetSection {
    StepIndex step = StepIndex::Root;
    std::string title; // the tree item: "<2．2>中性化速度"
    SectionState state = SectionState::NeverRun;
    int run = 0;                      // the run that made it; 0 for none
    Method method = Method::None;     // the method it was computed in
    std::string reason;               // why it is not verified (未照査), from the message
    std::vector<std::string> remarks; // warnings and notices of the step, the Co row's reason
    std::vector<SheetRow> rows;
    std::vector<SheetOutcome> outcomes;
    std::string caption; // what its table holds, without the section's title: "α_{p} と判定"
};

struct SummaryRow {
    std::string item;
    std::string text; // "γ_{p}·α_{p} = 1.52 ≤ α_{k} = 1.74" or "W/C = 0.56（計算値 0.5655）"
    std::string ratio; // utilisation "0.87" (verification) or "" (optimal W/C)
    std::string verdict;
    bool governing = false;
    double value = std::numeric_limits<double>::quiet_NaN(); // full utilisation or W/C
};

struct CalcSheet {
    int run = 0; // number of the last run since start-up; 0: no run has been made yet
    Method method = Method::None;
    std::string methodText; // "入力値に基づく照査", "最適なW/Cの計算", "未選択"
    std::string selectedItems; // "中性化、塩化物イオン" or "なし"
    std::vector<std::shared_ptr<const SheetSection>> sections; // in the step order
    std::string summaryTitle;
    std::string summaryCaption; // what the summary's table holds
    std::vector<SummaryRow> summary;
    std::map<int, int> boxRuns; // box ID → the run that last wrote it
    std::string governing; // "塩化物イオン：W/C = 0.47（計算値 0.4712）"; empty without a W/C
    // A run after this one that was aborted: its number and the step it was aborted at (the
    // tree item's text). The sheet stays the one of the last complete run; 0 for none.
    int abortedRun = 0;
    std::string abortedAt;
};

// The mark of a section that was not verified, with its reason ("未照査（選択されていません）"),
// or of a section kept from an earlier run ("第1回の実行の結果"); empty for a section of the
// last run.
// With `translate`, its words in the screen's language.
std::string sectionMark(const SheetSection& section, int lastRun,
                        const SheetTranslation& translate = {});

// The numbers of the tables as the sheet shows them: each section's ("表 3"; 0 for a section
// without rows), in the order of the sections, then the summary's.
struct TableNumbers {
    std::vector<int> sections;
    int summary = 0;
};
TableNumbers tableNumbers(const CalcSheet& sheet);

// The caption of a numbered table: "表 3　α_{p} と判定"; a table without a caption of its own
// is "表 3　計算の値".
std::string tableCaption(int number, std::string_view caption,
                         const SheetTranslation& translate = {});

// The item of the overall verdict in the summary.
inline constexpr std::string_view kOverallItem = VORLA_TEXT("Sheet", "総合判定");

// The sheet's texts without markup.
std::string plainText(std::string_view markup);

// The text the sheet shows before any run.
inline constexpr std::string_view kNoRunText =
    VORLA_TEXT("Sheet", "まだ照査が実行されていません。");

// The sentence that says a later run was aborted and which run the sheet shows: "第2回の実行は
// 「<2.2>中性化速度」で中断されました。この計算書は最後まで実行した第1回の実行の結果です。";
// empty when no later run was aborted.
std::string abortedRunNote(const CalcSheet& sheet, const SheetTranslation& translate = {});
inline constexpr std::string_view kNotVerified = VORLA_TEXT("Sheet", "未照査");
inline constexpr std::string_view kSheetTitle = VORLA_TEXT("Sheet", "計算書");

} // namespace vorla
