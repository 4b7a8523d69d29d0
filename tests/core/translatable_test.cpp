// A message travels as its template and places: the screen's translation reaches the template
// and the marked places, never the values, and the template is translated before it is filled.
#include "record/translatable.h"

#include <gtest/gtest.h>

#include <map>

namespace vorla {
namespace {

// A catalogue of three texts; anything else stays as it is.
std::string english(std::string_view text) {
    static const std::map<std::string_view, std::string> catalogue{
        {"{min} から {max} までの{kind}を入力してください。",
         "Enter a {kind} from {min} to {max}."},
        {"整数", "whole number"},
        {"1", "one"},
    };
    const auto it = catalogue.find(text);
    return it == catalogue.end() ? std::string(text) : it->second;
}

TEST(MessageTextTest, TranslatesTheTemplateAndTheMarkedPlacesOnly) {
    // "1" is in the catalogue too: as a value it is shown as it is.
    const Message range{
        VORLA_TEXT("Message", "{min} から {max} までの{kind}を入力してください。"),
        {{"min", "1"}, {"max", "100"}, {"kind", VORLA_TEXT("Message", "整数"), true}}};
    EXPECT_EQ(messageText(range, english), "Enter a whole number from 1 to 100.");
    EXPECT_EQ(messageText(range), "1 から 100 までの整数を入力してください。");
}

} // namespace
} // namespace vorla
