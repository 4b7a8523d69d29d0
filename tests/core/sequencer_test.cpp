// The step machine through scripted forms: dispatch from every tree item, skip chains, Back
// targets, Abort, forms that cannot be shown, the two endings of a run and check exits; and the
// boxes each step writes, as its row in the registry lists them.
#include "fakes.h"
#include "whole_runs.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

using Forms = std::vector<std::string>;

// Valid entries for whichever form is shown: every step passes its checks with them. The
// forms number their entries and groups from the same IDs up, so one answer serves them all.
Answer next(std::string form = "") {
    // With an empty name the answer is not tied to a form and serves whichever is shown next. With
    // a name it also checks that this form is the one that comes.
    Answer a;
    a.form = std::move(form);
    // Entries of different forms can share an ID here. That does no harm, because every entry in
    // the list gets the same text.
    const int ones[] = {
        CommonItemsForm::kDesignLifeEntry, CarbonationForm::kGammaCbEntry,
        CarbonationForm::kCkEntry,         ChlorideForm::kHeightEntry,
        ChlorideForm::kDistanceEntry,      ChlorideForm::kClimEntry,
        ChlorideForm::kGammaClEntry,       WatertightForm::kQMaxEntry,
        WatertightForm::kAreaEntry,        WatertightForm::kThicknessEntry,
        WatertightForm::kHeadEntry,        WatertightForm::kGammaPnEntry,
        WatertightForm::kGammaCEntry,      StrengthForm::kWaterEntry,
        StrengthForm::kOpcEntry,           StrengthForm::kFlyAshEntry,
        StrengthForm::kSlagEntry,          StrengthForm::kFckEntry,
        StrengthForm::kCoefAEntry,         StrengthForm::kCoefBEntry,
        StrengthForm::kVariationEntry,     CarbRateForm::kGammaPEntry,
        CarbRateForm::kCoefAEntry,         CarbRateForm::kCoefBEntry,
        DiffusionForm::kGammaPEntry,       DiffusionForm::kCoefAEntry,
        DiffusionForm::kCoefBEntry,        DiffusionForm::kCoefCEntry,
        DynModulusForm::kEpEntry,          DynModulusForm::kGammaPEntry,
        PermeabilityForm::kKpEntry,        PermeabilityForm::kGammaPEntry,
    };
    for (const int id : ones) {
        a.texts[id] = "1";
    }
    // Has to follow the loop: an entry of another form with the same ID would otherwise put "1"
    // back, and a cover of 1 fails against a ck of 10 or 25.
    a.texts[CommonItemsForm::kCoverEntry] = "30"; // above ck in both salt environments
    // A choice is needed where a form starts without one: the carbonation form names no drying
    // condition at first and its step would show it again. γc choice 2 gives 1.0 without a typed
    // value.
    a.groups = {{CommonItemsForm::kGammaIGeneral, 0}, {CommonItemsForm::kGammaCManual, 2},
                {CarbonationForm::kHardToDry, 0},     {SelectMethodForm::kVerifyValues, 0},
                {ChlorideForm::kSplashZone, 0},       {DynModulusForm::kTestKnown, 0},
                {FreezeThawForm::kCellButtons[0], 0}};
    return a;
}

// Built on next() so that the data is valid for Back as well, which runs the step's checks before
// it moves. A test of a failing check overwrites a single entry afterwards.
Answer press(Button button, std::string form = "") {
    Answer a = next(std::move(form));
    a.button = button;
    return a;
}

// The longest forward run shows eleven forms: selection, common items, four checks, strength and
// four rate steps. Twenty answers therefore suffice, and those left over do not matter, as the
// callers look at script.unexpected and not at unused().
void answerAll(Bench& b, int count = 20) {
    for (int i = 0; i < count; ++i) {
        b.answer(next());
    }
}

