/*
 * Checks how the spatial mapper draws a colour legend: which boxes, slices, lines and texts
 * DrawLegend puts on a surface, where, and in what order. A drawing test sets up a MapFixture,
 * changes the map or State(), draws, and then picks out the recorded events of one kind with Of or
 * Labels. The expected places rest on a band 20 units wide that runs from y 100 at the top down to
 * y 12. The last test leaves the drawing aside and checks SetLabelFormatAndFont alone.
 */
#include "app/graphics/tests/MapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace graphics::fixtures;
using draw::Event;

// Where a y lies on the fixture's band (top 100, height -88), as a fraction from the top.
double FromTop(double y) { return (100 - y) / 88.0; }

std::vector<draw::Record> Labels(const draw::RecordingSurface& box) { return Of(box, Event::Text); }

TEST(SpatialMapperLegend, CategoricalThresholdsSitWhereTheirValuesFallOnTheBand)
{
    struct Case {
        const char* name;
        std::vector<double> thresholds;
        bool even;
        std::vector<std::pair<QString, double>> labels; // text, fraction of the band from the top
    };
    // The limits of 1E+20 either way only close the outer classes and get no label. Those two
    // classes take 1/22 of the band each, 4 units, and the inner lines share the 80 units between.
    // In the uneven case 3 lies 1/8 of the way from 2 to 10, so its line is at y 16 + 10 = 26,
    // which is 74/88 = 37/44 from the top. With even spacing the values do not matter and it goes
    // half way.
    const Case cases[] = {
        {"default legend", {-1E+20, 2, 3, 4, 1E+20}, false,
         {{"4.00", 1.0 / 22}, {"3.00", 0.5}, {"2.00", 21.0 / 22}}},
        {"uneven", {-1E+20, 2, 3, 10, 1E+20}, false, {{"10.00", 1.0 / 22}, {"3.00", 37.0 / 44}, {"2.00", 21.0 / 22}}},
        {"even", {-1E+20, 2, 3, 10, 1E+20}, true, {{"10.00", 1.0 / 22}, {"3.00", 0.5}, {"2.00", 21.0 / 22}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        const draw::Color top = draw::RGB(9, 9, 9);
        f.map.Legend = Categorical(c.thresholds, {kLow, kMiddle, kHigh, top}, c.even);
        f.mapper.DrawLegend(f.map);

        const auto labels = Labels(f.host.legendBox);
        // A wrong count has to stop the test here, because the checks below index both lists by
        // position.
        ASSERT_EQ(labels.size(), c.labels.size());
        for (std::size_t k = 0; k < labels.size(); ++k) {
            EXPECT_EQ(labels[k].text, c.labels[k].first);
            EXPECT_NEAR(FromTop(labels[k].y1), c.labels[k].second, 1e-12);
            EXPECT_DOUBLE_EQ(labels[k].x1, 20); // at the band's right edge, hanging from the line
        }
        // The top and bottom classes at the band's edges, then the inner ones downwards, each
        // between its two threshold lines and with a black border.
        const auto boxes = Of(f.host.legendBox, Event::Box);
        ASSERT_EQ(boxes.size(), 4u);
        const draw::Color order[] = {top, kLow, kHigh, kMiddle};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(boxes[k].fillColor, order[k]);
            EXPECT_EQ(boxes[k].color, draw::kBlack);
            EXPECT_DOUBLE_EQ(boxes[k].x1, 0);
            EXPECT_DOUBLE_EQ(boxes[k].x2, 20);
        }
        EXPECT_DOUBLE_EQ(boxes[0].y1, 100);
        EXPECT_DOUBLE_EQ(boxes[0].y2, labels[0].y1);
        EXPECT_DOUBLE_EQ(boxes[1].y1, labels[2].y1);
        EXPECT_DOUBLE_EQ(boxes[1].y2, 12);
        // y grows upwards, so the smaller y is the line of 2.00. Taking min and max leaves open
        // from which corner the box was drawn.
        EXPECT_DOUBLE_EQ(std::min(boxes[3].y1, boxes[3].y2), labels[2].y1);
        EXPECT_DOUBLE_EQ(std::max(boxes[3].y1, boxes[3].y2), labels[1].y1);
        // These are the outline alone: the threshold lines show as borders of the boxes and are
        // not drawn as lines of their own.
        EXPECT_EQ(Of(f.host.legendBox, Event::Line).size(), 4u);
        EXPECT_TRUE(f.host.legendBox.Visible());
    }
}

TEST(SpatialMapperLegend, ContinuousLegendHasAllSlicesAndSixLabelsFromMaxToMin)
{
    MapFixture f;
    f.map.Legend = Continuous();
    f.map.setDataPlotMinimum(10);
    f.map.setDataPlotMaximum(60);
    f.mapper.DrawLegend(f.map);

    // One slice for each palette entry, and the palette counts from 1 to 300.
    const auto slices = Of(f.host.legendBox, Event::FilledBox);
    ASSERT_EQ(slices.size(), 300u);
    // Bottom slice first, in the lowest colour; the top slice last, in the highest.
    EXPECT_DOUBLE_EQ(slices.front().y2, 12);
    EXPECT_EQ(slices.front().color, draw::Color(f.map.Legend->ColorPalette(1)));
    EXPECT_DOUBLE_EQ(slices.back().y1, 100);
    EXPECT_EQ(slices.back().color, draw::Color(f.map.Legend->ColorPalette(300)));

    const auto labels = Labels(f.host.legendBox);
    ASSERT_EQ(labels.size(), 6u);
    const QStringList texts{"60.00", "50.00", "40.00", "30.00", "20.00", "10.00"};
    // The labels go from 60 to 10 in steps of (60 - 10) / 5 and stand 60 slices apart. The last
    // one stands one slice above the foot of the band, at 299/300 instead of 1, which is about y
    // 12.29.
    const double at[] = {0, .2, .4, .6, .8, 299.0 / 300};
    // A text's y1 is its top, so a label centred on its line starts half a text height above it.
    // Taking that half off again gives the line.
    const double halfHeight = f.host.legendBox.TextHeight("60.00") / 2;
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(labels[k].text, texts[k]);
        EXPECT_NEAR(FromTop(labels[k].y1 - halfHeight), at[k], 1e-9); // centred on its line
        EXPECT_DOUBLE_EQ(labels[k].x1, 22);
    }
    // The mapper keeps its label text after the call, so the last label drawn is still in it.
    EXPECT_EQ(f.mapper.LabelText(), "10.00");
}

