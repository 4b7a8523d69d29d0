// The file writer: a new name and a replaced file land whole with the old mode and links kept;
// every fault (special files, missing and read-only folders, a full disk, a size limit) keeps
// the old file's bytes, leaves no temporary file and names its cause; standard output's writes.
#include "file_faults.h"

#include "files/file_write.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <thread>

namespace vorla::testing {
namespace {

using files::AtomicFile;
using files::WriteFault;
using files::writeFile;

// More than one page and more than the 16-byte limit of the size-limit fault.
const std::string kNewBytes = std::string(20000, 'n') + "\n";

class WriterFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WriterFault, KeepsTheOldFileLeavesNoTemporaryAndNamesTheCause) {
    FaultFolder folder;
    ASSERT_FALSE(folder.root.empty());
    // Receives the reason when the fault cannot be set up here; the test is then skipped rather
    // than failed.
    std::string skip;
    const auto path = folder.prepare(GetParam().fault, skip);
    if (!path)
        GTEST_SKIP() << skip;
    // Taken before the write, since replacing a special file by renaming over it would silently
    // turn it into a regular one.
    const mode_t type = FaultFolder::nodeType(*path);
    const auto before = folder.entries();

    files::WriteResult result;
    {
        // The inner block ends this object's life before the checks below look at the folder.
        AsOrdinaryUser user(GetParam().asOrdinaryUser);
        // Root passes permission checks, so without a real change of user the write would succeed
        // and the case would prove nothing.
        if (GetParam().asOrdinaryUser && !AsOrdinaryUser::permissionsApply())
            GTEST_SKIP() << "cannot become an ordinary user";
        result = writeFile(*path, kNewBytes);
    }
    // A file size limit holds for the whole process, so it must not outlast the write under test.
    folder.restoreLimit();

    EXPECT_EQ(result.fault, GetParam().expected) << "errno " << result.error;
    EXPECT_EQ(FaultFolder::nodeType(*path), type);
    // Only a regular file has old bytes to compare; opening a pipe or device to read could block.
    if (type == S_IFREG) {
        EXPECT_EQ(readBytes(*path), kOldBytes);
    }
    // The same names as before means that no temporary file was left behind.
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, WriterFault, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileWrite, ANewNameGetsTheBytesWithTheUsualMode) {
    FaultFolder folder;
    const std::string path = folder.root + "/new.csv";
    ASSERT_TRUE(writeFile(path, kNewBytes));
    EXPECT_EQ(readBytes(path), kNewBytes);
    // umask can only be read by setting it, so the second call puts the old mask back at once.
    // With a mask of 022 the expected mode is 0644.
    const mode_t mask = umask(022);
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{path});
}

TEST(FileWrite, AReplacedFileKeepsItsModeAndALinkStaysALink) {
    FaultFolder folder;
    const std::string file = folder.root + "/data.json";
    const std::string link = folder.root + "/link.json";
    writeBytes(file, kOldBytes);
    // Differs from the 0644 a new file gets under the common mask 022, so a mode that was not
    // carried over shows.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    // The target is relative and resolves against the link's folder, not the working directory.
    ASSERT_EQ(symlink("data.json", link.c_str()), 0);

    ASSERT_TRUE(writeFile(link, kNewBytes));
    // Renaming a temporary file onto the link's own name would leave a regular file here and
    // data.json with its old bytes.
    EXPECT_EQ(FaultFolder::nodeType(link), S_IFLNK);
    EXPECT_EQ(readBytes(file), kNewBytes);
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{file, link}));
}

TEST(FileWrite, AnEmptyDocumentReplacesTheOldOneWithZeroBytes) {
    FaultFolder folder;
    const std::string path = folder.root + "/doc.vrl";
    writeBytes(path, kOldBytes);
    // No bytes to write still counts as a replacement, not as nothing to do.
    ASSERT_TRUE(writeFile(path, ""));
    EXPECT_EQ(readBytes(path), "");
}

