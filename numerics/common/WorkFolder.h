#pragma once

#include "numerics/common/GridRunStatus.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The rules every gridding routine applies to what its parameter files name: files inside
// the work folder only, and grids of a size a run can finish.
namespace numerics {

// The most nodes one tile may hold. The drivers cut a map into tiles far below this, so a
// larger count can only come from a damaged file, and a run over it would not end.
inline constexpr std::int64_t kMaxGridNodes = 100'000'000;

// A name of a file inside the work folder: nothing that could reach outside it.
inline bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos
           && name.find('\0') == std::string_view::npos;
}

// The path of the file `name` in `folder`, or a failure naming it when the name is not a
// plain file name.
inline GridRunStatus pathInFolder(const std::filesystem::path& folder, const std::string& name,
                                  std::filesystem::path& path)
{
    if (!isPlainFileName(name))
        return gridRunFailure(GridRunFault::BadValue, name, 0,
                              "the file must be named without a folder, inside the work folder");
    path = folder / name;
    return {};
}

// As pathInFolder, for a file to be read: a name that is a folder fails here, as reading a
// folder through a stream fails late and in ways that differ between readers.
inline GridRunStatus inputInFolder(const std::filesystem::path& folder, const std::string& name,
                                   std::filesystem::path& path)
{
    if (GridRunStatus status = pathInFolder(folder, name, path); !status.ok())
        return status;
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return gridRunFailure(GridRunFault::CannotOpen, name, 0, "this is a folder, not a file");
    return {};
}

// True when a grid of nx × ny × nz nodes (none negative) holds at most kMaxGridNodes; the
// product is never formed where it could overflow.
inline bool isGridWithinBound(std::int64_t nx, std::int64_t ny, std::int64_t nz)
{
    if (nx < 0 || ny < 0 || nz < 0)
        return false;
    if (nx == 0 || ny == 0 || nz == 0)
        return true;
    return nx <= kMaxGridNodes && ny <= kMaxGridNodes / nx && nz <= kMaxGridNodes / (nx * ny);
}

inline std::string gridTooLargeMessage()
{
    return "the grid has more than " + std::to_string(kMaxGridNodes) + " nodes";
}

// The failure for an exception that escaped a run: the last guard of an entry point, so no
// input ends the process.
inline GridRunStatus unexpectedFailure(const std::string& file, std::exception_ptr failure)
{
    std::string cause = "the run stopped on an unexpected fault";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        cause += ": ";
        cause += e.what();
    } catch (...) {
    }
    return gridRunFailure(GridRunFault::CannotOpen, file, 0, cause);
}

}  // namespace numerics
