#include "ui/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vendilo {

namespace {

class System : public FileSystem {
public:
    int Stat(const char* path, struct stat* st) override { return ::stat(path, st); }
    int Open(const char* path, int flags, mode_t mode) override {
        return ::open(path, flags, mode);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    }
    int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
    int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        return ::write(fd, data, size);
    }
    int Sync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const char* from, const char* to) override { return ::rename(from, to); }
    int Unlink(const char* path) override { return ::unlink(path); }
};

// A hidden name beside the target that no other writer of it picks at the same time.
std::string TemporaryName(const std::string& path, unsigned attempt) {
    const std::size_t slash = path.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, name) + '.' + path.substr(name) + '.' + std::to_string(::getpid()) + '-' +
           std::to_string(attempt) + ".tmp";
}

int WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = fs.Write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;  // no progress and no reason: not worth waiting for
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Gives the new file the old one's owner and bits; only the bits must succeed, as a user may
// not give a file away.
int KeepOwnerAndMode(FileSystem& fs, int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        (void)fs.Fchown(fd, old.st_uid, old.st_gid);
    return fs.Fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

}  // namespace

FileSystem& SystemFileSystem() {
    static System system;
    return system;
}

int WriteWholeFile(FileSystem& fs, const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool replacing = fs.Stat(path.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return errno;
    if (replacing && S_ISDIR(old.st_mode)) return EISDIR;

    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryName(path, attempt);
        // 0666 less the umask, as any new file of the user's gets.
        fd = fs.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;

    int error = replacing ? KeepOwnerAndMode(fs, fd, old) : 0;
    if (error == 0) error = WriteAll(fs, fd, bytes);
    if (error == 0 && fs.Sync(fd) != 0) error = errno;
    // Closed either way; a close that fails is a write that did not land (NFS says so here).
    if (fs.Close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && fs.Rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) (void)fs.Unlink(temporary.c_str());
    return error;
}

}  // namespace vendilo
