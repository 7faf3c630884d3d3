#include "app/graphics/clsGeneralGrapher.h"
#include "app/picture/RecordingMapWindowHost.h"
#include "app/picture/clsTitles.h"
#include "app/modelling/modModellingMessages.h"
#include "app/graphics/tests/PlainTitles.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <stdexcept>

using namespace graphics;
using draw::Event;
using graphics::fixtures::SetPlainTitles;

namespace {

constexpr draw::Color kBlue = draw::RGB(0, 0, 255);
constexpr draw::Color kGreen = draw::RGB(0, 255, 0);

// A graph over x 0..10, y 0..2 on a recording map window, messages recorded.
struct GraphFixture {
    explicit GraphFixture(draw::Surface* surface = nullptr)
        : messages([this](const QString& text) { messageTexts << text; })
    {
        SetPlainTitles(graph, QStringLiteral("Variogram"), QStringLiteral("Lag"), QStringLiteral("Gam"));
        graph.HorizontalPlotMinimum = 0;
        graph.HorizontalPlotMaximum = 10;
        graph.VerticalPlotMinimum = 0;
        graph.VerticalPlotMaximum = 2;
        graph.ScaleWidth = 14;
        graph.ScaleHeight = -2.8;
        graph.ScaleLeft = -1;
        graph.Scaletop = 2.42;
        graph.Left = -1;
        graph.Right = 13;
        graph.Top = 2.42;
        graph.Bottom = -0.38;
        graph.PaperStyle = 2;
        graph.TheForm = &host;
        graph.ReferenceObject = &host;
        graph.PictureBox = surface ? surface : &host.pictureBox;
        host.setCaption(QStringLiteral("Map"));
    }

    draw::RecordingSurface& recorded() { return static_cast<draw::RecordingSurface&>(*graph.PictureBox); }
    std::vector<draw::Record> of(Event e) { return recorded().RecordsOf(e); }
    std::vector<draw::Record> linesIn(draw::Color colour)
    {
        std::vector<draw::Record> out;
        for (const auto& r : of(Event::Line))
            if (r.color == colour)
                out.push_back(r);
        return out;
    }
    // Adds a series of the given points.
    void series(long line, long type, draw::Color colour, const std::vector<std::pair<double, double>>& points,
                const QString& legend = {})
    {
        graph.setNumberOfValues(line, long(points.size()));
        graph.setLineType(line, type);
        graph.setcolor(line, colour);
        graph.setLineWidth(line, 1);
        graph.setLegendName(line, legend);
    }
    void values(long line, const std::vector<std::pair<double, double>>& points, bool withText = false)
    {
        for (std::size_t j = 0; j < points.size(); ++j) {
            graph.setXValues(line, long(j + 1), points[j].first);
            graph.setYValues(line, long(j + 1), points[j].second);
            if (withText)
                graph.setPointText(line, long(j + 1), QStringLiteral("p%1").arg(j + 1));
        }
    }

    RecordingMapWindowHost host;
    clsGraphStructure graph;
    QStringList messageTexts;
    modModellingMessages::ScopedMessageSink messages;
};

bool Has(const QList<QString>& texts, const QString& t) { return texts.contains(t); }

} // namespace

TEST(GeneralGrapher, NoSeriesDrawsAxesTicksAndTitlesOnly)
{
    GraphFixture f;
    f.graph.setNumberOfLines(0);
    EXPECT_TRUE(clsGeneralGrapher().PlotLineGraph(f.graph));
    EXPECT_EQ(f.of(Event::Clear).size(), 1u);
    const auto lines = f.of(Event::Line);
    ASSERT_EQ(lines.size(), 2u + 12u);
    EXPECT_DOUBLE_EQ(lines[0].x2, 0);  // the y axis first
    EXPECT_DOUBLE_EQ(lines[0].y2, 2);
    EXPECT_DOUBLE_EQ(lines[1].x2, 10);
    EXPECT_TRUE(f.of(Event::Circle).empty());
    const auto texts = f.recorded().Texts();
    for (const QString& label : {"0", "2", "4", "6", "8", "10", "0.4", "0.8", "1.2", "1.6"})
        EXPECT_TRUE(Has(texts, label)) << label.toStdString();
    EXPECT_TRUE(Has(texts, "Lag"));
    EXPECT_TRUE(Has(texts, "Variogram"));
    // The y title is written one character a line.
    EXPECT_TRUE(Has(texts, "G") && Has(texts, "a") && Has(texts, "m"));
    EXPECT_EQ(f.host.Caption(), "Variogram");
    EXPECT_TRUE(f.messageTexts.isEmpty());
    EXPECT_TRUE(f.host.polygonCalls.contains("HidePolygonLineControls"));
}

