/*
 * Checks the scan-line geometry that decides whether a point lies inside the polygons of one
 * level. Polygon turns a vertex list into the one-based line array the routines take, and most
 * tests then ask PointIsInsidePolygon about points chosen at corners, on edges and on rows that
 * run through vertices. The remaining tests cover the helpers on their own: edge directions at a
 * vertex, neighbouring end points, sorting of row crossings, and the copying and growth of line
 * arrays. Points on the boundary count as inside.
 */
#include "app/modelling/geometry/modPolygonalCode.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

using namespace modPolygonalCode;

namespace {

// A closed polygon through the vertices, as level lines 1..n.
LevelLines Polygon(const std::vector<std::pair<double, double>>& vertices)
{
    const auto n = qint32(vertices.size());
    LevelLines lines(n);
    for (qint32 i = 1; i <= n; ++i) {
        const auto& a = vertices[std::size_t(i - 1)];
        const auto& b = vertices[std::size_t(i % n)];
        lines(i, LineX1) = a.first;
        lines(i, LineY1) = a.second;
        lines(i, LineX2) = b.first;
        lines(i, LineY2) = b.second;
    }
    return lines;
}

struct InsideCase {
    const char* shape;
    std::vector<std::pair<double, double>> vertices;
    double x;
    double y;
    bool inside;
};

class PointInsideTest : public testing::TestWithParam<InsideCase> {};

TEST_P(PointInsideTest, FollowsTheHalfOpenRuleWithTheBoundaryInside)
{
    const InsideCase& c = GetParam();
    const LevelLines lines = Polygon(c.vertices);
    // The routine takes y before x, the reverse of the order in InsideCase. Swapping them would go
    // unnoticed at symmetric points such as (5, 5).
    EXPECT_EQ(PointIsInsidePolygon(c.y, c.x, lines.Count(), lines), c.inside)
        << c.shape << " at (" << c.x << ", " << c.y << ")";
}

const std::vector<std::pair<double, double>> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// On the row y = 5 each side vertex ends one edge from below and starts one from above. It has to
// count as a single crossing: counted once per edge, it would leave an even number on either side
// of the centre and put the centre outside.
const std::vector<std::pair<double, double>> kDiamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
// A notch from the top whose lowest vertex (5, 5) touches the scan line y = 5.
const std::vector<std::pair<double, double>> kNotch{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
// A step: the horizontal line (10, 5)-(5, 5) lies on the scan line y = 5 and the boundary
// passes through it.
const std::vector<std::pair<double, double>> kStep{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
// A slot from the top whose floor (7, 5)-(3, 5) lies on the scan line y = 5 and is only touched.
const std::vector<std::pair<double, double>> kSlot{{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 5}, {3, 5}, {3, 10}, {0, 10}};

// The rows through y = 5 are the hard ones. A boundary that only touches the row, as in the notch
// and the slot, must leave both sides inside, while one that passes through it, as in the step,
// must switch from inside to outside once.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PointInsideTest,
    testing::Values(InsideCase{"square centre", kSquare, 5, 5, true},
                    InsideCase{"square right edge", kSquare, 10, 5, true},
                    InsideCase{"square left edge", kSquare, 0, 5, true},
                    InsideCase{"square beyond", kSquare, 11, 5, false},
                    InsideCase{"square bottom edge", kSquare, 5, 0, true},
                    InsideCase{"square top edge", kSquare, 5, 10, true},
                    InsideCase{"square corner", kSquare, 0, 0, true},
                    InsideCase{"square below", kSquare, 5, -0.001, false},
                    InsideCase{"square beside bottom edge", kSquare, 10.001, 0, false},
                    InsideCase{"diamond side vertices on scan line", kDiamond, 5, 5, true},
                    InsideCase{"diamond left of side vertex", kDiamond, -1, 5, false},
                    InsideCase{"diamond right of side vertex", kDiamond, 11, 5, false},
                    InsideCase{"diamond top vertex", kDiamond, 5, 10, true},
                    InsideCase{"diamond beside top vertex", kDiamond, 6, 10, false},
                    InsideCase{"notch left of touching vertex", kNotch, 2, 5, true},
                    InsideCase{"notch touching vertex", kNotch, 5, 5, true},
                    InsideCase{"notch right of touching vertex", kNotch, 8, 5, true},
                    InsideCase{"notch opening", kNotch, 5, 7, false},
                    InsideCase{"notch beside opening", kNotch, 2, 7, true},
                    InsideCase{"step left part", kStep, 2, 5, true},
                    InsideCase{"step on horizontal line", kStep, 7, 5, true},
                    InsideCase{"step beyond", kStep, 11, 5, false},
                    InsideCase{"step cut-away corner", kStep, 7, 7, false},
                    InsideCase{"slot left", kSlot, 1, 5, true},
                    InsideCase{"slot floor", kSlot, 5, 5, true},
                    InsideCase{"slot right", kSlot, 8, 5, true},
                    InsideCase{"slot opening", kSlot, 5, 6, false},
                    InsideCase{"slot below floor", kSlot, 5, 4, true}));

TEST(PointIsInsidePolygon, EmptyLevelIsOutside)
{
    const LevelLines none(0);
    EXPECT_FALSE(PointIsInsidePolygon(5, 5, 0, none));
}

TEST(PointIsInsidePolygon, TwoPolygonsOnOneLevelAndOneInsideTheOther)
{
    // Two separate squares and a hole: lines of several closed polygons on one level.
    LevelLines lines(12);
    const std::vector<std::vector<std::pair<double, double>>> rings{
        kSquare, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}};
    qint32 line = 0;
    for (const auto& ring : rings) {
        const LevelLines r = Polygon(ring);
        for (qint32 i = 1; i <= r.Count(); ++i) {
            ++line;
            // Copies all four coordinates in one loop, which relies on LineX1 to LineY2 being
            // consecutive values.
            for (int v = LineX1; v <= LineY2; ++v)
                lines(line, v) = r(i, v);
        }
    }
    // The row y = 5 crosses the boundaries at x = 0, 3, 7, 10, 20 and 30. Taken in pairs, these
    // give the inside stretches 0 to 3, 7 to 10 and 20 to 30, so 1 and 25 are inside while 5 and
    // 15 are not. The hole runs in the same direction as the outer rings, so direction plays no
    // part.
    EXPECT_TRUE(PointIsInsidePolygon(5, 1, 12, lines));
    EXPECT_FALSE(PointIsInsidePolygon(5, 5, 12, lines));  // in the hole
    EXPECT_TRUE(PointIsInsidePolygon(5, 3, 12, lines));   // on the hole's edge
    EXPECT_FALSE(PointIsInsidePolygon(5, 15, 12, lines));
    EXPECT_TRUE(PointIsInsidePolygon(5, 25, 12, lines));
}

TEST(InsideStretchesOfScanLine, ManyCornersOnOneRowAreAllKept)
{
    // A comb of 200 teeth: the row through the teeth's bases meets 400 vertices.
    std::vector<std::pair<double, double>> comb{{0, 0}};
    for (int t = 0; t < 200; ++t) {
        // Each tooth starts where the one before it ended, so the base vertex appears twice and a
        // line of zero length lies between neighbouring teeth.
        comb.push_back({2.0 * t, 5});
        comb.push_back({2.0 * t + 1, 10});
        comb.push_back({2.0 * t + 2, 5});
    }
    comb.push_back({400, 0});
    const LevelLines lines = Polygon(comb);
    // At y = 7 the sides have risen 2 of their 5 units, so tooth t is inside from 2t + 0.4 to 2t +
    // 1.6. The last tooth, t = 199, spans 398.4 to 399.6, which holds 399.5 but not 399.9.
    // Crossings dropped from a full row would show up at this far end.
    EXPECT_TRUE(PointIsInsidePolygon(7, 0.5, lines.Count(), lines));
    EXPECT_FALSE(PointIsInsidePolygon(7, 399.9, lines.Count(), lines));
    EXPECT_TRUE(PointIsInsidePolygon(7, 399.5, lines.Count(), lines));
    EXPECT_TRUE(PointIsInsidePolygon(5, 399.9, lines.Count(), lines));
}

struct DirectionCase {
    double fx, fy;
    double d2;
    qint32 code;
};

TEST(ClassifyEdgeDirectionsAtVertex, UsesTheMapWindowsConstantForPi)
{
    // Angles are taken at the vertex (10, 5) and grow towards smaller y. In these cases the code
    // is 3 when the two far ends lie on opposite sides of the vertex's row, 2 when both lie on the
    // same side, and 1 when the second edge runs along the row.
    const std::vector<DirectionCase> cases{{5, 10, 225.00133, 3}, {15, 0, 45.00133, 2}, {15, 5, 0, 1}};
    for (const DirectionCase& c : cases) {
        double d1 = -1, d2 = -1;
        qint32 code = 0;
        ClassifyEdgeDirectionsAtVertex(5, 0, 10, 5, c.fx, c.fy, d1, d2, code);
        // The tolerance is far smaller than the offset of 0.00133 from 135 degrees, so an exact pi
        // would fail. With 3.1415 an angle of 45 comes out as 45.00133, and 180 - 45.00133 =
        // 134.99867.
        EXPECT_NEAR(d1, 134.99867, 5e-6);
        EXPECT_NEAR(d2, c.d2, 5e-6);
        EXPECT_EQ(code, c.code) << c.fx << "," << c.fy;
    }
    double d1 = 0, d2 = 0;
    qint32 code = 0;
    ClassifyEdgeDirectionsAtVertex(10, 0, 10, 5, 10, 9, d1, d2, code);  // exactly vertical both ways
    // Vertical edges must give round angles, free of the offset above, hence the exact comparison.
    EXPECT_EQ(d1, 90);
    EXPECT_EQ(d2, 270);
    EXPECT_EQ(code, 3);
}

TEST(FindEndpointsOfEdgesAtVertex, FindsTheOtherLineAtTheVertex)
{
    const LevelLines square = Polygon(kSquare);
    double ox = -1, oy = -1, fx = -1, fy = -1;
    // Line 2 runs (10, 0) to (10, 10); its end (10, 10) is the start of line 3.
    FindEndpointsOfEdgesAtVertex(2, 4, ox, oy, 10, 10, fx, fy, square);
    EXPECT_EQ(ox, 10);
    EXPECT_EQ(oy, 0);
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(fy, 10);
    // Not an end point of the line: nothing changes.
    ox = oy = fx = fy = -7;
    FindEndpointsOfEdgesAtVertex(2, 4, ox, oy, 10, 5, fx, fy, square);
    EXPECT_EQ(ox, -7);
    EXPECT_EQ(fx, -7);
}

TEST(SortRowCrossings, AscendingWithoutALengthLimit)
{
    std::vector<double> row{7, 3, 5, 3};
    SortRowCrossings(row);
    EXPECT_EQ(row, (std::vector<double>{3, 3, 5, 7}));
    std::vector<double> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back(double((i * 37) % 1000));
    SortRowCrossings(many);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
    EXPECT_EQ(many.size(), 1000u);
}

TEST(ExtractPolygonLinesOfLevel, CopiesTheFourCoordinatesOfTheLevel)
{
    PolygonLineArray structure(3, 5);
    structure.SetLine(2, 1, 1, 2, 3, 4);
    structure.SetLine(2, 2, 3, 4, 1, 2);
    // A value outside the four plan coordinates, which the copy has no place for.
    structure(2, 1, LineZLow) = 9;
    LevelLines out;
    ExtractPolygonLinesOfLevel(2, 2, structure, out);
    ASSERT_EQ(out.Count(), 2);
    EXPECT_EQ(out(1, LineX1), 1);
    EXPECT_EQ(out(1, LineY2), 4);
    EXPECT_EQ(out(2, LineX1), 3);
    EXPECT_EQ(out(0, LineX1), 0);
    // Level 4 of 3, and then 6 lines where a level holds 5: both requests are refused instead of
    // reading past the array.
    EXPECT_THROW(ExtractPolygonLinesOfLevel(4, 1, structure, out), std::out_of_range);
    EXPECT_THROW(ExtractPolygonLinesOfLevel(1, 6, structure, out), std::out_of_range);
}

TEST(PolygonLineArray, ReserveKeepsTheLines)
{
    PolygonLineArray a(1, 1);
    a.SetLine(1, 1, 1, 2, 3, 4);
    a.Reserve(2, 300);
    EXPECT_EQ(a(1, 1, LineY2), 4);
    EXPECT_EQ(a.UpperLine(), 300);
    // Writes to the last line of the added level; an exception here would fail the test.
    a(2, 300, LineZHigh) = 5;
}

}  // namespace
