/*
 * Checks the arithmetic behind map pictures against hand-computed numbers: layer bounds, the fit
 * of an extent to a picture box, printer and screen scales, block order, posted data, value ranges
 * and content codes. Showing, Grid and Values build small inputs, and many tests run a table of
 * cases through one function and read the answer from a clsMapStructure, a clsPictureProperties or
 * reference arguments. Tests that set ProgramState hold a ProgramStateScope, which PostingTest
 * keeps as a member around its database. Several outputs are preset to odd values to show that a
 * call left them alone.
 */
#include "app/picture/RecordingMapWindowHost.h"
#include "app/graphics/PrintedMapPage.h"
#include "app/graphics/modGraphicFunctionsLibrary.h"
#include "app/workspace/ProgramState.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace modGraphicFunctionsLibrary;
using graphics::clsMapStructure;

namespace {

enum class View { XY, XZ, YZ };

clsPictureProperties Showing(View view)
{
    clsPictureProperties picture;
    picture.ShowingXY = view == View::XY;
    picture.ShowingXZ = view == View::XZ;
    picture.ShowingYZ = view == View::YZ;
    return picture;
}

// Cells are 1 long on each axis and the begins keep their defaults. Expectations such as 0 to 5
// for five rows rest on a begin of 0.
clsGeospatialParameters Grid(qint32 nx, qint32 ny, qint32 nz)
{
    clsGeospatialParameters grid;
    grid.setNumberOfX(nx);
    grid.setNumberOfY(ny);
    grid.setNumberOfZ(nz);
    grid.setXSize(1);
    grid.setYSize(1);
    grid.setZSize(1);
    return grid;
}

// The first vector element lands at index 1, the base that the sample and value arrays here use.
runtime::Array1<double> Values(std::vector<double> fromOne)
{
    return runtime::Array1<double>::FromVector(fromOne);
}

} // namespace

// ---- Layer bounds ----

TEST(GridLayerBounds, SlabsAreRepairedAndBoundTheLayer)
{
    // Slab k runs from begin + (k - 1) * size to begin + k * size. With begin -10 and size 2, slab
    // 3 lies from -10 + 4 = -6 to -4. The grid has 5 layers, so slab 6 is out of range.
    const struct {
        const char* name;
        long zSlab;
        double zBegin, zSize;
        bool threeDimensional;
        long correctedZ;
        double crossMin, crossMax, layerMin, layerMax;
    } cases[] = {
        {"slab 0 becomes 1", 0, 0, 1, true, 1, 0, 1, 0, 1},
        {"slab beyond the count becomes 1, not the last", 6, 0, 1, true, 1, 0, 1, 0, 1},
        {"negative begin", 3, -10, 2, true, 3, -6, -4, -6, -4},
        {"two-dimensional: layer 0..0, slab bounds still computed", 3, -10, 2, false, 3, -6, -4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsGeospatialParameters grid = Grid(4, 3, 5);
        grid.setZBegin(c.zBegin);
        grid.setZSize(c.zSize);
        clsPictureProperties picture = Showing(View::XY);
        clsMapStructure map;
        // The slab numbers go in by reference and come back corrected. Column 9 is beyond the 4
        // columns and turns into 1; row 2 is valid and stays. Both are checked although the view
        // shown cuts along z.
        long z = c.zSlab, y = 2, x = 9;
        SetGridLayerBounds(picture, z, y, x, grid, c.threeDimensional, map);
        EXPECT_EQ(z, c.correctedZ);
        EXPECT_EQ(y, 2);
        EXPECT_EQ(x, 1);
        EXPECT_EQ(picture.ZCrossMin, c.crossMin);
        EXPECT_EQ(picture.ZCrossMax, c.crossMax);
        EXPECT_EQ(map.LayerMinimum, c.layerMin);
        EXPECT_EQ(map.LayerMaximum, c.layerMax);
    }
}

TEST(GridLayerBounds, SectionsOnlyTouchTheirOwnPairAndLeaveTwoDimensionalTargets)
{
    clsGeospatialParameters grid = Grid(4, 3, 2);
    grid.setyBegin(100);
    grid.setYSize(10);
    clsPictureProperties picture = Showing(View::XZ);
    picture.ZCrossMin = 7;
    clsMapStructure map;
    map.LayerMinimum = -1;
    long z = 1, y = 3, x = 1;
    // Row 3 runs from 100 + 2 * 10 = 120 to 130. In a section with two-dimensional data the layer
    // limits stay as they were, here -1, whereas the plan view sets them to 0.
    SetGridLayerBounds(picture, z, y, x, grid, false, map);
    EXPECT_EQ(picture.YCrossMin, 120);
    EXPECT_EQ(picture.YCrossMax, 130);
    EXPECT_EQ(picture.ZCrossMin, 7);
    EXPECT_EQ(map.LayerMinimum, -1);
    SetGridLayerBounds(picture, z, y, x, grid, true, map);
    EXPECT_EQ(map.LayerMinimum, 120);
    EXPECT_EQ(map.LayerMaximum, 130);
}

TEST(DataLevelLayerBounds, SlabKLiesBetweenLevelsKAndKPlusOne)
{
    const struct {
        long slab, corrected;
        double minimum, maximum;
    } cases[] = {{3, 3, 20, 30}, {4, 1, 0, 10}, {0, 1, 0, 10}, {1, 1, 0, 10}};
    // Index 0 is not a level: levels 1 to 4 hold 0, 10, 20 and 30. Four levels enclose three
    // slabs, so slab 3 is 20 to 30 and slab 4 falls back to the first.
    const auto depth = runtime::Array1<double>::FromVector({0, 0, 10, 20, 30}, 0);
    const auto other = runtime::Array1<double>::FromVector({0, 5, 6}, 0);
    const auto counts = runtime::Array1<long>::FromVector({2, 2, 4}, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slab);
        clsPictureProperties picture = Showing(View::XY);
        clsMapStructure map;
        long z = c.slab, x = 1, y = 1;
        // The order here is z, x, y, while SetGridLayerBounds takes z, y, x. All are long, so the
        // compiler would not catch a swap.
        SetDataLevelLayerBounds(z, x, y, counts, picture, depth, other, other, true, map);
        EXPECT_EQ(z, c.corrected);
        EXPECT_EQ(picture.ZCrossMin, c.minimum);
        EXPECT_EQ(picture.ZCrossMax, c.maximum);
        EXPECT_EQ(map.LayerMinimum, c.minimum);
        EXPECT_EQ(map.LayerMaximum, c.maximum);
    }
}

