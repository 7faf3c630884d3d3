#pragma once

#include "numerics/common/GridRunStatus.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

// The gridding routines the interpolation drivers call once per tile. Each reads its
// parameter file and the data file it names from the work folder `folder`, writes its
// output there and returns a status: on failure it names the file and line (or the
// parameter out of range) and no output file is left. None changes the current directory.
// `threads` of 0 estimates on every core; the results are the same for any count.
namespace gis {

using numerics::GridRunFault;
using numerics::GridRunStatus;

// Ordinary kriging: "kt3d.par" -> the output it names ("kt3d.out"), one record per node
// of x, y, z, estimate and kriging variance; -999 in both for a node without estimate.
GridRunStatus DoKrig(const std::filesystem::path& folder, unsigned threads = 0);

// Indicator kriging: "ik3d.par" -> "ik3d.out", one line per node of the order-corrected
// distribution at the cut-offs; -999 for each cut-off of a node without estimate.
GridRunStatus DoIK(const std::filesystem::path& folder, unsigned threads = 0);

// Post-processing of an indicator run: "postik.par" and the tile file it names -> the
// output it names ("postik.out"), one value per node: the mean, the probability of
// exceeding a threshold, or a quantile; -999 for a node without estimate.
GridRunStatus DoPostIK(const std::filesystem::path& folder);

// Inverse distance: "id.par" -> "id.out".
GridRunStatus DoInvDist(const std::filesystem::path& folder, unsigned threads = 0);

// Inverse distance of a map's tiles at once: `writeParameters(t)` writes tile t's "id.par",
// the data file is read once and `estimates[t]` gets tile t's values as its own "id.out"
// would carry them (see varrow::RunInverseDistanceTiles).
GridRunStatus DoInvDistTiles(const std::filesystem::path& folder, std::size_t tiles,
                             const std::function<bool(std::size_t)>& writeParameters,
                             std::vector<std::vector<double>>& estimates, unsigned threads = 0);

// Nearest neighbour: "nn.dat" -> "nn.out".
GridRunStatus DoNearNeighbor(const std::filesystem::path& folder);

}  // namespace gis
