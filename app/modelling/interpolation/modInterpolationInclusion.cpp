/*
 * Turns the polygon lines of each level into two masks, one flag per sample and one per grid
 * block, and copies the flagged samples into compact arrays. ConfigureSpatialInclusions sizes both
 * masks and lets the picture content decide which of them are computed. Samples are tested one by
 * one against the polygons of a level, while blocks are tested a whole row at a time along a scan
 * line. The extraction functions read the samples' inclusion flags, so those must be filled
 * beforehand.
 */
#include "app/modelling/interpolation/modInterpolationInclusion.h"

#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/geometry/modPolygonalCode.h"

#include <algorithm>
#include <limits>

namespace modInterpolationInclusion {

namespace {

bool IsOneOf(qint32 code, std::initializer_list<qint32> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Takes the northing before the easting, as PointIsInsidePolygon does. The lines of the level are
// extracted afresh on each call, so the cost grows with the number of samples tested.
bool InsideLevel(qint32 level, double northing, double easting, const runtime::Array1<qint32>& lineCounts,
                 const modPolygonalCode::PolygonLineArray& lines)
{
    modPolygonalCode::LevelLines levelLines;
    const qint32 count = lineCounts(level);
    modPolygonalCode::ExtractPolygonLinesOfLevel(level, count, lines, levelLines);
    return modPolygonalCode::PointIsInsidePolygon(northing, easting, count, levelLines);
}

}  // namespace

// Codes 1, 18, 19, 20 and 32 compute this mask alone, and 27 to 31 only the block mask; the other
// codes in the two lists compute both. A new code has to be placed in each list on its own.
bool ComputesSampleMask(qint32 pictureContent)
{
    return IsOneOf(pictureContent, {1, 7, 8, 9, 10, 12, 13, 14, 17, 18, 19, 20, 23, 24, 25, 26, 32, 33});
}

bool ComputesBlockMask(qint32 pictureContent)
{
    return IsOneOf(pictureContent, {7, 8, 9, 10, 12, 13, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33});
}

bool UsesDepthDataLevels(qint32 pictureContent)
{
    return IsOneOf(pictureContent, {1, 5, 18, 19, 20, 32});
}

void ConfigureSpatialInclusions(qint32 pictureContent, qint32 n, const runtime::Array1<qint32>& levelBoundaryCounts,
                                const runtime::Array1<double>& depthLevels, const clsGeospatialParameters& grid,
                                const clsGeospatialParameters* professionalJudgmentGrid,
                                const runtime::Array1<qint32>& lineCounts,
                                const modPolygonalCode::PolygonLineArray& lines, SampleSet& samples,
                                runtime::Array1<bool>& blockMask, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("ConfigureSpatialInclusions"), [&] {
        const clsGeospatialParameters& g = professionalJudgmentGrid ? *professionalJudgmentGrid : grid;
        // The cast widens the product before it is formed: 2000 x 2000 x 1000 blocks are
        // 4,000,000,000, more than a 32-bit integer holds.
        blockMask.ReDim(1, qint64(g.NumberOfX()) * g.NumberOfY() * g.NumberOfZ());
        samples.Included.ReDim(1, n);
        if (ComputesSampleMask(pictureContent)) {
            DetermineDataInclusion(n, samples.Eastings, samples.Northings, samples.Depths, samples.ThreeDimensional,
                                   pictureContent, samples.Included, levelBoundaryCounts, depthLevels, lineCounts,
                                   lines, g, report);
            // A fault in the sample mask ends the step here, which leaves the block mask all
            // false.
            if (report.ErrorID() != 0)
                return;
        }
        if (ComputesBlockMask(pictureContent))
            DetermineBlocksInsidePolygons(g.NumberOfX(), g.XSize(), g.XBegin(), g.NumberOfY(), g.YSize(), g.yBegin(),
                                          g.NumberOfZ(), g.ZSize(), g.ZBegin(), blockMask, lineCounts, lines);
    });
}

void DetermineDataInclusion(qint32 n, const runtime::Array1<double>& eastings, const runtime::Array1<double>& northings,
                            const runtime::Array1<double>& depths, bool threeDimensional, qint32 pictureContent,
                            runtime::Array1<bool>& sampleMask, const runtime::Array1<qint32>& levelBoundaryCounts,
                            const runtime::Array1<double>& depthLevels, const runtime::Array1<qint32>& lineCounts,
                            const modPolygonalCode::PolygonLineArray& lines, const clsGeospatialParameters& grid,
                            clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("DetermineDataInclusion"), [&] {
        const bool byDataLevels = UsesDepthDataLevels(pictureContent);
        for (qint32 i = 1; i <= n; ++i) {
            sampleMask(i) = false;
            if (!threeDimensional) {
                // Two-dimensional samples have no depth to choose a level by, so the depths array
                // is not read for them.
                sampleMask(i) = InsideLevel(1, northings(i), eastings(i), lineCounts, lines);
                continue;
            }
            const double depth = depths(i);
            // Boundaries enclose one level fewer than their number: 4 depth boundaries make 3
            // levels.
            const qint32 levels = byDataLevels ? levelBoundaryCounts(2) - 1 : grid.NumberOfZ();
            for (qint32 o = 1; o <= levels; ++o) {
                // With ZBegin 0 and ZSize 5, layer 2 runs from 5 to 10.
                const double top = byDataLevels ? depthLevels(o) : grid.ZBegin() + (o - 1) * grid.ZSize();
                const double bottom = byDataLevels ? depthLevels(o + 1) : grid.ZBegin() + o * grid.ZSize();
                // The cheap depth test comes first and spares the polygon work for the other
                // levels. As both ends count, a depth of 5 between layers 0 to 5 and 5 to 10 is
                // tried in the first and, if its polygons do not hold the point, in the second as
                // well.
                if (top <= depth && depth <= bottom && InsideLevel(o, northings(i), eastings(i), lineCounts, lines)) {
                    sampleMask(i) = true;
                    break;
                }
            }
        }
    });
}

