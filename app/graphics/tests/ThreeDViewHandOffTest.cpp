// The hand-off of a map picture to the 3-D viewer, against a viewer that records its calls.

#include "app/graphics/ThreeDViewHandOff.h"
#include "app/picture/RecordingMapWindowHost.h"
#include "app/workspace/query/clsDataSpatialExtent.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace graphics {
namespace {

// Stands in for the viewer by turning calls into text lines, arguments included, so that order and
// values can be compared as strings. Booleans appear as 1 or 0. Reported errors go to their own
// list and do not disturb the call sequence.
class RecordingViewer : public ThreeDViewerMembers {
public:
    QStringList calls;
    QStringList errors;
    QString refuseGrid;      // setupGrid's error text, when set
    // Affects the X axis title only; the Y and Z titles are still recorded, which lets a test see
    // that the calls after a failure go ahead.
    bool throwOnTitles = false;
    std::shared_ptr<ColorLegend> legend;

    void deletePointGroups() override { calls << "deletePointGroups"; }
    void addPoint(double X, double y, double Z, double Value, const QString& group, const QString&,
                  bool doNotRepaintYet) override
    {
        // The flag is spelled out as quiet or paint, so a sample that would trigger a repaint of
        // its own shows up in the comparison. The unnamed string parameter is not recorded.
        calls << QStringLiteral("addPoint %1 %2 %3 %4 %5 %6")
                     .arg(X)
                     .arg(y)
                     .arg(Z)
                     .arg(Value)
                     .arg(group)
                     .arg(doNotRepaintYet ? "quiet" : "paint");
    }
    void setblocksAndIsosurfaceEnabled(bool v) override { calls << QStringLiteral("blocksAndIsosurfaceEnabled %1").arg(v); }
    void setFillContainer(bool v) override { calls << QStringLiteral("FillContainer %1").arg(v); }
    void setAllowShowBasicOptionsFrame(bool v) override { calls << QStringLiteral("AllowShowBasicOptionsFrame %1").arg(v); }
    void SetViewMinandMaxValuetoViewQuietly(double a, double b) override { calls << QStringLiteral("range %1 %2").arg(a).arg(b); }
    void setbLogMessagesToFile(bool v) override { calls << QStringLiteral("bLogMessagesToFile %1").arg(v); }
    QString SetupGridForHandOff(long nx, long ny, long nz, double x0, double y0, double z0, double dx, double dy,
                                double dz, double lo, double hi, bool negativeZ, bool toDefault) override
    {
        calls << QStringLiteral("setupGrid %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
                     .arg(nx).arg(ny).arg(nz).arg(x0).arg(y0).arg(z0).arg(dx).arg(dy).arg(dz).arg(lo).arg(hi)
                     .arg(negativeZ).arg(toDefault);
        // The call is logged before the answer is given, so a refused grid still appears in calls.
        // An empty text means the grid was accepted.
        return refuseGrid;
    }
    void setRemediationColor(long v) override { calls << QStringLiteral("RemediationColor %1").arg(v); }
    void setbDrawRemediationBlocks(bool v) override { calls << QStringLiteral("bDrawRemediationBlocks %1").arg(v); }
    void setbDrawKrigBlocks(bool v) override { calls << QStringLiteral("bDrawKrigBlocks %1").arg(v); }
    void setLegendNumberFormat(const QString& v) override { calls << "LegendNumberFormat " + v; }
    void setXAxisTitle(const QString& v) override
    {
        // Throws before recording, so a failed title leaves no line in calls.
        if (throwOnTitles)
            throw std::runtime_error("no titles today");
        calls << "XAxisTitle " + v;
    }
    void setYAxisTitle(const QString& v) override { calls << "YAxisTitle " + v; }
    void setZAxisTitle(const QString& v) override { calls << "ZAxisTitle " + v; }
    void setcLegend(std::shared_ptr<ColorLegend> v) override
    {
        // The legend is kept as well as logged, because the log line says only that one was set,
        // not whether it was null.
        legend = std::move(v);
        calls << "cLegend";
    }
    void setMaintitle(const QString& v) override { calls << "Maintitle " + v; }
    void Refresh() override { calls << "Refresh"; }
    void HoldPainting(bool hold) override { calls << QStringLiteral("HoldPainting %1").arg(hold); }
    void ReportHandOffError(const QString& text) override { errors << text; }
};

// The viewer and the flag are declared ahead of handOff because members are initialised in
// declaration order and handOff is built from them. The lambda reads threeD when it is called, so
// a test can change the flag after construction.
struct HandOffFixture : ::testing::Test {
    RecordingViewer viewer;
    bool threeD = true;
    ThreeDViewHandOff handOff{viewer, [this] { return threeD; }};
    RecordingMapWindowHost window;
    clsMapStructure map;
    clsGeospatialParameters grid;
    runtime::Array1<double> values = runtime::Array1<double>(1, 3), x = runtime::Array1<double>(1, 3),
                            y = runtime::Array1<double>(1, 3), z = runtime::Array1<double>(1, 3);
    runtime::Array1<bool> included = runtime::Array1<bool>(1, 3);
    // These result arrays stay as constructed; none of the recorded calls carries their contents.
    runtime::Array1<double> resultValues = runtime::Array1<double>(0, 1);
    runtime::Array1<bool> resultIncluded = runtime::Array1<bool>(0, 1);