// The numbers along an axis read apart from their neighbours, in the axis's format where that
// does it (a histogram of values all beyond 1E+20 wrote out 24 digits a label, running into
// each other).
TEST(GeneralGrapher, AxisNumbersReadApartInTheirFormatOrInENotation)
{
    const struct {
        double minimum, maximum;
        const char* format;
        QStringList labels;
    } cases[] = {
        {0, 10, "Fixed", {"0.00", "2.00", "4.00", "6.00", "8.00", "10.00"}},
        {2E+20, 3E+20, "Standard", {"2.00E+20", "2.20E+20", "2.40E+20", "2.60E+20", "2.80E+20", "3.00E+20"}},
        {178605, 181390, "0.00E+0", {"1.786E+5", "1.792E+5", "1.797E+5", "1.803E+5", "1.808E+5", "1.814E+5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        GraphFixture f;
        f.graph.setNumberOfLines(0);
        f.graph.HorizontalPlotMinimum = c.minimum;
        f.graph.HorizontalPlotMaximum = c.maximum;
        f.graph.XAxisFontType = QString::fromLatin1(c.format);
        clsGeneralGrapher().DrawGraphTickMarks(f.graph);
        EXPECT_EQ(f.recorded().Texts().mid(0, 6), c.labels);
    }
}

TEST(GeneralGrapher, PolylinesCirclesPointTextsAndLegendRows)
{
    GraphFixture f;
    f.graph.setNumberOfLines(3);
    f.graph.CreateLegend = true;
    // Series 1: a polyline of one value; series 2 a polyline of three with texts, its first
    // value on the axis; series 3 markers.
    f.series(1, 1, draw::RGB(255, 0, 0), {{5, 1}}, "One");
    f.series(2, 1, kBlue, {{0, 0}, {2, 0}, {4, 1.2}, {6, 1}}, "Major");
    f.series(3, 0, kGreen, {{1, 0.5}, {3, 1.5}}, "Dir 2");
    f.values(1, {{5, 1}});
    f.values(2, {{0, 0}, {2, 0}, {4, 1.2}, {6, 1}}, true);
    f.values(3, {{1, 0.5}, {3, 1.5}}, true);
    f.graph.setLineStyle(2, 1);
    EXPECT_TRUE(clsGeneralGrapher().PlotLineGraph(f.graph));

    const double r = f.host.ReferenceCircleWidth() / 3;
    const double xL = 10 + 2 * r, sample = 0.2 * (-1 + 14 - xL);
    const auto red = f.linesIn(draw::RGB(255, 0, 0));
    ASSERT_EQ(red.size(), 1u);  // only its legend sample
    EXPECT_DOUBLE_EQ(red[0].x1, xL);
    EXPECT_DOUBLE_EQ(red[0].y1, 2 - 0.2 * 2);
    const auto blue = f.linesIn(kBlue);
    ASSERT_EQ(blue.size(), 4u);  // three segments, then the legend sample one row lower
    EXPECT_EQ(blue[0].drawStyle, draw::Pen::Dash);
    EXPECT_DOUBLE_EQ(blue[3].y1, 2 - 0.2 * 2 - 0.1 * 2);

    const auto circles = f.of(Event::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_DOUBLE_EQ(circles[0].radius, r);
    EXPECT_EQ(circles[0].fillColor, kGreen);
    EXPECT_DOUBLE_EQ(circles[2].x1, xL + sample);  // series 3's row whatever 1 and 2 hold
    EXPECT_DOUBLE_EQ(circles[2].y1, 2 - 0.4 * 2);

    const auto texts = f.of(Event::Text);
    const auto at = [&](const QString& t) {
        return *std::find_if(texts.begin(), texts.end(), [&](const draw::Record& x) { return x.text == t; });
    };
    const auto count = [&](const QString& t) {
        return std::count_if(texts.begin(), texts.end(), [&](const draw::Record& x) { return x.text == t; });
    };
    // Polyline: no text at the last value; the values on the axis lifted to a quarter of the sum.
    EXPECT_EQ(count("p1"), 2);  // series 2 and series 3
    EXPECT_EQ(count("p2"), 2);
    EXPECT_EQ(count("p3"), 1);
    EXPECT_EQ(count("p4"), 0);
    EXPECT_DOUBLE_EQ(at("p1").y1, (0 + 1.2) / 4);
    EXPECT_EQ(count("One"), 1);
    EXPECT_EQ(count("Dir 2"), 1);
    EXPECT_DOUBLE_EQ(at("Dir 2").x1, xL + sample + 2 * r);
}

TEST(GeneralGrapher, WithoutLegendNoSamplesNoNames)
{
    GraphFixture f;
    f.graph.setNumberOfLines(1);
    f.series(1, 1, kBlue, {{0, 0}, {10, 2}}, "Major");
    f.values(1, {{0, 0}, {10, 2}});
    clsGeneralGrapher().PlotLineGraph(f.graph);
    EXPECT_EQ(f.linesIn(kBlue).size(), 1u);
    EXPECT_FALSE(f.recorded().Texts().contains("Major"));
}

TEST(GeneralGrapher, HistogramBarsRunFromEachClassBoundToTheNext)
{
    struct Bar {
        double lower, upper, height;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> bounds;  // (upper bound, count of the class ending there)
        std::vector<Bar> bars;
    };
    const std::vector<Case> cases = {
        {"classes of two", {{2, 0}, {4, 1}, {6, 2}}, {{2, 4, 1}, {4, 6, 2}}},
        {"an empty class draws nothing", {{0, 0}, {5, 3}, {7, 0}, {10, 1}}, {{0, 5, 3}, {7, 10, 1}}},
        // Every value the same: a class of no width shows a tenth of the range 0..10 wide.
        {"one value everywhere", {{5, 0}, {5, 0}, {5, 3}}, {{5, 6, 3}}},
        {"a single point", {{5, 2}}, {{5, 6, 2}}},
    };
    for (const Case& c : cases) {
        GraphFixture f;
        f.graph.VerticalPlotMinimum = 0.5;
        f.graph.setNumberOfLines(2);
        f.series(1, 1, kBlue, c.bounds);
        f.values(1, c.bounds);
        EXPECT_TRUE(clsGeneralGrapher().PlotHistogram(f.graph)) << c.name;
        EXPECT_EQ(f.graph.VerticalPlotMinimum, 0) << c.name;
        const auto boxes = f.of(Event::Box);
        ASSERT_EQ(boxes.size(), c.bars.size()) << c.name;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            EXPECT_DOUBLE_EQ(std::min(boxes[k].x1, boxes[k].x2), c.bars[k].lower) << c.name << " " << k;
            EXPECT_DOUBLE_EQ(std::max(boxes[k].x1, boxes[k].x2), c.bars[k].upper) << c.name << " " << k;
            EXPECT_DOUBLE_EQ(boxes[k].y1, 0) << c.name;
            EXPECT_DOUBLE_EQ(boxes[k].y2, c.bars[k].height) << c.name;
            EXPECT_EQ(boxes[k].fillColor, kBlue) << c.name;
        }
        EXPECT_TRUE(f.messageTexts.isEmpty()) << c.name;
    }
}

TEST(GeneralGrapher, HistogramMarksAndEmptySeries)
{
    GraphFixture f;
    f.graph.setNumberOfLines(2);
    f.series(2, 1, kGreen, {{3, 0}});
    f.values(2, {{3, 0}});
    EXPECT_TRUE(clsGeneralGrapher().PlotHistogram(f.graph));
    EXPECT_TRUE(f.of(Event::Box).empty());
    const auto marks = f.linesIn(kGreen);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].y1, 0);
    EXPECT_DOUBLE_EQ(marks[0].y2, 2);
    // The x axis spans the classes' range and no further.
    EXPECT_DOUBLE_EQ(f.of(Event::Line)[1].x2, 10);
}

