/*
 * Runs the separate drawing steps of the spatial mapper (posting, titles, ticks, level lines,
 * working polygon) and checks the recorded drawing calls instead of pixels. A MapFixture supplies
 * the map, the mapper and a host whose picture box records; a surface passed to its constructor
 * receives the drawing instead. Tests set fields on the map, write State() after the fixture is
 * built where workspace state matters, run a step and pick out records by event kind with Of.
 * Positions are in map units with y growing upwards, and the tests of title positions and tick
 * lengths call SetMapScale first.
 */
#include "app/graphics/tests/MapFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace graphics::fixtures;
using draw::Event;

TEST(SpatialMapperPosting, SymbolsLabelsAndScreeningMarks)
{
    MapFixture f;
    f.map.ShowLabels = true;
    f.map.LegendFontName = "Courier";
    // The three data differ in one respect each: the second is switched off by its fourth value,
    // and the third has a lower value and is marked as screened by its fifth.
    f.Post({{10, 20, 3.5}, {30, 40, 3.5, false}, {50, 60, 2.5, true, true}});
    for (long i = 1; i <= 3; ++i)
        f.map.setLabelInformation(i, QStringLiteral("S%1").arg(i));
    ASSERT_TRUE(f.mapper.PostDataPoints(f.map));

    const auto circles = Of(f.host.pictureBox, Event::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].fillColor, kMiddle);
    EXPECT_EQ(circles[1].fillColor, draw::kWhite); // excluded
    EXPECT_EQ(circles[2].fillColor, kLow);
    // Exclusion changes only the fill; outline, fill style and radius stay the same for all three
    // symbols.
    for (const auto& c : circles) {
        EXPECT_EQ(c.color, draw::kBlack);
        EXPECT_EQ(c.fillStyle, draw::Fill::Solid);
        EXPECT_DOUBLE_EQ(c.radius, 2);
    }
    const auto labels = Of(f.host.pictureBox, Event::Text);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "S1");
    // The label starts at the symbol's right edge: x 10 plus the radius 2 gives 12, at the datum's
    // own y.
    EXPECT_DOUBLE_EQ(labels[0].x1, 12);
    EXPECT_DOUBLE_EQ(labels[0].y1, 20);
    EXPECT_EQ(labels[0].fontName, "Courier");
    // Only the screened datum gets the hollow square of side 4 x PlotRadius.
    const auto marks = Of(f.host.pictureBox, Event::Box);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].fillStyle, draw::Fill::Transparent);
    EXPECT_EQ(marks[0].color, draw::kBlack);
    // The square is centred on the datum (50, 60) and reaches 2 x 2 = 4 units each way: x 46 to
    // 54, y 64 down to 56.
    EXPECT_DOUBLE_EQ(marks[0].x1, 46);
    EXPECT_DOUBLE_EQ(marks[0].y1, 64);
    EXPECT_DOUBLE_EQ(marks[0].x2, 54);
    EXPECT_DOUBLE_EQ(marks[0].y2, 56);
}

TEST(SpatialMapperPosting, BlocksHaveNoOutlineAndPooledDataAreBlackOnlyWhereTheyShouldBe)
{
    // pictureContent goes to the map being drawn and shownPicture to the workspace. They differ in
    // one row, where the same data map turns from black to the legend colour because picture 10 is
    // the one shown, so the colour cannot be chosen from the map's own code alone.
    struct Case {
        const char* name;
        double pictureContent;
        qint32 shownPicture;
        draw::Color colour;
    };
    const Case cases[] = {
        {"data map", 1, 1, draw::kBlack},
        {"block grid", 7, 7, draw::kBlack},
        {"new samples", 13, 13, draw::kBlack},
        {"data map over the area of concern", 1, 10, kMiddle},
        {"risk map", 17, 17, kMiddle},
        {"point risk", 18, 18, kMiddle},
        {"estimates", 8, 8, kMiddle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        // Without the pooled index the black fill is not what this table describes, so it is set
        // before every case.
        State().CurrentContaminantIndex = 3; // pooled
        State().PictureContent = c.shownPicture;
        f.map.PictureContent = c.pictureContent;
        f.map.DataBlockXSize = 4;
        f.map.DataBlockYSize = 6;
        f.Post({{10, 20, 3.5}}, false);
        ASSERT_TRUE(f.mapper.PostDataPoints(f.map));
        const auto blocks = Of(f.host.pictureBox, Event::FilledBox);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].color, c.colour); // the edge in the fill colour: no outline
        // The box is the 4 x 6 data block centred on (10, 20): 10 - 2 = 8 to 12 across and 20 - 3
        // = 17 to 23 up.
        EXPECT_DOUBLE_EQ(blocks[0].x1, 8);
        EXPECT_DOUBLE_EQ(blocks[0].y1, 17);
        EXPECT_DOUBLE_EQ(blocks[0].x2, 12);
        EXPECT_DOUBLE_EQ(blocks[0].y2, 23);
        EXPECT_TRUE(Of(f.host.pictureBox, Event::Circle).empty());
    }
}

