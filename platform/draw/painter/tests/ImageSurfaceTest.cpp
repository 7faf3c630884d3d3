#include "platform/draw/painter/ImageSurface.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

using draw::ImageSurface;

QRgb Rgb(draw::Color color) { return draw::ToQColor(color).rgb(); }

const QRgb kWhitePixel = qRgb(255, 255, 255);

// The pixels of one column from top to bottom that are not white.
int InkedInColumn(const QImage& image, int x)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixel(x, y) != kWhitePixel;
    return count;
}

int InkedInRow(const QImage& image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) != kWhitePixel;
    return count;
}

struct MappingCase {
    double left, top, width, height;
    QPointF user;
    QPointF device;
};

class ScaleMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScaleMapping, MapsUserUnitsOntoPixelsAndBack)
{
    const MappingCase& c = GetParam();
    ImageSurface surface(400, 400);
    surface.setScale(c.left, c.top, c.width, c.height);
    const QPointF device = surface.ToDevice(c.user);
    EXPECT_NEAR(device.x(), c.device.x(), 1e-9);
    EXPECT_NEAR(device.y(), c.device.y(), 1e-9);
    const QPointF back = surface.FromDevice(c.device);
    EXPECT_NEAR(back.x(), c.user.x(), 1e-9);
    EXPECT_NEAR(back.y(), c.user.y(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleMapping,
    ::testing::Values(
        // y upward: the map and legend scales.
        MappingCase{0, 100, 100, -100, {25, 75}, {100, 100}},
        MappingCase{0, 100, 100, -100, {100, 0}, {400, 400}},
        // y downward, offset origin.
        MappingCase{-50, 10, 200, 40, {50, 20}, {200, 100}},
        // a printer-widened map window: left -40, top 120, width 280, height -140.
        MappingCase{-40, 120, 280, -140, {0, 100}, {400.0 * 40 / 280, 400.0 * 20 / 140}}));

TEST(ImageSurface, StartsWhiteWithItsPixelsAsScale)
{
    ImageSurface surface(120, 80, QStringLiteral("pbx"));
    EXPECT_EQ(surface.Width(), 120);
    EXPECT_EQ(surface.Height(), 80);
    EXPECT_EQ(surface.ScaleWidth(), 120);
    EXPECT_EQ(surface.ScaleHeight(), 80);
    EXPECT_EQ(surface.Name(), "pbx");
    EXPECT_FALSE(surface.IsPrinter());
    const QImage& image = surface.Image();
    EXPECT_EQ(image.pixel(0, 0), kWhitePixel);
    EXPECT_EQ(image.pixel(119, 79), kWhitePixel);
}

TEST(ImageSurface, BoxesFillByStyleAndColourKeepsItsBytesInOrder)
{
    ImageSurface surface(400, 400);
    surface.setScale(0, 100, 100, -100);
    const draw::Color under = draw::RGB(10, 20, 200);
    surface.FilledBox(0, 0, 50, 100, under);
    EXPECT_EQ(surface.Image().pixel(100, 200), qRgb(10, 20, 200));

    // A solid box: outline in its colour, inside in the fill colour.
    surface.setFillStyle(draw::Fill::Solid);
    surface.setFillColor(draw::RGB(0, 200, 0));
    surface.Box(60, 90, 90, 60, draw::RGB(255, 0, 0));
    const QImage solid = surface.Image();
    EXPECT_EQ(solid.pixel(300, 100), Rgb(draw::RGB(0, 200, 0)));
    EXPECT_EQ(solid.pixel(240, 100), Rgb(draw::RGB(255, 0, 0))); // left edge at x = 60 -> 240 px

    // A transparent box over the blue band keeps the blue inside.
    surface.setFillStyle(draw::Fill::Transparent);
    surface.setFillColor(draw::RGB(0, 200, 0));
    surface.Box(10, 90, 40, 10, draw::kBlack);
    const QImage& transparent = surface.Image();
    EXPECT_EQ(transparent.pixel(100, 200), qRgb(10, 20, 200));
    EXPECT_EQ(transparent.pixel(40, 200), qRgb(0, 0, 0));
}

TEST(ImageSurface, FilledBoxesOfABlockGridTileWithoutGapsOrOverlaps)
{
    // 7 x 7 blocks over 100 pixels: block edges fall between pixels.
    ImageSurface surface(100, 100);
    surface.setScale(0, 7, 7, -7);
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 7; ++i)
            surface.FilledBox(i, j, i + 1, j + 1, (i + j) % 2 ? draw::RGB(255, 0, 0) : draw::RGB(0, 0, 255));
    const QImage& image = surface.Image();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_NE(image.pixel(x, y), kWhitePixel) << x << "," << y;
}

// The cells' colours row by row, as a field asks for them.
draw::CellRow RowsOf(const std::vector<draw::Color>& colours, int columns)
{
    return [&colours, columns](int row, std::span<draw::Color> out) {
        std::copy_n(colours.begin() + std::ptrdiff_t(row) * columns, columns, out.begin());
    };
}

// A field of cells is painted as its cells painted one by one as boxes, pixel for pixel,
// whichever way the scale runs, and in bands where its pictures would be large.
TEST(ImageSurface, FilledCellsPaintWhatABoxACellPaints)
{
    struct Case {
        const char* name;
        int columns, rows, width, height;
        double left, top, scaleWidth, scaleHeight;
    };
    // The cells' edges fall between pixels. 1000 x 400 cells make pictures of over a million
    // pixels: more than one band.
    const Case cases[] = {
        {"y upward", 7, 5, 100, 90, -1, 6, 9, -7.5},
        {"y downward", 7, 5, 100, 90, -1, -1, 9, 7.5},
        {"x leftward", 7, 5, 100, 90, 8, 6, -9, -7.5},
        {"in bands", 1000, 400, 520, 430, -3, 405, 1010, -410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<draw::Color> colours;
        for (int j = 0; j < c.rows; ++j)
            for (int i = 0; i < c.columns; ++i)
                colours.push_back(draw::RGB(30 * i, 50 * j, (i * 7 + j * 13) % 256));
        ImageSurface boxes(c.width, c.height);
        ImageSurface cells(c.width, c.height);
        boxes.setScale(c.left, c.top, c.scaleWidth, c.scaleHeight);
        cells.setScale(c.left, c.top, c.scaleWidth, c.scaleHeight);
        for (int j = 0; j < c.rows; ++j)
            for (int i = 0; i < c.columns; ++i)
                boxes.FilledBox(i, j, i + 1, j + 1, colours[std::size_t(j * c.columns + i)]);
        std::vector<int> asked;
        cells.FilledCells(0, 0, c.columns, c.rows, c.columns, c.rows, [&](int row, std::span<draw::Color> out) {
            asked.push_back(row);
            RowsOf(colours, c.columns)(row, out);
        });
        ASSERT_EQ(int(asked.size()), c.rows) << "each row once";
        EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end()));
        const QImage& expected = boxes.Image();
        const QImage& painted = cells.Image();
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                ASSERT_EQ(painted.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

class PenWidth : public ::testing::TestWithParam<std::array<double, 4>> {};

TEST_P(PenWidth, StaysInPixelsWhateverTheScale)
{
    const auto& scale = GetParam();
    ImageSurface surface(200, 200);
    surface.setScale(scale[0], scale[1], scale[2], scale[3]);
    surface.setDrawWidth(3);
    const QPointF a = surface.FromDevice({20, 100});
    const QPointF b = surface.FromDevice({180, 100});
    surface.Line(a.x(), a.y(), b.x(), b.y(), draw::kBlack);
    EXPECT_EQ(InkedInColumn(surface.Image(), 100), 3);
    surface.Cls();
    const QPointF c = surface.FromDevice({100, 20});
    const QPointF d = surface.FromDevice({100, 180});
    surface.Line(c.x(), c.y(), d.x(), d.y(), draw::kBlack);
    EXPECT_EQ(InkedInRow(surface.Image(), 100), 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, PenWidth,
    ::testing::Values(std::array<double, 4>{0, 0, 200, 200}, std::array<double, 4>{0, 1, 0.001, -1},
                      std::array<double, 4>{-5e5, 3e6, 1e6, -2e4}));

TEST(ImageSurface, DashedStylesLeaveGapsAndSolidNone)
{
    for (int style = 0; style <= 4; ++style) {
        ImageSurface surface(200, 20);
        surface.setDrawStyle(draw::Pen(style));
        surface.Line(0, 10, 200, 10, draw::kBlack);
        const int inked = InkedInRow(surface.Image(), 10);
        if (style == 0)
            EXPECT_EQ(inked, 200) << "style " << style;
        else
            EXPECT_LT(inked, 190) << "style " << style;
        EXPECT_GT(inked, 40) << "style " << style;
    }
}

TEST(ImageSurface, LinesDrawsAWholeBatchInOneColour)
{
    ImageSurface surface(100, 100);
    surface.setScale(0, 1, 1, -1);
    std::vector<draw::Segment> segments;
    for (int i = 0; i < 10; ++i)
        segments.push_back({0.05 + i * 0.1, 0.1, 0.05 + i * 0.1, 0.9});
    surface.Lines(segments, draw::RGB(0, 0, 255));
    const QImage& image = surface.Image();
    for (int i = 0; i < 10; ++i) {
        const int x = int(surface.ToDevice({0.05 + i * 0.1, 0.5}).x());
        EXPECT_EQ(image.pixel(x, 50), qRgb(0, 0, 255)) << "segment " << i;
    }
}

TEST(ImageSurface, CircleRadiusIsAlongXSoItStaysRound)
{
    ImageSurface surface(400, 400);
    surface.setScale(0, 50, 100, -50); // a y unit is twice an x unit in pixels
    surface.setFillStyle(draw::Fill::Solid);
    surface.setFillColor(draw::kBlack);
    surface.Circle(50, 25, 10, draw::kBlack); // 40 pixels
    const QImage& image = surface.Image();
    EXPECT_NEAR(InkedInRow(image, 200), 81, 2);
    EXPECT_NEAR(InkedInColumn(image, 200), 81, 2);
    EXPECT_EQ(surface.CurrentX(), 50);
    EXPECT_EQ(surface.CurrentY(), 25);
}

TEST(ImageSurface, PrintWritesDownTheScaleAndReturnsToTheLeft)
{
    for (double height : {-100.0, 100.0}) {
        ImageSurface surface(400, 400);
        surface.setScale(10, height < 0 ? 100 : 0, 100, height);
        surface.setFontSize(12);
        const double line = surface.TextHeight(QStringLiteral("X"));
        ASSERT_GT(line, 0);
        surface.setCurrentX(40);
        surface.setCurrentY(50);
        surface.Print(QStringLiteral("first"));
        EXPECT_DOUBLE_EQ(surface.CurrentX(), 10);
        // One line lower on the picture: down the page whichever way the scale runs.
        EXPECT_NEAR(surface.CurrentY(), height < 0 ? 50 - line : 50 + line, 1e-9);
        const QPointF before = surface.ToDevice({surface.CurrentX(), surface.CurrentY()});
        surface.Print(QStringLiteral("second"));
        const QPointF after = surface.ToDevice({surface.CurrentX(), surface.CurrentY()});
        EXPECT_NEAR(after.y() - before.y(), line * 4, 1e-6); // 4 pixels a user unit
        EXPECT_GT(InkedInRow(surface.Image(), int(before.y() + line * 2)), 0);
    }
}

TEST(ImageSurface, EmptyPrintIsALineFeedThatDrawsNothing)
{
    ImageSurface surface(200, 200);
    surface.setCurrentX(50);
    surface.Print(QString());
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_NEAR(surface.CurrentY(), surface.TextHeight(QStringLiteral("X")), 1e-9);
    const QImage& image = surface.Image();
    for (int y = 0; y < 200; ++y)
        ASSERT_EQ(InkedInRow(image, y), 0);
}

TEST(ImageSurface, TextIsMeasuredInUserUnitsOfTheFont)
{
    ImageSurface surface(400, 400);
    surface.setFontSize(10);
    const double pixelsWide = surface.TextWidth(QStringLiteral("Concentration"));
    const double pixelsHigh = surface.TextHeight(QStringLiteral("Concentration"));
    surface.setScale(0, 1, 1, -1);
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("Concentration")), pixelsWide / 400, 1e-12);
    EXPECT_NEAR(surface.TextHeight(QStringLiteral("Concentration")), pixelsHigh / 400, 1e-12);
    EXPECT_NEAR(surface.TextHeight(QStringLiteral("a\nb")), 2 * pixelsHigh / 400, 1e-12);
    surface.setFontSize(20);
    EXPECT_GT(surface.TextWidth(QStringLiteral("Concentration")), 1.5 * pixelsWide / 400);
    surface.setFontBold(true);
    surface.setFontItalic(true);
    surface.setFontName(QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(surface.FontBold());
    EXPECT_TRUE(surface.FontItalic());
    EXPECT_EQ(surface.FontName(), "DejaVu Serif");
    EXPECT_EQ(surface.FontSize(), 20);
    surface.setFontSize(0); // refused: the size in force stays
    EXPECT_EQ(surface.FontSize(), 20);
}

TEST(ImageSurface, TextMagnificationGrowsTextButKeepsTheSizeAskedFor)
{
    ImageSurface surface(400, 400);
    EXPECT_EQ(surface.PixelsPerInch(), surface.Image().logicalDpiY());
    surface.setFontSize(20);
    const double twenty = surface.TextWidth(QStringLiteral("Concentration"));
    surface.setFontSize(10);
    surface.setTextMagnification(2); // before or after the size, the same
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("Concentration")), twenty, 0.05 * twenty);
    EXPECT_EQ(surface.FontSize(), 10);
    surface.setFontSize(10);
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("Concentration")), twenty, 0.05 * twenty);
    surface.setTextMagnification(0); // refused: the factor in force stays
    EXPECT_EQ(surface.TextMagnification(), 2);
}

