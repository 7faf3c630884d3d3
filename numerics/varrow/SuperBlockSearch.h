#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varrow {

// Rows are the axes of the search ellipsoid (major, horizontal minor, vertical minor), the
// minor rows scaled by the inverse of their anisotropy, so a point on the ellipsoid's
// surface lies at anisotropic distance equal to the search radius.
using RotationMatrix = std::array<std::array<double, 3>, 3>;

RotationMatrix BuildSearchRotationMatrix(float azimuth, float dip, float rotation,
                                         float horizontalAnisotropy, float verticalAnisotropy);

// Squared anisotropic distance between a and b, in single precision.
float AnisotropicSquaredDistance(float ax, float ay, float az, float bx, float by, float bz,
                                 const RotationMatrix& matrix);

// One axis of the node grid: the node count, the first node and the node spacing.
struct GridAxis {
    std::int32_t count = 0;
    float first = 0.0f;
    float spacing = 0.0f;
};

// Sample data in single precision, one entry per datum in each column.
struct DataColumns {
    std::vector<float> x, y, z, value;
    std::size_t size() const { return value.size(); }
};

// A datum chosen for a node: its offsets from the node (datum minus node) and its value.
struct SelectedDatum {
    float dx = 0.0f, dy = 0.0f, dz = 0.0f, value = 0.0f;
};

// How far a datum within the search ellipsoid can lie from its centre, with a thousandth
// more for the rounding of the single-precision test: the squared reach in plain distance,
// and the ellipsoid's half extent along each axis (infinite for an axis it does not close).
struct SearchReach {
    double plain = 0.0;
    std::array<double, 3> halfExtent{};
};

SearchReach SearchReachOf(const RotationMatrix& matrix, float squaredRadius);

// The data, in their order, that lie within reach of some node of the grid: a node of the
// grid can select no other, and a datum far beyond the grid would only swell the edge
// super-block it falls into, which every node near that edge scans.
DataColumns DataReachingGrid(const std::array<GridAxis, 3>& grid, const DataColumns& data,
                             const RotationMatrix& matrix, float squaredRadius);

struct SearchLimits {
    std::int32_t minimumData = 0;
    std::int32_t maximumData = 0;  // 0 or less selects none
    std::int32_t octantLimit = 0;  // 0 or less: no octant search
};

// How many super-blocks an axis gets.
enum class SuperBlockSizing {
    ByData,  // about kDataPerSuperBlock data per super-block, never more blocks than ByGrid
    ByGrid,  // one per node up to 100 per axis: one node wide on small 3-D tiles; kept for comparison
    ByDataOverMap  // as ByData, up to one per node along an axis: a whole map's nodes searched at once
};

// The data bucketed into a coarse grid of super-blocks over the node grid, so a node
// examines only nearby data whatever the total number of data. Super-blocks sized by the
// data are visited in rings around the node's own, nearest first, each row of a ring cut to
// the stretch that can reach the search ellipsoid from this very node; the search stops
// once no datum beyond the rings visited can lie nearer than the farthest the node would
// choose, or within the radius. Sized by the grid, the super-blocks are visited through
// the offsets worked out once for any node of a super-block, all of them. The data a node
// selects, and their order, depend on neither.
class SuperBlockSearch {
public:
    static constexpr std::int32_t kMaxSuperBlocksPerAxis = 100;
    static constexpr std::size_t kDataPerSuperBlock = 2;

    // Takes the data over and reorders them by super-block, in file order within each.
    // Every axis must have at least one node and a non-zero spacing.
    SuperBlockSearch(const std::array<GridAxis, 3>& grid, DataColumns data, const RotationMatrix& matrix,
                     float squaredRadius, SuperBlockSizing sizing = SuperBlockSizing::ByData);

    // What one search works in: the data found within the radius (the first `found` keys;
    // by super-blocks sized by the data, only those that can still be chosen), the node's
    // gap to each super-block along each axis as far as the search has reached, and a count
    // of the data examined. A thread searching beside others brings its own.
    struct Scratch {
        std::vector<std::uint64_t> foundKey;
        std::size_t found = 0;
        std::array<std::vector<double>, 3> gap;
        std::uint64_t examined = 0;
    };

