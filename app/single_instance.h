// One running program per user and display: a second start with a file hands the file to the
// running program, as the desktop's open command expects, over a local socket.
//
// Only the same user can reach the socket: it lives in the user's private runtime directory
// ($XDG_RUNTIME_DIR, or a directory /tmp/vorla-<uid> created with mode 0700), which is checked
// to be a real directory owned by the user and closed to everyone else before it is used; the
// socket itself is created with access for the user only; and both ends check the other's user
// with SO_PEERCRED and drop a connection from or to any other user. A request is bounded in
// size and time, at most kMaxConnections are read at once, and a socket that another program
// answers on is never taken over. A file is opened only when its "OK" reached the second
// start: one that gave up waiting has not handed it over, and tells its user so.
//
// The socket is a plain AF_UNIX stream socket watched by a QSocketNotifier, so that the
// program loads no network library for it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QSocketNotifier;

namespace vorla::app {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket path for this user and display; empty when no safe directory can be had.
    static QString socketPath();

    // What became of a hand-over: the running program took the file; no program runs (this
    // start opens the file itself); or one runs but did not answer within the wait (stopped
    // or hung: this start must not open the file as well).
    enum class HandOver { Taken, NotRunning, NoAnswer };

    // Hands an absolute file path to the running program, waiting at most `timeoutMs` for
    // an answer. A connection closed unanswered (the running program is at its limit of
    // connections) is tried again until the connections it holds have met their time limit.
    static HandOver handOver(const QString& file, int timeoutMs = 2000);

    // Starts listening, unless another program already does (false then).
    bool listen();
    bool isListening() const;

    // The user of the other end of a connected local socket equals ours.
    static bool peerIsSameUser(int socketDescriptor);

    // Connections read at the same time; further ones are closed at once, so that a flood
    // of idle connections cannot use up the program's file descriptors.
    static constexpr int kMaxConnections = 16;
    int connectionCount() const { return connections_; }

  Q_SIGNALS:
    void openRequested(const QString& path);

  private:
    class Connection;

    void acceptConnections();
    void pauseAccepting();
    void close();

    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QString path_;
    ino_t inode_ = 0; // of the socket file made by this program: only that one is removed
    int connections_ = 0;
};

// The files of a second start after handing them over: those to open itself (no program
// runs), and those a running program did not answer for. Once one is not answered, the rest
// are not tried (each would wait as long); once no program runs, the rest open here.
struct HandedFiles {
    QStringList own;
    QStringList unanswered;
};
HandedFiles handOverFiles(const QStringList& files, int timeoutMs = 2000);

// The message of a second start whose files a running program did not answer for.
QString noAnswerText(const QStringList& files);

// The request of one hand-over, and its parsing: "VORLA-OPEN 1\n", the path, "\n".
QByteArray openRequest(const QString& path);
// The path of a complete request; empty while incomplete or when malformed.
QString parseOpenRequest(const QByteArray& data, bool* complete);

} // namespace vorla::app
