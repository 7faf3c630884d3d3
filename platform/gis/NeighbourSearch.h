#pragma once

#include "numerics/common/KdTree.h"
#include "platform/gis/GeometryTypes.h"

#include <cstdint>
#include <vector>

namespace gis {

// The search neighbourhood of the parameter files: an ellipsoid of radius `radius` along
// its major axis, the minimum of data a node needs, the maximum it takes and the limit
// per octant (0 or less: none).
struct SearchParameters {
    double radius = 0.0;
    double azimuth = 0.0, dip = 0.0, rotation = 0.0;
    double horizontalRatio = 1.0, verticalRatio = 1.0;
    std::int32_t minimumData = 0;
    std::int32_t maximumData = 1;
    std::int32_t octantLimit = 0;

    bool operator==(const SearchParameters&) const = default;
};

// Octant (1 to 8) of an offset datum minus node, on the unrotated axes.
int OctantOf(double dx, double dy, double dz);

// How a node's data are found. Both select the same data in the same order.
enum class SearchMethod {
    Nearest,        // a bounded search that keeps only the nearest the limits can use
    CollectAndSort  // every datum in the ellipsoid, then sorted; kept for comparison
};

// The data in a k-d tree over their positions in the search ellipsoid's frame, where the
// anisotropic distance is the plain one. Read-only after construction, so any number of
// threads may search at once, each with its own buffers.
class NeighbourSearch {
public:
    struct Candidate {
        double squaredDistance;
        std::uint32_t index;
    };

    NeighbourSearch(const DataSet& data, const SearchParameters& parameters,
                    SearchMethod method = SearchMethod::Nearest);

    // What a thread's last search found, for the next node it searches: nodes come one beside
    // the other, and the last node's chosen data are as many candidates for the next; the
    // farthest of them from the next node bounds how far it must look.
    struct Hint {
        bool full = false;                  // the last search took the maximum, without octants
        std::vector<std::uint32_t> chosen;  // its chosen data, in tree order
    };

    // The data chosen for a node, nearest first (ties in file order), in `selected`.
    // The minimum applies to the data kept after the octant limit and the maximum; false
    // when fewer are kept (and `selected` is then empty). A hint changes only how fast.
    bool select(const Point& node, std::vector<Candidate>& found, std::vector<std::uint32_t>& selected,
                Hint* hint = nullptr) const;

private:
    using TreeNode = numerics::KdTreeNode;  // its run is of tree-ordered points

    void collect(const Point& q, std::vector<Candidate>& found) const;
    bool collectAndSort(const Point& node, std::vector<Candidate>& found, std::vector<std::uint32_t>& selected) const;
    bool nearest(const Point& node, std::vector<Candidate>& found, std::vector<std::uint32_t>& selected,
                 Hint* hint) const;

    const DataSet& data_;
    SearchParameters parameters_;
    SearchMethod method_;
    AxisMatrix matrix_;
    double squaredRadius_;
    std::vector<Point> points_;           // in tree order once built, in the ellipsoid's frame
    std::vector<std::uint32_t> indices_;  // tree order to file order
    std::vector<std::uint32_t> treePosition_;  // file order to tree order
    std::vector<TreeNode> nodes_;
};

}  // namespace gis
