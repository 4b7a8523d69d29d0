// Back closes the common items form even while the manual γc entry holds a value outside 1.0 to
// 1.3; γc must still be 1.0, 1.3 or a manual value that the entry accepts.
#include "fakes.h"

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

struct ManualCase {
    const char* name;
    const char* manual; // typed into the manual γc entry
    int choice;         // pressed in the γc group: 0 manual, 2 other part (1.0)
    int cover;          // in the record; the exchange stops at the γc entry before reading c
    double gammaC;      // in the record afterwards
};

class ManualGammaC : public ::testing::TestWithParam<ManualCase> {};

TEST_P(ManualGammaC, BackKeepsOnlyAnAcceptedValue) {
    const ManualCase& c = GetParam();
    Bench b;
    b.record.gammaC = 1.3; // from an earlier run with the top-face button
    b.record.gammaCChoice = 1;
    b.record.cover = c.cover;
    b.record.designLife = 100;
    b.record.gammaI = 1.0;
    b.select(StepIndex::CommonItems);
    Answer back;
    back.form = "CommonItems";
    back.texts = {{CommonItemsForm::kGammaCManualEntry, c.manual}};
    back.groups = {{CommonItemsForm::kGammaCManual, c.choice}};
    back.button = Button::Back;
    b.answer(back);
    b.run(); // the next form aborts

    EXPECT_EQ(b.record.gammaC, c.gammaC);
    EXPECT_GE(b.record.gammaC, 1.0);
    EXPECT_LE(b.record.gammaC, 1.3);
}

INSTANTIATE_TEST_SUITE_P(
    BackFromCommonItems, ManualGammaC,
    ::testing::Values(ManualCase{"AcceptedManual", "1.25", 0, 30, 1.25},
                      ManualCase{"ManualAboveRange", "1.35", 0, 30, 1.3},
                      ManualCase{"ManualBelowRange", "0.99", 0, 30, 1.3},
                      // The cover error comes before γc is set from the buttons.
                      ManualCase{"ButtonWithCoverErrorAndManualOutOfRange", "1804", 2, 0, 1.3},
                      ManualCase{"ButtonWithValidCover", "1804", 2, 30, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorla::testing