// ---- Extent and scale ----

TEST(FitExtentToPictureBox, PadsAndWidensToTheBoxAspect)
{
    // The side that governs gets 5 per cent extra and the other follows the box's 2:1 shape,
    // centred. For 100 by 100 the height governs: 105 high, 210 wide, left 50 - 105 = -55, top 50
    // + 52.5 = 102.5. Heights are negative because y points up.
    const struct {
        double xMin, xMax, yMin, yMax;
        double width, height, left, top;
    } cases[] = {
        {0, 100, 0, 50, 105, -52.5, -2.5, 51.25},  // exactly the box's aspect: the tie keeps X
        {0, 100, 0, 100, 210, -105, -55, 102.5},
        {0, 400, 0, 50, 420, -210, -10, 130},
    };
    draw::RecordingSurface box(200, 100);
    for (const auto& c : cases) {
        // The outputs are passed as top, height, width, left, unlike the view fits below, which
        // take width, height, left, top.
        double top = 0, height = 0, width = 0, left = 0;
        ASSERT_TRUE(FitExtentToPictureBox(box, c.xMin, c.xMax, c.yMin, c.yMax, top, height, width, left));
        EXPECT_DOUBLE_EQ(width, c.width);
        EXPECT_DOUBLE_EQ(height, c.height);
        EXPECT_DOUBLE_EQ(left, c.left);
        EXPECT_DOUBLE_EQ(top, c.top);
    }
}

TEST(FitsOnAMinimisedWindow, AnswerNothingToDrawAndLeaveTheirOutputs)
{
    const struct {
        int width, height;
    } boxes[] = {{0, 100}, {200, 0}, {0, 0}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.width << " x " << b.height);
        draw::RecordingSurface box(b.width, b.height);
        // Outputs hold 7 beforehand, so a refused fit that had written even one of them would
        // show.
        double top = 7, height = 7, width = 7, left = 7;
        EXPECT_FALSE(FitExtentToPictureBox(box, 0, 100, 0, 50, top, height, width, left));

        clsMapStructure map;
        map.setPictureBox(&box);
        map.EastingMaximum = 100;
        map.NorthingMaximum = 50;
        const clsPictureProperties picture = Showing(View::XY);
        EXPECT_FALSE(FitGridViewToPictureBox(map, picture, Grid(4, 3, 2), width, height, left, top));
        EXPECT_FALSE(FitDataViewToPictureBox(map, picture, width, height, left, top));
        EXPECT_FALSE(FitExtentToAspect(100, 50, b.width, b.height, width, height));
        EXPECT_EQ(top, 7);
        EXPECT_EQ(height, 7);
        EXPECT_EQ(width, 7);
        EXPECT_EQ(left, 7);
    }
    clsMapStructure withoutBox;
    double w = 7, h = 7, l = 7, t = 7;
    EXPECT_FALSE(FitDataViewToPictureBox(withoutBox, Showing(View::XY), w, h, l, t));
}

