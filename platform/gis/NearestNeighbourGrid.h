#pragma once

#include "platform/gis/ExchangeFiles.h"

#include <cstdint>
#include <filesystem>

namespace gis {

// What "nn.dat" gives the nearest-neighbour library: the grid's lower edges, its block
// sizes and its block counts, one line each (so `first` of an axis is an edge here, not a
// block centre), then the number of samples in the data file.
struct NearestNeighbourGrid {
    NodeGrid grid;
    std::int32_t sampleCount = 0;
};

GridRunStatus ReadNearestNeighbourGrid(const std::filesystem::path& folder, NearestNeighbourGrid& g);

GridRunStatus WriteNearestNeighbourGrid(const std::filesystem::path& folder, const NearestNeighbourGrid& g);

}  // namespace gis