TEST(GeneralGrapher, PrintingSetsOrientationClearsNothingAndEndsOnce)
{
    for (bool histogram : {false, true}) {
        draw::RecordingSurface printer(800, 600, true, QStringLiteral("Printer"));
        GraphFixture f(&printer);
        f.graph.setNumberOfLines(1);
        f.series(1, 1, kBlue, {{0, 0}, {10, 2}});
        f.values(1, {{0, 0}, {10, 2}});
        if (histogram)
            EXPECT_TRUE(clsGeneralGrapher().PlotHistogram(f.graph));
        else
            EXPECT_TRUE(clsGeneralGrapher().PlotLineGraph(f.graph));
        EXPECT_TRUE(f.of(Event::Clear).empty());
        ASSERT_EQ(f.of(Event::Orientation).size(), 1u);
        EXPECT_EQ(f.of(Event::Orientation)[0].orientation, draw::Orientation::Landscape);
        ASSERT_EQ(f.of(Event::EndDocument).size(), 1u);
        EXPECT_EQ(printer.Records().back().event, Event::EndDocument);
        EXPECT_EQ(f.host.Caption(), "Map");
        EXPECT_TRUE(f.host.polygonCalls.isEmpty());
    }
}

// A site-scale cost curve has a point a block, millions of them: the windows go on painting
// while its line and the markers of a series are drawn, and every point is drawn.
TEST(GeneralGrapher, ASeriesOfManyPointsIsDrawnWhileTheWindowsPaint)
{
    constexpr long n = 70000;
    for (long type : {1L, 0L}) {
        SCOPED_TRACE(type == 1 ? "line" : "markers");
        GraphFixture f;
        f.graph.setNumberOfLines(1);
        f.graph.setNumberOfValues(1, n);
        f.graph.setLineType(1, type);
        f.graph.setcolor(1, kBlue);
        for (long j = 1; j <= n; ++j) {
            f.graph.setXValues(1, j, 10.0 * double(j) / double(n));
            f.graph.setYValues(1, j, 1);
        }
        int ticks = 0;
        const runtime::ScopedPulseAction tick([&] { ++ticks; });
        const runtime::ScopedPulseOnEveryClockReading everyReading;
        EXPECT_TRUE(clsGeneralGrapher().PlotLineGraph(f.graph));
        EXPECT_EQ(type == 1 ? f.linesIn(kBlue).size() : f.of(Event::Circle).size(), std::size_t(type == 1 ? n - 1 : n));
        EXPECT_GT(ticks, 0);
    }
}