// Bit 0 is carbonation, 1 chloride, 2 freeze-thaw and 3 watertightness, so 0b0101 selects
// carbonation and freeze-thaw. All four fields are written, which also clears the carbonation a
// new bench has selected.
void selectItems(VerificationRecord& r, int bits) {
    r.selCarbonation = (bits >> 0) & 1;
    r.selChloride = (bits >> 1) & 1;
    r.selFreezeThaw = (bits >> 2) & 1;
    r.selWatertight = (bits >> 3) & 1;
}

struct FromItemCase {
    const char* name;
    StepIndex start;
    // The forms in the order shown; empty when every step from the start onwards is skipped.
    Forms shown;
};

class RunFromItem : public ::testing::TestWithParam<FromItemCase> {};

// A start on a step that is not selected is no error: the run skips forward to the next step that
// applies. From chloride, for instance, it passes freeze-thaw and watertightness as well and shows
// the strength form.
TEST_P(RunFromItem, ShowsTheStepsOfTheInitialSelectionFromThere) {
    Bench b; // initial selection: carbonation only
    b.select(GetParam().start);
    answerAll(b);
    b.run();
    EXPECT_EQ(b.script.shown, GetParam().shown);
    EXPECT_TRUE(b.rootSelected()); // the permeability step is skipped, which selects the root
    EXPECT_TRUE(b.script.unexpected.empty());
}

// The selection form is answered without touching the item flags, so carbonation stays the one
// selected item and two steps follow it: strength and the carbonation rate.
const Forms kFromRoot{"SelectMethod", "CommonItems", "Carbonation", "Strength", "CarbRate"};
const Forms kFromStrength{"Strength", "CarbRate"};

// The chapter and section items show no form of their own; a run from them begins with the first
// step beneath them, common items or strength. The last three rows start behind the carbonation
// rate, where nothing is selected, and end without showing a form.
INSTANTIATE_TEST_SUITE_P(
    EveryTreeItem, RunFromItem,
    ::testing::Values(FromItemCase{"Root", StepIndex::Root, kFromRoot},
                      FromItemCase{"SelectMethod", StepIndex::SelectMethod, kFromRoot},
                      FromItemCase{"Chapter2",
                                   StepIndex::Chapter2,
                                   {"CommonItems", "Carbonation", "Strength", "CarbRate"}},
                      FromItemCase{"Section64", StepIndex::Section64, kFromStrength},
                      FromItemCase{"CommonItems",
                                   StepIndex::CommonItems,
                                   {"CommonItems", "Carbonation", "Strength", "CarbRate"}},
                      FromItemCase{"Carbonation",
                                   StepIndex::Carbonation,
                                   {"Carbonation", "Strength", "CarbRate"}},
                      FromItemCase{"ChlorideNotSelected", StepIndex::Chloride, kFromStrength},
                      FromItemCase{"FreezeThawNotSelected", StepIndex::FreezeThaw, kFromStrength},
                      FromItemCase{"WatertightNotSelected", StepIndex::Watertight, kFromStrength},
                      FromItemCase{"Strength", StepIndex::Strength, kFromStrength},
                      FromItemCase{"CarbRate", StepIndex::CarbRate, {"CarbRate"}},
                      FromItemCase{"DiffusionNotSelected", StepIndex::Diffusion, {}},
                      FromItemCase{"DynModulusNotSelected", StepIndex::DynModulus, {}},
                      FromItemCase{"PermeabilityNotSelected", StepIndex::Permeability, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty tree selection acts like the root. With carbonation cleared too, this is the shortest
// full run: the three forms that do not depend on a selected item.
TEST(Run, WithNoItemSelectedStartsAtTheSelectionStep) {
    Bench b;
    b.tree.selected = kNoTreeItem;
    b.record.selCarbonation = 0;
    answerAll(b);
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"SelectMethod", "CommonItems", "Strength"}));
    EXPECT_TRUE(b.rootSelected());
}

class SkipChain : public ::testing::TestWithParam<int> {};

