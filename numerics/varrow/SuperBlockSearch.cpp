#include "numerics/varrow/SuperBlockSearch.h"

#include "numerics/varrow/QuickSortWithCompanions.h"

#include <algorithm>
#include <cmath>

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
    : grid_(grid), data_(std::move(data)), matrix_(matrix), squaredRadius_(squaredRadius)
{
    ChooseSuperBlocks(sizing);
    SetupSuperBlockGrid();
    BuildSuperBlockSearchTemplate();
}

void SuperBlockSearch::ChooseSuperBlocks(SuperBlockSizing sizing)
{
    for (int axis = 0; axis < 3; ++axis)
        blocks_[axis] = std::min(grid_[axis].count, kMaxSuperBlocksPerAxis);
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

    const std::size_t n = data_.size();
    std::vector<float> keys(n);
    for (std::size_t d = 0; d < n; ++d) {
        const std::int32_t ix = superBlockOf(data_.x[d], 0);
        const std::int32_t iy = superBlockOf(data_.y[d], 1);
        const std::int32_t iz = superBlockOf(data_.z[d], 2);
        const std::size_t index = static_cast<std::size_t>(ix - 1)
                                  + static_cast<std::size_t>(iy - 1) * blocks_[0]
                                  + static_cast<std::size_t>(iz - 1) * blocks_[0] * blocks_[1];
        keys[d] = static_cast<float>(index + 1);
        ++cumulative_[index];
    }
    fileOrder_.resize(n);
    for (std::size_t d = 0; d < n; ++d)
        fileOrder_[d] = static_cast<std::uint32_t>(d);
    if (n > 1)
        QuickSortWithCompanions(0, static_cast<std::ptrdiff_t>(n) - 1, keys, data_.x, data_.y, data_.z,
                                data_.value, fileOrder_);
    for (std::size_t b = 1; b < total; ++b)
        cumulative_[b] += cumulative_[b - 1];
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

void SuperBlockSearch::SearchSuperBlocks(float x0, float y0, float z0, const SearchLimits& limits,
                                         std::vector<SelectedDatum>& selected)
{
    selected.clear();
    const std::array<float, 3> node{x0, y0, z0};
    std::array<std::int64_t, 3> home{};
    for (int axis = 0; axis < 3; ++axis) {
        // The half is added here and not in the data's keys: a node in the upper half of a
        // super-block is searched from the next one. Home is not limited to the grid.
        const float f = (node[axis] - grid_[axis].first) / blockSize_[axis] + 0.5f;
        home[axis] = static_cast<std::int64_t>(std::clamp(f, -1e9f, 1e9f)) + 1;
    }

    foundDistance_.clear();
    foundPosition_.clear();
    for (const Offset& offset : template_) {
        const std::int64_t bx = home[0] + offset.i;
        const std::int64_t by = home[1] + offset.j;
        const std::int64_t bz = home[2] + offset.k;
        if (bx < 1 || bx > blocks_[0] || by < 1 || by > blocks_[1] || bz < 1 || bz > blocks_[2])
            continue;
        const std::size_t index = static_cast<std::size_t>(bx - 1) + static_cast<std::size_t>(by - 1) * blocks_[0]
                                  + static_cast<std::size_t>(bz - 1) * blocks_[0] * blocks_[1];
        const std::size_t begin = index == 0 ? 0 : cumulative_[index - 1];
        const std::size_t end = cumulative_[index];
        examined_ += end - begin;
        for (std::size_t d = begin; d < end; ++d) {
            const float h = AnisotropicSquaredDistance(x0, y0, z0, data_.x[d], data_.y[d], data_.z[d], matrix_);
            if (h <= squaredRadius_) {
                foundDistance_.push_back(h);
                foundPosition_.push_back(d);
            }
        }
    }

    if (static_cast<std::int64_t>(foundDistance_.size()) < limits.minimumData || limits.maximumData <= 0)
        return;
    // Nearest first, equal distances in file order: an order of the data alone, so the
    // super-blocks and the order they are visited in change nothing.
    foundRank_.resize(foundDistance_.size());
    for (std::size_t f = 0; f < foundRank_.size(); ++f)
        foundRank_[f] = static_cast<std::uint32_t>(f);
    std::sort(foundRank_.begin(), foundRank_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return foundDistance_[a] < foundDistance_[b]
               || (foundDistance_[a] == foundDistance_[b]
                   && fileOrder_[foundPosition_[a]] < fileOrder_[foundPosition_[b]]);
    });

    std::array<std::int32_t, 8> octantCount{};
    for (const std::uint32_t f : foundRank_) {
        const std::size_t d = foundPosition_[f];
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