void DetermineBlocksInsidePolygons(qint32 numberOfX, double xSize, double xBegin, qint32 numberOfY, double ySize,
                                   double yBegin, qint32 numberOfZ, double, double, runtime::Array1<bool>& blockMask,
                                   const runtime::Array1<qint32>& lineCounts,
                                   const modPolygonalCode::PolygonLineArray& lines)
{
    // Sized and cleared here too, so a direct caller need not prepare the mask; the loops below
    // only ever set flags to true.
    blockMask.ReDim(1, qint64(numberOfX) * numberOfY * numberOfZ);
    for (qint32 k = 1; k <= numberOfZ; ++k) {
        const qint32 count = lineCounts(k);
        if (count < 1)
            continue;
        modPolygonalCode::LevelLines levelLines;
        modPolygonalCode::ExtractPolygonLinesOfLevel(k, count, lines, levelLines);
        for (qint32 j = 1; j <= numberOfY; ++j) {
            // The row's centre line: yBegin 100, ySize 10 and j = 3 give 100 + 20 + 5 = 125.
            const double y = yBegin + (j - 1) * ySize + ySize / 2;
            const auto stretches = modPolygonalCode::InsideStretchesOfScanLine(y, count, levelLines);
            // Columns run east with a positive block size: one pass over the row, carrying
            // the farthest end of the stretches begun so far.
            std::size_t next = 0;
            // Minus infinity keeps every block outside until a first stretch has begun.
            double reach = -std::numeric_limits<double>::infinity();
            for (qint32 i = 1; i <= numberOfX; ++i) {
                const double x = xBegin + (i - 1) * xSize + xSize / 2;
                bool inside = false;
                if (xSize > 0) {
                    // The loop stops at the first stretch that starts beyond x, so it needs the
                    // stretches in ascending order of their start. The maximum matters when one
                    // lies within another: with 0 to 10 and 2 to 4, a centre at 6 is still inside
                    // because the reach stays 10, and one at 12 is outside.
                    while (next < stretches.size() && stretches[next].from <= x)
                        reach = std::max(reach, stretches[next++].to);
                    inside = reach >= x;
                } else {
                    // With a size of zero or below the centres do not move east, so the carried
                    // reach would not hold; each centre is compared with all stretches instead.
                    inside = std::any_of(stretches.begin(), stretches.end(),
                                         [x](const auto& s) { return s.from <= x && x <= s.to; });
                }
                if (inside)
                    blockMask(modInterpolationRuns::NodeNumber(i, j, k, numberOfX, numberOfY)) = true;
            }
        }
    }
}

void ExtractIncludedPoints(qint32 n, const runtime::Array1<bool>& detected, const SampleSet& samples,
                           SampleSet& included, qint32& outCount, runtime::Array1<bool>& outDetected,
                           qint32& nondetectCount)
{
    // The targets are cleared before the samples are read, so `included` must not be the same
    // object as `samples`, nor outDetected the same array as detected.
    included.Eastings.Erase();
    included.Northings.Erase();
    included.Depths.Erase();
    included.Values.Erase();
    included.ThreeDimensional = samples.ThreeDimensional;
    outDetected.Erase();
    outCount = 0;
    // All arrays are appended to in the same turn, which keeps their numbering parallel: flags
    // false, true, true put sample 2 at element 1 and sample 3 at element 2. With no flag set they
    // stay erased and the count is 0.
    for (qint32 i = 1; i <= n; ++i) {
        if (!samples.Included(i))
            continue;
        included.Eastings.Append(samples.Eastings(i));
        included.Northings.Append(samples.Northings(i));
        if (samples.ThreeDimensional)
            included.Depths.Append(samples.Depths(i));
        included.Values.Append(samples.Values(i));
        outDetected.Append(detected(i));
        if (!detected(i))
            ++nondetectCount;
        ++outCount;
    }
}

void ProduceGlobalArraysOfIncludedPoints(const runtime::Array1<double>& dataEasting,
                                         const runtime::Array1<double>& dataNorthing,
                                         const runtime::Array1<double>& dataDepth,
                                         const runtime::Array1<double>& postedDataValues,
                                         const runtime::Array1<bool>& dataIsDetected,
                                         const runtime::Array1<bool>& dataIsIncluded, bool dataHaveDepth,
                                         IncludedPointArrays& included)
{
    // The members are filled by position, values first, so the order here differs from that of the
    // parameters and must follow the declaration of SampleSet.
    const SampleSet samples{postedDataValues, dataEasting, dataNorthing, dataDepth, dataHaveDepth, dataIsIncluded};
    SampleSet copied;
    ExtractIncludedPoints(qint32(dataEasting.UBound()), dataIsDetected, samples, copied, included.IncludedDataCount,
                          included.IncludedDataIsDetected, included.IncludedNondetectCount);
    included.IncludedDataEasting = std::move(copied.Eastings);
    included.IncludedDataNorthing = std::move(copied.Northings);
    // Moved for two-dimensional data as well; the copy is then empty, so depths of an earlier call
    // do not linger.
    included.IncludedDataDepth = std::move(copied.Depths);
    included.IncludedDataValue = std::move(copied.Values);
}

}  // namespace modInterpolationInclusion