TEST(SetMapScaleAndZoom, PrinterTakesTheWindowWholeWithOneScaleAndTheLegendBeside)
{
    // Landscape and portrait pages; a window as wide as its picture box (600 x 400 pixels).
    for (const QSize page : {QSize(800, 600), QSize(600, 800)}) {
        SCOPED_TRACE(page.width());
        draw::RecordingSurface printer(page.width(), page.height(), true);
        graphics::RecordingMapWindowHost window;
        clsPictureProperties picture = Showing(View::XY);
        clsMapStructure map;
        map.setPictureBox(&printer);
        SetMapScaleAndZoom(map, picture, 0, 150, 100, -100, &window);
        // ScaleHeight is negative with y pointing up; the minus sign makes the units per pixel
        // positive before the two directions are compared.
        EXPECT_NEAR(printer.ScaleWidth() / page.width(), -printer.ScaleHeight() / page.height(), 1e-12)
            << "one unit is as long across as down";
        const QPointF topLeft = printer.ToDevice({0, 100});
        const QPointF bottomRight = printer.ToDevice({150, 0});
        // The space above is topLeft.y and the space below is the page height minus bottomRight.y;
        // they are equal exactly when the two device values add up to the height.
        EXPECT_NEAR(topLeft.y() + bottomRight.y(), page.height(), 1e-9) << "centred up and down";
        EXPECT_GE(topLeft.y(), -1e-9);
        EXPECT_GE(topLeft.x(), 0);
        // Room on the right for the gap and the legend column, as much white left of the
        // window as right of the column.
        const graphics::PrintedMapPage::Layout layout =
            graphics::PrintedMapPage(printer, &window).For(0, 100, 150, -100);
        // For takes left, top, width, height, another order than SetMapScaleAndZoom. Its
        // legendLeft is in window units and is taken to page pixels before the comparison.
        const double legendLeft = printer.ToDevice({layout.legendLeft, 0}).x();
        EXPECT_GT(legendLeft, bottomRight.x());
        // The legend column is 0.15 of the printed window's width, so its right edge is reckoned
        // from the window.
        const double rowRight = legendLeft + 0.15 * (bottomRight.x() - topLeft.x());
        EXPECT_NEAR(topLeft.x(), page.width() - rowRight, 1e-9);
        EXPECT_DOUBLE_EQ(printer.TextMagnification(), layout.textMagnification);
        // Page pixels for one screen pixel: the window fills a picture box 600 pixels wide on
        // screen, so a printed width of 450 would give 0.75.
        EXPECT_DOUBLE_EQ(layout.pixelRatio, (bottomRight.x() - topLeft.x()) / 600);
    }
}

TEST(SetMapScaleAndZoom, PrinterKeepsTheWindowAndLeavesTheZoomAlone)
{
    draw::RecordingSurface printer(800, 600, true);
    graphics::RecordingMapWindowHost window;
    clsPictureProperties picture = Showing(View::XY);
    picture.ZoomScaleLeft = 9;
    clsMapStructure map;
    map.setPictureBox(&printer);
    SetMapScaleAndZoom(map, picture, 0, 200, 100, -100, &window);
    EXPECT_EQ(map.Left, 0);
    EXPECT_EQ(map.Right, 200);
    EXPECT_EQ(map.Top, 100);
    EXPECT_EQ(map.Bottom, 0);
    EXPECT_EQ(picture.ZoomScaleLeft, 9);
    EXPECT_EQ(picture.ZoomScaleWidth, 0);
    EXPECT_EQ(window.PictureScaleWidth(), 0);
}

TEST(SetMapScaleAndZoom, ScreenKeepsTheScaleAsZoomAndInTheWindowWhateverTheWindowRefuses)
{
    for (bool refuse : {false, true}) {
        graphics::RecordingMapWindowHost window;
        // With refusal on, the host drops the scale offered to it; the picture box and the zoom
        // must still get theirs.
        window.refusePictureScale = refuse;
        clsPictureProperties picture = Showing(View::XY);
        clsMapStructure map;
        map.setPictureBox(window.GraphicsPictureBox());
        SetMapScaleAndZoom(map, picture, -2.5, 105, 51.25, -52.5, &window);
        EXPECT_EQ(window.pictureBox.ScaleLeft(), -2.5);
        EXPECT_EQ(window.pictureBox.ScaleHeight(), -52.5);
        EXPECT_EQ(picture.ZoomScaleLeft, -2.5);
        EXPECT_EQ(picture.ZoomScaleTop, 51.25);
        EXPECT_EQ(picture.ZoomScaleWidth, 105);
        EXPECT_EQ(picture.ZoomScaleHeight, -52.5);
        EXPECT_EQ(window.PictureScaleTop(), refuse ? 0 : 51.25);
        EXPECT_EQ(window.PictureScaleWidth(), refuse ? 0 : 105);
        EXPECT_EQ(map.Bottom, -1.25);
    }
}

// ---- Block grids ----

