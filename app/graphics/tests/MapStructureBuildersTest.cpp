/*
 * Checks how the map structure builders turn a drawing context into a filled structure, and what
 * they write back to the picture, the window and the layer indexes. BuildersTest owns the inputs
 * and wires their addresses into the context c; a test changes a few of them, calls a builder on a
 * new structure and compares the result. Three builders share that context and run through one
 * table where a rule holds for them alike, while the judgement builders take a JudgementPicture.
 * The last test fills the program state and checks the context made from it.
 */
#include "app/picture/RecordingMapWindowHost.h"
#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/picture/modDefaultLegends.h"
#include "app/picture/tests/FakeTitleState.h"
#include "app/graphics/modMapStructureBuilders.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Format.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modMapStructureBuilders;
using graphics::clsMapStructure;

namespace {

// A 4 x 4 grid of 10 m blocks over a 40 x 40 m site with four samples, the default legends,
// titles and axis formats, drawn on a 600 x 400 recording window.
class BuildersTest : public testing::Test {
protected:
    // c holds addresses of the fixture's members, so a test that changes a member, say posted(1),
    // changes what the next build reads without touching c. Builders also write through some of
    // these addresses, as they do for the layer indexes.
    BuildersTest()
    {
        graphics::CreateDefaultLegends(legendKeys, legends);
        modDatabaseOperations::CreateTitlesCollection(titles);
        modDatabaseOperations::SetDefaultTitles(titles, 0);
        modDatabaseOperations::CreateAxisFormatsCollection(formats);
        modDatabaseOperations::SetDefaultAxisFormats(formats, 0);
        analysis.setSelectedAnalysis(1);
        extent.setEastingMinimum(0);
        extent.setEastingMaximum(40);
        extent.setNorthingMinimum(0);
        extent.setNorthingMaximum(40);
        extent.setVerticalMinimum(0);
        extent.setVerticalMaximum(10);
        picture.ShowingXY = true;
        picture.RadiusMultiplier = 2;
        picture.PaperStyle = 2;
        picture.DataBlockXSize = 3;
        picture.DataBlockYSize = 4;
        picture.DataBlockZSize = 5;
        grid.setNumberOfX(4);
        grid.setNumberOfY(4);
        grid.setNumberOfZ(1);
        grid.setXSize(10);
        grid.setYSize(10);
        grid.setZSize(10);
        // Blocks are numbered from 1 and carry their own number as value, so block 16 holds 16.
        // With -3 as the lowest posted value, a result map spans -3..16.
        for (long b = 1; b <= 16; ++b)
            resultValues(b) = double(b);
        for (bool& f : resultIncluded)
            f = true;
        for (long r = 0; r <= 8; ++r)
            roles(r) = r + 1;

        c.Database = &database;
        c.MediaData = &media;
        c.AnalysisTypes = &analysis;
        c.Titles = &titles;
        c.AxisFormats = &formats;
        c.Legends = &legends;
        c.LegendKey = QStringLiteral("Default Continuous");
        c.Keywords = &keywords;
        c.CurrentContaminantIndex = 1;
        // With two contaminants, index 3 is one past the last and selects the pooled item in the
        // tests.
        c.NumberOfContaminants = 2;
        c.Extent = &extent;
        c.Picture = &picture;
        c.NumberOfSamples = 4;
        c.SampleX = &x;
        c.SampleY = &y;
        c.SampleZ = &z;
        c.PostedValues = &posted;
        c.SampleIncluded = &included;
        c.RowKeys = &rowKeys;
        c.RolePositions = &roles;
        c.NumberOfLabelFields = 8;
        c.LabelChoice = 9;  // "(None)": the data table is not read
        c.DataLevelCounts = &levelCounts;
        c.EastingLevels = &eastingLevels;
        c.NorthingLevels = &northingLevels;
        c.DepthLevels = &depthLevels;
        c.CurrentDepthLevel = &depthLevel;
        c.CurrentEastingLevel = &eastingLevel;
        c.CurrentNorthingLevel = &northingLevel;
        c.DataScreenValue = 12.5;
        c.Grid = &grid;
        c.ResultValues = &resultValues;
        c.ResultIncluded = &resultIncluded;
        c.CurrentZLayer = &zLayer;
        c.CurrentYLayer = &yLayer;
        c.CurrentXLayer = &xLayer;
        c.CleanupGoal = 2.5;
        c.BlocksToClean = 3;
        c.VolumeToClean = 300;
        c.Surface = &window.pictureBox;
        c.MapWindow = &window;
        // Visible at the start, so that a test can tell a builder that hides the cost lines from
        // one that leaves them alone.
        window.setCostLineVisible(1, true);
        window.setCostLineVisible(2, true);
        window.setColorLegendLeft(45);
        window.setColorLegendTop(30);
    }

