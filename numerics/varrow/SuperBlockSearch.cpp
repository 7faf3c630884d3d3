#include "numerics/varrow/SuperBlockSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace varrow {

namespace {

// Single-precision constants widened where they meet doubles: the search has always used
// these values, and the set of data a node finds at the edge of the radius depends on them.
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kSmallestAnisotropy = 1e-6f;
constexpr float kTemplateMargin = 1.2f;
constexpr float kNoDistance = 1e21f;

float singleSine(float angle)
{
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

float singleCosine(float angle)
{
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}

// Octant of a datum around the node, from its raw (unrotated) offsets.
int octantOf(float dx, float dy, float dz)
{
    int octant;
    if (dx <= 0.0f && dy > 0.0f)
        octant = 1;
    else if (dx > 0.0f && dy >= 0.0f)
        octant = 2;
    else if (dx < 0.0f && dy <= 0.0f)
        octant = 3;
    else
        octant = 4;
    return dz < 0.0f ? octant + 4 : octant;
}

}  // namespace

RotationMatrix BuildSearchRotationMatrix(float azimuth, float dip, float rotation,
                                         float horizontalAnisotropy, float verticalAnisotropy)
{
    const float alphaDegrees = (azimuth >= 0.0f && azimuth < 270.0f) ? 90.0f - azimuth : 450.0f - azimuth;
    const float alpha = alphaDegrees * kDegreesToRadians;
    const float beta = -dip * kDegreesToRadians;
    const float theta = rotation * kDegreesToRadians;

    const double sina = singleSine(alpha), cosa = singleCosine(alpha);
    const double sinb = singleSine(beta), cosb = singleCosine(beta);
    const double sint = singleSine(theta), cost = singleCosine(theta);
    const double h = 1.0 / static_cast<double>(std::max(horizontalAnisotropy, kSmallestAnisotropy));
    const double v = 1.0 / static_cast<double>(std::max(verticalAnisotropy, kSmallestAnisotropy));

    RotationMatrix m{};
    m[0] = {cosb * cosa, cosb * sina, -sinb};
    m[1] = {h * (-cost * sina + sint * sinb * cosa), h * (cost * cosa + sint * sinb * sina), h * (sint * cosb)};
    m[2] = {v * (sint * sina + cost * sinb * cosa), v * (-sint * cosa + cost * sinb * sina), v * (cost * cosb)};
    return m;
}

float AnisotropicSquaredDistance(float ax, float ay, float az, float bx, float by, float bz,
                                 const RotationMatrix& matrix)
{
    const float dx = ax - bx;
    const float dy = ay - by;
    const float dz = az - bz;
    float sum = 0.0f;
    for (const auto& row : matrix) {
        const float c = static_cast<float>(row[0] * dx + row[1] * dy + row[2] * dz);
        sum += c * c;
    }
    return sum;
}

SuperBlockSearch::SuperBlockSearch(const std::array<GridAxis, 3>& grid, DataColumns data,
                                   const RotationMatrix& matrix, float squaredRadius, SuperBlockSizing sizing)
    : grid_(grid), data_(std::move(data)), matrix_(matrix), squaredRadius_(squaredRadius), sizing_(sizing)
{
    ChooseSuperBlocks(sizing);
    SetupSuperBlockGrid();
    if (sizing == SuperBlockSizing::ByGrid)
        BuildSuperBlockSearchTemplate();
    else
        PrepareRowScan();
}

void SuperBlockSearch::ChooseSuperBlocks(SuperBlockSizing sizing)
{
    for (int axis = 0; axis < 3; ++axis)
        blocks_[axis] = sizing == SuperBlockSizing::ByDataOverMap ? std::max(grid_[axis].count, 1)
                                                                   : std::min(grid_[axis].count, kMaxSuperBlocksPerAxis);
    if (sizing == SuperBlockSizing::ByGrid)
        return;
    // Cubes of equal volume over the axes that have more than one node, as many as give
    // about kDataPerSuperBlock data each; an axis never gets more than the grid allows.
    double volume = 1.0;
    int axes = 0;
    std::array<double, 3> extent{};
    for (int axis = 0; axis < 3; ++axis) {
        extent[axis] = std::fabs(static_cast<double>(grid_[axis].count) * grid_[axis].spacing);
        if (blocks_[axis] > 1 && extent[axis] > 0.0) {
            volume *= extent[axis];
            ++axes;
        }
    }
    if (axes == 0)
        return;
    const double wanted = std::max(1.0, static_cast<double>(data_.size()) / kDataPerSuperBlock);
    const double side = std::pow(volume / wanted, 1.0 / axes);
    for (int axis = 0; axis < 3; ++axis) {
        if (blocks_[axis] > 1 && extent[axis] > 0.0 && side > 0.0) {
            const double count = std::ceil(extent[axis] / side);
            blocks_[axis] = static_cast<std::int32_t>(std::clamp(count, 1.0, static_cast<double>(blocks_[axis])));
        }
    }
}

std::int32_t SuperBlockSearch::superBlockOf(float coordinate, int axis) const
{
    // Data outside the grid fall into the edge super-blocks. The comparison in float
    // keeps the conversion to an integer within range for data far outside.
    const float f = (coordinate - grid_[axis].first) / blockSize_[axis];
    if (!(f >= 0.0f))
        return 1;
    if (f >= static_cast<float>(blocks_[axis]))
        return blocks_[axis];
    return std::clamp(static_cast<std::int32_t>(f) + 1, 1, blocks_[axis]);
}

float SuperBlockSearch::SuperBlockSize(const GridAxis& g)
{
    const std::int32_t blocks = std::min(g.count, kMaxSuperBlocksPerAxis);
    return ((g.first + static_cast<float>(g.count) * g.spacing) - g.first) / static_cast<float>(blocks);
}

void SuperBlockSearch::SetupSuperBlockGrid()
{
    for (int axis = 0; axis < 3; ++axis) {
        const GridAxis& g = grid_[axis];
        blockSize_[axis] = ((g.first + static_cast<float>(g.count) * g.spacing) - g.first) / static_cast<float>(blocks_[axis]);
    }
    const std::size_t total = static_cast<std::size_t>(blocks_[0]) * blocks_[1] * blocks_[2];
    cumulative_.assign(total, 0);

    // The data in super-block order by counting: keys of few distinct values (a grid of
    // few super-blocks, or every datum beyond one edge) cost a comparison sort the square of
    // the data. Within a super-block the data keep their file order.
    const std::size_t n = data_.size();
    std::vector<std::uint32_t> blockOf(n);
    for (std::size_t d = 0; d < n; ++d) {
        const std::int32_t ix = superBlockOf(data_.x[d], 0);
        const std::int32_t iy = superBlockOf(data_.y[d], 1);
        const std::int32_t iz = superBlockOf(data_.z[d], 2);
        const std::size_t index = static_cast<std::size_t>(ix - 1)
                                  + static_cast<std::size_t>(iy - 1) * blocks_[0]
                                  + static_cast<std::size_t>(iz - 1) * blocks_[0] * blocks_[1];
        blockOf[d] = static_cast<std::uint32_t>(index);
        ++cumulative_[index];
    }
    for (std::size_t b = 1; b < total; ++b)
        cumulative_[b] += cumulative_[b - 1];
    std::vector<std::size_t> next(total, 0);
    for (std::size_t b = 1; b < total; ++b)
        next[b] = cumulative_[b - 1];
    DataColumns ordered;
    ordered.x.resize(n);
    ordered.y.resize(n);
    ordered.z.resize(n);
    ordered.value.resize(n);
    fileOrder_.resize(n);
    positionOf_.resize(n);
    for (std::size_t d = 0; d < n; ++d) {
        const std::size_t at = next[blockOf[d]]++;
        ordered.x[at] = data_.x[d];
        ordered.y[at] = data_.y[d];
        ordered.z[at] = data_.z[d];
        ordered.value[at] = data_.value[d];
        fileOrder_[at] = static_cast<std::uint32_t>(d);
        positionOf_[d] = static_cast<std::uint32_t>(at);
    }
    data_ = std::move(ordered);
}

SearchReach SearchReachOf(const RotationMatrix& matrix, float squaredRadius)
{
    // The rows of the search matrix are orthogonal, so its smallest row length is its
    // smallest stretch: no datum in the ellipsoid lies farther than plainReach in plain
    // distance. The ellipsoid's half extent along axis a is the radius times the length
    // of column a of the inverse, whose columns are the rows divided by their squared
    // lengths. Both get a thousandth more for the rounding of the single-precision test.
    SearchReach reach;
    double shortestStretch = 1.0;
    std::array<double, 3> squaredLength{};
    for (int row = 0; row < 3; ++row) {
        squaredLength[row] = matrix[row][0] * matrix[row][0] + matrix[row][1] * matrix[row][1]
                             + matrix[row][2] * matrix[row][2];
        shortestStretch = std::min(shortestStretch, std::sqrt(squaredLength[row]));
    }
    const double radius = std::sqrt(static_cast<double>(squaredRadius));
    reach.plain = 1.002 * static_cast<double>(squaredRadius) / (shortestStretch * shortestStretch);
    for (int axis = 0; axis < 3; ++axis) {
        double sum = 0.0;
        for (int row = 0; row < 3; ++row) {
            const double c = matrix[row][axis] / squaredLength[row];
            sum += c * c;
        }
        reach.halfExtent[axis] = std::min(std::sqrt(reach.plain), 1.001 * radius * std::sqrt(sum));
        if (!std::isfinite(reach.halfExtent[axis]))
            reach.halfExtent[axis] = std::numeric_limits<double>::infinity();
    }
    return reach;
}

DataColumns DataReachingGrid(const std::array<GridAxis, 3>& grid, const DataColumns& data,
                             const RotationMatrix& matrix, float squaredRadius)
{
    const SearchReach reach = SearchReachOf(matrix, squaredRadius);
    // Per axis the span of the nodes as the run computes them (first + index x spacing in
    // single precision, which moves one way with the index) widened by the reach, and by a
    // few units of the last place of a node's coordinate, however its sum was rounded.
    std::array<double, 3> low{}, high{};
    for (int axis = 0; axis < 3; ++axis) {
        const GridAxis& g = grid[axis];
        const double first = g.first;
        const double last = g.first + static_cast<float>(std::max(g.count - 1, 0)) * g.spacing;
        const double room = reach.halfExtent[axis] + 1e-6 * (std::fabs(first) + std::fabs(last));
        low[axis] = std::min(first, last) - room;
        high[axis] = std::max(first, last) + room;
    }
    const auto beyond = [&](int axis, float coordinate) {
        return static_cast<double>(coordinate) < low[axis] || static_cast<double>(coordinate) > high[axis];
    };
    DataColumns reaching;
    for (std::size_t d = 0; d < data.size(); ++d) {
        if (beyond(0, data.x[d]) || beyond(1, data.y[d]) || beyond(2, data.z[d]))
            continue;
        reaching.x.push_back(data.x[d]);
        reaching.y.push_back(data.y[d]);
        reaching.z.push_back(data.z[d]);
        reaching.value.push_back(data.value[d]);
    }
    return reaching;
}

void SuperBlockSearch::PrepareRowScan()
{
    const SearchReach reach = SearchReachOf(matrix_, squaredRadius_);
    plainReach_ = reach.plain;
    halfExtent_ = reach.halfExtent;
    shortestSquaredStretch_ = std::numeric_limits<double>::infinity();
    for (const auto& row : matrix_)
        shortestSquaredStretch_ = std::min(shortestSquaredStretch_, row[0] * row[0] + row[1] * row[1] + row[2] * row[2]);
    for (int axis = 0; axis < 3; ++axis) {
        // A datum's super-block comes from single-precision arithmetic on its coordinate,
        // so it may lie a few units of the last place beyond the block's edge.
        const GridAxis& g = grid_[axis];
        edgeRoom_[axis] = 1e-5 * (std::fabs(static_cast<double>(g.first))
                                  + std::fabs(static_cast<double>(g.count) * g.spacing)
                                  + std::fabs(static_cast<double>(blockSize_[axis])));
    }
}

double SuperBlockSearch::gapToBlock(int axis, std::int32_t b, double coordinate) const
{
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    const GridAxis& g = grid_[axis];
    const double size = blockSize_[axis];
    const double c1 = b == 1 ? (size > 0 ? -kEndless : kEndless) : g.first + (b - 1) * size;
    const double c2 = b == blocks_[axis] ? (size > 0 ? kEndless : -kEndless) : g.first + b * size;
    const double low = std::min(c1, c2) - edgeRoom_[axis], high = std::max(c1, c2) + edgeRoom_[axis];
    return coordinate < low ? low - coordinate : (coordinate > high ? coordinate - high : 0.0);
}

void SuperBlockSearch::BuildSuperBlockSearchTemplate()
{
    template_.clear();
    const float limit = kTemplateMargin * squaredRadius_;
    const auto [nsx, nsy, nsz] = blocks_;
    // A node's home runs from the first super-block to one past the last, so offsets
    // reach one further down than up. A node lies within half a super-block of its home's lower corner along each axis, so
    // an offset super-block lies at least this many blocks away along an axis (with a
    // little room for rounding). No datum within the radius is missed whatever the size of
    // the super-blocks: the smallest stretch of the search metric bounds the distance.
    const auto gap = [](std::int32_t offset) {
        return std::max({0.0, offset - 0.51, -offset - 1.51});
    };
    double shortestStretch = 1.0;
    for (int row = 0; row < 3; ++row)
        shortestStretch = std::min(shortestStretch, std::sqrt(matrix_[row][0] * matrix_[row][0]
                                                              + matrix_[row][1] * matrix_[row][1]
                                                              + matrix_[row][2] * matrix_[row][2]));
    const double reach = 1.001 * static_cast<double>(squaredRadius_) / (shortestStretch * shortestStretch);
    for (std::int32_t i = -nsx; i <= nsx - 1; ++i) {
        for (std::int32_t j = -nsy; j <= nsy - 1; ++j) {
            for (std::int32_t k = -nsz; k <= nsz - 1; ++k) {
                // Closest approach of any corner of the home super-block to any corner of
                // the offset one. A corner difference along an axis is (offset + 0 or 1)
                // minus (0 or 1), so the 8 x 8 corner pairs give only these 27 vectors.
                float shortest = kNoDistance;
                for (std::int32_t di = i - 1; di <= i + 1; ++di)
                    for (std::int32_t dj = j - 1; dj <= j + 1; ++dj)
                        for (std::int32_t dk = k - 1; dk <= k + 1; ++dk) {
                            const float h = AnisotropicSquaredDistance(
                                0.0f, 0.0f, 0.0f, static_cast<float>(di) * blockSize_[0],
                                static_cast<float>(dj) * blockSize_[1], static_cast<float>(dk) * blockSize_[2],
                                matrix_);
                            shortest = std::min(shortest, h);
                        }
                const double gx = gap(i) * blockSize_[0], gy = gap(j) * blockSize_[1], gz = gap(k) * blockSize_[2];
                if (shortest <= limit || gx * gx + gy * gy + gz * gz <= reach)
                    template_.push_back({i, j, k});
            }
        }
    }
}

// Non-negative distances order as their bits do; the file order breaks ties.
std::uint64_t SuperBlockSearch::keyOf(float squaredDistance, std::size_t position) const
{
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(squaredDistance)) << 32) | fileOrder_[position];
}

