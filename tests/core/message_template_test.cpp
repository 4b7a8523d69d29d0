// Filling a message template: every named place filled wherever it occurs and in the order the
// sentence puts it, a place nobody names left visible, and filled texts not searched again.
#include "record/message_template.h"

#include <gtest/gtest.h>

#include <string>

namespace vorla {
namespace {

// One row of the table below. The template is filled while the row is built, so a row carries a
// finished result and the loop only compares.
struct FillCase {
    const char* what;
    std::string filled;
    const char* expected;
};

TEST(MessageTemplate, FillsEveryNamedPlaceAndKeepsTheRest) {
    // The brace rows pin where a place begins: in "{{a}}" with a = 1 the first brace stays as text
    // and the inner {a} is filled, giving "{1}". With a = "{b}" and b = 2, "{a}{b}" gives "{b}2";
    // a second pass over the result would turn it into "22".
    const FillCase cases[] = {
        {"the range message",
         fillTemplate("{min} から {max} までの{kind}を入力してください。",
                      {{"min", "1"}, {"max", "100"}, {"kind", "整数"}}),
         "1 から 100 までの整数を入力してください。"},
        {"places in another order than given",
         fillTemplate("Enter a {kind} from {min} to {max}.",
                      {{"max", "100"}, {"min", "1"}, {"kind", "number"}}),
         "Enter a number from 1 to 100."},
        {"a repeated place", fillTemplate("{x} × {x} = {y}", {{"x", "3"}, {"y", "9"}}),
         "3 × 3 = 9"},
        {"a place nobody names stays", fillTemplate("{min} から {mx} まで", {{"min", "1"}}),
         "1 から {mx} まで"},
        {"a place the text does not use", fillTemplate("設計かぶり", {{"min", "1"}}), "設計かぶり"},
        {"no places at all", fillTemplate("", {}), ""},
        {"a filled text is not filled again", fillTemplate("{a}{b}", {{"a", "{b}"}, {"b", "2"}}),
         "{b}2"},
        {"an empty text fills a place", fillTemplate("（{why}）", {{"why", ""}}), "（）"},
        {"braces that are no place", fillTemplate("{ {a} } {", {{"a", "1"}}), "{ 1 } {"},
        {"a brace before a place", fillTemplate("{{a}}", {{"a", "1"}}), "{1}"},
        {"an unclosed brace at the end", fillTemplate("{a}{a", {{"a", "1"}}), "1{a"},
        {"full-width text around places",
         fillTemplate("照査：{lhs}＞{rhs}", {{"lhs", "2.5"}, {"rhs", "2.4"}}), "照査：2.5＞2.4"},
    };
    for (const FillCase& c : cases) {
        // Compares the characters, not the pointers, since one side is a std::string. A mismatch
        // is reported with the row's description and the remaining rows still run.
        EXPECT_EQ(c.filled, c.expected) << c.what;
    }
}

} // namespace
} // namespace vorla