TEST(SpatialMapperPosting, AFailureStopsAtThatDatumWithAMessage)
{
    MapFixture f;
    f.Post({{10, 20, 3.5}, {30, 40, 3.5}});
    // With no legend a symbol colour cannot be looked up, which forces a failure at the first
    // datum. Two data are posted, so a single message shows that the loop stopped and did not go
    // on to fail again at the second.
    f.map.Legend.reset();
    EXPECT_FALSE(f.mapper.PostDataPoints(f.map));
    EXPECT_TRUE(Of(f.host.pictureBox, Event::Circle).empty());
    ASSERT_EQ(f.messageTexts.size(), 1);
    EXPECT_TRUE(f.messageTexts[0].startsWith("An unexpected error occured while drawing the map. Err="));
}

TEST(SpatialMapperTitles, AxisTitlesMainTitleAndCaption)
{
    MapFixture f;
    // Three-dimensional data add the layer range to the caption, here 0 and 5 as "Layer:(0,5)";
    // the title drawn on the map stays "T".
    State().DataIsThreeDimensional = true;
    f.map.LayerMinimum = 0;
    f.map.LayerMaximum = 5;
    ASSERT_TRUE(f.mapper.SetMapScale(f.map));
    ASSERT_TRUE(f.mapper.DrawMapTitles(f.map));

    const auto texts = Of(f.host.pictureBox, Event::Text);
    // "Easting", one line per character of "North", then "T".
    ASSERT_EQ(texts.size(), 1u + 5u + 1u);
    EXPECT_EQ(texts[0].text, "Easting");
    draw::RecordingSurface measure(600, 400); // the map window's picture box
    // Same extent as the map window: the 0..100 plot with 12.5 units of margin on every side, 125
    // units in all. Text sizes in map units depend on this scale, so the measure must match the
    // window for the comparisons below to hold.
    measure.setScale(-12.5, 112.5, 125, -125);
    measure.setFontSize(10); // the vertical title's font
    const double line = measure.TextHeight("X");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(texts[k].text, QString("North")[k - 1]);
        EXPECT_NEAR(texts[k].y1, 80 - (k - 1) * line, 1e-9); // ymax - 0.2 x (ymax - ymin), downwards
        // Each letter is centred by its own width on x = -6.25, halfway between the window edge at
        // -12.5 and the plot edge at 0.
        EXPECT_NEAR(texts[k].x1 + measure.TextWidth(texts[k].text) / 2, -6.25, 1e-9);
    }
    EXPECT_EQ(texts[6].text, "T");
    EXPECT_EQ(texts[6].fontSize, 12);
    // The main title centred between the scale top (112.5) and ymax.
    EXPECT_NEAR(texts[6].y1 - f.host.pictureBox.TextHeight("T") / 2, 106.25, 1e-9);
    EXPECT_EQ(f.host.Caption(), "T Layer:(0,5)");
}