    HandOffFixture()
    {
        // Each coordinate grows at its own rate (10, 20, 1 and 100 for the value), so swapped
        // arguments would be visible in the log. The excluded sample is the middle one, which
        // makes a loop that stops at the first exclusion fail too.
        for (long i = 1; i <= 3; ++i) {
            x(i) = 10 * i;
            y(i) = 20 * i;
            z(i) = i;
            values(i) = 100 * i;
            included(i) = i != 2;
        }
        // The grid covers 100 x 200 units in plan with 5 layers of 2, so its larger plan side is
        // 200; the plan-layer cases below depend on that number.
        grid.setNumberOfX(10);
        grid.setNumberOfY(20);
        grid.setNumberOfZ(5);
        grid.setXBegin(0);
        grid.setyBegin(0);
        grid.setZBegin(0);
        grid.setXSize(10);
        grid.setYSize(10);
        grid.setZSize(2);
        map.Maintitle = "Estimates";
        map.TrueXAxisTitle = "Easting";
        map.TrueYAxisTitle = "Northing";
        map.TrueZAxisTitle = "Depth";
        map.setDataPlotMinimum(0);
        map.setDataPlotMaximum(1);
        // Asks for the default view on the first hand-off; it ends up as the last figure of the
        // recorded setupGrid line.
        map.UseDefaultThreeDView = true;
        map.Legend = std::make_shared<clsLegend>();
        map.LegendFontType = "0.00";
    }

