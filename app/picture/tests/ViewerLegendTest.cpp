#include "app/picture/ViewerColorLegend.h"
#include "app/picture/modLegendEngines.h"
#include "platform/draw/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

using namespace graphics;

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(ViewerColorLegend, ANewLegendIsTheDefaultContinuousOneWithItsPaletteBuilt)
{
    ViewerColorLegend legend;
    EXPECT_EQ(legend.Style(), LS_CONTINUOUS);
    EXPECT_EQ(legend.Key(), "Default Continuous");
    EXPECT_EQ(legend.FontName(), "MS Sans Serif");
    EXPECT_EQ(legend.FontSize(), 8);
    EXPECT_EQ(legend.NumberFormat(), "Fixed");
    EXPECT_EQ(legend.NumberOfCategories(), 2);
    EXPECT_EQ(legend.VirtualCategoryTop(), 1);
    EXPECT_EQ(legend.VirtualCategoryBottom(), 0);
    EXPECT_EQ(legend.LegendResolution(), 300);
    EXPECT_EQ(legend.ColorPalette(1), Rgb(97, 0, 97));
    EXPECT_EQ(legend.ColorPalette(300), Rgb(255, 0, 0));
    EXPECT_EQ(legend.InterpretColorLegend(0, 0, 1), Rgb(97, 0, 97));
    EXPECT_EQ(legend.InterpretColorLegend(1, 0, 1), Rgb(255, 0, 0));

    // setToDefault puts back whatever was changed.
    legend.setStyle(LS_CATEGORICAL);
    legend.setNumberOfCategories(5);
    legend.setKey("Mine");
    legend.setToDefault();
    EXPECT_EQ(legend.Style(), LS_CONTINUOUS);
    EXPECT_EQ(legend.NumberOfCategories(), 2);
    EXPECT_EQ(legend.Key(), "Default Continuous");
}

