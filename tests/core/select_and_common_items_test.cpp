// The selection step and the common items step through scripted forms: the watertightness
// notice for the optimal W/C, the cover against ck, the structure and material factors, the
// salt-environment exit to the root, and the texts written to the boxes.
#include "fakes.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

using Forms = std::vector<std::string>;

// Compared with a message's style as an integer. The error cases expect this value while the
// watertightness notice expects 0x30, so the style tells a step that stopped from one that goes
// on.
constexpr int kStop = 0x10;

// The common items form answered with t, c, manual γc and the two choices.
Answer commonItems(const char* life, const char* cover, int gammaI, int gammaC,
                   const char* manual = "1", Button button = Button::Next) {
    // gammaI and gammaC are button indices, not factors, and -1 leaves the group without a pressed
    // button. With both at 1, for example, the step sets γi to 1.1 and γc to 1.3.
    Answer a;
    a.form = "CommonItems";
    // The manual γc is typed whichever γc button is pressed, so a case can show that a fixed
    // choice wins over it: "1.2" typed with choice 3 still gives 1.0.
    a.texts = {{CommonItemsForm::kDesignLifeEntry, life},
               {CommonItemsForm::kCoverEntry, cover},
               {CommonItemsForm::kGammaCManualEntry, manual}};
    a.groups = {{CommonItemsForm::kGammaIGeneral, gammaI},
                {CommonItemsForm::kGammaCManual, gammaC}};
    a.button = button;
    return a;
}

Answer abortIn(const char* form) {
    // Closes a run at a known form. Because the answer carries the form's name, a run that arrives
    // at another form leaves an entry in script.unexpected.
    Answer a;
    a.form = form;
    a.button = Button::Abort;
    return a;
}

// ---- selection

struct NoticeCase {
    const char* name;
    // Index of the pressed button and also the value Method is built from; -1 presses none.
    int method;
    int watertight;
    bool notice;
};

class SelectionNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(SelectionNotice, OnlyTheOptimalWcWithWatertightnessIsNoticedAndTheRunGoesOn) {
    const NoticeCase& c = GetParam();
    Bench b; // root selected
    Answer select;
    select.form = "SelectMethod";
    select.groups = {{SelectMethodForm::kVerifyValues, c.method}};
    // The flag is written straight to the form's field instead of through a button. The
    // static_cast is not checked at run time, so this edit belongs only in an answer to the
    // selection form.
    select.edit = [&](StepForm& f) {
        static_cast<SelectMethodForm&>(f).selWatertight = c.watertight;
    };
    b.answer(select);
    // Reaching the common items form shows that the notice did not hold the run in the selection
    // step.
    b.answer(abortIn("CommonItems"));
    b.run();

    EXPECT_EQ(b.record.method, Method{c.method});
    EXPECT_EQ(b.record.selWatertight, c.watertight);
    EXPECT_EQ(b.script.shown, (Forms{"SelectMethod", "CommonItems"}));
    if (c.notice) {
        // ASSERT rather than EXPECT: with an empty log the test has to end here, before log[0] is
        // read.
        ASSERT_EQ(b.messages.log.size(), 1u);
        EXPECT_EQ(b.messages.log[0].text, "透水性に関して最適なW/Cを計算することはできません");
        EXPECT_EQ(b.messages.log[0].caption, "注意：透水性に関する照査");
        EXPECT_EQ(toInt(b.messages.log[0].style), 0x30);
    } else {
        EXPECT_TRUE(b.messages.log.empty());
    }
    EXPECT_TRUE(b.script.unexpected.empty());
}