TEST(GeneralGrapher, UnsupportedNumberFormatGivesOneMessagePerLabelAndPlainLabels)
{
    GraphFixture f;
    f.graph.setNumberOfLines(0);
    f.graph.XAxisFontType = QStringLiteral("Short Date");
    f.graph.YAxisFontType = QStringLiteral("0.00");
    f.graph.XAxisFontName = QStringLiteral("Courier");
    clsGeneralGrapher().PlotLineGraph(f.graph);
    ASSERT_EQ(f.messageTexts.size(), 6);
    EXPECT_EQ(f.messageTexts[0], QStringLiteral("The format for the axis/legend labels is not supported by Plexa.   Please select Format Form "
                                            "from the popup menu in your picture box and select another."));
    const auto texts = f.recorded().Texts();
    EXPECT_TRUE(texts.contains("10"));
    EXPECT_TRUE(texts.contains("0.40"));
    // The x labels keep the font in force before; the y labels take theirs.
    for (const auto& t : f.of(Event::Text))
        EXPECT_NE(t.fontName, "Courier");
}

TEST(GeneralGrapher, FailuresAreReportedWithTheirOwnTexts)
{
    // A surface that cannot draw circles fails the plot after the frame.
    class NoCircles : public draw::RecordingSurface {
    public:
        using RecordingSurface::RecordingSurface;
        void Circle(double, double, double, draw::Color) override { throw std::runtime_error("no circles"); }
    };
    NoCircles surface(600, 400);
    GraphFixture f(&surface);
    f.graph.setNumberOfLines(1);
    f.series(1, 0, kBlue, {{1, 1}});
    f.values(1, {{1, 1}});
    EXPECT_FALSE(clsGeneralGrapher().PlotLineGraph(f.graph));
    ASSERT_EQ(f.messageTexts.size(), 1);
    EXPECT_EQ(f.messageTexts[0], "An unexpected error occurred while plotting the results. Err = no circles");

    // Titles without a title set: their own message, and the drawing goes on.
    GraphFixture g;
    g.graph.TitleInformation.reset();
    g.graph.setNumberOfLines(2);
    EXPECT_TRUE(clsGeneralGrapher().PlotHistogram(g.graph));
    ASSERT_EQ(g.messageTexts.size(), 1);
    EXPECT_TRUE(g.messageTexts[0].startsWith("An unexpected error occured while creating the titles. Err="));
    EXPECT_EQ(g.host.Caption(), "Map");

    // A histogram's failure shows the error's number.
    GraphFixture h;
    h.graph.PictureBox = nullptr;
    EXPECT_FALSE(clsGeneralGrapher().PlotHistogram(h.graph));
    ASSERT_EQ(h.messageTexts.size(), 1);
    EXPECT_EQ(h.messageTexts[0], "An unexpected error occurred while plotting the results. Err = 91");
}
