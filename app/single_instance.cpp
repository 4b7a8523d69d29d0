// Local-socket hand-over of files between two starts of the program by the same user.
#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/un.h>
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

// The address of a socket file; false when the path does not fit.
bool socketAddress(const QByteArray& path, sockaddr_un* address) {
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address->sun_path) {
        return false;
    }
    std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// A blocking socket connected to `path`, whose every send and receive waits at most
// `timeoutMs`; -1 with errno set when it cannot be had.
int connectTo(const QByteArray& path, int timeoutMs) {
    sockaddr_un address;
    if (!socketAddress(path, &address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    timeval timeout{};
    timeout.tv_sec = timeoutMs / 1000;
    timeout.tv_usec = (timeoutMs % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const QByteArray& data) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + sent,
                                 static_cast<size_t>(data.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += n;
    }
    return true;
}

// One try of a hand-over.
enum class Attempt { Taken, NotRunning, NoAnswer, Closed };

bool timedOut(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == ETIMEDOUT || error == EINPROGRESS;
}

Attempt tryHandOver(const QByteArray& path, const QByteArray& request, int timeoutMs) {
    const Descriptor socket(connectTo(path, timeoutMs));
    if (socket.get() < 0) {
        // A full queue of connections that nobody accepts: a stopped program.
        return timedOut(errno) ? Attempt::NoAnswer : Attempt::NotRunning;
    }
    if (!SingleInstance::peerIsSameUser(socket.get())) {
        return Attempt::NotRunning;
    }
    if (!sendAll(socket.get(), request)) {
        return timedOut(errno) ? Attempt::NoAnswer : Attempt::Closed;
    }
    QByteArray reply;
    char buffer[8];
    while (reply.size() < kReplyOk.size()) {
        const ssize_t n = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return timedOut(errno) ? Attempt::NoAnswer : Attempt::Closed;
        }
        if (n == 0) {
            return Attempt::Closed; // closed unanswered
        }
        reply.append(buffer, n);
    }
    return reply == kReplyOk ? Attempt::Taken : Attempt::Closed;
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

// One accepted connection of the same user: its request is read as it comes, at most
// kMaxRequest bytes within kRequestTimeoutMs; a complete, valid request is answered "OK" and
// handed on, anything else closes the connection unanswered.
class SingleInstance::Connection : public QObject {
  public:
    Connection(int fd, SingleInstance* owner)
        : QObject(owner), fd_(fd), owner_(owner), notifier_(fd, QSocketNotifier::Read) {
        ++owner_->connections_;
        connect(&notifier_, &QSocketNotifier::activated, this, &Connection::read);
        QTimer::singleShot(kRequestTimeoutMs, this, &Connection::drop);
    }
    ~Connection() override {
        notifier_.setEnabled(false);
        ::close(fd_);
        --owner_->connections_;
    }

    void read() {
        if (done_) {
            return;
        }
        bool ended = false;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n > 0) {
                data_.append(buffer, n);
                if (data_.size() > kMaxRequest) {
                    drop();
                    return;
                }
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        bool complete = false;
        const QString path = parseOpenRequest(data_, &complete);
        if (!complete) {
            if (ended) {
                drop();
            }
            return;
        }
        if (path.isEmpty()) {
            drop();
            return;
        }
        // A second start that gave up waiting has closed its end: the send fails, and the
        // file is not opened, as that start told its user.
        const bool answered = sendAll(fd_, kReplyOk);
        drop();
        if (answered) {
            Q_EMIT owner_->openRequested(path);
        }
    }

  private:
    void drop() {
        done_ = true;
        notifier_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    SingleInstance* owner_;
    QSocketNotifier notifier_;
    QByteArray data_;
    bool done_ = false;
};

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    close();
}

bool SingleInstance::isListening() const {
    return listenFd_ >= 0;
}

SingleInstance::HandOver SingleInstance::handOver(const QString& file, int timeoutMs) {
    const QString path = socketPath();
    if (path.isEmpty() || !isOurSocket(path)) {
        return HandOver::NotRunning;
    }
    QElapsedTimer waited;
    waited.start();
    const QByteArray request = openRequest(file);
    // A program that closes the connection at once is alive, at its limit of connections:
    // those it holds are dropped within the limit of a request, so it is waited for that
    // long. One that does not answer at all is waited for `timeoutMs`.
    const int busyWaitMs = std::max(timeoutMs, kRequestTimeoutMs + 1000);
    bool busy = false;
    for (;;) {
        const int left = (busy ? busyWaitMs : timeoutMs) - static_cast<int>(waited.elapsed());
        if (left <= 0) {
            return HandOver::NoAnswer;
        }
        switch (tryHandOver(QFile::encodeName(path), request, std::min(left, timeoutMs))) {
        case Attempt::Taken:
            return HandOver::Taken;
        case Attempt::NotRunning:
            return HandOver::NotRunning;
        case Attempt::NoAnswer:
            return HandOver::NoAnswer;
        case Attempt::Closed:
            busy = true;
            QThread::msleep(static_cast<unsigned long>(std::min(left, 50)));
            break;
        }
    }
}

HandedFiles handOverFiles(const QStringList& files, int timeoutMs) {
    HandedFiles handed;
    for (const QString& file : files) {
        if (!handed.own.isEmpty()) {
            handed.own << file;
        } else if (!handed.unanswered.isEmpty()) {
            handed.unanswered << file;
        } else {
            switch (SingleInstance::handOver(file, timeoutMs)) {
            case SingleInstance::HandOver::Taken:
                break;
            case SingleInstance::HandOver::NotRunning:
                handed.own << file;
                break;
            case SingleInstance::HandOver::NoAnswer:
                handed.unanswered << file;
                break;
            }
        }
    }
    return handed;
}

QString noAnswerText(const QStringList& files) {
    QStringList names;
    for (const QString& file : files) {
        names << QDir::toNativeSeparators(file);
    }
    return QCoreApplication::translate(
               "SingleInstance",
               "起動中の Vorla が応答しないため、次のファイルを開けませんでした。\n%1\n"
               "起動中の Vorla が応答するようになってから、もう一度開いてください。")
        .arg(names.join(QLatin1Char('\n')));
}

bool SingleInstance::listen() {
    if (isListening()) {
        return true;
    }
    const QString path = socketPath();
    if (path.isEmpty()) {
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address;
    if (!socketAddress(native, &address)) {
        return false;
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0) {
        // A socket file is there: another program listens, or one that ended without removing
        // it. Only our own socket on which nobody listens any more is replaced.
        if (!isOurSocket(path)) {
            return false;
        }
        const int probe = connectTo(native, 500);
        if (probe >= 0) {
            ::close(probe);
            return false;
        }
        if (errno != ECONNREFUSED) {
            return false; // busy or unreachable, not known to be left over: not taken over
        }
        ::unlink(native.constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // The directory is the user's alone; the socket file is opened to the user only as well.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd); // another start came first: it listens now
        return false;
    }
    if (::chmod(native.constData(), 0600) != 0 || ::lstat(native.constData(), &st) != 0 ||
        ::listen(fd, 16) != 0) {
        ::unlink(native.constData());
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    path_ = path;
    inode_ = st.st_ino;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                pauseAccepting(); // else the waiting connection wakes the loop at once again
            }
            return; // none waiting any more
        }
        if (!peerIsSameUser(fd) || connections_ >= kMaxConnections) {
            ::close(fd); // another user, or too many at once: dropped without reading
            continue;
        }
        (new Connection(fd, this))->read();
    }
}

void SingleInstance::pauseAccepting() {
    if (!notifier_) {
        return;
    }
    notifier_->setEnabled(false);
    QTimer::singleShot(100, this, [this] {
        if (notifier_) {
            notifier_->setEnabled(true);
        }
    });
}

void SingleInstance::close() {
    if (listenFd_ < 0) {
        return;
    }
    delete notifier_;
    notifier_ = nullptr;
    ::close(listenFd_);
    listenFd_ = -1;
    // The socket file goes with the program, unless another program's has replaced it.
    const QByteArray native = QFile::encodeName(path_);
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == inode_ &&
        st.st_uid == ::getuid()) {
        ::unlink(native.constData());
    }
}

} // namespace vorla::app
