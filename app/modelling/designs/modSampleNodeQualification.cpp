/*
 * Decides which grid nodes may take a new sample and measures how far nodes lie from existing and
 * newly found samples. A design first sets up the block inclusion, then marks the qualifying
 * nodes, and after each sample it finds removes the nodes around it; the flags and their count are
 * carried from step to step and must stay in agreement. Distances come from a tree over the fixed
 * samples, searched by squares, while new locations are few and are scanned directly. Nodes,
 * samples and found locations are numbered from 1, whereas the point columns behind the tree count
 * from 0.
 */
#include "app/modelling/designs/modSampleNodeQualification.h"

#include "app/modelling/interpolation/modInterpolationInclusion.h"
#include "app/modelling/modModellingMessages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace modSampleNodeQualification {

namespace {

// In two dimensions dz is ignored altogether, so whatever a caller passes for it has no effect.
double Distance(double dx, double dy, double dz, bool threeDimensional)
{
    return threeDimensional ? std::sqrt(dx * dx + dy * dy + dz * dz) : std::sqrt(dx * dx + dy * dy);
}

// The smallest squared distance from (x, y, z) to the points from .. to - 1, +infinity when
// there is none; NaNs never win. Squares are summed as Distance sums them, and the root of
// the smallest square is the smallest of the roots, a root being monotone: so comparing or
// taking the root of this gives what measuring every distance would.
double NearestSquare(double x, double y, double z, bool threeD, const PointColumns& p, std::size_t from,
                     std::size_t to)
{
    // Stays infinite for an empty range, which callers read as "nothing near". The range is
    // counted from 0 and leaves out its end.
    double nearest = std::numeric_limits<double>::infinity();
    if (threeD) {
        for (std::size_t s = from; s < to; ++s) {
            const double dx = x - p.X[s], dy = y - p.Y[s], dz = z - p.Z[s];
            const double square = dx * dx + dy * dy + dz * dz;
            // A comparison with NaN is false, so such a square leaves the current best in place;
            // swapping the operands and results would let it in.
            nearest = square < nearest ? square : nearest;
        }
    } else {
        for (std::size_t s = from; s < to; ++s) {
            const double dx = x - p.X[s], dy = y - p.Y[s];
            const double square = dx * dx + dy * dy;
            nearest = square < nearest ? square : nearest;
        }
    }
    return nearest;
}

// The samples that count as data, or with countedOnly false every sample.
PointColumns SamplesOf(const DesignSamples& data, bool countedOnly)
{
    const bool threeD = data.DataIsThreeDimensional;
    PointColumns points;
    // Samples are numbered from 1. Depth is not read for two-dimensional data and is stored as 0,
    // a finite number, so the tree does not drop the point for it.
    for (long s = 1; s <= data.DataCount; ++s)
        if (!countedOnly || data.Counts(s))
            points.Add(data.Easting(s), data.Northing(s), threeD ? data.Depth(s) : 0);
    return points;
}

// How far c lies outside [low, high], formed as a point's offset is: for a point at or above
// low, its offset from c is at least low - c after rounding too, and so is its square.
double GapTo(double c, double low, double high)
{
    // For the span 10 to 20, a coordinate of 7 gives 3, one of 24 gives 4 and one of 15 gives 0.
    return c < low ? low - c : (c > high ? c - high : 0.0);
}

}  // namespace

// Builds the tree over point indices and then keeps its own copy of the coordinates, so the
// columns passed in are not needed afterwards.
NearestPointTree::NearestPointTree(const PointColumns& points, bool threeDimensional) : threeD_(threeDimensional)
{
    // A point with a coordinate that is not a finite number is at no finite distance, so it
    // never wins.
    std::vector<std::uint32_t> order;
    for (std::size_t i = 0; i < points.Size(); ++i)
        if (std::isfinite(points.X[i]) && std::isfinite(points.Y[i]) && std::isfinite(points.Z[i]))
            order.push_back(std::uint32_t(i));
    const PointColumns* p = &points;
    numerics::BuildKdTree(
        order, 8, [p](std::uint32_t i, int axis) { return axis == 0 ? p->X[i] : axis == 1 ? p->Y[i] : p->Z[i]; },
        nodes_);
    // Copied in the sequence of order after the build, because the begin and end of a leaf are
    // positions in points_ and not the original indices.
    for (const std::uint32_t i : order)
        points_.Add(points.X[i], points.Y[i], points.Z[i]);
}

