// The faults a writer must survive, made in a temporary folder of the test's own: a FIFO, a
// device node, a socket, a link to a FIFO, a folder, a missing folder, a read-only mount or
// folder, a full file system and a file-size limit. Shared by the core tests of the writer and
// the widget tests of the program's writers, so both meet the same faults.
#pragma once

#include "files/file_write.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace vorla::testing {

enum class Fault {
    Fifo,
    Device,
    Socket,
    LinkToFifo,
    Folder,
    MissingFolder,
    ReadOnlyMount,
    ReadOnlyFolder,
    ReadOnlyFile,
    FullDisk,
    SizeLimit,
};

struct FaultCase {
    const char* name;
    Fault fault;
    files::WriteFault expected;
    bool asOrdinaryUser = false; // root is not stopped by the missing permission
};

inline constexpr FaultCase kFaultCases[] = {
    {"Fifo", Fault::Fifo, files::WriteFault::NotRegularFile},
    {"Device", Fault::Device, files::WriteFault::NotRegularFile},
    {"Socket", Fault::Socket, files::WriteFault::NotRegularFile},
    {"LinkToFifo", Fault::LinkToFifo, files::WriteFault::NotRegularFile},
    {"Folder", Fault::Folder, files::WriteFault::NotRegularFile},
    {"MissingFolder", Fault::MissingFolder, files::WriteFault::FolderMissing},
    {"ReadOnlyMount", Fault::ReadOnlyMount, files::WriteFault::ReadOnlyFileSystem},
    {"ReadOnlyFolder", Fault::ReadOnlyFolder, files::WriteFault::Permission, true},
    {"ReadOnlyFile", Fault::ReadOnlyFile, files::WriteFault::Permission, true},
    {"FullDisk", Fault::FullDisk, files::WriteFault::DiskFull},
    {"SizeLimit", Fault::SizeLimit, files::WriteFault::SizeLimit},
};

inline const std::string kOldBytes = "the old file's bytes\n";

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// While it lives, file access is checked as the user "nobody" when the test runs as root and
// `wanted` is set; otherwise it does nothing (an ordinary user is subject to permissions).
class AsOrdinaryUser {
  public:
    explicit AsOrdinaryUser(bool wanted = true) : active_(wanted && geteuid() == 0) {
        if (active_)
            active_ = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~AsOrdinaryUser() {
        if (active_) {
            [[maybe_unused]] const int user = seteuid(0);
            [[maybe_unused]] const int group = setegid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    // Whether permissions now apply: an ordinary user, or root turned into one.
    static bool permissionsApply() { return geteuid() != 0; }

  private:
    bool active_;
};

// One temporary folder with one fault in it. The destructor undoes the mount, the limit and
// the modes and removes the folder.
class FaultFolder {
  public:
    FaultFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/vorla-fault-XXXXXX";
        // Open to others, so that a test running as root can write as an ordinary user.
        if (mkdtemp(pattern.data()) != nullptr && chmod(pattern.c_str(), 0755) == 0)
            root = pattern;
    }
    ~FaultFolder() {
        restoreLimit();
        if (!mounted_.empty())
            umount2(mounted_.c_str(), MNT_DETACH);
        if (!readOnly_.empty())
            chmod(readOnly_.c_str(), 0755);
        if (!root.empty())
            removeAll(root);
    }
    FaultFolder(const FaultFolder&) = delete;
    FaultFolder& operator=(const FaultFolder&) = delete;

    static bool isRoot() { return geteuid() == 0; }

    // Makes the fault and returns the path a writer is to write, or nothing with the reason
    // when the fault cannot be made here (not root, mounting not allowed).
    std::optional<std::string> prepare(Fault fault, std::string& skip) {
        const std::string path = root + "/target.out";
        switch (fault) {
        case Fault::Fifo:
            return check(mkfifo(path.c_str(), 0644) == 0, path, skip);
        case Fault::Device:
            if (!isRoot())
                return skipWith("making a device node needs root", skip);
            // The null device's numbers, made here: the system's /dev is never touched.
            return check(mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0, path, skip);
        case Fault::Socket:
            return check(bindSocket(path), path, skip);
        case Fault::LinkToFifo: {
            const std::string fifo = root + "/pipe";
            return check(mkfifo(fifo.c_str(), 0644) == 0 &&
                             symlink(fifo.c_str(), path.c_str()) == 0,
                         path, skip);
        }
        case Fault::Folder:
            return check(mkdir(path.c_str(), 0755) == 0, path, skip);
        case Fault::MissingFolder:
            return root + "/no such folder/target.out";
        case Fault::ReadOnlyMount:
            return readOnlyMount(skip);
        case Fault::ReadOnlyFolder:
            writeBytes(path, kOldBytes);
            readOnly_ = root;
            return check(chmod(root.c_str(), 0555) == 0, path, skip);
        case Fault::ReadOnlyFile:
            // In a folder that anyone may write: only the file's own mode stands in the way.
            writeBytes(path, kOldBytes);
            return check(chmod(path.c_str(), 0444) == 0 && chmod(root.c_str(), 0777) == 0, path,
                         skip);
        case Fault::FullDisk:
            return fullDisk(skip);
        case Fault::SizeLimit:
            writeBytes(path, kOldBytes);
            return check(limitFileSize(16), path, skip);
        }
        return std::nullopt;
    }

    // Undoes the file-size limit, before the test writes or reads anything of its own.
    void restoreLimit() {
        if (limited_) {
            setrlimit(RLIMIT_FSIZE, &savedLimit_);
            limited_ = false;
        }
    }

    // The type of a node (S_IFIFO, S_IFREG, ...) without following a link.
    static mode_t nodeType(const std::string& path) {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }

    // Every path under the folder, sorted: the same list before and after a failed write
    // means that no temporary file was left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> found;
        collectEntries(root, found);
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string root;

  private:
    static std::optional<std::string> skipWith(const char* why, std::string& skip) {
        skip = why;
        return std::nullopt;
    }
    static std::optional<std::string> check(bool made, const std::string& path, std::string& skip) {
        if (made)
            return path;
        skip = std::string("cannot make the fault: ") + std::strerror(errno);
        return std::nullopt;
    }

    bool bindSocket(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            close(fd);
        return bound;
    }

    bool limitFileSize(rlim_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &savedLimit_) != 0)
            return false;
        rlimit limit = savedLimit_;
        limit.rlim_cur = bytes;
        limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return limited_;
    }

