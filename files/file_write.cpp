// The checked, atomic file writer: temporary file beside the target, checked writes, fsync,
// rename, and the refusal of every target that is not a regular file.
#include "files/file_write.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorla::files {

namespace {

// A write past the file-size limit raises SIGXFSZ, whose default action ends the process:
// ignored, the write fails with EFBIG and is reported like any other fault. A handler that the
// program installed itself is left alone. Looked at before every file, so a child that reset
// the signal is covered too.
void ignoreSizeLimitSignal() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

WriteResult failure(int error) {
    return {faultOf(error), error};
}

WriteResult notRegular(int error = 0) {
    return {WriteFault::NotRegularFile, error};
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name for the temporary file that no other writer of this or another process picks: the
// process id, a counter and the clock. O_EXCL makes a clash an EEXIST, and the next try moves on.
std::string temporaryName(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    // Long names are cut so that the temporary name stays within NAME_MAX.
    const std::string name = nameOf(target).substr(0, 200);
    return folderOf(target) + "/." + name + ".tmp-" + std::to_string(getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + "-" + std::to_string(ticks % 1000000);
}

// Where the bytes go: the path itself, or the regular file a symbolic link names (so the link
// is kept). Refuses everything that is not a regular file or a new name.
WriteResult resolveTarget(const std::string& path, std::string& target, struct stat& old,
                          bool& exists) {
    exists = false;
    target = path;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return {}; // a new name; a missing folder shows when the temporary file is made
        return failure(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        char* resolved = realpath(path.c_str(), nullptr);
        if (resolved == nullptr)
            return errno == ENOENT ? notRegular(ENOENT) : failure(errno); // a dangling link
        target = resolved;
        std::free(resolved);
        if (stat(target.c_str(), &st) != 0)
            return failure(errno);
    }
    if (!S_ISREG(st.st_mode))
        return notRegular(S_ISDIR(st.st_mode) ? EISDIR : 0);
    // A file the user may not write stays as it is, although the folder would let the rename
    // replace it.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failure(errno);
    old = st;
    exists = true;
    return {};
}

int openTemporary(const std::string& target, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(target);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolder(const std::string& target) {
    // The rename is durable once the folder's entry is on the disk. The new content is in
    // place already, so a file system that cannot sync a folder changes nothing for the user.
    const int fd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

} // namespace

WriteFault faultOf(int error) {
    switch (error) {
    case 0:
        return WriteFault::None;
    case EROFS:
        return WriteFault::ReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT:
        return WriteFault::DiskFull;
    case EFBIG:
        return WriteFault::SizeLimit;
    case ENOENT:
    case ENOTDIR:
        return WriteFault::FolderMissing;
    case EACCES:
    case EPERM:
        return WriteFault::Permission;
    case EISDIR:
    case ENXIO:
        return WriteFault::NotRegularFile;
    default:
        return WriteFault::Other;
    }
}

AtomicFile::~AtomicFile() {
    abandon();
}

WriteResult AtomicFile::fail(int error) {
    abandon();
    failure_ = failure(error);
    return failure_;
}

WriteResult AtomicFile::open(const std::string& path) {
    abandon();
    failure_ = {};
    ignoreSizeLimitSignal();
    struct stat old {};
    bool exists = false;
    if (auto refused = resolveTarget(path, target_, old, exists); !refused) {
        failure_ = refused;
        return refused;
    }
    fd_ = openTemporary(target_, temporary_);
    if (fd_ < 0)
        return fail(errno);
    if (exists) {
        // The new file takes the old one's mode and, where the process may, its owner; neither
        // is worth failing the save for.
        if (geteuid() == 0 && (old.st_uid != geteuid() || old.st_gid != getegid())) {
            [[maybe_unused]] const int owned = fchown(fd_, old.st_uid, old.st_gid);
        }
        [[maybe_unused]] const int moded = fchmod(fd_, old.st_mode & 07777);
    }
    return {};
}

WriteResult AtomicFile::write(std::string_view bytes) {
    if (!failure_.ok())
        return failure_;
    if (fd_ < 0)
        return failure_ = {WriteFault::Other, EBADF};
    if (auto result = writeAll(fd_, bytes); !result) {
        abandon();
        failure_ = result;
    }
    return failure_;
}

WriteResult AtomicFile::commit() {
    if (!failure_.ok())
        return failure_;
    if (fd_ < 0)
        return failure_ = {WriteFault::Other, EBADF};
    // The data is on the disk before the name points at it: a crash leaves the old file or
    // the new one, never an empty one.
    int synced;
    do {
        synced = fsync(fd_);
    } while (synced != 0 && errno == EINTR);
    if (synced != 0)
        return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno);
    // The target may have been replaced by a special file since open(): it is not overwritten.
    struct stat now {};
    if (lstat(target_.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
        abandon();
        return failure_ = notRegular();
    }
    if (rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(errno);
    temporary_.clear();
    syncFolder(target_);
    return {};
}

void AtomicFile::abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

WriteResult writeFile(const std::string& path, std::string_view bytes) {
    AtomicFile file;
    if (auto result = file.open(path); !result)
        return result;
    if (auto result = file.write(bytes); !result)
        return result;
    return file.commit();
}

WriteResult writeAll(int fd, std::string_view bytes) {
    ignoreSizeLimitSignal();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        if (written == 0)
            return failure(EIO); // no progress and no errno: do not loop for ever
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

} // namespace vorla::files