TEST(SetupResultBlockGrid, CutsTheSlabOfEachViewInPictureOrder)
{
    // Cells are numbered with x fastest, then y, then z: index = x + 4 * (y - 1) + 12 * (z - 1).
    // In the XZ view at row 3, block 5 starts the second line, so x = 1 and z = 2 give 1 + 8 + 12
    // = 21.
    const struct {
        View view;
        long zSlab, xSlab, ySlab;
        qint32 columns, rows;
        std::vector<std::pair<long, long>> blockToModel;
    } cases[] = {
        {View::XY, 2, 1, 1, 4, 3, {{1, 13}, {2, 14}, {5, 17}, {12, 24}}},
        {View::XZ, 1, 1, 3, 4, 2, {{1, 9}, {4, 12}, {5, 21}, {8, 24}}},
        {View::YZ, 1, 4, 1, 3, 2, {{1, 4}, {2, 8}, {4, 16}, {6, 24}}},
    };
    runtime::Array1<double> values(1, 24);
    runtime::Array1<bool> inclusion(1, 24);
    for (long g = 1; g <= 24; ++g) {
        // Each value is its own cell index, so a block's value tells which cell it came from. Even
        // cells are included, which lets inclusion be checked by the same number.
        values(g) = double(g);
        inclusion(g) = g % 2 == 0;
    }
    const clsGeospatialParameters grid = Grid(4, 3, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        clsMapStructure map;
        // The slabs go in as z, x, y. The one across the view picks the cut; the table leaves the
        // other two at 1.
        SetupResultBlockGrid(map, grid, Showing(c.view), c.zSlab, c.xSlab, c.ySlab, inclusion, values);
        EXPECT_EQ(map.BlockResolutionCaption, "Blocks: 4 x 3 x 2=24");
        EXPECT_EQ(map.NumberOfHorizontalBlocks(), c.columns);
        EXPECT_EQ(map.NumberOfVerticalBlocks(), c.rows);
        for (auto [block, model] : c.blockToModel) {
            EXPECT_EQ(map.BlockValue(block), double(model)) << "block " << block;
            EXPECT_EQ(map.IncludeTheBlock(block), model % 2 == 0) << "block " << block;
        }

        // The grid map takes over inclusion without values, so its blocks stay at 0 while caption
        // and inclusion agree with the result map.
        clsMapStructure gridMap;
        SetupGridMapBlocks(gridMap, grid, Showing(c.view), c.zSlab, c.xSlab, c.ySlab, inclusion);
        EXPECT_EQ(gridMap.BlockResolutionCaption, map.BlockResolutionCaption);
        for (auto [block, model] : c.blockToModel) {
            EXPECT_EQ(gridMap.BlockValue(block), 0);
            EXPECT_EQ(gridMap.IncludeTheBlock(block), model % 2 == 0);
        }
    }
}

TEST(SetupJudgementBlockGrid, OneLayerInThePlanArrangementAllIncluded)
{
    clsGeospatialParameters grid = Grid(12, 10, 3);
    grid.setXBegin(5);
    // An array of columns of rows of layers. The inner arrays start empty, so each needs its ReDim
    // before a value is stored.
    ValueGrid3 values(1, 12);
    for (long c = 1; c <= 12; ++c) {
        values(c).ReDim(1, 10);
        for (long r = 1; r <= 10; ++r) {
            values(c)(r).ReDim(1, 3);
            // The digits spell the position: column 12, row 10, layer 2 gives 12 + 1000 + 20000 =
            // 21012, so a swapped index shows in the value.
            for (long k = 1; k <= 3; ++k)
                values(c)(r)(k) = c + 100 * r + 10000 * k;
        }
    }
    clsMapStructure map;
    // The YZ view is requested, yet the result is the plan of layer 2, where block 13 starts the
    // second row of 12 columns.
    SetupJudgementBlockGrid(map, grid, Showing(View::YZ), 2, values);
    EXPECT_EQ(map.BlockResolutionCaption, "Rows: 10 Columns:  12 Layers: 3");
    EXPECT_EQ(map.NumberOfHorizontalBlocks() * map.NumberOfVerticalBlocks(), 120);
    EXPECT_EQ(map.HorizontalBlockStart, 5);
    for (long i = 1; i <= 120; ++i)
        EXPECT_TRUE(map.IncludeTheBlock(i));
    EXPECT_EQ(map.BlockValue(1), 1 + 100 + 20000);
    EXPECT_EQ(map.BlockValue(13), 1 + 200 + 20000);
    EXPECT_EQ(map.BlockValue(120), 12 + 1000 + 20000);
}

// ---- Posted data ----

class PostingTest : public testing::Test {
protected:
    // Builds a database with one row, key 7, and three samples around it. Samples 1 and 3 point at
    // that row; sample 2 has key 0 and a missing value, and is excluded but marked.
    void SetUp() override
    {
        State().DataIsThreeDimensional = true;
        db = dao::DbEngine::CreateDatabase(folder.file("posting.pxa"));
        dao::TableDef t(QStringLiteral("Selected Data"));
        // The order matters: roles below numbers these fields 1 to 8 as they stand here, and the
        // label cases use the codes 0 to 7 for them.
        const char* userFields[] = {"Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect", "Media"};
        for (const char* name : userFields)
            t.AppendField(dao::Field(QString::fromLatin1(name), dao::FieldType::Text).SetAllowZeroLength(true));
        for (const char* name : {"Included", "Marked", "Stamp"})
            t.AppendField(dao::Field(QString::fromLatin1(name), dao::FieldType::Long));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).SetUnique(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);
        db.Execute("INSERT INTO [Selected Data] ([Name], [CAS], [TableIndexer]) VALUES ('Lead', NULL, 7)");

