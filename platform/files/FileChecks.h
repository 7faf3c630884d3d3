#pragma once

// Checks on a path the program is about to read although nobody chose it just now: the
// paths a workspace names (its GIS layers, its reports) may by now name anything. Plain C++,
// so the file readers of every layer can ask the same question the same way.

#include <filesystem>
#include <string>

namespace files {

// Whether path names a regular file (after symbolic links) that this process may open for
// reading. Never waits: a named pipe or a device is not a regular file and is not opened as
// one, so a read that follows cannot block for good.
bool IsReadableRegularFile(const std::filesystem::path& path);

// Whether the two paths name the same existing file, however each is spelt (another folder
// spelling, a symbolic link, a hard link).
bool AreSameFile(const std::filesystem::path& first, const std::filesystem::path& second);

// Why a reference database the user named cannot be opened for reading, as the message the
// set-up wizards show; empty when it can. Never waits on a pipe or a device.
std::string ReferenceFileProblem(const std::string& path);

} // namespace files
