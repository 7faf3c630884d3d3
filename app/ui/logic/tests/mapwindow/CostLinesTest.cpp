/*
 * Checks how a cost curve, held as paired arrays of levels and costs, is read under a pointer,
 * shown as text and queried from typed entries. The pointer tests cover curves whose levels rise
 * with the index (Block, 1) and fall with it (Site, 2), because the two differ beyond the highest
 * level. The query tests share one falling curve and go through text parsing, so they check
 * messages and formatted results. The last test calls the interpolation directly and pins the
 * marker values it returns when no single answer exists.
 */
#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/mapwindow/CostLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace uilogic;

namespace {

runtime::Array1<double> A(std::vector<double> v) { return runtime::Array1<double>::FromVector(v); }

struct PointerCase {
    const char* what;
    std::vector<double> levels, costs;
    // 1 selects Block, with levels in rising order; 2 selects Site, with levels in falling order.
    qint32 framework;
    double pointer;
    // Expected position after the pointer's level has been limited to the curve's range.
    double x, y;
};

TEST(CostLines, FindTheCurvePointUnderThePointer)
{
    const std::vector<double> blockLevels{1, 2, 3, 4}, blockCosts{400, 300, 100, 0};
    const std::vector<double> siteLevels{4, 3, 2, 1}, siteCosts{10, 20, 40, 80};
    // Between levels the cost is linear: Block at 2.5 lies midway between 300 and 100, giving 200;
    // Site at 1.5 lies midway between 40 and 80, giving 60.
    const PointerCase cases[] = {
        {"between levels", blockLevels, blockCosts, 1, 2.5, 2.5, 200},
        {"on a stored level: first segment holding it", blockLevels, blockCosts, 1, 2, 2, 300},
        {"left of the lowest (Block)", blockLevels, blockCosts, 1, 0.5, 1, 400},
        {"right of the highest (Block) snaps onto the curve", blockLevels, blockCosts, 1, 9, 4, 0},
        {"Site, between levels", siteLevels, siteCosts, 2, 1.5, 1.5, 60},
        {"right of the highest (Site) drops to cost 0", siteLevels, siteCosts, 2, 5, 4, 0},
        {"left of the lowest (Site)", siteLevels, siteCosts, 2, 0, 1, 80},
        {"a vertical step takes the segment's first point", {1, 2, 2, 3}, {50, 40, 20, 10}, 1, 2, 2, 40},
        {"one point, pointer on it", {5}, {70}, 1, 5, 5, 70},
        {"one point, Site, pointer right of it", {5}, {70}, 2, 6, 5, 0},
        {"level compared in single precision", {0.1, 0.3}, {10, 0}, 1, double(float(0.3)), double(float(0.3)), 0},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer's own height is passed as -7, a cost no case expects, so a result that kept
        // it instead of taking the curve's cost would fail.
        const CostLinePointer p = MoveTheCostLines(A(c.levels), A(c.costs), c.framework, c.pointer, -7);
        // In the single precision case float(0.3) is slightly above the double 0.3. Compared as
        // doubles it would count as right of the curve and X would snap to 0.3; the test needs X
        // to stay at the pointer's value.
        EXPECT_DOUBLE_EQ(p.X, c.x);
        EXPECT_NEAR(p.Y, c.y, 1e-6);
    }
}

TEST(CostLines, LinesRunToTheLowestLevelAndTheCostAtTheHighest)
{
    // Block, left of the lowest level: the horizontal line has no length.
    CostLinePointer p = MoveTheCostLines(A({1, 2, 3}), A({30, 20, 5}), 1, 0, 0);
    // The pointer at 0 is moved to level 1, where the cost is 30. The vertical line then runs down
    // to 5, the cost at level 3.
    EXPECT_EQ(p.Vertical.X1, 1);
    EXPECT_EQ(p.Vertical.Y1, 30);
    EXPECT_EQ(p.Vertical.X2, 1);
    EXPECT_EQ(p.Vertical.Y2, 5);
    EXPECT_EQ(p.Horizontal.X2, p.Horizontal.X1);
    EXPECT_FALSE(p.Vertical.Visible || p.Horizontal.Visible);

    // Site: levels fall with the index; the lowest level and the highest level's cost are the far ends.
    p = MoveTheCostLines(A({3, 2, 1}), A({5, 20, 30}), 2, 2.5, 0);
    // At 2.5 the cost is 12.5, so the horizontal line stays at that height out to level 1 while
    // the vertical one ends at 5.
    EXPECT_EQ(p.Vertical.Y2, 5);
    EXPECT_EQ(p.Horizontal.X2, 1);
    EXPECT_EQ(p.Horizontal.Y2, p.Y);

    // No curve: nothing moves.
    p = MoveTheCostLines(runtime::Array1<double>(), runtime::Array1<double>(), 1, 3, 4);
    EXPECT_EQ(p.X, 3);
    EXPECT_EQ(p.Y, 4);
}

TEST(CostLines, ReadOutUsesTheAxisFormats)
{
    EXPECT_EQ(CostLineReadout(2.5, 10000, "Standard", "Standard"), "(2.50,$10,000.00)");
    // 1234.5 must round up to 1,235; rounding halves to the even digit would give 1,234.
    EXPECT_EQ(CostLineReadout(3, 1234.5, "0", "#,##0"), "(3,$1,235)");
}

// Block-scale curve: levels 10..30, costs falling by 10 from 200 to 0.
struct CostQuery : ::testing::Test {
    runtime::Array1<double> levels, costs;
    CostQuery()
    {
        for (int i = 0; i <= 20; ++i) {
            levels.Append(10 + i);
            costs.Append(200 - 10 * i);
        }
    }
    CostQueryOutcome Ask(std::array<CostQueryScenario, 3> s)
    {
        return QueryCostCurve(levels, costs, s, "General Number", "General Number");
    }
};

TEST_F(CostQuery, FillsTheOtherValueOfEachScenario)
{
    const CostQueryOutcome out = Ask({{{"15.5", ""}, {"31", ""}, {"9", ""}}});
    EXPECT_EQ(out.Message, "");
    EXPECT_EQ(out.Scenarios[0].Cost, "145") << "halfway between 150 and 140";
    EXPECT_EQ(out.Scenarios[1].Cost, "0");
    EXPECT_EQ(out.Scenarios[2].Cost, "200");
    EXPECT_EQ(out.Scenarios[0].Level, "15.5") << "typed boxes are never rewritten";

    // A scenario beyond the curve does not stop the ones after it.
    const CostQueryOutcome both = Ask({{{"31", ""}, {"12", ""}, {"", "", }}});
    EXPECT_EQ(both.Scenarios[0].Cost, "0");
    EXPECT_EQ(both.Scenarios[1].Cost, "180");
    EXPECT_EQ(both.Scenarios[2].Cost, "");

    // Here costs are the known quantity. 105 lies midway between 110 at level 19 and 100 at level
    // 20. A cost above the curve gives 0, not the lowest level, 10.
    const CostQueryOutcome byCost = Ask({{{"", "1e3"}, {"", "-5"}, {"", "105"}}});
    EXPECT_EQ(byCost.Scenarios[0].Level, "0") << "1e3 is 1000, above every cost";
    EXPECT_EQ(byCost.Scenarios[1].Level, "30") << "below every cost: the largest level";
    EXPECT_EQ(byCost.Scenarios[2].Level, "19.5");
}

TEST_F(CostQuery, RefusesTheWholeQueryOnTheFirstBadScenario)
{
    struct Case {
        std::array<CostQueryScenario, 3> in;
        const char* message;
    } cases[] = {
        {{{{"12", ""}, {"15", "100"}, {"", ""}}}, "You must leave one entry blank.  Plexa will calculate the other value."},
        {{{{"abc", ""}, {"", ""}, {"", ""}}}, "You must enter a valid numerical expression for the cleanup concentration."},
        {{{{"", ""}, {"", "12x"}, {"", ""}}}, "You must enter a valid numerical expression for the cleanup cost."},
    };
    for (const Case& c : cases) {
        const CostQueryOutcome out = Ask(c.in);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.Scenarios[0].Cost, c.in[0].Cost) << "nothing computed, even before the fault";
    }
    // Three wholly blank scenarios are accepted without a message and stay blank.
    const CostQueryOutcome empty = Ask({});
    EXPECT_EQ(empty.Message, "");
    for (const CostQueryScenario& s : empty.Scenarios)
        EXPECT_TRUE(s.Level.isEmpty() && s.Cost.isEmpty());
}

TEST(InterpolateAlongCurve, SegmentsOfEitherDirectionAndFlatStretches)
{
    // Equal costs at the start: the first segment is vertical in the entered quantity.
    EXPECT_EQ(InterpolateAlongCurve(A({200, 200, 150}), A({1, 2, 3}), 200), modModeling::VerticalSegmentMarker);
    // A flat stretch further on is reached through the segment before it.
    EXPECT_EQ(InterpolateAlongCurve(A({200, 150, 150, 100}), A({1, 2, 3, 4}), 150), 2);
    EXPECT_EQ(InterpolateAlongCurve(A({3, 2, 1}), A({10, 20, 40}), 1.5), 30);
    // A single point forms no segment, so even an exact match gives the negative marker, the same
    // result as a value outside the curve.
    EXPECT_EQ(InterpolateAlongCurve(A({5}), A({1}), 5), -modModeling::VerticalSegmentMarker);
    EXPECT_EQ(InterpolateAlongCurve(A({1, 2}), A({1, 2}), 3), -modModeling::VerticalSegmentMarker);
}

} // namespace
