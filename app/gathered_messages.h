// Messages gathered instead of shown, then shown as one box: the messages of the files that
// second starts hand over, so that a burst of requests for missing files gives one box, not
// one box each.
#pragma once

#include "record/screen.h"

#include <string>
#include <vector>

namespace vorla::app {

class GatheredMessages : public MessageService {
  public:
    void showMessage(std::string_view text, std::string_view caption, MessageStyle style) override;

    bool isEmpty() const { return entries_.empty(); }

    // One message as it was; several as one box with the stop icon when any was an error,
    // their texts one after another, a long list cut.
    void showOn(MessageService& messages) const;

  private:
    struct Entry {
        std::string text;
        std::string caption;
        MessageStyle style;
    };
    std::vector<Entry> entries_;
};

} // namespace vorla::app
