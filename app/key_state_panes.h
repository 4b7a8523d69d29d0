// The key-state panes of the status bar: "ｶﾅ", "CAP", "NUM" and "SCRL". A pane shows its text
// normally while its lock is on and dimmed while it is off. The lock states are read from the
// X server's keyboard indicators; where the desktop does not report them (Wayland, the
// offscreen platform) every pane stays dimmed.
#pragma once

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace vorla::app {

enum class LockKey { Kana, Caps, Num, Scroll };

class KeyStatePanes : public QObject {
    Q_OBJECT
  public:
    // Adds the four panes to the status bar of `window`, at its right end. The lock states are
    // read once the window has been painted, when the program becomes active and after a
    // lock key.
    explicit KeyStatePanes(QWidget* window);

    QLabel* pane(LockKey key) const { return panes_[static_cast<int>(key)]; }

    // The panes' names in the loaded language ("ｶﾅ" is the kana lock's).
    void setTexts();

    // Reads the lock states now and updates the panes.
    void refresh();

    // The state of a lock as the desktop reports it; nullopt where it reports none.
    static std::optional<bool> lockState(LockKey key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<QLabel*, 4> panes_{};
    QWidget* window_ = nullptr;
    bool firstRead_ = false;
};

} // namespace vorla::app
