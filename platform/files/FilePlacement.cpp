#include "platform/files/FilePlacement.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

namespace fs = std::filesystem;

const std::string kRecordPrefix = "placing-";
const std::string kCopySuffix = ".part";

bool Failed(std::string& error, int code)
{
    error = std::strerror(code);
    return false;
}

// The umask as the system shows it, which reading leaves as it is (setting it to read it would
// give a file another thread makes meanwhile the wrong permissions).
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0)
            continue;
        try {
            return mode_t(std::stoul(line.substr(6), nullptr, 8)) & 0777;
        } catch (const std::exception&) {
            break;
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

mode_t PermissionsFor(const fs::path& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        return st.st_mode & 0777;
    return 0666 & ~CurrentUmask();
}

fs::path FolderOf(const fs::path& target)
{
    std::error_code ignored;
    const fs::path absolute = fs::absolute(target, ignored);
    return (absolute.empty() ? target : absolute).parent_path();
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// Copies every byte of in to out; false with errno set when a read or a write fails.
bool CopyBytes(int in, int out)
{
    std::vector<char> block(std::size_t(1) << 20);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!WriteAll(out, block.data(), std::size_t(got)))
            return false;
    }
}

// "<pid>-<n>" of a record's name; empty when the name is not a record's.
std::string TagOfRecord(const std::string& name, long long& pid)
{
    if (name.rfind(kRecordPrefix, 0) != 0)
        return {};
    const std::string tag = name.substr(kRecordPrefix.size());
    const std::size_t dash = tag.find('-');
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(tag.substr(0, dash)) || !digits(tag.substr(dash + 1)))
        return {};
    pid = std::stoll(tag.substr(0, dash));
    return tag;
}

} // namespace

bool SyncToDisk(const std::filesystem::path& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Failed(error, errno);
    const bool synced = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    return synced || Failed(error, code);
}

bool PutInPlace(const std::filesystem::path& made, const std::filesystem::path& target,
                const std::filesystem::path& recordFolder, std::string& error)
{
    if (::chmod(made.c_str(), PermissionsFor(target)) != 0)
        return Failed(error, errno);
    if (!SyncToDisk(made, error))
        return false;
    if (::rename(made.c_str(), target.c_str()) != 0)
        return errno == EXDEV ? CopyInPlace(made, target, recordFolder, error) : Failed(error, errno);
    std::string ignored;
    SyncToDisk(FolderOf(target), ignored);
    return true;
}

bool CopyInPlace(const std::filesystem::path& made, const std::filesystem::path& target,
                 const std::filesystem::path& recordFolder, std::string& error)
{
    static std::atomic<long long> counter{0};
    const fs::path folder = FolderOf(target);
    const mode_t mode = PermissionsFor(target);
    fs::path copy;
    fs::path record;
    int out = -1;
    // A name left by an ended process of the same id is passed over, not taken.
    for (int attempt = 0; attempt < 64 && out < 0; ++attempt) {
        const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(++counter);
        std::string name(1, '.');
        name.append(target.filename().string()).append(1, '.').append(tag).append(kCopySuffix);
        copy = folder / name;
        record = recordFolder / (kRecordPrefix + tag);
        // Recorded before it exists, so that it never exists unrecorded. Should the program
        // folder take no record, the copy is made all the same: it lives for moments only.
        std::ofstream(record, std::ios::trunc) << copy.string() << '\n';
        out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out >= 0)
            break;
        const int code = errno;
        ::unlink(record.c_str());
        if (code != EEXIST)
            return Failed(error, code);
    }
    if (out < 0)
        return Failed(error, EEXIST);

    const int in = ::open(made.c_str(), O_RDONLY | O_CLOEXEC);
    bool done = in >= 0 && CopyBytes(in, out) && ::fchmod(out, mode) == 0 && ::fsync(out) == 0;
    int code = errno;
    if (in >= 0)
        ::close(in);
    if (::close(out) != 0 && done) {
        done = false;
        code = errno;
    }
    if (done && ::rename(copy.c_str(), target.c_str()) != 0) {
        done = false;
        code = errno;
    }
    if (done) {
        std::string ignored;
        SyncToDisk(folder, ignored);
    } else {
        ::unlink(copy.c_str());
    }
    ::unlink(record.c_str());
    return done || Failed(error, code);
}

std::vector<std::filesystem::path> RemoveUnfinishedCopies(const std::filesystem::path& recordFolder,
                                                          const std::function<bool(long long pid)>& running)
{
    std::error_code ec;
    std::vector<fs::path> records;
    for (fs::directory_iterator it(recordFolder, ec), end; !ec && it != end; it.increment(ec))
        records.push_back(it->path());
    std::vector<fs::path> removed;
    for (const fs::path& record : records) {
        long long pid = 0;
        const std::string tag = TagOfRecord(record.filename().string(), pid);
        if (tag.empty() || running(pid))
            continue;
        std::string named;
        std::getline(std::ifstream(record), named);
        const fs::path copy(named);
        const std::string name = copy.filename().string();
        const std::string ending = "." + tag + kCopySuffix;
        // Only the copy the record's own process would have made is removed.
        if (copy.is_absolute() && name.size() > ending.size() + 1 && name.front() == '.' &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            if (!fs::is_directory(copy.parent_path(), ec))
                continue;
            if (fs::remove(copy, ec))
                removed.push_back(copy);
        }
        fs::remove(record, ec);
    }
    return removed;
}

} // namespace files
