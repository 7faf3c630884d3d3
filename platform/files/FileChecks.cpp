#include "platform/files/FileChecks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

bool IsReadableRegularFile(const std::filesystem::path& path)
{
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    // The name may have been given to a pipe since: the open does not wait for a writer, and
    // what was opened is looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(fd);
    return regular;
}

bool AreSameFile(const std::filesystem::path& first, const std::filesystem::path& second)
{
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

std::string ReferenceFileProblem(const std::string& path)
{
    const std::string invalid = "The database you selected was invalid. Try again.";
    const std::string notFound = "The database you selected was not found.";
    if (path.find_first_not_of(" \t\r\n") == std::string::npos || path.find('\0') != std::string::npos)
        return invalid;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return invalid;
        case ENOENT:
        case ENOTDIR:
        case EISDIR:
        case EACCES:
        case EPERM:
        case ELOOP:
            return notFound;
        case ENXIO:
        case ENODEV:
            return "Device is not available. Try again.";
        case EIO:
        case ENOMEDIUM:
            return "Drive not ready.  Please close the drive door.";
        default:
            return "An error has occured in checking the selected database.  Please check the format of the file and "
                   "file path and retry or make sure no other application is using it.";
        }
    }
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (known && S_ISDIR(info.st_mode))
        return notFound;
    return known && S_ISREG(info.st_mode) ? std::string() : invalid;
}

} // namespace files
