#include "platform/gis/NeighbourSearch.h"
#include "platform/gis/OrdinaryKrigingSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace gis