void SuperBlockSearch::examine(std::size_t begin, std::size_t end, float x0, float y0, float z0,
                               Scratch& scratch) const
{
    scratch.examined += end - begin;
    std::vector<std::uint64_t>& foundKey = scratch.foundKey;
    // Many of the data examined lie within the radius, so each key is written and kept or
    // not without a branch, which would mispredict often; the buffer only ever grows.
    std::size_t found = scratch.found;
    if (foundKey.size() < found + (end - begin))
        foundKey.resize(std::max(found + (end - begin), 2 * foundKey.size()));
    std::uint64_t* keys = foundKey.data();
    for (std::size_t d = begin; d < end; ++d) {
        const float h = AnisotropicSquaredDistance(x0, y0, z0, data_.x[d], data_.y[d], data_.z[d], matrix_);
        keys[found] = keyOf(h, d);
        found += h <= squaredRadius_ ? 1 : 0;
    }
    scratch.found = found;
}

void SuperBlockSearch::visitRing(const std::array<float, 3>& node, const std::array<std::int32_t, 3>& home,
                                 std::int32_t ring, const std::array<std::int32_t, 3>& low,
                                 const std::array<std::int32_t, 3>& high, Scratch& scratch) const
{
    const auto [x0, y0, z0] = node;
    const std::size_t nx = static_cast<std::size_t>(blocks_[0]);
    const std::size_t ny = static_cast<std::size_t>(blocks_[1]);
    const auto& [gapX, gapY, gapZ] = scratch.gap;
    const auto runOf = [&](std::size_t row, std::int32_t x1, std::int32_t x2) {
        const std::size_t first = row + static_cast<std::size_t>(x1 - 1);
        examine(first == 0 ? 0 : cumulative_[first - 1], cumulative_[row + static_cast<std::size_t>(x2 - 1)], x0, y0,
                z0, scratch);
    };
    const auto squared = [](double g) { return g * g; };
    const std::int32_t z1 = std::max(low[2], home[2] - ring), z2 = std::min(high[2], home[2] + ring);
    const std::int32_t y1 = std::max(low[1], home[1] - ring), y2 = std::min(high[1], home[1] + ring);
    for (std::int32_t bz = z1; bz <= z2; ++bz) {
        const double gz = gapZ[static_cast<std::size_t>(bz - 1)];
        for (std::int32_t by = y1; by <= y2; ++by) {
            const double left = plainReach_ - squared(gapY[static_cast<std::size_t>(by - 1)]) - gz * gz;
            if (left < 0.0)
                continue;
            const std::size_t row = (static_cast<std::size_t>(by - 1) + static_cast<std::size_t>(bz - 1) * ny) * nx;
            if (std::abs(bz - home[2]) == ring || std::abs(by - home[1]) == ring) {
                // A row on the ring's face: its whole stretch within the ring, less the
                // super-blocks at its ends beyond reach (the gaps shrink towards the node).
                std::int32_t x1 = std::max(low[0], home[0] - ring), x2 = std::min(high[0], home[0] + ring);
                while (x1 <= x2 && squared(gapX[static_cast<std::size_t>(x1 - 1)]) > left)
                    ++x1;
                while (x2 >= x1 && squared(gapX[static_cast<std::size_t>(x2 - 1)]) > left)
                    --x2;
                if (x1 <= x2)
                    runOf(row, x1, x2);
                continue;
            }
            // A row through the ring's inside: its two ends only.
            for (const std::int32_t bx : {home[0] - ring, home[0] + ring}) {
                if (bx >= low[0] && bx <= high[0] && squared(gapX[static_cast<std::size_t>(bx - 1)]) <= left)
                    runOf(row, bx, bx);
            }
        }
    }
}

