/*
 * Pins down how clsGraphStructure sizes and clears its storage for lines and points. Setting the
 * number of lines allocates the per-line attributes, with indices from 0 to the count, and drops
 * the points. Setting a line's number of values then allocates the points, so lines must be
 * counted before values and values before points. Calls expected to fail go through FaultOf, which
 * hands back the fault for comparison.
 */
#include "app/picture/clsGraphStructure.h"
#include "platform/runtime/RuntimeFault.h"
#include "platform/testsupport/RuntimeFaults.h"

#include <gtest/gtest.h>

#include <functional>

using namespace graphics;

namespace {

using testsupport::FaultOf;

} // namespace

TEST(GraphStructure, NewStructureIsEmptyAndHasNoLines)
{
    clsGraphStructure g;
    EXPECT_EQ(g.NumberOfLines(), 0);
    EXPECT_FALSE(g.CreateLegend);
    EXPECT_EQ(g.ScaleWidth, 0);
    EXPECT_EQ(g.HorizontalPlotMaximum, 0);
    EXPECT_TRUE(g.Maintitle.isEmpty());
    EXPECT_EQ(FaultOf([&] { (void)g.NumberOfValues(1); }), RuntimeFault::SubscriptOutOfRange);
    // Even index 0 faults here, because the per-line arrays do not exist until NumberOfLines is
    // set.
    EXPECT_EQ(FaultOf([&] { (void)g.NumberOfValues(0); }), RuntimeFault::SubscriptOutOfRange);
    g.PictureContent = 12;
    EXPECT_DOUBLE_EQ(g.PictureContent, 12.0);
}

TEST(GraphStructure, NumberOfLinesAllocatesPlainLinesAndErasesEverything)
{
    clsGraphStructure g;
    g.setNumberOfLines(3);
    for (long i = 0; i <= 3; ++i) {
        EXPECT_EQ(g.NumberOfValues(i), 0);
        EXPECT_EQ(g.LineType(i), 0);
        EXPECT_EQ(g.LineStyle(i), 0);
        EXPECT_EQ(g.color(i), 0);
        EXPECT_EQ(g.LineWidth(i), 0);
        EXPECT_TRUE(g.LegendName(i).isEmpty());
    }
    // Lines alone bring no points: index 1 is out of range until a NumberOfValues is set.
    EXPECT_EQ(FaultOf([&] { (void)g.XValues(1, 1); }), RuntimeFault::SubscriptOutOfRange);
    EXPECT_EQ(FaultOf([&] { g.setLineType(4, 1); }), RuntimeFault::SubscriptOutOfRange);

    g.setNumberOfValues(1, 2);
    g.setXValues(1, 2, 7);
    g.setcolor(2, draw::RGB(0, 0, 255));
    g.setLegendName(2, QStringLiteral("Minor"));
    // Assigning the same count again is still a full erase, not a no-op.
    g.setNumberOfLines(3);
    EXPECT_EQ(g.color(2), 0);
    EXPECT_TRUE(g.LegendName(2).isEmpty());
    EXPECT_EQ(FaultOf([&] { (void)g.XValues(1, 2); }), RuntimeFault::SubscriptOutOfRange);
}

TEST(GraphStructure, EachCountReallocatesToTheRunningMaximumAndErasesPoints)
{
    clsGraphStructure g;
    g.setNumberOfLines(3);
    // The largest count comes first, so the smaller ones after it must not shrink the arrays below
    // 21.
    g.setNumberOfValues(1, 21);
    g.setNumberOfValues(2, 5);
    g.setNumberOfValues(3, 5);
    // Every line gets 0..21 points, whatever its own count.
    g.setYValues(3, 21, 4.5);
    g.setPointText(2, 21, QStringLiteral("12"));
    g.setXValues(1, 1, 6.25);
    EXPECT_EQ(g.YValues(3, 21), 4.5);
    EXPECT_EQ(g.PointText(2, 21), "12");
    EXPECT_EQ(FaultOf([&] { g.setXValues(1, 22, 0); }), RuntimeFault::SubscriptOutOfRange);
    EXPECT_EQ(g.XValues(1, 1), 6.25);

    // A fourth count erases every stored point.
    g.setNumberOfValues(2, 5);
    EXPECT_EQ(g.XValues(1, 1), 0);
    EXPECT_EQ(g.YValues(3, 21), 0);
    EXPECT_TRUE(g.PointText(2, 21).isEmpty());

    // Lowering a count keeps the arrays at the maximum until the next NumberOfLines.
    g.setNumberOfValues(1, 5);
    EXPECT_EQ(g.NumberOfValues(1), 5);
    EXPECT_NO_THROW(g.setXValues(1, 21, 1));
    g.setNumberOfLines(3);
    // Even point 1 is gone now: NumberOfValues has to be set afresh before points can be written.
    EXPECT_EQ(FaultOf([&] { g.setXValues(1, 1, 1); }), RuntimeFault::SubscriptOutOfRange);
}