    ProgramStateScope scope;
    graphics::PictureLegendKeyArray legendKeys;
    graphics::colLegends legends;
    graphics::colTitles titles;
    graphics::colAxisFormats formats;
    clsAnalysisTypes analysis;
    clsMediaData media;
    dao::Database database;
    FakeTitleState keywords;
    clsDataSpatialExtent extent;
    clsPictureProperties picture;
    clsGeospatialParameters grid;
    // Arrays filled from a plain list are numbered from 1, as the loops over posted(1) to
    // posted(4) rely on; those given a lower bound of 0 start there.
    runtime::Array1<double> x{5, 15, 25, 35}, y{5, 15, 25, 35}, z{0, 0, 0, 0}, posted{-3, 2, 3, 4};
    // The third sample is flagged as left out, yet a result map still reports four data: the flag
    // does not shorten the list.
    runtime::Array1<bool> included{true, true, false, true};
    runtime::Array1<long> rowKeys{1, 2, 3, 4};
    runtime::Array1<long> roles = runtime::Array1<long>(0, 8);
    // Two levels in each of the three directions, matching the lengths of the three level arrays
    // that follow. Change the counts and the arrays together.
    runtime::Array1<long> levelCounts = runtime::Array1<long>::FromVector({2, 2, 2}, 0);
    runtime::Array1<double> eastingLevels{0, 40}, northingLevels{0, 40}, depthLevels{0, 10};
    long depthLevel = 0, eastingLevel = 0, northingLevel = 0;
    runtime::Array1<double> resultValues = runtime::Array1<double>(1, 16);
    runtime::Array1<bool> resultIncluded = runtime::Array1<bool>(1, 16);
    // Layers run from 1 to the grid's counts. 0 of 1 and 9 of 4 are out of range, so a result
    // build sets both to 1; 3 of 4 is valid.
    long zLayer = 0, yLayer = 3, xLayer = 9;
    graphics::RecordingMapWindowHost window;
    graphics::DrawingContext c;
    clsMapStructure map;
};

// Builds picture 8 once and checks the three places it writes to: the structure itself, the
// recording window, and the picture properties that remember the scale and the titles.
TEST_F(BuildersTest, ResultMapOnScreenFillsTheStructureTheLegendBoxAndThePicture)
{
    ASSERT_TRUE(BuildResultMapStructure(map, 8, c));

    EXPECT_FALSE(window.CostLineVisible(1));
    EXPECT_FALSE(window.CostLineVisible(2));
    EXPECT_EQ(map.StatusPanelIndex, 2);
    EXPECT_EQ(map.PictureContent, 8);
    EXPECT_EQ(map.PaperStyle, 2);
    EXPECT_EQ(map.Legend->Key(), QStringLiteral("Default Continuous"));
    EXPECT_EQ(map.PictureBox(), &window.pictureBox);
    EXPECT_EQ(map.ColorLegendPictureBox, &window.legendBox);
    EXPECT_TRUE(map.PlotDataAsCircles_BlocksIfFalse);
    EXPECT_EQ(map.DataBlockXSize, 3);
    EXPECT_EQ(map.DataBlockYSize, 4);
    EXPECT_DOUBLE_EQ(map.PlotRadius, window.ReferenceCircleWidth());  // multiplier 2, halved
    EXPECT_EQ(zLayer, 1);  // layer 0 corrected and written back
    EXPECT_EQ(xLayer, 1);
    // Blocks and samples of the slice; the range spans posted and block values.
    ASSERT_EQ(map.NumberOfHorizontalBlocks(), 4);
    EXPECT_EQ(map.BlockValue(16), 16);
    EXPECT_EQ(map.NumberOfData(), 4);
    EXPECT_EQ(map.DataPlotMinimum(), -3);
    EXPECT_EQ(map.DataPlotMaximum(), 16);
    EXPECT_EQ(map.NumberOfBlocksToClean, 3);
    EXPECT_EQ(map.VolumeToClean, 300);
    EXPECT_EQ(map.StatusBarMessage, QString());
    // The zoom rectangle remembers the scale shown.
    EXPECT_EQ(picture.ZoomScaleWidth, map.ScaleWidth());
    EXPECT_EQ(window.PlotTimeWidth(), map.ScaleWidth());
    EXPECT_EQ(window.PlotTimeHeight(), map.ScaleHeight());

    // The legend box: 0.7 of the map's height, wide enough for the wider range label.
    EXPECT_TRUE(window.legendBox.Visible());
    // ScaleHeight is negative, so the box height comes out positive: a scale height of -60 gives
    // 42.
    EXPECT_DOUBLE_EQ(window.ColorLegendHeight(), -0.7 * map.ScaleHeight());
    const double label = std::max(window.pictureBox.TextWidth(runtime::Format(16, map.LegendFontType)),
                                  window.pictureBox.TextWidth(runtime::Format(-3, map.LegendFontType)));
    EXPECT_DOUBLE_EQ(window.ColorLegendWidth(), 0.025 * map.ScaleWidth() + label);
    EXPECT_EQ(window.legendBox.ScaleTop(), 30);
    EXPECT_DOUBLE_EQ(map.LegendLeft, 45);
    // The legend takes 0.9 of the box and leaves 0.05 above and below. For a box 42 high with its
    // top at 30, it starts at 27.9 and has the height -37.8, so it ends at -9.9, which is 2.1
    // above the box's lower edge at -12.
    EXPECT_DOUBLE_EQ(map.LegendHeight, 0.9 * -window.ColorLegendHeight());
    EXPECT_DOUBLE_EQ(map.LegendTop, 30 + 0.05 * -window.ColorLegendHeight());
    EXPECT_DOUBLE_EQ(map.LegendWidth, 0.02 * map.ScaleWidth());

    EXPECT_FALSE(map.Maintitle.isEmpty());
    EXPECT_EQ(picture.CurrentMainTitle, map.Maintitle);
    EXPECT_EQ(picture.CurrentXAxisTitle, map.XAxisTitle);
    EXPECT_EQ(picture.CurrentYAxisTitle, map.YAxisTitle);
    EXPECT_EQ(picture.CurrentXAxisNumberFormat, map.XAxisFontType);
    EXPECT_EQ(picture.CurrentZAxisTitle, QString());  // two-dimensional data
}

// The legend box is as wide as the labels the legend draws: E notation where the legend's format
// reads the range's numbers alike (0 and 1E-300) or writes them out in 309 digits.
TEST_F(BuildersTest, TheLegendBoxHasRoomForTheLabelsOfAnyRange)
{
    const struct {
        double low, high;
        const char* widest;
    } cases[] = {{0, 1E-300, "1.00E-300"}, {0.5, 1.7E+308, "1.70E+308"}};
    for (const auto& r : cases) {
        SCOPED_TRACE(r.widest);
        // Posted and block values are both overwritten, so that no -3 or 16 from the fixture is
        // left to widen the range. Odd entries take the low end and even ones the high end.
        for (long i = 1; i <= 4; ++i)
            posted(i) = i % 2 ? r.low : r.high;
        for (long i = 1; i <= 16; ++i)
            resultValues(i) = i % 2 ? r.low : r.high;
        clsMapStructure built;
        ASSERT_TRUE(BuildResultMapStructure(built, 8, c));
        ASSERT_EQ(built.DataPlotMaximum(), r.high);
        // The expected width is measured from the label text in the table. For 0 to 1E-300 that is
        // 1.00E-300, the longer of the two range labels.
        EXPECT_DOUBLE_EQ(window.ColorLegendWidth(),
                         0.025 * built.ScaleWidth() + window.pictureBox.TextWidth(QString::fromLatin1(r.widest)));
    }
}

// The picture code decides three things: the status text, whether samples are posted, and whether
// the legend box stays for the pooled item. Of the codes listed, 9 and 10 show the cleanup goal,
// 27, 29 and 31 post no samples, and 17 alone keeps its legend box when pooled.
TEST_F(BuildersTest, ResultMapRulesPerCode)
{
    const struct {
        long code;
        const char* status;
        bool posts;
        bool legendForPooledItem;
    } cases[] = {
        {8, "", true, false},   {9, "Cleanup Goal: 2.5", true, false}, {10, "Cleanup Goal: 2.5", true, false},
        {14, "", true, false},  {17, "", true, true},                  {33, "", true, false},
        {23, "", true, false},  {26, "", true, false},                 {27, "", false, false},
        {29, "", false, false}, {31, "", false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        clsMapStructure single;
        c.CurrentContaminantIndex = 1;
        ASSERT_TRUE(BuildResultMapStructure(single, k.code, c));
        EXPECT_EQ(single.StatusBarMessage, QString::fromLatin1(k.status));
        EXPECT_EQ(single.NumberOfData(), k.posts ? 4 : 0);
        // The single build must leave the box visible. A hidden box after the pooled build was
        // then hidden by that build and is not left over from an earlier case.
        EXPECT_TRUE(window.legendBox.Visible());
        clsMapStructure pooled;
        c.CurrentContaminantIndex = 3;
        ASSERT_TRUE(BuildResultMapStructure(pooled, k.code, c));
        EXPECT_EQ(window.legendBox.Visible(), k.legendForPooledItem);
    }
}

using Builder = std::function<bool(clsMapStructure&, graphics::DrawingContext&)>;

struct NamedBuilder {
    const char* name;
    Builder build;
};

// The result and data builders take a picture code, fixed here at 8 and 1 so that the three fit
// one signature. Tests pass the same context to them in turn, so a change made to c for one
// builder is still there for the next unless it is put back.
const NamedBuilder kBuilders[] = {
    {"result", [](clsMapStructure& m, graphics::DrawingContext& c) { return BuildResultMapStructure(m, 8, c); }},
    {"grid", [](clsMapStructure& m, graphics::DrawingContext& c) { return BuildGridMapStructure(m, c); }},
    {"data", [](clsMapStructure& m, graphics::DrawingContext& c) { return BuildDataMapStructure(m, 1, c); }},
};

// The comparison respects case: "risk scale" does not find "Risk Scale" and falls back to the
// default, as do an empty key and an unknown one. The build still succeeds.
TEST_F(BuildersTest, LegendIsChosenByItsExactKeyElseTheDefault)
{
    const struct {
        const char* key;
        const char* chosen;
    } cases[] = {
        {"Risk Scale", "Risk Scale"},
        {"risk scale", "Default Continuous"},
        {"", "Default Continuous"},
        {"No Such Legend", "Default Continuous"},
    };
    for (const auto& b : kBuilders)
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(b.name) + " / " + k.key);
            clsMapStructure m;
            c.LegendKey = QString::fromLatin1(k.key);
            ASSERT_TRUE(b.build(m, c));
            ASSERT_TRUE(m.Legend);
            EXPECT_EQ(m.Legend->Key(), QString::fromLatin1(k.chosen));
        }
}