// Each quiet row breaks one of the notice's two conditions. The row with -1 shows that the step
// looks for the optimal method itself, not for anything other than verification.
INSTANTIATE_TEST_SUITE_P(MethodAndWatertightness, SelectionNotice,
                         ::testing::Values(NoticeCase{"OptimalWithWatertightness", 1, 1, true},
                                           NoticeCase{"OptimalWithout", 1, 0, false},
                                           NoticeCase{"VerificationWithWatertightness", 0, 1,
                                                      false},
                                           NoticeCase{"NoMethodWithWatertightness", -1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Selection, CopiesTheFiveFieldsInAndBack) {
    Bench b;
    // These starting values differ from those the edit writes (carbonation 0 to 1, chloride 1 to
    // 0), so a copy missed in either direction shows.
    b.record.method = Method::OptimalWc;
    b.record.selCarbonation = 0;
    b.record.selChloride = 1;
    Answer select;
    select.form = "SelectMethod";
    select.edit = [](StepForm& f) {
        // The checks in here run only while the form is shown. The changed record after the run
        // proves that they were reached.
        auto& form = static_cast<SelectMethodForm&>(f);
        // Filled from the record before the show.
        EXPECT_EQ(form.method, Method::OptimalWc);
        EXPECT_EQ(form.selCarbonation, 0);
        EXPECT_EQ(form.selChloride, 1);
        form.selCarbonation = 1;
        form.selChloride = 0;
        form.selFreezeThaw = 1;
    };
    select.groups = {{SelectMethodForm::kVerifyValues, -1}}; // no method: accepted as -1
    b.answer(select);
    b.answer(abortIn("CommonItems"));
    b.run();
    EXPECT_EQ(b.record.method, Method::None);
    EXPECT_EQ(b.record.selCarbonation, 1);
    EXPECT_EQ(b.record.selChloride, 0);
    EXPECT_EQ(b.record.selFreezeThaw, 1);
    // The edit leaves this field alone, so the 0 shows that the freeze-thaw value of 1 did not
    // land in its neighbour.
    EXPECT_EQ(b.record.selWatertight, 0);
}

// ---- common items: the cover against the remaining carbonation cover ck

struct CoverCase {
    const char* name;
    // Decides the ck the cover has to beat: 0 gives 10 and 1 gives 25.
    int selChloride;
    const char* cover;
    bool passes;
    const char* ck; // the box of ck
};

class Cover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Cover, MustExceedTheRemainingCarbonationCover) {
    const CoverCase& c = GetParam();
    Bench b;
    // The run starts at the common items step, past the selection form, so the step works with
    // exactly this value.
    b.record.selChloride = c.selChloride;
    b.select(StepIndex::CommonItems);
    const std::string gammaIBox = b.boxes.text(Box::GammaI);
    b.answer(commonItems("100", c.cover, 0, 2));
    // The form at which the run is aborted is itself part of the result: a refused cover brings
    // back the same form, an accepted one leads on to carbonation.
    b.answer(abortIn(c.passes ? "Carbonation" : "CommonItems"));
    b.run();

    // ck is stored and shown even when the cover is refused, since the step needs it for the
    // comparison.
    EXPECT_EQ(b.record.carbRemain, c.selChloride ? 25 : 10);
    EXPECT_EQ(b.boxes.text(Box::CarbRemain), c.ck);
    EXPECT_EQ(b.boxes.text(Box::DesignLife), "100");
    EXPECT_EQ(b.boxes.text(Box::DesignLifeChloride), "100");
    EXPECT_EQ(b.boxes.text(Box::Cover), c.cover);
    EXPECT_EQ(b.boxes.text(Box::CoverChloride), c.cover);
    EXPECT_TRUE(b.script.unexpected.empty());
    if (c.passes) {
        EXPECT_TRUE(b.messages.log.empty());
        EXPECT_EQ(b.boxes.text(Box::GammaI), "1.0");
        EXPECT_EQ(b.boxes.text(Box::GammaC), "1.00");
    } else {
        ASSERT_EQ(b.messages.log.size(), 1u);
        EXPECT_EQ(b.messages.log[0].text, "設計かぶりが不足しています");
        EXPECT_EQ(b.messages.log[0].caption, "エラー：設計かぶり");
        EXPECT_EQ(toInt(b.messages.log[0].style), kStop);
        EXPECT_EQ(b.boxes.text(Box::GammaI), gammaIBox); // the later points did not run
        EXPECT_EQ(b.selected(), StepIndex::CommonItems);
    }
}

// The rows sit on both sides of each limit. The comparison is strict: a cover equal to ck, 10 or
// 25, is refused and one more passes. A cover of 0 gets through the form and is stopped by the
// step, hence the step's message for it too.
INSTANTIATE_TEST_SUITE_P(SaltEnvironments, Cover,
                         ::testing::Values(CoverCase{"NoChlorideTen", 0, "10", false, "10.0"},
                                           CoverCase{"NoChlorideEleven", 0, "11", true, "10.0"},
                                           CoverCase{"NoChlorideZero", 0, "0", false, "10.0"},
                                           CoverCase{"ChlorideTwentyFive", 1, "25", false, "25.0"},
                                           CoverCase{"ChlorideTwentySix", 1, "26", true, "25.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value of 2 is not taken as "chloride selected" although it is nonzero. The step leaves ck
// unset, reports the error and sends the same run back to the root, where the selection form is
// shown next.
TEST(SaltEnvironment, NeitherZeroNorOneGoesBackToTheRoot) {
    Bench b;
    b.record.selChloride = 2;
    b.select(StepIndex::CommonItems);
    b.answer(commonItems("100", "30", 0, 2));
    b.answer(abortIn("SelectMethod"));
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"CommonItems", "SelectMethod"}));
    ASSERT_EQ(b.messages.log.size(), 1u);
    EXPECT_EQ(b.messages.log[0].text, "予期せぬエラー");
    EXPECT_EQ(b.messages.log[0].caption, "エラー：塩分環境");
    EXPECT_EQ(toInt(b.messages.log[0].style), kStop);
    EXPECT_EQ(b.record.carbRemain, 0);
    EXPECT_EQ(b.boxes.text(Box::DesignLife), "100"); // t and c were shown before the test
}

// ---- common items: structure factor and material factor

struct FactorCase {
    const char* name;
    // 0 gives 1.0, 1 gives 1.1 and -1 leaves no type chosen, which is an error.
    int gammaI;         // the pressed structure type
    // 0 takes the typed value, 1 gives 1.3, 2 and 3 give 1.0, and -1 is an error.
    int gammaC;         // the pressed γc choice
    const char* manual; // the typed γc
    const char* error;  // message text, nullptr when none
    const char* caption;
    // Expected in the record after the run, also when the step stops with an error; the boxes may
    // then still show the old value.
    double gammaIValue;
    const char* gammaIText; // the γi boxes (nullptr: unchanged)
    double gammaCValue;
    const char* gammaCText; // the γc boxes (nullptr: unchanged)
};

class Factors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(Factors, SetTheFactorsAndTheirBoxesOrStopWithTheirError) {
    const FactorCase& c = GetParam();
    Bench b;
    // With 1.1 set beforehand, the 0.0 expected in the row without a structure type must have been
    // written by this run.
    b.record.gammaI = 1.1; // an earlier run
    b.select(StepIndex::CommonItems);
    // A copy, not a reference, because the run changes the map it is taken from.
    const std::map<int, std::string> before = b.boxes.texts;
    // find() is used because the map is const, so operator[] cannot be called on it. A box without
    // an entry counts as empty text.
    const auto unchanged = [&](Box box) {
        auto it = before.find(toInt(box));
        return it == before.end() ? std::string() : it->second;
    };
    // The cover of 30 lies above the ck of 10 that holds here, so the step gets past the cover
    // check to the factors.
    b.answer(commonItems("50", "30", c.gammaI, c.gammaC, c.manual));
    b.answer(abortIn(c.error ? "CommonItems" : "Carbonation"));
    b.run();

    // Compared without a tolerance: 1.1 in the record has to be the same double as the literal in
    // the row.
    EXPECT_EQ(b.record.gammaI, c.gammaIValue);
    EXPECT_EQ(b.record.gammaC, c.gammaCValue);
    // γi has a box for each of the four items, whereas the γc boxes below leave out
    // watertightness.
    for (Box box :
         {Box::GammaI, Box::GammaIChloride, Box::GammaIFreezeThaw, Box::GammaIWatertight}) {
        EXPECT_EQ(b.boxes.text(box), c.gammaIText ? c.gammaIText : unchanged(box)) << toInt(box);
    }
    for (Box box : {Box::GammaC, Box::GammaCChloride, Box::GammaCFreezeThaw}) {
        EXPECT_EQ(b.boxes.text(box), c.gammaCText ? c.gammaCText : unchanged(box)) << toInt(box);
    }
    if (c.error) {
        ASSERT_EQ(b.messages.log.size(), 1u);
        EXPECT_EQ(b.messages.log[0].text, c.error);
        EXPECT_EQ(b.messages.log[0].caption, c.caption);
        EXPECT_EQ(toInt(b.messages.log[0].style), kStop);
        EXPECT_EQ(b.script.shown, (Forms{"CommonItems", "CommonItems"}));
    } else {
        EXPECT_TRUE(b.messages.log.empty());
    }
    EXPECT_TRUE(b.script.unexpected.empty());
}

const char* const kNoStructure = "構造物の種類を選択してください";
const char* const kNoMaterial = "材料係数を入力してください";

// The two error rows fix the order of the step. Without a structure type neither set of boxes
// changes; without a material choice the γi boxes already show "1.0", so γi is dealt with first.
// The manual rows show that γc is written with two decimals, "1.0" becoming "1.00".
INSTANTIATE_TEST_SUITE_P(
    Choices, Factors,
    ::testing::Values(
        FactorCase{"GeneralOtherPart", 0, 2, "1", nullptr, nullptr, 1.0, "1.0", 1.0, "1.00"},
        FactorCase{"ImportantTopFace", 1, 1, "1", nullptr, nullptr, 1.1, "1.1", 1.3, "1.30"},
        FactorCase{"NoQualityDifference", 0, 3, "1.2", nullptr, nullptr, 1.0, "1.0", 1.0, "1.00"},
        FactorCase{"Manual", 0, 0, "1.25", nullptr, nullptr, 1.0, "1.0", 1.25, "1.25"},
        FactorCase{"ManualLowest", 1, 0, "1.0", nullptr, nullptr, 1.1, "1.1", 1.0, "1.00"},
        FactorCase{"NoStructure", -1, 2, "1", kNoStructure, "エラー：構造物係数", 0.0, nullptr, 1.0,
                   nullptr},
        // γc keeps the manual value copied back when no button says otherwise.
        FactorCase{"NoMaterial", 0, -1, "1.2", kNoMaterial, "エラー：材料係数", 1.0, "1.0", 1.2,
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommonItemsFill, DerivesTheStructureButtonFromGammaI) {
    struct Row {
        double gammaI;
        int choice;
    };
    // The button follows from an exact match with 1.0 or 1.1. The value 1.05 lies between them and
    // is not rounded to either, so no button is pressed, just as for 0.0.
    for (const Row row : {Row{1.0, 0}, Row{1.1, 1}, Row{0.0, -1}, Row{1.05, -1}}) {
        Bench b;
        b.record.gammaI = row.gammaI;
        b.record.gammaC = 1.2;
        b.record.gammaCChoice = 0;
        b.record.cover = 40;
        b.record.designLife = 60;
        b.select(StepIndex::CommonItems);
        Answer a = abortIn("CommonItems");
        // The form is inspected while it is open, before the abort closes it. The lambda refers to
        // the loop's row, so the bench that runs it must not outlive the iteration.
        a.edit = [&](StepForm& f) {
            const auto& form = static_cast<CommonItemsForm&>(f);
            EXPECT_EQ(form.gammaIChoice, row.choice) << row.gammaI;
            EXPECT_EQ(form.gammaCChoice, 0);
            EXPECT_EQ(form.gammaCManual, 1.2);
            EXPECT_EQ(form.cover, 40);
            EXPECT_EQ(form.designLife, 60);
        };
        b.answer(a);
        b.run();
    }
}

// Back goes through the same checks and writes the same boxes as Next; only the step that follows
// differs. The cover of 40 passes against a ck of 10, and choices 1 and 1 give "1.1" and "1.30".
TEST(CommonItemsBack, WithValidDataCommitsAndShowsTheSelectionForm) {
    Bench b;
    b.select(StepIndex::CommonItems);
    b.answer(commonItems("80", "40", 1, 1, "1", Button::Back));
    b.answer(abortIn("SelectMethod"));
    b.run();
    EXPECT_EQ(b.script.shown, (Forms{"CommonItems", "SelectMethod"}));
    EXPECT_EQ(b.boxes.text(Box::DesignLife), "80");
    EXPECT_EQ(b.boxes.text(Box::Cover), "40");
    EXPECT_EQ(b.boxes.text(Box::CarbRemain), "10.0");
    EXPECT_EQ(b.boxes.text(Box::GammaI), "1.1");
    EXPECT_EQ(b.boxes.text(Box::GammaC), "1.30");
    EXPECT_TRUE(b.messages.log.empty());
}

} // namespace
} // namespace vorla::testing
