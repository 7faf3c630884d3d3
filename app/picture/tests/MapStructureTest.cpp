/*
 * Checks what clsMapStructure does to its arrays, plot range and picture box when a property is
 * set, and how a map window host derives its circle width. Counts size the arrays, so they have to
 * be set before elements are written; setting a count again clears stored values, though sample
 * labels survive. Scale values are kept in the structure and passed on to the attached box, which
 * stays the caller's object.
 */
#include "app/picture/RecordingMapWindowHost.h"
#include "app/picture/clsMapStructure.h"
#include "platform/runtime/RuntimeFault.h"
#include "platform/testsupport/RuntimeFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace graphics;

namespace {

using testsupport::FaultOf;

// A picture box that refuses every scale assignment, as a real one refuses a zero height.
class RefusingSurface : public draw::RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    // Throwing before anything is stored leaves the old scale in place, so a test can tell a
    // refused assignment from one that got through.
    void setScaleLeft(double) override { throw std::runtime_error("refused"); }
    void setScaleTop(double) override { throw std::runtime_error("refused"); }
    void setScaleWidth(double) override { throw std::runtime_error("refused"); }
    void setScaleHeight(double) override { throw std::runtime_error("refused"); }
};

} // namespace

TEST(MapStructure, FreshStructureHasOnlyLabelZeroAndANonZeroRange)
{
    clsMapStructure map;
    EXPECT_EQ(map.DataPlotRange(), 1E-11);
    // Read twice, because the first read must not change what the second returns.
    EXPECT_EQ(map.DataPlotRange(), 1E-11);
    // Label 0 exists from the start, while the block and new sample arrays do not even have an
    // element 0.
    EXPECT_EQ(map.LabelInformation(0), QString());
    EXPECT_EQ(FaultOf([&] { map.LabelInformation(1); }), RuntimeFault::SubscriptOutOfRange);
    EXPECT_EQ(FaultOf([&] { map.DataStructure(1, 1); }), RuntimeFault::SubscriptOutOfRange);
    EXPECT_EQ(FaultOf([&] { map.BlockValue(0); }), RuntimeFault::SubscriptOutOfRange);
    EXPECT_EQ(FaultOf([&] { map.NewDataStructure(0, 0); }), RuntimeFault::SubscriptOutOfRange);
}

TEST(MapStructure, DataPlotRangeFollowsTheLastBoundAndIsNeverZero)
{
    // The range is maximum minus minimum and keeps its sign: 7 and 2 give -5. A difference of zero
    // is replaced by 1E-11, so the range can serve as a divisor.
    const struct {
        double minimum, maximum, range;
    } cases[] = {{5, 5, 1E-11}, {2, 7, 5}, {7, 2, -5}, {0, 0, 1E-11}};
    for (const auto& c : cases) {
        clsMapStructure map;
        map.setDataPlotMinimum(c.minimum);
        map.setDataPlotMaximum(c.maximum);
        EXPECT_EQ(map.DataPlotRange(), c.range) << c.minimum << ".." << c.maximum;
    }
}

TEST(MapStructure, BlockCountsRedimensionAndClearBothArrays)
{
    clsMapStructure map;
    map.setNumberOfHorizontalBlocks(3);
    // With no vertical blocks yet the product is 3 * 0 = 0, which leaves element 0 alone. Four
    // vertical blocks then raise the upper bound to 12.
    EXPECT_EQ(map.BlockValue(0), 0);
    EXPECT_EQ(FaultOf([&] { map.setIncludeTheBlock(1, true); }), RuntimeFault::SubscriptOutOfRange);

    map.setNumberOfVerticalBlocks(4);
    for (long i = 0; i <= 12; ++i) {
        EXPECT_EQ(map.BlockValue(i), 0);
        EXPECT_FALSE(map.IncludeTheBlock(i));
    }
    EXPECT_EQ(FaultOf([&] { map.BlockValue(13); }), RuntimeFault::SubscriptOutOfRange);

    map.setBlockValue(12, 7.5);
    map.setIncludeTheBlock(12, true);
    map.setNumberOfVerticalBlocks(4);
    EXPECT_EQ(map.BlockValue(12), 0);
    EXPECT_FALSE(map.IncludeTheBlock(12));
}

TEST(MapStructure, BlockCountBeyondThirtyTwoBitsOverflowsAfterStoringTheCount)
{
    clsMapStructure map;
    map.setNumberOfHorizontalBlocks(65536);
    // 65536 * 65536 is 4294967296, beyond the 32-bit maximum of 2147483647. The count is stored
    // before the product is formed, so it keeps its new value despite the fault.
    EXPECT_EQ(FaultOf([&] { map.setNumberOfVerticalBlocks(65536); }), RuntimeFault::Overflow);
    EXPECT_EQ(map.NumberOfVerticalBlocks(), 65536);
}

