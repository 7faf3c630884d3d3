#pragma once

// What tells one state of a file from the next: another program that writes the file, or puts
// another file in its place, changes at least one of these. Plain C++, so that whoever reads a
// file it will later replace notes it the same way.

#include <cstdint>
#include <filesystem>

namespace files {

struct FileState {
    bool Exists = false;
    std::uintmax_t Size = 0;
    std::int64_t ModifiedNs = 0;  // the last modification, in nanoseconds since the epoch
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;      // a file renamed over the path has another
    // SQLite's file change counter (bytes 24 to 27 of a database's header, big-endian), which
    // every writer of a database in a plain journal's mode raises; 0 for any other file. It
    // tells a write that left the size and a coarse modification time as they were.
    std::uint32_t ChangeCounter = 0;

    friend bool operator==(const FileState&, const FileState&) = default;
};

// The state of the file at path now (after symbolic links); Exists false where there is none.
FileState StateOf(const std::filesystem::path& path);

} // namespace files
