/*
 * Checks the interpolator against results known beforehand: a linear function anywhere in the
 * hull, each site's own value, and no value outside the hull or without an area. Random sites and
 * queries come from fixed seeds, so a failure can be repeated. The function that gives the sites
 * their values also gives the expected results.
 */
#include "platform/nubrel/SibsonInterpolator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using nubrel::SibsonInterpolator;
using nubrel::Site;

// Linear, so the interpolation has to give it back up to rounding at any point of the hull, not
// just at the sites.
double plane(double x, double y)
{
    return 2.0 * x - 3.0 * y + 7.0;
}

// The corners of [0, 100]² and `inner` random sites inside, valued by `f`.
template <class F>
std::vector<Site> squareOfSites(int inner, F f, unsigned seed)
{
    std::vector<Site> sites;
    // The corners make the hull the whole square, so a query with both coordinates in [0, 100] has
    // a value. They take indices 0 to 3, the random sites those from 4 on.
    for (const auto& [x, y] : {std::pair(0.0, 0.0), {100.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}})
        sites.push_back({x, y, f(x, y)});
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> place(0, 100);
    for (int i = 0; i < inner; ++i) {
        const double x = place(random), y = place(random);
        sites.push_back({x, y, f(x, y)});
    }
    return sites;
}

TEST(SibsonInterpolator, ReproducesALinearFunctionAnywhereInTheHull)
{
    // Scattered sites, and a lattice whose squares are cocircular and whose queries fall on
    // Delaunay edges and at sites.
    std::vector<Site> lattice;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            lattice.push_back({i * 10.0, j * 10.0, plane(i * 10.0, j * 10.0)});
    const std::vector<Site> sets[] = {squareOfSites(150, plane, 3), lattice};
    for (const auto& sites : sets) {
        const SibsonInterpolator sibson(sites);
        ASSERT_TRUE(sibson.hasArea());
        std::mt19937_64 random(5);
        std::uniform_real_distribution<double> place(0, 100);
        for (int i = 0; i < 400; ++i) {
            // Half the queries on multiples of 5: lattice sites, edges and square centres.
            const double x = i < 200 ? place(random) : 5.0 * std::round(place(random) / 5);
            const double y = i < 200 ? place(random) : 5.0 * std::round(place(random) / 5);
            const auto value = sibson.valueAt(x, y);
            ASSERT_TRUE(value) << x << ", " << y;
            EXPECT_NEAR(*value, plane(x, y), 1e-9) << x << ", " << y;
        }
    }
}

TEST(SibsonInterpolator, GivesEachSiteItsOwnValueAndMergesTheSamePlace)
{
    auto bumpy = [](double x, double y) { return std::sin(x / 7) * std::cos(y / 11) * 50; };
    std::vector<Site> sites = squareOfSites(60, bumpy, 9);
    sites.push_back({sites[10].x, sites[10].y, sites[10].value + 6});  // the mean rises by 3
    const SibsonInterpolator sibson(sites);
    EXPECT_EQ(sibson.siteCount(), sites.size() - 1);
    // The last entry repeats site 10 and is left out; the place is checked at i = 10 against the
    // mean, (v + v + 6) / 2 = v + 3.
    for (std::size_t i = 0; i + 1 < sites.size(); ++i) {
        const double expected = sites[i].value + (i == 10 ? 3.0 : 0.0);
        EXPECT_EQ(sibson.valueAt(sites[i].x, sites[i].y), expected) << i;
    }
}

TEST(SibsonInterpolator, NothingOutsideTheHull)
{
    const std::vector<Site> sites{{0, 0, plane(0, 0)}, {10, 0, plane(10, 0)}, {0, 10, plane(0, 10)}};
    const SibsonInterpolator sibson(sites);
    // The data are 10 across, so the tolerance is 1e-9 times 10, or 1e-8: a point 1e-14 outside
    // counts as on the hull, one 1e-6 outside does not. (7.5, 7.5) lies beyond the hypotenuse x +
    // y = 10.
    const struct {
        const char* what;
        double x, y;
        bool inside;
    } cases[] = {
        {"inside", 2, 3, true},
        {"on the hypotenuse", 4, 6, true},
        {"on a leg", 0, 4, true},
        {"beyond the hypotenuse", 7.5, 7.5, false},
        {"outside by a millionth", -1e-6, 5, false},
        {"outside by a rounding error", -1e-14, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto value = sibson.valueAt(c.x, c.y);
        ASSERT_EQ(value.has_value(), c.inside);
        if (c.inside) {
            // A point just left of the leg x = 0 takes the value on that leg, hence the clamped x.
            EXPECT_NEAR(*value, plane(std::max(c.x, 0.0), c.y), 1e-9);
        }
    }
}

TEST(SibsonInterpolator, NoAreaWithoutThreeSitesOffOneLine)
{
    const std::vector<std::vector<Site>> cases{
        {},
        {{1, 1, 5}, {1, 1, 7}, {2, 2, 1}},          // two places after merging
        {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {5, 5, 4}},  // all on one line
    };
    for (const auto& sites : cases) {
        const SibsonInterpolator sibson(sites);
        EXPECT_FALSE(sibson.hasArea());
        EXPECT_FALSE(sibson.valueAt(1, 1));
        // Filled with 0 first, so the marker found afterwards can only come from row().
        std::vector<double> row(3, 0.0);
        sibson.row(1, 0, 1, row, -9999);
        EXPECT_EQ(row, std::vector<double>(3, -9999));
    }
}

}  // namespace
