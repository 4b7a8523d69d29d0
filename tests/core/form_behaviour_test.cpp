// The forms' own behaviour and the close rule, against the core forms alone: what a click or a
// show does to the controls and members, and what Next, Back and Abort read and give.
#include "concrete/strength_step.h"
#include "start/common_items_step.h"
#include "structure/carbonation_step.h"
#include "structure/chloride_step.h"
#include "tests/core/fakes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace vorla {
namespace {

using testing::FakeMessages;
using testing::ScriptedScreen;

// A core form with no screen of its own.
template <class Form> struct Bare : Form {
    int showModal() override { return kDialogCancelled; }
};

struct ZoneClick {
    const char* name;
    int button;
    bool heightEnabled;
    int zeroedEntry;
    double seaHeight, coastDistance; // the members afterwards
};

void PrintTo(const ZoneClick& c, std::ostream* os) {
    *os << c.name;
}

class ChlorideZoneClick : public ::testing::TestWithParam<ZoneClick> {};

// Each zone button makes its entry usable, disables the other one and zeroes it, text and
// member; the entry it enables keeps what it holds.
TEST_P(ChlorideZoneClick, EnablesItsEntryAndZeroesTheOther) {
    const ZoneClick& c = GetParam();
    Bare<ChlorideForm> form;
    ScriptedScreen screen;
    form.setUpControls(screen);
    EXPECT_FALSE(screen.enabled.at(ChlorideForm::kHeightEntry));
    EXPECT_FALSE(screen.enabled.at(ChlorideForm::kDistanceEntry));

    form.seaHeight = 2.5;
    form.coastDistance = 1.5;
    fillFields(form.bindings(), screen);
    form.onClicked(c.button, screen);

    EXPECT_EQ(screen.enabled.at(ChlorideForm::kHeightEntry), c.heightEnabled);
    EXPECT_EQ(screen.enabled.at(ChlorideForm::kDistanceEntry), !c.heightEnabled);
    EXPECT_EQ(screen.entries.at(c.zeroedEntry), "0");
    const int kept = c.heightEnabled ? ChlorideForm::kHeightEntry : ChlorideForm::kDistanceEntry;
    EXPECT_EQ(screen.entries.at(kept), c.heightEnabled ? "2.5" : "1.5");
    EXPECT_EQ(form.seaHeight, c.seaHeight);
    EXPECT_EQ(form.coastDistance, c.coastDistance);
}

INSTANTIATE_TEST_SUITE_P(Zones, ChlorideZoneClick,
                         ::testing::Values(ZoneClick{"SplashZone", ChlorideForm::kSplashZone, true,
                                                     ChlorideForm::kDistanceEntry, 2.5, 0.0},
                                           ZoneClick{"Shoreline", ChlorideForm::kShoreline, true,
                                                     ChlorideForm::kDistanceEntry, 2.5, 0.0},
                                           ZoneClick{"OtherPlace", ChlorideForm::kOtherZone, false,
                                                     ChlorideForm::kHeightEntry, 0.0, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The crack value follows the box on every click.
TEST(ChlorideCrackBox, TheValueFollowsEachClick) {
    Bare<ChlorideForm> form;
    ScriptedScreen screen;
    for (bool ticked : {true, false}) {
        screen.ticked[ChlorideForm::kCrackBox] = ticked;
        form.onClicked(ChlorideForm::kCrackBox, screen);
        EXPECT_EQ(form.crackWithinLimit, ticked ? 1 : 0);
    }
}

// The manual γc entry is usable only with "手動入力": from the start of a show and by the
// clicks on the four buttons.
TEST(CommonItemsManualGammaC, UsableOnlyWithTheManualButton) {
    Bare<CommonItemsForm> form;
    ScriptedScreen screen;
    form.setUpControls(screen);
    EXPECT_FALSE(screen.enabled.at(CommonItemsForm::kGammaCManualEntry));
    for (int choice : {-1, 0, 1, 2, 3}) {
        form.gammaCChoice = choice;
        form.onShow(screen);
        EXPECT_EQ(screen.enabled.at(CommonItemsForm::kGammaCManualEntry), choice == 0) << choice;
    }
    const struct {
        int button;
        bool enabled;
    } clicks[] = {
        {CommonItemsForm::kGammaCManual, true}, {CommonItemsForm::kGammaCTopFace, false},
        {CommonItemsForm::kGammaCManual, true}, {CommonItemsForm::kGammaCOtherPart, false},
        {CommonItemsForm::kGammaCManual, true}, {CommonItemsForm::kGammaCNoDifference, false}};
    for (const auto& click : clicks) {
        form.onClicked(click.button, screen);
        EXPECT_EQ(screen.enabled.at(CommonItemsForm::kGammaCManualEntry), click.enabled)
            << click.button;
    }
}

// The water takes no part in the optimal W/C: its entry is disabled in method 1, and the
// heading says what the mix is.
TEST(StrengthMethod, TheWaterEntryAndTheHeadingFollowTheMethod) {
    Bare<StrengthForm> form;
    for (int method : {0, 1}) {
        ScriptedScreen screen;
        form.method = Method{method};
        form.onShow(screen);
        EXPECT_EQ(screen.enabled.at(StrengthForm::kWaterEntry), method == 0);
        EXPECT_EQ(screen.entries.at(StrengthForm::kMixHeading),
                  method == 0 ? "単位体積あたりの質量" : "結合材の構成比率（合計１）");
    }
}

TEST(CarbonationCk, IsReadOnly) {
    Bare<CarbonationForm> form;
    ScriptedScreen screen;
    form.setUpControls(screen);
    EXPECT_TRUE(screen.readOnly.at(CarbonationForm::kCkEntry));
}

struct CloseCase {
    const char* name;
    FormButton button;
    const char* cover; // what the cover entry holds
    bool closes;
    int dialogResult;
    int focus;
    int messages;
    int backRequested;
    int cover_; // the member afterwards
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseRule : public ::testing::TestWithParam<CloseCase> {};

// Next reads and stays open on a failure with the focus on the entry; Back reads, says at most
// one message and closes all the same; Abort reads nothing.
TEST_P(CloseRule, ReadsAndClosesByTheButton) {
    const CloseCase& c = GetParam();
    Bare<CommonItemsForm> form;
    form.cover = 7;
    ScriptedScreen screen;
    screen.entries = {{CommonItemsForm::kGammaCManualEntry, "1.2"},
                      {CommonItemsForm::kCoverEntry, c.cover},
                      {CommonItemsForm::kDesignLifeEntry, "50"}};
    FakeMessages messages;
    const FormClose close = pressFormButton(form, c.button, screen, messages);
    EXPECT_EQ(close.closes, c.closes);
    EXPECT_EQ(close.dialogResult, c.dialogResult);
    EXPECT_EQ(close.focusControl, c.focus);
    EXPECT_EQ(static_cast<int>(messages.log.size()), c.messages);
    EXPECT_EQ(form.backRequested, c.backRequested);
    EXPECT_EQ(form.cover, c.cover_);
}

constexpr int kCover = CommonItemsForm::kCoverEntry;

INSTANTIATE_TEST_SUITE_P(
    Buttons, CloseRule,
    ::testing::Values(
        CloseCase{"NextRead", FormButton::Next, "30", true, kDialogAccepted, 0, 0, 0, 30},
        CloseCase{"NextFailed", FormButton::Next, "x", false, kDialogAccepted, kCover, 1, 0, 7},
        CloseCase{"BackRead", FormButton::Back, "30", true, kDialogAccepted, 0, 0, 1, 30},
        CloseCase{"BackFailed", FormButton::Back, "x", true, kDialogAccepted, 0, 1, 1, 7},
        CloseCase{"AbortReadsNothing", FormButton::Abort, "30", true, kDialogCancelled, 0, 0, 0,
                  7}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla
