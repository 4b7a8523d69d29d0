// What a section of the calculation sheet is built from: the record as the step left it, the
// intermediates it reported, the texts it wrote into the boxes and the messages it gave; and
// the writer that turns them into rows. Each step's rows are beside its arithmetic, in
// <folder>/<step>_sheet.cpp.
#pragma once

#include "record/result_boxes.h"
#include "record/run_log.h"
#include "record/verification_record.h"
#include "sheet/calc_sheet.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace vorla {

struct LoggedMessage {
    std::string text, caption;
    MessageStyle style = MessageStyle::Stop;
};

struct StepTrace {
    const VerificationRecord& record;
    const std::array<double, kNoteCount>& notes;
    const std::vector<std::pair<Box, std::string>>& boxes; // the last text of each box written
    const std::vector<LoggedMessage>& messages;

    double note(Note n) const { return notes[static_cast<std::size_t>(n)]; }
    bool has(Note n) const { return !std::isnan(note(n)); }
    // The text the step wrote into a box; nullptr when it wrote none.
    const std::string* boxText(Box box) const;
};

// No box: a value the step shows nowhere, or an intermediate.
inline constexpr Box kNoBox = static_cast<Box>(0);

class SectionWriter {
  public:
    SectionWriter(const StepTrace& trace, SheetSection& section)
        : trace_(trace), section_(section) {}

    const StepTrace& trace() const { return trace_; }
    const VerificationRecord& record() const { return trace_.record; }

    // The text of a value: what its box shows if the step wrote it, else "%3.2f".
    std::string shown(Box boxId, double value) const;
    // The same as the sheet shows it: with three significant digits where that text has
    // fewer and is not the value itself.
    std::string checkable(Box boxId, double value) const;

    // An operand of a substitution. It is printed as `shown` (op), as two (op2) or four (op4)
    // decimals, and with more significant digits while the substitution as printed does not
    // give the row's result within one unit of its last digit. A negative operand is set with
    // "−", in parentheses where it is a term or a base (opTerm: "(−0.2371)²").
    std::string op(Box boxId, double value);
    std::string op2(double value) { return op(kNoBox, value); }
    std::string op4(double value);
    std::string opTerm(Box boxId, double value);
    std::string op4Term(double value);

    // A value entered in a form or taken from an earlier step.
    void input(std::string symbol, std::string meaning, Box boxId, double value,
               std::string unit = {});
    // A computed value: formula, values substituted, result.
    void result(std::string symbol, std::string meaning, std::string formula,
                std::string substituted, Box boxId, double value, std::string unit = {});
    // A row whose result is a text (a choice, a table cell, "cannot").
    void text(std::string symbol, std::string meaning, std::string formula, std::string substituted,
              std::string result, Box boxId = kNoBox, std::string unit = {},
              double value = std::numeric_limits<double>::quiet_NaN());
    // The verdict inequality with both sides: "γ_{p}·α_{p} = 1.10 × 1.38 = 1.52 ≤ α_{k} =
    // 1.74" and the text of the verdict box; its utilisation goes to the summary.
    void verdict(std::string item, std::string lhsSymbol, std::string lhsProduct, double lhs,
                 std::string rhsSymbol, Box rhsBox, double rhs, Box verdictBox);
    // The W/C (W/B) an item demands, for the summary of the optimal-W/C method.
    void demandedWc(std::string item, std::string symbol, Box boxId, double value);
    // A verdict that could not be formed ("cannot"), for the summary.
    void noVerdict(std::string item, Box verdictBox);
    void remark(std::string text) { section_.remarks.push_back(std::move(text)); }
    // The predicted service life of the item, a result row that also goes to the summary
    // beside the item's verdict.
    void serviceLife(std::string meaning, std::string formula, std::string substituted,
                     double years);
    void caption(std::string text) { section_.caption = std::move(text); }

  private:
    struct Operand {
        double value;
        std::string base;
        bool parenthesize;
    };
    std::string addOperand(double value, std::string base, bool parenthesize);
    std::string operandText(const Operand& o, int level) const;
    std::string render(const std::string& withOperands, int level) const;
    // The substitution with the fewest digits that reproduces `result`; the operands are used.
    std::string settle(const std::string& withOperands, const std::string& result);

    const StepTrace& trace_;
    SheetSection& section_;
    std::vector<Operand> operands_;
};

// The formatter's texts the sheet uses for values without a box.
std::string fixed2(double value); // "%3.2f"
std::string fixed4(double value); // "%.4f", for the small intermediates (y, x, the vertex)
std::string integer(int value);   // "%d"
// A value as a term of a sum: a negative one in parentheses, "(-14.60)".
std::string term(const std::string& text);
// γi as the common items write it into the boxes: "1.0" or "1.1" (0 after a failed choice).
std::string gammaIText(double gammaI);

// The units of αd, αk, αp and of Dd, Dk, Dp.
inline constexpr const char* kAlphaUnit = "mm/√年";
inline constexpr const char* kDiffUnit = "cm²/年";

// Whether the run verifies the entered values (else it finds the W/C each item demands).
inline bool verifies(const VerificationRecord& r) {
    return r.method == Method::VerifyEnteredValues;
}

} // namespace vorla
