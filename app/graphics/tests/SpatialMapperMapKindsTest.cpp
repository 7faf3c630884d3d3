/*
 * Runs the map kinds of clsSpatialMapper on recording surfaces and checks what they draw, in which
 * order, what they report and whether they return success. A test builds a MapFixture for the
 * screen or a printer, changes the map or State(), calls a Draw method and reads the records back
 * by kind with Of, or as a sequence with Phases. The GIS tests share a class that registers the
 * viewer and loads a small DXF layer first. The last tests compare paper with screen, count the
 * pulses of a long drawing and check the printer's clip rectangle by itself.
 */
#include "app/graphics/tests/MapFixture.h"

#include "app/picture/clsGISDraw.h"
#include "platform/com/ComRegistry.h"
#include "platform/testsupport/TempFolder.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/tests/GISLayerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace graphics::fixtures;
using draw::Event;
using graphics::clsMapStructure;
using graphics::clsSpatialMapper;

// What a map kind drew on the picture box, as runs of phases: P (cleared or oriented),
// blocks (filled blocks), cells (outlined grid cells), frame (lines and texts of axes, ticks
// and titles), gis (batched segments), post (circles).
QStringList Phases(const draw::RecordingSurface& surface)
{
    QStringList phases;
    for (const draw::Record& r : surface.Records()) {
        QString phase;
        switch (r.event) {
        case Event::Clear:
        case Event::Orientation: phase = "P"; break;
        case Event::FilledBox:
        case Event::FilledCells: phase = "blocks"; break;
        case Event::Box: phase = "cells"; break;
        case Event::Line:
        case Event::Text: phase = "frame"; break;
        case Event::Lines: phase = "gis"; break;
        case Event::Circle: phase = "post"; break;
        // This goes on to the next record and not just out of the switch, so events without a
        // phase, such as a clip change, neither show up nor break a run.
        default: continue;
        }
        // Repeats fold into one entry, so the sixteen filled boxes of a block map read as a single
        // "blocks". A phase that comes back after another one is listed again.
        if (phases.isEmpty() || phases.back() != phase)
            phases << phase;
    }
    return phases;
}

using Kind = bool (clsSpatialMapper::*)(clsMapStructure&);

