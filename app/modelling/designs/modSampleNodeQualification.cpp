#include "app/modelling/designs/modSampleNodeQualification.h"

#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/modModellingMessages.h"

#include <cmath>

namespace modSampleNodeQualification {

namespace {

double Distance(double dx, double dy, double dz, bool threeDimensional)
{
    return threeDimensional ? std::sqrt(dx * dx + dy * dy + dz * dz) : std::sqrt(dx * dx + dy * dy);
}

// The distance from a node's centre to the nearest sample or new location; 1E+20 when
// there is none.
double NearestDistance(const clsGeospatialParameters& grid, const Node& node, const DesignSamples& data,
                       const NewSamples& found)
{
    const bool threeD = data.DataIsThreeDimensional;
    const double x = CentreX(grid, node.i);
    const double y = CentreY(grid, node.j);
    const double z = threeD ? CentreZ(grid, node.k) : 0;
    double nearest = 1e20;
    for (long s = 1; s <= data.DataCount; ++s) {
        const double d = Distance(x - data.Easting(s), y - data.Northing(s), threeD ? z - data.Depth(s) : 0, threeD);
        if (d < nearest)
            nearest = d;
    }
    for (long s = 1; s <= found.Identified; ++s) {
        const double d = Distance(x - found.Easting(s), y - found.Northing(s), threeD ? z - found.Depth(s) : 0, threeD);
        if (d < nearest)
            nearest = d;
    }
    return nearest;
}

}  // namespace

void NewSamples::Clear()
{
    Identified = 0;
    Easting.Erase();
    Northing.Erase();
    Depth.Erase();
}

void NewSamples::Append(double easting, double northing, double depth)
{
    Easting.Append(easting);
    Northing.Append(northing);
    Depth.Append(depth);
    Identified = qint32(Easting.Count());
}

QString NoQualifyingNodesText()
{
    return QStringLiteral("Given the conditions of the new sampling scheme, there are no qualifying grid points "
                          "available to use as new sample locations.");
}

QString NoMoreQualifyingNodesText(qint32 identified)
{
    return QStringLiteral("Given the conditions of the new sampling scheme, there are no more qualifying grid points "
                          "available to use as new sample locations. There have been ")
        + QString::number(identified) + QStringLiteral(" sample location(s) identified.");
}

qint64 NodeNumber(const clsGeospatialParameters& grid, const Node& node)
{
    return qint64(node.i) + qint64(grid.NumberOfX()) * (node.j - 1)
        + qint64(grid.NumberOfX()) * grid.NumberOfY() * (node.k - 1);
}

double CentreX(const clsGeospatialParameters& grid, qint32 i)
{
    return grid.XBegin() + (i - 1) * grid.XSize() + grid.XSize() / 2;
}

double CentreY(const clsGeospatialParameters& grid, qint32 j)
{
    return grid.yBegin() + (j - 1) * grid.YSize() + grid.YSize() / 2;
}

double CentreZ(const clsGeospatialParameters& grid, qint32 k)
{
    return grid.ZBegin() + (k - 1) * grid.ZSize() + grid.ZSize() / 2;
}

qint32 Layers(const clsGeospatialParameters& grid, bool threeDimensional)
{
    return threeDimensional ? grid.NumberOfZ() : 1;
}

void SetUpBlockInclusion(const clsGeospatialParameters& grid, const DesignSamples& data,
                         const SpatialSelection& selection, runtime::Array1<bool>& blockIncluded,
                         clsErrorReport& report)
{
    if (selection.Active) {
        // The samples' flags go in and come back: the designs read them from the data.
        SampleSet samples{data.DataValue ? *data.DataValue : runtime::Array1<double>(), *data.DataEasting,
                          *data.DataNorthing, *data.DataDepth, data.DataIsThreeDimensional,
                          std::move(*data.DataIsIncluded)};
        modInterpolationInclusion::ConfigureSpatialInclusions(
            NewSamplePictureContent, data.DataCount, *selection.LevelBoundaryCounts, *selection.DepthLevels, grid,
            nullptr, *selection.LineCounts, *selection.Lines, samples, blockIncluded, report);
        *data.DataIsIncluded = std::move(samples.Included);
        return;
    }
    blockIncluded.ReDim(1, qint64(grid.NumberOfX()) * grid.NumberOfY() * grid.NumberOfZ());
    for (bool& flag : blockIncluded)
        flag = true;
}

void IdentifyQualifyingSampleNodes(const clsGeospatialParameters& grid, const runtime::Array1<bool>& blockIncluded,
                                   qint32& count, runtime::Array1<bool>& qualifying, const DesignSamples& data,
                                   const Separation& separation, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("IdentifyQualifyingSampleNodes"), [&] {
        const bool threeD = data.DataIsThreeDimensional;
        // Counted as the flags are set, so that nodes the visit does not reach (layers
        // beyond the first of two-dimensional data) never count as qualifying.
        count = 0;
        qualifying.ReDim(1, blockIncluded.UBound());
        for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
            for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                    const qint64 n = NodeNumber(grid, {i, j, k});
                    qualifying(n) = blockIncluded(n);
                    if (!qualifying(n) || !separation.SeparateNewSamples) {
                        count += qualifying(n) ? 1 : 0;
                        continue;
                    }
                    const double x = CentreX(grid, i), y = CentreY(grid, j), z = threeD ? CentreZ(grid, k) : 0;
                    for (long s = 1; s <= data.DataCount; ++s) {
                        if (!data.Counts(s))
                            continue;
                        const double d = Distance(x - data.Easting(s), y - data.Northing(s),
                                                  threeD ? z - data.Depth(s) : 0, threeD);
                        if (d < separation.NewSampleSeparationDistance) {
                            qualifying(n) = false;
                            break;
                        }
                    }
                    count += qualifying(n) ? 1 : 0;
                }
    });
}

