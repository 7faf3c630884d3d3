#include "platform/files/FileState.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr char kDatabaseHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes

std::uint32_t ChangeCounterOf(int fd)
{
    unsigned char header[28] = {};
    if (::pread(fd, header, sizeof header, 0) != ssize_t(sizeof header)
        || std::memcmp(header, kDatabaseHeader, sizeof kDatabaseHeader) != 0)
        return 0;
    return std::uint32_t(header[24]) << 24 | std::uint32_t(header[25]) << 16 | std::uint32_t(header[26]) << 8
           | std::uint32_t(header[27]);
}

} // namespace

FileState StateOf(const std::filesystem::path& path)
{
    FileState state;
    // Opened without waiting, so that a pipe put at the path never holds the caller up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 ? ::stat(path.c_str(), &info) != 0 : ::fstat(fd, &info) != 0) {
        if (fd >= 0)
            ::close(fd);
        return state;
    }
    state.Exists = true;
    state.Size = std::uintmax_t(info.st_size);
    state.ModifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    state.Device = std::uint64_t(info.st_dev);
    state.Inode = std::uint64_t(info.st_ino);
    if (fd >= 0) {
        if (S_ISREG(info.st_mode))
            state.ChangeCounter = ChangeCounterOf(fd);
        ::close(fd);
    }
    return state;
}

} // namespace files
