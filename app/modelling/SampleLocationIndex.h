#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Numbered locations found again by their coordinates, in constant time (a hash of each
// place's easting and northing) instead of a pass over every location. Two locations are the same when their coordinates compare equal as
// doubles do: -0 is 0, and a NaN coordinate equals nothing. Depths take part only when the
// index is built to compare them.
class SampleLocationIndex {
public:
    struct Location {
        double Easting = 0, Northing = 0, Depth = 0;
    };
    struct Entry {
        double Easting, Northing, Depth;
        long Number;
    };

    // Locations 1..count as locationOf gives them; with compareDepth false the depth it gives
    // is not looked at.
    SampleLocationIndex(long count, bool compareDepth, const std::function<Location(long)>& locationOf);

    // The locations at (easting, northing) and, when depths are compared, at depthOf()'s depth,
    // in increasing number: empty when there is none. depthOf is called only when some
    // location shares the easting and the northing, as a pass that compares the depth last
    // would read it.
    template <std::invocable DepthOf>
    std::span<const Entry> At(double easting, double northing, DepthOf depthOf) const
    {
        std::span<const Entry> column = Column(easting, northing);
        if (column.empty() || !compareDepth_)
            return column;
        return Depth(column, double(depthOf()));
    }
    std::span<const Entry> At(double easting, double northing, double depth) const
    {
        return At(easting, northing, [depth] { return depth; });
    }

    // Asks the memory for where At() looks for (easting, northing), for a walk over many
    // places that asks a few places ahead of the one it looks up.
    void FetchAhead(double easting, double northing) const;

    // The lowest number at the location, 0 when there is none.
    template <std::invocable DepthOf>
    long First(double easting, double northing, DepthOf depthOf) const
    {
        const std::span<const Entry> at = At(easting, northing, depthOf);
        return at.empty() ? 0 : at.front().Number;
    }

private:
    std::span<const Entry> Column(double easting, double northing) const;
    static std::span<const Entry> Depth(std::span<const Entry> column, double depth);

    static std::uint64_t PlaceHash(double easting, double northing);

    bool compareDepth_;
    // The places of more than one entry, each a run sorted by (depth,) number; locations with a
    // NaN coordinate left out.
    std::vector<Entry> entries_;
    // Open addressing over the places: each slot the place's first entry (of the smallest
    // depth and number) and its run in entries_ (to 0 when free; from 0 and to 1 for a place
    // of one entry, found in its slot alone).
    struct Place {
        Entry first{};
        std::uint32_t from = 0, to = 0;
    };
    std::size_t SlotOf(double easting, double northing) const;
    std::vector<Place> places_;
};
