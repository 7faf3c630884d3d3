#include "app/modelling/maps/modMapProducts.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/tests/drivers_TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace driverstest;
using namespace modMapProducts;
using modPolygonalCode::PolygonLineArray;

namespace {

// Five samples on a 10 x 10 grid of 10 m blocks; kriging with a 30 m search leaves the far
// corner unestimated.
class MapProductsTest : public DriversTest {
protected:
    MapProductsTest()
    {
        grid = Grid(10, 10, 0, 0, 10, clsGeospatialParameters::OrdinaryKriging);
        grid.setSearchRadiusAlongMajorAxis(30);
        grid.setSearchRadiusAlongMinorAxis(30);
        auto& model = *models.Item(1);  // slot 0, key "OK"
        model.setNugget(0);
        model.FirstModel().setStructureId(1);
        model.FirstModel().setMajorRange(50);
        model.FirstModel().setMinorRange(50);
        model.FirstModel().setContribution(1);
        model.FirstModel().setHorizontalAngle(0);
        levelCounts(2) = 2;
        depthLevels(1) = 0;
        depthLevels(2) = 10;
    }

    MapSamples Samples() const { return {5, &eastings, &northings, &depths, &values, false}; }
    EstimationSettings Settings() const { return {&grid, &models, &cutoffs, useOnlySelected, false}; }
    MapProductArrays Arrays()
    {
        return {&resultValues, &varianceValues, &includeFlags, &dataResultValues, &dataIncludeFlags};
    }
    StatusText Status()
    {
        return [this](int panel, const QString& text) { statusTexts.push_back(QString::number(panel) + ":" + text); };
    }
    // A restriction to the square (x0, y0)-(x1, y1) on level 1.
    PolygonRestriction Square(double x0, double y0, double x1, double y1)
    {
        lines.SetLine(1, 1, x0, y0, x1, y0);
        lines.SetLine(1, 2, x1, y0, x1, y1);
        lines.SetLine(1, 3, x1, y1, x0, y1);
        lines.SetLine(1, 4, x0, y1, x0, y0);
        lineCounts(1) = 4;
        return {true, &lineCounts, &lines, &levelCounts, &depthLevels};
    }

    clsGeospatialParameters grid;
    colBasicCorrelationModels models;
    clsIndicatorCutoffs cutoffs;
    bool useOnlySelected = false;
    runtime::Array1<double> values = Values({1, 3, 6, 2, 4});
    runtime::Array1<double> eastings = Values({5, 25, 45, 15, 35});
    runtime::Array1<double> northings = Values({5, 15, 45, 35, 25});
    runtime::Array1<double> depths = Values({0, 0, 0, 0, 0});
    PolygonLineArray lines{2, 10};
    runtime::Array1<qint32> lineCounts{0, 2};
    runtime::Array1<qint32> levelCounts{0, 2};
    runtime::Array1<double> depthLevels{1, 2};

    runtime::Array1<double> resultValues, varianceValues, dataResultValues;
    runtime::Array1<bool> includeFlags, dataIncludeFlags;
    std::vector<QString> statusTexts;
    clsErrorReport report;
    bool success = false;
};

long CountOf(const runtime::Array1<double>& a, double v)
{
    long n = 0;
    for (double x : a)
        n += x == v ? 1 : 0;
    return n;
}

bool AllTrue(const runtime::Array1<bool>& a)
{
    for (bool f : a)
        if (!f)
            return false;
    return a.IsAllocated();
}

TEST_F(MapProductsTest, EstimationKrigesEveryIncludedBlockAndPostsTheSamples)
{
    report.setErrorLocation(QStringLiteral("Toolbar"));
    dataIncludeFlags = runtime::Array1<bool>{false, false, false, false, false};
    DevelopEstimationMap(Status(), {}, Samples(), Settings(), Arrays(), success, report);

    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_TRUE(success);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("Toolbar\\DevelopEstimationMap"));
    EXPECT_EQ(statusTexts, std::vector<QString>{QStringLiteral("1:Calculating . . .")});
    ASSERT_EQ(resultValues.UBound(), 100);
    ASSERT_EQ(varianceValues.UBound(), 100);
    EXPECT_TRUE(AllTrue(includeFlags));
    EXPECT_EQ(includeFlags.UBound(), 100);
    EXPECT_TRUE(AllTrue(dataIncludeFlags));  // reset without a polygon restriction
    EXPECT_EQ(dataResultValues, values);
    // Block (1, 1) holds sample 1; kriging honours the data there with no variance.
    EXPECT_NEAR(resultValues(1), 1, 1e-6);
    EXPECT_NEAR(varianceValues(1), 0, 1e-6);
    // The corner far from every sample stays unset, marked the one way the legend skips.
    EXPECT_EQ(resultValues(100), Unset);
    EXPECT_EQ(varianceValues(100), Unset);
    EXPECT_EQ(CountOf(resultValues, -999), 0);
    EXPECT_EQ(CountOf(varianceValues, -999), 0);
    EXPECT_TRUE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("temp.dat"))));
}