bool SuperBlockSearch::choiceSettled(float x0, float y0, float z0, const SearchLimits& limits, double nearest,
                                     Scratch& scratch) const
{
    const auto begin = scratch.foundKey.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(scratch.found);
    const auto maximum = static_cast<std::size_t>(limits.maximumData);
    const auto distanceOf = [](std::uint64_t key) {
        return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(key >> 32)));
    };
    if (limits.octantLimit <= 0) {
        // The node takes the nearest `maximum`: settled once that many lie nearer than
        // `nearest`. A datum farther than the farthest of the nearest `maximum` found so far
        // never enters, now or later, so the found data are cut down to those now and then.
        if (scratch.found < maximum)
            return false;
        if (scratch.found >= 4 * maximum) {
            const auto last = begin + static_cast<std::ptrdiff_t>(maximum - 1);
            std::nth_element(begin, last, end);
            scratch.found = maximum;
            return distanceOf(*last) < nearest;
        }
        std::size_t nearer = 0;
        for (auto k = begin; k != end; ++k)
            nearer += distanceOf(*k) < nearest ? 1 : 0;
        return nearer >= maximum;
    }
    // With octants a datum enters only where its octant has room or holds one farther, and
    // only before the choice is full: beyond the farthest chosen, or beyond the last an
    // octant takes, whichever is nearer, it never enters; the bound is the farthest of these
    // over the octants. More data only bring it nearer, so what lies beyond it goes.
    constexpr double kAny = std::numeric_limits<double>::infinity();
    const auto limit = static_cast<std::size_t>(limits.octantLimit);
    if (scratch.found < std::min(maximum, 8 * limit))
        return false;
    std::sort(begin, end);
    std::array<std::size_t, 8> count{};
    std::array<double, 8> full;
    full.fill(kAny);
    double last = kAny;
    std::size_t chosen = 0;
    for (auto k = begin; k != end; ++k) {
        const std::uint64_t key = *k;
        const std::size_t d = positionOf_[static_cast<std::uint32_t>(key)];
        const int octant = octantOf(data_.x[d] - x0, data_.y[d] - y0, data_.z[d] - z0) - 1;
        if (count[octant] >= limit)
            continue;
        if (++count[octant] == limit)
            full[octant] = distanceOf(key);
        if (++chosen == maximum) {
            last = distanceOf(key);
            break;
        }
    }
    double bound = 0.0;
    for (const double f : full)
        bound = std::max(bound, std::min(f, last));
    if (bound < kAny) {
        const auto beyond = std::partition_point(begin, end, [&](std::uint64_t key) { return distanceOf(key) <= bound; });
        scratch.found = static_cast<std::size_t>(beyond - begin);
    }
    return bound < nearest;
}

