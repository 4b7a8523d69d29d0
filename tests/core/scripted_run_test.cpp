// The scripted bench itself: forms answered by their names, a form the script names nowhere
// passed with the values it shows, and the faults of a script that the tests must see (answers
// out of order, an answer for a form never shown, a form shown more often than answered, a
// passed form whose values do not pass).
#include "fakes.h"
#include "whole_runs.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vorla::testing {
namespace {

using Forms = std::vector<std::string>;

// The answers with those of the form left out.
std::vector<Answer> without(std::vector<Answer> answers, const std::string& form) {
    std::erase_if(answers, [&](const Answer& a) { return a.form == form; });
    return answers;
}

std::vector<Answer> swapped(std::vector<Answer> answers, std::size_t i, std::size_t k) {
    std::swap(answers[i], answers[k]);
    return answers;
}

std::vector<Answer> inserted(std::vector<Answer> answers, std::size_t at, Answer a) {
    answers.insert(answers.begin() + static_cast<std::ptrdiff_t>(at), std::move(a));
    return answers;
}

// The typical run with the common items' cover too small: the form comes back after Next.
std::vector<Answer> coverTooSmall() {
    std::vector<Answer> answers = typicalRun();
    answers[1].texts[CommonItemsForm::kCoverEntry] = "10";
    return answers;
}

struct ScriptCase {
    const char* name;
    std::vector<Answer> answers;
    Forms shown, passed, unexpected, unused;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptedRun : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedRun, AnswersFormsByNameAndReportsWhatDoesNotFit) {
    const ScriptCase& c = GetParam();
    Bench b;
    for (const Answer& a : c.answers) {
        b.answer(a);
    }
    b.run();
    EXPECT_EQ(b.script.shown, c.shown);
    EXPECT_EQ(b.script.passed, c.passed);
    EXPECT_EQ(b.script.unexpected, c.unexpected);
    EXPECT_EQ(b.script.unused(), c.unused);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptedRun,
    ::testing::Values(
        // The carbonation form's initial values name no drying condition: the step shows the
        // form again.
        ScriptCase{"APassedFormWhoseValuesTheStepRefuses",
                   without(typicalRun(), "Carbonation"),
                   {"SelectMethod", "CommonItems", "Carbonation", "Carbonation"},
                   {"Carbonation"},
                   {"Carbonation passed, Next refused its values"},
                   {"Strength", "CarbRate"}},
        // The common items form's initial design life of 0 years is out of its range: the
        // form stays open after Next.
        ScriptCase{"APassedFormWhoseValuesTheFormRefuses",
                   without(typicalRun(), "CommonItems"),
                   {"SelectMethod", "CommonItems"},
                   {"CommonItems"},
                   {"CommonItems passed, Next refused its values"},
                   {"Carbonation", "Strength", "CarbRate"}},
        ScriptCase{"TwoAnswersInTheWrongOrder",
                   swapped(typicalRun(), 2, 3),
                   {"SelectMethod", "CommonItems", "Carbonation"},
                   {},
                   {"Carbonation shown, Strength expected"},
                   {"Strength", "Carbonation", "CarbRate"}},
        ScriptCase{"AnAnswerForAFormNeverShown",
                   inserted(typicalRun(), 2, chlorideOf("10")),
                   {"SelectMethod", "CommonItems", "Carbonation"},
                   {},
                   {"Carbonation shown, Chloride expected"},
                   {"Chloride", "Carbonation", "Strength", "CarbRate"}},
        ScriptCase{"AFormShownMoreOftenThanAnswered",
                   coverTooSmall(),
                   {"SelectMethod", "CommonItems", "CommonItems"},
                   {},
                   {"CommonItems shown, Carbonation expected"},
                   {"Carbonation", "Strength", "CarbRate"}},
        // Once the answers are used up the form shown aborts: the end of a scripted run.
        ScriptCase{
            "TheScriptsEnd", {typicalRun().front()}, {"SelectMethod", "CommonItems"}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A form the script does not name, shown while answers are left, is passed as a person who
// accepts what it shows: the run goes on and ends as with the form answered by those values.
TEST(ScriptedRun, AFormNamedNowhereIsPassedWithItsValues) {
    Bench answered, passing;
    for (const Answer& a : allFourRun(0)) {
        answered.answer(a);
    }
    for (const Answer& a : without(allFourRun(0), "CarbRate")) {
        passing.answer(a);
    }
    answered.run();
    passing.run();
    EXPECT_EQ(passing.script.shown, answered.script.shown);
    // The carbonation rate's form besides any the whole run does not name either.
    Forms passed = passing.script.passed;
    ASSERT_EQ(std::erase(passed, "CarbRate"), 1u);
    EXPECT_EQ(passed, answered.script.passed);
    EXPECT_TRUE(passing.script.unexpected.empty());
    EXPECT_TRUE(passing.script.unused().empty());
    EXPECT_EQ(passing.boxes.texts, answered.boxes.texts); // carbRateOf() answers its values
    EXPECT_EQ(passing.boxes.text(Box::AlphaP), "1.38");
}

} // namespace
} // namespace vorla::testing