TEST_F(MapProductsTest, NoIncludedSampleStopsBeforeAnyExchangeFile)
{
    struct Case {
        const char* name;
        qint32 samples;
        bool polygon;
        bool onlySelected;
    } cases[] = {
        {"no sample retrieved", 0, false, false},
        {"polygon excludes every selected sample", 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(modWorkFolder::WorkFile(QStringLiteral("temp.dat")));
        report.Reset();
        success = true;
        useOnlySelected = c.onlySelected;
        MapSamples s = Samples();
        s.NumberOfSamples = c.samples;
        const runtime::Array1<double> none;
        if (c.samples == 0)
            s.Values = s.Eastings = s.Northings = s.Depths = &none;
        const PolygonRestriction polygon = c.polygon ? Square(60, 60, 90, 90) : PolygonRestriction{};
        DevelopEstimationMap(Status(), polygon, s, Settings(), Arrays(), success, report);

        EXPECT_EQ(report.ErrorID(), -1);
        EXPECT_EQ(report.ErrorDescription(), QStringLiteral("No data are available for completing the map."));
        EXPECT_TRUE(success);  // a stop leaves the caller's flag alone
        EXPECT_FALSE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("temp.dat"))));
        EXPECT_FALSE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("kt3d.par"))));
    }
}

TEST_F(MapProductsTest, PolygonRestrictsBlocksAndSamplesAndSelectedDataOnlyUseTheFlagged)
{
    useOnlySelected = true;
    // Samples 1 and 4 (eastings 5 and 15) lie in the left 20 m strip.
    DevelopEstimationMap(Status(), Square(0, 0, 20, 100), Samples(), Settings(), Arrays(), success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_EQ(dataIncludeFlags, (runtime::Array1<bool>{true, false, false, true, false}));
    EXPECT_TRUE(includeFlags(1));
    EXPECT_FALSE(includeFlags(5));
    // Only the two flagged samples were written for the routine.
    EXPECT_EQ(WorkFileLines(QStringLiteral("temp.dat")).size(), 2);
}

TEST_F(MapProductsTest, VarianceMapShowsTheKrigingVarianceAndPostsZero)
{
    DevelopEstimationMap(Status(), {}, Samples(), Settings(), Arrays(), success, report);
    ASSERT_EQ(report.ErrorID(), 0);
    const runtime::Array1<double> variances = varianceValues;
    varianceValues = runtime::Array1<double>{42};

    DevelopVarianceMap(Status(), {}, Samples(), Settings(), Arrays(), success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.ErrorDescription().toStdString();
    EXPECT_TRUE(success);
    EXPECT_TRUE(report.ErrorLocation().endsWith(QStringLiteral("\\DevelopVarianceMap")));
    EXPECT_EQ(resultValues, variances);
    EXPECT_EQ(varianceValues, (runtime::Array1<double>{42}));
    EXPECT_EQ(dataResultValues, (runtime::Array1<double>{0.0, 0.0, 0.0, 0.0, 0.0}));
}

TEST_F(MapProductsTest, GridMapResetsOnlyTheBlockFlagsAndNeverEstimates)
{
    dataIncludeFlags = runtime::Array1<bool>{false, true, false, true, false};
    values(3) = -5;  // not checked: nothing is estimated
    DevelopGridMap(Status(), {}, Samples(), grid, Arrays(), success, report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_TRUE(success);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\DevelopGridMap"));
    EXPECT_EQ(includeFlags.UBound(), 100);
    EXPECT_TRUE(AllTrue(includeFlags));
    EXPECT_EQ(dataIncludeFlags, (runtime::Array1<bool>{false, true, false, true, false}));
    EXPECT_EQ(dataResultValues, values);
    EXPECT_FALSE(resultValues.IsAllocated());
    EXPECT_FALSE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("temp.dat"))));
}

