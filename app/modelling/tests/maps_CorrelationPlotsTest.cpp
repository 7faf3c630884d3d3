#include "app/modelling/maps/modCorrelationPlots.h"
#include "app/modelling/modModellingMessages.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace modCorrelationPlots;

namespace {

// East-west lags of one unit.
clsVariographyParameters EastWest()
{
    clsVariographyParameters p;
    p.setMajorDirectionParameterized(true);
    p.setMajorDirectionLagNumber(3);
    p.setMajorDirectionLagLength(1);
    p.setMajorDirectionLagTolerance(.5);
    p.setMajorDirectionHorizontalAngle(90);
    p.setMajorDirectionHorizontalAngleTolerance(22.5);
    p.setMajorDirectionHorizontalBandwidth(10);
    p.setMajorDirectionZAngle(0);
    p.setMajorDirectionZAngleTolerance(90);
    p.setMajorDirectionZBandwidth(10);
    return p;
}

struct PlotFixture {
    PlotFixture() : sink([this](const QString& t) { messages << t; }) { tables.ReDimPreserve(4); }

    runtime::Array1<double> x{0, 1, 2, 3};
    runtime::Array1<double> y{0, 0, 0, 0};
    runtime::Array1<double> z{0, 0, 0, 0};
    runtime::Array1<double> v{1, 3, 2, 4};
    clsVariographyParameters parameters = EastWest();
    clsGeospatialParameters grid;
    clsIndicatorCutoffs cutoffs;
    modVariogram::VariogramResultTables tables;
    runtime::Array1<bool> flags;
    QStringList messages;
    QStringList status;
    modModellingMessages::ScopedMessageSink sink;
    bool success = true;
    clsErrorReport report;

    void plot(qint32 n)
    {
        const modMapProducts::MapSamples samples{n, &x, &y, &z, &v, false};
        VariogramSettings settings{&parameters, false, false, false, false};
        DevelopCorrelationPlot([this](int, const QString& t) { status << t; }, {}, samples, 0, grid, cutoffs, false,
                               flags, settings, tables, success, report);
    }
};

} // namespace

TEST(CorrelationPlots, ExperimentalVariogramOfTheSlotIntoTheTables)
{
    PlotFixture f;
    f.plot(4);
    ASSERT_EQ(f.report.ErrorID(), 0) << f.report.MessageText().toStdString();
    EXPECT_EQ(f.report.ErrorLocation(), "\\DevelopCorrelationPlot");
    EXPECT_EQ(f.status, QStringList{"Calculating . . ."});
    EXPECT_EQ(f.flags.UBound(), 4);
    EXPECT_TRUE(f.flags(4));
    ASSERT_EQ(f.tables.VariogramLagCount[1][0], 3);
    EXPECT_DOUBLE_EQ(f.tables.VariogramValue(1, 1, 0), 1.5);
    EXPECT_TRUE(f.success);
}

TEST(CorrelationPlots, NoDirectionComputesNothingAndTooFewDataStop)
{
    PlotFixture f;
    f.parameters = clsVariographyParameters{};
    f.plot(4);
    EXPECT_EQ(f.report.ErrorID(), 0);
    EXPECT_TRUE(f.status.isEmpty());
    EXPECT_FALSE(f.flags.IsAllocated());
    EXPECT_EQ(f.tables.VariogramLagCount[1][0], 0);

    PlotFixture two;
    two.plot(2);
    EXPECT_EQ(two.report.ErrorID(), -1);
    EXPECT_EQ(two.report.ErrorDescription(),
              "Not enough data to perform variography. Need a minimum of 3 data points.");

    PlotFixture none;
    none.x = none.y = none.z = none.v = runtime::Array1<double>();
    none.plot(0);
    EXPECT_EQ(none.report.ErrorID(), -1);
    EXPECT_EQ(none.report.ErrorDescription(), "No data are available for completing the map.");
}

TEST(CorrelationPlots, ProfessionalJudgementPlotOfIndicatorsOfTheSupportingSamples)
{
    PlotFixture f;
    SupportingSamples hard;
    hard.Count = 4;
    hard.Eastings = runtime::Array1<double>{0, 1, 2, 3};
    hard.Northings = runtime::Array1<double>{0, 0, 0, 0};
    hard.Depths = runtime::Array1<double>{0, 0, 0, 0};
    hard.Values = runtime::Array1<double>{1, 3, 2, 4};
    runtime::Array1<double> ex{9}, ny{9}, dz{9}, vals{9};
    runtime::Array1<bool> supportingFlags;
    VariogramSettings settings{&f.parameters, false, false, false, true};
    // A value equal to the threshold is not an exceedance: indicators 0, 1, 0, 1.
    DevelopBayesianCorrelationPlot({}, [&] { return hard; }, {}, settings, 2.0, {&ex, &ny, &dz, &vals},
                                   supportingFlags, f.tables, f.success, f.report);
    ASSERT_EQ(f.report.ErrorID(), 0) << f.report.MessageText().toStdString();
    EXPECT_EQ(f.report.ErrorLocation(), "\\DevelopBayesianCorrelationPlot");
    // The sample arrays now hold the supporting samples.
    ASSERT_EQ(vals.UBound(), 4);
    EXPECT_EQ(vals(2), 3);
    EXPECT_EQ(ex(4), 3);
    EXPECT_EQ(supportingFlags.UBound(), 4);
    // Lag 1: pairs (0,1) (1,0) (0,1): gamma = 3 / (2 * 3) = 0.5; lag 2: (0,0) (1,1): 0.
    ASSERT_EQ(f.tables.VariogramLagCount[1][0], 3);
    EXPECT_DOUBLE_EQ(f.tables.VariogramValue(1, 1, 0), 0.5);
    EXPECT_DOUBLE_EQ(f.tables.VariogramValue(2, 1, 0), 0);
}
