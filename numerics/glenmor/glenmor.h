#pragma once

#include "numerics/common/GridRunStatus.h"
#include "numerics/common/NumericsExport.h"

#include <filesystem>

// Nearest-neighbour gridding over exchange files: reads the grid from "nn.dat" and the
// data from "temp.dat" and writes the value of the datum nearest each block centre to
// "nn.out", one line per block.
namespace glenmor {

using numerics::GridRunFault;
using numerics::GridRunStatus;

// Runs on the files of `folder`, on `threads` threads (every core for 0); the output is the
// same for any number. Nothing is written when a file cannot be read; the status then
// names the file and line.
NUMERICS_EXPORT GridRunStatus RunNearNeighbor(const std::filesystem::path& folder, unsigned threads = 0);

}  // namespace glenmor

// The exported form: the files of the current directory, no status.
extern "C" NUMERICS_EXPORT void NearNeighborInterp();
