// The whole-file writer through a file system that fails where a row of the table says: each
// failure leaves the old file's bytes and mode as they were, no temporary file behind, and the
// system's reason for the message. Works as any user: the failures are the shim's, not a disk's.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "i18n/file_errors.h"
#include "i18n/string_table.h"
#include "ui/whole_file.h"

namespace vendilo {
namespace {

enum class Step { None, Open, Write, Sync, Close, Rename };

// The machine's calls, but one step fails with its errno, and writes past `room` bytes in all
// find the disk full: the one that crosses it is cut short, the next refused.
class FailingFileSystem : public FileSystem {
public:
    Step failAt = Step::None;
    int error = 0;
    std::size_t room = std::string::npos;
    std::size_t largestWrite = std::string::npos;

    int Stat(const char* path, struct stat* st) override { return real().Stat(path, st); }
    int Open(const char* path, int flags, mode_t mode) override {
        return Fails(Step::Open) ? -1 : real().Open(path, flags, mode);
    }
    int Fchown(int fd, uid_t owner, gid_t group) override {
        return real().Fchown(fd, owner, group);
    }
    int Fchmod(int fd, mode_t mode) override { return real().Fchmod(fd, mode); }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (Fails(Step::Write)) return -1;
        if (written_ >= room) {
            errno = ENOSPC;
            return -1;
        }
        size = std::min({size, room - written_, largestWrite});
        const ssize_t n = real().Write(fd, data, size);
        if (n > 0) written_ += static_cast<std::size_t>(n);
        return n;
    }
    int Sync(int fd) override { return Fails(Step::Sync) ? -1 : real().Sync(fd); }
    int Close(int fd) override {
        const int closed = real().Close(fd);  // the descriptor goes whatever it reports
        return Fails(Step::Close) ? -1 : closed;
    }
    int Rename(const char* from, const char* to) override {
        return Fails(Step::Rename) ? -1 : real().Rename(from, to);
    }
    int Unlink(const char* path) override { return real().Unlink(path); }

private:
    static FileSystem& real() { return SystemFileSystem(); }
    bool Fails(Step step) const {
        if (step != failAt) return false;
        errno = error;
        return true;
    }
    std::size_t written_ = 0;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WholeFile : public ::testing::Test {
protected:
    WholeFile() {
        char pattern[] = "/tmp/vendilo-whole-file-XXXXXX";
        folder = ::mkdtemp(pattern);
        target = folder + "/tape.txt";
    }
    ~WholeFile() override { (void)std::system(("rm -rf '" + folder + "'").c_str()); }

    void WriteOld(mode_t mode) {
        std::ofstream(target, std::ios::binary) << oldBytes;
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    }
    mode_t ModeOf(const std::string& path) const {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(folder.c_str())) {
            while (const dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.emplace_back(e->d_name);
            ::closedir(d);
        }
        return names;
    }

    std::string folder, target;
    const std::string oldBytes = "Vendilo — Tape\nthe old tape, 2.6 KB of it\n";
    // Larger than the shim's free room and than one write, as a few hundred entries are.
    const std::string newBytes = std::string(12000, 'x') + "\n";
};

struct FailureCase {
    const char* name;
    Step step;
    int error;
    std::size_t room;
    const char* reason;
};

class WholeFileFailure : public WholeFile, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WholeFileFailure, LeavesTheOldFileAsItWasAndSaysTheSystemsReason) {
    const FailureCase& c = GetParam();
    WriteOld(0640);
    FailingFileSystem fs;
    fs.failAt = c.step;
    fs.error = c.error;
    fs.room = c.room;
    const int error = WriteWholeFile(fs, target, newBytes);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(Read(target), oldBytes);
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"tape.txt"});  // no temporary file left
    EXPECT_EQ(FileErrorText(kEnglish, error), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, WholeFileFailure,
    ::testing::Values(
        FailureCase{"write", Step::Write, EIO, std::string::npos, "Input/output error"},
        FailureCase{"fullDisk", Step::None, ENOSPC, 4096, "No space left on device"},
        FailureCase{"fullDiskAtOnce", Step::None, ENOSPC, 0, "No space left on device"},
        FailureCase{"flush", Step::Close, EDQUOT, std::string::npos, "Disk quota exceeded"},
        FailureCase{"sync", Step::Sync, EIO, std::string::npos, "Input/output error"},
        FailureCase{"rename", Step::Rename, EBUSY, std::string::npos, "Device or resource busy"},
        FailureCase{"readOnlyFolder", Step::Open, EACCES, std::string::npos, "Permission denied"},
        FailureCase{"readOnlyDisk", Step::Open, EROFS, std::string::npos, "Read-only file system"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(WholeFile, AFolderInPlaceOfTheFileIsLeftAlone) {
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    FailingFileSystem fs;
    const int error = WriteWholeFile(fs, target, newBytes);
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(FileErrorText(kEnglish, error), "Is a directory");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(Names(), std::vector<std::string>{"tape.txt"});
}

TEST_F(WholeFile, ShortWritesStillWriteItWhole) {
    FailingFileSystem fs;
    fs.largestWrite = 4096;
    ASSERT_EQ(WriteWholeFile(fs, target, newBytes), 0);
    EXPECT_EQ(Read(target), newBytes);
    EXPECT_EQ(Names(), std::vector<std::string>{"tape.txt"});
}

// A read-only file stays read-only, and the others keep their bits.
TEST_F(WholeFile, AReplacedFileKeepsItsPermissionBits) {
    for (const mode_t mode : {0444u, 0600u, 0664u}) {
        WriteOld(mode);
        ASSERT_EQ(WriteWholeFile(SystemFileSystem(), target, newBytes), 0) << mode;
        EXPECT_EQ(Read(target), newBytes);
        EXPECT_EQ(ModeOf(target), mode);
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        ASSERT_EQ(::unlink(target.c_str()), 0);
    }
}

TEST_F(WholeFile, ANewFileGetsTheUmasksBits) {
    const mode_t mask = ::umask(027);
    const int error = WriteWholeFile(SystemFileSystem(), target, "");
    ::umask(mask);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(Read(target), "");
    EXPECT_EQ(ModeOf(target), 0640u);
}

// The reason the system gives for an error with no text of ours, never "Unknown error".
TEST(FileErrorText, IsInTheLanguageOrElseTheSystemsOwn) {
    EXPECT_EQ(FileErrorText(kRussian, EACCES), "Отказано в доступе");
    EXPECT_EQ(FileErrorText(kLithuanian, EROFS), "Failų sistema tik skaitymui");
    EXPECT_EQ(FileErrorText(kGerman, EFBIG), "Datei zu groß");
    EXPECT_EQ(FileErrorText(kGerman, EXDEV), "Invalid cross-device link");
}

}  // namespace
}  // namespace vendilo
