// The run without a screen: the typical carbonation run of the exercise, typed values over the
// presets of the chloride diffusion form, and a failed check that ends the run on its message.
#include "procedure/box_table.h"
#include "procedure/headless_run.h"

#include <gtest/gtest.h>

#include <string>

namespace vorla {
namespace {

std::string boxText(const HeadlessRun& run, Box box) {
    for (size_t i = 0; i < kResultBoxes.size(); ++i) {
        if (kResultBoxes[i].id == box) {
            return run.boxes[i].value_or("(not written)");
        }
    }
    return "(no such box)";
}

// The inputs of the typical run: carbonation only, verification of the entered values.
VerificationRecord typicalRun(GivenFields& given) {
    VerificationRecord r;
    auto set = [&](std::string_view name, double value) {
        const RecordField* f = findRecordField(name);
        ASSERT_NE(f, nullptr) << name;
        setValue(*f, r, value);
        given.set(static_cast<size_t>(f - kRecordFields.data()));
    };
    set("method", 0);
    set("selCarbonation", 1);
    set("designLife", 100);
    set("cover", 30);
    set("gammaI", 1.0);
    set("gammaCChoice", 2);
    set("betaEChoice", 0);
    set("massWater", 165);
    set("massOpc", 300);
    set("fck", 24);
    return r;
}

TEST(HeadlessRun, TypicalCarbonationRunWritesTheBoxesOfTheGuiRun) {
    GivenFields given;
    VerificationRecord r = typicalRun(given);
    const HeadlessRun run = runHeadless(r, given);
    EXPECT_FALSE(run.failure);
    EXPECT_EQ(boxText(run, Box::YLim), "20.00");
    EXPECT_EQ(boxText(run, Box::AlphaD), "1.74");
    EXPECT_EQ(boxText(run, Box::AlphaK), "1.74");
    EXPECT_EQ(boxText(run, Box::WbRatio), "0.55");
    EXPECT_EQ(boxText(run, Box::Fcp), "29.95");
    EXPECT_EQ(boxText(run, Box::VerdictStrength), "OK");
    EXPECT_EQ(boxText(run, Box::AlphaP), "1.38");
    EXPECT_EQ(boxText(run, Box::VerdictCarbonation), "OK");
    EXPECT_EQ(boxText(run, Box::DiffD), "(not written)"); // chloride is not selected
}

TEST(HeadlessRun, FailedCheckEndsTheRunOnItsMessage) {
    GivenFields given;
    VerificationRecord r = typicalRun(given);
    r.cover = 10; // not more than ck = 10
    const HeadlessRun run = runHeadless(r, given);
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->caption, "エラー：設計かぶり");
    EXPECT_EQ(boxText(run, Box::AlphaD), "(not written)");

    // t = 0 as in a fresh record: the entry does not take it, the form would stay open.
    VerificationRecord fresh = typicalRun(given);
    fresh.designLife = 0;
    const HeadlessRun stays = runHeadless(fresh, given);
    ASSERT_TRUE(stays.failure);
    EXPECT_EQ(stays.failure->text, "1 から 100 までの整数を入力してください。");
    EXPECT_EQ(stays.messages.size(), 1u);

    VerificationRecord none = typicalRun(given);
    none.betaEChoice = -1; // no environment chosen: the carbonation form would come back
    const HeadlessRun back = runHeadless(none, given);
    ASSERT_TRUE(back.failure);
    EXPECT_EQ(back.failure->caption, "エラー：環境作用");
}

TEST(HeadlessRun, TypedCoefficientsStandOverThePresetsOfTheDiffusionForm) {
    GivenFields given;
    VerificationRecord r = typicalRun(given);
    r.selChloride = 1;
    r.cover = 70;
    r.coastZoneChoice = 2;
    r.coefACl = 3.0; // not typed: the preset of the binder replaces it
    const HeadlessRun presets = runHeadless(r, given);
    const std::string presetA = boxText(presets, Box::CoefACl);

    VerificationRecord typed = typicalRun(given);
    typed.selChloride = 1;
    typed.cover = 70;
    typed.coastZoneChoice = 2;
    typed.coefACl = 3.0;
    given.set(static_cast<size_t>(findRecordField("coefACl") - kRecordFields.data()));
    const HeadlessRun own = runHeadless(typed, given);
    EXPECT_NE(presetA, "3.00");
    EXPECT_EQ(boxText(own, Box::CoefACl), "3.00");
}

} // namespace
} // namespace vorla