    bool Send(long code)
    {
        return handOff.SendResultToThreeDView(code, window, map, resultIncluded, resultValues, grid, values, included,
                                              x, y, z);
    }
};

TEST_F(HandOffFixture, CallsTheViewerInOrderWithTheIncludedSamplesTheGridAndTheTitles)
{
    // Depths are handed over negated: sample 3 at depth 3 becomes Z = -3. In the setupGrid line
    // come the block counts, origins, block sizes, the value range 0 to 1, then the negative-Z and
    // default-view flags. The range is sent once before the grid and again after it.
    EXPECT_TRUE(Send(8));
    // Every setting is made with painting held, so that only the closing Refresh paints.
    const QStringList expected = {
        "HoldPainting 1",
        "deletePointGroups",
        "addPoint 10 20 -1 100 Default quiet",
        "addPoint 30 60 -3 300 Default quiet",
        "blocksAndIsosurfaceEnabled 1",
        "FillContainer 1",
        "AllowShowBasicOptionsFrame 1",
        "range 0 1",
        "bLogMessagesToFile 0",
        "setupGrid 10 20 5 0 0 0 10 10 2 0 1 1 1",
        "range 0 1",
        "bDrawRemediationBlocks 0",
        "bDrawKrigBlocks 1",
        "LegendNumberFormat 0.00",
        "XAxisTitle Easting",
        "YAxisTitle Northing",
        "ZAxisTitle Depth",
        "cLegend",
        "Maintitle Estimates",
        "HoldPainting 0",
        "Refresh",
    };
    // Compares the whole list, so an added, missing or reordered viewer call fails here even when
    // its arguments are right.
    EXPECT_EQ(viewer.calls, expected);
    EXPECT_EQ(window.Caption(), "Estimates");
    // The window takes its limits from the map's plot range, 1 as maximum and 0 as minimum, not
    // from the sample values of 100 to 300.
    EXPECT_EQ(window.MaximumEstimatedValue(), 1);
    EXPECT_EQ(window.AbsoluteMinimum(), 0);
    EXPECT_FALSE(map.UseDefaultThreeDView) << "only the first picture after a reset resets the view";
    ASSERT_TRUE(viewer.legend);
    EXPECT_TRUE(viewer.errors.isEmpty());

    // The next picture keeps the view the user turned to.
    viewer.calls.clear();
    // The first hand-off cleared UseDefaultThreeDView, so the same grid now goes out with 0 as its
    // last figure.
    Send(8);
    EXPECT_TRUE(viewer.calls.contains("setupGrid 10 20 5 0 0 0 10 10 2 0 1 1 0"));
}

TEST_F(HandOffFixture, EachPictureCodeChoosesItsBlocksAndOptions)
{
    // Codes 1, 19, 20 and 32 switch the blocks off; 18, 8, 9 and 10 switch them on. Of these, 10
    // alone draws remediation blocks, and it does so in place of the kriged ones.
    const struct {
        long code;
        bool blocksEnabled;
        bool remediation;
    } cases[] = {{1, false, false},  {19, false, false}, {20, false, false}, {32, false, false},
                 {18, true, false},  {8, true, false},   {9, true, false},   {10, true, true}};
    for (const auto& c : cases) {
        // One viewer serves all the codes, so lines left from the previous code would satisfy the
        // contains checks if they were not cleared.
        viewer.calls.clear();
        Send(c.code);
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(viewer.calls.contains(QStringLiteral("blocksAndIsosurfaceEnabled %1").arg(c.blocksEnabled)));
        EXPECT_TRUE(viewer.calls.contains(QStringLiteral("bDrawRemediationBlocks %1").arg(c.remediation)));
        EXPECT_TRUE(viewer.calls.contains(QStringLiteral("bDrawKrigBlocks %1").arg(!c.remediation)));
        // The colour is packed as 100 + 100 x 256 + 100 x 65536 = 6579300, and it must be absent
        // for pictures without remediation blocks.
        EXPECT_EQ(viewer.calls.contains("RemediationColor 6579300"), c.remediation) << "RGB(100, 100, 100)";
    }
}

TEST_F(HandOffFixture, SamplesOfPlanDataLieAtDepthZeroAndTheDepthAxisHasNoTitle)
{
    threeD = false;
    // Three samples share a depth array of one element, so depth cannot be looked up by sample
    // number here. The 7 would appear as -7 if it were used.
    z = runtime::Array1<double>(1, 1);
    z(1) = 7;
    Send(1);
    EXPECT_TRUE(viewer.calls.contains("addPoint 10 20 0 100 Default quiet"));
    EXPECT_TRUE(viewer.calls.contains("addPoint 30 60 0 300 Default quiet")) << "every included sample is placed";
    // The trailing space is the whole title: the map still holds "Depth", but an empty text is
    // sent in its place.
    EXPECT_TRUE(viewer.calls.contains("ZAxisTitle "));
}

TEST_F(HandOffFixture, AFailingCallIsReportedAndTheOthersStillRun)
{
    viewer.throwOnTitles = true;
    QStringList status;
    handOff.ShowStatus = [&status](const QString& text) { status << text; };
    // A failing setting does not make the hand-off fail: it still returns true, because the
    // picture is shown without that one title.
    EXPECT_TRUE(Send(8));
    // The viewer gets the member's name and the exception text; the status line gets the same with
    // "3-D view: " in front.
    EXPECT_EQ(viewer.errors, QStringList({"XAxisTitle: no titles today"}));
    EXPECT_EQ(status, QStringList({"3-D view: XAxisTitle: no titles today"}));
    EXPECT_EQ(viewer.calls.last(), "Refresh");
    EXPECT_TRUE(viewer.calls.contains("YAxisTitle Northing"));
}

// A grid the view refuses leaves the picture to the 2-D map: the user reads why, and the next
// picture the view does take still opens on the default view.
TEST_F(HandOffFixture, AGridTheViewRefusesGoesBackToTheMapInTwoD)
{
    // A non-empty answer from the grid set-up counts as a refusal, and its text is quoted inside
    // the message to the user.
    viewer.refuseGrid = "Illegal grid setup parameter; yDelta must be nonzero";
    QStringList status;
    handOff.ShowStatus = [&status](const QString& text) { status << text; };
    EXPECT_FALSE(Send(8));
    EXPECT_EQ(status, QStringList({"The 3-D view cannot show this map: the view refused its block grid (Illegal grid "
                                   "setup parameter; yDelta must be nonzero). It is drawn in 2-D."}));
    EXPECT_EQ(viewer.errors, status);
    // The flag is cleared only once a grid is accepted; clearing it earlier would lose the default
    // view for the next picture.
    EXPECT_TRUE(map.UseDefaultThreeDView);
    EXPECT_FALSE(viewer.calls.contains("Refresh"));
    EXPECT_EQ(viewer.calls.last(), "HoldPainting 0") << "the view paints again after a refused grid";
}

// A plan's grid (one layer, no thickness) is shown as one layer a twentieth of its larger side
// thick; grids the view cannot show say why before the view is touched.
TEST_F(HandOffFixture, APlanBecomesOneLayerAndAGridWithoutSizeIsNamed)
{
    // A single layer without thickness gets a twentieth of the larger side, 200 / 20 = 10, and a
    // layer count of 0 is treated as 1. Several layers without thickness are rejected, as are a
    // missing block count and a missing block size.
    struct Case {
        long nx, nz;
        double dx, dz;
        const char* expected; // the set-up, or the user's message
    } cases[] = {
        {10, 1, 10, 0, "setupGrid 10 20 1 0 0 0 10 10 10 0 1 1 1"},  // 100 x 200: 10 thick
        {10, 0, 10, 0, "setupGrid 10 20 1 0 0 0 10 10 10 0 1 1 1"},
        {10, 5, 10, 2, "setupGrid 10 20 5 0 0 0 10 10 2 0 1 1 1"},
        {0, 1, 10, 0, "the block grid has no blocks along the easting"},
        {10, 1, 0, 0, "the blocks have no size along the easting"},
        {10, 3, 10, 0, "the block grid has 3 layers of no thickness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        viewer.calls.clear();
        QStringList status;
        // Set again on every pass, because the callback refers to the status list of the current
        // pass and the previous list no longer exists.
        handOff.ShowStatus = [&status](const QString& text) { status << text; };
        grid.setNumberOfX(c.nx);
        grid.setNumberOfZ(c.nz);
        grid.setXSize(c.dx);
        grid.setZSize(c.dz);
        // An accepted grid clears this flag, so without the reset the later setupGrid lines would
        // end in 0 and not match.
        map.UseDefaultThreeDView = true;
        const bool shown = Send(8);
        // The text of the expected column decides the branch: a set-up line means the grid is
        // shown, anything else is the reason placed in the user's message.
        if (QString(c.expected).startsWith("setupGrid")) {
            EXPECT_TRUE(shown);
            EXPECT_TRUE(viewer.calls.contains(c.expected)) << viewer.calls.join("\n").toStdString();
            EXPECT_TRUE(status.isEmpty());
        } else {
            EXPECT_FALSE(shown);
            // These grids are rejected before painting is even held, unlike a grid refused by the
            // viewer, which leaves calls behind.
            EXPECT_TRUE(viewer.calls.isEmpty()) << "the view keeps what it showed";
            EXPECT_EQ(status, QStringList({QString("The 3-D view cannot show this map: %1. It is drawn in 2-D.")
                                               .arg(c.expected)}));
        }
    }
}

} // namespace
} // namespace graphics

namespace graphics {
namespace {

// The one block of a data picture: a plan's samples, all at depth 0, make a layer of the plan's
// thickness; samples along a line a block one unit wide across it.
TEST(OneBlockOfTheData, SpansTheExtentAndIsAPlanLayerWhereTheSamplesSpanNoDepth)
{
    // The extent runs 10 to 110 east and 20 to 220 north, so the block measures 100 x 200 and
    // starts at the minimum, not at 0.
    clsDataSpatialExtent extent;
    extent.setEastingMinimum(10);
    extent.setEastingMaximum(110);
    extent.setNorthingMinimum(20);
    extent.setNorthingMaximum(220);
    extent.setVerticalMinimum(0);
    extent.setVerticalMaximum(0);
    const clsGeospatialParameters grid = OneBlockGridOver(extent);
    EXPECT_EQ(grid.XBegin(), 10);
    EXPECT_EQ(grid.XSize(), 100);
    EXPECT_EQ(grid.YSize(), 200);
    EXPECT_EQ(grid.ZBegin(), 0);
    // No depth range gives the plan thickness, 200 / 20 = 10, in place of a block of zero height.
    EXPECT_EQ(grid.ZSize(), 10);
    EXPECT_EQ(grid.NumberOfZ(), 1);
    // Minimum and maximum easting are now equal; the zero width is replaced by 1, since a block
    // needs a size along each axis.
    extent.setEastingMaximum(10);
    EXPECT_EQ(OneBlockGridOver(extent).XSize(), 1);
}

} // namespace
} // namespace graphics
