/*
 * Checks the polygon class and its collection on small tables built by one helper. Each row of a
 * table is one side of a polygon, and the extents are read back once setSides has taken it.
 * Refused tables, subscripts and keys are caught as run-time faults, after which the tests look at
 * what is left.
 */
#include "app/graphics/clsPolygons.h"
#include "platform/runtime/RuntimeFault.h"
#include "platform/testsupport/RuntimeFaults.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// A row holds x and y of the side's start, x and y of its end, then the lower and the upper depth
// bound. Both subscripts of the table count from 1.
std::shared_ptr<clsPolygon> Polygon(std::initializer_list<std::array<double, 6>> lines)
{
    PolygonSides sides(6, qint32(lines.size()));
    qint32 j = 0;
    for (const auto& line : lines) {
        ++j;
        for (int c = 1; c <= 6; ++c)
            sides(c, j) = line[std::size_t(c - 1)];
    }
    auto polygon = std::make_shared<clsPolygon>();
    polygon->setSides(sides);
    return polygon;
}

using testsupport::FaultOf;

} // namespace

TEST(PolygonCollectionClasses, ExtentsComeFromTheStartPointsAndTheLowerBounds)
{
    const auto p = Polygon({{3, -1, 8, 4, 2, 9}, {8, 4, -2, 5, 6, 7}, {-2, 5, 3, -1, 4, 5}});
    EXPECT_EQ(p->MinimumX(), -2);
    EXPECT_EQ(p->MaximumX(), 8);
    EXPECT_EQ(p->MinimumY(), -1);
    EXPECT_EQ(p->MaximumY(), 5);
    EXPECT_EQ(p->MinimumZ(), 2);
    // The largest of the lower bounds 2, 6 and 4; the upper bounds 9, 7 and 5 do not count.
    EXPECT_EQ(p->MaximumZ(), 6);
    EXPECT_EQ(p->Sides()(6, 1), 9);
    EXPECT_EQ(p->LineCount(), 3);

    const auto empty = Polygon({});
    // With no side to narrow them, the extents stay inverted, minimum above maximum.
    EXPECT_EQ(empty->MinimumX(), 1E+20);
    EXPECT_EQ(empty->MaximumX(), -1E+20);
    EXPECT_EQ(empty->LineCount(), 0);

    // A table without the depth bounds is refused and the polygon stays as it was.
    EXPECT_EQ(FaultOf([&] { p->setSides(PolygonSides(4, 2)); }), RuntimeFault::SubscriptOutOfRange);
    EXPECT_EQ(p->LineCount(), 3);
    EXPECT_EQ(FaultOf([&] { (void)p->Sides()(7, 1); }), RuntimeFault::SubscriptOutOfRange);
}

TEST(PolygonCollectionClasses, ACollectionByPositionAndByKey)
{
    clsPolygons polygons;
    const auto a = polygons.Add(Polygon({}), "1");
    const auto b = polygons.Add(Polygon({}));
    const auto c = polygons.Add(Polygon({}), "Three");
    EXPECT_EQ(polygons.Count(), 3);
    EXPECT_EQ(polygons.Item(2), b);
    // Keys match without regard to case, so THREE below is a duplicate.
    EXPECT_EQ(polygons.Item("three"), c);
    EXPECT_NE(FaultOf([&] { polygons.Add(Polygon({}), "THREE"); }), 0);
    EXPECT_NE(FaultOf([&] { polygons.Item(4); }), 0);
    // A string is taken as a key, never as a position, and the second polygon was added without
    // one.
    EXPECT_NE(FaultOf([&] { polygons.Item("2"); }), 0);
    polygons.Remove("1");
    std::vector<std::shared_ptr<clsPolygon>> order(polygons.begin(), polygons.end());
    EXPECT_EQ(order, (std::vector<std::shared_ptr<clsPolygon>>{b, c}));
    EXPECT_EQ(polygons.Count(), 2);
    (void)a;
}