TEST(FileWrite, AStreamLandsOnlyWhenCommitted) {
    FaultFolder folder;
    const std::string path = folder.root + "/sheet.csv";
    writeBytes(path, kOldBytes);
    {
        AtomicFile file;
        ASSERT_TRUE(file.open(path));
        ASSERT_TRUE(file.write("a,"));
        // Written bytes stay out of the target until commit, so a reader meanwhile sees the whole
        // old file.
        EXPECT_EQ(readBytes(path), kOldBytes);
        file.abandon();
        EXPECT_FALSE(file.isOpen());
    }
    {
        // Leaving the scope must discard the pending bytes just as abandon does.
        AtomicFile file;
        ASSERT_TRUE(file.open(path));
        ASSERT_TRUE(file.write("b,"));
    } // destroyed without commit
    EXPECT_EQ(readBytes(path), kOldBytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{path});

    AtomicFile file;
    ASSERT_TRUE(file.open(path));
    ASSERT_TRUE(file.write("c,"));
    ASSERT_TRUE(file.write("d\n"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readBytes(path), "c,d\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{path});
}

TEST(FileWrite, AFolderRemovedWhileWritingIsReportedAndTheWriterStaysFailed) {
    FaultFolder folder;
    const std::string sub = folder.root + "/sub";
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    AtomicFile file;
    ASSERT_TRUE(file.open(sub + "/x.csv"));
    ASSERT_TRUE(file.write("1,2\n"));
    // The user deletes the folder, the temporary file with it.
    for (const auto& entry : folder.entries())
        if (entry != sub)
            unlink(entry.c_str());
    // rmdir refuses a folder that is not empty, so success also shows that the temporary file is
    // gone.
    ASSERT_EQ(rmdir(sub.c_str()), 0);
    EXPECT_EQ(file.commit().fault, WriteFault::FolderMissing);
    // The fault sticks: a write after the failed commit returns the same kind and does not start
    // afresh.
    EXPECT_EQ(file.write("3").fault, WriteFault::FolderMissing);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{});
}

TEST(FileWrite, ASizeLimitIsAFaultNotTheEndOfTheProcess) {
    // In a child whose SIGXFSZ has its default action, which would end it.
    FaultFolder folder;
    const std::string path = folder.root + "/big.csv";
    // The child keeps the signal action and the lowered limit out of the other tests. Writing
    // 20001 bytes against a limit of 1000 raises SIGXFSZ, so writeFile itself must keep the signal
    // from ending the process. _Exit skips destructors, which leaves the folder's clean-up to the
    // parent.
    EXPECT_EXIT(
        {
            signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &limit);
            const auto result = writeFile(path, kNewBytes);
            std::_Exit(result.fault == WriteFault::SizeLimit ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FileWrite, FaultKindsOfErrnoValues) {
    // An exhausted quota counts as a full disk, and a path component that is no folder counts as a
    // missing folder.
    const std::pair<int, WriteFault> kinds[] = {
        {0, WriteFault::None},
        {EROFS, WriteFault::ReadOnlyFileSystem},
        {ENOSPC, WriteFault::DiskFull},
        {EDQUOT, WriteFault::DiskFull},
        {EFBIG, WriteFault::SizeLimit},
        {ENOENT, WriteFault::FolderMissing},
        {ENOTDIR, WriteFault::FolderMissing},
        {EACCES, WriteFault::Permission},
        {EPERM, WriteFault::Permission},
        {EIO, WriteFault::Other},
        {EPIPE, WriteFault::Other},
    };
    for (const auto& [error, fault] : kinds)
        EXPECT_EQ(files::faultOf(error), fault) << std::strerror(error);
}

TEST(WriteAll, APipeGetsEveryByteThroughPartialWrites) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Far more than a pipe holds: writes return short while the reader drains it.
    const std::string bytes(1 << 20, 'p');
    std::string received;
    // Must run alongside the write: with nobody reading, writeAll would block for good once the
    // pipe is full.
    std::thread reader([&] {
        char buffer[4096];
        ssize_t n;
        while ((n = read(ends[0], buffer, sizeof buffer)) > 0)
            received.append(buffer, static_cast<std::size_t>(n));
    });
    const auto result = files::writeAll(ends[1], bytes);
    // The reader sees the end of the data only when the write end is closed, so joining first
    // would hang.
    close(ends[1]);
    reader.join();
    close(ends[0]);
    EXPECT_TRUE(result);
    EXPECT_EQ(received.size(), bytes.size());
}

TEST(WriteAll, AClosedPipeAndAFullDeviceAreFaults) {
    struct sigaction ignore {
    }, old{};
    // By default SIGPIPE would end the test process; ignored, it lets the write return EPIPE.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const auto broken = files::writeAll(ends[1], "row\n");
    close(ends[1]);
    // The action is process-wide, so it is put back before any check.
    sigaction(SIGPIPE, &old, nullptr);
    EXPECT_EQ(broken.fault, WriteFault::Other);
    EXPECT_EQ(broken.error, EPIPE);

    // Skips only the device half; the closed pipe has been checked by now.
    if (!FaultFolder::isRoot())
        GTEST_SKIP() << "making a device node needs root";
    FaultFolder folder;
    // The full device's numbers, made in the test's own folder.
    const std::string full = folder.root + "/full";
    ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    const int fd = open(full.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Each write to this device fails with ENOSPC. writeAll leaves the descriptor open, so the
    // caller closes it.
    EXPECT_EQ(files::writeAll(fd, "row\n").fault, WriteFault::DiskFull);
    close(fd);
}

} // namespace
} // namespace vorla::testing
