// The few seams through which the core reaches the screen: the boxes of the result form (declared
// with the box table), the step tree, and message boxes. The Qt layer implements them; tests use
// fakes.
#pragma once

#include "sequencing/result_boxes.h"
#include "sequencing/verification_record.h"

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

// Message box styles: OK button with the stop or the exclamation icon.
enum MessageStyle : int {
    kStyleStop = 0x10,
    kStyleExclamation = 0x30,
};

// One modal message box owned by the main window, with a single OK button.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual void showMessage(std::string_view text, std::string_view caption, int style) = 0;
};

} // namespace vorla
