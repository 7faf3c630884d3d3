#include "app/modelling/designs/modAdaptiveFillDesign.h"

#include "app/modelling/modModellingMessages.h"

#include <cmath>

namespace modAdaptiveFillDesign {

using namespace modSampleNodeQualification;

namespace {

// The gap of a node: its distance to the nearest counted sample or new sample; 1E+20 when
// there is nothing to measure against.
double Gap(double x, double y, double z, const DesignSamples& data, const NewSamples& found)
{
    const bool threeD = data.DataIsThreeDimensional;
    double gap = 1e20;
    auto consider = [&](double e, double n, double d) {
        const double dx = x - e, dy = y - n, dz = threeD ? z - d : 0;
        gap = std::min(gap, std::sqrt(dx * dx + dy * dy + dz * dz));
    };
    for (long s = 1; s <= data.DataCount; ++s)
        if (data.Counts(s))
            consider(data.Easting(s), data.Northing(s), threeD ? data.Depth(s) : 0);
    for (long s = 1; s <= found.Identified; ++s)
        consider(found.Easting(s), found.Northing(s), found.Depth(s));
    return gap;
}

}  // namespace

void CalculateAdaptiveFillSampleLocations(qint32 requested, const clsGeospatialParameters& grid,
                                          const DesignSamples& data, const Separation& separation,
                                          const SpatialSelection& selection, NewSamples& found,
                                          clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("CalculateAdaptiveFillSampleLocations"), [&] {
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
        for (qint32 p = 1; p <= requested; ++p) {
            double best = -1e20;
            Node chosen;
            for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
                for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                    for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                        const qint64 n = NodeNumber(grid, {i, j, k});
                        if (!qualifying(n) || !included(n))
                            continue;
                        const double gap = Gap(CentreX(grid, i), CentreY(grid, j), threeD ? CentreZ(grid, k) : 0,
                                               data, found);
                        if (gap > best) {
                            best = gap;
                            chosen = {i, j, k};
                        }
                    }
            AppendNodeCentre(grid, chosen, threeD, found);
            if (!DisqualifyAroundLastSample(grid, threeD, qualifying, separation.NewSampleSeparationDistance, count,
                                            p < requested, found, report))
                return;
        }
    });
}

}  // namespace modAdaptiveFillDesign
