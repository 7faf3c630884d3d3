#include "viewer3d/scene/CHasArraysImpl.h"

#include "app/picture/modDefaultLegends.h"
#include "viewer3d/scene/CThreeDGrid.h"
#include "viewer3d/scene/CView3D.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace {

using namespace viewer3d;

runtime::Array1<double> Field(const CThreeDGrid& g, const std::function<double(const Vertex3&)>& f)
{
    runtime::Array1<double> values(1, long(g.Numberpoints()));
    for (long k = 1; k <= g.numberZValues(); ++k)
        for (long j = 1; j <= g.numberYValues(); ++j)
            for (long i = 1; i <= g.numberXValues(); ++i)
                values(long(g.NodeNumber(i, j, k))) = f(g.NodeCentre(i, j, k));
    return values;
}

TEST(Grid, NodesBlocksAndTheCubeFollowTheSetUp)
{
    CThreeDGrid g;
    EXPECT_EQ(g.BoundingCube(), nullptr);
    int atLeastTwo = 0, fewer = 0;
    g.AllNumberValuesSetToAtLeastTwo.connect([&] { ++atLeastTwo; });
    g.NumberValuesSetToLessThanTwo.connect([&] { ++fewer; });
    // z as depth: begin 5 below the surface, 2 down per layer; x shifted by an offset of 1.
    g.SetupGridGeometry(4, 10, 5, 3, 0, 2, 2, 5, 2, true, 1, 0, 0);
    EXPECT_EQ(atLeastTwo, 1);
    EXPECT_EQ(g.Numberpoints(), 24);
    EXPECT_EQ(g.NodeNumber(2, 3, 2), 2 + 2 * 4 + 1 * 12);
    const Vertex3 c = g.NodeCentre(2, 3, 2);
    EXPECT_DOUBLE_EQ(c.x, 11 + 1.5 * 5);
    EXPECT_DOUBLE_EQ(c.y, 2.5 * 2);
    EXPECT_DOUBLE_EQ(c.z, -5 - 1.5 * 2);
    ASSERT_NE(g.BoundingCube(), nullptr);
    EXPECT_DOUBLE_EQ(g.BoundingCube()->xleft(), 11);
    EXPECT_DOUBLE_EQ(g.BoundingCube()->xRight(), 31);
    EXPECT_DOUBLE_EQ(g.zMax(), -5);
    EXPECT_DOUBLE_EQ(g.BoundingCube()->zBottom(), -9);

    g.SetupGridGeometry(1, 0, 1, 5, 0, 1, 1, 0, 1, false);
    EXPECT_EQ(fewer, 1);
    // The count of a large grid does not overflow.
    g.SetupGridGeometry(2000, 0, 1, 2000, 0, 1, 1000, 0, 1, false);
    EXPECT_EQ(g.Numberpoints(), qint64(4000000000));
}

TEST(Isosurface, EveryVertexLiesOnTheLevelOfARandomField)
{
    CThreeDGrid g;
    g.SetupGridGeometry(4, 0, 1, 4, 0, 2, 4, 0, 0.5, false);
    QRandomGenerator random(7);
    const auto values = Field(g, [&](const Vertex3&) { return random.generateDouble() * 10; });
    const double level = 4.7;
    ASSERT_FALSE(g.PrepareIsosurface(values, level, false));
    ASSERT_FALSE(g.IsosurfaceTriangles().empty());
    // The field inside a tetrahedron is linear in its corners; along the edge a vertex lies on,
    // it is the linear blend of the two nodes, so the vertex must reproduce the level. Find the
    // edge by the vertex's place between nodes.
    for (const IsoTriangle& t : g.IsosurfaceTriangles())
        for (const Vertex3& v : t.corner) {
            const double fi = v.x / 1 - 0.5, fj = v.y / 2 - 0.5, fk = v.z / 0.5 - 0.5;
            const long i0 = long(std::floor(fi + 1e-12)), j0 = long(std::floor(fj + 1e-12)), k0 = long(std::floor(fk + 1e-12));
            const double ti = fi - i0, tj = fj - j0, tk = fk - k0;
            const long i1 = ti > 1e-12 ? i0 + 1 : i0, j1 = tj > 1e-12 ? j0 + 1 : j0, k1 = tk > 1e-12 ? k0 + 1 : k0;
            const double t = std::max({ti, tj, tk});
            const double a = values(long(g.NodeNumber(i0 + 1, j0 + 1, k0 + 1)));
            const double b = values(long(g.NodeNumber(i1 + 1, j1 + 1, k1 + 1)));
            EXPECT_NEAR(a + t * (b - a), level, 1e-12);
        }
}

// A ball of high values in the middle of the grid.
struct Blob {
    Blob(bool fancy = false)
    {
        g.SetupGridGeometry(24, 0, 0.5, 24, 0, 0.5, 24, 0, 0.5, false);
        values = Field(g, [](const Vertex3& p) {
            const double dx = p.x - 6.1, dy = p.y - 5.9, dz = p.z - 6.05;
            return 20 - (dx * dx + dy * dy + dz * dz);
        });
        EXPECT_FALSE(g.PrepareIsosurface(values, 7.3, fancy));
    }
    CThreeDGrid g;
    runtime::Array1<double> values;
};

