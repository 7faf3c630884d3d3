/*
 * Checks PairCells against a plain pass over all pairs of places. Seeded places of several shapes
 * go to PairCells with a reach; visitPairs reports pairs as positions in order(), and the callback
 * turns these back into place numbers and tallies them in a matrix. A double loop then recomputes
 * each distance and holds it against the tally, and the visited share of all pairs is held under a
 * limit set per case.
 */
#include "platform/variography/PairCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using variography::PairCells;

struct Places {
    std::vector<double> x, y, z;
    void add(double px, double py, double pz)
    {
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
    }
};

enum class Shape { Flat, Solid, Cube, Lattice, LargeCoordinates, Clustered, WithNonFinite };

// The seed fixes the generator's numbers, but the draws are arguments of one call, whose
// evaluation order C++ leaves open, so the places can differ between compilers. Checks built on
// them have to hold for any draw of the shape.
Places makePlaces(Shape shape, int count, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Places p;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
        switch (shape) {
        case Shape::Flat:
            p.add(100 * unit(random), 100 * unit(random), 0);
            break;
        case Shape::Solid:
            p.add(100 * unit(random), 100 * unit(random), 20 * unit(random));
            break;
        case Shape::Cube:
            p.add(30 * unit(random), 30 * unit(random), 30 * unit(random));
            break;
        case Shape::Lattice:  // whole coordinates, many pairs exactly at whole distances
            // With x and y from 0 to 39, offsets such as 3 and 4 lie exactly 5 apart, which puts
            // pairs on the edge of a reach of 5.
            p.add(std::floor(40 * unit(random)), std::floor(40 * unit(random)), std::floor(3 * unit(random)));
            break;
        case Shape::LargeCoordinates:
            p.add(512345.5 + 100 * unit(random), 4123456.25 + 100 * unit(random), 0);
            break;
        case Shape::Clustered:  // a dense cluster with repeated places, and a sparse rest
            // Every third place rounds to one of 25 spots, 50 to 54 each way, so 1500 places put
            // 500 on them and many pairs are at distance 0.
            if (i % 3 == 0)
                p.add(std::round(50 + 4 * unit(random)), 50 + std::round(4 * unit(random)), 0);
            else
                p.add(-200 + 600 * unit(random), 100 * unit(random), 0);
            break;
        case Shape::WithNonFinite: {
            const double odd[][3] = {{nan, 1, 1}, {1, inf, 1}, {1, 1, -inf}, {1e308, -1e308, 0}, {-1e308, 1e308, 0}};
            if (i % 6 == 0) {
                // Indexes 0, 6, 12, 18 and 24 take the five rows in turn, and 30 starts over.
                // Places 18 and 48 are thus equal and finite, so their pair, at distance 0, must
                // be found.
                const auto& o = odd[(i / 6) % 5];
                p.add(o[0], o[1], o[2]);
            } else {
                p.add(10 * unit(random), 10 * unit(random), 0);
            }
            break;
        }
        }
    }
    return p;
}

// Every pair within the reach, by the distance the variogram computes, is visited exactly
// once, however the places are split into runs; and where the points spread far beyond the
// reach, few other pairs are.
TEST(PairCells, VisitsEveryPairWithinTheReachOnce)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        Shape shape;
        int count;
        double reach;
        double mostVisited;  // share of all pairs
    } cases[] = {
        {"flat, a tenth of the site", Shape::Flat, 2500, 10.0, 0.12},
        {"solid", Shape::Solid, 2500, 7.0, 0.12},
        {"dense cube, finer cells", Shape::Cube, 3000, 8.0, 0.4},
        {"lattice, pairs exactly at the reach", Shape::Lattice, 2000, 5.0, 0.2},
        {"lattice, reach of one", Shape::Lattice, 2000, 1.0, 0.05},
        {"large coordinates", Shape::LargeCoordinates, 2000, 2.5, 0.05},
        {"clustered with repeated places", Shape::Clustered, 2000, 3.0, 0.25},
        {"repeated places only", Shape::Clustered, 1500, 1e-6, 0.25},
        {"no reach at all", Shape::Lattice, 800, 0.0, 0.05},
        {"with places that are not finite", Shape::WithNonFinite, 600, 2.0, 1.0},
        {"endless reach", Shape::Flat, 300, inf, 1.0},
        {"reach beyond every number", Shape::WithNonFinite, 300, 1e308, 1.0},
    };
    for (const auto& c : cases) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            const Places p = makePlaces(c.shape, c.count, seed);
            const PairCells cells(p.x, p.y, p.z, c.reach);
            const std::vector<std::uint32_t>& order = cells.order();
            const std::size_t n = p.x.size();
            // The first size covers the whole order in one run; 37 cuts it into many, so pairs
            // that span two runs are tested too.
            for (std::size_t run : {order.size() + 1, std::size_t{37}}) {
                std::vector<std::uint8_t> seen(n * n, 0);
                std::uint64_t visited = 0;
                for (std::size_t from = 0; from < order.size(); from += run) {
                    cells.visitPairs(from, std::min(from + run, order.size()), [&](std::size_t a, std::size_t b) {
                        ASSERT_LT(a, b);
                        // The smaller place number goes first, so a pair reported either way round
                        // lands in the same element of the matrix.
                        const std::uint32_t i = std::min(order[a], order[b]), j = std::max(order[a], order[b]);
                        ++seen[i * n + j];
                        ++visited;
                    });
                }
                std::uint64_t all = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    for (std::size_t j = i + 1; j < n; ++j) {
                        ASSERT_LE(seen[i * n + j], 1) << "pair " << i << ", " << j << " visited twice";
                        const double dx = p.x[j] - p.x[i], dy = p.y[j] - p.y[i], dz = p.z[j] - p.z[i];
                        const double h = std::sqrt(dx * dx + dy * dy + dz * dz);
                        // A NaN distance fails this comparison, and so does an overflowed one
                        // under a finite reach: such pairs may be visited once but need not be.
                        if (h <= c.reach) {
                            ASSERT_EQ(seen[i * n + j], 1) << "pair " << i << ", " << j << " at " << h << " missed";
                        }
                        ++all;
                    }
                }
                // A share of 1.0 sets no limit. For 2500 places there are 3,123,750 pairs, and
                // 0.12 allows 374,850 visits.
                EXPECT_LE(static_cast<double>(visited), c.mostVisited * static_cast<double>(all));
            }
        }
    }
}

}  // namespace
