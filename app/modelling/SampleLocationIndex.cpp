#include "app/modelling/SampleLocationIndex.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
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
    if (entries_.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many sample locations");
    // Twice as many slots as entries at least: the probes stay short.
    const std::size_t slotCount = std::bit_ceil(std::max<std::size_t>(2 * entries_.size(), 16));
    places_.assign(slotCount, Place{});
    placeMask_ = slotCount - 1;
    for (std::size_t from = 0; from < entries_.size();) {
        std::size_t to = from + 1;
        while (to < entries_.size() && entries_[to].Easting == entries_[from].Easting
               && entries_[to].Northing == entries_[from].Northing)
            ++to;
        std::uint64_t slot = PlaceHash(entries_[from].Easting, entries_[from].Northing) & placeMask_;
        while (places_[slot].to != 0)
            slot = (slot + 1) & placeMask_;
        places_[slot] = {entries_[from].Easting, entries_[from].Northing, std::uint32_t(from), std::uint32_t(to)};
        from = to;
    }
}

std::uint64_t SampleLocationIndex::PlaceHash(double easting, double northing)
{
    // Adding zero makes -0 into 0, so that the places == finds equal hash alike.
    const auto e = std::bit_cast<std::uint64_t>(easting + 0.0);
    const auto n = std::bit_cast<std::uint64_t>(northing + 0.0);
    const auto mix = [](std::uint64_t h) {
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return h ^ (h >> 31);
    };
    return mix(e ^ mix(n));
}

std::span<const SampleLocationIndex::Entry> SampleLocationIndex::Column(double easting, double northing) const
{
    if (std::isnan(easting) || std::isnan(northing))
        return {};
    for (std::uint64_t slot = PlaceHash(easting, northing) & placeMask_;; slot = (slot + 1) & placeMask_) {
        const Place& place = places_[slot];
        if (place.to == 0)
            return {};
        if (place.easting == easting && place.northing == northing)
            return {entries_.data() + place.from, entries_.data() + place.to};
    }
}

std::span<const SampleLocationIndex::Entry> SampleLocationIndex::Depth(std::span<const Entry> column, double depth)
{
    if (std::isnan(depth))
        return {};
    const auto [from, to] = std::equal_range(column.begin(), column.end(), Entry{0, 0, depth, 0},
                                             [](const Entry& a, const Entry& b) { return a.Depth < b.Depth; });
    return {from, to};
}
