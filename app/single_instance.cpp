// Local-socket hand-over of files between two starts of the program by the same user.
#include "app/single_instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace vorla::app {

namespace {

const QByteArray kRequestHeader = QByteArrayLiteral("VORLA-OPEN 1\n");
const QByteArray kReplyOk = QByteArrayLiteral("OK\n");
constexpr int kMaxRequest = 64 * 1024;
constexpr int kRequestTimeoutMs = 5000;

// A directory that only this user can enter: not a link, owned by us, no access for others.
bool isPrivateDirectory(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString privateDirectory() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateDirectory(runtime)) {
        return QFile::decodeName(runtime);
    }
    const QByteArray fallback = QByteArrayLiteral("/tmp/vorla-") + QByteArray::number(::getuid());
    if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST) {
        return QString();
    }
    return isPrivateDirectory(fallback) ? QFile::decodeName(fallback) : QString();
}

// The display the program runs on, as part of the socket name: one program per display.
QString displayTag() {
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qgetenv("DISPLAY");
    }
    if (display.isEmpty()) {
        display = "none";
    }
    QString tag;
    for (char c : display) {
        tag += (QChar::isLetterOrNumber(static_cast<unsigned char>(c)) || c == '-' || c == '_')
                   ? QChar::fromLatin1(c)
                   : QLatin1Char('_');
    }
    return tag;
}

// The socket file belongs to us and is a socket.
bool isOurSocket(const QString& path) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    return ::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

} // namespace

QByteArray openRequest(const QString& path) {
    return kRequestHeader + path.toUtf8() + '\n';
}

QString parseOpenRequest(const QByteArray& data, bool* complete) {
    *complete = false;
    if (!data.startsWith(kRequestHeader.left(std::min(data.size(), kRequestHeader.size())))) {
        *complete = true; // not our protocol: nothing more will make it valid
        return QString();
    }
    const qsizetype end = data.indexOf('\n', kRequestHeader.size());
    if (data.size() < kRequestHeader.size() || end < 0) {
        return QString();
    }
    *complete = true;
    const QByteArray raw = data.mid(kRequestHeader.size(), end - kRequestHeader.size());
    const QString path = QString::fromUtf8(raw);
    if (end != data.size() - 1 || raw.isEmpty() || raw.contains('\0') ||
        !QDir::isAbsolutePath(path) || path.toUtf8() != raw) {
        return QString();
    }
    return path;
}

bool SingleInstance::peerIsSameUser(int socketDescriptor) {
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 ||
        length != sizeof cred) {
        return false;
    }
    return cred.uid == ::getuid();
}

QString SingleInstance::socketPath() {
    const QString dir = privateDirectory();
    return dir.isEmpty()
               ? QString()
               : dir + QStringLiteral("/vorla-") + displayTag() + QStringLiteral(".socket");
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close(); // removes the socket file
    }
}

bool SingleInstance::isListening() const {
    return server_ && server_->isListening();
}

bool SingleInstance::handOver(const QString& file, int timeoutMs) {
    const QString path = socketPath();
    if (path.isEmpty() || !isOurSocket(path)) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs) ||
        !peerIsSameUser(static_cast<int>(socket.socketDescriptor()))) {
        return false;
    }
    socket.write(openRequest(file));
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    while (reply.size() < kReplyOk.size() && timer.elapsed() < timeoutMs) {
        if (!socket.waitForReadyRead(static_cast<int>(timeoutMs - timer.elapsed()))) {
            break;
        }
        reply += socket.readAll();
    }
    return reply == kReplyOk;
}

bool SingleInstance::listen() {
    const QString path = socketPath();
    if (path.isEmpty()) {
        return false;
    }
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // A socket file is there: another program listens, or one that ended without removing
        // it. Only our own socket that nobody answers on is replaced.
        if (!isOurSocket(path)) {
            return false;
        }
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) {
            return false;
        }
        QLocalServer::removeServer(path);
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!peerIsSameUser(static_cast<int>(socket->socketDescriptor()))) {
            socket->abort(); // another user: dropped without reading
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    QByteArray data = socket->property("request").toByteArray() + socket->readAll();
    if (data.size() > kMaxRequest) {
        socket->abort();
        return;
    }
    bool complete = false;
    const QString path = parseOpenRequest(data, &complete);
    if (!complete) {
        socket->setProperty("request", data);
        return;
    }
    if (path.isEmpty()) {
        socket->abort();
        return;
    }
    socket->write(kReplyOk);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT openRequested(path);
}

} // namespace vorla::app