TEST(ViewerColorLegend, DiffersFromTheProgramsLegendWhereTheViewerDoes)
{
    struct Case {
        const char* name;
        LegendStyle style;
        double value, minimum, maximum;
        std::int32_t colour;
    };
    const Case cases[] = {
        {"a style of neither kind colours nothing and stays", LegendStyle(0), 0.5, 0, 1, 0},
        {"a range narrower than 1E-13 takes the bottom colour", LS_CONTINUOUS, 7, 5, 5 + 1E-14, Rgb(97, 0, 97)},
        {"the top of the range takes the top colour", LS_CONTINUOUS, 5 + 1E-12, 5, 5 + 1E-12, Rgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerColorLegend legend;
        legend.setStyle(c.style);
        EXPECT_EQ(legend.InterpretColorLegend(c.value, c.minimum, c.maximum), c.colour);
        EXPECT_EQ(legend.Style(), c.style);
    }

    // A resolution of one would place its only colour at 0/0: the build takes 300 instead.
    ViewerColorLegend legend;
    legend.setLegendResolution(1);
    legend.BuildTheColorPalette();
    EXPECT_EQ(legend.LegendResolution(), 300);
    EXPECT_EQ(legend.ColorPalette(1), Rgb(97, 0, 97));
}

TEST(ViewerColorLegend, CategoricalClassesAsTheProgramsLegendHasThem)
{
    ViewerColorLegend legend;
    legend.setStyle(LS_CATEGORICAL);
    legend.setNumberOfCategories(4);
    const double thresholds[] = {-1E+20, 1, 2, 1E+20};
    for (int i = 0; i < 4; ++i) {
        legend.setCategoryThreshold(i + 1, thresholds[i]);
        legend.setCategoryColor(i + 1, 10 + i);
    }
    EXPECT_EQ(legend.InterpretColorLegend(1, 0, 0), 10);   // a threshold belongs to the class below
    EXPECT_EQ(legend.InterpretColorLegend(1.5, 0, 0), 11);
    EXPECT_EQ(legend.InterpretColorLegend(3, 0, 0), 12);
    EXPECT_EQ(legend.InterpretColorLegend(2E+20, 0, 0), 0); // above the last threshold
}

// The viewer draws its own legend through the same engines as the program's maps.
struct EngineFixture {
    EngineFixture()
    {
        map.ColorLegendPictureBox = &box;
        map.setDataPlotMinimum(0);
        map.setDataPlotMaximum(50);
        map.LegendLeft = 0;
        map.LegendTop = 100;
        map.LegendWidth = 20;
        map.LegendHeight = -100;
        map.LegendFontType = QStringLiteral("0.00E+0");
        box.setScale(0, 100, 100, -100);
    }
    draw::RecordingSurface box{200, 200};
    clsMapStructure map;
    ViewerColorLegend legend;
};

TEST(LegendEngines, DrawTheViewersContinuousLegendInItsFormat)
{
    EngineFixture f;
    const QString last = ContinuousLegendEngine(f.map, f.legend, f.box, true);
    const auto slices = f.box.RecordsOf(draw::Event::FilledBox);
    ASSERT_EQ(slices.size(), 300u);
    EXPECT_EQ(slices.front().color, draw::Color(f.legend.ColorPalette(1)));
    EXPECT_EQ(slices.back().color, draw::Color(f.legend.ColorPalette(300)));
    EXPECT_EQ(f.box.Texts(), (QStringList{"5.00E+1", "4.00E+1", "3.00E+1", "2.00E+1", "1.00E+1", "0.00E+0"}));
    EXPECT_EQ(last, "0.00E+0");
    EXPECT_EQ(f.box.RecordsOf(draw::Event::Line).size(), 4u); // the outline

    // Without ticks only the colours and the outline.
    EngineFixture g;
    EXPECT_EQ(ContinuousLegendEngine(g.map, g.legend, g.box, false), QString());
    EXPECT_TRUE(g.box.Texts().isEmpty());
    EXPECT_EQ(g.box.RecordsOf(draw::Event::FilledBox).size(), 300u);
}

// A map with a value near the largest double: the labels between the ends are the numbers at
// their places, not the -Inf of an overflowing product.
TEST(LegendEngines, LabelARangeUpToTheLargestDoubleWithItsNumbers)
{
    EngineFixture f;
    f.map.setDataPlotMinimum(0.5);
    f.map.setDataPlotMaximum(1.7E+308);
    ContinuousLegendEngine(f.map, f.legend, f.box, true);
    EXPECT_EQ(f.box.Texts(), (QStringList{"1.70E+308", "1.36E+308", "1.02E+308", "6.80E+307", "3.40E+307", "5.00E-1"}));
}

// Each range labelled with its own numbers: neighbouring labels never alike, none in more digits
// than it takes, an ordinary range as its format has it.
TEST(LegendEngines, LabelEveryRangeWithItsOwnNumbers)
{
    const struct {
        const char* name;
        double minimum, maximum;
        const char* format;
        QStringList texts;
    } cases[] = {
        {"an ordinary range", 0.18, 1221.68, "Standard", {"1,221.68", "977.38", "733.08", "488.78", "244.48", "0.18"}},
        {"zero to 1E-300", 0, 1E-300, "Fixed",
         {"1.00E-300", "8.00E-301", "6.00E-301", "4.00E-301", "2.00E-301", "0.00E+0"}},
        {"up to the largest doubles", 0.5, 1.7E+308, "Standard",
         {"1.70E+308", "1.36E+308", "1.02E+308", "6.80E+307", "3.40E+307", "5.00E-1"}},
        {"a subnormal range", 1E-310, 2E-310, "Fixed",
         {"2.00E-310", "1.80E-310", "1.60E-310", "1.40E-310", "1.20E-310", "1.00E-310"}},
        {"every value above 1E+20", 2E+20, 3E+20, "Fixed",
         {"3.00E+20", "2.80E+20", "2.60E+20", "2.40E+20", "2.20E+20", "2.00E+20"}},
        {"every value below -1E+20", -3E+20, -2E+20, "Fixed",
         {"-2.00E+20", "-2.20E+20", "-2.40E+20", "-2.60E+20", "-2.80E+20", "-3.00E+20"}},
        {"a narrow range in decimals", 1.001, 1.002, "Fixed",
         {"1.0020", "1.0018", "1.0016", "1.0014", "1.0012", "1.0010"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.map.setDataPlotMinimum(c.minimum);
        f.map.setDataPlotMaximum(c.maximum);
        f.map.LegendFontType = QString::fromLatin1(c.format);
        ContinuousLegendEngine(f.map, f.legend, f.box, true);
        EXPECT_EQ(f.box.Texts(), c.texts);
    }
}

TEST(LegendEngines, DrawTheViewersCategoricalLegendWithItsScreeningMark)
{
    EngineFixture f;
    f.legend.setStyle(LS_CATEGORICAL);
    f.legend.setNumberOfCategories(4);
    const double thresholds[] = {-1E+20, 10, 30, 1E+20};
    for (int i = 0; i < 4; ++i) {
        f.legend.setCategoryThreshold(i + 1, thresholds[i]);
        f.legend.setCategoryColor(i + 1, draw::RGB(i, 0, 0));
    }
    f.legend.setVirtualCategoryTop(40);
    f.legend.setVirtualCategoryBottom(0);
    // The screening value is printed as it is, after the formatted thresholds.
    CategoricalLegendEngine(f.map, f.legend, f.box, true, 20.0);
    EXPECT_EQ(f.box.Texts(), (QStringList{"3.00E+1", "1.00E+1", "20"}));
    const auto boxes = f.box.RecordsOf(draw::Event::Box);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].fillColor, draw::RGB(2, 0, 0)); // the top class first
    EXPECT_DOUBLE_EQ(boxes[0].y2, 100 - 100 * 10.0 / 40);
}

} // namespace
