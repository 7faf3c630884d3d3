#include "app/picture/RecordingMapWindowHost.h"
#include "app/graphics/modGraphContents.h"
#include "app/graphics/tests/GraphStateFixture.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace graphics;
using namespace modGraphContents;
using graphics::fixtures::GraphState;

namespace {

runtime::Array1<double> Values(std::initializer_list<double> v)
{
    runtime::Array1<double> a(1, long(v.size()));
    long i = 1;
    for (double x : v)
        a(i++) = x;
    return a;
}

runtime::Array1<bool> Flags(long n, bool value = true)
{
    runtime::Array1<bool> a(1, n);
    for (long i = 1; i <= n; ++i)
        a(i) = value;
    return a;
}

// Values with that many blocks without a value among them, one after every seventh value and the
// rest at the end.
runtime::Array1<double> WithMarkers(std::vector<double> values, std::size_t markers)
{
    std::vector<double> out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        out.push_back(values[i]);
        if (i % 7 == 6 && markers > 0) {
            out.push_back(-1E+20);
            --markers;
        }
    }
    out.insert(out.end(), markers, -1E+20);
    return runtime::Array1<double>::FromVector(out);
}

// A pooled risk map's 87 sums over classes of width 1 from 0 to 9: 19, 19, 18, 12, 9, 3, 2 and 4
// blocks, none in [8, 9), and the largest sum alone.
std::vector<double> PooledSums()
{
    std::vector<double> sums{0};
    const std::pair<double, int> classes[] = {{0.5, 18}, {1.5, 19}, {2.5, 18}, {3.5, 12},
                                              {4.5, 9},  {5.5, 3},  {6.5, 2},  {7.5, 4}};
    for (const auto& [sum, blocks] : classes)
        sums.insert(sums.end(), std::size_t(blocks), sum);
    sums.push_back(9);
    return sums;
}

// A hundred values at each whole number from 0 to 8 and the maximum 9 fifty times.
runtime::Array1<double> RepeatedMaximum()
{
    std::vector<double> values;
    for (int c = 0; c < 9; ++c)
        values.insert(values.end(), 100, double(c));
    values.insert(values.end(), 50, 9.0);
    return runtime::Array1<double>::FromVector(values);
}

} // namespace

TEST(GraphContents, ScaleOfAHistogramAndOfASinglePoint)
{
    ProgramStateScope scope;
    clsGraphStructure g;
    g.PictureContent = 2;
    g.setNumberOfLines(1);
    g.setNumberOfValues(1, 10);
    for (long j = 1; j <= 10; ++j) {
        g.setXValues(1, j, double(j));
        g.setYValues(1, j, j == 10 ? 2 : 1);
    }
    RecordingMapWindowHost host;
    ComputeGraphScale(g, &host);
    EXPECT_NEAR(g.ScaleWidth, 12.6, 1e-12);
    EXPECT_NEAR(g.ScaleLeft, -0.26, 1e-12);
    EXPECT_NEAR(g.ScaleHeight, -2.8, 1e-12);
    EXPECT_NEAR(g.Scaletop, 2.42, 1e-12);
    EXPECT_NEAR(g.Right, 12.34, 1e-12);
    EXPECT_NEAR(g.Bottom, -0.38, 1e-12);
    EXPECT_EQ(host.PictureScaleWidth(), g.ScaleWidth);

    clsGraphStructure p;
    p.PictureContent = 12;
    p.setNumberOfLines(1);
    p.setNumberOfValues(1, 1);
    p.setXValues(1, 1, 2);
    p.setYValues(1, 1, 3);
    host.refusePictureScale = true;  // ignored
    ComputeGraphScale(p, &host);
    EXPECT_EQ(p.HorizontalPlotMinimum, 2);
    EXPECT_NEAR(p.HorizontalPlotMaximum, 2.01, 1e-12);
    EXPECT_EQ(p.VerticalPlotMinimum, 3);
    EXPECT_NEAR(p.VerticalPlotMaximum, 3.01, 1e-12);

    // No point at all: 0..1 both ways, not the start values.
    clsGraphStructure none;
    none.PictureContent = 5;
    none.setNumberOfLines(2);
    ComputeGraphScale(none, nullptr);
    EXPECT_EQ(none.HorizontalPlotMaximum, 1);
    EXPECT_EQ(none.VerticalPlotMinimum, 0);
    EXPECT_EQ(none.VerticalPlotMaximum, 1);

    // Points all beyond 1E+20 keep their own ends.
    clsGraphStructure far;
    far.PictureContent = 12;
    far.setNumberOfLines(1);
    far.setNumberOfValues(1, 2);
    for (long j = 1; j <= 2; ++j) {
        far.setXValues(1, j, double(j) * 1E+21);
        far.setYValues(1, j, double(j) * -1E+21);
    }
    ComputeGraphScale(far, nullptr);
    EXPECT_EQ(far.HorizontalPlotMinimum, 1E+21);
    EXPECT_EQ(far.HorizontalPlotMaximum, 2E+21);
    EXPECT_EQ(far.VerticalPlotMinimum, -2E+21);
    EXPECT_EQ(far.VerticalPlotMaximum, -1E+21);
}