TEST_F(MapProductsTest, DataPlotResetsTheShownSlicesOnlyForAnotherContaminant)
{
    struct Case {
        const char* name;
        bool depthData;
        qint32 current, last;
        bool xy, xz, yz;
        long depth, northing, easting;  // slices after the plot, each 3 before it
    } cases[] = {
        {"no depth data: plan slice always back to 1", false, 2, 2, false, true, false, 1, 3, 3},
        {"depth data, same contaminant keeps the slice", true, 2, 2, true, false, false, 3, 3, 3},
        {"depth data, other contaminant, plan view", true, 2, 1, true, false, false, 1, 3, 3},
        {"depth data, other contaminant, easting-depth view", true, 2, 1, false, true, false, 3, 1, 3},
        {"depth data, other contaminant, northing-depth view", true, 2, 1, false, false, true, 3, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        long depth = 3, northing = 3, easting = 3;
        const DataPlotView view{c.depthData, c.current, c.last, c.xy, c.xz, c.yz, &depth, &northing, &easting};
        report.Reset();
        DevelopDataPlotMap(view, Samples(), {}, grid, Arrays(), report);
        ASSERT_EQ(report.ErrorID(), 0);
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\DevelopDataPlotMap"));
        EXPECT_EQ(depth, c.depth);
        EXPECT_EQ(northing, c.northing);
        EXPECT_EQ(easting, c.easting);
        EXPECT_EQ(dataResultValues, values);
        EXPECT_TRUE(AllTrue(dataIncludeFlags));
    }
    long depth = 3, northing = 3, easting = 3;
    const DataPlotView view{false, 1, 1, true, false, false, &depth, &northing, &easting};
    DevelopDataPlotMap(view, Samples(), Square(20, 20, 50, 50), grid, Arrays(), report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_EQ(dataIncludeFlags, (runtime::Array1<bool>{false, false, true, false, true}));
    EXPECT_FALSE(resultValues.IsAllocated());
}

TEST_F(MapProductsTest, DataScreenFlagsEverySampleAtOrAboveTheCriterion)
{
    long depth = 3, northing = 3, easting = 3;
    const DataPlotView view{false, 1, 1, true, false, false, &depth, &northing, &easting};
    double decision = -1;
    runtime::Array1<bool> flags;
    struct Case {
        const char* name;
        bool pooled;
        double criterion;
        std::vector<bool> flagged;
        bool told;
    } cases[] = {
        {"at or above 3", false, 3, {false, true, true, false, true}, false},
        {"above every value", false, 7, {false, false, false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report.Reset();
        messages.clear();
        flags = runtime::Array1<bool>{true, true, true};  // the marks of another item
        decision = -1;
        const DataScreen screen{c.pooled, c.criterion, &decision, &flags};
        DevelopDataScreenMap(view, Samples(), Square(20, 20, 50, 50), grid, Arrays(), screen, report);
        ASSERT_EQ(report.ErrorID(), 0);
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\DevelopDataScreenMap"));
        // The plot is made as for the data map, the polygon deciding only what is included.
        EXPECT_EQ(dataResultValues, values);
        EXPECT_EQ(dataIncludeFlags, (runtime::Array1<bool>{false, false, true, false, true}));
        EXPECT_EQ(flags, runtime::Array1<bool>::FromVector(c.flagged, 1));
        EXPECT_EQ(decision, c.criterion);
        EXPECT_EQ(messages, c.told ? std::vector<QString>{QStringLiteral("No points exceeded specified threshold.")}
                                   : std::vector<QString>{});
    }
}

TEST_F(MapProductsTest, DataScreenRefusesAPooledItemAndAnItemWithoutSamples)
{
    long depth = 3, northing = 3, easting = 3;
    const DataPlotView view{false, 1, 1, true, false, false, &depth, &northing, &easting};
    double decision = -1;
    runtime::Array1<bool> flags{true, true};  // the marks of another item
    DevelopDataScreenMap(view, Samples(), {}, grid, Arrays(), DataScreen{true, 0, &decision, &flags}, report);
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(report.ErrorDescription(), PooledItemIsNotScreenedText());
    EXPECT_EQ(flags, (runtime::Array1<bool>{true, true}));
    EXPECT_TRUE(messages.empty());

    report.Reset();
    const MapSamples none{0, &eastings, &northings, &depths, &values, false};
    DevelopDataScreenMap(view, none, {}, grid, Arrays(), DataScreen{false, 3, &decision, &flags}, report);
    EXPECT_EQ(report.ErrorDescription(), "No data are available for completing the map.");
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(decision, -1);
}

TEST(MapProductMarkers, OnlyTheOutsideMarkerBecomesTheUnsetMarker)
{
    runtime::Array1<double> values{-999, -1E+20, 0, -998.5, 12, -999};
    NormaliseUnestimatedBlocks(values);
    EXPECT_EQ(values, (runtime::Array1<double>{Unset, Unset, 0, -998.5, 12, Unset}));
}

}  // namespace
