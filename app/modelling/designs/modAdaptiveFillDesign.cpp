/*
 * Places samples greedily: each round scans the whole grid for the qualifying node with the widest
 * gap, adds its centre to found and strikes out the nodes too close to it. The rounds share the
 * qualifying flags, the running count and found, so a round has to finish its disqualifying before
 * the next scan starts. Block inclusion is settled first because the qualifying flags are derived
 * from it.
 */
#include "app/modelling/designs/modAdaptiveFillDesign.h"

#include "app/modelling/modModellingMessages.h"

namespace modAdaptiveFillDesign {

using namespace modSampleNodeQualification;

void CalculateAdaptiveFillSampleLocations(qint32 requested, const clsGeospatialParameters& grid,
                                          const DesignSamples& data, const Separation& separation,
                                          const SpatialSelection& selection, NewSamples& found,
                                          clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateAdaptiveFillSampleLocations"), [&] {
        // Emptied before any step that can fail, so an early return cannot leave an earlier run's
        // samples in found.
        found.Clear();
        const bool threeD = data.DataIsThreeDimensional;
        runtime::Array1<bool> included;
        SetUpBlockInclusion(grid, data, selection, included, report);
        if (report.ErrorID() != 0)
            return;
        runtime::Array1<bool> qualifying;
        qint32 count = 0;
        IdentifyQualifyingSampleNodes(grid, included, count, qualifying, data, separation, report);
        if (report.ErrorID() != 0)
            return;
        if (count <= 0) {
            modModellingMessages::ShowMessage(NoMoreQualifyingNodesText(found.Identified));
            return;
        }
        // A node's gap: its distance to the nearest counted sample or new sample.
        NearestSampleDistances gaps(grid, data, found, true);
        for (qint32 p = 1; p <= requested; ++p) {
            // Lower than any distance, so the first qualifying node is taken whatever its gap.
            double best = -1e20;
            Node chosen;
            for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
                for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                    for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                        const qint64 n = NodeNumber(grid, {i, j, k});
                        if (!qualifying(n) || !included(n))
                            continue;
                        const double gap = gaps.Of({i, j, k});
                        if (gap > best) {
                            best = gap;
                            chosen = {i, j, k};
                        }
                    }
            AppendNodeCentre(grid, chosen, threeD, found);
            // A false return ends the design with the samples placed so far; the next scan counts
            // on a node being left, since chosen is used without a check.
            if (!DisqualifyAroundLastSample(grid, threeD, qualifying, separation.NewSampleSeparationDistance, count,
                                            p < requested, found, report))
                return;
        }
    });
}

}  // namespace modAdaptiveFillDesign
