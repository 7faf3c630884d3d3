#include "app/modelling/SampleLocationIndex.h"

#include <algorithm>
#include <tuple>

SampleLocationIndex::SampleLocationIndex(long count, bool compareDepth,
                                         const std::function<Location(long)>& locationOf)
    : compareDepth_(compareDepth)
{
    entries_.reserve(std::size_t(std::max(count, 0L)));
    for (long number = 1; number <= count; ++number) {
        const Location at = locationOf(number);
        const double depth = compareDepth ? at.Depth : 0.0;
        // A NaN is equal to nothing, so no search may find it; left in, it would also break
        // the order the searches rely on.
        if (std::isnan(at.Easting) || std::isnan(at.Northing) || std::isnan(depth))
            continue;
        entries_.push_back({at.Easting, at.Northing, depth, number});
    }
    // Numbers are unique, so the order is total; -0 and 0 fall together as == has them.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.Easting, a.Northing, a.Depth, a.Number) < std::tie(b.Easting, b.Northing, b.Depth, b.Number);
    });
}

std::span<const SampleLocationIndex::Entry> SampleLocationIndex::Column(double easting, double northing) const
{
    if (std::isnan(easting) || std::isnan(northing))
        return {};
    const auto [from, to] = std::equal_range(entries_.begin(), entries_.end(), Entry{easting, northing, 0, 0},
                                             [](const Entry& a, const Entry& b) {
                                                 return std::tie(a.Easting, a.Northing) < std::tie(b.Easting, b.Northing);
                                             });
    return {from, to};
}

std::span<const SampleLocationIndex::Entry> SampleLocationIndex::Depth(std::span<const Entry> column, double depth)
{
    if (std::isnan(depth))
        return {};
    const auto [from, to] = std::equal_range(column.begin(), column.end(), Entry{0, 0, depth, 0},
                                             [](const Entry& a, const Entry& b) { return a.Depth < b.Depth; });
    return {from, to};
}