// Each selected item adds two forms, its check before the strength step and its rate step after
// it. Bits 0b0101 give SelectMethod, CommonItems, Carbonation, FreezeThaw, Strength, CarbRate,
// DynModulus.
TEST_P(SkipChain, ShowsExactlyTheSelectedItemsInStepOrder) {
    const int bits = GetParam();
    const bool carb = bits & 1, cl = bits & 2, ft = bits & 4, wt = bits & 8;
    Bench b;
    selectItems(b.record, bits);
    answerAll(b);
    b.run();

    Forms expected{"SelectMethod", "CommonItems"};
    if (carb)
        expected.push_back("Carbonation");
    if (cl)
        expected.push_back("Chloride");
    if (ft)
        expected.push_back("FreezeThaw");
    if (wt)
        expected.push_back("Watertight");
    expected.push_back("Strength");
    if (carb)
        expected.push_back("CarbRate");
    if (cl)
        expected.push_back("Diffusion");
    if (ft)
        expected.push_back("DynModulus");
    if (wt)
        expected.push_back("Permeability");
    EXPECT_EQ(b.script.shown, expected);
    // Ended after the permeability step shown, or with it skipped.
    EXPECT_EQ(b.selected(), wt ? StepIndex::Permeability : StepIndex::Root);
}

// Named by the selected items: "None", "Carbonation_Chloride", ...
std::string selectionName(const ::testing::TestParamInfo<int>& info) {
    // The order has to match the bits in selectItems(), or the tests would run under the wrong
    // names.
    const char* const items[] = {"Carbonation", "Chloride", "FreezeThaw", "Watertight"};
    std::string name;
    for (int i = 0; i < 4; ++i) {
        if (info.param & (1 << i)) {
            // The underscore goes in front of every item but the first, so bits 0b0101 become
            // "Carbonation_FreezeThaw". GoogleTest accepts only letters, digits and underscores in
            // these names.
            name += (name.empty() ? "" : "_") + std::string(items[i]);
        }
    }
    // GoogleTest does not take an empty parameter name, which bits 0 would otherwise give.
    return name.empty() ? std::string("None") : name;
}

INSTANTIATE_TEST_SUITE_P(AllSixteenSelections, SkipChain, ::testing::Range(0, 16), selectionName);

// The Back targets as the procedure states them: the first candidate whose selection holds.
struct Candidate {
    StepIndex target;
    // A pointer to member, so that one table can be read against the record of any bench; the
    // candidate holds when the field is nonzero.
    int VerificationRecord::*when; // nullptr: always
};

struct BackRow {
    StepIndex step;
    const char* form;
    // Tried from first to last, nearest step first. Every row ends with an unconditional
    // candidate, so the search finds a target under any selection.
    std::vector<Candidate> candidates;
};

using R = VerificationRecord;
// Kept apart from the step registry so that the sequencer is tested against a second statement of
// the rule. Steps before strength fall back to common items, those after it to strength. With
// chloride and watertightness selected, Back from permeability passes over DynModulus and goes to
// Diffusion.
const std::vector<BackRow> kBackTargets{
    {StepIndex::CommonItems, "CommonItems", {{StepIndex::SelectMethod, nullptr}}},
    {StepIndex::Carbonation, "Carbonation", {{StepIndex::CommonItems, nullptr}}},
    {StepIndex::Chloride,
     "Chloride",
     {{StepIndex::Carbonation, &R::selCarbonation}, {StepIndex::CommonItems, nullptr}}},
    {StepIndex::FreezeThaw,
     "FreezeThaw",
     {{StepIndex::Chloride, &R::selChloride},
      {StepIndex::Carbonation, &R::selCarbonation},
      {StepIndex::CommonItems, nullptr}}},
    {StepIndex::Watertight,
     "Watertight",
     {{StepIndex::FreezeThaw, &R::selFreezeThaw},
      {StepIndex::Chloride, &R::selChloride},
      {StepIndex::Carbonation, &R::selCarbonation},
      {StepIndex::CommonItems, nullptr}}},
    {StepIndex::Strength,
     "Strength",
     {{StepIndex::Watertight, &R::selWatertight},
      {StepIndex::FreezeThaw, &R::selFreezeThaw},
      {StepIndex::Chloride, &R::selChloride},
      {StepIndex::Carbonation, &R::selCarbonation},
      {StepIndex::CommonItems, nullptr}}},
    {StepIndex::CarbRate, "CarbRate", {{StepIndex::Strength, nullptr}}},
    {StepIndex::Diffusion,
     "Diffusion",
     {{StepIndex::CarbRate, &R::selCarbonation}, {StepIndex::Strength, nullptr}}},
    {StepIndex::DynModulus,
     "DynModulus",
     {{StepIndex::Diffusion, &R::selChloride},
      {StepIndex::CarbRate, &R::selCarbonation},
      {StepIndex::Strength, nullptr}}},
    {StepIndex::Permeability,
     "Permeability",
     {{StepIndex::DynModulus, &R::selFreezeThaw},
      {StepIndex::Diffusion, &R::selChloride},
      {StepIndex::CarbRate, &R::selCarbonation},
      {StepIndex::Strength, nullptr}}},
};

