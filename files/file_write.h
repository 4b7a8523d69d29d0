// The one way the program writes a file: through a temporary file in the target's folder,
// every write, the flush and the fsync checked, then a rename over the target. A failure at any
// point keeps the old file whole and removes the temporary one. Only a regular file or a new
// name is written; a FIFO, a device, a socket or a folder (or a symbolic link to one) is refused
// before anything is written, so a special file is never replaced by a regular one.
#pragma once

#include <string>
#include <string_view>

namespace vorla::files {

// Why a write failed, in the terms the user's message needs.
enum class WriteFault {
    None,
    NotRegularFile,     // a FIFO, device, socket or folder, or a link to one
    ReadOnlyFileSystem, // EROFS
    DiskFull,           // ENOSPC, EDQUOT
    SizeLimit,          // EFBIG: the file-size limit of the process or of the file system
    FolderMissing,      // ENOENT, ENOTDIR: the folder does not exist (any more)
    Permission,         // EACCES, EPERM
    Other,              // anything else; errno tells
};

struct WriteResult {
    WriteFault fault = WriteFault::None;
    int error = 0; // the errno behind the fault; 0 for a refused special file

    bool ok() const { return fault == WriteFault::None; }
    explicit operator bool() const { return ok(); }
};

// The fault kind of an errno value of open, write, fsync or rename.
WriteFault faultOf(int error);

// A file written in pieces and put in place at once by commit(). A file that is not committed
// (abandon(), a failed write, or destruction) leaves the target as it was.
class AtomicFile {
  public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks the target and creates the temporary file beside it. `path` is in the file
    // system's encoding. A symbolic link to a regular file is followed: the file it names is
    // replaced and the link kept. A file the process may not write is refused (Permission),
    // as opening it for writing would be.
    WriteResult open(const std::string& path);
    // Writes all of `bytes`, resuming after partial writes and interruptions. After a failure
    // the temporary file is gone and every later call reports the same failure.
    WriteResult write(std::string_view bytes);
    // fsync, close, rename over the target, fsync of the folder. The old file's mode (and, where
    // the process may, its owner) is kept.
    WriteResult commit();
    // Removes the temporary file; the target stays as it was.
    void abandon();

    bool isOpen() const { return fd_ >= 0; }

  private:
    WriteResult fail(int error);

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    WriteResult failure_;
};

// Writes `bytes` as the whole new content of `path`, as AtomicFile does.
WriteResult writeFile(const std::string& path, std::string_view bytes);

// Writes all of `bytes` to an open descriptor (standard output), resuming after partial writes
// and interruptions. A file-size limit gives SizeLimit rather than ending the process.
WriteResult writeAll(int fd, std::string_view bytes);

} // namespace vorla::files
