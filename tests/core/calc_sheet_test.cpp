// The calculation sheet of scripted runs: every result is its box's text, the intermediates
// that no box shows are there with their values, items that were not verified carry their
// mark, sections of earlier runs are kept and marked, and the summaries of both methods.
#include "sheet_runs.h"

#include "charts/verification_charts.h"
#include "concrete/carb_rate_step.h"
#include "concrete/diffusion_step.h"
#include "numbers/significant_text.h"
#include "sheet/sheet_csv.h"
#include "sheet/substitution_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vorla::testing {
namespace {

// Linear search that returns the first section of the step as a non-owning pointer, or null when
// the sheet has none. The tests about marks and values assert against null before they read from
// it.
const SheetSection* sectionOf(const CalcSheet& s, StepIndex step) {
    for (const auto& section : s.sections) {
        if (section->step == step) {
            return section.get();
        }
    }
    return nullptr;
}

// The first row of a section whose symbol reads `symbol` without markup.
const SheetRow* rowOf(const SheetSection& section, const std::string& symbol) {
    // Only the row's symbol is stripped of markup, so callers pass plain text such as αd. A symbol
    // may occur twice in a section, and only its first row is found here.
    for (const SheetRow& row : section.rows) {
        if (plainText(row.symbol) == symbol) {
            return &row;
        }
    }
    return nullptr;
}

const std::vector<NamedRun> kRuns = sheetRuns({
    {"NoFiniteAlphaD", [](Bench& b) { scriptTypicalRun(b, "0"); }}, // γcb = 0: αd is infinite
});

class SheetOfRun : public ::testing::TestWithParam<NamedRun> {};

// A box text with fewer than three significant digits that is not the value itself gives way
// to the value with three ("0.57" for W/B = 0.5655 is "0.565" on the sheet).
TEST_P(SheetOfRun, EveryResultIsTheTextOfItsBoxOrItsValueWithThreeDigits) {
    SheetBench s;
    const CalcSheet sheet = s.sheetAfter(GetParam().script);
    ASSERT_EQ(sheet.run, 1);
    // A section for every step that writes one, whether the run selected its item or not.
    ASSERT_EQ(sheet.sections.size(),
              static_cast<std::size_t>(
                  std::count_if(kStepOrder.begin(), kStepOrder.end(),
                                [](const StepRow& row) { return row.writeSheet != nullptr; })));
    int withBox = 0;
    for (const auto& section : sheet.sections) {
        for (const SheetRow& row : section->rows) {
            EXPECT_EQ(row.result.find("inf"), std::string::npos) << row.symbol;
            EXPECT_EQ(row.result.find("nan"), std::string::npos) << row.symbol;
            if (row.boxId != 0) {
                ++withBox;
                const std::string box = s.b.boxes.text(static_cast<Box>(row.boxId));
                if (row.result != box) {
                    EXPECT_LT(significantDigitsOf(box).value_or(3), 3) << box;
                    EXPECT_EQ(row.result, significantText(row.value, 3))
                        << section->title << " " << row.symbol;
                }
            }
        }
    }
    EXPECT_GT(withBox, 10);
}

INSTANTIATE_TEST_SUITE_P(Runs, SheetOfRun, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// With γcb = 0 the product √t · γcb is 10 · 0 = 0, and αd = yd / 0 with a positive yd is infinite.
// The step still computes and goes on; only the text shows that there is no usable number.
TEST(SheetOfRun, ShowsTheNotFiniteTextWhereTheBoxDoes) {
    SheetBench s;
    scriptTypicalRun(s.b, "0");
    s.run();
    const SheetRow* alphaD = rowOf(*sectionOf(s.sheet(), StepIndex::Carbonation), "αd");
    ASSERT_NE(alphaD, nullptr);
    EXPECT_EQ(alphaD->result, "---");
}

// The result is compared as formatted text, so the number of decimals is part of the expectation.
// The last member needs only to occur somewhere in the row's formula or substituted values.
struct IntermediateCase {
    const char* name;
    int run; // index into kRuns
    StepIndex step;
    const char* symbol;
    const char* result;
    const char* inFormulaOrValues; // a part of the formula or of the substituted values
};

const IntermediateCase kIntermediates[] = {
    {"SqrtT", 0, StepIndex::Carbonation, "√t", "10.00", "√100"},
    {"GammaCbSqrtT", 0, StepIndex::Carbonation, "γcb·√t", "11.50", "1.15 × 10.00"},
    {"AlphaD", 0, StepIndex::Carbonation, "αd", "1.74", "20.00 / 11.50"},
    {"TypicalVerdict", 0, StepIndex::CarbRate, "判定", "OK",
     "γ_{p}·α_{p} = 1.10 × 1.38 = 1.52 ≤ α_{k} = 1.74 → OK"},
    {"StrengthVerdict", 0, StepIndex::Strength, "判定", "OK", "= 28.73 ≤ f'_{cp} = 29.95 → OK"},
    {"CoRow", 1, StepIndex::Chloride, "Co", "3.00", "4.5 − 0.25 × (10.00 − 4.0)"},
    {"ErfcArgument", 1, StepIndex::Chloride, "y", "0.2797", "1.20 / (1.30 × 3.00 × 1.1)"},
    {"ErfcRoot", 1, StepIndex::Chloride, "x", "0.7643", "ierfc(0.2797)"},
    {"DiffD", 1, StepIndex::Chloride, "Dd", "0.214", "(0.1 × 50)² / (0.7643² × 4 × 50)"},
    {"EMinCell", 1, StepIndex::FreezeThaw, "Emin", "85.00", "しばしば水で飽和される場合"},
    {"ModulusCapped", 1, StepIndex::FreezeThaw, "Ek", "100.00", "1.30 × 93.50 > 100 → 100"},
    {"BinderSum", 1, StepIndex::Strength, "B", "300.00", "0.00 + 0.00 + 300.00"},
    {"WbRatio", 1, StepIndex::Strength, "W/B", "0.55", "165.00 / 300.00"},
    {"CarbBinder", 1, StepIndex::CarbRate, "C + 0.7S", "300.00", "300.00 + 0.7 × 0.00"},
    {"NgVerdict", 1, StepIndex::CarbRate, "判定", "NG", "= 1.52 > α_{k} = 1.34 → NG"},
    {"Exponent", 1, StepIndex::Diffusion, "e", "-0.0318", "+ (−8.47) + 7.0"},
    {"VertexTest", 1, StepIndex::Diffusion, "v", "-0.0156", "= -0.0156 ≤ 0.55"},
    {"DiffP", 1, StepIndex::Diffusion, "Dp", "2.93", "3.15 × 10^(−0.0318)"},
    {"WPercent", 1, StepIndex::DynModulus, "w", "55.00", "100 × 0.5500"},
    {"EpTableRow", 1, StepIndex::DynModulus, "Ep", "85.00", "50 < w ≤ 55"},
    {"PermeabilityVerdict", 1, StepIndex::Permeability, "判定", "OK", "= 2.00 ≤ K_{k} = 9.09"},
    {"RequiredWb", 2, StepIndex::Strength, "W/B", "0.565", "24.50 / (1.20 × 24.00 − (−14.60))"},
    {"CarbRateWc", 2, StepIndex::CarbRate, "W/C", "0.532", "/ 9.00 / 300.00"},
    {"LogLimit", 2, StepIndex::Diffusion, "L", "7.4983", "log(3.15 × 10⁷)"},
    {"Discriminant", 2, StepIndex::Diffusion, "d", "1.9797", "0.14² − 4 × 4.50"},
    {"ChlorideWc", 2, StepIndex::Diffusion, "W/C", "0.141", "(√1.9797 − 0.14) / (2 × 4.50)"},
    {"InverseTableRow", 2, StepIndex::DynModulus, "W/C", "50.00", "E_{p} > 85"},
};

class SheetIntermediate : public ::testing::TestWithParam<IntermediateCase> {};

TEST_P(SheetIntermediate, IsThereWithItsValue) {
    const IntermediateCase& c = GetParam();
    SheetBench s;
    const CalcSheet sheet = s.sheetAfter(kRuns[c.run].script);
    const SheetSection* section = sectionOf(sheet, c.step);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->state, SectionState::Computed);
    const SheetRow* row = rowOf(*section, c.symbol);
    ASSERT_NE(row, nullptr) << c.symbol;
    // A table row may come second under the same symbol (W/C in percent, then the ratio).
    bool found = false;
    for (const SheetRow& r : section->rows) {
        if (plainText(r.symbol) == c.symbol && r.result == c.result) {
            found = true;
            const std::string text = r.formula + " " + r.substituted;
            EXPECT_NE(text.find(c.inFormulaOrValues), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(found) << c.symbol << " = " << c.result << ", first found " << row->result;
}

INSTANTIATE_TEST_SUITE_P(Runs, SheetIntermediate, ::testing::ValuesIn(kIntermediates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetIntermediate, RemarksNameTheCoRowThePresetAndTheCap) {
    SheetBench s;
    const CalcSheet sheet = s.allItemsSheet(0);
    const auto remarks = [&](StepIndex step) {
        std::string all;
        for (const std::string& r : sectionOf(sheet, step)->remarks) {
            all += r + "\n";
        }
        return all;
    };
    EXPECT_NE(remarks(StepIndex::Chloride).find("4.0 m < h ≤ 10.0 m の行を適用"),
              std::string::npos);
    EXPECT_NE(remarks(StepIndex::Diffusion).find("普通ポルトランドセメント"), std::string::npos);
    EXPECT_NE(remarks(StepIndex::FreezeThaw).find("E_{k} = 100"), std::string::npos);
}

// The Co table is written twice, as the chloride step's arithmetic and as the sheet's formula
// texts: on every row, the formula the sheet prints with its variable substituted gives the
// step's Co, and the remark names the row the step applied (a height on a bound belongs to the
// lower row, a distance on a bound to the higher one).
struct CoRowCase {
    const char* name;
    int zone;             // 0 splash zone, 1 shoreline, 2 elsewhere (by the distance)
    const char* variable; // h (m) or d (km), with no more than the two decimals printed
    const char* where;    // the remark's location and condition
    const char* condition;
};

const CoRowCase kCoRowCases[] = {
    {"SplashLow", 0, "2.50", "飛沫帯", "h ≤ 4.0 m"},
    {"SplashOnTheBound", 0, "4.00", "飛沫帯", "h ≤ 4.0 m"},
    {"ShorelineLow", 1, "2.50", "汀線付近", "h ≤ 4.0 m"},
    {"UpToTen", 0, "7.25", "飛沫帯・汀線付近", "4.0 m < h ≤ 10.0 m"},
    {"UpToTwenty", 1, "15.50", "飛沫帯・汀線付近", "10.0 m < h ≤ 20.0 m"},
    {"UpToForty", 0, "30.75", "飛沫帯・汀線付近", "20.0 m < h ≤ 40.0 m"},
    {"AboveForty", 1, "45.00", "飛沫帯・汀線付近", "h > 40.0 m"},
    {"Coast", 2, "0.05", "それ以外", "d < 0.1 km"},
    {"DistanceOnTheBound", 2, "0.10", "それ以外", "0.1 km ≤ d < 0.25 km"},
    {"UpTo250m", 2, "0.20", "それ以外", "0.1 km ≤ d < 0.25 km"},
    {"UpTo500m", 2, "0.35", "それ以外", "0.25 km ≤ d < 0.5 km"},
    {"UpTo1km", 2, "0.75", "それ以外", "0.5 km ≤ d < 1.0 km"},
    {"Beyond1km", 2, "1.60", "それ以外", "d ≥ 1.0 km"},
};

class SheetCoRow : public ::testing::TestWithParam<CoRowCase> {};

TEST_P(SheetCoRow, GivesTheStepsCo) {
    const CoRowCase& c = GetParam();
    SheetBench s;
    std::map<int, std::string> entries{{ChlorideForm::kClimEntry, "1.2"},
                                       {ChlorideForm::kGammaClEntry, "1.3"}};
    entries[c.zone == 2 ? ChlorideForm::kDistanceEntry : ChlorideForm::kHeightEntry] = c.variable;
    s.b.answer(selectionOf(0, false, true, false, false));
    s.b.answer(commonItemsOf("50", "50", 1, 1));
    s.b.answer(showingOf("Chloride", entries, {{ChlorideForm::kSplashZone, c.zone}}));
    s.b.answer(strengthOf());
    s.b.answer(showingOf("Diffusion", {{DiffusionForm::kGammaPEntry, "1.2"}}));
    s.run();
    const SheetSection* section = sectionOf(s.sheet(), StepIndex::Chloride);
    ASSERT_NE(section, nullptr);
    const SheetRow* co = rowOf(*section, "Co");
    ASSERT_NE(co, nullptr);
    const std::optional<double> value = evaluatePrinted(plainText(co->substituted));
    ASSERT_TRUE(value.has_value()) << co->substituted;
    EXPECT_NEAR(*value, s.b.record.c0, 1e-12) << co->formula << ": " << co->substituted;
    EXPECT_GT(s.b.record.c0, 0.0);
    ASSERT_EQ(section->remarks.size(), 1u);
    EXPECT_EQ(section->remarks[0],
              std::string("C_{o} の表: ") + c.where + "、" + c.condition + " の行を適用");
}

INSTANTIATE_TEST_SUITE_P(Rows, SheetCoRow, ::testing::ValuesIn(kCoRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pieces of the Ep table over w and of its inverse over Ep are written twice as well: on
// every piece, the sheet's formula with w (or Ep) substituted gives the dynamic modulus step's
// Ep (or W/C), and its condition is that of the piece the step applied.
struct PieceCase {
    const char* name;
    int method;
    const char* water;  // verification: w = 100 · W/300
    const char* gammaP; // optimal W/C: Ep = γp · Ek, Ek = 100
    const char* condition;
};

const PieceCase kPieceCases[] = {
    {"EpFlatAbove70", 0, "220", "1.0", "w > 70"},
    {"EpUpTo70", 0, "204", "1.0", "65 < w ≤ 70"},
    {"EpUpTo65", 0, "189", "1.0", "60 < w ≤ 65"},
    {"EpUpTo60", 0, "171", "1.0", "55 < w ≤ 60"},
    {"EpUpTo55", 0, "159", "1.0", "50 < w ≤ 55"},
    {"EpFlatAtMost50", 0, "140", "1.0", "w ≤ 50"},
    {"WcAbove85", 1, "165", "0.9", "E_{p} > 85"},
    {"WcUpTo85", 1, "165", "0.8", "70 < E_{p} ≤ 85"},
    {"WcUpTo70", 1, "165", "0.65", "60 < E_{p} ≤ 70"},
    {"WcUpTo60", 1, "165", "0.55", "50 < E_{p} ≤ 60"},
    {"WcFlatAtMost50", 1, "165", "0.45", "E_{p} ≤ 50"},
};

class SheetPiece : public ::testing::TestWithParam<PieceCase> {};

TEST_P(SheetPiece, GivesTheStepsValue) {
    const PieceCase& c = GetParam();
    SheetBench s;
    s.b.answer(selectionOf(c.method, false, false, true, false));
    s.b.answer(commonItemsOf("50", "50", 1, 1)); // γi 1.1, γc 1.3: Ek = 1.3 · 93.5 → 100
    s.b.answer(freezeThawOf(0));
    Answer strength = strengthOf();
    strength.texts[StrengthForm::kWaterEntry] = c.water;
    s.b.answer(strength);
    s.b.answer(showingOf("DynModulus", {{DynModulusForm::kGammaPEntry, c.gammaP}},
                         {{DynModulusForm::kTestKnown, 1}}));
    s.run();
    const SheetSection* section = sectionOf(s.sheet(), StepIndex::DynModulus);
    ASSERT_NE(section, nullptr);
    const std::string prefix = std::string(c.condition) + ": ";
    const SheetRow* piece = nullptr;
    for (const SheetRow& row : section->rows) {
        if (row.formula.starts_with(prefix)) {
            piece = &row;
        }
    }
    ASSERT_NE(piece, nullptr) << "no row of the piece " << c.condition;
    const std::optional<double> value = evaluatePrinted(plainText(piece->substituted));
    ASSERT_TRUE(value.has_value()) << piece->substituted;
    const VerificationRecord& r = s.b.record;
    const double expected = c.method == 0 ? r.modP : r.wcFreezeThaw / 0.01;
    EXPECT_NEAR(*value, expected, 1e-9) << piece->formula << ": " << piece->substituted;
    // The formula itself, read with the step's input for its variable, gives the same.
    const std::string variable = c.method == 0 ? "w" : "Ep";
    const double input = c.method == 0 ? 100.0 * r.wbRatio : r.modP;
    std::string formula = plainText(piece->formula.substr(piece->formula.find(" = ") + 3));
    for (std::size_t at; (at = formula.find(variable)) != std::string::npos;) {
        formula.replace(at, variable.size(), "(" + std::to_string(input) + ")");
    }
    const std::optional<double> fromFormula = evaluatePrinted(formula);
    ASSERT_TRUE(fromFormula.has_value()) << formula;
    EXPECT_NEAR(*fromFormula, expected, 1e-4) << piece->formula << " → " << formula;
}

INSTANTIATE_TEST_SUITE_P(Pieces, SheetPiece, ::testing::ValuesIn(kPieceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetIntermediate, TheLowWcWarningOfTheSlagPresetIsARemark) {
    SheetBench s;
    s.b.record.massSlag = 150; // slag binder; the W/B left by the strength step is below 0.354
    s.b.record.wbRatio = 0.35;
    s.b.record.method = Method::VerifyEnteredValues;
    s.b.record.selChloride = 1;
    s.b.select(StepIndex::Diffusion);
    s.b.answer(showingOf("Diffusion", {{DiffusionForm::kCoefAEntry, "19.5"},
                                       {DiffusionForm::kCoefBEntry, "-13.8"},
                                       {DiffusionForm::kCoefCEntry, "-5.74"}}));
    s.run(); // the vertex 0.3538 lies above W/B: the regression cannot predict, then Abort
    const SheetSection* section = sectionOf(s.sheet(), StepIndex::Diffusion);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->state, SectionState::CheckFailed);
    EXPECT_NE(section->reason.find("この回帰式では予測できません"), std::string::npos);
    ASSERT_FALSE(section->remarks.empty());
    EXPECT_NE(section->remarks.front().find("W/Cが低いので"), std::string::npos);
}

// The selection of carbonation alone, then the common items with t = 100, the cover, a general
// structure and γc 1.0 of the other parts. A form shown after them with no answer left aborts.
void throughCommonItems(Bench& b, const char* cover) {
    b.answer(selectionOf(0, true, false, false, false));
    b.answer(showingOf(
        "CommonItems",
        {{CommonItemsForm::kDesignLifeEntry, "100"}, {CommonItemsForm::kCoverEntry, cover}},
        {{CommonItemsForm::kGammaIGeneral, 0}, {CommonItemsForm::kGammaCManual, 2}}));
}

// The state tells the cause apart for the program, while inMark is a part of the text that tells
// it to the reader.
struct MarkCase {
    const char* name;
    std::function<void(Bench&)> script;
    StepIndex step;
    SectionState state;
    const char* inMark;
};

const MarkCase kMarks[] = {
    {"Unselected", [](Bench& b) { scriptTypicalRun(b); }, StepIndex::Chloride,
     SectionState::NotSelected, "未照査（照査項目に選択されていません）"},
    {"FailedCheck",
     [](Bench& b) {
         throughCommonItems(b, "30");
         b.answer(showingOf("Carbonation", {{CarbonationForm::kGammaCbEntry, "1.15"}},
                            {{CarbonationForm::kHardToDry, -1}})); // no βe: then Abort
     },
     StepIndex::Carbonation, SectionState::CheckFailed, "環境作用の程度を入力してください"},
    {"AfterTheAbortNotReached", [](Bench& b) { throughCommonItems(b, "30"); }, StepIndex::Strength,
     SectionState::NotReached, "未照査（この項目に達する前に中断されました）"},
    {"Aborted", [](Bench& b) { throughCommonItems(b, "30"); }, StepIndex::Carbonation,
     SectionState::Aborted, "未照査（入力画面で中断されました）"},
    {"CoverTooSmall", [](Bench& b) { throughCommonItems(b, "10"); }, StepIndex::CommonItems,
     SectionState::CheckFailed, "設計かぶりが不足しています"},
};

class SheetMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(SheetMark, NamesWhyTheItemIsNotVerified) {
    const MarkCase& c = GetParam();
    SheetBench s;
    const CalcSheet sheet = s.sheetAfter(c.script);
    const SheetSection* section = sectionOf(sheet, c.step);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->state, c.state);
    EXPECT_TRUE(section->rows.empty());
    EXPECT_NE(sectionMark(*section, sheet.run).find(c.inMark), std::string::npos)
        << sectionMark(*section, sheet.run);
}

INSTANTIATE_TEST_SUITE_P(Runs, SheetMark, ::testing::ValuesIn(kMarks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetRuns, BeforeAnyRunTheSheetSaysSo) {
    SheetRecorder recorder;
    const CalcSheet sheet = recorder.sheet();
    EXPECT_EQ(sheet.run, 0);
    EXPECT_TRUE(sheet.sections.empty());
    EXPECT_TRUE(sheet.summary.empty());
}

// The second run starts at the strength step, so the five steps before it are not computed again.
// Their sections stay valid as results of run 1 and must say so, while those of the current run
// carry no mark.
TEST(SheetRuns, ARunFromTheMiddleKeepsTheEarlierSectionsMarkedWithTheirRun) {
    SheetBench s;
    scriptAllItems(s.b, 0);
    s.run();
    s.b.select(StepIndex::Strength);
    s.b.answer(strengthOf("27")); // f'ck · γp = 32.32 > 29.95: NG
    // These forms are answered without new entries; they only carry the second run through to its
    // last step.
    s.b.answer(showingOf("CarbRate", {}));
    s.b.answer(showingOf("Diffusion", {}));
    s.b.answer(showingOf("DynModulus", {}));
    s.b.answer(showingOf("Permeability", {}));
    s.run();

    const CalcSheet sheet = s.sheet();
    EXPECT_EQ(sheet.run, 2);
    // The kept steps are those that come before the starting point of the second run.
    for (StepIndex kept : {StepIndex::CommonItems, StepIndex::Carbonation, StepIndex::Chloride,
                           StepIndex::FreezeThaw, StepIndex::Watertight}) {
        const SheetSection* section = sectionOf(sheet, kept);
        EXPECT_EQ(section->run, 1);
        EXPECT_EQ(section->state, SectionState::Computed);
        EXPECT_EQ(sectionMark(*section, sheet.run), "第1回の実行の結果");
    }
    const SheetSection* strength = sectionOf(sheet, StepIndex::Strength);
    EXPECT_EQ(strength->run, 2);
    EXPECT_EQ(sectionMark(*strength, sheet.run), "");
    EXPECT_EQ(rowOf(*strength, "判定")->result, "NG");
}

// An aborted run leaves the sheet of the last complete run, which names the aborted run and its
// step; the next complete run replaces both. Once the complete run is forgotten (another
// exercise opened), an aborted run shows its own marks.
TEST(SheetRuns, AnAbortedRunKeepsTheLastCompleteSheet) {
    SheetBench s;
    scriptTypicalRun(s.b);
    s.run();
    const CalcSheet complete = s.sheet();
    s.b.select(StepIndex::Root);
    throughCommonItems(s.b, "35"); // then Abort in the carbonation form
    s.run();
    CalcSheet sheet = s.sheet();
    EXPECT_EQ(sheet.run, 1);
    EXPECT_EQ(sheet.abortedRun, 2);
    EXPECT_EQ(sheet.abortedAt, sectionOf(complete, StepIndex::Carbonation)->title);
    EXPECT_EQ(abortedRunNote(sheet), "第2回の実行は「" + sheet.abortedAt +
                                         "」で中断されました。"
                                         "この計算書は最後まで実行した第1回の実行の結果です。");
    // The sheet's CSV says so in a row of its own, before the sections.
    const std::string csv = calcSheetCsv(sheet, s.b.record, {});
    const std::string header = "節,記号,意味,式,数値の代入,結果,値,単位,実行\r\n";
    EXPECT_EQ(csv.find(",状態," + abortedRunNote(sheet) + ",,,,,,2\r\n"),
              std::string("\xEF\xBB\xBF").size() + header.size());
    ASSERT_EQ(sheet.sections.size(), complete.sections.size());
    for (std::size_t i = 0; i < sheet.sections.size(); ++i) {
        EXPECT_EQ(sheet.sections[i], complete.sections[i]) << sheet.sections[i]->title;
    }
    EXPECT_EQ(rowOf(*sectionOf(sheet, StepIndex::CommonItems), "c")->result, "30");
    EXPECT_EQ(sheet.summary.size(), complete.summary.size());

    s.b.select(StepIndex::Root);
    scriptTypicalRun(s.b);
    s.run();
    sheet = s.sheet();
    EXPECT_EQ(sheet.run, 3);
    EXPECT_EQ(sheet.abortedRun, 0);
    EXPECT_EQ(sectionOf(sheet, StepIndex::Carbonation)->run, 3);

    s.recorder.forgetCompleteRun();
    s.b.select(StepIndex::Root);
    throughCommonItems(s.b, "35");
    s.run();
    sheet = s.sheet();
    EXPECT_EQ(sheet.run, 4);
    EXPECT_EQ(sheet.abortedRun, 0);
    EXPECT_EQ(sectionOf(sheet, StepIndex::Carbonation)->state, SectionState::Aborted);
}

// The counterpart of the test above: an earlier section outlives a new run only while its item is
// still selected. Otherwise old results would stand beside a selection that excludes them.
TEST(SheetRuns, AnItemNoLongerSelectedKeepsNoSectionOfAnEarlierRun) {
    SheetBench s;
    scriptAllItems(s.b, 0);
    s.run();
    s.b.select(StepIndex::Root); // the first run ended with its last item selected
    scriptTypicalRun(s.b);       // carbonation only
    s.run();
    const CalcSheet sheet = s.sheet();
    // Deselecting an item drops both of its sections, the one of the structure and the one of the
    // concrete, such as Chloride and Diffusion.
    for (StepIndex dropped :
         {StepIndex::Chloride, StepIndex::Diffusion, StepIndex::FreezeThaw, StepIndex::DynModulus,
          StepIndex::Watertight, StepIndex::Permeability}) {
        const SheetSection* section = sectionOf(sheet, dropped);
        EXPECT_EQ(section->state, SectionState::NotSelected);
        EXPECT_TRUE(section->rows.empty());
    }
    EXPECT_EQ(sheet.selectedItems, "中性化");
}

TEST(SheetSummary, VerificationListsEveryVerdictWithItsUtilisation) {
    SheetBench s;
    const CalcSheet sheet = s.allItemsSheet(0);
    ASSERT_EQ(sheet.summary.size(), 6u);
    const std::vector<std::array<const char*, 3>> expected{
        {"強度", "0.96", "OK"},     {"中性化", "1.13", "NG"}, {"塩化物イオン", "21.35", "NG"},
        {"凍結融解", "1.18", "NG"}, {"水密性", "0.22", "OK"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sheet.summary[i].item, expected[i][0]);
        EXPECT_EQ(sheet.summary[i].ratio, expected[i][1]) << expected[i][0];
        EXPECT_EQ(sheet.summary[i].verdict, expected[i][2]) << expected[i][0];
    }
    EXPECT_TRUE(sheet.governing.empty());
}

struct OverallCase {
    const char* name;
    std::function<void(Bench&)> script;
    const char* text;
    const char* verdict;
};

const OverallCase kOverall[] = {
    {"AllPass", [](Bench& b) { scriptTypicalRun(b); }, "すべての項目が OK", "OK"},
    {"SomeFail", [](Bench& b) { scriptAllItems(b, 0); }, "NG：中性化、塩化物イオン、凍結融解",
     "NG"},
    {"OptimalWcNamesTheGoverningOne", [](Bench& b) { scriptAllItems(b, 1); },
     "W/C ≤ 0.14（塩化物イオンが支配的）", ""},
    // Ep "上記以外の場合": no prediction, so freeze–thaw is not verified.
    {"NoPredictionIsNotVerified",
     [](Bench& b) {
         b.answer(selectionOf(0, false, false, true, false));
         b.answer(commonItemsOf("100", "30"));
         b.answer(freezeThawOf(0));
         b.answer(strengthOf());
         b.answer(showingOf("DynModulus", {{DynModulusForm::kGammaPEntry, "1.0"}},
                            {{DynModulusForm::kTestKnown, 2}}));
     },
     "未照査：凍結融解", "未照査"},
};

class SheetOverall : public ::testing::TestWithParam<OverallCase> {};

TEST_P(SheetOverall, EndsTheSummaryWithTheItemsThatDidNotPass) {
    SheetBench s;
    const CalcSheet sheet = s.sheetAfter(GetParam().script);
    ASSERT_FALSE(sheet.summary.empty());
    const SummaryRow& overall = sheet.summary.back();
    EXPECT_EQ(overall.item, "総合判定");
    EXPECT_EQ(plainText(overall.text), GetParam().text);
    EXPECT_EQ(overall.verdict, GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Runs, SheetOverall, ::testing::ValuesIn(kOverall),
                         [](const auto& info) { return std::string(info.param.name); });

// The predicted service life in the item's section, with the value of the chart's curve, and
// beside the verdict in the summary.
TEST(SheetServiceLife, IsInTheSectionAndTheSummary) {
    SheetBench s;
    const CalcSheet sheet = s.allItemsSheet(0);
    const struct {
        StepIndex step;
        double life;
        const char* item;
    } expected[] = {
        {StepIndex::CarbRate, predictedCarbonationLife(s.b.record), "中性化"},
        {StepIndex::Diffusion, predictedChlorideLife(s.b.record), "塩化物イオン"},
    };
    for (const auto& e : expected) {
        const SheetRow* life = rowOf(*sectionOf(sheet, e.step), "tp");
        ASSERT_NE(life, nullptr) << e.item;
        EXPECT_EQ(life->value, e.life) << e.item;
        EXPECT_EQ(life->unit, "年");
        bool inSummary = false;
        for (const SummaryRow& row : sheet.summary) {
            inSummary = inSummary || (row.item == e.item &&
                                      row.text.find("予測耐用年数 t_{p} = " + life->result +
                                                    " 年") != std::string::npos);
        }
        EXPECT_TRUE(inSummary) << e.item;
    }
}

TEST(SheetSummary, OptimalWcNamesTheGoverningItem) {
    SheetBench s;
    const CalcSheet sheet = s.allItemsSheet(1);
    EXPECT_EQ(sheet.methodText, "最適なW/Cの計算");
    EXPECT_EQ(plainText(sheet.governing), "塩化物イオン：W/C = 0.14（計算値 0.1408）");
    int governing = 0;
    for (const SummaryRow& row : sheet.summary) {
        governing += row.governing;
        if (row.item == "強度") {
            EXPECT_EQ(row.text, "W/B = 0.56（計算値 0.5655）");
        }
    }
    EXPECT_EQ(governing, 1);
}

} // namespace
} // namespace vorla::testing