TEST(SpatialMapperLegend, ABoxWithoutLabelsGetsColoursOnly)
{
    for (bool continuous : {false, true}) {
        MapFixture f;
        if (continuous)
            f.map.Legend = Continuous();
        f.host.legendBox.setNoLabels(true);
        // With these settings a box that takes labels would get the screening mark as well, so its
        // absence below is due to the box and not to the value.
        State().DataScreenIsShown = true;
        State().DecisionValue = 5;
        f.map.PictureContent = 1;
        f.mapper.DrawLegend(f.map);
        EXPECT_TRUE(f.host.legendBox.Texts().isEmpty());
        EXPECT_FALSE(Of(f.host.legendBox, continuous ? Event::FilledBox : Event::Box).empty());
        EXPECT_EQ(Of(f.host.legendBox, Event::Line).size(), 4u); // the outline, no screening line
    }
}

TEST(SpatialMapperLegend, AnUnsetRangeHidesTheBoxOnScreenAndDrawsNothing)
{
    MapFixture f;
    // Shown beforehand, so that the check below proves that DrawLegend hid it.
    f.host.legendBox.setVisible(true);
    // -1E+20 marks a limit that was not set, and the drawing ends before its first record.
    f.map.setDataPlotMaximum(-1E+20);
    f.mapper.DrawLegend(f.map);
    EXPECT_FALSE(f.host.legendBox.Visible());
    EXPECT_TRUE(f.host.legendBox.Records().empty());

    // A style that is neither shows the box but leaves it as it was.
    MapFixture g;
    g.map.Legend->setStyle(graphics::LegendStyle(3));
    g.mapper.DrawLegend(g.map);
    EXPECT_TRUE(g.host.legendBox.Visible());
    EXPECT_TRUE(g.host.legendBox.Records().empty());
}