TEST(Isosurface, ABlobGivesAClosedSurfaceFacingTheLowerValues)
{
    for (bool fancy : {false, true}) {
        SCOPED_TRACE(fancy ? "gradient normals" : "flat normals");
        Blob b(fancy);
        const auto& triangles = b.g.IsosurfaceTriangles();
        ASSERT_GT(triangles.size(), 100u);
        std::map<std::tuple<double, double, double, double, double, double>, int> edges;
        for (const IsoTriangle& t : triangles) {
            for (int e = 0; e < 3; ++e) {
                Vertex3 p = t.corner[e], q = t.corner[(e + 1) % 3];
                if (std::tie(q.x, q.y, q.z) < std::tie(p.x, p.y, p.z))
                    std::swap(p, q);
                ++edges[{p.x, p.y, p.z, q.x, q.y, q.z}];
            }
            // The winding faces outward (to lower values), and so do the normals.
            const Vertex3 a = t.corner[0], b1 = t.corner[1], c = t.corner[2];
            const Vertex3 u{b1.x - a.x, b1.y - a.y, b1.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
            const Vertex3 face{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
            const Vertex3 out{a.x - 6.1, a.y - 5.9, a.z - 6.05};
            EXPECT_GT(face.x * out.x + face.y * out.y + face.z * out.z, 0);
            for (const Vertex3& n : t.normal) {
                EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-9);
                EXPECT_GT(n.x * out.x + n.y * out.y + n.z * out.z, 0);
            }
        }
        for (const auto& [edge, count] : edges)
            ASSERT_EQ(count, 2);
        // The volume inside approaches the ball's.
        const double r = std::sqrt(20 - 7.3);
        EXPECT_NEAR(b.g.VolumeAboveCurrentLevel(), 4.0 / 3 * M_PI * r * r * r, 0.03 * 4.0 / 3 * M_PI * r * r * r);
    }
}

TEST(Isosurface, VolumesOfALinearFieldAndMissingNodes)
{
    CThreeDGrid g;
    g.SetupGridGeometry(5, 0, 2, 3, 0, 1, 3, 0, 3, true);
    auto values = Field(g, [](const Vertex3& p) { return p.x; });
    // Node centres run from x 1 to 9; the slab from x 6.5 to 9 is above the level.
    ASSERT_FALSE(g.PrepareIsosurface(values, 6.5, false));
    EXPECT_NEAR(g.VolumeAboveCurrentLevel(), 2.5 * 2 * 6, 1e-9);
    EXPECT_DOUBLE_EQ(g.MaximumVolumeIsosurfaceIfNoBadPoints(), 4 * 2 * 2 * std::abs(2.0 * 1 * -3));
    EXPECT_DOUBLE_EQ(g.MaximumVolumeIsosurface(), g.MaximumVolumeIsosurfaceIfNoBadPoints());

    // A corner node without a value takes its one cell out; an inner one all eight around it.
    values(long(g.NodeNumber(1, 1, 1))) = -1E+20;
    ASSERT_FALSE(g.PrepareIsosurface(values, 6.5, false));
    EXPECT_DOUBLE_EQ(g.MaximumVolumeIsosurface(), g.MaximumVolumeIsosurfaceIfNoBadPoints() - 6);
    values(long(g.NodeNumber(3, 2, 2))) = std::nan("");
    ASSERT_FALSE(g.PrepareIsosurface(values, 6.5, false));
    EXPECT_DOUBLE_EQ(g.MaximumVolumeIsosurface(), g.MaximumVolumeIsosurfaceIfNoBadPoints() - 6 - 6 * 8);

    // A grid flat in x and z builds nothing.
    CThreeDGrid line;
    line.SetupGridGeometry(1, 0, 1, 5, 0, 1, 1, 0, 1, false);
    ASSERT_FALSE(line.PrepareIsosurface(Field(line, [](const Vertex3& p) { return p.y; }), 2, false));
    EXPECT_TRUE(line.IsosurfaceTriangles().empty());
    EXPECT_EQ(line.VolumeAboveCurrentLevel(), 0);
    // An array of the wrong length is refused.
    const auto refused = line.PrepareIsosurface(runtime::Array1<double>(1, 4), 2, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->number, ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID);
    EXPECT_TRUE(refused->description.startsWith("Array is not consistent with the grid;"));
}

// The host answers inside its handler, as it does for a paint.
struct HostedGrid {
    HostedGrid()
    {
        g.SetupGridGeometry(3, 0, 1, 2, 0, 1, 2, 0, 1, false);
        values = Field(g, [](const Vertex3& p) { return p.x + p.y; }); // 1 .. 4
        includes.ReDim(1, long(g.Numberpoints()));
        for (bool& in : includes)
            in = true;
        view.SetMinandMaxValuetoViewQuietly(1, 4);
        holder.PassValueAndIncludeArraysRequested.connect([this] { holder.PassValueAndIncludeArrays(values, includes); });
        holder.PassArraysRequested.connect([this] { holder.PassArrays(values, includes, remediation); });
        holder.PassValueArrayRequested.connect([this] { holder.PassValueArray(values); });
    }
    CThreeDGrid g;
    CView3D view;
    CHasArraysImpl holder;
    runtime::Array1<double> values, remediation;
    runtime::Array1<bool> includes;
};

TEST(Grid, BlocksChosenByIncludeRangeAndRemediation)
{
    HostedGrid h;
    h.includes(2) = false;
    h.view.setMinimumValuetoView(2);
    h.holder.SpitOutOpenGLCode(&h.g, 100, 80, &h.view, false, -1, 8448);
    // Nodes 1 and 7 hold 1, below the range; node 2 is excluded.
    const auto shown = [&](bool remediation) {
        std::vector<qint64> nodes;
        for (qint64 node = 1; node <= h.g.Numberpoints(); ++node)
            if (h.g.Decided(remediation).Shows(node))
                nodes.push_back(node);
        return nodes;
    };
    EXPECT_EQ(shown(false), (std::vector<qint64>{3, 4, 5, 6, 8, 9, 10, 11, 12}));
    EXPECT_EQ(h.g.Decided(false).Colour(12), h.holder.ColorLegend()->InterpretColorLegend(4, 1, 4));
    EXPECT_EQ(h.g.Decided(false).Alpha(12), 1);
    EXPECT_TRUE(h.g.Decided(false).Opaque());
    h.view.setbTransparencyDependsonValue(true);
    h.holder.SpitOutOpenGLCode(&h.g, 100, 80, &h.view, false, -1, 8448);
    EXPECT_NEAR(h.g.Decided(false).Alpha(12), 0.9, 1e-7);
    EXPECT_FALSE(h.g.Decided(false).Opaque());

    h.remediation.ReDim(1, 12);
    h.remediation(5) = 1;
    h.remediation(2) = 1; // excluded node
    h.g.setRemediationColor(0x00FF00);
    h.holder.SpitOutOpenGLCode(&h.g, 100, 80, &h.view, true, h.g.RemediationColor(), 8448);
    EXPECT_EQ(shown(true), (std::vector<qint64>{5}));
    EXPECT_EQ(h.g.Decided(true).Colour(5), 0x00FF00);
    // The value blocks' decision stands beside it.
    EXPECT_EQ(shown(false).size(), 9u);
}

TEST(Grid, TheIsosurfaceIsBuiltAgainWhenItsLevelChanges)
{
    HostedGrid h;
    h.view.setbDrawIsoSurface(true);
    h.view.setdLevelToHitIfDrawingIsoSurface(2.5);
    h.holder.SpitOutOpenGLCode(&h.g, 0, 0, &h.view, false, -1, 8448);
    EXPECT_TRUE(h.g.ShowsIsosurface());
    EXPECT_FALSE(h.g.Decided(false).Decided());
    const double above = h.g.VolumeAboveCurrentLevel();
    EXPECT_GT(above, 0);
    EXPECT_EQ(h.g.IsosurfaceColor(), h.holder.ColorLegend()->InterpretColorLegend(2.5, 1, 4));
    // A step of the level shows the surface at the new level.
    h.view.setdLevelToHitIfDrawingIsoSurface(3);
    h.holder.SpitOutOpenGLCode(&h.g, 0, 0, &h.view, false, -1, 8448);
    EXPECT_LT(h.g.VolumeAboveCurrentLevel(), above);
    EXPECT_TRUE(h.g.IsosurfaceIsCurrentFor(3, false));

    // The values-only request builds the surface of its own level.
    h.holder.FillStructuresNeededForIsosurfaces(&h.g, 2.5, true);
    EXPECT_DOUBLE_EQ(h.g.VolumeAboveCurrentLevel(), above);
    EXPECT_TRUE(h.g.IsosurfaceIsCurrentFor(2.5, true));
}

TEST(Grid, TheHolderStartsWithTheDefaultContinuousLegend)
{
    CHasArraysImpl holder;
    EXPECT_EQ(holder.ColorLegend()->Key(), "Default Continuous");
    holder.setColorLegend(holder.DefaultCategoricalLegend());
    EXPECT_EQ(holder.ColorLegend()->Style(), graphics::LS_CATEGORICAL);
    EXPECT_EQ(holder.ColorLegend()->InterpretColorLegend(2.5, 0, 1), 0xFF0000); // the blue class above 2
    // Every class as the program's default set has it.
    graphics::PictureLegendKeyArray keys;
    graphics::colLegends legends;
    graphics::CreateDefaultLegends(keys, legends);
    const auto program = legends.Item(graphics::kDefaultCategoricalKey);
    for (double value : {-5.0, 1.5, 2.5, 3.5, 4.5, 100.0})
        EXPECT_EQ(holder.ColorLegend()->InterpretColorLegend(value, 0, 1),
                  program->AsColorLegend().InterpretColorLegend(value, 0, 1))
            << value;
    holder.SetLegendToDefault();
    EXPECT_EQ(holder.ColorLegend()->Style(), graphics::LS_CONTINUOUS);
}

} // namespace
