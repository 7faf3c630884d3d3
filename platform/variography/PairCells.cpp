#include "platform/variography/PairCells.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace variography {

namespace {

// A cell is a little wider than its share of the reach: two points whose cells leave the
// reach between them then lie farther apart than the reach even after rounding.
constexpr double kMargin = 1e-4;
// A shorter reach is taken as this one: the squares of shorter distances fall below the
// smallest normal number, where the rounding margin no longer holds.
constexpr double kSmallestReach = 1e-150;
// No axis has more cells than this, so the rounding of the division that finds a point's
// cell stays far below the margin.
constexpr double kMostCells = 68719476736.0;  // 2^36
// The finest cells are a quarter of the reach; finer ones than hold a few points each
// cost more to look up than they save.
constexpr std::int64_t kMostCellsPerReach = 4;
constexpr double kPointsPerCell = 4.0;

// The cell of point i along each axis, counted from `low` in cells of `unit`. A point
// beyond the last cell (only where the extent is beyond every number) falls into it: two
// points whose cells differ by two or more still lie a cell apart or more.
std::array<std::int64_t, 3> cellOf(const std::array<std::span<const double>, 3>& axes, std::size_t i,
                                   const std::array<double, 3>& low, const std::array<double, 3>& unit)
{
    std::array<std::int64_t, 3> cell;
    for (int a = 0; a < 3; ++a) {
        const double t = (axes[a][i] - low[a]) / unit[a];
        cell[a] = static_cast<std::int64_t>(std::floor(t < kMostCells ? t : kMostCells));
    }
    return cell;
}

}  // namespace

PairCells::PairCells(std::span<const double> x, std::span<const double> y, std::span<const double> z, double reach)
{
    const std::array<std::span<const double>, 3> axes{z, y, x};  // in the order of a Cell
    struct Entry {
        Cell cell;
        std::uint32_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i]) && std::isfinite(z[i]))
            entries.push_back({{}, static_cast<std::uint32_t>(i)});
    }
    cellStart_.push_back(0);
    if (entries.empty())
        return;

    std::array<double, 3> low, high;
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
    for (const Entry& e : entries) {
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], axes[a][e.index]);
            high[a] = std::max(high[a], axes[a][e.index]);
        }
    }
    // The cells of `size` along each axis, but never more than kMostCells of them.
    const auto unitsOf = [&](double size) {
        std::array<double, 3> unit;
        for (int a = 0; a < 3; ++a) {
            double extent = high[a] - low[a];
            if (!std::isfinite(extent))
                extent = high[a] / kMostCells - low[a] / kMostCells;
            unit[a] = std::max(size, extent / kMostCells);
        }
        return unit;
    };

    // Without a finite reach every pair may count: one cell holds every point.
    if (reach < std::numeric_limits<double>::infinity()) {
        const double size = std::max(reach, kSmallestReach) * (1.0 + kMargin);
        // Finer cells where the cells of a whole reach hold many points: their number is
        // counted over the cells the points occupy, so that a far outlier or a dense
        // cluster does not mislead it.
        const std::array<double, 3> coarseUnit = unitsOf(size);
        std::vector<Cell> coarse;
        coarse.reserve(entries.size());
        for (const Entry& e : entries)
            coarse.push_back(cellOf(axes, e.index, low, coarseUnit));
        std::sort(coarse.begin(), coarse.end());
        coarse.erase(std::unique(coarse.begin(), coarse.end()), coarse.end());
        int dimensions = 0;
        for (int a = 0; a < 3; ++a) {
            if (std::any_of(coarse.begin(), coarse.end(), [&](const Cell& c) { return c[a] != coarse.front()[a]; }))
                ++dimensions;
        }
        const double perCell = static_cast<double>(entries.size()) / static_cast<double>(coarse.size());
        for (std::int64_t k = kMostCellsPerReach; k > 1; --k) {
            if (perCell / std::pow(static_cast<double>(k), dimensions) >= kPointsPerCell) {
                perReach_ = k;
                break;
            }
        }
        const std::array<double, 3> unit = unitsOf(size / static_cast<double>(perReach_));
        for (Entry& e : entries)
            e.cell = cellOf(axes, e.index, low, unit);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
    });

    order_.reserve(entries.size());
    pointCell_.reserve(entries.size());
    for (std::size_t p = 0; p < entries.size(); ++p) {
        if (p == 0 || entries[p].cell != cells_.back()) {
            cells_.push_back(entries[p].cell);
            if (p > 0)
                cellStart_.push_back(p);
        }
        order_.push_back(entries[p].index);
        pointCell_.push_back(static_cast<std::uint32_t>(cells_.size() - 1));
    }
    cellStart_.push_back(entries.size());
    lowest_ = highest_ = cells_.front();
    for (const Cell& c : cells_) {
        for (int a = 0; a < 3; ++a) {
            lowest_[a] = std::min(lowest_[a], c[a]);
            highest_[a] = std::max(highest_[a], c[a]);
        }
    }

    // Two cells dz, dy, dx apart leave max(0, |d| - 1) whole cells between them along each
    // axis; when the squares of those gaps reach the cells per reach squared, no pair of
    // their points lies within the reach. The rows of cells a cell must meet follow.
    const std::int64_t k = perReach_;
    const auto gap = [](std::int64_t d) { return std::max<std::int64_t>(0, (d < 0 ? -d : d) - 1); };
    for (std::int64_t dz = -k; dz <= k; ++dz) {
        for (std::int64_t dy = -k; dy <= k; ++dy) {
            const std::int64_t left = k * k - gap(dz) * gap(dz) - gap(dy) * gap(dy);
            if (left <= 0)
                continue;
            std::int64_t widest = 0;  // the largest gap along x with its square below `left`
            while ((widest + 1) * (widest + 1) < left)
                ++widest;
            if (dz == 0 && dy == 0)
                ownRowHalfWidth_ = widest + 1;
            else if (dz > 0 || (dz == 0 && dy > 0))
                rowsAhead_.push_back({dz, dy, widest + 1});
        }
    }
}

std::size_t PairCells::firstCellFrom(const Cell& key) const
{
    return static_cast<std::size_t>(std::lower_bound(cells_.begin(), cells_.end(), key) - cells_.begin());
}

std::size_t PairCells::forwardRanges(std::size_t cell, std::vector<std::pair<std::size_t, std::size_t>>& ranges) const
{
    ranges.clear();
    const Cell& c = cells_[cell];
    const std::size_t ownRowEnd = cellStart_[firstCellFrom({c[0], c[1], c[2] + ownRowHalfWidth_ + 1})];
    for (const Row& row : rowsAhead_) {
        const std::int64_t rz = c[0] + row.dz, ry = c[1] + row.dy;
        if (rz > highest_[0] || ry < lowest_[1] || ry > highest_[1])
            continue;
        const std::size_t first = firstCellFrom({rz, ry, c[2] - row.halfWidth});
        const std::size_t end = firstCellFrom({rz, ry, c[2] + row.halfWidth + 1});
        if (first < end)
            ranges.emplace_back(cellStart_[first], cellStart_[end]);
    }
    return ownRowEnd;
}

}  // namespace variography
