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
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// The only page of a PDF as a person sees it: rendered by poppler at 100 pixels an inch.
QImage RenderedPage(const QString& pdf, const QString& png)
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (renderer.isEmpty()) {
        ADD_FAILURE() << "pdftoppm (poppler-utils, installed by scripts/setup) is missing";
        return {};
    }
    QProcess::execute(renderer, {"-r", "100", "-png", "-singlefile", pdf, png});
    QImage page(png + ".png");
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        page.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/printed-block-map.png");
    return page.convertToFormat(QImage::Format_RGB32);
}

// The printed page of a 12 x 8 block map in the program's continuous colours, with excluded
// and unset blocks, is the page it was when every block was a box of its own (kept rendered in
// golden/): the same picture at the same place and scale. A block edge may fall a fraction of a
// pixel otherwise (a box's edge is smoothed by the renderer, a picture's edge by its scaling),
// so a pixel on an edge may take any mix of the colours about it on the old page; a pixel
// inside a block keeps its colour. The renderer rounds a picture's colours by a level as it
// scales it (255 comes out 254), so each channel may differ by 3 of 255 besides.
TEST(SpatialMapperPaint, APrintedBlockMapIsThePageItWasWhenEveryBlockWasABox)
{
    testsupport::TempFolder folder;
    const QString pdf = folder.file("blocks.pdf");
    {
        draw::PrinterSurface printer(pdf);
        MapFixture f(&printer);
        graphics::clsMapStructure& map = f.map;
        map.Legend = Continuous();
        map.setDataPlotMinimum(0);
        map.setDataPlotMaximum(20);
        map.ShowingGIS = true; // the blocks alone: no frame, ticks or titles
        map.setNumberOfHorizontalBlocks(12);
        map.setNumberOfVerticalBlocks(8);
        map.HorizontalBlockSize = 10;
        map.VerticalBlockSize = 10;
        map.HorizontalBlockStart = map.VerticalBlockStart = 0;
        for (long i = 1; i <= 96; ++i) {
            const long k = (i - 1) % 12, j = (i - 1) / 12;
            map.setBlockValue(i, i == 30 ? -1E+20 : double(k + j) + 0.25 * double(i % 3));
            map.setIncludeTheBlock(i, i % 17 != 0);
        }
        map.HorizontalPlotMinimum = map.VerticalPlotMinimum = 0;
        map.HorizontalPlotMaximum = 120;
        map.VerticalPlotMaximum = 80;
        map.Left = map.Bottom = 0;
        map.Right = 120;
        map.Top = 80;
        map.setScaleLeft(-24);
        map.setScaletop(96);
        map.setScaleWidth(216);
        map.setScaleHeight(-112);
        ASSERT_TRUE(f.mapper.DrawBlockMap(map));
        EXPECT_TRUE(f.messageTexts.isEmpty());
        printer.EndDoc();
    }
    const QImage page = RenderedPage(pdf, folder.file("blocks"));
    const QImage before(QStringLiteral(PLEXA_GRAPHICS_GOLDEN_DIR "/printed-block-map.png"));
    ASSERT_FALSE(page.isNull());
    ASSERT_FALSE(before.isNull());
    const QImage old = before.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), old.size());

    long coloured = 0, edges = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb now = page.pixel(x, y);
            const QRgb then = old.pixel(x, y);
            coloured += then != qRgb(255, 255, 255);
            int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = std::clamp(x + dx, 0, page.width() - 1), v = std::clamp(y + dy, 0, page.height() - 1);
                    const QRgb around = old.pixel(u, v);
                    const int channels[3] = {qRed(around), qGreen(around), qBlue(around)};
                    for (int c = 0; c < 3; ++c) {
                        low[c] = std::min(low[c], channels[c]);
                        high[c] = std::max(high[c], channels[c]);
                    }
                }
            const int channels[3] = {qRed(now), qGreen(now), qBlue(now)};
            bool edge = false;
            for (int c = 0; c < 3; ++c) {
                edge |= high[c] - low[c] > 3;
                ASSERT_GE(channels[c], low[c] - 3) << x << "," << y;
                ASSERT_LE(channels[c], high[c] + 3) << x << "," << y;
            }
            if (!edge) {
                const int thenChannels[3] = {qRed(then), qGreen(then), qBlue(then)};
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(channels[c], thenChannels[c], 3) << x << "," << y;
            }
            edges += edge;
        }
    // The map covers a good part of the page; most of it lies inside blocks.
    EXPECT_GT(coloured, page.width() * page.height() / 10);
    EXPECT_LT(edges, coloured / 2);
}

} // namespace