std::size_t SuperBlockSearch::scanNearestFirst(const std::array<float, 3>& node, const SearchLimits& limits,
                                               Scratch& scratch) const
{
    // A datum's computed distance may fall short of the bound its super-block gives by the
    // rounding of the single-precision sums: a thousandth covers it many times over.
    constexpr double kRounding = 0.999;
    // Along each axis the super-blocks [low, high] around the node's own lie within the
    // ellipsoid's half extent, as far as the rings have come; a side stays open while the
    // next super-block out may too.
    std::array<std::int32_t, 3> home{}, low{}, high{};
    std::array<std::array<bool, 2>, 3> open{};
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<double>& gap = scratch.gap[axis];
        if (gap.size() < static_cast<std::size_t>(blocks_[axis]))
            gap.resize(static_cast<std::size_t>(blocks_[axis]));
        home[axis] = low[axis] = high[axis] = superBlockOf(node[axis], axis);
        gap[static_cast<std::size_t>(home[axis] - 1)] = gapToBlock(axis, home[axis], node[axis]);
        if (gap[static_cast<std::size_t>(home[axis] - 1)] > halfExtent_[axis])
            return 0;
        open[axis] = {true, true};
    }
    const auto minimum = static_cast<std::size_t>(std::max(limits.minimumData, 0));
    std::size_t inRadius = 0;
    for (std::int32_t ring = 0;; ++ring) {
        const std::size_t before = scratch.found;
        visitRing(node, home, ring, low, high, scratch);
        inRadius += scratch.found - before;
        // Reach out to the next ring; every super-block beyond this one that the ellipsoid
        // can reach lies beyond the nearest of the next ring's faces.
        double beyond = std::numeric_limits<double>::infinity();
        for (int axis = 0; axis < 3; ++axis) {
            for (int side = 0; side < 2; ++side) {
                if (!open[axis][side])
                    continue;
                const std::int32_t b = side == 0 ? low[axis] - 1 : high[axis] + 1;
                const double g = b >= 1 && b <= blocks_[axis] ? gapToBlock(axis, b, node[axis])
                                                              : std::numeric_limits<double>::infinity();
                if (!(g <= halfExtent_[axis])) {
                    open[axis][side] = false;
                    continue;
                }
                scratch.gap[axis][static_cast<std::size_t>(b - 1)] = g;
                (side == 0 ? low : high)[axis] = b;
                beyond = std::min(beyond, g);
            }
        }
        if (!(beyond * beyond <= plainReach_))
            break;
        if (inRadius < minimum)
            continue;
        if (choiceSettled(node[0], node[1], node[2], limits, kRounding * shortestSquaredStretch_ * beyond * beyond,
                          scratch))
            break;
    }
    return inRadius;
}

