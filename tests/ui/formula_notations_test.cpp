// The formulas the program states in several notations — the step form's figure, the What's
// This text of a result box, the calculation sheet's formula — agree with the steps'
// arithmetic: read with the values of a run put in for their symbols, each relation holds
// (a rule the step solves at its limit is met with equality, a verdict's inequality holds just
// when the step said "OK"). A text that names a symbol the item does not have fails too.
#include "app/help_topics.h"
#include "core/sheet_runs.h"
#include "sheet/calc_sheet.h"
#include "sheet/substitution_check.h"
#include "ui/formula_figure.h"

#include <QtTest>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace vorla;

namespace {

enum class Item {
    Carbonation,
    Chloride,
    FreezeThaw,
    Watertight,
    Strength,
    CarbRate,
    Diffusion,
    DynModulus,
    Permeability
};

using Symbols = std::map<std::string, double, std::less<>>;

// The value each symbol of an item's formulas stands for in the record of a run.
Symbols symbolsOf(const VerificationRecord& r, Item item) {
    Symbols s{{"t", r.designLife}, {"c", r.cover}, {"γi", r.gammaI}, {"γc", r.gammaC}};
    switch (item) {
    case Item::Carbonation:
        s.insert({{"ck", r.carbRemain},
                  {"ylim", r.yLim},
                  {"yd", r.yD},
                  {"αd", r.alphaD},
                  {"αk", r.alphaK},
                  {"βe", r.betaE},
                  {"γcb", r.gammaCb}});
        break;
    case Item::Chloride:
        s.insert({{"Clim", r.cLim}, {"Cd", r.cD}, {"Dd", r.diffD}, {"Dk", r.diffK}});
        break;
    case Item::FreezeThaw:
        s.insert({{"Emin", r.eMin}, {"Ed", r.modD}});
        break;
    case Item::Watertight:
        s.insert({{"Qmax", r.qMax},
                  {"Kd", r.permD},
                  {"Kk", r.permK},
                  {"A", r.areaA},
                  {"h", r.headH},
                  {"L", r.thicknessL},
                  {"γpn", r.gammaPn}});
        s["γc"] = r.gammaCPerm; // the watertightness' own γc
        break;
    case Item::Strength:
        s.insert({{"γp", r.gammaPStrength}, {"f'ck", r.fck}, {"f'cp", r.fcp}});
        break;
    case Item::CarbRate:
        s.insert({{"γp", r.gammaPCarb}, {"αp", r.alphaP}, {"αk", r.alphaK}});
        break;
    case Item::Diffusion:
        s.insert({{"γp", r.gammaPCl}, {"Dp", r.diffP}, {"Dk", r.diffK}});
        break;
    case Item::DynModulus:
        s.insert({{"γp", r.gammaPFreeze}, {"Ep", r.modP}, {"Ek", r.modK}});
        break;
    case Item::Permeability:
        s.insert({{"γp", r.gammaPPerm}, {"Kp", r.permP}, {"Kk", r.permK}});
        break;
    }
    return s;
}

// Where a formula is stated: the figure of a form (by its resource), the What's This text of
// a box, or the formula of a row of the sheet (by the step's section and the row's symbol).
enum class Source { Figure, BoxHelp, Sheet };

struct Notation {
    const char* name;
    Item item;
    Source source;
    int key;                   // the figure's resource, the box, or the step
    const char* row = nullptr; // the sheet's row symbol, in the sheet's markup
    Box verdict = kNoBox;      // the box of the verdict an inequality decides
    int secondFigure = 0;      // a figure of the same form that defines a symbol the first uses
};

constexpr int box(Box b) {
    return static_cast<int>(b);
}
constexpr int step(StepIndex s) {
    return static_cast<int>(s);
}

// clang-format off
const Notation kNotations[] = {
    {"FigureYd", Item::Carbonation, Source::Figure, 130},
    {"FigureYdLimit", Item::Carbonation, Source::Figure, 145},
    {"FigureAlphaD", Item::Carbonation, Source::Figure, 167},
    {"HelpYlim", Item::Carbonation, Source::BoxHelp, box(Box::YLim)},
    {"HelpYd", Item::Carbonation, Source::BoxHelp, box(Box::YD)},
    {"HelpAlphaD", Item::Carbonation, Source::BoxHelp, box(Box::AlphaD)},
    {"HelpAlphaK", Item::Carbonation, Source::BoxHelp, box(Box::AlphaK)},
    {"SheetYlim", Item::Carbonation, Source::Sheet, step(StepIndex::Carbonation), "y_{lim}"},
    {"SheetYd", Item::Carbonation, Source::Sheet, step(StepIndex::Carbonation), "y_{d}"},
    {"SheetAlphaD", Item::Carbonation, Source::Sheet, step(StepIndex::Carbonation), "α_{d}"},
    {"SheetAlphaK", Item::Carbonation, Source::Sheet, step(StepIndex::Carbonation), "α_{k}"},
    {"FigureCdLimit", Item::Chloride, Source::Figure, 147},
    {"HelpCd", Item::Chloride, Source::BoxHelp, box(Box::CD)},
    {"HelpDk", Item::Chloride, Source::BoxHelp, box(Box::DiffK)},
    {"SheetCd", Item::Chloride, Source::Sheet, step(StepIndex::Chloride), "C_{d}"},
    {"SheetDk", Item::Chloride, Source::Sheet, step(StepIndex::Chloride), "D_{k}"},
    {"FigureEdLimit", Item::FreezeThaw, Source::Figure, 151},
    {"HelpEd", Item::FreezeThaw, Source::BoxHelp, box(Box::ModD)},
    {"SheetEd", Item::FreezeThaw, Source::Sheet, step(StepIndex::FreezeThaw), "E_{d}"},
    {"FigureQdLimit", Item::Watertight, Source::Figure, 152, nullptr, kNoBox, 153},
    {"HelpKd", Item::Watertight, Source::BoxHelp, box(Box::PermD)},
    {"HelpKk", Item::Watertight, Source::BoxHelp, box(Box::PermK)},
    {"SheetKd", Item::Watertight, Source::Sheet, step(StepIndex::Watertight), "K_{d}"},
    {"SheetKk", Item::Watertight, Source::Sheet, step(StepIndex::Watertight), "K_{k}"},
    {"FigureStrengthCheck", Item::Strength, Source::Figure, 155, nullptr, Box::VerdictStrength},
    {"FigureCarbRateCheck", Item::CarbRate, Source::Figure, 160, nullptr, Box::VerdictCarbonation},
    {"FigureDiffusionCheck", Item::Diffusion, Source::Figure, 162, nullptr, Box::VerdictChloride},
    {"FigureDynModulusCheck", Item::DynModulus, Source::Figure, 164, nullptr,
     Box::VerdictFreezeThaw},
    {"FigurePermeabilityCheck", Item::Permeability, Source::Figure, 157, nullptr,
     Box::VerdictPermeability},
};
// clang-format on

// The runs the notations are read with: the typical run, all items with γi 1.1, γc 1.3 and
// βe 1.6 (so that no factor is 1 and a factor on the wrong side shows), and watertightness
// with realistic, small coefficients.
struct Run {
    const char* name;
    void (*script)(testing::Bench&);
    std::vector<Item> items;
};

const Run kRuns[] = {
    {"TypicalRun",
     [](testing::Bench& b) { testing::scriptTypicalRun(b); },
     {Item::Carbonation, Item::Strength, Item::CarbRate}},
    {"AllItems",
     [](testing::Bench& b) { testing::scriptAllItems(b, 0); },
     {Item::Carbonation, Item::Chloride, Item::FreezeThaw, Item::Watertight, Item::Strength,
      Item::CarbRate, Item::Diffusion, Item::DynModulus, Item::Permeability}},
    {"Watertightness",
     [](testing::Bench& b) { testing::scriptWatertightness(b); },
     {Item::Watertight, Item::Permeability}},
};

// The formula of a row of the step's section, as plain text; empty when there is none.
std::string sheetFormula(const CalcSheet& sheet, StepIndex stepIndex, std::string_view symbol) {
    for (const auto& section : sheet.sections) {
        if (section && section->step == stepIndex) {
            for (const SheetRow& row : section->rows) {
                if (row.symbol == symbol) {
                    return plainText(row.formula);
                }
            }
        }
    }
    return {};
}

std::string formulaOf(const Notation& n, const CalcSheet& sheet) {
    switch (n.source) {
    case Source::Figure: {
        std::string text = ui::formulaText(n.key).toStdString();
        if (n.secondFigure != 0) {
            text += "、" + ui::formulaText(n.secondFigure).toStdString();
        }
        return text;
    }
    case Source::BoxHelp:
        return app::boxHelpText(static_cast<Box>(n.key)).toStdString();
    case Source::Sheet:
        return sheetFormula(sheet, static_cast<StepIndex>(n.key), n.row);
    }
    return {};
}

std::vector<std::string> split(std::string_view text, std::string_view by) {
    std::vector<std::string> parts;
    for (std::size_t at; (at = text.find(by)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + by.size());
    }
    parts.emplace_back(text);
    return parts;
}

// The relations a text states, "a = b より c = d、e ≤ 1.0" one by one; a remark after "。" or
// in full-width parentheses ends the formula.
std::vector<std::string> relationsOf(std::string text) {
    for (std::string_view end : {"。", "（"}) {
        if (const std::size_t at = text.find(end); at != std::string::npos) {
            text.resize(at);
        }
    }
    std::vector<std::string> relations;
    for (const std::string& part : split(text, " より ")) {
        for (std::string& relation : split(part, "、")) {
            relations.push_back(std::move(relation));
        }
    }
    return relations;
}

// A value in parentheses, in as many digits as give the double back.
std::string valueText(double v) {
    char digits[400];
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, std::fabs(v), std::chars_format::fixed);
    const std::string text(digits, ec == std::errc() ? end : digits);
    return std::string("(") + (v < 0 ? "−" : "") + text + ")";
}

