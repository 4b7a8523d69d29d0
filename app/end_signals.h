// The end of the program on SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C in the terminal,
// the terminal closed): the signal leaves the event loop, so that the program ends as after its
// last window closed, with the settings written and the hand-over socket removed, and without
// a question that nobody would answer.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vorla::app {

class EndSignals : public QObject {
  public:
    // Installs the handlers; the one object lives as long as the application.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

  private:
    void ended();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vorla::app