// A workspace whose legend keys were renamed holds neither the picture's legend nor "Default
// Continuous": the picture still draws, with the program's default continuous legend. A
// missing title set is no such matter and fails the builder.
TEST_F(BuildersTest, APictureWhoseLegendIsGoneDrawsWithTheDefaultAndAMissingTitleSetFails)
{
    for (const auto& b : kBuilders) {
        SCOPED_TRACE(b.name);
        graphics::colLegends renamed;
        // A copy is renamed, so the fixture's own collection keeps its entry under the old key for
        // the title check and for the next builder.
        auto kept = std::make_shared<graphics::clsLegend>(*legends.Item(QStringLiteral("Default Continuous")));
        kept->setKey(QStringLiteral("Renamed Continuous"));
        renamed.Add(kept, kept->Key());
        renamed.Add(legends.Item(QStringLiteral("Risk Scale")), QStringLiteral("Risk Scale"));
        c.Legends = &renamed;
        c.LegendKey = QStringLiteral("Default Continuous");
        clsMapStructure m;
        ASSERT_TRUE(b.build(m, c));
        ASSERT_TRUE(m.Legend);
        // No entry of the renamed collection has this key, so the legend must have come from the
        // program's defaults and not from the workspace.
        EXPECT_EQ(m.Legend->Key(), QStringLiteral("Default Continuous"));
        EXPECT_EQ(m.Legend->NumberOfCategories(), 2);
        // The full collection goes back before the title check, which leaves the empty title set
        // as the one cause of the failure. It also keeps c from pointing at a collection that ends
        // with this pass.
        c.Legends = &legends;
        c.LegendKey = QStringLiteral("Default Continuous");

        graphics::colTitles noSets;
        c.Titles = &noSets;
        clsMapStructure n;
        // A missing title set is reported by an exception, unlike a window without area, for which
        // the result builder returns false.
        EXPECT_ANY_THROW(b.build(n, c));
        c.Titles = &titles;
    }
}