TEST(SpatialMapperMapKinds, EachKindDrawsItsSequence)
{
    struct Case {
        const char* name;
        Kind kind;
        double pictureContent;
        QStringList phases;
        bool legend;
        QStringList polygonCalls;
        QString status;
    };
    // The line controls are shown and placed before the polygon itself is drawn, and the
    // comparison below holds the calls to that order.
    const QStringList redisplay{"ShowPolygonLineControls", "PositionPolygonLineControls"};
    // Filled blocks come before the frame, so they cannot cover its lines, while the grid's cells
    // come after it. The new sample map hides the line controls instead of placing them, and the
    // judgement map makes no polygon call although polygons are switched on. The base map has
    // neither legend nor circles.
    const Case cases[] = {
        {"data map", &clsSpatialMapper::DrawDataMap, 1, {"P", "frame", "post"}, true,
         redisplay + QStringList{"DrawPolygonOnPicture"}, "Estimates"},
        {"point risk", &clsSpatialMapper::DrawPointRiskMap, 18, {"P", "frame", "post"}, true,
         redisplay + QStringList{"DrawPolygonOnPicture"}, "Estimates"},
        {"new samples", &clsSpatialMapper::DrawNewSampleMap, 13, {"P", "frame", "post"}, true,
         {"HidePolygonLineControls", "DrawPolygonOnPicture"}, "Estimates"},
        {"block grid", &clsSpatialMapper::DrawBlockGridMap, 7, {"P", "frame", "cells", "post"}, true,
         redisplay + QStringList{"DrawPolygonOnPicture"}, "Estimates/Blocks: 4 x 4 x 1=16"},
        {"block map", &clsSpatialMapper::DrawBlockMap, 8, {"P", "blocks", "frame", "post"}, true,
         redisplay + QStringList{"DrawPolygonOnPicture"}, "Estimates"},
        {"judgement", &clsSpatialMapper::DrawProfessionalJudgementBlockMap, 8, {"P", "blocks", "frame", "post"}, true,
         {}, "Estimates"},
        {"base map", &clsSpatialMapper::DrawBaseMap, 8, {"P", "frame"}, false,
         redisplay + QStringList{"DrawPolygonOnPicture"}, "Estimates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        f.map.PictureContent = c.pictureContent;
        f.map.ShowPolygons = true;
        // A sample and a new sample are on the map in every case, so a kind that draws no circles
        // has left them out and did not lack them.
        f.Post({{40, 40, 2.5}});
        f.map.setNumberOfNewSamples(1);
        f.map.setNewDataStructure(1, 1, 60);
        f.map.setNewDataStructure(1, 2, 60);
        State().SelectToolOn = true;
        State().PolygonIsFinished = true;
        State().WorkingPolygons.WorkingPolygonLineCount(0) = 3;

        EXPECT_TRUE((f.mapper.*c.kind)(f.map));
        EXPECT_EQ(Phases(f.host.pictureBox), c.phases);
        EXPECT_EQ(f.host.legendBox.Records().empty(), !c.legend);
        EXPECT_EQ(f.host.polygonCalls, c.polygonCalls);
        // Both texts count, in this order: the notice when the drawing starts and the map's own
        // message once it is done.
        EXPECT_EQ(f.status.StatusTextsOf(2), (QStringList{"Generating Graphic . . . ", c.status}));
        EXPECT_TRUE(f.messageTexts.isEmpty());
        EXPECT_EQ(f.host.Caption(), "T");
    }
}

TEST(SpatialMapperMapKinds, BlockColours)
{
    struct Case {
        const char* name;
        double pictureContent;
        double value;
        bool included;
        draw::Color colour;
    };
    const draw::Color grey = draw::RGB(192, 192, 192);
    // With content 10 the value is first rounded to a whole number: 0.5 gives 0 and stays white,
    // while 0.6 gives 1 and 1.5 gives 2, both grey. A value too large for that rounding is painted
    // white and does not fail the map. With content 8 the colour comes from the legend's classes
    // instead, and exclusion or an unset value wins over the class.
    const Case cases[] = {
        {"area of concern 0", 10, 0, true, draw::kWhite},
        {"area of concern 0.4", 10, 0.4, true, draw::kWhite},
        {"area of concern 0.5 (halves to even)", 10, 0.5, true, draw::kWhite},
        {"area of concern 0.6", 10, 0.6, true, grey},
        {"area of concern 1", 10, 1, true, grey},
        {"area of concern 1.5", 10, 1.5, true, grey},
        {"area of concern beyond 32 bits", 10, -1E+20, true, draw::kWhite},
        {"area of concern excluded", 10, 1, false, draw::kWhite},
        {"estimate in its class", 8, 3.5, true, kMiddle},
        {"estimate excluded", 8, 3.5, false, draw::kWhite},
        {"estimate unset", 8, -1E+20, true, draw::kWhite},
        {"estimate in no class", 8, 7, true, draw::kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        // Five thresholds make four classes. 3.5 falls in 3..4 and takes the third colour; 7 lies
        // above the last threshold, so it is in no class and is painted black.
        f.map.Legend = Categorical({0, 2, 3, 4, 5}, {kLow, kLow, kMiddle, kHigh});
        f.map.PictureContent = c.pictureContent;
        f.map.setBlockValue(6, c.value);
        f.map.setIncludeTheBlock(6, c.included);
        ASSERT_TRUE(f.mapper.DrawBlockMap(f.map));
        const auto blocks = Of(f.host.pictureBox, Event::FilledBox);
        // White blocks are painted too, so none is missing from the records and block n is at
        // index n - 1. Blocks count along the rows from the lower left: (2 - 1) x 4 + 2 = 6.
        ASSERT_EQ(blocks.size(), 16u);
        // Block 6 is row 2, column 2: 25..50 both ways.
        EXPECT_DOUBLE_EQ(blocks[5].x1, 25);
        EXPECT_DOUBLE_EQ(blocks[5].y1, 25);
        EXPECT_DOUBLE_EQ(blocks[5].x2, 50);
        EXPECT_DOUBLE_EQ(blocks[5].y2, 50);
        EXPECT_EQ(blocks[5].color, c.colour);
    }
}

TEST(SpatialMapperMapKinds, JudgementMapLeavesUnsetBlocksUnpainted)
{
    MapFixture f;
    // DrawBlockMap paints an unset block white; this map skips it, so from here on the records
    // stand one place earlier than the blocks.
    f.map.setBlockValue(3, -1E+20);
    f.map.setIncludeTheBlock(4, false); // not read
    ASSERT_TRUE(f.mapper.DrawProfessionalJudgementBlockMap(f.map));
    const auto blocks = Of(f.host.pictureBox, Event::FilledBox);
    ASSERT_EQ(blocks.size(), 15u);
    EXPECT_DOUBLE_EQ(blocks[2].x1, 75); // block 4 follows block 2
    EXPECT_EQ(blocks[2].color, kLow);
    EXPECT_EQ(blocks[2].fillColor, kLow);
    // No data: nothing posted.
    EXPECT_TRUE(Of(f.host.pictureBox, Event::Circle).empty());
}

TEST(SpatialMapperMapKinds, GridCellsAreLightGreyWithIncludedOnesOutlinedBlack)
{
    MapFixture f;
    f.map.setIncludeTheBlock(1, false);
    ASSERT_TRUE(f.mapper.DrawBlockGridMap(f.map));
    const auto cells = Of(f.host.pictureBox, Event::Box);
    // A first pass draws all 16 cells in grey and a second one the 15 included cells in black. In
    // a single pass the white fill and grey border of a later cell would paint over the black edge
    // it shares with its neighbour.
    ASSERT_EQ(cells.size(), 16u + 15u);
    EXPECT_EQ(cells[0].color, draw::RGB(225, 225, 225));
    EXPECT_EQ(cells[0].fillColor, draw::kWhite);
    EXPECT_EQ(cells[0].fillStyle, draw::Fill::Solid);
    // From the upper-left corner, one block right and down.
    EXPECT_DOUBLE_EQ(cells[0].x1, 0);
    EXPECT_DOUBLE_EQ(cells[0].y1, 25);
    EXPECT_DOUBLE_EQ(cells[0].x2, 25);
    EXPECT_DOUBLE_EQ(cells[0].y2, 0);
    EXPECT_EQ(cells[16].color, draw::kBlack);
    EXPECT_DOUBLE_EQ(cells[16].x1, 25); // block 1 is excluded
}

TEST(SpatialMapperMapKinds, VarianceMapPostsNothingAndAreaOfConcernReportsTheCleanup)
{
    MapFixture f;
    f.Post({{40, 40, 2.5}});
    // For content 14 the sample stays off the map, although the same method posts it for content
    // 8.
    f.map.PictureContent = 14;
    ASSERT_TRUE(f.mapper.DrawBlockMap(f.map));
    EXPECT_TRUE(Of(f.host.pictureBox, Event::Circle).empty());

    MapFixture g;
    g.map.PictureContent = 10;
    g.map.StatusBarMessage = "Cleanup goal 5";
    g.map.NumberOfBlocksToClean = 12;
    g.map.VolumeToClean = 7500.25;
    ASSERT_TRUE(g.mapper.DrawBlockMap(g.map));
    // The map's message, the block count and the cleanup figures are joined into one text. The 12
    // and the volume are the numbers set on the map above; they are not counted from its 16
    // blocks.
    EXPECT_EQ(g.status.LastStatusText(),
              "Cleanup goal 5/Blocks: 4 x 4 x 1=16 Clean 12 blocks. Equivalent to 7500.25 cubic (square for 2d) units.");
}

TEST(SpatialMapperMapKinds, PooledItemsDrawTheirLegendOnlyWhereTheyHaveOne)
{
    struct Case {
        const char* name;
        Kind kind;
        double pictureContent;
        bool legend;
    };
    // The picture content decides here and not the method: DrawBlockMap leaves the legend out for
    // content 8 and draws it for content 17.
    const Case cases[] = {
        {"data map", &clsSpatialMapper::DrawDataMap, 1, false},
        {"block grid", &clsSpatialMapper::DrawBlockGridMap, 7, false},
        {"block map", &clsSpatialMapper::DrawBlockMap, 8, false},
        {"risk map", &clsSpatialMapper::DrawBlockMap, 17, true},
        {"point risk", &clsSpatialMapper::DrawPointRiskMap, 18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        State().CurrentContaminantIndex = 2; // the first pooled item
        f.map.PictureContent = c.pictureContent;
        ASSERT_TRUE((f.mapper.*c.kind)(f.map));
        EXPECT_EQ(!f.host.legendBox.Records().empty(), c.legend);
    }
}

TEST(SpatialMapperMapKinds, AFailingBlockMapSaysSoAndReportsFailure)
{
    draw::RecordingSurface printer(850, 1100, true, "Printer");
    MapFixture f(&printer);
    f.map.ColorLegendPictureBox = &printer;
    f.map.Legend.reset(); // the colour lookup fails on the first block

    EXPECT_FALSE(f.mapper.DrawBlockMap(f.map));
    EXPECT_EQ(f.messageTexts, QStringList{"An unexpected error occured while drawing the map. Err=91"});
    // Only the first notice is there, because the error ends the drawing before the closing text
    // is reached.
    EXPECT_EQ(f.status.StatusTextsOf(2), QStringList{"Generating Graphic . . . "});
    // The clip it set is gone again.
    const auto clips = Of(printer, Event::ClipChanged);
    // One change sets the clip and the other takes it off, even on the way out through the error.
    // A clip left on would cut whatever is printed next on the page.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(clips[0].clip.on);
    EXPECT_FALSE(clips[1].clip.on);
    EXPECT_FALSE(printer.Clip().on);
}

TEST(SpatialMapperMapKinds, StepsThatReportTheirOwnFailureLeaveThePictureIncomplete)
{
    MapFixture f;
    // The titles handle their own error: one message comes up and the drawing goes on without
    // them. The false result is then how the caller learns that the picture is not whole. An error
    // in the blocks, as in the test above, ends the map at once.
    f.map.TitleInformation.reset();
    EXPECT_FALSE(f.mapper.DrawBlockMap(f.map));
    ASSERT_EQ(f.messageTexts.size(), 1);
    EXPECT_TRUE(f.messageTexts[0].startsWith("An unexpected error occured while creating the titles. Err="));
    // The drawing went on to its end.
    EXPECT_EQ(f.status.LastStatusText(), "Estimates");
    EXPECT_FALSE(f.host.legendBox.Records().empty());

    MapFixture g;
    // A map without a surface also ends in a false result and a single message, not in a fault
    // that reaches the caller.
    g.map.setPictureBox(nullptr);
    EXPECT_FALSE(g.mapper.DrawDataMap(g.map));
    EXPECT_EQ(g.messageTexts.size(), 1);
}

// Gives each test its own DXF file with the two diagonals of a square of 100 units, loaded as a
// green layer that is switched on. Members are destroyed in reverse order, so the layer goes
// first, then the folder, and the viewer's registration last.
class SpatialMapperGIS : public ::testing::Test {
protected:
    void SetUp() override
    {
        layer = std::make_shared<clsGISDraw>();
        layer->setDXFFile(folder.write("roads.dxf", viewer3d::testing::LinesDrawing({{0, 0, 100, 100}, {0, 100, 100, 0}})));
        // Translate takes no argument and works on the layer's own file, so the path has to be set
        // before it.
        layer->Translate();
        layer->setLayerColor(draw::RGB(0, 128, 0));
        layer->setLayerOn(true);
    }

    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
    testsupport::TempFolder folder;
    std::shared_ptr<clsGISDraw> layer;
};

TEST_F(SpatialMapperGIS, OnScreenLayersThatAreOnReplaceTheFrame)
{
    MapFixture f;
    auto off = std::make_shared<clsGISDraw>();
    off->setDXFFile(layer->DXFFile());
    // Translated like the other layer, so it has lines it could draw. It is never switched on, and
    // that alone has to keep it off the map.
    off->Translate();
    f.map.ShowingGIS = true;
    f.map.GisStructure.ReDim(1, 3); // slot 2 stays empty, as the program's list may
    f.map.GisStructure(1) = layer;
    f.map.GisStructure(3) = off;
    ASSERT_TRUE(f.mapper.DrawBlockMap(f.map));

    EXPECT_EQ(Phases(f.host.pictureBox), (QStringList{"P", "blocks", "gis"}));
    const auto lines = Of(f.host.pictureBox, Event::Lines);
    // One batch for the one layer that is on, holding both of its lines.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].color, draw::RGB(0, 128, 0));
    EXPECT_EQ(lines[0].segments.size(), 2u);
    EXPECT_EQ(off->PictureBox(), nullptr); // a layer that is off is not even given the surface
}

TEST_F(SpatialMapperGIS, OnPaperNothingIsClearedOrientationComesFirstAndTheMapKeepsToItsWindow)
{
    draw::RecordingSurface printer(850, 1100, true, "Printer");
    MapFixture f(&printer);
    f.map.ColorLegendPictureBox = &printer;
    f.map.PaperStyle = 1;
    f.map.ShowingGIS = true;
    f.map.GisStructure.ReDim(1, 1);
    f.map.GisStructure(1) = layer;
    // The page holds the window (-12.5..112.5 both ways) with room around it: three windows
    // across, two down.
    f.map.setScaleLeft(-137.5);
    // The window is 125 units each way, so 375 / 125 = 3 and 250 / 125 = 2. Its left edge is at
    // (-12.5 + 137.5) / 375 = 1/3 of the page. y grows upwards, so its top edge is (175 - 112.5) /
    // 250 = 1/4 of the way down and its foot 3/4.
    f.map.setScaleWidth(375);
    f.map.setScaletop(175);
    f.map.setScaleHeight(-250);
    // 130 lies to the right of the window, which ends at 112.5, so a clip still on would cut the
    // legend away.
    f.map.LegendLeft = 130;
    ASSERT_TRUE(f.mapper.DrawBlockMap(f.map));

    EXPECT_TRUE(Of(printer, Event::Clear).empty());
    ASSERT_FALSE(printer.Records().empty());
    EXPECT_EQ(printer.Records().front().event, Event::Orientation);
    EXPECT_EQ(printer.Records().front().orientation, draw::Orientation::Portrait);
    // The layer is printed through the page in pixels, the whole scale mapped onto it.
    const QRectF window(QPointF(850.0 / 3, 1100 * 0.25), QPointF(850 * 2.0 / 3, 1100 * 0.75));
    const auto lines = Of(printer, Event::Lines);
    ASSERT_EQ(lines.size(), 1u);
    // The layer's corner (0, 0) is 137.5 units from the left edge of the page and 175 below its
    // top, so it lands at about pixel 311.67 across and 770 down.
    EXPECT_NEAR(lines[0].segments[0].x1, 850 * 137.5 / 375, 1e-9);
    EXPECT_NEAR(lines[0].segments[0].y1, 1100 * 175 / 250, 1e-9);
    // On paper the layer comes out black and not in the green it was given.
    EXPECT_EQ(lines[0].color, draw::kBlack);
    // Blocks and layer stop at the map's window; the legend beside it is drawn unclipped, and
    // the clip is off at the end.
    EXPECT_TRUE(lines[0].clip.on);
    EXPECT_NEAR(lines[0].clip.deviceRect.left(), window.left(), 1e-9);
    EXPECT_NEAR(lines[0].clip.deviceRect.bottom(), window.bottom(), 1e-9);
    const auto blocks = Of(printer, Event::FilledCells);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(blocks[0].clip.on);
    EXPECT_NEAR(blocks[0].clip.deviceRect.left(), window.left(), 1e-9);
    EXPECT_NEAR(blocks[0].clip.deviceRect.top(), window.top(), 1e-9);
    EXPECT_NEAR(blocks[0].clip.deviceRect.right(), window.right(), 1e-9);
    EXPECT_NEAR(blocks[0].clip.deviceRect.bottom(), window.bottom(), 1e-9);
    const auto legendBoxes = Of(printer, Event::Box);
    ASSERT_FALSE(legendBoxes.empty());
    EXPECT_EQ(legendBoxes.front().x1, 130);
    EXPECT_FALSE(legendBoxes.front().clip.on);
    EXPECT_FALSE(printer.Clip().on);
    // The scale is the map's again after the layer.
    EXPECT_DOUBLE_EQ(printer.ScaleLeft(), -137.5);
}

// On paper the blocks go as one field of cells instead of a box each: the same colours in the
// same places as the boxes on screen, over the same rectangle, for every kind of block.
TEST(SpatialMapperMapKinds, OnPaperTheBlocksAreOneFieldOfTheScreensColours)
{
    struct Case {
        const char* name;
        double pictureContent;
    };
    const Case cases[] = {{"estimates", 8}, {"area of concern", 10}, {"risk", 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both surfaces are declared outside the lambda, because their records are compared after
        // the fixtures that drew on them are gone.
        draw::RecordingSurface screen;
        draw::RecordingSurface printer(850, 1100, true, "Printer");
        // The lambda has the name of the namespace, but a name before :: is looked up among
        // namespaces and types only, so draw::Record and draw::kWhite below still mean the
        // namespace.
        const auto draw = [&](draw::RecordingSurface& surface) {
            MapFixture f(&surface);
            f.map.PictureContent = c.pictureContent;
            // 5 columns of 20 units and 3 rows of 30 from (-10, 5): every class, an excluded
            // block, an unset one and a remediated one.
            f.map.setNumberOfHorizontalBlocks(5);
            f.map.setNumberOfVerticalBlocks(3);
            f.map.HorizontalBlockSize = 20;
            f.map.VerticalBlockSize = 30;
            f.map.HorizontalBlockStart = -10;
            f.map.VerticalBlockStart = 5;
            // Block i takes values[i - 1], so the excluded block 4 and the unset block 8 are cells
            // 3 and 7 of the field.
            const double values[15] = {0.5, 2.5, 3.5, 4.5, 9, 1, 0, -1E+20, 2.2, 3.3, 4.4, 1.5, 0.4, 2, 3};
            for (long i = 1; i <= 15; ++i) {
                f.map.setBlockValue(i, values[i - 1]);
                f.map.setIncludeTheBlock(i, i != 4);
            }
            EXPECT_TRUE(f.mapper.DrawBlockMap(f.map));
        };
        draw(screen);
        draw(printer);

        const auto boxes = Of(screen, Event::FilledBox);
        ASSERT_EQ(boxes.size(), 15u);
        EXPECT_TRUE(Of(printer, Event::FilledBox).empty()) << "no box a block on paper";
        const auto fields = Of(printer, Event::FilledCells);
        ASSERT_EQ(fields.size(), 1u);
        const draw::Record& field = fields[0];
        EXPECT_EQ(field.columns, 5);
        EXPECT_EQ(field.rows, 3);
        // From the first block's lower-left corner to the last one's upper-right.
        EXPECT_DOUBLE_EQ(field.x1, boxes.front().x1);
        EXPECT_DOUBLE_EQ(field.y1, boxes.front().y1);
        EXPECT_DOUBLE_EQ(field.x2, boxes.back().x2);
        EXPECT_DOUBLE_EQ(field.y2, boxes.back().y2);
        // Five columns of 20 from -10 end at 90, and three rows of 30 from 5 end at 95.
        EXPECT_DOUBLE_EQ(field.x2, 90);
        EXPECT_DOUBLE_EQ(field.y2, 95);
        std::vector<draw::Color> onScreen;
        for (const draw::Record& box : boxes)
            onScreen.push_back(box.color);
        // The lists are compared in order, so the field must also hold its cells in the order in
        // which the screen paints its boxes.
        EXPECT_EQ(field.cells, onScreen);
        EXPECT_EQ(field.cells[3], draw::kWhite) << "excluded";
        EXPECT_EQ(field.cells[7], draw::kWhite) << "unset";
    }
}

// Millions of blocks or grid cells take seconds: the windows paint as they are drawn, a row at a
// time, on screen and on paper (the grid map walks its cells twice, the second time for the
// outlines of the included ones). A pulse reads its clock on every sixteenth call.
TEST(SpatialMapperMapKinds, BlocksAndGridCellsLetTheWindowsPaintOnceARow)
{
    struct Case {
        const char* name;
        Kind kind;
        double pictureContent;
        bool paper;
        int rowsWalked;
    };
    constexpr int rows = 64;
    const Case cases[] = {
        {"block map", &clsSpatialMapper::DrawBlockMap, 8, false, rows},
        {"block map on paper", &clsSpatialMapper::DrawBlockMap, 8, true, rows},
        {"block grid", &clsSpatialMapper::DrawBlockGridMap, 7, false, 2 * rows},
        {"block grid on paper", &clsSpatialMapper::DrawBlockGridMap, 7, true, 2 * rows},
    };
    // With a pulse due at each reading of the clock, the count depends on the number of calls and
    // not on how fast the machine draws.
    const runtime::ScopedPulseOnEveryClockReading due;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw::RecordingSurface printer(850, 1100, true, "Printer");
        MapFixture f(c.paper ? &printer : nullptr);
        f.map.PictureContent = c.pictureContent;
        f.map.setNumberOfHorizontalBlocks(2);
        f.map.setNumberOfVerticalBlocks(rows);
        // Two columns by 64 rows make 128 blocks. All are included, so the grid's second walk has
        // an outline to draw in every row.
        for (long i = 1; i <= 2 * rows; ++i) {
            f.map.setIncludeTheBlock(i, true);
            f.map.setBlockValue(i, 2.5);
        }
        int pulses = 0;
        // Made anew for each case, so each one counts from 0. It refers to the counter and is
        // declared after it, so it is gone before the counter is.
        const runtime::ScopedPulseAction count([&] { ++pulses; });
        ASSERT_TRUE((f.mapper.*c.kind)(f.map));
        // One walk over 64 rows gives at least 64 / 16 = 4 pulses and the grid's two walks 128 /
        // 16 = 8. This is a lower bound, so further pulses elsewhere in the drawing do no harm.
        EXPECT_GE(pulses, c.rowsWalked / 16);
    }
}

TEST(SpatialMapperPrinterClip, APlotLessThanOneUnitTallKeepsItsHeight)
{
    draw::RecordingSurface printer(850, 1100, true, "Printer");
    printer.setClip(draw::ClipState{true, QRectF(1, 2, 3, 4)});
    // The first four numbers are the page in map units and the last four the clip window in the
    // same units. Both run from 0.2 to 0.6 in y, a height of 0.4 that rounding to whole units
    // would turn into nothing. Since the two are equal, the clip is the whole page. The call
    // returns the clip it replaces, which is what the restore below needs.
    const draw::ClipState saved =
        clsSpatialMapper::SetPrinterClipRegion(printer, 0, 0.2, 1000, 0.6, 0, 0.2, 1000, 0.6);
    EXPECT_EQ(printer.Clip().deviceRect, QRectF(0, 0, 850, 1100));
    clsSpatialMapper::RestorePrinterClipRegion(printer, saved);
    EXPECT_EQ(printer.Clip().deviceRect, QRectF(1, 2, 3, 4));

    // A clip window inside the page lands in proportion.
    clsSpatialMapper::SetPrinterClipRegion(printer, 0, 0, 10, 0.5, 5, 0.25, 10, 0.5);
    // Across, 5 of 10 units is 425 of 850 pixels. y grows upwards, so 0.5 is the top of the page,
    // and 0.25 to 0.5 is its upper half, 550 of 1100 pixels starting at 0.
    EXPECT_EQ(printer.Clip().deviceRect, QRectF(425, 0, 425, 550));

    // A page from y 1 to y 1 has no height to scale by, and that raises a fault instead of giving
    // an empty clip.
    EXPECT_THROW(clsSpatialMapper::SetPrinterClipRegion(printer, 0, 1, 10, 1, 0, 1, 10, 1), RuntimeFault);
}

} // namespace
