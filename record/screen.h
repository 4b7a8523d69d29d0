// The few seams through which the core reaches the screen: the boxes of the result form (declared
// with the box table), the step tree, and message boxes. The Qt layer implements them; tests use
// fakes.
#pragma once

#include "record/result_boxes.h"
#include "record/translatable.h"
#include "record/verification_record.h"

#include <string>
#include <string_view>

namespace vorla {

// The step tree: the sequencer reads the selected (caret) item and selects items; the build
// inserts the fourteen items once.
class StepTree {
  public:
    virtual ~StepTree() = default;
    virtual TreeItemId selectedItem() const = 0;
    // Makes the item the selected one and expands its collapsed ancestors.
    virtual void selectItem(TreeItemId item) = 0;
    // Appends an item at the end of the children of parent (kNoTreeItem: top level).
    virtual TreeItemId insertItem(std::string_view text, TreeItemId parent) = 0;
};

// The one message-box style of the program: OK button with the stop or the exclamation icon
// (the values are the platform's icon flags).
enum class MessageStyle : int {
    Stop = 0x10,
    Exclamation = 0x30,
};
inline constexpr MessageStyle kStyleStop = MessageStyle::Stop;
inline constexpr MessageStyle kStyleExclamation = MessageStyle::Exclamation;

constexpr int toInt(MessageStyle style) {
    return static_cast<int>(style);
}

// One modal message box owned by the main window, with a single OK button.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual void showMessage(std::string_view text, std::string_view caption,
                             MessageStyle style) = 0;
    // A message with places: the screen translates its template, then fills it; a service
    // without a catalogue (the run without a screen, the tests' fakes) shows the Japanese text.
    virtual void showTemplateMessage(const Message& message, std::string_view caption,
                                     MessageStyle style) {
        showMessage(messageText(message), caption, style);
    }
};

} // namespace vorla