TEST_F(BuildersTest, DataMapShowsTheScreeningValueAndCorrectsTheLevels)
{
    const struct {
        long code;
        const char* status;
    } cases[] = {{1, ""}, {13, ""}, {18, ""}, {32, ""}, {19, "Screening Value: 12.5"}, {20, "Screening Value: 12.5"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        clsMapStructure m;
        // Set again in every pass because the builder writes the corrected level back: 5 is beyond
        // the two depth levels and becomes 1. Set once, it would test the correction for the first
        // code only.
        depthLevel = 5;
        ASSERT_TRUE(BuildDataMapStructure(m, k.code, c));
        EXPECT_EQ(m.StatusBarMessage, QString::fromLatin1(k.status));
        EXPECT_EQ(depthLevel, 1);
        EXPECT_EQ(m.NumberOfHorizontalBlocks(), 0);  // no block outlines
        EXPECT_EQ(m.DataPlotMinimum(), -3);
        // The block results reach 16, but the range ends at 4, the highest posted value: a data
        // map leaves the results out of its range.
        EXPECT_EQ(m.DataPlotMaximum(), 4);
    }
}

// A legend position of 0, 0 stands for a window on which nothing has been drawn, so the printed
// layout cannot borrow the screen's box and has to follow from the fitted map window.
TEST_F(BuildersTest, PrintingBeforeAnyScreenDrawingStillLaysOutTheLegend)
{
    draw::RecordingSurface printer(800, 600, true, QStringLiteral("Printer"));
    c.Surface = &printer;
    window.setColorLegendLeft(0);
    window.setColorLegendTop(0);
    // An arbitrary mark: it is still 77 after the builds unless printing writes to the zoom
    // rectangle.
    picture.ZoomScaleWidth = 77;
    for (const auto& b : kBuilders) {
        SCOPED_TRACE(b.name);
        clsMapStructure m;
        ASSERT_TRUE(b.build(m, c));
        EXPECT_EQ(m.ColorLegendPictureBox, &printer);
        const double windowHeight = m.Top - m.Bottom;
        ASSERT_GT(windowHeight, 0);
        EXPECT_DOUBLE_EQ(m.LegendHeight, 0.9 * -0.7 * windowHeight);
        EXPECT_GT(m.LegendLeft, m.Right) << "beside the map, not over it";
        EXPECT_LT(m.LegendLeft + 1.1 * m.LegendWidth, printer.ScaleLeft() + printer.ScaleWidth());
        // For a window 100 high the legend band is 70 high and centred, with 15 above and below.
        // The legend starts another 3.5 down, 18.5 below the window's top, and is 63 high.
        EXPECT_DOUBLE_EQ(m.LegendTop, m.Top - 0.15 * windowHeight + 0.05 * -0.7 * windowHeight);
        EXPECT_NEAR(m.LegendWidth / (m.Right - m.Left), 0.02, 1e-12);
        // The screen's box, plot size and zoom rectangle are left as they were.
        EXPECT_EQ(window.ColorLegendHeight(), 0);
        EXPECT_EQ(window.PlotTimeWidth(), 0);
        EXPECT_EQ(picture.ZoomScaleWidth, 77);
    }
}

// The printed map is the screen's window: legend band, its height and place up and down, and the
// posting circles keep their share of it; the legend goes beside the window, the page is turned
// as the paper style says before the map is fitted, and text grows with the window.
TEST_F(BuildersTest, PrintedMapIsTheScreensWindowWithTheLegendBeside)
{
    // The screen is built first to supply the proportions. Sizes are compared as shares of their
    // own window, since the printed scale need not equal the screen's.
    clsMapStructure screen;
    ASSERT_TRUE(BuildResultMapStructure(screen, 8, c));
    const double screenWidth = screen.Right - screen.Left;

    draw::RecordingSurface printer(800, 600, true, QStringLiteral("Printer"));
    c.Surface = &printer;
    picture.PaperStyle = 1;
    clsMapStructure printed;
    ASSERT_TRUE(BuildResultMapStructure(printed, 8, c));
    ASSERT_FALSE(printer.RecordsOf(draw::Event::Orientation).empty());
    EXPECT_EQ(printer.RecordsOf(draw::Event::Orientation).front().orientation, draw::Orientation::Portrait);
    const double printedWidth = printed.Right - printed.Left;
    EXPECT_NEAR(printedWidth / (printed.Top - printed.Bottom), screenWidth / (screen.Top - screen.Bottom), 1e-12);
    EXPECT_GT(printed.LegendLeft, printed.Right);
    EXPECT_NEAR(printed.LegendWidth / printedWidth, screen.LegendWidth / screenWidth, 1e-12);
    // Legend heights are negative and the divisors positive, so both shares come to -0.63, which
    // is 0.9 of 0.7 measured downwards.
    EXPECT_NEAR(printed.LegendHeight / (printed.Top - printed.Bottom), screen.LegendHeight / -screen.ScaleHeight(),
                1e-12);
    EXPECT_NEAR((printed.Top - printed.LegendTop) / (printed.Top - printed.Bottom),
                (screen.Top - screen.LegendTop) / (screen.Top - screen.Bottom), 1e-12);
    EXPECT_NEAR(printed.PlotRadius / printedWidth, screen.PlotRadius / screenWidth, 1e-12);
    // The difference of the two converted edges drops the window's offset on the page and leaves
    // its width in device units. A window 660 units wide against a screen box 600 wide would
    // magnify text 1.1 times.
    const double windowPixels = printer.ToDevice({printed.Right, 0}).x() - printer.ToDevice({printed.Left, 0}).x();
    EXPECT_NEAR(printer.TextMagnification(), windowPixels / window.pictureBox.Width(), 1e-12);
}

// Takes the scale from three sources in turn: the stored zoom rectangle, the extent fitted to the
// box for GIS, and a surface of no size, for which the build returns false. The zoom flag is
// cleared before the second part, so that the fitted extent decides the scale there.
TEST_F(BuildersTest, ZoomAndGisFramingAndAWindowWithoutArea)
{
    picture.ThePictureIsZoomed = true;
    // The rectangle spans -5..85 across and runs from 50 down to -10, the same 3 to 2 shape as the
    // 600 x 400 window.
    picture.ZoomScaleLeft = -5;
    picture.ZoomScaleTop = 50;
    picture.ZoomScaleWidth = 90;
    picture.ZoomScaleHeight = -60;
    clsMapStructure zoomed;
    ASSERT_TRUE(BuildGridMapStructure(zoomed, c));
    EXPECT_EQ(zoomed.ScaleLeft(), -5);
    EXPECT_EQ(zoomed.ScaleWidth(), 90);
    EXPECT_EQ(zoomed.HorizontalPlotMaximum, 40);  // the plot window is still set

    picture.ThePictureIsZoomed = false;
    picture.ShowingGIS = true;
    clsMapStructure gis;
    ASSERT_TRUE(BuildResultMapStructure(gis, 8, c));
    double top = 0, height = 0, width = 0, left = 0;
    ASSERT_TRUE(modGraphicFunctionsLibrary::FitExtentToPictureBox(window.pictureBox, 0, 40, 0, 40, top, height, width,
                                                                  left));
    EXPECT_TRUE(gis.ShowingGIS);
    EXPECT_DOUBLE_EQ(gis.ScaleLeft(), left);
    EXPECT_DOUBLE_EQ(gis.ScaleWidth(), width);

    graphics::RecordingMapWindowHost minimised(0, 0);
    c.Surface = &minimised.pictureBox;
    c.MapWindow = &minimised;
    clsMapStructure none;
    EXPECT_FALSE(BuildResultMapStructure(none, 8, c));
}

TEST_F(BuildersTest, JudgementPicturesTakeTheirOwnRange)
{
    // Two layers of 4 x 4 cells: painted probabilities 0.2 and uncertainties up to 9 in the
    // hidden second layer.
    modGraphicFunctionsLibrary::ValueGrid3 values(1, 4);
    for (long i = 1; i <= 4; ++i) {
        values(i).ReDim(1, 4);
        for (long j = 1; j <= 4; ++j) {
            values(i)(j).ReDim(1, 2);
            values(i)(j)(1) = 0.2;
            // -1E+20 stands for a cell without a value: the uncertainty range checked at the end
            // starts at 0.2 and not there. Its upper end, 9, lies in layer 2 although layer 1 is
            // shown, so the range is taken over both layers.
            values(i)(j)(2) = j == 4 ? 9 : -1E+20;
        }
    }
    // Has to agree with the third dimension of the values, which hold two layers.
    grid.setNumberOfZ(2);
    // Out of range on purpose: the builder corrects it to 1 through the pointer in the input, and
    // the second build then starts from 1.
    long layer = 0;
    JudgementPicture in;
    in.Extent = &extent;
    in.Picture = &picture;
    in.Grid = &grid;
    in.Legend = legends.Item(QStringLiteral("Professional Judgment Scale"));
    in.Values = &values;
    in.Layer = &layer;
    in.Titles = &titles;
    in.AxisFormats = &formats;
    in.Keywords = &keywords;
    in.Window = &window;
    in.Surface = &window.pictureBox;

    clsMapStructure probability;
    ASSERT_TRUE(BuildJudgementProbabilityMapStructure(probability, in));
    EXPECT_EQ(probability.PictureContent, 15);
    EXPECT_EQ(probability.StatusPanelIndex, 1);
    // The structure refers to the very legend it was given and does not look one up by key, as the
    // other builders do.
    EXPECT_EQ(probability.Legend, in.Legend);
    EXPECT_EQ(layer, 1);
    // Probabilities take the fixed range 0..1 whatever the cells hold: neither the 0.2 shown nor
    // the 9 in the other layer moves it.
    EXPECT_EQ(probability.DataPlotMinimum(), 0);
    EXPECT_EQ(probability.DataPlotMaximum(), 1);
    EXPECT_EQ(probability.BlockValue(1), 0.2);
    EXPECT_TRUE(window.legendBox.Visible());
    EXPECT_TRUE(window.CostLineVisible(1));  // the entry window has no cost lines to hide

    clsMapStructure uncertainty;
    ASSERT_TRUE(BuildJudgementUncertaintyMapStructure(uncertainty, in));
    EXPECT_EQ(uncertainty.PictureContent, 16);
    EXPECT_EQ(uncertainty.DataPlotMinimum(), 0.2);
    EXPECT_EQ(uncertainty.DataPlotMaximum(), 9);
    EXPECT_EQ(picture.CurrentMainTitle, QString());  // the entry window's picture keeps no titles
}

} // namespace

