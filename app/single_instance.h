// One running program per user and display: a second start with a file hands the file to the
// running program, as the desktop's open command expects, over a local socket.
//
// Only the same user can reach the socket: it lives in the user's private runtime directory
// ($XDG_RUNTIME_DIR, or a directory /tmp/vorla-<uid> created with mode 0700), which is checked
// to be a real directory owned by the user and closed to everyone else before it is used; the
// socket itself is created with access for the user only; and both ends check the other's user
// with SO_PEERCRED and drop a connection from or to any other user. A request is bounded in
// size and time, and a socket that another program answers on is never taken over.
//
// The socket is a plain AF_UNIX stream socket watched by a QSocketNotifier, so that the
// program loads no network library for it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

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

    // Hands an absolute file path to the running program; true when it took it.
    static bool handOver(const QString& file, int timeoutMs = 2000);

    // Starts listening, unless another program already does (false then).
    bool listen();
    bool isListening() const;

    // The user of the other end of a connected local socket equals ours.
    static bool peerIsSameUser(int socketDescriptor);

  Q_SIGNALS:
    void openRequested(const QString& path);

  private:
    class Connection;

    void acceptConnections();
    void close();

    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QString path_;
    ino_t inode_ = 0; // of the socket file made by this program: only that one is removed
};

// The request of one hand-over, and its parsing: "VORLA-OPEN 1\n", the path, "\n".
QByteArray openRequest(const QString& path);
// The path of a complete request; empty while incomplete or when malformed.
QString parseOpenRequest(const QByteArray& data, bool* complete);

} // namespace vorla::app
