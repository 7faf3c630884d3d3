#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modHistogramChart.h"
#include "ecological/benchmarks/modHistogramLists.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/dialogs/BrowseChoice.h"
#include "ecological/retrieval/BenchmarkRetrieval.h"
#include "ecological/retrieval/EcoRiskRetrieval.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"
#include "ecological/tests/ScriptedEcoChoices.h"
#include "platform/draw/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ecological;
using namespace modHistogramChart;

namespace {

runtime::Array1<QString> Names(const QStringList& names)
{
    runtime::Array1<QString> array;
    for (const QString& name : names)
        array.Append(name);
    return array;
}

runtime::Array1<double> Values(const std::vector<double>& values)
{
    return runtime::Array1<double>::FromVector(values);
}

// The bars drawn, left to right: their left edge, base and top in the surface's pixels.
struct Bar {
    double left = 0, bottom = 0, top = 0;
    double Height() const { return bottom - top; }
};
std::vector<Bar> BarsOf(const draw::RecordingSurface& surface)
{
    std::vector<Bar> bars;
    for (const draw::Record& r : surface.RecordsOf(draw::Event::FilledBox))
        if (r.color == kBarColor)
            bars.push_back({std::min(r.x1, r.x2), std::max(r.y1, r.y2), std::min(r.y1, r.y2)});
    return bars;
}

Chart Three(const std::vector<double>& values)
{
    return MakeChart(Names({"A", "B", "C"}), Values(values), "Soil Benchmarks for Zinc", "mg/kg", "");
}

TEST(HistogramChart, TheSetUpRefusesMissingValuesMissingLabelsAndUnequalCounts)
{
    struct Case {
        runtime::Array1<QString> names;
        runtime::Array1<double> values;
        const char* refusal;
    } cases[] = {
        {{}, {}, "No benchmarks available to plot."},
        {Names({"A"}), {}, "No benchmarks available to plot."},
        {{}, Values({1}), "No labels."},
        {Names({"A", "B", "C"}), Values({1, 2}), "Inconsistent number of values and labels."},
        {Names({"A", "B", "C"}), Values({1, 2, 3}), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetupRefusal(c.names, c.values), QString::fromLatin1(c.refusal)) << c.refusal;
}

TEST(HistogramChart, TheFootnoteNamesTheParametersOfItsMedium)
{
    EXPECT_EQ(Footnote(SurfaceWater, 1, 50, 7, 0.01), "Water Type = Dissolved, Hardness = 50 mg/L CaCO3, pH = 7");
    EXPECT_EQ(Footnote(SurfaceWater, 0, 100, 7.8, 0.01), "Water Type = Total, Hardness = 100 mg/L CaCO3, pH = 7.8");
    EXPECT_EQ(Footnote(Sediment, 0, 100, 7.8, 0.02), "Organic Carbon = 0.02");
    EXPECT_EQ(Footnote(Soil, 1, 50, 7, 0.02), "");
    EXPECT_EQ(Footnote(Biota, 1, 50, 7, 0.02), "");
}

TEST(HistogramChart, TheValuesTableHoldsAHeaderAndOneRowPerBar)
{
    runtime::GridContents grid;
    FillValuesTable(Names({"Plant Benchmark", "B", "C"}), Values({50, 0.25, 1e-5}), 3, ecotest::TenPerCharacter,
                    grid);
    ASSERT_EQ(grid.Rows(), 4);
    ASSERT_EQ(grid.Cols(), 2);
    EXPECT_EQ(ecotest::GridRow(grid, 0), QStringList({"Benchmark", "Value"}));
    EXPECT_EQ(ecotest::GridRow(grid, 1), QStringList({"Plant Benchmark", "50"}));
    EXPECT_EQ(ecotest::GridRow(grid, 2), QStringList({"B", "0.25"}));
    EXPECT_EQ(ecotest::GridRow(grid, 3), QStringList({"C", "1E-05"}));
    EXPECT_EQ(grid.ColWidth(0), 188) << "1.25 times the longest name";
    EXPECT_EQ(grid.ColWidth(1), 63) << "1.25 times the header, longer than every value";
}

TEST(HistogramChart, BarsStandInTheGivenOrderProportionalToTheValueOrItsLogarithm)
{
    const Chart chart = Three({10, 40, 20});
    draw::RecordingSurface surface(600, 400);
    DrawHistogram(surface, chart, Scale::Linear);
    std::vector<Bar> bars = BarsOf(surface);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_LT(bars[0].left, bars[1].left);
    EXPECT_LT(bars[1].left, bars[2].left);
    EXPECT_NEAR(bars[1].Height() / bars[0].Height(), 4.0, 1e-9);
    EXPECT_NEAR(bars[2].Height() / bars[0].Height(), 2.0, 1e-9);
    EXPECT_TRUE(surface.Texts().contains("A"));
    EXPECT_TRUE(surface.Texts().contains("Soil Benchmarks for Zinc"));
    EXPECT_TRUE(surface.Texts().contains("mg/kg"));

    // On a logarithmic axis the bars rise from its lower end by the logarithm of the value.
    for (const Scale scale : {Scale::Log10, Scale::NaturalLog}) {
        const Chart wide = Three({0.01, 1, 100});
        surface.ClearRecords();
        DrawHistogram(surface, wide, scale);
        bars = BarsOf(surface);
        ASSERT_EQ(bars.size(), 3u);
        const ValueAxis axis = MakeValueAxis(wide.values, scale);
        const double perUnit = (bars[2].Height() - bars[1].Height()) / std::log(100.0);
        EXPECT_NEAR(bars[1].Height() - bars[0].Height(), perUnit * std::log(100.0), 1e-6);
        EXPECT_GT(bars[0].Height(), 0) << "the smallest value stands above the axis' lower end";
        EXPECT_EQ(bars[0].bottom, bars[2].bottom);
        for (const ValueAxis::Tick& tick : axis.ticks)
            EXPECT_TRUE(surface.Texts().contains(tick.label)) << tick.label.toStdString();
    }
}

TEST(HistogramChart, TheLogarithmicAxesFallOnWholePowersAndLeaveOutValuesTheyCannotShow)
{
    const ValueAxis ten = MakeValueAxis({0.05, 3, 250}, Scale::Log10);
    EXPECT_EQ(ten.low, -2);
    EXPECT_EQ(ten.high, 3);
    QStringList labels;
    for (const ValueAxis::Tick& tick : ten.ticks)
        labels << tick.label;
    EXPECT_EQ(labels, QStringList({"0.01", "0.1", "1", "10", "100", "1000"}));
    const ValueAxis e = MakeValueAxis({1, 20}, Scale::NaturalLog);
    EXPECT_EQ(e.low, -1);
    EXPECT_EQ(e.high, 3);
    EXPECT_EQ(e.ticks.front().label, "0.3679");
    EXPECT_EQ(e.ticks.back().label, "20.0855");

    // Zero and negative values get no bar on a log scale; the others still do.
    draw::RecordingSurface surface(600, 400);
    DrawHistogram(surface, Three({0, 5, -2}), Scale::Log10);
    EXPECT_EQ(BarsOf(surface).size(), 1u);
    surface.ClearRecords();
    DrawHistogram(surface, Three({0, 5, -2}), Scale::Linear);
    const std::vector<Bar> bars = BarsOf(surface);
    ASSERT_EQ(bars.size(), 2u) << "a zero is no bar; the negative one hangs below the zero line";
    EXPECT_EQ(bars[0].bottom, bars[1].top);
}

TEST(HistogramChart, SwitchingBackToLinearDrawsTheSamePicture)
{
    Chart chart = Three({3, 1, 2});
    chart.footnote = "Organic Carbon = 0.02";
    draw::RecordingSurface first(500, 300), again(500, 300);
    DrawHistogram(first, chart, Scale::Linear);
    DrawHistogram(again, chart, Scale::Log10);
    again.ClearRecords();
    DrawHistogram(again, chart, Scale::Linear);
    EXPECT_EQ(first.Texts(), again.Texts());
    EXPECT_EQ(BarsOf(first).size(), BarsOf(again).size());
    EXPECT_TRUE(first.Texts().contains("Organic Carbon = 0.02"));
}

class HistogramLists : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;
    std::shared_ptr<ecotest::ScriptedEcoChoices> dialogs = std::make_shared<ecotest::ScriptedEcoChoices>();

    void SetColumn(const char* column, const QStringList& types)
    {
        runtime::Array1<QString> list = Names(types);
        modDatabaseRoutines::WriteStringArrayToColumn(ws.db(), QString::fromLatin1(kBenchmarkHierarchies),
                                                      QString::fromLatin1(column), list);
    }
};

TEST_F(HistogramLists, BenchmarksFollowTheHierarchyAndOnlyTypesWithAValueGetABar)
{
    BenchmarkRetrieval retrieval(dialogs);
    // Cadmium: plant 32, no mammal value, avian 1.47; a type listed twice gets two bars.
    ws.SetSoilValue("Cadmium", "Mammal NOAEL", dao::Value());
    SetColumn("Soil Choices", {"Avian NOAEL", "Mammal NOAEL", "Plant Benchmark", "Avian NOAEL"});
    runtime::Array1<QString> names;
    runtime::Array1<double> values;
    modHistogramLists::BenchmarkHistogramList(retrieval, ws.db(), Soil, "Cadmium", names, values);
    ASSERT_EQ(names.UBound(), 3);
    EXPECT_EQ(names(1), "Avian NOAEL");
    EXPECT_EQ(names(2), "Plant Benchmark");
    EXPECT_EQ(names(3), "Avian NOAEL");
    EXPECT_DOUBLE_EQ(values(1), 1.47);
    EXPECT_DOUBLE_EQ(values(2), 32);

    // Surface water values are transformed for the stored hardness, as the screens take them.
    modHistogramLists::BenchmarkHistogramList(retrieval, ws.db(), SurfaceWater, "Zinc", names, values);
    ASSERT_EQ(names.UBound(), 5);
    double transformed = 0;
    bool exists = false;
    QString type = names(1);
    bool cancelled = false;
    retrieval.PlexaRetrieveBenchmarkValue(ws.db(), SurfaceWater, "Zinc", type, transformed, cancelled, exists, false,
                                          false);
    EXPECT_DOUBLE_EQ(values(1), transformed);
    EXPECT_NE(values(1), 0.12) << "the stored value is hardness-dependent";

    // An analyte without a row, or a hierarchy without types, charts nothing.
    modHistogramLists::BenchmarkHistogramList(retrieval, ws.db(), Soil, "Unobtainium", names, values);
    EXPECT_FALSE(names.IsAllocated());
    EXPECT_FALSE(values.IsAllocated());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

TEST_F(HistogramLists, SoilTRVsFollowTheirChoicesAndAnEmptyOrZeroTRVHasNoBar)
{
    EcoRiskRetrieval retrieval(dialogs);
    SetColumn("Soil TRV Choices", {"Avian NOAEL", "Plant Benchmark", "Mammal NOAEL"});
    ws.SetSoilValue("Zinc", "Plant Benchmark", dao::Value(0.0));
    runtime::Array1<QString> names;
    runtime::Array1<double> values;
    modHistogramLists::TRVHistogramList(retrieval, ws.db(), Soil, "Zinc", names, values);
    ASSERT_EQ(names.UBound(), 2);
    EXPECT_EQ(names(1), "Avian NOAEL");
    EXPECT_EQ(names(2), "Mammal NOAEL");
    EXPECT_DOUBLE_EQ(values(1), 14.5);
    EXPECT_DOUBLE_EQ(values(2), 160);
    EXPECT_EQ(modHistogramLists::TRVHistogramTitle("Zinc"), "Soil TRVs for Zinc");
    EXPECT_EQ(modHistogramLists::BenchmarkHistogramTitle(Sediment, "Zinc"), "Sediment Benchmarks for Zinc");
    EXPECT_EQ(modHistogramLists::BenchmarkHistogramAxisText(SurfaceWater), "mg/L");
}

class BrowseChoices : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;
};

TEST_F(BrowseChoices, TheChoiceOpensOnItsMediumWithTheSortedAnalytesAndTheFirstSelected)
{
    BrowseChoice sediment(BrowseKind::Tables, ws.db(), Sediment);
    sediment.Load();
    EXPECT_EQ(sediment.MediaType(), Sediment);
    EXPECT_EQ(sediment.Analytes(), QStringList({"4,4'-DDT", "Cadmium", "Pyrene", "Zinc"}));
    EXPECT_EQ(sediment.SelectedIndexes(), QList<int>{0});

    struct Case {
        BrowseKind kind;
        qint32 asked;
    } others[] = {{BrowseKind::Tables, 3}, {BrowseKind::Histograms, 0}, {BrowseKind::BenchmarkTables, Biota}};
    for (const Case& c : others) {
        BrowseChoice choice(c.kind, ws.db(), c.asked);
        choice.Load();
        EXPECT_EQ(choice.MediaType(), SurfaceWater) << c.asked;
    }
    BrowseChoice benchmarks(BrowseKind::BenchmarkTables, ws.db(), Soil);
    EXPECT_EQ(benchmarks.MediaOffered(), QList<qint32>({SurfaceWater, Sediment, Soil}));
    EXPECT_EQ(benchmarks.Caption(), "Browse Benchmark Datasets");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BrowseChoices, OkGivesTheSelectedAnalytesInListOrderFromPositionOne)
{
    BrowseChoice choice(BrowseKind::Tables, ws.db(), Soil);
    choice.Load();
    choice.Ok();
    EXPECT_FALSE(choice.BrowseCanceled());
    ASSERT_EQ(choice.SelectedAnalytes().UBound(), 1);
    EXPECT_EQ(choice.SelectedAnalytes()(0), "");
    EXPECT_EQ(choice.SelectedAnalytes()(1), "4,4'-DDT");

    choice.SetSelected(3, true);
    choice.SetSelected(1, true);
    choice.Ok();
    ASSERT_EQ(choice.SelectedAnalytes().UBound(), 3);
    EXPECT_EQ(choice.SelectedAnalytes()(2), "Cadmium");
    EXPECT_EQ(choice.SelectedAnalytes()(3), "Zinc");

    for (int i = 0; i < choice.Analytes().size(); ++i)
        choice.SetSelected(i, false);
    choice.Ok();
    EXPECT_EQ(choice.SelectedAnalytes().UBound(), 0);

    // Another medium refills the list and selects its first entry; coming back does not keep
    // the selection of before.
    choice.SetSelected(2, true);
    choice.SelectMedium(Biota);
    EXPECT_EQ(choice.Analytes(), QStringList({"Mercury", "Zinc"}));
    EXPECT_EQ(choice.SelectedIndexes(), QList<int>{0});
    choice.SelectMedium(Soil);
    EXPECT_EQ(choice.SelectedIndexes(), QList<int>{0});
    choice.Cancel();
    EXPECT_TRUE(choice.BrowseCanceled());

    // A histogram takes one analyte at a time.
    BrowseChoice one(BrowseKind::Histograms, ws.db(), Soil);
    one.Load();
    one.SetSelected(2, true);
    EXPECT_EQ(one.SelectedIndexes(), QList<int>{2});
}

TEST_F(BrowseChoices, AMediumWithoutItsTableOrAnalytesIsSaidAndLeavesNothingToChoose)
{
    ws.DropTable(kBiotaBenchmarks);
    ws.DeleteRecords(kSedimentBenchmarks, "Analyte", "Zinc");
    ws.DeleteRecords(kSedimentBenchmarks, "Analyte", "Cadmium");
    ws.DeleteRecords(kSedimentBenchmarks, "Analyte", "Pyrene");
    ws.DeleteRecords(kSedimentBenchmarks, "Analyte", "4,4'-DDT");
    BrowseChoice choice(BrowseKind::Tables, ws.db(), Biota);
    choice.Load();
    EXPECT_TRUE(choice.Analytes().isEmpty());
    EXPECT_FALSE(choice.OkEnabled());
    choice.SelectMedium(Sediment);
    EXPECT_FALSE(choice.OkEnabled());
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[0].contains("\"Ecological BIO Benchmarks\" in workspace.pxa"))
        << messages.texts[0].toStdString();
    EXPECT_EQ(messages.texts[1], "The table \"Ecological SD Benchmarks\" of workspace.pxa lists no analytes.");
    choice.SelectMedium(Soil);
    EXPECT_TRUE(choice.OkEnabled());
}

}  // namespace
