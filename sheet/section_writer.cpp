// The rows of a section from a step's trace, the marks of sections that were not verified and
// the markup-free texts of the sheet.
#include "sheet/section_builder.h"

#include "numbers/number_text.h"
#include "numbers/significant_text.h"
#include "numbers/tolerant_compare.h"
#include "record/message_template.h"
#include "record/translatable.h"
#include "sheet/substitution_check.h"

#include <algorithm>
#include <optional>

namespace vorla {

// Turns the numbers of a step into printed rows and summary outcomes, choosing digits so that a
// reader can recompute each substitution. The op functions store an operand and return a
// placeholder, which the caller places in the substituted text. result, text or verdict then fixes
// the result's text and calls settle, which replaces the placeholders and clears the stored
// operands. Operands must therefore be created for the very next row that is written. The free
// functions at the end number the tables, strip subscript markup and say why a section is not
// current.
const std::string* StepTrace::boxText(Box box) const {
    for (const auto& [id, text] : boxes) {
        if (id == box) {
            return &text;
        }
    }
    return nullptr;
}

std::string fixed2(double value) {
    return format32(value);
}
std::string fixed4(double value) {
    return formatFixed("%.4f", value);
}
std::string integer(int value) {
    return formatInt(value);
}
// Looks for the ASCII hyphen that the formatter writes. A text that already carries the
// typographic minus sign gets no parentheses here.
std::string term(const std::string& text) {
    return !text.empty() && text.front() == '-' ? "(" + text + ")" : text;
}
// The exact comparison is meant for the two constants 1.0 and 1.1, which are printed with one
// decimal. Another value falls back to two decimals, so 0 gives "0.00".
std::string gammaIText(double gammaI) {
    if (gammaI == 1.0) {
        return "1.0";
    }
    return gammaI == 1.1 ? "1.1" : fixed2(gammaI);
}

std::string SectionWriter::shown(Box boxId, double value) const {
    if (const std::string* text = trace_.boxText(boxId)) {
        return *text;
    }
    return fixed2(value);
}

std::string SectionWriter::checkable(Box boxId, double value) const {
    return checkableText(shown(boxId, value), value);
}

namespace {

// An operand in the text of a substitution until the row settles its digits.
constexpr char kOperandStart = '\x1B';
// A placeholder is the start byte, the operand's index in decimal and the end byte. Control
// characters keep it apart from the digits and symbols of the text around it.
constexpr char kOperandEnd = '\x1C';
// More significant digits than this reproduce nothing a double could not.
constexpr int kMostLevels = 10;

// The part of a substitution that is arithmetic: up to its first "=", comparison or arrow.
std::string_view arithmeticOf(std::string_view text) {
    // A stop that is not found gives npos, the largest size, so min leaves the end where it was.
    // "1.10 × 1.38 = 1.52" is cut to "1.10 × 1.38". The spaces belong to the stops, so a sign
    // without them does not cut.
    std::size_t end = text.size();
    for (std::string_view stop : {" = ", " → ", " < ", " > ", " ≤ ", " , "}) {
        end = std::min(end, text.find(stop));
    }
    return text.substr(0, end);
}

} // namespace

// The placeholder holds the index, not the position in the text. Several operands in one
// expression may thus be created in whatever order the compiler evaluates them.
std::string SectionWriter::addOperand(double value, std::string base, bool parenthesize) {
    operands_.push_back({value, std::move(base), parenthesize});
    return kOperandStart + std::to_string(operands_.size() - 1) + kOperandEnd;
}

std::string SectionWriter::op(Box boxId, double value) {
    return addOperand(value, shown(boxId, value), false);
}
std::string SectionWriter::op4(double value) {
    return addOperand(value, fixed4(value), false);
}
std::string SectionWriter::opTerm(Box boxId, double value) {
    return addOperand(value, shown(boxId, value), true);
}
std::string SectionWriter::op4Term(double value) {
    return addOperand(value, fixed4(value), true);
}

std::string SectionWriter::operandText(const Operand& o, int level) const {
    std::string text = o.base;
    const std::optional<double> read = readNumber(o.base);
    // An operand whose printed text already gives its value keeps that text at each level, since
    // more digits would only add zeros.
    const bool exact = read && nearlyEqual(*read, o.value);
    if (level > 0 && !exact && std::isfinite(o.value)) {
        // Extends the digits the base already has, counting at least two, or three where they
        // cannot be counted. A base "0.24" with two digits for 0.2371 becomes "0.237" at level 1
        // and "0.2371" at level 2.
        text =
            significantText(o.value, std::max(significantDigitsOf(o.base).value_or(3), 2) + level);
    }
    // The sign is replaced after the digits are chosen, so both the base and the longer text pass
    // through here. Parentheses are added just for a negative operand that was created as a term.
    if (!text.empty() && text.front() == '-') {
        text = std::string(kMinusSign) + text.substr(1);
        if (o.parenthesize) {
            text = "(" + text + ")";
        }
    }
    return text;
}

// Leaves the placeholders and the operands untouched, so settle can render the same text at one
// level after another. A start byte must be followed by a stored index and an end byte, because
// the index is used unchecked.
std::string SectionWriter::render(const std::string& withOperands, int level) const {
    std::string out;
    for (std::size_t i = 0; i < withOperands.size(); ++i) {
        if (withOperands[i] != kOperandStart) {
            out += withOperands[i];
            continue;
        }
        const std::size_t end = withOperands.find(kOperandEnd, i);
        const std::size_t index = std::stoul(withOperands.substr(i + 1, end - i - 1));
        out += operandText(operands_[index], level);
        // Continues at the end byte, which the loop's increment then skips.
        i = end;
    }
    return out;
}

std::string SectionWriter::settle(const std::string& withOperands, const std::string& result) {
    std::string text = render(withOperands, 0);
    // Without an operand there are no digits to change, and a result that is not a printed number,
    // such as a verdict, gives nothing to compare with. The text then stays at level 0.
    if (withOperands.find(kOperandStart) != std::string::npos && readPrinted(result)) {
        // Takes the first level that works. For 0.2371² with the result 0.0562, "0.24" gives
        // 0.0576 and fails, while "0.237" gives 0.0562 and is kept. If no level reproduces the
        // result, the level 0 text set above remains.
        for (int level = 0; level <= kMostLevels; ++level) {
            const std::string candidate = render(withOperands, level);
            if (reproduces(arithmeticOf(plainText(candidate)), result)) {
                text = candidate;
                break;
            }
        }
    }
    // Cleared even when no digits were searched, since the next row counts its operands from 0
    // again. A placeholder kept beyond this point would refer to an operand that is gone.
    operands_.clear();
    return text;
}

// An entered value is a result row without a formula.
void SectionWriter::input(std::string symbol, std::string meaning, Box boxId, double value,
                          std::string unit) {
    result(std::move(symbol), std::move(meaning), {}, {}, boxId, value, std::move(unit));
}

void SectionWriter::result(std::string symbol, std::string meaning, std::string formula,
                           std::string substituted, Box boxId, double value, std::string unit) {
    SheetRow row;
    row.symbol = std::move(symbol);
    row.meaning = std::move(meaning);
    row.formula = std::move(formula);
    row.result = checkable(boxId, value);
    // Must follow the line above: the digits of the operands are judged against the result as
    // printed, not against the full value.
    row.substituted = settle(substituted, row.result);
    row.unit = std::move(unit);
    // The row refers to its box just when the step wrote it; otherwise it gets 0, the number of
    // kNoBox.
    row.boxId = trace_.boxText(boxId) ? static_cast<int>(boxId) : 0;
    row.value = value;
    section_.rows.push_back(std::move(row));
}

void SectionWriter::text(std::string symbol, std::string meaning, std::string formula,
                         std::string substituted, std::string result, Box boxId, std::string unit,
                         double value) {
    SheetRow row;
    row.symbol = std::move(symbol);
    row.meaning = std::move(meaning);
    row.formula = std::move(formula);
    // What the step wrote into the box takes precedence over the result argument, which serves as
    // the fallback, so sheet and form agree.
    if (const std::string* box = trace_.boxText(boxId)) {
        row.result = *box;
        row.boxId = static_cast<int>(boxId);
    } else {
        row.result = std::move(result);
    }
    row.result = checkableText(row.result, value);
    row.substituted = settle(substituted, row.result);
    row.unit = std::move(unit);
    row.value = value;
    section_.rows.push_back(std::move(row));
}

void SectionWriter::verdict(std::string item, std::string lhsSymbol, std::string lhsProduct,
                            double lhs, std::string rhsSymbol, Box rhsBox, double rhs,
                            Box verdictBox) {
    const std::string* box = trace_.boxText(verdictBox);
    const std::string verdictText = box ? *box : std::string();
    // The inequality as the verdict reads it: ≤ passes, > fails; no sign where none is formed.
    const char* sign = verdictText == "OK" ? " ≤ " : verdictText == "NG" ? " > " : " , ";
    SheetOutcome outcome;
    outcome.item = std::move(item);
    std::string lhsText = checkableText(fixed2(lhs), lhs);
    std::string rhsText = checkable(rhsBox, rhs);
    // Equal in the printed digits, yet failing: as many digits as show the difference.
    for (int digits = 4; verdictText == "NG" && lhsText == rhsText && digits <= 17; ++digits) {
        lhsText = significantText(lhs, digits);
        rhsText = significantText(rhs, digits);
    }
    outcome.lhsText = lhsSymbol + " = " + lhsText;
    outcome.rhsText = rhsSymbol + " = " + rhsText;
    outcome.lhs = lhs;
    outcome.rhs = rhs;
    outcome.verdict = verdictText;

    SheetRow row;
    row.symbol = VORLA_TEXT("Sheet", "判定");
    row.meaning = fillTemplate(VORLA_TEXT("Sheet", "{item}の照査"), {{"item", outcome.item}});
    row.formula = lhsSymbol + " ≤ " + rhsSymbol;
    // Settles the product against the left side after its digits may have been extended, so the
    // product gets as many digits as that text demands. The verdict part is added afterwards and
    // takes no part in the check.
    row.substituted = lhsSymbol + " = " + settle(lhsProduct, lhsText) + " = " + lhsText + sign +
                      outcome.rhsText + " → " + verdictText;
    row.result = verdictText;
    row.boxId = box ? static_cast<int>(verdictBox) : 0;
    section_.rows.push_back(std::move(row));
    // Moved into the section last, because the row above still reads the item and the right side
    // from it.
    section_.outcomes.push_back(std::move(outcome));
}

// Adds an outcome for the summary but no row; the value's row, if wanted, has to be written
// separately.
void SectionWriter::demandedWc(std::string item, std::string symbol, Box boxId, double value) {
    SheetOutcome outcome;
    outcome.item = std::move(item);
    outcome.isWc = true;
    outcome.wcSymbol = std::move(symbol);
    outcome.wcText = shown(boxId, value);
    outcome.wc = value;
    section_.outcomes.push_back(std::move(outcome));
}

void SectionWriter::noVerdict(std::string item, Box verdictBox) {
    SheetOutcome outcome;
    outcome.item = std::move(item);
    const std::string* box = trace_.boxText(verdictBox);
    outcome.verdict = box ? *box : std::string();
    outcome.lhsText = VORLA_TEXT("Sheet", "予測できません");
    section_.outcomes.push_back(std::move(outcome));
}

void SectionWriter::serviceLife(std::string meaning, std::string formula, std::string substituted,
                                double years) {
    result("t_{p}", std::move(meaning), std::move(formula), std::move(substituted), kNoBox, years,
           VORLA_TEXT("Sheet", "年"));
    // Attaches the life to the latest outcome, so the item's verdict or noVerdict must be recorded
    // first. Without an outcome just the row is written. The text is taken from the row that
    // result has just appended, so both show the same digits.
    if (!section_.outcomes.empty()) {
        section_.outcomes.back().lifeText =
            "t_{p} = " + section_.rows.back().result + VORLA_TEXT("Sheet", " 年");
    }
}

TableNumbers tableNumbers(const CalcSheet& sheet) {
    TableNumbers numbers;
    int table = 0;
    for (const auto& section : sheet.sections) {
        // A section without rows has no table: it gets 0 and uses up no number. Row counts of 5, 0
        // and 3 give the tables 1, 0 and 2, and the summary becomes table 3.
        numbers.sections.push_back(section->rows.empty() ? 0 : ++table);
    }
    numbers.summary = ++table;
    return numbers;
}

std::string tableCaption(int number, std::string_view caption, const SheetTranslation& translate) {
    const auto text = [&](std::string_view source) {
        return translate ? translate("Sheet", source) : std::string(source);
    };
    // A caption that is given is inserted as it stands; just the template and the fallback caption
    // go through the translation.
    return fillTemplate(text(VORLA_TEXT("Sheet", "表 {number}　{caption}")),
                        {{"number", std::to_string(number)},
                         {"caption", caption.empty() ? text(VORLA_TEXT("Sheet", "計算の値"))
                                                     : std::string(caption)}});
}

std::string plainText(std::string_view markup) {
    std::string out;
    out.reserve(markup.size());
    int depth = 0;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        // Drops "_{" and the brace that closes it, so "α_{p}" becomes "αp". The depth keeps a
        // closing brace that belongs to no subscript, and an underscore without a brace is copied
        // too.
        if (markup[i] == '_' && i + 1 < markup.size() && markup[i + 1] == '{') {
            ++depth;
            ++i;
        } else if (markup[i] == '}' && depth > 0) {
            --depth;
        } else {
            out += markup[i];
        }
    }
    return out;
}

