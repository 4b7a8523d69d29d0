// Texts of the core that reach the screen, and how the screen translates them. The core has no
// Qt: it marks a text for the English catalogue with VORLA_TEXT(context, text), which lupdate
// reads as one of Qt's marks (the build passes it as an alias) and which expands to the literal
// itself, so that constexpr tables keep their literals and the Japanese bytes never change. The
// screen layer translates a marked text where it shows it, by the same context:
//   "PanelTitle"  the result form's panel titles          (ui/vorla_view.cpp)
//   "BoxLabel"    the result form's box labels            (ui/vorla_view.cpp)
//   "BoxHelp"     the boxes' What's This texts            (app/help_topics.cpp)
//   "StepTree"    the step tree's items                   (ui/step_tree_widget.cpp)
//   "Message"     message boxes and their template places (ui/message_service.cpp)
//   "Sheet"       the calculation sheet's texts            (sheet/sheet_translation.cpp)
//   "SheetWords"  the pieces of the sheet's filled texts   (sheet/sheet_translation.cpp)
// A message with values is a Message: its template and the texts of its places travel to the
// screen unfilled, so that the screen translates the template first and fills it after (the
// English sentence may put the places in another order).
#pragma once

#include "record/message_template.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Marks a literal of the core for translation under `context`; the value is the literal.
#define VORLA_TEXT(context, text) text

namespace vorla {

// One place of a message: a value shown as it is (a number, a file name), or a marked text of
// the message's context (the kind of value, a name of an item) that is translated as well.
struct MessagePlace {
    std::string_view name;
    std::string value;
    bool marked = false;
};

// A message box's text as a template and its places, e.g.
//   Message{VORLA_TEXT("Message", "{min} から {max} までの{kind}を入力してください。"),
//           {{"min", "1"}, {"max", "100"}, {"kind", VORLA_TEXT("Message", "整数"), true}}}.
struct Message {
    std::string_view text; // the template, marked under "Message"
    std::vector<MessagePlace> places;
};

// The message's text: its template and marked places through `translate` (the screen's
// catalogue), then filled with fillTemplate. Without a translation, the Japanese text.
using TextTranslation = std::function<std::string(std::string_view source)>;
std::string messageText(const Message& message, const TextTranslation& translate = {});

} // namespace vorla
