/*
 * Checks a lookup of numbered places against a plain scan that compares coordinates with ==, so
 * the scan defines what a match is. The index is built from a count and a callback that yields the
 * place for a number from 1 up; At gives the matching entries and First the lowest matching
 * number, or 0. A flag given at construction decides whether depth takes part in the match.
 */
#include "app/modelling/SampleLocationIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Location = SampleLocationIndex::Location;

// Repeated places, -0 beside 0, NaNs in each coordinate, a column with two depths.
const std::vector<Location> kPlaces = {
    {1, 2, 3}, {-0.0, 5, 0}, {1, 2, 4}, {1, 2, 3}, {kNaN, 2, 3}, {7, 8, kNaN}, {kInf, -kInf, 0}, {0.0, 5, -0.0},
    {1, kNaN, 3},
};

// The numbers a pass over every place would find, in order.
std::vector<long> Scanned(const Location& q, bool compareDepth)
{
    std::vector<long> found;
    for (long j = 1; j <= long(kPlaces.size()); ++j) {
        const Location& p = kPlaces[size_t(j - 1)];
        // These comparisons set the rules the index has to copy: -0 equals 0, an infinity equals
        // itself, and NaN equals nothing, itself included.
        if (p.Easting == q.Easting && p.Northing == q.Northing && (!compareDepth || p.Depth == q.Depth))
            found.push_back(j);
    }
    return found;
}

TEST(SampleLocationIndex, FindsWhatAPassOverEveryPlaceFinds)
{
    const std::vector<Location> questions = {
        {1, 2, 3}, {0, 5, 0}, {-0.0, 5, -0.0}, {1, 2, 4}, {1, 2, 5}, {kNaN, 2, 3}, {7, 8, kNaN},
        {7, 8, 1}, {kInf, -kInf, 0}, {2, 1, 3}, {1, kNaN, 3}, {1, 2, kNaN},
    };
    for (const bool compareDepth : {false, true}) {
        const SampleLocationIndex index(long(kPlaces.size()), compareDepth,
                                        [](long j) { return kPlaces[size_t(j - 1)]; });
        for (const Location& q : questions) {
            SCOPED_TRACE(testing::Message() << "(" << q.Easting << ", " << q.Northing << ", " << q.Depth << ") depth "
                                            << compareDepth);
            std::vector<long> found;
            for (const auto& entry : index.At(q.Easting, q.Northing, q.Depth))
                found.push_back(entry.Number);
            const std::vector<long> expected = Scanned(q, compareDepth);
            // Order counts as well as content: the entries of one place must come in ascending
            // number.
            EXPECT_EQ(found, expected);
            EXPECT_EQ(index.First(q.Easting, q.Northing, [&] { return q.Depth; }),
                      expected.empty() ? 0 : expected.front());
        }
    }

    // A few by hand, so the table above is seen to hold what it should.
    const SampleLocationIndex flat(long(kPlaces.size()), false, [](long j) { return kPlaces[size_t(j - 1)]; });
    const SampleLocationIndex deep(long(kPlaces.size()), true, [](long j) { return kPlaces[size_t(j - 1)]; });
    // Places 1, 3 and 4 share easting 1 and northing 2; with depth 3 compared, place 3 at depth 4
    // drops out.
    EXPECT_EQ(flat.At(1, 2, 0).size(), 3u);
    EXPECT_EQ(deep.At(1, 2, 3).size(), 2u);
    EXPECT_EQ(deep.First(0.0, 5, [] { return 0.0; }), 2);
    EXPECT_EQ(flat.First(7, 8, [] { return 0.0; }), 6);
    // Place 6 has a NaN depth, so comparing depths can't match it even when NaN is asked for.
    EXPECT_EQ(deep.First(7, 8, [] { return kNaN; }), 0);
}

// Many places on whole metres and on centimetres, whose doubles differ in few bits, a tenth of
// them repeated: each found with its repeats and nothing else, and places near them not found.
TEST(SampleLocationIndex, FindsEachOfManyNearbyPlaces)
{
    std::vector<Location> places;
    for (int i = 0; i < 3000; ++i) {
        // Odd i lands on centimetres and even i on whole metres: i = 61 gives (0.01, 0.01) and i =
        // 62 gives (2, 1). The repeats fall on multiples of 10, which are even, so 300 whole-metre
        // places are doubled and the list has 3300 entries.
        const double step = i % 2 == 0 ? 1.0 : 0.01;
        places.push_back({step * (i % 60), step * (i / 60), 0});
        if (i % 10 == 0)
            places.push_back(places.back());
    }
    const SampleLocationIndex index(long(places.size()), false, [&](long j) { return places[size_t(j - 1)]; });
    for (long j = 1; j <= long(places.size()); ++j) {
        const Location& p = places[size_t(j - 1)];
        std::vector<long> expected;
        for (long k = 1; k <= long(places.size()); ++k)
            if (places[size_t(k - 1)].Easting == p.Easting && places[size_t(k - 1)].Northing == p.Northing)
                expected.push_back(k);
        std::vector<long> found;
        for (const auto& entry : index.At(p.Easting, p.Northing, 0.0))
            found.push_back(entry.Number);
        ASSERT_EQ(found, expected) << "place " << j;
        // One representable step east, or half a centimetre north, must already miss: the match
        // has no tolerance.
        EXPECT_TRUE(index.At(std::nextafter(p.Easting, kInf), p.Northing, 0.0).empty()) << "place " << j;
        EXPECT_TRUE(index.At(p.Easting, p.Northing + 0.005, 0.0).empty()) << "place " << j;
    }
}

TEST(SampleLocationIndex, ReadsTheDepthAskedForOnlyWhenThePlaceIsInItsColumn)
{
    const SampleLocationIndex deep(long(kPlaces.size()), true, [](long j) { return kPlaces[size_t(j - 1)]; });
    const SampleLocationIndex flat(long(kPlaces.size()), false, [](long j) { return kPlaces[size_t(j - 1)]; });
    int reads = 0;
    const auto depth = [&] {
        ++reads;
        return 3.0;
    };
    EXPECT_EQ(deep.First(9, 9, depth), 0);
    // Depth isn't compared in the flat index, so a hit here needs no reading either.
    EXPECT_EQ(flat.First(1, 2, depth), 1);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(deep.First(1, 2, depth), 1);
    EXPECT_EQ(reads, 1);

    // With a count of 0 the place callback must not run, or its throw would end the test.
    const SampleLocationIndex empty(0, true, [](long) -> Location { throw std::logic_error("no place"); });
    EXPECT_TRUE(empty.At(0, 0, 0.0).empty());
}

}  // namespace