        media.setMediaID(clsMediaData::Soil);
        roles = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 0}, 0);
        x = Values({10, 20, 30});
        y = Values({11, 21, 31});
        z = Values({0, 5, 10});
        // -1E+20 marks a missing value. The first value, 1.26, becomes 1.3 in the label format
        // 0.0.
        v = Values({1.26, -1E+20, 3});
        included = runtime::Array1<bool>{true, false, true};
        keys = runtime::Array1<long>{7, 0, 7};
        marks = runtime::Array1<bool>{false, true, false};
    }

    // The struct points at the fixture's arrays, so a test can change an array first, as with
    // keys(1) = 99, and the call sees it.
    PostingSamples Samples(bool marksOn = false) const
    {
        return PostingSamples{3, &x, &y, &z, &v, &included, &keys, marksOn, &marks};
    }

    ProgramStateScope scope;
    // Declared ahead of db, so the database object is destroyed first and the folder goes after
    // it.
    testsupport::TempFolder folder;
    dao::Database db;
    clsMediaData media;
    runtime::Array1<long> roles;
    runtime::Array1<double> x, y, z, v;
    runtime::Array1<bool> included, marks;
    runtime::Array1<long> keys;
};

TEST_F(PostingTest, PostsTheSlabWithBothBoundsIncluded)
{
    clsMapStructure map;
    // Depths are 0, 5 and 10; with both limits counted in, samples 2 and 3 stay and become rows 1
    // and 2.
    map.LayerMinimum = 5;
    map.LayerMaximum = 10;
    dao::Database notOpened;  // "(None)" reads no table
    LoadDataForPosting(map, 9, media, 8, notOpened, true, true, false, false, Samples(true), 1, 2, roles);
    ASSERT_EQ(map.NumberOfData(), 2);
    EXPECT_FALSE(map.ShowLabels);
    EXPECT_EQ(map.DataStructure(1, 1), 20);
    EXPECT_EQ(map.DataStructure(1, 2), 21);
    EXPECT_EQ(map.DataStructure(1, 4), -1E+20);
    // Column 5 is inclusion and column 6 the mark, with -1 for true and 0 for false: sample 2 is
    // excluded and marked, sample 3 included.
    EXPECT_EQ(map.DataStructure(1, 5), 0);
    EXPECT_EQ(map.DataStructure(1, 6), -1);
    EXPECT_EQ(map.DataStructure(2, 5), -1);
    EXPECT_EQ(map.DataStructure(2, 3), 0);

    // The XZ section's slab runs along northing and posts easting and depth.
    map.LayerMinimum = 21;
    map.LayerMaximum = 31;
    LoadDataForPosting(map, 9, media, 8, db, true, false, true, false, Samples(), 1, 2, roles);
    ASSERT_EQ(map.NumberOfData(), 2);
    EXPECT_EQ(map.DataStructure(1, 1), 20);
    EXPECT_EQ(map.DataStructure(1, 2), 5);
    // Two-dimensional data post every sample.
    State().DataIsThreeDimensional = false;
    // No sample depth lies between 100 and 200, so a count of 3 shows that the slab is not
    // applied.
    map.LayerMinimum = 100;
    map.LayerMaximum = 200;
    LoadDataForPosting(map, 9, media, 8, db, false, true, false, false, Samples(), 1, 2, roles);
    EXPECT_EQ(map.NumberOfData(), 3);
}