TEST(SpatialMapperTitles, OnPaperTheCaptionStaysTheTitlesKeepToTheWindowAndWithGISNothingIsPrinted)
{
    draw::RecordingSurface printer(850, 1100, true, "Printer");
    MapFixture f(&printer);
    f.host.setCaption("before");
    // The page holds the window (-12.5..112.5 both ways) with room around it.
    f.map.setScaleLeft(-137.5);
    // The page spans 375 x 250 units, from -137.5 to 237.5 across and 175 down to -75, so the
    // 125-unit window sits in its middle. Titles placed by the page's edges would land far from
    // the expected positions.
    f.map.setScaleWidth(375);
    f.map.setScaletop(175);
    f.map.setScaleHeight(-250);
    ASSERT_TRUE(f.mapper.SetMapScale(f.map));
    ASSERT_TRUE(f.mapper.DrawMapTitles(f.map));
    EXPECT_EQ(f.host.Caption(), "before");
    const auto texts = Of(printer, Event::Text);
    ASSERT_EQ(texts.size(), 7u);
    // Placed between the plot and the window's edges, as on screen, not the page's.
    const auto middleOf = [&](const draw::Record& text) {
        // Turns the top of a text into its middle using the text height in map units. A 12-point
        // font is 16 pixels at 96 per inch, times 1.2 is 19.2 pixels, and at 250 units per 1100
        // pixels that is about 4.36 units, half of which is subtracted.
        return text.y1 - 1.2 * text.fontSize * 96 / 72 * 250 / 1100 / 2;
    };
    EXPECT_NEAR(middleOf(texts[0]), 0 - f.map.XAxisTitleVerticalPosition * (0 - -12.5), 1e-9);
    EXPECT_NEAR(middleOf(texts[6]), 112.5 - f.map.TitleInformation->MainTitleYPosition * (112.5 - 100), 1e-9);
    // The horizontal counterpart: a character is 0.6 of the font's pixel size wide, converted with
    // the page's 375 units over 850 pixels, and half of it is added to reach the letter's centre.
    EXPECT_NEAR(texts[1].x1 + 0.6 * texts[1].fontSize * 96 / 72 * 375 / 850 / 2,
                0 - f.map.YAxisTitleHorizontalPosition * (0 - -12.5), 1e-9);

    MapFixture g;
    g.map.ShowingGIS = true;
    ASSERT_TRUE(g.mapper.DrawMapTitles(g.map));
    EXPECT_TRUE(Of(g.host.pictureBox, Event::Text).empty());
    EXPECT_EQ(g.host.pictureBox.FontSize(), 12); // the main title's font is set all the same
    EXPECT_EQ(g.host.Caption(), "T");
}

TEST(SpatialMapperTicks, SixTicksPerAxisWithFormattedLabels)
{
    MapFixture f;
    ASSERT_TRUE(f.mapper.SetMapScale(f.map));
    ASSERT_TRUE(f.mapper.DrawTickMarks(f.map));
    const auto lines = Of(f.host.pictureBox, Event::Line);
    ASSERT_EQ(lines.size(), 12u);
    // Ticks straddle the axis by 1.5 percent of the scale extent on each side: 0.015 x 125 = 1.875
    // units.
    const double half = 0.015 * 125;
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(lines[i].x1, 20 * i);
        EXPECT_DOUBLE_EQ(lines[i].y1, half);
        EXPECT_DOUBLE_EQ(lines[i].y2, -half);
        // Records 0 to 5 belong to the horizontal axis and 6 to 11 to the vertical one, so
        // changing the drawing order breaks these indexes.
        EXPECT_DOUBLE_EQ(lines[6 + i].y1, 20 * i);
        EXPECT_DOUBLE_EQ(lines[6 + i].x1, -half);
        EXPECT_DOUBLE_EQ(lines[6 + i].x2, half);
        EXPECT_EQ(lines[i].color, draw::kBlack);
    }
    const QStringList texts = f.host.pictureBox.Texts();
    EXPECT_EQ(texts.mid(0, 6), (QStringList{"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"}));
    // A vertical label ends where the placement puts its right end.
    const auto labels = Of(f.host.pictureBox, Event::Text);
    EXPECT_NEAR(labels[6].x1 + f.host.pictureBox.TextWidth("0.00"), 0 - 12.5 * 0.3, 1e-9);

    // Eastings a tick apart in a format of three digits read apart, in the digits their step
    // takes.
    MapFixture e;
    // The step is (181390 - 178605) / 5 = 557. With two decimals the first two labels would both
    // read 1.79E+5, so a third decimal is added to tell neighbours apart.
    e.map.HorizontalPlotMinimum = 178605;
    e.map.HorizontalPlotMaximum = 181390;
    e.map.XAxisFontType = QStringLiteral("0.00E+0");
    ASSERT_TRUE(e.mapper.DrawTickMarks(e.map));
    EXPECT_EQ(e.host.pictureBox.Texts().mid(0, 6),
              (QStringList{"1.786E+5", "1.792E+5", "1.797E+5", "1.803E+5", "1.808E+5", "1.814E+5"}));
    EXPECT_EQ(e.host.pictureBox.Texts().mid(6, 6), texts.mid(6, 6)) << "the other axis as it was";

    // A plotted rectangle of no width puts every horizontal tick at one x.
    MapFixture g;
    g.map.HorizontalPlotMaximum = g.map.HorizontalPlotMinimum;
    ASSERT_TRUE(g.mapper.DrawTickMarks(g.map));
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(Of(g.host.pictureBox, Event::Line)[i].x1, 0);
}