// The name in a step's row is also the name of its form. A step without a row gives "?", which
// equals no form name, so the comparison fails and no null pointer is read. The name is returned
// as a C string and must end in a null character.
const char* formOf(StepIndex i) {
    const StepRow* row = stepRow(i);
    return row ? row->name.data() : "?";
}

// Runs ten steps under sixteen selections, each on a new bench so that no tree position or record
// carries over. Two answers are enough: Back in the step under test, then Abort in whatever form
// follows.
TEST(BackTarget, EveryStepUnderEverySelection) {
    for (const BackRow& row : kBackTargets) {
        for (int bits = 0; bits < 16; ++bits) {
            Bench b;
            selectItems(b.record, bits);
            b.select(row.step);
            b.answer(press(Button::Back, row.form));
            b.answer(press(Button::Abort));
            b.run();
            SCOPED_TRACE(std::string(row.form) + " with selection bits " + std::to_string(bits));
            if (b.script.shown.empty()) {
                continue; // the step itself is not shown under this selection
            }
            // Carbonation under bits 0 is such a case: the run moves on to strength, and the Back
            // answer made for carbonation does not fit that form.
            if (b.script.shown.front() != row.form) {
                continue; // skipped on to a later step
            }
            // Finish is not a target in the table, so it would stand out if no candidate matched.
            StepIndex expected = StepIndex::Finish;
            for (const Candidate& c : row.candidates) {
                // The record can be read after the run because the second form was aborted and an
                // abort copies nothing back; the selection is still the one set above.
                if (c.when == nullptr || b.record.*c.when != 0) {
                    expected = c.target;
                    break;
                }
            }
            // ASSERT, because shown[1] below exists only if a second form was shown.
            ASSERT_EQ(b.script.shown.size(), 2u);
            EXPECT_EQ(b.script.shown[1], formOf(expected));
            EXPECT_EQ(b.selected(), expected);
        }
    }
}

TEST(Abort, LeavesTheTreeOnTheAbortedStepAndTheNextRunStartsThere) {
    Bench b;
    selectItems(b.record, 0b0100); // freeze-thaw only
    // next() does not touch the item flags, so the form hands back the freeze-thaw selection it
    // was filled with.
    b.answer(next("SelectMethod"));
    b.answer(next("CommonItems"));
    b.answer(press(Button::Abort, "FreezeThaw"));
    b.run();
    EXPECT_EQ(b.selected(), StepIndex::FreezeThaw);

    // The list of shown forms grows from run to run and is cleared so that it holds the second run
    // alone.
    b.script.shown.clear();
    // Closing the window counts as an abort: the run ends and the tree stays on the step.
    b.answer(press(Button::CloseBox, "FreezeThaw"));
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"FreezeThaw"}));
    EXPECT_EQ(b.selected(), StepIndex::FreezeThaw);
    EXPECT_TRUE(b.script.unexpected.empty());
}