std::string sectionMark(const SheetSection& section, int lastRun,
                        const SheetTranslation& translate) {
    const auto text = [&](std::string_view source) {
        return translate ? translate("Sheet", source) : std::string(source);
    };
    const auto notVerified = [&](std::string_view why) {
        // The reason of a failed check is the step's message, already in the sheet's language.
        const bool own = section.state != SectionState::CheckFailed;
        return fillTemplate(
            text(VORLA_TEXT("Sheet", "{mark}（{why}）")),
            {{"mark", text(kNotVerified)}, {"why", own ? text(why) : std::string(why)}});
    };
    // The states other than Computed return their reason here, so the comparison of runs below
    // concerns computed sections.
    switch (section.state) {
    case SectionState::Computed:
        break;
    case SectionState::NotSelected:
        return notVerified(VORLA_TEXT("Sheet", "照査項目に選択されていません"));
    case SectionState::CheckFailed:
        return notVerified(section.reason);
    case SectionState::Aborted:
        return notVerified(VORLA_TEXT("Sheet", "入力画面で中断されました"));
    case SectionState::NotReached:
        return notVerified(VORLA_TEXT("Sheet", "この項目に達する前に中断されました"));
    case SectionState::FormFailed:
        return notVerified(VORLA_TEXT("Sheet", "入力画面を表示できませんでした"));
    case SectionState::NeverRun:
        return notVerified(VORLA_TEXT("Sheet", "まだ照査していません"));
    }
    // The values are valid but older than the last run. A section from run 2 is marked as such
    // when the last run is 3; a section of the current run gets an empty mark.
    if (section.run != lastRun) {
        return fillTemplate(text(VORLA_TEXT("Sheet", "第{run}回の実行の結果")),
                            {{"run", std::to_string(section.run)}});
    }
    return {};
}

} // namespace vorla