void SuperBlockSearch::visitTemplate(float x0, float y0, float z0, Scratch& scratch) const
{
    const std::array<float, 3> node{x0, y0, z0};
    std::array<std::int64_t, 3> home{};
    for (int axis = 0; axis < 3; ++axis) {
        // The half is added here and not in the data's keys: a node in the upper half of a
        // super-block is searched from the next one. Home is not limited to the grid.
        const float f = (node[axis] - grid_[axis].first) / blockSize_[axis] + 0.5f;
        home[axis] = static_cast<std::int64_t>(std::clamp(f, -1e9f, 1e9f)) + 1;
    }

    for (const Offset& offset : template_) {
        const std::int64_t bx = home[0] + offset.i;
        const std::int64_t by = home[1] + offset.j;
        const std::int64_t bz = home[2] + offset.k;
        if (bx < 1 || bx > blocks_[0] || by < 1 || by > blocks_[1] || bz < 1 || bz > blocks_[2])
            continue;
        const std::size_t index = static_cast<std::size_t>(bx - 1) + static_cast<std::size_t>(by - 1) * blocks_[0]
                                  + static_cast<std::size_t>(bz - 1) * blocks_[0] * blocks_[1];
        // Most of these super-blocks are empty or hold a datum or two: a branch per datum
        // costs less here than making room for every datum of the block.
        const std::size_t end = cumulative_[index];
        for (std::size_t d = index == 0 ? 0 : cumulative_[index - 1]; d < end; ++d) {
            ++scratch.examined;
            const float h = AnisotropicSquaredDistance(x0, y0, z0, data_.x[d], data_.y[d], data_.z[d], matrix_);
            if (h <= squaredRadius_) {
                if (scratch.found == scratch.foundKey.size())
                    scratch.foundKey.resize(2 * scratch.found + 16);
                scratch.foundKey[scratch.found++] = keyOf(h, d);
            }
        }
    }
}

