// The data exchange of the step forms: what an entry text reads as, which texts cannot be read,
// the range checks with the out-of-range value already stored, the group index, and the stop
// at the first field that cannot be read.
#include "record/step_form.h"
#include "start/common_items_step.h"
#include "tests/core/fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace vorla {
namespace {

// The common items form's members and bindings, without a screen.
struct CommonItemsFields : CommonItemsForm {
    int showModal() override { return kDialogCancelled; }
};

// What the user left in the form, by control ID.
using TypedForm = testing::ScriptedScreen;

enum class Kind { Number, Integer, LifeT, GammaC }; // LifeT: whole 1 to 100; GammaC: 1.0 to 1.3
enum class Outcome { Read, Unreadable, OutOfRange };

struct ExchangeCase {
    const char* name;
    Kind kind;
    const char* typed;
    Outcome outcome;
    double stored; // the member afterwards (kBefore when untouched)
};

constexpr double kBefore = 7.0;                        // the member's value before the reading
constexpr int kEntry = CarbonationForm::kGammaCbEntry; // any entry of a form

const char* const kNotANumber = "数値を入力してください。";
const char* const kNotAWholeNumber = "整数を入力してください。";
const char* const kLifeRange = "1 から 100 までの整数を入力してください。";
const char* const kGammaCRange = "1 から 1.3 までの数値を入力してください。";

class Exchange : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(Exchange, ReadsTheTypedTextByTheRules) {
    const ExchangeCase& c = GetParam();
    double number = kBefore;
    int whole = static_cast<int>(kBefore);
    FieldBinding field;
    const char* unreadable = kNotANumber;
    const char* range = nullptr;
    switch (c.kind) {
    case Kind::Number:
        field = FieldBinding::numberEntry(kEntry, number);
        break;
    case Kind::GammaC:
        field = FieldBinding::numberEntry(kEntry, number, 1.0, 1.3);
        range = kGammaCRange;
        break;
    case Kind::Integer:
        field = FieldBinding::integerEntry(kEntry, whole);
        unreadable = kNotAWholeNumber;
        break;
    case Kind::LifeT:
        field = FieldBinding::integerEntry(kEntry, whole, 1, 100);
        unreadable = kNotAWholeNumber;
        range = kLifeRange;
        break;
    }
    TypedForm form;
    form.entries[kEntry] = c.typed;

    const std::optional<ExchangeFailure> failure = readFields({field}, form);

    const bool isNumber = c.kind == Kind::Number || c.kind == Kind::GammaC;
    const double stored = isNumber ? number : whole;
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(std::signbit(stored), std::signbit(c.stored)) << "sign of " << stored;
    switch (c.outcome) {
    case Outcome::Read:
        EXPECT_FALSE(failure.has_value()) << failure->message;
        break;
    case Outcome::Unreadable:
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->controlId, kEntry);
        EXPECT_EQ(failure->message, unreadable);
        break;
    case Outcome::OutOfRange:
        ASSERT_TRUE(failure.has_value());
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(failure->controlId, kEntry);
        EXPECT_EQ(failure->message, range);
        break;
    }
}

using enum Kind;
using enum Outcome;