TEST(GraphContents, HistogramBins)
{
    struct Case {
        const char* name;
        runtime::Array1<double> values;
        runtime::Array1<bool> flags;
        std::vector<long> counts;
        double lo, width;
    };
    auto twelve = Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10});
    auto excluded = Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50});
    auto excludedFlags = Flags(11);
    excludedFlags(11) = false;
    auto marker = Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1E+20});
    const std::vector<Case> cases = {
        {"one to ten", Values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Flags(10), {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 1, 1},
        // Every copy of the maximum lies in the last class.
        {"ten three times", twelve, Flags(12), {0, 1, 1, 1, 1, 1, 1, 1, 1, 4}, 1, 1},
        {"an excluded value", excluded, excludedFlags, {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 1, 1},
        // The marker is left out of the range, the classes and the scaling.
        {"a no-value marker", marker, Flags(11), {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 1, 1},
        {"three fives", Values({5, 5, 5}), Flags(3), {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 5, 0},
        // 0.3 + 9 x (0.6 / 9) is a little above 0.9; the maximum is still counted once.
        {"ten at 0.3 and one at 0.9", Values({0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.9}), Flags(11),
         {0, 10, 0, 0, 0, 0, 0, 0, 0, 1}, 0.3, 0.6 / 9},
        // Blocks without a value change no count: those of the values alone, as they always were.
        {"87 sums", WithMarkers(PooledSums(), 0), Flags(87), {0, 19, 19, 18, 12, 9, 3, 2, 4, 1}, 0, 1},
        {"87 sums and 13 blocks without", WithMarkers(PooledSums(), 13), Flags(100),
         {0, 19, 19, 18, 12, 9, 3, 2, 4, 1}, 0, 1},
        {"ten three times and 20 blocks without",
         WithMarkers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}, 20), Flags(32), {0, 1, 1, 1, 1, 1, 1, 1, 1, 4}, 1, 1},
        // A map whose maximum repeats: the other classes keep their counts, never scaled up
        // by copies of the maximum left out of the last.
        {"a maximum fifty times", RepeatedMaximum(), Flags(950), {0, 100, 100, 100, 100, 100, 100, 100, 100, 150}, 0,
         1},
        // Classes of the values' own range, however far out they lie.
        {"every value above 1E+20", Values({1E+21, 2E+21, 3E+21, 4E+21, 5E+21, 6E+21, 7E+21, 8E+21, 9E+21, 1E+22}),
         Flags(10), {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 1E+21, 1E+21},
        {"every value below -1E+20",
         Values({-1E+22, -9E+21, -8E+21, -7E+21, -6E+21, -5E+21, -4E+21, -3E+21, -2E+21, -1E+21}), Flags(10),
         {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}, -1E+22, 1E+21},
    };
    for (const Case& c : cases) {
        runtime::Array1<double> positions;
        runtime::Array1<long> counts;
        double width = -1;
        ASSERT_TRUE(ComputeHistogramBins(c.values, c.flags, positions, counts, width, 10)) << c.name;
        EXPECT_DOUBLE_EQ(width, c.width) << c.name;
        for (long b = 1; b <= 10; ++b) {
            EXPECT_DOUBLE_EQ(positions(b), c.lo + double(b - 1) * c.width) << c.name << " " << b;
            EXPECT_EQ(counts(b), c.counts[std::size_t(b - 1)]) << c.name << " " << b;
        }
    }
}

// Value sets as laboratories write them (a few decimals, repeats, a stretch anywhere on the
// axis): the last position is the maximum to the bit, every other one lo + (b - 1) x W as
// always, and class b holds the values from position b - 1 up to position b, the last also
// every copy of the maximum, so the classes hold every value. A set whose maximum occurs once
// keeps the histogram it always had: the maximum once, scaled to all the values.
TEST(GraphContents, HistogramLastClassEndsAtTheMaximum)
{
    std::mt19937_64 random(20270116);
    std::uniform_int_distribution<int> size(2, 30), decimals(0, 3), offset(-50, 50), repeats(0, 3);
    std::uniform_real_distribution<double> spread(0, 10);
    int rounded = 0, repeatedMaximum = 0;
    for (int k = 0; k < 300; ++k) {
        const double scale = std::pow(10.0, decimals(random));
        const double start = offset(random);
        std::vector<double> values;
        for (int i = size(random); i > 0; --i) {
            const double v = start + std::round(spread(random) * scale) / scale;
            values.insert(values.end(), std::size_t(1 + (i == 1 ? repeats(random) : 0)), v);
        }
        const double lo = *std::min_element(values.begin(), values.end());
        const double hi = *std::max_element(values.begin(), values.end());
        runtime::Array1<double> positions;
        runtime::Array1<long> counts;
        double width = -1;
        ASSERT_TRUE(ComputeHistogramBins(runtime::Array1<double>::FromVector(values), Flags(long(values.size())),
                                         positions, counts, width, 10));
        ASSERT_EQ(width, (hi - lo) / 9);
        rounded += lo + 9 * width != hi;

        std::vector<long> expected(11, 0);
        for (long b = 1; b <= 10; ++b) {
            const double position = b == 10 ? hi : lo + double(b - 1) * width;
            ASSERT_EQ(positions(b), position) << k << " " << b;
            if (b > 1)
                expected[std::size_t(b)] = long(std::count_if(values.begin(), values.end(), [&](double v) {
                    return v >= positions(b - 1) && (b == 10 ? v <= hi : v < position);
                }));
        }
        long total = 0;
        for (long b = 1; b <= 10; ++b) {
            ASSERT_EQ(counts(b), expected[std::size_t(b)]) << k << " " << b;
            total += counts(b);
        }
        ASSERT_EQ(total, long(values.size())) << k;

        const long copies = long(std::count(values.begin(), values.end(), hi));
        repeatedMaximum += copies > 1;
        if (copies > 1)
            continue;
        std::vector<long> once(expected);
        once[10] = long(std::count_if(values.begin(), values.end(),
                                      [&](double v) { return v >= positions(9) && v < hi; })) + 1;
        long onceTotal = 0;
        for (long b = 1; b <= 10; ++b)
            onceTotal += once[std::size_t(b)];
        for (long b = 1; b <= 10; ++b)
            ASSERT_EQ(counts(b), long(std::nearbyint(double(values.size()) * double(once[std::size_t(b)]) /
                                                     double(onceTotal))))
                << k << " " << b;
    }
    // Every kind of set is among them.
    EXPECT_GT(rounded, 0);
    EXPECT_LT(rounded, 300);
    EXPECT_GT(repeatedMaximum, 0);
    EXPECT_LT(repeatedMaximum, 300);
}

TEST(GraphContents, EmptyHistogramDrawsNoBarsAndForgetsTheLastOne)
{
    GraphState state;
    ProgramState& s = State();
    s.PictureContent = 2;
    s.DataValues = Values({1, 2, 3});
    s.DataIsIncluded = Flags(3);
    clsGraphStructure first;
    BuildDataHistogram(first);
    EXPECT_EQ(first.NumberOfValues(1), 10);

    for (bool allMarkers : {false, true}) {
        s.DataValues = allMarkers ? Values({-1E+20, -1E+20}) : Values({4, 5});
        s.DataIsIncluded = Flags(2, allMarkers);
        clsGraphStructure g;
        g.PictureContent = 2;
        BuildDataHistogram(g);
        EXPECT_EQ(g.NumberOfLines(), 2);
        EXPECT_EQ(g.NumberOfValues(1), 0);
        EXPECT_FALSE(s.HistogramClassCounts.IsAllocated());
        ComputeGraphScale(g, nullptr);
        EXPECT_EQ(g.HorizontalPlotMaximum, 1);
    }
}

TEST(GraphContents, CorrelationModelLines)
{
    struct Case {
        const char* name;
        qint32 type;
        double major, minor;
        long lines;
        double step;
        std::vector<std::pair<long, double>> majorValues;  // point, value
        std::vector<std::pair<long, double>> minorValues;
    };
    const std::vector<Case> cases = {
        {"spherical", 1, 100, 100, 1, 6.25, {{1, 0.1}, {2, 0.193628}, {9, 0.7875}, {17, 1.1}, {21, 1.1}}, {}},
        {"anisotropic", 1, 100, 50, 2, 6.25, {{9, 0.7875}}, {{9, 1.1}, {21, 1.1}}},
        {"exponential", 2, 100, 100, 1, 18.75, {{5, 0.1 + (1 - std::exp(-0.75))}}, {}},
    };
    for (const Case& c : cases) {
        GraphState state;
        state.setModel(c.type, c.major, c.minor);
        clsGraphStructure g;
        BuildVariogramModelGraph(g);
        ProgramState& s = State();
        ASSERT_EQ(g.NumberOfLines(), c.lines) << c.name;
        EXPECT_EQ(s.NumberOfModelLines, c.lines) << c.name;
        EXPECT_EQ(g.NumberOfValues(1), 21) << c.name;
        EXPECT_NEAR(g.XValues(1, 21), 20 * c.step, 1e-9) << c.name;
        EXPECT_NEAR(s.ModelLagDistances(2), c.step, 1e-12) << c.name;
        EXPECT_EQ(g.LegendName(1), "Major");
        EXPECT_EQ(g.color(1), draw::RGB(0, 0, 255));
        EXPECT_EQ(g.LineType(1), 1);
        EXPECT_EQ(g.LineStyle(1), 0);
        for (const auto& [j, v] : c.majorValues)
            EXPECT_NEAR(g.YValues(1, j), v, 1e-6) << c.name << " point " << j;
        if (c.lines == 2) {
            EXPECT_EQ(g.LegendName(2), "Minor");
            EXPECT_EQ(g.color(2), draw::RGB(0, 255, 0));
            EXPECT_EQ(g.LineStyle(2), 1);
            for (const auto& [j, v] : c.minorValues)
                EXPECT_NEAR(g.YValues(2, j), v, 1e-6) << c.name << " point " << j;
        }
        EXPECT_TRUE(g.CreateLegend);
    }
}

TEST(GraphContents, ExperimentalPointsWithAnIncompleteModel)
{
    for (bool pairs : {true, false}) {
        GraphState state;
        State().ShowNumberOfPairedPoints = pairs;
        auto& p = state.parameters();
        p.setMajorDirectionParameterized(true);
        p.setMinorDirectionParameterized(true);
        p.setMajorDirectionCaption("N0");
        p.setMinorDirectionCaption("N90");
        state.setPoints(1, {{10, 0.5}, {20, 0.9}, {30, 1.0}});
        state.setPoints(2, {{10, 0.7}, {40, 1.2}});
        State().NumberOfModelLines = 2;
        clsGraphStructure g;
        BuildVariogramModelGraph(g);
        EXPECT_EQ(State().NumberOfModelLines, 0);
        ASSERT_EQ(g.NumberOfLines(), 2);
        EXPECT_EQ(g.NumberOfValues(1), 3);
        EXPECT_EQ(g.NumberOfValues(2), 2);
        EXPECT_EQ(g.LineType(1), 0);
        EXPECT_EQ(g.LineType(2), 0);
        EXPECT_EQ(g.LegendName(1), "N0");
        EXPECT_EQ(g.color(2), draw::RGB(0, 255, 0));
        EXPECT_EQ(g.XValues(2, 2), 40);
        EXPECT_EQ(g.PointText(1, 2), pairs ? "20" : "");
        // The lags are refreshed over 0..the largest lag, without the factor.
        EXPECT_EQ(State().ModelLagDistances(21), 40);
    }
}

TEST(GraphContents, ContentOfTheCodeWithTitlesScaleAndWindow)
{
    GraphState state;
    ProgramState& s = State();
    s.PictureContent = 12;
    s.CostCurveLevels = Values({1, 2, 3});
    s.CostCurveCosts = Values({300, 200, 50});
    s.TitleFormats->Item("12")->XTitle.setConcentrationBased("Cleanup level");
    s.TitleFormats->Item("12")->YTitle.setConcentrationBased("Cost $");
    s.TitleFormats->Item("12")->Maintitle.setConcentrationBased("Cost of cleanup");
    RecordingMapWindowHost host;
    host.legendBox.setVisible(true);
    runtime::RecordingProgressSink status;
    clsGraphStructure g;
    BuildGraphContent(g, &host.pictureBox, *s.PictureProperties, nullptr, &host, &status);
    EXPECT_EQ(g.NumberOfLines(), 1);
    EXPECT_EQ(g.NumberOfValues(1), 3);
    EXPECT_EQ(g.YValues(1, 3), 50);
    EXPECT_FALSE(g.CreateLegend);
    EXPECT_EQ(g.PictureContent, 12.0);
    EXPECT_EQ(g.PaperStyle, 2);
    EXPECT_EQ(g.PictureBox, &host.pictureBox);
    EXPECT_EQ(g.TitleInformation, s.TitleFormats->Item("12"));
    EXPECT_EQ(g.XAxisTitle, "Cleanup level");
    EXPECT_EQ(g.YAxisTitle, "Cost $");
    EXPECT_EQ(g.VerticalPlotMaximum, 300);
    EXPECT_EQ(host.PictureScaleTop(), g.Scaletop);
    EXPECT_FALSE(host.legendBox.Visible());
    EXPECT_EQ(s.PictureProperties->CurrentXAxisTitle, g.XAxisTitle);
    // The exports head their files with the main title of the graph shown.
    EXPECT_EQ(s.PictureProperties->CurrentMainTitle, "Cost of cleanup");
    EXPECT_EQ(status.StatusTextsOf(2), QStringList{QString()});
}
