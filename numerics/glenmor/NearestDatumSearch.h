#pragma once

#include "numerics/common/KdTree.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glenmor {

struct Datum {
    double x, y, z, value;
};

// The distance the routine measures from a block centre to a datum. Every comparison of
// the search rests on this one expression: a box's lower bound is formed the same way,
// so that rounding can never put a datum nearer than the box that holds it.
inline double DatumDistance(double x, double y, double z, double xc, double yc, double zc)
{
    const double dx = x - xc, dy = y - yc, dz = z - zc;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The data in a k-d tree over their positions, for the datum nearest a point: of the data
// at the least distance the earliest in the file, as a scan of every datum in file order
// keeping only strictly nearer ones finds it. Read-only once built, so any number of
// threads may search at once, each with its own scratch.
class NearestDatumSearch {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // `data` must outlive the search.
    explicit NearestDatumSearch(const std::vector<Datum>& data);

    // What one thread searches with. Blocks come one beside the other, so the last datum
    // found bounds the next search from the start; it changes only how fast.
    struct Scratch {
        struct Pending {
            double bound;
            std::uint32_t node;
        };
        std::vector<Pending> stack;
        std::size_t last = kNone;
        std::uint64_t examined = 0;  // data whose distance was computed
    };

    // The file position of the datum nearest (xc, yc, zc) among those strictly nearer than
    // `farthest`, or kNone.
    std::size_t nearest(double xc, double yc, double zc, double farthest, Scratch& scratch) const;

private:
    struct Point {
        double x, y, z;
        std::uint32_t index;  // file position
    };

    double lowerBound(const numerics::KdTreeNode& node, double xc, double yc, double zc) const;

    const std::vector<Datum>& data_;
    std::vector<Point> points_;  // data with finite coordinates, in tree order
    std::vector<numerics::KdTreeNode> nodes_;
};

}  // namespace glenmor