// The expression with the values of its symbols put in; the symbol it does not know, if any.
struct Substituted {
    std::string expression;
    std::string unknown;
};

Substituted substitute(std::string_view expression, const Symbols& symbols) {
    static constexpr std::string_view kOperators[] = {" ", "(", ")", "/", "·", "×",
                                                      "√", "²", "+", "−", "-", "^"};
    const auto operatorAt = [](std::string_view rest) -> std::size_t {
        for (std::string_view op : kOperators) {
            if (rest.starts_with(op)) {
                return op.size();
            }
        }
        return 0;
    };
    Substituted out;
    while (!expression.empty()) {
        if (const std::size_t op = operatorAt(expression)) {
            out.expression += expression.substr(0, op);
            expression.remove_prefix(op);
            continue;
        }
        std::size_t n = 0;
        while (n < expression.size() && operatorAt(expression.substr(n)) == 0) {
            ++n;
        }
        const std::string_view word = expression.substr(0, n);
        expression.remove_prefix(n);
        if ((word.front() >= '0' && word.front() <= '9') || word.front() == '.') {
            out.expression += word; // a number of the formula itself
        } else if (const auto it = symbols.find(word); it != symbols.end()) {
            out.expression += valueText(it->second);
        } else {
            out.unknown = word;
            return out;
        }
    }
    return out;
}