TEST(ImageSurface, ClsPaintsWhiteAndResetsThePosition)
{
    ImageSurface surface(100, 100);
    surface.setScale(0, 100, 100, -100);
    surface.setClip({true, QRectF(10, 10, 20, 20)});
    surface.FilledBox(0, 0, 100, 100, draw::kBlack);
    surface.setCurrentX(33);
    surface.setCurrentY(44);
    surface.Cls();
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_EQ(surface.CurrentY(), 100);
    const QImage& image = surface.Image();
    for (int y = 0; y < 100; ++y)
        ASSERT_EQ(InkedInRow(image, y), 0);
}

TEST(ImageSurface, ClipHoldsUntilTheSavedOneIsHandedBack)
{
    ImageSurface surface(100, 100);
    const draw::ClipState saved = surface.Clip();
    surface.setClip({true, QRectF(0, 0, 50, 100)});
    surface.FilledBox(60, 0, 100, 100, draw::kBlack);
    surface.Line(0, 50, 100, 50, draw::kBlack);
    EXPECT_EQ(InkedInColumn(surface.Image(), 80), 0);
    EXPECT_EQ(InkedInRow(surface.Image(), 50), 50);
    // The clip survives the painter being closed and reopened.
    surface.Refresh();
    surface.FilledBox(60, 0, 100, 100, draw::kBlack);
    EXPECT_EQ(InkedInColumn(surface.Image(), 80), 0);

    surface.setClip(saved);
    EXPECT_FALSE(surface.Clip().on);
    surface.FilledBox(60, 0, 100, 100, draw::kBlack);
    EXPECT_EQ(InkedInColumn(surface.Image(), 80), 100);
}

