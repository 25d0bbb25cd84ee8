#pragma once
// A file replaced whole or not at all. The bytes go to a new file in the target's folder, which
// is written, synced, closed and renamed over the target, each step checked; a failure at any of
// them removes the new file and leaves the old one as it was. A replaced file keeps its
// permission bits and, where the program may, its owner. The system calls go through
// FileSystem, so that tests can fail each one.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vendilo {

// Each as its POSIX call: -1 (or a short count from Write) with errno set.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int Stat(const char* path, struct stat* st) = 0;
    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int Fchmod(int fd, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    virtual int Unlink(const char* path) = 0;
};

// The machine's own calls.
FileSystem& SystemFileSystem();

// Writes the bytes as the file at path: 0, or the errno of the step that failed.
int WriteWholeFile(FileSystem& fs, const std::string& path, std::string_view bytes);

}  // namespace vendilo
