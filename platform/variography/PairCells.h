#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace variography {

// Points indexed by cells a fraction of a reach wide, so that the pairs nearer than the
// reach are found by visiting neighbouring cells only. Two points the index never pairs
// lie farther apart than the reach by a margin that covers the rounding of the distance
// sqrt(dx² + dy² + dz²) with dx = xb - xa: no pair at a computed distance within the reach
// is left out. Points without finite coordinates are at no finite distance from any other
// and are left out.
class PairCells {
public:
    PairCells(std::span<const double> x, std::span<const double> y, std::span<const double> z, double reach);

    // The points kept, in the index's order: entry p is the position in the input of the
    // point at place p. Cells follow one another z, then y, then x; within a cell the
    // points keep their input order.
    const std::vector<std::uint32_t>& order() const { return order_; }

    // Calls visit(p, q) with p < q, both places in the index's order, for every pair whose
    // first member p lies in [from, to) and that may lie within the reach: each such pair
    // once, whichever ranges of places the calls split the points into. For a given place
    // the pairs come in a fixed order.
    template <class Visit>
    void visitPairs(std::size_t from, std::size_t to, Visit&& visit) const
    {
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        std::size_t ownRowEnd = 0;
        std::size_t cell = static_cast<std::size_t>(-1);
        for (std::size_t p = from; p < to; ++p) {
            if (pointCell_[p] != cell) {
                cell = pointCell_[p];
                ownRowEnd = forwardRanges(cell, ranges);
            }
            for (std::size_t q = p + 1; q < ownRowEnd; ++q)
                visit(p, q);
            for (const auto& [begin, end] : ranges) {
                for (std::size_t q = begin; q < end; ++q)
                    visit(p, q);
            }
        }
    }

    // How many cells wide the reach is along an axis of the finest cells (1 to 4), for tests.
    std::int64_t cellsPerReach() const { return perReach_; }

private:
    using Cell = std::array<std::int64_t, 3>;  // z, y, x: the order the points are sorted in

    struct Row {
        std::int64_t dz, dy, halfWidth;  // cells dz, dy away; x from -halfWidth to +halfWidth
    };

    // The places of the points beyond a point of `cell`: returns the end of those in its own
    // row of cells (they start right after the point), and fills `ranges` with those of the
    // rows ahead of it.
    std::size_t forwardRanges(std::size_t cell, std::vector<std::pair<std::size_t, std::size_t>>& ranges) const;
    // The first cell at or after `key` in the index's order.
    std::size_t firstCellFrom(const Cell& key) const;

    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> pointCell_;  // for each place
    std::vector<Cell> cells_;               // the occupied cells, in order
    std::vector<std::size_t> cellStart_;    // the first place of each cell, and the end
    std::int64_t ownRowHalfWidth_ = 1;
    std::vector<Row> rowsAhead_;
    std::int64_t perReach_ = 1;
    Cell lowest_{}, highest_{};  // the extent of the occupied cells along z, y, x
};

}  // namespace variography