void IdentifyNewlyDisqualifiedNodes(const clsGeospatialParameters& grid, bool threeDimensional,
                                    runtime::Array1<bool>& qualifying, double easting, double northing, double depth,
                                    double separationDistance, qint32& count, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("IdentifyNewlyDisqualifiedNodes"), [&] {
        for (qint32 k = 1; k <= Layers(grid, threeDimensional); ++k)
            for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                    const qint64 n = NodeNumber(grid, {i, j, k});
                    if (!qualifying(n))
                        continue;
                    const double dx = CentreX(grid, i) - easting;
                    const double dy = CentreY(grid, j) - northing;
                    const double dz = threeDimensional ? CentreZ(grid, k) - depth : 0;
                    const double horizontal = std::sqrt(dx * dx + dy * dy);
                    if (Distance(dx, dy, dz, threeDimensional) < separationDistance || horizontal == 0) {
                        qualifying(n) = false;
                        --count;
                    }
                }
    });
}

void AppendNodeCentre(const clsGeospatialParameters& grid, const Node& node, bool threeDimensional, NewSamples& found)
{
    found.Append(CentreX(grid, node.i), CentreY(grid, node.j), threeDimensional ? CentreZ(grid, node.k) : 0);
}

bool DisqualifyAroundLastSample(const clsGeospatialParameters& grid, bool threeDimensional,
                                runtime::Array1<bool>& qualifying, double separationDistance, qint32& count,
                                bool moreWanted, const NewSamples& found, clsErrorReport& report)
{
    const long last = found.Identified;
    IdentifyNewlyDisqualifiedNodes(grid, threeDimensional, qualifying, found.Easting(last), found.Northing(last),
                                   found.Depth(last), separationDistance, count, report);
    if (report.ErrorID() != 0)
        return false;
    if (moreWanted && count <= 0) {
        modModellingMessages::ShowMessage(NoMoreQualifyingNodesText(found.Identified));
        return false;
    }
    return true;
}

Node BreakTieBetweenSampleNodes(const clsGeospatialParameters& grid, const Node& best, const Node& candidate,
                                const DesignSamples& data, const NewSamples& found)
{
    return NearestDistance(grid, best, data, found) > NearestDistance(grid, candidate, data, found) ? candidate : best;
}

}  // namespace modSampleNodeQualification