// Returns the square, not the distance, and infinity when the tree holds no points; callers take
// the root themselves.
double NearestPointTree::NearestSquare(double x, double y, double z) const
{
    double best = std::numeric_limits<double>::infinity();
    if (nodes_.empty())
        return best;
    // No point in a box lies nearer than its gaps summed as a point's square is, so a box at
    // the best square or beyond holds nothing nearer.
    const auto bound = [&](const numerics::KdTreeNode& node) {
        // In two dimensions, a point at (7, 14) and a box spanning 10 to 20 by 0 to 10 have gaps 3
        // and 4, so the bound is 25. Once a point with a square of 25 or less is known, the box is
        // skipped.
        const double gx = GapTo(x, node.low[0], node.high[0]), gy = GapTo(y, node.low[1], node.high[1]);
        if (!threeD_)
            return gx * gx + gy * gy;
        const double gz = GapTo(z, node.low[2], node.high[2]);
        return gx * gx + gy * gy + gz * gz;
    };
    // Depth-first, nearer child first; the tree is at most 33 levels deep.
    struct Pending {
        double bound;
        std::uint32_t node;
    };
    // Each inner node taken off puts back at most two, so the stack grows by no more than one
    // entry per level and stays well under 72.
    std::array<Pending, 72> stack;
    std::size_t top = 0;
    stack[top++] = {bound(nodes_[0]), 0};
    while (top > 0) {
        const Pending pending = stack[--top];
        // Tested again although it was tested on pushing, because best may have shrunk while the
        // entry waited.
        if (!(pending.bound < best))
            continue;
        const numerics::KdTreeNode& node = nodes_[pending.node];
        // Node 0 is the root and can be nobody's child, so a left index of 0 marks a leaf.
        if (node.left == 0) {
            const double square = modSampleNodeQualification::NearestSquare(x, y, z, threeD_, points_, node.begin,
                                                                            node.end);
            best = square < best ? square : best;
            continue;
        }
        const Pending left{bound(nodes_[node.left]), node.left}, right{bound(nodes_[node.right]), node.right};
        const bool leftFirst = left.bound <= right.bound;
        const Pending& nearer = leftFirst ? left : right;
        const Pending& farther = leftFirst ? right : left;
        // The farther child goes on first so that the nearer one comes off first. That tends to
        // lower best early and lets the farther box be dropped unopened.
        if (farther.bound < best)
            stack[top++] = farther;
        if (nearer.bound < best)
            stack[top++] = nearer;
    }
    return best;
}

// The three columns must stay equally long, as one index addresses a point in all of them.
void PointColumns::Add(double easting, double northing, double depth)
{
    X.push_back(easting);
    Y.push_back(northing);
    Z.push_back(depth);
}

void NewSamples::Clear()
{
    Identified = 0;
    Easting.Erase();
    Northing.Erase();
    Depth.Erase();
}