TEST(SpatialMapperLevelLines, DrawnOnlyForThreeDimensionalWorkspacesWithTheAxisSwitchedOn)
{
    MapFixture f;
    // The level array is indexed from 0, so all three entries, including index 0, must give a
    // line.
    State().XDataLevels.ReDim(0, 2);
    State().XDataLevels(0) = 10;
    State().XDataLevels(1) = 30;
    State().XDataLevels(2) = 70;
    f.mapper.DrawDataLevelLines(f.map);
    State().ThreeDimensionalFramework = true;
    f.mapper.DrawDataLevelLines(f.map);
    EXPECT_TRUE(Of(f.host.pictureBox, Event::Line).empty()); // the switches start off

    State().ShowXDataLevelLines = true;
    f.mapper.DrawDataLevelLines(f.map);
    const auto lines = Of(f.host.pictureBox, Event::Line);
    // Records accumulate over the three calls, so exactly three lines also confirms that the first
    // two calls drew nothing.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[1].x1, 30);
    EXPECT_DOUBLE_EQ(lines[1].y1, 0);
    EXPECT_DOUBLE_EQ(lines[1].y2, 100);
}

TEST(SpatialMapperWorkingPolygon, ShownAgainOnlyOnScreenWithAPolygonToolOn)
{
    // The columns after the name are the conditions and the last is the expected host calls in
    // order. Positioning needs just a screen and the tool switched on; showing the line controls
    // also needs the plan view, at least one line and the last flag set.
    struct Case {
        const char* name;
        bool printer, selectTool, plan, finished;
        qint32 lines;
        QStringList calls;
    };
    const Case cases[] = {
        {"no tool", false, false, true, true, 3, {}},
        {"on paper", true, true, true, true, 3, {}},
        {"whole", false, true, true, true, 3, {"ShowPolygonLineControls", "PositionPolygonLineControls"}},
        {"section view", false, true, false, true, 3, {"PositionPolygonLineControls"}},
        {"no lines", false, true, true, true, 0, {"PositionPolygonLineControls"}},
        {"polygon not finished", false, true, true, false, 3, {"PositionPolygonLineControls"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw::RecordingSurface printer(850, 1100, true, "Printer");
        MapFixture f(c.printer ? &printer : nullptr);
        State().SpaceDefinitionToolOn = c.selectTool;
        State().PictureProperties->ShowingXY = c.plan;
        State().PictureProperties->ShowingXZ = !c.plan;
        State().WorkingPolygons.CurrentPolygonLevel = 2;
        // The line count is stored per polygon level, so it has to be written at the index given
        // by CurrentPolygonLevel, here 2.
        State().WorkingPolygons.WorkingPolygonLineCount(2) = c.lines;
        // The finished column is stored in PolygonIsBeingEdited; true is the value that lets the
        // line controls be shown.
        State().PolygonIsBeingEdited = c.finished;
        f.mapper.RedisplayWorkingPolygon(f.map);
        EXPECT_EQ(f.host.polygonCalls, c.calls);
    }
}

} // namespace