TEST(Abort, CopiesNothingBack) {
    Bench b;
    b.select(StepIndex::CommonItems);
    Answer a = press(Button::Abort, "CommonItems");
    a.texts[CommonItemsForm::kCoverEntry] = "77";
    b.answer(a);
    b.run();
    // Had the 77 been copied, the record and the box would both show it.
    EXPECT_EQ(b.record.cover, 0);
    EXPECT_EQ(b.boxes.text(Box::Cover), "0");
}

// Common items is one of the steps that go on when their form cannot be shown. Its checks and
// results are left out: ck stays 0, where a committed step would have set it to 10.
TEST(CannotShow, StepsThatGoOnContinueWithTheNextStepWithoutCommitting) {
    Bench b;
    b.select(StepIndex::CommonItems);
    Answer a = press(Button::CannotShow, "CommonItems");
    b.answer(a);
    b.answer(press(Button::Abort, "Carbonation"));
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"CommonItems", "Carbonation"}));
    EXPECT_EQ(b.record.carbRemain, 0);
}

// The strength step tries its form again instead of going on, because a single failure may pass.
// Each try counts as shown, so one failure gives Strength twice and no message.
TEST(CannotShow, OtherStepsAreShownAgainAndTheRunEndsAfterBoundedTries) {
    Bench b;
    b.select(StepIndex::Strength);
    b.answer(press(Button::CannotShow, "Strength"));
    b.answer(next("Strength"));
    b.answer(press(Button::Abort, "CarbRate"));
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"Strength", "Strength", "CarbRate"}));
    EXPECT_TRUE(b.messages.log.empty());

    Bench endless;
    endless.select(StepIndex::Strength);
    // There must be at least kMaxShowAttempts answers here; with fewer, the script would run out
    // before the limit could end the run.
    for (int i = 0; i < 10; ++i) {
        endless.answer(press(Button::CannotShow, "Strength"));
    }
    endless.run();
    EXPECT_EQ(endless.script.shown.size(), static_cast<std::size_t>(kMaxShowAttempts));
    ASSERT_EQ(endless.messages.log.size(), 1u);
    EXPECT_EQ(endless.messages.log[0].style, kStyleStop);
    // The tree stays on the step that failed, so the next start tries it again.
    EXPECT_EQ(endless.selected(), StepIndex::Strength);
}

// Permeability is the last step. Shown and completed, it leaves its own item selected, whereas a
// skipped permeability step moves the selection to the root.
TEST(Ending, NextInThePermeabilityFormEndsWithItsItemSelected) {
    Bench b;
    b.record.selWatertight = 1;
    b.select(StepIndex::Permeability);
    b.answer(next("Permeability"));
    b.run();
    EXPECT_EQ(b.selected(), StepIndex::Permeability);

    b.script.shown.clear();
    b.answer(press(Button::Abort));
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"Permeability"})); // the next Start shows it at once
}

// The failed check takes precedence over the button: even Back returns to the common items form
// and not to the selection form.
TEST(CheckExit, ACoverThatIsTooSmallShowsTheFormAgainEvenAfterBack) {
    for (Button button : {Button::Next, Button::Back}) {
        Bench b;
        b.select(StepIndex::CommonItems);
        Answer small = press(button, "CommonItems");
        // Equal to the ck of 10 that applies without chloride, and the cover has to be greater.
        small.texts[CommonItemsForm::kCoverEntry] = "10";
        b.answer(small);
        b.answer(press(Button::Abort, "CommonItems"));
        b.run();
        EXPECT_EQ(b.script.shown, (Forms{"CommonItems", "CommonItems"}));
        ASSERT_EQ(b.messages.log.size(), 1u);
        EXPECT_EQ(b.messages.log[0].text, "設計かぶりが不足しています");
        EXPECT_EQ(b.selected(), StepIndex::CommonItems);
        EXPECT_TRUE(b.script.unexpected.empty());
    }
}

// The Back that failed is not remembered. Once the cover is corrected to 30, Next leads to
// carbonation and not to the selection form the first answer was heading for.
TEST(CheckExit, NextAfterABackThatFailedItsCheckGoesOn) {
    Bench b;
    b.select(StepIndex::CommonItems);
    Answer small = press(Button::Back, "CommonItems");
    small.texts[CommonItemsForm::kCoverEntry] = "10";
    b.answer(small);
    b.answer(next("CommonItems"));
    b.answer(press(Button::Abort, "Carbonation"));
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"CommonItems", "CommonItems", "Carbonation"}));
}