// The mark belongs to picture content 1. On a continuous legend the value must also lie in the
// range, ends included: 2.5 of 0..10 is a quarter of the way up the band, at y 34, while 12 gives
// neither line nor text. A categorical legend gets no line, but it prints the value even when that
// is far beyond its thresholds.
TEST(SpatialMapperLegend, ScreeningMarkOnTheDataMapOnly)
{
    struct Case {
        const char* name;
        bool continuous;
        double pictureContent;
        double value;
        bool line;         // the grey line across 60 % of the band
        double lineY;      // its place
        bool text;
        QString unformatted; // the value as printed beside the mark
    };
    // Range 0..10 on the band from 100 down to 12.
    const Case cases[] = {
        {"inside", true, 1, 2.5, true, 100 - 88 * 0.75, true, "2.5"},
        {"at the maximum", true, 1, 10, true, 100, true, "10"},
        {"outside", true, 1, 12, false, 0, false, "12"},
        {"other picture", true, 8, 2.5, false, 0, false, "2.5"},
        {"categorical", false, 1, 123.456, false, 0, true, "123.456"},
        {"categorical, other picture", false, 20, 2.5, false, 0, false, "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        if (c.continuous)
            f.map.Legend = Continuous();
        f.map.PictureContent = c.pictureContent;
        State().DataScreenIsShown = true;
        State().DecisionValue = c.value;
        f.mapper.DrawLegend(f.map);

        const auto lines = Of(f.host.legendBox, Event::Line);
        // The outline takes the first four lines and the mark is drawn after them, hence index 4
        // below.
        ASSERT_EQ(lines.size(), c.line ? 5u : 4u);
        if (c.line) {
            EXPECT_EQ(lines[4].color, draw::RGB(100, 100, 100));
            EXPECT_DOUBLE_EQ(lines[4].y1, c.lineY);
            EXPECT_DOUBLE_EQ(lines[4].x2 - lines[4].x1, 12);
        }
        const auto texts = f.host.legendBox.Texts();
        EXPECT_EQ(texts.contains(c.unformatted), c.text);
        if (c.text && !c.continuous) {
            // The value is written after the threshold labels, so it is the last text.
            const auto mark = Labels(f.host.legendBox).back();
            EXPECT_DOUBLE_EQ(mark.x1, 25);  // 1.25 band widths from the left edge
            EXPECT_DOUBLE_EQ(mark.y1, 100); // at the band's top edge
        }
    }
}

TEST(SpatialMapperLegend, OnPaperLabelsFollowAnEmptyLineAndNothingIsCleared)
{
    draw::RecordingSurface printer(800, 1100, true, "Printer");
    // The negative height makes y grow upwards, from 0 at the foot of the page to 100 at its top,
    // so the band's foot is at y 12 here too.
    printer.setScale(0, 100, 100, -100);
    MapFixture f(&printer);
    // The legend has a surface of its own, which has to be pointed at the printer as well as the
    // map's.
    f.map.ColorLegendPictureBox = &printer;
    f.map.Legend = Continuous();
    f.mapper.DrawLegend(f.map);

    EXPECT_TRUE(Of(printer, Event::Clear).empty());
    // No white rectangle first: the first thing painted is the bottom slice.
    EXPECT_EQ(printer.Records().front().event, Event::FilledBox);
    EXPECT_DOUBLE_EQ(printer.Records().front().y2, 12);
    EXPECT_EQ(Labels(printer).size(), 6u);
    EXPECT_EQ(Labels(printer).front().fontSize, 8);
}

TEST(SpatialMapperLegend, LabelFormatAndFontForEachKindOfLabel)
{
    MapFixture f;
    draw::RecordingSurface& s = f.host.pictureBox;
    f.map.LegendFontType = "#.##E+##";
    f.map.XAxisFontType = "Standard";
    f.map.YAxisFontType = "0.0";
    f.map.XAxisFontName = "Courier";
    f.map.XAxisFontSize = 14;
    f.map.XAxisFontBold = true;

    struct Case {
        int counter;
        bool legend, horizontal;
        const char* in;
        const char* out;
        const char* font;
    };
    // The two flags choose whose format applies: the legend's, the horizontal axis's or, with both
    // false, the vertical axis's. 2.25 with one decimal becomes 2.3, so a half is rounded up here
    // and not to the even digit. Text that is no number passes unchanged and without a message.
    const Case cases[] = {
        {0, true, false, "12345", "1.23E+4", "Arial"},
        {0, false, true, "12345", "12,345.00", "Courier"},
        {0, false, false, "2.25", "2.3", "Arial"},
        {1, false, true, "not a number", "not a number", "Arial"}, // counter 1 leaves the font
    };
    for (const Case& c : cases) {
        s.setFontName("Arial");
        // Counter 0 makes the call set the font too, which replaces what an earlier case left on
        // the surface. The name is then set by hand, so that each case starts from Arial.
        f.mapper.SetLabelFormatAndFont(0, true, false, f.map, s); // reset to the legend font
        s.setFontName("Arial");
        // The label text is input and output at once: the call below formats it in place.
        f.mapper.setLabelText(c.in);
        f.mapper.SetLabelFormatAndFont(c.counter, c.legend, c.horizontal, f.map, s);
        EXPECT_EQ(f.mapper.LabelText(), c.out) << c.in;
        EXPECT_EQ(s.FontName(), c.font) << c.in;
    }
    EXPECT_TRUE(f.messageTexts.isEmpty());
}

} // namespace