    std::optional<std::string> readOnlyMount(std::string& skip) {
        if (!isRoot())
            return skipWith("a read-only bind mount needs root", skip);
        const std::string folder = root + "/mounted";
        mkdir(folder.c_str(), 0755);
        const std::string path = folder + "/target.out";
        writeBytes(path, kOldBytes);
        if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return check(false, path, skip);
        mounted_ = folder;
        return check(
            mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0,
            path, skip);
    }

    // A small tmpfs holding the old file, then filled to the last byte.
    std::optional<std::string> fullDisk(std::string& skip) {
        if (!isRoot())
            return skipWith("mounting a tmpfs needs root", skip);
        const std::string folder = root + "/full";
        mkdir(folder.c_str(), 0755);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            return check(false, folder, skip);
        mounted_ = folder;
        const std::string path = folder + "/target.out";
        writeBytes(path, kOldBytes);
        const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::string block(4096, 'x');
        while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
        }
        while (fd >= 0 && write(fd, block.data(), 1) > 0) {
        }
        if (fd >= 0)
            close(fd);
        return path;
    }

    static void collectEntries(const std::string& folder, std::vector<std::string>& found) {
        DIR* dir = opendir(folder.c_str());
        if (dir == nullptr)
            return;
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + "/" + name;
            found.push_back(path);
            if (nodeType(path) == S_IFDIR)
                collectEntries(path, found);
        }
        closedir(dir);
    }

    static void removeAll(const std::string& folder) {
        DIR* dir = opendir(folder.c_str());
        if (dir != nullptr) {
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..")
                    continue;
                const std::string path = folder + "/" + name;
                if (nodeType(path) == S_IFDIR)
                    removeAll(path);
                else
                    unlink(path.c_str());
            }
            closedir(dir);
        }
        rmdir(folder.c_str());
    }

    std::string mounted_;
    std::string readOnly_;
    rlimit savedLimit_{};
    bool limited_ = false;
};

} // namespace vorla::testing
