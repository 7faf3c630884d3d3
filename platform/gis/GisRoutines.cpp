/*
 * Gives the interpolation drivers one set of entry points and forwards each call to the module
 * that does the work, passing its status back unchanged. No state is kept between calls; what one
 * routine leaves for another lies in the work folder. DoPostIK depends on this, since it works on
 * the tile file of an indicator run, which must therefore have finished first.
 */
#include "platform/gis/GisRoutines.h"

#include "numerics/glenmor/glenmor.h"
#include "numerics/varrow/varrow.h"
#include "platform/gis/IndicatorKrigingRun.h"
#include "platform/gis/OrdinaryKrigingRun.h"
#include "platform/gis/PostProcessingRun.h"

namespace gis {

GridRunStatus DoKrig(const std::filesystem::path& folder, unsigned threads)
{
    return RunOrdinaryKriging(folder, threads);
}

GridRunStatus DoIK(const std::filesystem::path& folder, unsigned threads)
{
    return RunIndicatorKriging(folder, threads);
}

GridRunStatus DoPostIK(const std::filesystem::path& folder)
{
    return RunPostProcessing(folder);
}

GridRunStatus DoInvDist(const std::filesystem::path& folder, unsigned threads)
{
    return varrow::RunInverseDistance(folder, threads);
}

GridRunStatus DoInvDistTiles(const std::filesystem::path& folder, std::size_t tiles,
                             const std::function<bool(std::size_t)>& writeParameters,
                             std::vector<std::vector<double>>& estimates, unsigned threads)
{
    return varrow::RunInverseDistanceTiles(folder, tiles, writeParameters, estimates, threads);
}

GridRunStatus DoNearNeighbor(const std::filesystem::path& folder)
{
    return glenmor::RunNearNeighbor(folder);
}

}  // namespace gis
