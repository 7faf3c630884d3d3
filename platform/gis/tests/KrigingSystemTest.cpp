#include "platform/gis/NeighbourSearch.h"
#include "platform/gis/OrdinaryKrigingSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace gis {
namespace {

// Scattered data with a few exact duplicates, and a walk of nodes along rows as the grid
// runs, so each node shares most of its data with the one before.
class KeptCovariances : public ::testing::Test {
protected:
    KeptCovariances()
    {
        std::mt19937 random(7u);
        std::uniform_real_distribution<double> coordinate(0.0, 40.0);
        for (int i = 0; i < 400; ++i) {
            const Point p{coordinate(random), coordinate(random), coordinate(random) / 8};
            data.position.push_back(p);
            data.value.push_back(coordinate(random));
            if (i % 50 == 0) {
                data.position.push_back(p);
                data.value.push_back(coordinate(random));
            }
        }
        SearchParameters p;
        p.radius = 12;
        p.maximumData = 24;
        p.octantLimit = 0;
        search = std::make_unique<NeighbourSearch>(data, p);
        for (double y = 5.5; y < 35; y += 10)
            for (double x = 0.5; x < 40; x += 1.5)
                nodes.push_back({x, y, 2.3});
    }

    static VariogramModel model(double nugget, double range, double azimuth)
    {
        Structure spherical;
        spherical.range = range;
        spherical.contribution = 1.0;
        spherical.azimuth = azimuth;
        spherical.horizontalRatio = 0.6;
        spherical.verticalRatio = 0.3;
        Structure exponential;
        exponential.type = StructureType::Exponential;
        exponential.range = range / 3;
        exponential.contribution = 0.4;
        return {nugget, {spherical, exponential}};
    }

    // Solves every node with each field, one system for all of them, and checks the weights
    // and variance equal to the bit those of a system that never saw another node.
    void expectSameAsAfresh(const std::vector<const CovarianceField*>& fields, OrdinaryKrigingSystem& reused,
                            std::size_t nodeCount = SIZE_MAX)
    {
        std::vector<NeighbourSearch::Candidate> found;
        std::vector<std::uint32_t> selected;
        for (std::size_t n = 0; n < std::min(nodes.size(), nodeCount); ++n) {
            // Every fifth node drops its farthest half, so the system changes size too.
            ASSERT_TRUE(search->select(nodes[n], found, selected));
            if (n % 5 == 4)
                selected.resize(selected.size() / 2);
            for (std::size_t f = 0; f < fields.size(); ++f) {
                SCOPED_TRACE(::testing::Message() << "node " << n << ", field " << f);
                OrdinaryKrigingSystem fresh;
                const bool solved = fresh.solve(*fields[f], selected, nodes[n]);
                ASSERT_EQ(reused.solve(*fields[f], selected, nodes[n]), solved);
                if (!solved)
                    continue;
                EXPECT_EQ(reused.variance(), fresh.variance());
                for (std::size_t i = 0; i < selected.size(); ++i)
                    ASSERT_EQ(reused.weight(i), fresh.weight(i)) << "datum " << selected[i];
            }
        }
    }

    DataSet data;
    std::unique_ptr<NeighbourSearch> search;
    std::vector<Point> nodes;
};

TEST_F(KeptCovariances, GiveTheSystemOfAFreshSolveWhetherOneFieldOrMany)
{
    // Indicator kriging alternates fields at every node; 18 fields outnumber the matrices
    // a system keeps, so kept matrices are also replaced.
    std::vector<std::unique_ptr<CovarianceField>> owned;
    for (int f = 0; f < 18; ++f)
        owned.push_back(std::make_unique<CovarianceField>(model(0.05 * f, 15.0 + f, 10.0 * f), data));
    for (const std::size_t count : {std::size_t{1}, std::size_t{3}, owned.size()}) {
        SCOPED_TRACE(::testing::Message() << count << " fields");
        std::vector<const CovarianceField*> fields;
        for (std::size_t f = 0; f < count; ++f)
            fields.push_back(owned[f].get());
        OrdinaryKrigingSystem reused;
        expectSameAsAfresh(fields, reused);
    }
}

TEST_F(KeptCovariances, AreNotTakenFromAFieldThatLivedAtTheSameAddress)
{
    // Each run starts where the last began, so it shares its first node's data.
    OrdinaryKrigingSystem reused;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(::testing::Message() << "run " << run);
        const CovarianceField field(model(0.1 * run, 10.0 + 5 * run, 30.0 * run), data);
        expectSameAsAfresh({&field}, reused, 2);
    }
}

// The whole system solved in extended precision by Gaussian elimination with partial
// pivoting: weights and the multiplier, or nothing when a pivot vanishes.
std::vector<long double> ExtendedSolve(const CovarianceField& field, const std::vector<std::uint32_t>& selected,
                                       const Point& node)
{
    const std::size_t n = selected.size(), m = n + 1;
    std::vector<std::vector<long double>> a(m, std::vector<long double>(m + 1, 0.0L));
    const CovarianceField::Frames frames = field.framesOf(node);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            a[i][j] = i == j ? field.sill() : field.betweenData(selected[i], selected[j]);
        a[i][n] = a[n][i] = 1.0L;
        a[i][m] = field.toPoint(selected[i], frames);
    }
    a[n][m] = 1.0L;
    for (std::size_t c = 0; c < m; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < m; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        std::swap(a[c], a[pivot]);
        if (a[c][c] == 0.0L)
            return {};
        for (std::size_t r = 0; r < m; ++r) {
            if (r == c)
                continue;
            const long double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k <= m; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    std::vector<long double> x(m);
    for (std::size_t i = 0; i < m; ++i)
        x[i] = a[i][m] / a[i][i];
    return x;
}

// Models from well behaved to a gaussian without nugget, whose covariance block is
// positive definite in exact arithmetic only: there the block does not factorise and the
// whole system is solved instead. Either way the weights are those of the system.
TEST_F(KeptCovariances, WeightsSolveTheWholeSystemWhicheverFactorisationServes)
{
    Structure gaussian;
    gaussian.type = StructureType::Gaussian;
    gaussian.range = 25.0;
    gaussian.contribution = 1.0;
    const struct {
        const char* name;
        VariogramModel model;
        double tolerance;
    } cases[] = {
        {"nested anisotropic with a nugget", model(0.2, 15.0, 30.0), 1e-11},
        {"nested without a nugget", model(0.0, 20.0, 0.0), 1e-10},
        {"gaussian without a nugget", {0.0, {gaussian}}, 1e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CovarianceField field(c.model, data);
        OrdinaryKrigingSystem system;
        std::vector<NeighbourSearch::Candidate> found;
        std::vector<std::uint32_t> selected;
        int solved = 0;
        for (std::size_t n = 0; n < nodes.size(); n += 7) {
            ASSERT_TRUE(search->select(nodes[n], found, selected));
            const std::vector<long double> exact = ExtendedSolve(field, selected, nodes[n]);
            if (!system.solve(field, selected, nodes[n]))
                continue;
            ++solved;
            ASSERT_EQ(exact.size(), selected.size() + 1);
            double sum = 0.0;
            for (std::size_t i = 0; i < selected.size(); ++i) {
                EXPECT_NEAR(system.weight(i), static_cast<double>(exact[i]), c.tolerance) << "datum " << i;
                sum += system.weight(i);
            }
            EXPECT_NEAR(sum, 1.0, 1e-12);
            EXPECT_GE(system.variance(), 0.0);
        }
        EXPECT_GT(solved, 0);
    }
}

}  // namespace
}  // namespace gis