TEST_F(PostingTest, LabelsFollowTheFieldTheItemAndTheRowKey)
{
    // An item above the 2 passed to the call is pooled, as 11 is: it gets fixed texts, while its
    // easting still comes from the sample. Sample 2 has no row, so its name becomes Dup and its
    // coordinates and medium come from the arguments of the call.
    const struct {
        const char* name;
        long contaminant;  // above 2: a pooled item
        long field;        // 0..7 roles Name..Media, 8 "Plotted Value"
        long sample;
        const char* label;
    } cases[] = {
        {"plotted value", 1, 8, 1, "1.3"},
        {"plotted value of a missing value", 1, 8, 2, ""},
        {"field of the sample's row", 1, 0, 1, "Lead"},
        {"Null field", 1, 1, 1, ""},
        {"no row of its own", 1, 0, 2, "Dup"},
        {"no row of its own, easting", 1, 2, 2, "20"},
        {"no row of its own, depth", 1, 4, 2, "5"},
        {"no row of its own, medium", 1, 7, 2, "SO"},
        {"pooled name", 11, 0, 1, "Pooled Data"},
        {"pooled CAS", 11, 1, 1, "NA"},
        {"pooled detect", 11, 6, 1, "NA"},
        {"pooled easting", 11, 2, 1, "10"},
        {"pooled other field", 11, 5, 1, "Pooled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsMapStructure map;
        map.LegendFontType = QStringLiteral("0.0");
        map.LayerMinimum = 0;
        map.LayerMaximum = 10;
        LoadDataForPosting(map, c.field, media, 8, db, true, true, false, false, Samples(), c.contaminant, 2, roles);
        ASSERT_TRUE(map.ShowLabels);
        EXPECT_EQ(map.LabelInformation(c.sample), QString::fromLatin1(c.label));
    }
}

TEST_F(PostingTest, ARowKeyTheTableDoesNotHoldFailsToTheCaller)
{
    // Key 0 means no row and yields a substitute label; 99 claims a row and finds none, which must
    // not pass silently as an empty label.
    keys(1) = 99;
    clsMapStructure map;
    map.LayerMaximum = 10;
    EXPECT_THROW(LoadDataForPosting(map, 0, media, 8, db, true, true, false, false, Samples(), 1, 2, roles),
                 std::exception);
}

TEST(LoadNewSampleLocations, KeepsTheSlabAndTheCoordinateAcrossIt)
{
    ProgramStateScope scope;
    const auto e = Values({1, 2, 3});
    const auto n = Values({4, 5, 6});
    const auto d = Values({0, 5, 10});

    State().DataIsThreeDimensional = false;
    clsMapStructure flat;
    LoadNewSampleLocations(flat, 3, false, Showing(View::XY), e, n, d, true);
    EXPECT_EQ(flat.NumberOfNewSamples(), 3);
    EXPECT_TRUE(flat.PrintLayerWithNewSampleLocation);
    EXPECT_EQ(flat.NewDataStructure(3, 1), 3);
    EXPECT_EQ(flat.NewDataStructure(3, 3), 0);

    State().DataIsThreeDimensional = true;
    clsMapStructure section;
    // Northings 4, 5 and 6 against limits 4 to 5: the first two stay. Columns 1 and 2 are the
    // plotted easting and depth, column 3 the northing across the section.
    section.LayerMinimum = 4;
    section.LayerMaximum = 5;
    LoadNewSampleLocations(section, 3, true, Showing(View::XZ), e, n, d, false);
    ASSERT_EQ(section.NumberOfNewSamples(), 2);
    EXPECT_EQ(section.NewDataStructure(1, 1), 1);
    EXPECT_EQ(section.NewDataStructure(1, 2), 0);
    EXPECT_EQ(section.NewDataStructure(1, 3), 4);
    EXPECT_EQ(section.NewDataStructure(2, 3), 5);
}

// ---- Value ranges ----

TEST(PlotRanges, EdgeCases)
{
    const runtime::Array1<double> none;
    // Values of exactly -1E+20 count as unset and are skipped. With nothing left the range comes
    // out inverted, 1E+20 to -1E+20. Equal values get 1E-8 added to the maximum, so the range has
    // a width.
    const struct {
        const char* name;
        long code;
        std::vector<double> posted;
        std::optional<std::vector<double>> result;  // nothing: no result array at all
        double minimum, maximum;
    } cases[] = {
        {"unset values only", 8, {-1E+20}, std::vector<double>{-1E+20}, 1E+20, -1E+20},
        {"equal values", 8, {4}, std::vector<double>{4, 4}, 4, 4 + 1E-8},
        {"posted and result values together", 8, {-3}, std::vector<double>{2, 9}, -3, 9},
        {"probability", 9, {-3}, std::vector<double>{2, 9}, 0, 1},
        {"Bayesian probability", 23, {}, std::vector<double>{}, 0, 1},
        {"probability without a result", 9, {0.5}, std::nullopt, 1E+20, -1E+20},
        {"area of concern reads the posted values alone", 10, {2, 3}, std::vector<double>{-50}, 2, 3},
        {"new samples post without reading the result", 13, {6}, std::nullopt, 6, 6 + 1E-8},
        {"prior mean reads the result alone", 30, {-50}, std::vector<double>{1, 2}, 1, 2},
        // The range is the values' own, however far out they lie.
        {"every value above 1E+20", 8, {}, std::vector<double>{3E+20, 2E+20}, 2E+20, 3E+20},
        {"every value below -1E+20", 8, {-3E+20}, std::vector<double>{-2E+20}, -3E+20, -2E+20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsMapStructure map;
        const auto posted = Values(c.posted);
        const runtime::Array1<double> result = c.result ? Values(*c.result) : none;
        // Absence is passed as a null pointer, which differs from an array without elements: with
        // code 23 the empty array still yields 0 to 1, while code 9 with null leaves the inverted
        // range.
        ComputeResultPlotRange(map, c.code, posted, c.result ? &result : nullptr);
        EXPECT_EQ(map.DataPlotMinimum(), c.minimum);
        EXPECT_EQ(map.DataPlotMaximum(), c.maximum);
    }

    clsMapStructure map;
    ComputeDataPlotRange(map, Values({-1E+20, 7, 7}));
    EXPECT_EQ(map.DataPlotMinimum(), 7);
    EXPECT_EQ(map.DataPlotMaximum(), 7 + 1E-8);
    // The same map is reused, so the old 7 must be cleared and not merged into the new range.
    ComputeDataPlotRange(map, none);
    EXPECT_EQ(map.DataPlotMinimum(), 1E+20);

    ValueGrid3 grid(1, 2);
    grid(1).ReDim(1, 1);
    grid(1)(1) = Values({5, -1E+20, -2});
    ComputeGridPlotRange(map, grid);  // grid(2) has no rows: nothing more to count
    EXPECT_EQ(map.DataPlotMinimum(), -2);
    EXPECT_EQ(map.DataPlotMaximum(), 5);
    ComputeGridPlotRange(map, ValueGrid3());
    EXPECT_EQ(map.DataPlotMinimum(), 1E+20);
    EXPECT_EQ(map.DataPlotMaximum(), -1E+20);
}

// ---- Views fitted to the picture box ----

TEST(FitViews, DataAndGridWindowsAreCentredWithAQuarterMargin)
{
    draw::RecordingSurface box(200, 100);
    clsMapStructure map;
    map.setPictureBox(&box);
    // A single point has no extent, so each side counts as 1 and the margin makes it 1.25, centred
    // on (5, 7).
    map.EastingMinimum = 5;
    map.EastingMaximum = 5;
    map.NorthingMinimum = 7;
    map.NorthingMaximum = 7;
    double width, height, left, top;
    ASSERT_TRUE(FitDataViewToPictureBox(map, Showing(View::XY), width, height, left, top));
    EXPECT_DOUBLE_EQ(width, 1.25);
    EXPECT_DOUBLE_EQ(height, -1.25);
    EXPECT_DOUBLE_EQ(left, 5 - 0.625);
    EXPECT_DOUBLE_EQ(top, 7 + 0.625);

    // 100 by 100 widens to 200 by 100 for the 2:1 box, then grows by a quarter to 250 by 125. Left
    // is 50 - 125 = -75 and top 50 + 62.5 = 112.5.
    map.EastingMinimum = 0;
    map.EastingMaximum = 100;
    map.NorthingMinimum = 0;
    map.NorthingMaximum = 100;
    ASSERT_TRUE(FitDataViewToPictureBox(map, Showing(View::XY), width, height, left, top));
    EXPECT_DOUBLE_EQ(width, 250);
    EXPECT_DOUBLE_EQ(height, -125);
    EXPECT_DOUBLE_EQ(left, -75);
    EXPECT_DOUBLE_EQ(top, 112.5);

    // The plan view frames the grid and the data; the sections the grid, 1.4 times.
    clsGeospatialParameters grid = Grid(10, 5, 4);
    grid.setXSize(20);
    grid.setYSize(10);
    grid.setZSize(5);
    // The grid covers -50 to 150 in x, 0 to 50 in y and -20 to 0 in z. Joined with the data's 0 to
    // 100, the plan is 200 wide and 100 high.
    grid.setXBegin(-50);
    grid.setZBegin(-20);
    ASSERT_TRUE(FitGridViewToPictureBox(map, Showing(View::XY), grid, width, height, left, top));
    EXPECT_DOUBLE_EQ(width, 250);  // w = max(200, 100) = 200, h = 100: limited by neither
    EXPECT_DOUBLE_EQ(height, -125);
    EXPECT_DOUBLE_EQ(left, -50 - 25);
    EXPECT_DOUBLE_EQ(top, 100 + 12.5);
    // The section is 200 * 1.4 = 280 wide and 20 * 1.4 = 28 high; the box's shape raises the
    // height to 140, and the margin gives 350 by 175.
    ASSERT_TRUE(FitGridViewToPictureBox(map, Showing(View::XZ), grid, width, height, left, top));
    EXPECT_DOUBLE_EQ(width, 1.25 * 280);
    EXPECT_DOUBLE_EQ(height, -1.25 * 140);
    EXPECT_DOUBLE_EQ(left, -50 - (1.25 * 280 - 280) / 2);
    EXPECT_DOUBLE_EQ(top, 0 + (1.25 * 140 + 28) / 2);

    double fw, fh;
    ASSERT_TRUE(FitExtentToAspect(0, 0, 200, 100, fw, fh));
    EXPECT_EQ(fw, 1);
    EXPECT_EQ(fh, 1);
    ASSERT_TRUE(FitExtentToAspect(10, 40, 200, 100, fw, fh));
    EXPECT_EQ(fw, 80);
    EXPECT_EQ(fh, 40);
}

TEST(PlotWindows, PlanCoversGridAndDataSectionsTheGridOnly)
{
    clsGeospatialParameters grid = Grid(10, 5, 4);
    grid.setXSize(20);
    grid.setXBegin(-50);
    grid.setZBegin(-20);
    clsDataSpatialExtent extent;
    // The data reach past the grid to the east and south, so the plan takes the outer limits of
    // both: -50 to 300 and -3 to 5. The vertical range of -1 to 1 lies off the grid, and the
    // sections must ignore it.
    extent.setEastingMinimum(0);
    extent.setEastingMaximum(300);
    extent.setNorthingMinimum(-3);
    extent.setNorthingMaximum(2);
    extent.setVerticalMinimum(-1);
    extent.setVerticalMaximum(1);
    const struct {
        View view;
        double hMin, hMax, vMin, vMax;
    } cases[] = {{View::XY, -50, 300, -3, 5}, {View::XZ, -50, 150, -20, -16}, {View::YZ, 0, 5, -20, -16}};
    for (const auto& c : cases) {
        clsMapStructure map;
        SetGridPlotWindow(map, Showing(c.view), extent, grid);
        EXPECT_EQ(map.HorizontalPlotMinimum, c.hMin);
        EXPECT_EQ(map.HorizontalPlotMaximum, c.hMax);
        EXPECT_EQ(map.VerticalPlotMinimum, c.vMin);
        EXPECT_EQ(map.VerticalPlotMaximum, c.vMax);
    }
    clsMapStructure map;
    SetDataPlotWindow(map, Showing(View::YZ), extent);
    EXPECT_EQ(map.HorizontalPlotMinimum, -3);
    EXPECT_EQ(map.HorizontalPlotMaximum, 2);
    EXPECT_EQ(map.VerticalPlotMinimum, -1);
    EXPECT_EQ(map.VerticalPlotMaximum, 1);
}

// ---- Predicates ----

TEST(PictureContentPredicates, CodesOneToThirtyThree)
{
    // Each list holds the full set of codes for which its predicate is true. Codes left out are
    // checked to be false, so a change to a predicate needs the same change here.
    const std::vector<long> data{1, 11, 13, 18, 19, 20, 32};
    const std::vector<long> gridded{7, 8, 9, 10, 14, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33};
    const std::vector<long> posting{1, 7, 8, 9, 10, 14, 17, 18, 19, 20, 23, 24, 25, 26, 33};
    const auto in = [](const std::vector<long>& codes, long code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    for (long code = 0; code <= 34; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(IsDataPictureState(code), in(data, code));
        EXPECT_EQ(IsGriddedResultState(code), in(gridded, code));
        EXPECT_EQ(IsDataPostingPictureState(code, 0), in(posting, code));
        // The second argument is what admits code 13: with 0 it posts no data, with 1 it does.
        EXPECT_EQ(IsDataPostingPictureState(code, 1), in(posting, code) || code == 13);
    }
}

TEST(DisplayedLayer, BoundsIncludedAndTwoDimensionalDataAlwaysIn)
{
    ProgramStateScope scope;
    State().DataIsThreeDimensional = true;
    // After the three view flags come the point's x, y and z and the layer's limits. The plan
    // tests z, XZ tests y and YZ tests x.
    EXPECT_TRUE(PointIsInDisplayedLayer(true, false, false, 0, 0, 5, 5, 10));
    EXPECT_TRUE(PointIsInDisplayedLayer(true, false, false, 0, 0, 10, 5, 10));
    EXPECT_FALSE(PointIsInDisplayedLayer(true, false, false, 0, 0, 10.5, 5, 10));
    EXPECT_TRUE(PointIsInDisplayedLayer(false, true, false, 0, 7, 99, 5, 10));
    EXPECT_FALSE(PointIsInDisplayedLayer(false, false, true, 4, 7, 7, 5, 10));
    State().DataIsThreeDimensional = false;
    EXPECT_TRUE(PointIsInDisplayedLayer(true, false, false, 0, 0, 99, 5, 10));
}

TEST(AnyGISLayerOn, TrueAtTheFirstLayerThatIsOn)
{
    // The layers are only ever handed to the query, so plain markers stand in for them here.
    static int markers[3];
    const auto layer = [](int i) {
        // The addresses serve as identities to compare; no clsGISDraw lives there, so a query must
        // not read its members. The empty deleter keeps shared_ptr from deleting static ints.
        return std::shared_ptr<clsGISDraw>(reinterpret_cast<clsGISDraw*>(&markers[i]), [](clsGISDraw*) {});
    };
    // Static storage lets the lambda read it without a capture and see later changes to it.
    static const clsGISDraw* onLayer = nullptr;
    const LayerOnQuery isOn = [](const clsGISDraw& l) { return &l == onLayer; };

    // Slot 0 stays empty; the layers stand at 1 to 3, and the count passed is the last index
    // looked at.
    runtime::Array1<std::shared_ptr<clsGISDraw>> layers(0, 3);
    layers(1) = layer(0);
    layers(2) = layer(1);
    layers(3) = layer(2);
    EXPECT_FALSE(AnyGISLayerOn(runtime::Array1<std::shared_ptr<clsGISDraw>>(0, 1), 0, isOn));
    EXPECT_FALSE(AnyGISLayerOn(layers, 3, isOn));
    onLayer = layers(3).get();
    EXPECT_TRUE(AnyGISLayerOn(layers, 3, isOn));
    // Layer 3 is the one that is on, and a count of 2 stops before it.
    EXPECT_FALSE(AnyGISLayerOn(layers, 2, isOn));
}
