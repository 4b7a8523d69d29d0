// One box for many messages.
#include "app/gathered_messages.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace vorla::app {

// Stands in for a real message service: messages are stored as copies, since the views need not
// outlive the call, and showOn() later passes them to another service as one box. Showing does not
// empty the list, so a second showOn() would repeat it.
void GatheredMessages::showMessage(std::string_view text, std::string_view caption,
                                   MessageStyle style) {
    entries_.push_back({std::string(text), std::string(caption), style});
}

void GatheredMessages::showOn(MessageService& messages) const {
    if (entries_.empty()) {
        return;
    }
    if (entries_.size() == 1) {
        const Entry& e = entries_.front();
        messages.showMessage(e.text, e.caption, e.style);
        return;
    }
    // A long list is cut, so that the box stays on the screen.
    constexpr std::size_t kShown = 10;
    bool error = false;
    QStringList texts;
    for (const Entry& e : entries_) {
        // Looks at all entries, including those past the cut, so an error in eleventh place still
        // gives the stop icon.
        error = error || e.style == kStyleStop;
        if (static_cast<std::size_t>(texts.size()) < kShown) {
            texts << QString::fromStdString(e.text);
        }
    }
    if (entries_.size() > kShown) {
        // Twelve messages give ten texts and a line that counts the other 2.
        texts << QCoreApplication::translate("GatheredMessages",
                                             "ほか %1 件のメッセージがあります。")
                     .arg(entries_.size() - kShown);
    }
    const std::string caption =
        error ? QCoreApplication::translate("GatheredMessages", "エラー：ファイルを開く")
                    .toStdString()
              : entries_.front().caption;
    messages.showMessage(texts.join(QStringLiteral("\n\n")).toStdString(), caption,
                         error ? kStyleStop : entries_.front().style);
}

} // namespace vorla::app