INSTANTIATE_TEST_SUITE_P(
    EntryTexts, Exchange,
    ::testing::Values(
        // Numbers: a decimal text, blanks and tabs around it allowed, whatever the locale.
        ExchangeCase{"BlanksAndTabsAround", Number, " 1.5\t", Read, 1.5},
        ExchangeCase{"Exponent", Number, "1e3", Read, 1000.0},
        ExchangeCase{"CapitalExponent", Number, "2.5E-2", Read, 0.025},
        ExchangeCase{"NegativeZero", Number, "-0", Read, -0.0},
        ExchangeCase{"LeadingPlus", Number, "+1", Read, 1.0},
        ExchangeCase{"NoLeadingDigit", Number, ".5", Read, 0.5},
        ExchangeCase{"NegativeNoLeadingDigit", Number, "-.5", Read, -0.5},
        ExchangeCase{"TrailingPoint", Number, "5.", Read, 5.0},
        ExchangeCase{"Subnormal", Number, "1e-320", Read, 1e-320},
        ExchangeCase{"Empty", Number, "", Unreadable, kBefore},
        ExchangeCase{"OnlyBlanks", Number, " \t ", Unreadable, kBefore},
        ExchangeCase{"Letters", Number, "abc", Unreadable, kBefore},
        ExchangeCase{"DecimalComma", Number, "1,5", Unreadable, kBefore},
        ExchangeCase{"TrailingLetter", Number, "1.5x", Unreadable, kBefore},
        ExchangeCase{"BlankInside", Number, "1 5", Unreadable, kBefore},
        ExchangeCase{"ExponentWithoutDigits", Number, "1.5e", Unreadable, kBefore},
        ExchangeCase{"TwoSigns", Number, "+-1", Unreadable, kBefore},
        ExchangeCase{"Hexadecimal", Number, "0x10", Unreadable, kBefore},
        ExchangeCase{"FullWidthDigits", Number, "１．５", Unreadable, kBefore},
        ExchangeCase{"Infinity", Number, "inf", Unreadable, kBefore},
        ExchangeCase{"NegativeInfinity", Number, "-inf", Unreadable, kBefore},
        ExchangeCase{"InfinitySpelledOut", Number, "Infinity", Unreadable, kBefore},
        ExchangeCase{"NotANumber", Number, "nan", Unreadable, kBefore},
        ExchangeCase{"BeyondTheLargestDouble", Number, "1e309", Unreadable, kBefore},
        ExchangeCase{"BelowTheSmallestSubnormal", Number, "1e-400", Unreadable, kBefore},
        // Whole numbers: no point, no exponent, within a 32-bit int.
        ExchangeCase{"Whole", Integer, " 30 ", Read, 30},
        ExchangeCase{"WholeNegative", Integer, "-5", Read, -5},
        ExchangeCase{"WholeLeadingPlus", Integer, "+7", Read, 7},
        ExchangeCase{"WholeLargest", Integer, "2147483647", Read, 2147483647},
        ExchangeCase{"WholeWithPoint", Integer, "1.0", Unreadable, kBefore},
        ExchangeCase{"WholeWithExponent", Integer, "1e2", Unreadable, kBefore},
        ExchangeCase{"WholeBeyondInt", Integer, "2147483648", Unreadable, kBefore},
        ExchangeCase{"WholeEmpty", Integer, "", Unreadable, kBefore},
        ExchangeCase{"WholeLetters", Integer, "abc", Unreadable, kBefore},
        // t: 1 to 100, the value out of range already in the member.
        ExchangeCase{"LifeZero", LifeT, "0", OutOfRange, 0},
        ExchangeCase{"LifeLowest", LifeT, "1", Read, 1},
        ExchangeCase{"LifeHighest", LifeT, "100", Read, 100},
        ExchangeCase{"LifeAbove", LifeT, "101", OutOfRange, 101},
        ExchangeCase{"LifeNegative", LifeT, "-1", OutOfRange, -1},
        ExchangeCase{"LifeNotWhole", LifeT, "50.5", Unreadable, kBefore},
        // γc: 1.0 to 1.3.
        ExchangeCase{"GammaCLowest", GammaC, "1", Read, 1.0},
        ExchangeCase{"GammaCHighest", GammaC, "1.3", Read, 1.3},
        ExchangeCase{"GammaCJustBelow", GammaC, "0.999", OutOfRange, 0.999},
        ExchangeCase{"GammaCAbove", GammaC, "1.35", OutOfRange, 1.35},
        ExchangeCase{"GammaCNotANumber", GammaC, "nan", Unreadable, kBefore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExchangeGroup, ReadsThePressedIndexOrMinusOne) {
    struct Row {
        int pressed; // what the form reports
        int read;
    };
    for (const Row row : {Row{0, 0}, Row{3, 3}, Row{-1, -1}, Row{4, -1}, Row{-7, -1}}) {
        int choice = 2;
        TypedForm form;
        using F = CommonItemsForm;
        form.pressed[F::kGammaCManual] = row.pressed;
        EXPECT_FALSE(
            readFields({FieldBinding::buttonGroup({F::kGammaCManual, F::kGammaCTopFace,
                                                   F::kGammaCOtherPart, F::kGammaCNoDifference},
                                                  choice)},
                       form));
        EXPECT_EQ(choice, row.read) << "pressed " << row.pressed;
    }
}

// The common items form reads γc choice, manual γc, c, γi choice, t in this order and stops at
// the first field that cannot be read: the fields before it keep their new values, the fields
// after it their old ones.
TEST(ExchangeOrder, StopsAtTheFirstFieldThatCannotBeRead) {
    using F = CommonItemsForm;
    struct Row {
        const char* name;
        const char* manual;
        const char* cover;
        const char* life;
        int failingId; // 0: all read
        double gammaC;
        int cover_, life_, gammaIChoice;
    };
    const Row rows[] = {
        {"AllRead", "1.25", "30", "100", 0, 1.25, 30, 100, 1},
        {"ManualOutOfRange", "1.35", "30", "100", F::kGammaCManualEntry, 1.35, 0, 0, -1},
        {"CoverEmpty", "1.2", "", "100", F::kCoverEntry, 1.2, 0, 0, -1},
        {"LifeOutOfRange", "1.2", "30", "101", F::kDesignLifeEntry, 1.2, 30, 101, 1},
    };
    for (const Row& row : rows) {
        CommonItemsFields form;
        TypedForm typed;
        typed.pressed = {{F::kGammaCManual, 0}, {F::kGammaIGeneral, 1}};
        typed.entries = {{F::kGammaCManualEntry, row.manual},
                         {F::kCoverEntry, row.cover},
                         {F::kDesignLifeEntry, row.life}};
        const std::optional<ExchangeFailure> failure = readFields(form.bindings(), typed);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(failure ? failure->controlId : 0, row.failingId);
        EXPECT_EQ(form.gammaCChoice, 0);
        EXPECT_EQ(form.gammaCManual, row.gammaC);
        EXPECT_EQ(form.cover, row.cover_);
        EXPECT_EQ(form.gammaIChoice, row.gammaIChoice);
        EXPECT_EQ(form.designLife, row.life_);
    }
}

} // namespace
} // namespace vorla
