#include "app/graphics/tests/MapFixture.h"

#include "app/picture/clsGISDraw.h"
#include "platform/com/ComRegistry.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/testsupport/TempFolder.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/tests/GISLayerFixture.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace graphics::fixtures;

using draw::ToQColor;

// A 6 x 6 map of 50-pixel blocks over 0..300 on a 300 x 300 image, scale = pixels, y up.
struct PaintedMap {
    explicit PaintedMap(draw::Surface& surface) : f(&surface)
    {
        f.map.setNumberOfHorizontalBlocks(6);
        f.map.setNumberOfVerticalBlocks(6);
        f.map.HorizontalBlockSize = 50;
        f.map.VerticalBlockSize = 50;
        for (long i = 1; i <= 36; ++i) {
            f.map.setIncludeTheBlock(i, true);
            f.map.setBlockValue(i, 3.5); // kMiddle
        }
        f.map.HorizontalPlotMinimum = f.map.VerticalPlotMinimum = 0;
        f.map.HorizontalPlotMaximum = f.map.VerticalPlotMaximum = 300;
        f.map.HorizontalBlockStart = f.map.VerticalBlockStart = 0;
        f.map.setScaleLeft(0);
        f.map.setScaletop(300);
        f.map.setScaleWidth(300);
        f.map.setScaleHeight(-300);
        f.map.Left = 0;
        f.map.Right = 300;
        f.map.Top = 300;
        f.map.Bottom = 0;
        f.map.ShowingGIS = true; // no axes or titles over the blocks
    }
    MapFixture f;
};

// Block (column k, row j) centre in image pixels (row 1 at the bottom).
QPoint Centre(int k, int j) { return QPoint(50 * (k - 1) + 25, 300 - (50 * (j - 1) + 25)); }

TEST(SpatialMapperPaint, BlocksPostedDataAndGridOnAnImage)
{
    draw::ImageSurface image(300, 300);
    PaintedMap m(image);
    graphics::clsMapStructure& map = m.f.map;
    map.setIncludeTheBlock(2, false);
    m.f.Post({{175, 175, 2.5}}); // centre of block (4, 4), legend colour kLow
    map.PlotRadius = 10;
    ASSERT_TRUE(m.f.mapper.DrawBlockMap(map));
    const QImage& picture = image.Image();
    EXPECT_EQ(picture.pixelColor(Centre(1, 1)), ToQColor(kMiddle));
    EXPECT_EQ(picture.pixelColor(Centre(2, 1)), ToQColor(draw::kWhite));
    EXPECT_EQ(picture.pixelColor(Centre(4, 4)), ToQColor(kLow));
    EXPECT_EQ(picture.pixelColor(Centre(4, 4) + QPoint(15, 0)), ToQColor(kMiddle)); // outside the circle

    // Area of concern: 1 grey, 0 white.
    draw::ImageSurface aoc(300, 300);
    PaintedMap a(aoc);
    a.f.map.PictureContent = 10;
    a.f.map.setBlockValue(8, 0);
    a.f.map.setBlockValue(9, 1);
    ASSERT_TRUE(a.f.mapper.DrawBlockMap(a.f.map));
    EXPECT_EQ(aoc.Image().pixelColor(Centre(2, 2)), ToQColor(draw::kWhite));
    EXPECT_EQ(aoc.Image().pixelColor(Centre(3, 2)), ToQColor(draw::RGB(192, 192, 192)));

    // Grid: light grey edges, black around included cells, white inside.
    draw::ImageSurface grid(300, 300);
    PaintedMap g(grid);
    for (long i = 1; i <= 36; ++i)
        g.f.map.setIncludeTheBlock(i, i == 8);
    ASSERT_TRUE(g.f.mapper.DrawBlockGridMap(g.f.map));
    const QImage& cells = grid.Image();
    EXPECT_EQ(cells.pixelColor(Centre(4, 4)), ToQColor(draw::kWhite));
    EXPECT_EQ(cells.pixelColor(Centre(4, 4).x(), 300 - 150), ToQColor(draw::RGB(225, 225, 225)));
    // Block 8 is (2, 2): its left edge at x = 50, between y 50 and 100.
    EXPECT_EQ(cells.pixelColor(50, 300 - 75), ToQColor(draw::kBlack));
}

// Counts the pages of a PDF the printer wrote.
int PdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
    int pages = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++pages;
    return pages;
}

TEST(SpatialMapperPaint, ABlockMapPrintsToOnePageWithEverythingOnIt)
{
    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
    testsupport::TempFolder folder;
    auto layer = std::make_shared<clsGISDraw>();
    layer->setDXFFile(folder.write("site.dxf", viewer3d::testing::LinesDrawing({{0, 0, 100, 100}, {0, 50, 100, 50}})));
    layer->Translate();
    layer->setLayerOn(true);

    const QString pdf = folder.file("map.pdf");
    {
        draw::PrinterSurface printer(pdf);
        MapFixture f(&printer);
        f.map.ColorLegendPictureBox = &printer;
        f.map.ShowingGIS = false;
        f.map.GisStructure.ReDim(1, 1);
        f.map.GisStructure(1) = layer;
        f.Post({{40, 40, 2.5}, {60, 70, 3.5}});
        // Printer scale: the window widened by 0.2 on every side; the legend in the right margin.
        f.map.setScaleLeft(-20);
        f.map.setScaletop(120);
        f.map.setScaleWidth(140);
        f.map.setScaleHeight(-140);
        f.map.LegendLeft = 104;
        f.map.LegendTop = 90;
        f.map.LegendWidth = 5;
        f.map.LegendHeight = -60;
        ASSERT_TRUE(f.mapper.DrawBlockMap(f.map));
        // A map with GIS layers has no frame; the layer goes onto the same page here so that
        // one page shows legend, titles, ticks and line work together.
        f.map.ShowingGIS = true;
        ASSERT_TRUE(f.mapper.DrawGISLayers(f.map));
        EXPECT_TRUE(f.messageTexts.isEmpty());
        printer.EndDoc();
        EXPECT_TRUE(printer.FailureText().isEmpty());
    }
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_GT(QFile(pdf).size(), 1000);
}

} // namespace
