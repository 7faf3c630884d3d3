#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numerics {

enum class WholeFile { Read, CannotOpen, CannotRead };

// The whole of a file in `bytes`, read at once.
inline WholeFile ReadWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return WholeFile::CannotOpen;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0)
            bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(file);
    }
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? WholeFile::CannotRead : WholeFile::Read;
}

// A stream over bytes held elsewhere, for the readers that take a stream: the bytes must
// outlive it.
class MemoryInput : private std::streambuf, public std::istream {
public:
    explicit MemoryInput(std::string_view bytes) : std::istream(static_cast<std::streambuf*>(this))
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// True when the file at path holds exactly `bytes`, read piece by piece into one buffer and
// compared as it comes; false as soon as a piece differs, and when the file cannot be read.
inline bool FileHolds(const std::filesystem::path& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    // Not on the stack: a routine may run on a thread whose stack is small.
    thread_local std::vector<char> buffer(std::size_t(1) << 18);
    std::size_t compared = 0;
    bool same = true;
    std::size_t got = 0;
    while (same && (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
        same = compared + got <= bytes.size() && std::memcmp(buffer.data(), bytes.data() + compared, got) == 0;
        compared += got;
    }
    same = same && std::ferror(file) == 0 && compared == bytes.size();
    std::fclose(file);
    return same;
}

// The last data file a routine read, with what it built from it. The drivers run a routine
// once per tile of a grid, every run on the same data file: a run that finds the very bytes
// of the last file, read the same way, takes over what was built from them instead of
// parsing and ordering every datum again, which would make the tiles together cost the
// square of the data. The bytes themselves are compared, not a date or a size, as the
// drivers rewrite the file between runs within the clock's resolution. Only the last file
// is kept.
template <class Reading, class Built>
class KeptDataFile {
public:
    // What was built from `bytes` read as `reading`; null when something else is kept.
    std::shared_ptr<const Built> find(const std::string& bytes, const Reading& reading) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (built_ && reading_ == reading && bytes_ == bytes)
            return built_;
        return nullptr;
    }

    // The same for the file at path, compared with the kept bytes where it lies, without reading
    // it into memory of its own: a run on every tile of a large grid would otherwise copy the
    // whole data file twice for each tile. Null when the file cannot be read or differs.
    std::shared_ptr<const Built> find(const std::filesystem::path& path, const Reading& reading) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (built_ && reading_ == reading && FileHolds(path, bytes_))
            return built_;
        return nullptr;
    }

    void keep(std::string bytes, Reading reading, std::shared_ptr<const Built> built)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        bytes_ = std::move(bytes);
        reading_ = std::move(reading);
        built_ = std::move(built);
    }

private:
    mutable std::mutex mutex_;
    std::string bytes_;
    Reading reading_{};
    std::shared_ptr<const Built> built_;
};

}  // namespace numerics
