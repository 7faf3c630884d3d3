#pragma once

// Putting a finished file in the place of the user's file: whole or not at all, on the disk
// before it replaces anything, and with nothing of ours left beside the user's file should the
// process be killed meanwhile. Plain C++, so that every writer of every layer does it the
// same way.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace files {

// Flushes what was written to path (a file, or the entries of a folder) to the disk. False
// with the system's reason.
bool SyncToDisk(const std::filesystem::path& path, std::string& error);

// Puts the finished file made (written elsewhere, such as in the program's work folder) in
// place of target: made gets target's permissions (those a new file gets there, 0666 less
// the umask, when target does not exist), reaches the disk, is renamed over target, and the
// folder's entry reaches the disk too. Where the rename cannot cross from made's file system
// to target's, CopyInPlace takes over. target is replaced, never written through: a caller
// that means a symbolic link's file names that file. False with the system's reason; made is
// left for the caller unless it was renamed.
bool PutInPlace(const std::filesystem::path& made, const std::filesystem::path& target,
                const std::filesystem::path& recordFolder, std::string& error);

// The same by copying made into a new file beside target (".<target's name>.<pid>-<n>.part"),
// which reaches the disk and is then renamed over target. For as long as that file exists a
// record of it in recordFolder ("placing-<pid>-<n>") names it, so that a start-up after a run
// that ended meanwhile removes it (RemoveUnfinishedCopies). made stays as it was.
bool CopyInPlace(const std::filesystem::path& made, const std::filesystem::path& target,
                 const std::filesystem::path& recordFolder, std::string& error);

// Removes the copies that processes no longer running (running(pid) false) recorded in
// recordFolder, and their records. A record whose copy's folder cannot be reached now (a
// drive not mounted) stays for a later start-up; a record naming anything but such a copy
// removes nothing but itself. Returns the copies removed.
std::vector<std::filesystem::path> RemoveUnfinishedCopies(const std::filesystem::path& recordFolder,
                                                          const std::function<bool(long long pid)>& running);

} // namespace files