// The symbol a relation "X = …" defines: the last word before "=", for a box's text names the
// value first. Empty for an inequality.
std::string definedSymbol(const std::string& relation) {
    const std::vector<std::string> sides = split(relation, " = ");
    return sides.size() == 2 && sides[0].find(" ≤ ") == std::string::npos
               ? sides[0].substr(sides[0].rfind(' ') + 1)
               : std::string();
}

// The value of one side of a relation, or what keeps it from having one.
std::variant<double, std::string> valueOf(std::string_view side, const Symbols& symbols) {
    const Substituted s = substitute(side, symbols);
    if (!s.unknown.empty()) {
        return "unknown symbol " + s.unknown;
    }
    const std::optional<double> v = evaluatePrinted(s.expression);
    if (!v) {
        return "cannot read " + s.expression;
    }
    return *v;
}

// A symbol that the run keeps no value for (Qd) takes the one its relation "X = …" in the same
// formula gives, wherever that relation stands.
void defineIntermediates(const std::vector<std::string>& relations, Symbols& symbols) {
    for (bool more = true; more;) {
        more = false;
        for (const std::string& relation : relations) {
            const std::string symbol = definedSymbol(relation);
            if (symbol.empty() || symbols.contains(symbol)) {
                continue;
            }
            const auto v = valueOf(split(relation, " = ")[1], symbols);
            if (const double* value = std::get_if<double>(&v)) {
                symbols.emplace(symbol, *value);
                more = true;
            }
        }
    }
}