// The first run shows three forms, with common items among them twice, yet the counter reads 1:
// going back reuses the form. The second run starts where the first was aborted and raises the
// counter to 2.
TEST(Forms, AreCreatedOnceAtTheStartOfEachRun) {
    Bench b;
    b.select(StepIndex::CommonItems);
    b.answer(next("CommonItems"));
    b.answer(press(Button::Back, "Carbonation"));
    b.answer(press(Button::Abort, "CommonItems"));
    b.run();
    EXPECT_EQ(b.factory.created, 1);
    b.answer(press(Button::Abort));
    b.run();
    EXPECT_EQ(b.factory.created, 2);
}

// Hears which step writes which box: a box written outside a step's row (itself or a copy of
// one of its boxes) is a fault of the row or of the step.
class BoxWriters final : public RunLog {
  public:
    void runStarted(const VerificationRecord&) override {}
    void stepSkipped(StepIndex) override {}
    // Remembers the row that the following writes are held against. The pointer refers to the
    // registry and is not owned.
    void stepStarted(StepIndex step) override { current_ = stepRow(step); }
    // Without this reset, a box written between two steps would be credited to the step that has
    // just ended.
    void stepEnded(StepIndex, StepEnd, const VerificationRecord&) override { current_ = nullptr; }
    void runEnded(const VerificationRecord&) override {}
    void note(Note, double) override {}
    void messageShown(std::string_view, std::string_view, MessageStyle) override {}
    void boxWritten(Box box, std::string_view) override {
        // ASSERT leaves this function, so the null pointer is not followed below; the run itself
        // goes on.
        ASSERT_NE(current_, nullptr) << "box " << toInt(box) << " written outside a step";
        // Recorded before the row is searched, so a box written by the wrong step fails once,
        // here, and is not also reported as missing at the end.
        written.insert(box);
        for (const BoxRow& own : current_->boxes) {
            const auto copies = own.copies;
            // A row lists a box together with its copies, and a write to either belongs to the
            // step.
            if (own.id == box || std::find(copies.begin(), copies.end(), box) != copies.end()) {
                return;
            }
        }
        ADD_FAILURE() << current_->name << " writes box " << toInt(box) << ", not in its row";
    }
    // Collected over all runs that share this object.
    std::set<Box> written;

  private:
    const StepRow* current_ = nullptr;
};

// The typical run and the runs with all four items in both methods write every box the rows
// list, each from the step whose row lists it.
TEST(StepRows, EachStepWritesTheBoxesOfItsRow) {
    // One listener for the three runs, since no single one has to write every box: the typical run
    // has carbonation only, and the other two differ in method.
    BoxWriters writers;
    for (const std::vector<Answer>& answers : {typicalRun(), allFourRun(0), allFourRun(1)}) {
        Bench b;
        // A second sequencer over the bench's own record, tree, boxes and forms, made so that the
        // listener can be passed in. It is run in place of b.run(), and the bench still supplies
        // the scripted answers.
        StepSequencer logged(b.record, b.tree, b.boxes, b.messages, b.factory, &writers);
        b.select(StepIndex::Root);
        for (const Answer& a : answers) {
            b.answer(a);
        }
        logged.run();
        // A script that no longer fits ends its run early, and the boxes missing after that would
        // point to the wrong cause.
        ASSERT_TRUE(b.script.unexpected.empty());
    }
    for (const StepRow& row : kStepOrder) {
        for (const BoxRow& box : row.boxes) {
            // Asks for the box itself and not for its copies, which the listener accepts but which
            // are not required here.
            EXPECT_TRUE(writers.written.count(box.id))
                << row.name << " never writes " << toInt(box.id);
        }
    }
}

} // namespace
} // namespace vorla::testing