// Depth is appended for two-dimensional data too, as 0 from AppendNodeCentre, so that one index
// fits all three arrays.
void NewSamples::Append(double easting, double northing, double depth)
{
    Easting.Append(easting);
    Northing.Append(northing);
    Depth.Append(depth);
    // Taken from the array rather than counted up, so the number cannot drift from what is stored.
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

// Numbers nodes from 1 with i running fastest, then j, then k; the block flags and estimates are
// indexed by it.
qint64 NodeNumber(const clsGeospatialParameters& grid, const Node& node)
{
    // On a grid of 10 by 5 by 2, node {3, 2, 1} is 3 + 10 = 13 and {3, 2, 2} is 3 + 10 + 50 = 63.
    // The widening comes before the multiplication, so large grids do not overflow 32 bits.
    return qint64(node.i) + qint64(grid.NumberOfX()) * (node.j - 1)
        + qint64(grid.NumberOfX()) * grid.NumberOfY() * (node.k - 1);
}

double CentreX(const clsGeospatialParameters& grid, qint32 i)
{
    // The grid begins at the edge of its first block: with begin 100 and size 10, block 3 is
    // centred on 100 + 20 + 5 = 125.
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
    // Two-dimensional data use the first layer only, even when the grid has more.
    return threeDimensional ? grid.NumberOfZ() : 1;
}

// With an active selection both the block flags and the samples' inclusion flags are set anew;
// without one every block is included and the samples' flags are left alone.
void SetUpBlockInclusion(const clsGeospatialParameters& grid, const DesignSamples& data,
                         const SpatialSelection& selection, runtime::Array1<bool>& blockIncluded,
                         clsErrorReport& report)
{
    if (selection.Active) {
        // The samples' flags go in and come back: the designs read them from the data.
        SampleSet samples{data.DataValue ? *data.DataValue : runtime::Array1<double>(), *data.DataEasting,
                          *data.DataNorthing, *data.DataDepth, data.DataIsThreeDimensional,
                          std::move(*data.DataIsIncluded)};
        // All four selection pointers are dereferenced here, so an active selection must have them
        // set. The samples' flags were moved out above and are missing from the data until they
        // are moved back below.
        modInterpolationInclusion::ConfigureSpatialInclusions(
            NewSamplePictureContent, data.DataCount, *selection.LevelBoundaryCounts, *selection.DepthLevels, grid,
            nullptr, *selection.LineCounts, *selection.Lines, samples, blockIncluded, report);
        *data.DataIsIncluded = std::move(samples.Included);
        return;
    }
    // Covers every layer, even for two-dimensional data; the visiting loops limit themselves
    // through Layers.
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
        // Built at the first node that needs a distance, so a run without separation, or with no
        // included block, never builds the tree.
        std::optional<NearestPointTree> counted;
        for (qint32 k = 1; k <= Layers(grid, threeD); ++k)
            for (qint32 j = 1; j <= grid.NumberOfY(); ++j)
                for (qint32 i = 1; i <= grid.NumberOfX(); ++i) {
                    const qint64 n = NodeNumber(grid, {i, j, k});
                    qualifying(n) = blockIncluded(n);
                    // Excluded blocks are settled without a distance, and without separation
                    // inclusion alone decides.
                    if (!qualifying(n) || !separation.SeparateNewSamples) {
                        count += qualifying(n) ? 1 : 0;
                        continue;
                    }
                    if (!counted)
                        counted.emplace(SamplesOf(data, true), threeD);
                    const double x = CentreX(grid, i), y = CentreY(grid, j), z = threeD ? CentreZ(grid, k) : 0;
                    // The comparison is strict: with a separation of 50, a node exactly 50 away
                    // still qualifies. With no counted sample the distance is infinite and the
                    // node stays.
                    if (std::sqrt(counted->NearestSquare(x, y, z)) < separation.NewSampleSeparationDistance)
                        qualifying(n) = false;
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
                    // Skipping nodes that are already out keeps count right, as each node is
                    // subtracted once at most.
                    if (!qualifying(n))
                        continue;
                    const double dx = CentreX(grid, i) - easting;
                    const double dy = CentreY(grid, j) - northing;
                    const double dz = threeDimensional ? CentreZ(grid, k) - depth : 0;
                    const double horizontal = std::sqrt(dx * dx + dy * dy);
                    // The horizontal test removes the sampled node even when the separation is 0,
                    // and in three dimensions the whole column of blocks above and below it. The
                    // exact comparison with 0 works because the location was computed by the same
                    // CentreX and CentreY.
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

// Returns true when the design may go on to its next pass. At least one sample must have been
// found, since the last one is read without a check.
bool DisqualifyAroundLastSample(const clsGeospatialParameters& grid, bool threeDimensional,
                                runtime::Array1<bool>& qualifying, double separationDistance, qint32& count,
                                bool moreWanted, const NewSamples& found, clsErrorReport& report)
{
    const long last = found.Identified;
    IdentifyNewlyDisqualifiedNodes(grid, threeDimensional, qualifying, found.Easting(last), found.Northing(last),
                                   found.Depth(last), separationDistance, count, report);
    if (report.ErrorID() != 0)
        return false;
    // The message is held back after the final sample, when it no longer matters that the nodes
    // have run out.
    if (moreWanted && count <= 0) {
        modModellingMessages::ShowMessage(NoMoreQualifyingNodesText(found.Identified));
        return false;
    }
    return true;
}

// Measures nothing yet: the tree and the stored distances are set up by the first call of Of, so a
// run without ties does not pay for them.
NearestSampleDistances::NearestSampleDistances(const clsGeospatialParameters& grid, const DesignSamples& data,
                                               const NewSamples& found, bool countedOnly)
    : grid_(grid), data_(data), found_(found), countedOnly_(countedOnly)
{
}

// Keeps the nearest square for each node together with the number of new locations already
// compared, so a repeated question only looks at those added since. A node asked about after 2 new
// samples and again after 5 is compared with the last 3 alone.
double NearestSampleDistances::Of(const Node& node)
{
    const bool threeD = data_.DataIsThreeDimensional;
    if (nearest_.empty()) {
        const std::size_t nodes = std::size_t(grid_.NumberOfX()) * std::size_t(grid_.NumberOfY())
            * std::size_t(Layers(grid_, threeD));
        // NaN marks a node not measured yet. Infinity could not serve, as it is the genuine answer
        // when there are no samples.
        nearest_.assign(nodes, std::numeric_limits<double>::quiet_NaN());
        newLocationsTaken_.assign(nodes, 0);
        samples_ = NearestPointTree(SamplesOf(data_, countedOnly_), threeD);
    }
    // Only locations beyond those already copied are added, so found may grow between calls but
    // must not be cleared and refilled while this object is in use.
    for (long s = long(newLocations_.Size()) + 1; s <= found_.Identified; ++s)
        newLocations_.Add(found_.Easting(s), found_.Northing(s), threeD ? found_.Depth(s) : 0);

    const std::size_t at = std::size_t(NodeNumber(grid_, node) - 1);
    double& nearest = nearest_.at(at);
    qint32& taken = newLocationsTaken_.at(at);
    const double x = CentreX(grid_, node.i);
    const double y = CentreY(grid_, node.j);
    const double z = threeD ? CentreZ(grid_, node.k) : 0;
    if (std::isnan(nearest)) {
        nearest = samples_.NearestSquare(x, y, z);
        taken = 0;
    }
    // Starts at the first location this node has not been compared with; when there is none the
    // range is empty and the stored square stands.
    const double square = NearestSquare(x, y, z, threeD, newLocations_, std::size_t(taken), newLocations_.Size());
    nearest = square < nearest ? square : nearest;
    taken = qint32(newLocations_.Size());
    const double distance = std::sqrt(nearest);
    // Caps the result so that a node without any sample gets 1e20 instead of infinity.
    return distance < 1e20 ? distance : 1e20;
}

Node BreakTieBetweenSampleNodes(const Node& best, const Node& candidate, NearestSampleDistances& distances)
{
    // When both distances are equal, best stays, so the node visited earlier keeps its place and
    // the outcome does not vary between runs.
    return distances.Of(best) > distances.Of(candidate) ? candidate : best;
}

}  // namespace modSampleNodeQualification