void SuperBlockSearch::SearchSuperBlocks(float x0, float y0, float z0, const SearchLimits& limits,
                                         std::vector<SelectedDatum>& selected, Scratch& scratch) const
{
    selected.clear();
    scratch.found = 0;
    if (limits.maximumData <= 0)
        return;
    std::size_t inRadius = 0;
    if (sizing_ == SuperBlockSizing::ByGrid) {
        visitTemplate(x0, y0, z0, scratch);
        inRadius = scratch.found;
    } else {
        inRadius = scanNearestFirst({x0, y0, z0}, limits, scratch);
    }
    // The minimum counts every datum in the radius, chosen or not.
    if (static_cast<std::int64_t>(inRadius) < limits.minimumData)
        return;
    // Nearest first, equal distances in file order: an order of the data alone, so the
    // super-blocks and the order they are visited in change nothing.
    // Without octants only the first `maximum` are ever looked at.
    const auto begin = scratch.foundKey.begin();
    auto sortedEnd = begin + static_cast<std::ptrdiff_t>(scratch.found);
    if (limits.octantLimit <= 0 && scratch.found > static_cast<std::size_t>(limits.maximumData)) {
        const auto end = sortedEnd;
        sortedEnd = begin + limits.maximumData;
        std::nth_element(begin, sortedEnd - 1, end);
    }
    std::sort(begin, sortedEnd);

    std::array<std::int32_t, 8> octantCount{};
    for (auto k = begin; k != sortedEnd; ++k) {
        const std::uint64_t key = *k;
        const std::size_t d = positionOf_[static_cast<std::uint32_t>(key)];
        const float dx = data_.x[d] - x0;
        const float dy = data_.y[d] - y0;
        const float dz = data_.z[d] - z0;
        if (limits.octantLimit > 0) {
            const int octant = octantOf(dx, dy, dz);
            if (++octantCount[octant - 1] > limits.octantLimit)
                continue;
        }
        selected.push_back({dx, dy, dz, data_.value[d]});
        if (static_cast<std::int64_t>(selected.size()) >= limits.maximumData)
            return;
    }
}

}  // namespace varrow