// What went wrong with a relation, or nothing when it holds.
std::optional<std::string> check(const std::string& relation, const Symbols& symbols,
                                 const std::string& verdict) {
    constexpr double kClose = 1e-12; // the rounding of another order of the same arithmetic
    const std::string symbol = definedSymbol(relation);
    const std::vector<std::string> sides = split(relation, symbol.empty() ? " ≤ " : " = ");
    if (sides.size() != 2) {
        return "not a relation";
    }
    const auto lhs = symbol.empty() ? valueOf(sides[0], symbols) : valueOf(symbol, symbols);
    const auto rhs = valueOf(sides[1], symbols);
    for (const auto* side : {&lhs, &rhs}) {
        if (const auto* problem = std::get_if<std::string>(side)) {
            return *problem;
        }
    }
    const double l = std::get<double>(lhs);
    const double r = std::get<double>(rhs);
    if (symbol.empty() && !verdict.empty()) {
        // The verdict's own rule of equality is wider than kClose; the runs keep clear of it.
        if ((l <= r) != (verdict == "OK")) {
            return "the step said " + verdict + ", the formula gives " + std::to_string(l) +
                   " against " + std::to_string(r);
        }
        return std::nullopt;
    }
    // An equation, or a rule the step solves at its limit: met with equality.
    if (std::fabs(l - r) > kClose * std::fabs(r)) {
        return symbol.empty()
                   ? "not met at its limit: " + std::to_string(l) + " against " + std::to_string(r)
                   : "the step's value is " + std::to_string(l) + ", the formula gives " +
                         std::to_string(r);
    }
    return std::nullopt;
}

} // namespace

class FormulaNotationsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void agreeWithTheArithmetic_data() {
        QTest::addColumn<int>("notation");
        QTest::addColumn<int>("run");
        for (std::size_t run = 0; run < std::size(kRuns); ++run) {
            for (std::size_t n = 0; n < std::size(kNotations); ++n) {
                const std::vector<Item>& items = kRuns[run].items;
                if (std::find(items.begin(), items.end(), kNotations[n].item) != items.end()) {
                    QTest::addRow("%s/%s", kRuns[run].name, kNotations[n].name)
                        << static_cast<int>(n) << static_cast<int>(run);
                }
            }
        }
    }

    void agreeWithTheArithmetic() {
        QFETCH(int, notation);
        QFETCH(int, run);
        const Notation& n = kNotations[notation];
        testing::SheetBench s;
        kRuns[run].script(s.b);
        s.run();
        QVERIFY(s.b.script.unexpected.empty());
        const std::string text = formulaOf(n, s.sheet());
        QVERIFY2(!text.empty(), "the notation states no formula");
        Symbols symbols = symbolsOf(s.b.record, n.item);
        const std::vector<std::string> relations = relationsOf(text);
        defineIntermediates(relations, symbols);
        const std::string verdict = n.verdict == kNoBox ? "" : s.b.boxes.text(n.verdict);
        for (const std::string& relation : relations) {
            const std::optional<std::string> problem = check(relation, symbols, verdict);
            QVERIFY2(!problem, (text + ": " + relation + ": " + problem.value_or("")).c_str());
        }
    }

    // The reading itself: a relation that does not hold is found, and so is a symbol that the
    // item has no value for; an intermediate is defined by its relation wherever it stands.
    void findsWhatDoesNotAgree() {
        Symbols symbols{{"yd", 20.0}, {"ylim", 22.0}, {"γi", 1.1}, {"αd", 1.5}};
        QVERIFY(!check("yd = ylim / γi", symbols, ""));
        QVERIFY(check("設計中性化深さ yd = ylim · γi", symbols, "").has_value());
        QVERIFY(!check("γi · yd / ylim ≤ 1.0", symbols, ""));
        QVERIFY(check("γi · ylim / yd ≤ 1.0", symbols, "").has_value());
        QVERIFY(check("αd = yd / γcb", symbols, "").value().find("γcb") != std::string::npos);
        QVERIFY(!check("γi · αd ≤ 2.0", symbols, "OK"));
        QVERIFY(check("γi · αd ≤ 1.0", symbols, "OK").has_value());
        QVERIFY(!check("γi · αd ≤ 1.0", symbols, "NG"));

        const std::vector<std::string> relations = relationsOf("γi · x / ylim ≤ 1.0、x = yd（mm）");
        defineIntermediates(relations, symbols);
        QCOMPARE(symbols.at("x"), 20.0);
        QVERIFY(!check(relations[0], symbols, ""));
    }
};

QTEST_MAIN(FormulaNotationsTest)
#include "formula_notations_test.moc"