namespace {

// Does without the BuildersTest fixture, so it opens its own state scope before the first write to
// State().
TEST(DrawingContextFromState, TakesThePictureOfTheCurrentCode)
{
    ProgramStateScope scope;
    ProgramState& s = State();
    // Keys are looked up by picture code: 34 entries starting at 0 cover the codes 0 to 33. Entry
    // 9 is made different so that the lookup shows.
    s.LegendKeys = runtime::Array1<QString>::FromVector(std::vector<QString>(34, QStringLiteral("Default Continuous")), 0);
    s.LegendKeys(9) = QStringLiteral("Risk Scale");
    s.EcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
    s.EcologicalRiskParameters->setDecisionBasis(2);
    s.NumberOfData = 12;
    s.SupportingSampleCount = 5;
    s.CurrentContaminantIndex = 1;
    // Entry 1 belongs to the current contaminant. The 0 in front of it would show up if the index
    // were off by one.
    s.CurrentZLayerIndex = runtime::Array1<long>::FromVector({0, 4}, 0);
    // Code 9 takes the decision basis 2 from the state, while 8 and 25 get 0. Code 25 counts the 5
    // supporting samples instead of the 12 data.
    const struct {
        long code;
        const char* legend;
        long basis;
        long samples;
    } cases[] = {{8, "Default Continuous", 0, 12}, {9, "Risk Scale", 2, 12}, {25, "Default Continuous", 0, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        s.PictureContent = qint32(k.code);
        const graphics::DrawingContext c = graphics::DrawingContextFromState(nullptr, nullptr, nullptr);
        EXPECT_EQ(c.LegendKey, QString::fromLatin1(k.legend));
        EXPECT_EQ(c.EcologicalDecisionBasis, k.basis);
        EXPECT_EQ(c.NumberOfSamples, k.samples);
        // Addresses are compared here: the context refers to the arrays in the state and does not
        // copy them, so a later change to their values is seen through the same context.
        EXPECT_EQ(c.PostedValues, &s.DataResultValues);
        EXPECT_EQ(c.ResultIncluded, &s.IncludeFlags);
        ASSERT_NE(c.CurrentZLayer, nullptr);
        EXPECT_EQ(*c.CurrentZLayer, 4);
        EXPECT_EQ(c.Grid, nullptr);  // the contaminant has no grid yet
        EXPECT_NE(c.Keywords, nullptr);
    }
}

} // namespace
