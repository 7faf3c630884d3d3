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
    if (entries_.size() >= std::numeric_limits<std::uint32_t>::max() / 2)
        throw std::length_error("too many sample locations");
    std::size_t placeCount = 0;
    for (std::size_t k = 0; k < entries_.size(); ++k)
        placeCount += k == 0 || entries_[k].Easting != entries_[k - 1].Easting
                      || entries_[k].Northing != entries_[k - 1].Northing;
    // Half as many slots again as places: the probes stay short.
    places_.assign(placeCount + placeCount / 2 + 16, Place{});
    // A place of one entry is all in its slot; the runs of the others are kept beside.
    std::vector<Entry> runs;
    for (std::size_t from = 0; from < entries_.size();) {
        std::size_t to = from + 1;
        while (to < entries_.size() && entries_[to].Easting == entries_[from].Easting
               && entries_[to].Northing == entries_[from].Northing)
            ++to;
        std::size_t slot = SlotOf(entries_[from].Easting, entries_[from].Northing);
        while (places_[slot].to != 0)
            slot = slot + 1 == places_.size() ? 0 : slot + 1;
        if (to - from == 1) {
            places_[slot] = {entries_[from], 0, 1};
        } else {
            places_[slot] = {entries_[from], std::uint32_t(runs.size()), std::uint32_t(runs.size() + (to - from))};
            runs.insert(runs.end(), entries_.begin() + std::ptrdiff_t(from), entries_.begin() + std::ptrdiff_t(to));
        }
        from = to;
    }
    entries_ = std::move(runs);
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

std::size_t SampleLocationIndex::SlotOf(double easting, double northing) const
{
    // The hash's high half scaled to the slots (fewer than 2^32).
    return std::size_t(((PlaceHash(easting, northing) >> 32) * std::uint64_t(places_.size())) >> 32);
}

void SampleLocationIndex::FetchAhead(double easting, double northing) const
{
#if defined(__GNUC__) || defined(__clang__)
    if (!std::isnan(easting) && !std::isnan(northing))
        __builtin_prefetch(&places_[SlotOf(easting, northing)]);
#else
    (void)easting;
    (void)northing;
#endif
}

std::span<const SampleLocationIndex::Entry> SampleLocationIndex::Column(double easting, double northing) const
{
    if (std::isnan(easting) || std::isnan(northing))
        return {};
    for (std::size_t slot = SlotOf(easting, northing);; slot = slot + 1 == places_.size() ? 0 : slot + 1) {
        const Place& place = places_[slot];
        if (place.to == 0)
            return {};
        if (place.first.Easting == easting && place.first.Northing == northing)
            return place.to - place.from == 1 ? std::span<const Entry>(&place.first, 1)
                                              : std::span<const Entry>(entries_.data() + place.from, place.to - place.from);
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