TEST(MapStructure, LargerNumberOfDataKeepsLabelsAndClearsPostedValues)
{
    clsMapStructure map;
    map.setNumberOfData(2);
    map.setLabelInformation(1, "A1");
    map.setLabelInformation(2, "A2");
    map.setDataStructure(2, 6, -1);
    // The second index ends at 6, whatever the number of data.
    EXPECT_EQ(FaultOf([&] { map.setDataStructure(2, 7, 0); }), RuntimeFault::SubscriptOutOfRange);

    map.setNumberOfData(5);
    EXPECT_EQ(map.LabelInformation(1), "A1");
    EXPECT_EQ(map.LabelInformation(2), "A2");
    EXPECT_EQ(map.LabelInformation(5), "");
    EXPECT_EQ(map.DataStructure(2, 6), 0);

    // A smaller count keeps the labels that still fit and drops the rest.
    map.setNumberOfData(1);
    EXPECT_EQ(map.LabelInformation(1), "A1");
    EXPECT_EQ(FaultOf([&] { map.LabelInformation(2); }), RuntimeFault::SubscriptOutOfRange);

    map.setNumberOfNewSamples(2);
    map.setNewDataStructure(2, 3, 4);
    EXPECT_EQ(FaultOf([&] { map.NewDataStructure(3, 1); }), RuntimeFault::SubscriptOutOfRange);
    map.setNumberOfNewSamples(2);
    EXPECT_EQ(map.NewDataStructure(2, 3), 0);
}

TEST(MapStructure, ScaleWritesThroughToThePictureBox)
{
    draw::RecordingSurface box(200, 100);
    clsMapStructure map;
    map.setPictureBox(&box);
    map.setScaleLeft(-2.5);
    map.setScaletop(51.25);
    map.setScaleWidth(105);
    map.setScaleHeight(-52.5);
    EXPECT_EQ(box.ScaleLeft(), -2.5);
    EXPECT_EQ(box.ScaleTop(), 51.25);
    EXPECT_EQ(box.ScaleWidth(), 105);
    EXPECT_EQ(box.ScaleHeight(), -52.5);
    EXPECT_EQ(map.Scaletop(), 51.25);
}

TEST(MapStructure, ScaleFailuresReachTheCallerForLeftAndTopOnly)
{
    clsMapStructure withoutBox;
    EXPECT_EQ(FaultOf([&] { withoutBox.setScaleLeft(1); }), RuntimeFault::ObjectNotSet);
    EXPECT_EQ(FaultOf([&] { withoutBox.setScaletop(1); }), RuntimeFault::ObjectNotSet);
    // Without a box, width and height swallow the failure and keep the value in the structure,
    // while left and top pass the fault on.
    withoutBox.setScaleWidth(3);
    withoutBox.setScaleHeight(-4);
    EXPECT_EQ(withoutBox.ScaleWidth(), 3);
    EXPECT_EQ(withoutBox.ScaleHeight(), -4);

    RefusingSurface box(200, 100);
    // The qualified call bypasses the throwing override to give the box a known height; a plain
    // call would throw here.
    box.RecordingSurface::setScaleHeight(-100);
    clsMapStructure map;
    map.setPictureBox(&box);
    EXPECT_THROW(map.setScaleLeft(1), std::runtime_error);
    EXPECT_THROW(map.setScaletop(1), std::runtime_error);
    // Structure and box disagree afterwards: 0 is stored here while the box stays at -100, so
    // neither can be taken for the other.
    map.setScaleHeight(0);
    EXPECT_EQ(map.ScaleHeight(), 0);
    EXPECT_EQ(box.ScaleHeight(), -100);
}

TEST(MapWindowHost, ReferenceCircleWidthFollowsTheScale)
{
    RecordingMapWindowHost host(600, 400);
    host.pictureBox.setScale(0, 100, 300, -200);
    // The expected widths are 1.5 % of the scale width without its sign: 300 gives 4.5 and -600
    // gives 9.
    EXPECT_DOUBLE_EQ(host.ReferenceCircleWidth(), 4.5);
    host.pictureBox.setScale(0, 100, -600, -200);
    EXPECT_DOUBLE_EQ(host.ReferenceCircleWidth(), 9);
    // A device without size leaves no ratio to compute, so the width is 0.
    host.pictureBox.setDeviceSize(0, 0);
    EXPECT_EQ(host.ReferenceCircleWidth(), 0);
}