TEST(ImageSurface, NoSizeOrNoScaleDrawsNothingAndNeverDivides)
{
    ImageSurface empty(0, 0);
    EXPECT_EQ(empty.Width(), 0);
    empty.setScale(0, 100, 100, -100);
    empty.Line(0, 0, 1, 1, draw::kBlack);
    std::vector<draw::Segment> one{{0, 0, 1, 1}};
    empty.Lines(one, draw::kBlack);
    empty.Box(0, 0, 1, 1, draw::kBlack);
    empty.FilledBox(0, 0, 1, 1, draw::kBlack);
    empty.Circle(0, 0, 1, draw::kBlack);
    empty.Print(QStringLiteral("text"));
    empty.Cls();
    EXPECT_EQ(empty.TextWidth(QStringLiteral("text")), 0);
    EXPECT_EQ(empty.TextHeight(QStringLiteral("text")), 0);
    EXPECT_EQ(empty.ToDevice({50, 50}), QPointF(0, 0));
    EXPECT_EQ(empty.FromDevice({5, 5}), QPointF(0, 100));
    EXPECT_TRUE(empty.Image().isNull());

    ImageSurface flat(50, 50);
    flat.setScale(0, 0, 0, 0);
    flat.Circle(0, 0, 1, draw::kBlack);
    flat.Print(QStringLiteral("text"));
    EXPECT_EQ(flat.ToDevice({3, 3}), QPointF(0, 0));
    EXPECT_TRUE(std::isfinite(flat.TextWidth(QStringLiteral("text"))));
}

TEST(ImageSurface, ResizeKeepsWhatFitsAndWhitensTheRest)
{
    ImageSurface surface(50, 50);
    surface.FilledBox(0, 0, 50, 50, draw::kBlack);
    surface.Resize({80, 30});
    const QImage& image = surface.Image();
    EXPECT_EQ(image.size(), QSize(80, 30));
    EXPECT_EQ(image.pixel(49, 29), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 0), kWhitePixel);
    surface.Resize({0, 0});
    EXPECT_EQ(surface.Width(), 0);
    surface.FilledBox(0, 0, 50, 50, draw::kBlack);
}

} // namespace
