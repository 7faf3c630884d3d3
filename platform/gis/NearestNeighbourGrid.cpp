/*
 * Reads and writes the small grid file of the nearest-neighbour library, grouping values by kind
 * (origins, spacings, counts) with x, y, z on each line, rather than one line per axis.
 */
#include "platform/gis/NearestNeighbourGrid.h"

namespace gis {

namespace {

constexpr const char* kGridFile = "nn.dat";

}  // namespace

GridRunStatus ReadNearestNeighbourGrid(const std::filesystem::path& folder, NearestNeighbourGrid& g)
{
    ParameterFile f(folder, kGridFile);
    // Bound by reference, so the reads below store straight into `g`.
    auto& [x, y, z] = g.grid.axes;
    const bool read = f.read({&x.first, &y.first, &z.first}) && f.read({&x.spacing, &y.spacing, &z.spacing})
                      && f.read({&x.count, &y.count, &z.count}) && f.read({&g.sampleCount});
    return read ? GridRunStatus{} : f.status();
}

GridRunStatus WriteNearestNeighbourGrid(const std::filesystem::path& folder, const NearestNeighbourGrid& g)
{
    const auto& [x, y, z] = g.grid.axes;
    ExchangeText text;
    text.line(x.first, y.first, z.first).line(x.spacing, y.spacing, z.spacing).line(x.count, y.count, z.count)
        .line(g.sampleCount);
    return WriteExchangeFile(folder, kGridFile, text.text());
}

}  // namespace gis
