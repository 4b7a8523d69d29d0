// Running one step of a bench from its own tree item, and comparing what it left in the boxes
// and the record; the box checks are shared by the tests of every step.
#pragma once

#include "fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vorla::testing {

// The texts expected in result boxes, and the texts typed into a form's entries (by control).
using BoxTexts = std::map<Box, std::string>;
using EntryTexts = std::map<int, std::string>;

inline void PrintTo(Button b, std::ostream* os) {
    *os << buttonName(b);
}
inline std::string buttonTestName(const ::testing::TestParamInfo<Button>& info) {
    return buttonName(info.param);
}

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// A text that no step writes: a box that still shows it was left alone.
inline constexpr const char* kEarlierText = "earlier";

inline void markBoxes(Bench& b, const std::vector<Box>& boxes) {
    for (const Box box : boxes) {
        b.boxes.texts[toInt(box)] = kEarlierText;
    }
}

inline void expectBoxes(const Bench& b, const BoxTexts& expected) {
    for (const auto& [box, text] : expected) {
        EXPECT_EQ(b.boxes.text(box), text) << "box " << toInt(box);
    }
}

inline void expectUntouched(const Bench& b, const std::vector<Box>& boxes) {
    for (const Box box : boxes) {
        EXPECT_EQ(b.boxes.text(box), kEarlierText) << "box " << toInt(box);
    }
}

// Equal doubles (within the tolerance, if one is given), where a NaN expects a NaN.
inline void expectSameValue(double actual, double expected, const char* field,
                            double tolerance = 0.0) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << field << " = " << actual;
    } else if (tolerance > 0.0) {
        EXPECT_NEAR(actual, expected, tolerance) << field;
    } else {
        EXPECT_DOUBLE_EQ(actual, expected) << field;
    }
}

inline std::vector<std::string> captionsOf(const FakeMessages& messages) {
    std::vector<std::string> captions;
    for (const Message& m : messages.log) {
        captions.push_back(m.caption);
    }
    return captions;
}

// What the common items step leaves behind for the steps of the structure.
struct Common {
    int t = 100;
    int c = 30;
    double gammaI = 1.0;
    double gammaC = 1.0;
    int selChloride = 0;
};

inline void applyCommon(VerificationRecord& r, const Common& common) {
    r.designLife = common.t;
    r.cover = common.c;
    r.gammaI = common.gammaI;
    r.gammaC = common.gammaC;
    r.selChloride = common.selChloride;
    r.carbRemain = common.selChloride != 0 ? 25 : 10;
}

// Shows the step of `item` once, answered with the typed texts, pressed groups and button;
// `look` sees the form as it was filled. The form shown after it (if any) has no answer and
// aborts the run.
inline void runStepOnce(Bench& b, StepIndex item, const char* form, EntryTexts typed,
                        std::map<int, int> groups = {}, Button button = Button::Next,
                        std::function<void(StepForm&)> look = {}) {
    b.select(item);
    Answer a;
    a.form = form;
    a.texts = std::move(typed);
    a.groups = std::move(groups);
    a.button = button;
    a.edit = std::move(look);
    b.answer(std::move(a));
    b.run();
    EXPECT_TRUE(b.script.unexpected.empty());
    ASSERT_FALSE(b.script.shown.empty());
    EXPECT_EQ(b.script.shown.front(), form);
}

} // namespace vorla::testing
