#pragma once

#include <string>
#include <utility>

namespace numerics {

// What stopped a gridding run. The routines never end the process: a file they cannot
// read or write, or a grid they cannot lay out, comes back as one of these.
enum class GridRunFault {
    None,
    CannotOpen,   // the file is missing or cannot be opened
    BadValue,     // a value is not a number of the kind wanted, or out of its range
    EndOfFile,    // the file ended before all values wanted were read
    BadGrid,      // an axis with no nodes, a node spacing of 0, or a negative count
    CannotWrite,  // an output file could not be created or written
    OutOfMemory,  // the data do not fit into memory
};

struct GridRunStatus {
    GridRunFault fault = GridRunFault::None;
    std::string file;     // the file concerned, as it was named (e.g. "id.par")
    int line = 0;         // its line, counted from 1; 0 when no line applies
    std::string message;  // a readable account for an error trail

    bool ok() const { return fault == GridRunFault::None; }
};

// Builds a failure; the message names the file and, when known, the line.
inline GridRunStatus gridRunFailure(GridRunFault fault, std::string file, int line, const std::string& what)
{
    GridRunStatus status;
    status.fault = fault;
    status.message = "\"" + file + "\"";
    if (line > 0)
        status.message += ", line " + std::to_string(line);
    status.message += ": " + what;
    status.file = std::move(file);
    status.line = line;
    return status;
}

}  // namespace numerics