    // Fills `selected` with the data chosen for the node at (x0, y0, z0), nearest first,
    // data at equal distance in file order.
    void SearchSuperBlocks(float x0, float y0, float z0, const SearchLimits& limits,
                           std::vector<SelectedDatum>& selected)
    {
        SearchSuperBlocks(x0, y0, z0, limits, selected, scratch_);
    }
    // The same in `scratch`: searches of one object may run on several threads at once.
    void SearchSuperBlocks(float x0, float y0, float z0, const SearchLimits& limits,
                           std::vector<SelectedDatum>& selected, Scratch& scratch) const;
    // Counts the data a search in `scratch` examined among those of this object.
    void addExamined(const Scratch& scratch) { scratch_.examined += scratch.examined; }

    // Size of the super-blocks along an axis: the axis spans count node spacings from its
    // first node and holds min(count, 100) super-blocks. A grid whose size comes out 0
    // cannot be searched.
    static float SuperBlockSize(const GridAxis& axis);
    std::array<std::int32_t, 3> superBlocks() const { return blocks_; }

    const DataColumns& data() const { return data_; }
    std::size_t templateSize() const { return template_.size(); }
    // Data whose distance was computed over all searches so far.
    std::uint64_t examinedData() const { return scratch_.examined; }

private:
    struct Offset {
        std::int32_t i, j, k;
    };

    void ChooseSuperBlocks(SuperBlockSizing sizing);
    void SetupSuperBlockGrid();
    void BuildSuperBlockSearchTemplate();
    void PrepareRowScan();
    std::int32_t superBlockOf(float coordinate, int axis) const;
    // How far a coordinate lies from the data of super-block b along an axis (0 within).
    double gapToBlock(int axis, std::int32_t b, double coordinate) const;
    std::uint64_t keyOf(float squaredDistance, std::size_t position) const;
    void examine(std::size_t begin, std::size_t end, float x0, float y0, float z0, Scratch& scratch) const;
    // Visits the super-blocks in rings around the node's, nearest first, until what lies
    // beyond can change the choice no more; returns how many data lie within the radius
    // (all of them while fewer than the minimum are found).
    std::size_t scanNearestFirst(const std::array<float, 3>& node, const SearchLimits& limits, Scratch& scratch) const;
    // The super-blocks of the ring around `home`, within [low, high] along each axis.
    void visitRing(const std::array<float, 3>& node, const std::array<std::int32_t, 3>& home, std::int32_t ring,
                   const std::array<std::int32_t, 3>& low, const std::array<std::int32_t, 3>& high,
                   Scratch& scratch) const;
    // Whether no datum at squared distance `nearest` or beyond can change the choice made
    // from the data found so far; may drop found data that can never be chosen.
    bool choiceSettled(float x0, float y0, float z0, const SearchLimits& limits, double nearest,
                       Scratch& scratch) const;
    void visitTemplate(float x0, float y0, float z0, Scratch& scratch) const;

    std::array<GridAxis, 3> grid_;
    DataColumns data_;
    std::vector<std::uint32_t> fileOrder_;  // of each datum as reordered
    RotationMatrix matrix_;
    float squaredRadius_;

    std::array<std::int32_t, 3> blocks_{};   // super-blocks along x, y, z
    std::array<float, 3> blockSize_{};       // their size along x, y, z
    std::vector<std::size_t> cumulative_;    // data in super-blocks 1..b, for each b
    std::vector<Offset> template_;
    SuperBlockSizing sizing_;
    // The row scan's bounds: the squared reach in plain distance of any datum in the
    // ellipsoid, the ellipsoid's half extent along each axis, and the rounding room
    // given to a super-block's edges; and the search metric's smallest squared stretch,
    // which turns a plain distance into the least anisotropic distance it can be.
    double plainReach_ = 0.0;
    double shortestSquaredStretch_ = 0.0;
    std::array<double, 3> halfExtent_{};
    std::array<double, 3> edgeRoom_{};

    std::vector<std::uint32_t> positionOf_;  // of each datum in file order, as reordered
    Scratch scratch_;
};

}  // namespace varrow
