/*
 * Exercises the experimental variogram behind the correlation plots, first on four samples whose
 * gammas can be worked out by hand, then on sixty generated ones against stored exact numbers.
 * Parameters describe up to two directions; the plot routines fill tables that are read by lag,
 * direction (1 major, 2 minor) and slot. The success flag, the message and the location trail are
 * checked beside the numbers. The last two tests concern the counting away from the calling
 * thread: the caller has to keep pulsing meanwhile, and a fault raised there has to reach the
 * caller's report.
 */
#include "app/modelling/maps/modCorrelationPlots.h"
#include "app/modelling/modModellingMessages.h"
#include "platform/runtime/Progress.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

using namespace modCorrelationPlots;

namespace {

// East-west lags of one unit.
clsVariographyParameters EastWest()
{
    // This flag switches the direction on. Default parameters leave it off, and then nothing is
    // computed at all.
    clsVariographyParameters p;
    p.setMajorDirectionParameterized(true);
    // Three lags of length 1 with tolerance 0.5 are centred on 1, 2 and 3. Four samples one unit
    // apart fill them with 3, 2 and 1 pairs.
    p.setMajorDirectionLagNumber(3);
    p.setMajorDirectionLagLength(1);
    p.setMajorDirectionLagTolerance(.5);
    // The angle is an azimuth from north, so 90 points east, the one direction in which the
    // fixture's samples differ.
    p.setMajorDirectionHorizontalAngle(90);
    p.setMajorDirectionHorizontalAngleTolerance(22.5);
    p.setMajorDirectionHorizontalBandwidth(10);
    p.setMajorDirectionZAngle(0);
    p.setMajorDirectionZAngleTolerance(90);
    p.setMajorDirectionZBandwidth(10);
    return p;
}

// Four samples in a row with everything a plot needs. The message sink holds a pointer to this
// object, so a fixture has to stay where it was built. It is declared after the message list, so
// it is destroyed first and cannot write to a list that is gone.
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
    // Starts as true, so a plot that fails has to clear it itself.
    bool success = true;
    clsErrorReport report;

    // The count is passed apart from the arrays, so a smaller n uses only the first samples. Slot
    // 0 means the values themselves, not the indicators of a cut-off.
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
    // No polygons restrict the plot, so there is a flag for each of the four samples and they are
    // included.
    EXPECT_EQ(f.flags.UBound(), 4);
    EXPECT_TRUE(f.flags(4));
    ASSERT_EQ(f.tables.VariogramLagCount[1][0], 3);
    // Lag 1 holds the pairs (1,3), (3,2) and (2,4). Their squared differences 4 + 1 + 4 = 9 over 2
    // * 3 pairs give 1.5.
    EXPECT_DOUBLE_EQ(f.tables.VariogramValue(1, 1, 0), 1.5);
    EXPECT_TRUE(f.success);
}

TEST(CorrelationPlots, NoDirectionComputesNothingAndTooFewDataStop)
{
    PlotFixture f;
    // Leaving both directions off is not an error: the routine returns before it shows a status or
    // allocates the flags.
    f.parameters = clsVariographyParameters{};
    f.plot(4);
    EXPECT_EQ(f.report.ErrorID(), 0);
    EXPECT_TRUE(f.status.isEmpty());
    EXPECT_FALSE(f.flags.IsAllocated());
    EXPECT_EQ(f.tables.VariogramLagCount[1][0], 0);

    PlotFixture two;
    // The arrays still hold four samples; it is the count of 2 that falls short of the minimum.
    two.plot(2);
    EXPECT_EQ(two.report.ErrorID(), -1);
    EXPECT_EQ(two.report.ErrorDescription(),
              "Not enough data to perform variography. Need a minimum of 3 data points.");

    PlotFixture none;
    none.x = none.y = none.z = none.v = runtime::Array1<double>();
    none.plot(0);
    EXPECT_EQ(none.report.ErrorID(), -1);
    // A count of 0 is also below the minimum of 3, so this message requires the check for no data
    // to come first.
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
    // One element of 9 in each array stands for an earlier sample set, so that a replacement shows
    // in both size and content.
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
    // The array receives the measured value 3, not its indicator 1; the coding against the
    // threshold must not reach the caller's samples.
    EXPECT_EQ(vals(2), 3);
    EXPECT_EQ(ex(4), 3);
    EXPECT_EQ(supportingFlags.UBound(), 4);
    // Lag 1: pairs (0,1) (1,0) (0,1): gamma = 3 / (2 * 3) = 0.5; lag 2: (0,0) (1,1): 0.
    ASSERT_EQ(f.tables.VariogramLagCount[1][0], 3);
    EXPECT_DOUBLE_EQ(f.tables.VariogramValue(1, 1, 0), 0.5);
    // A gamma of 0 is a genuine result here, and the lag still counts among the three kept. Lag 3
    // has the single pair (0,1).
    EXPECT_DOUBLE_EQ(f.tables.VariogramValue(2, 1, 0), 0);
}

namespace {

// n samples over a square of 100 m from a fixed sequence: every sixth at the place of the one
// before, depths 0 to 9 m, values from 1 to about 32 with a few high ones.
struct VariedSamples {
    runtime::Array1<double> x, y, z, v;

    explicit VariedSamples(qint32 n) : x(1, n), y(1, n), z(1, n), v(1, n)
    {
        // A fixed start makes the data the same in every run. The sequence does not depend on n
        // either, so a larger set begins with the samples of a smaller one.
        std::uint32_t state = 2024;
        const auto next = [&state](std::uint32_t range) {
            // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The shift
            // drops the lowest bits, which repeat after short periods in a generator of this kind.
            state = state * 1664525u + 1013904223u;
            return double((state >> 8) % range);
        };
        for (qint32 i = 1; i <= n; ++i) {
            const bool repeat = i > 1 && i % 6 == 0;
            // A repeated place draws no new coordinates but still gets its own depth and value. In
            // two dimensions such a pair is at distance 0; in three its distance is the difference
            // in depth.
            x(i) = repeat ? x(i - 1) : next(10000) / 100;
            y(i) = repeat ? y(i - 1) : next(10000) / 100;
            z(i) = next(10);
            // The smallest value is 1, so the logarithmic case has a logarithm for every sample.
            // The largest is 1 + 0.37 * 30 + 20 = 32.1.
            v(i) = 1 + 0.37 * next(31) + (next(5) == 0 ? 20 : 0);
        }
    }
};

// One search direction, with lengths in the units of the coordinates and angles in degrees. The
// cases fill it by position, so changing the order of the fields would silently change their
// meaning.
struct Direction {
    qint32 lags;
    double length, tolerance, azimuth, azimuthTolerance, bandwidth, dip, dipTolerance, verticalBandwidth;
};

// Copies a direction into the major set and switches it on. The minor set has its own setters, so
// a field added to Direction has to be passed on in both functions.
void SetMajor(clsVariographyParameters& p, const Direction& d)
{
    p.setMajorDirectionParameterized(true);
    p.setMajorDirectionLagNumber(d.lags);
    p.setMajorDirectionLagLength(d.length);
    p.setMajorDirectionLagTolerance(d.tolerance);
    p.setMajorDirectionHorizontalAngle(d.azimuth);
    p.setMajorDirectionHorizontalAngleTolerance(d.azimuthTolerance);
    p.setMajorDirectionHorizontalBandwidth(d.bandwidth);
    p.setMajorDirectionZAngle(d.dip);
    p.setMajorDirectionZAngleTolerance(d.dipTolerance);
    p.setMajorDirectionZBandwidth(d.verticalBandwidth);
}

// Called only for cases that have a second direction; otherwise the minor set stays off and its
// table is expected to be empty.
void SetMinor(clsVariographyParameters& p, const Direction& d)
{
    p.setMinorDirectionParameterized(true);
    p.setMinorDirectionLagNumber(d.lags);
    p.setMinorDirectionLagLength(d.length);
    p.setMinorDirectionLagTolerance(d.tolerance);
    p.setMinorDirectionHorizontalAngle(d.azimuth);
    p.setMinorDirectionHorizontalAngleTolerance(d.azimuthTolerance);
    p.setMinorDirectionHorizontalBandwidth(d.bandwidth);
    p.setMinorDirectionZAngle(d.dip);
    p.setMinorDirectionZAngleTolerance(d.dipTolerance);
    p.setMinorDirectionZBandwidth(d.verticalBandwidth);
}

// One expected lag: mean distance of its pairs, gamma and number of pairs.
struct Lag {
    double distance, gamma;
    qint32 pairs;
};

// One setting of the plot with the lags it must produce. Slot 0 uses the values and a higher slot
// the indicators of that cut-off; an absent minor direction goes with an empty list of minor lags.
struct PinnedCase {
    const char* name;
    qint32 slot;
    double cutoff;
    bool logNormal, threeDimensional, keepUnpaired, keepZero;
    Direction major;
    std::optional<Direction> minor;
    std::vector<Lag> majorLags, minorLags;
};

} // namespace

// The lags of the correlation plot, bit for bit, on data of several directions, lag sets,
// slots and transforms.
TEST(CorrelationPlots, LagsOfVariedDataAreTheOnesPinned)
{
    // A limit of 1e6 is far wider than the 100 m square and so restricts nothing. The first lag
    // lies below the others, so 6 lags of 10 with tolerance 5 give up to 7: 0 to 5, 5 to 15 and so
    // on to 55 to 65. The dipping direction asks for 4 lags of 6 and could give 5, but keeps 4,
    // because no pair falls within 0 to 3.
    const std::vector<PinnedCase> cases{
        {"values, north and east", 0, 0, false, false, false, false, {6, 10, 5, 0, 22.5, 1e6, 0, 90, 1e6},
         Direction{5, 12, 6, 90, 22.5, 1e6, 0, 90, 1e6}, {
             {0x1.3f6097a929258p+1, 0x1.fc2c3c9eecbfap+2, 2},
             {0x1.5b4af82d666p+3, 0x1.e32e43fe5c91bp+5, 32},
             {0x1.44c278526881cp+4, 0x1.b857280d6daf1p+5, 51},
             {0x1.e58c4ed9c095p+4, 0x1.18a68f5c28f5ap+6, 40},
             {0x1.3e481c696d88p+5, 0x1.57845a4b467f1p+6, 72},
             {0x1.9321a2143eb8p+5, 0x1.b2ac292f9cca9p+5, 58},
             {0x1.de0f8830506dbp+5, 0x1.44d0075f6fd22p+6, 48}},
         {
             {0x1.a43bc065d797ap+0, 0x1.67c9e44fa0514p+4, 5},
             {0x1.af9abe905a1c2p+3, 0x1.f0976a5c0601cp+5, 36},
             {0x1.80f6f8156a7bap+4, 0x1.3ab40d7469cd2p+6, 66},
             {0x1.1d6eb35d95bd8p+5, 0x1.72bb40f66a54cp+5, 80},
             {0x1.802a93ae358e5p+5, 0x1.2fe926dc2820bp+6, 63},
             {0x1.dd14a4fc3039dp+5, 0x1.ab65ee7a05ec1p+5, 87}}},
        {"logarithms, north-east in a band", 0, 0, true, false, true, false, {8, 8, 4, 45, 45, 20, 0, 90, 1e6},
         std::nullopt, {
             {0x1.3f6097a929258p+1, 0x1.232d374bd9e9ap-3, 2},
             {0x1.24c1366874f46p+3, 0x1.876e1c0053a9bp-1, 27},
             {0x1.070ed7803144p+4, 0x1.a0c17fe5fa386p-1, 65},
             {0x1.7c6bde292f543p+4, 0x1.6a29e916ed849p-1, 74},
             {0x1.f59f68708367dp+4, 0x1.a9bc348fbdb48p-1, 56},
             {0x1.3ef7105733503p+5, 0x1.0a7eddb93b062p-1, 69},
             {0x1.83221a3858fe9p+5, 0x1.5dd90994108fcp-1, 52},
             {0x1.bf65d325d9336p+5, 0x1.a08d8d43b9ee8p-1, 55},
             {0x1.ff1ec7237bc2fp+5, 0x1.521abdddb64ebp-1, 52}},
         {}},
        {"indicator of a cut-off, every way and south-east", 3, 5, false, false, false, true,
         {5, 15, 7.5, 0, 90, 1e6, 0, 90, 1e6}, Direction{4, 20, 10, 135, 30, 1e6, 0, 90, 1e6}, {
             {0x1.34ab9acceef13p+2, 0x1.6666666666666p-3, 20},
             {0x1.029ba602a6679p+4, 0x1.c8a60dd67c8a6p-3, 222},
             {0x1.e47e7b92c020ap+4, 0x1.c065c393e032ep-3, 322},
             {0x1.65eb8a39d270ep+5, 0x1.ae3380c1e4bbdp-3, 338},
             {0x1.dc50edef4426dp+5, 0x1.bed61bed61bedp-3, 385},
             {0x1.2a0f8aa1a85d6p+6, 0x1.82d82d82d82d8p-3, 270}},
         {
             {0x1.168b686a2c86fp+3, 0x1.d1745d1745d17p-3, 11},
             {0x1.5ae143c5b5571p+4, 0x1.de6d1d60864b9p-3, 122},
             {0x1.407019aacd475p+5, 0x1.baa1dbaa1dbaap-3, 155},
             {0x1.d7f9019289455p+5, 0x1.c4a33f128cfc5p-3, 138},
             {0x1.3bf7ce836e283p+6, 0x1.069069069069p-2, 78}}},
        {"three dimensions, flat and dipping", 0, 0, false, true, false, false, {5, 10, 5, 0, 90, 1e6, 0, 10, 2},
         Direction{4, 6, 3, 30, 90, 1e6, 45, 30, 1e6}, {
             {0x1.1b3aedc36c793p+1, 0x1.2b25532617c1cp+6, 1},
             {0x1.6a4d2c0c2588bp+3, 0x1.94a5ab277f44bp+5, 42},
             {0x1.42c802e2fdc87p+4, 0x1.4488b2a512e03p+6, 83},
             {0x1.dab533e61b458p+4, 0x1.0cdb27fd69bdcp+6, 76},
             {0x1.3fc58f9e766b5p+5, 0x1.99da20cfa5488p+5, 95},
             {0x1.90dcefb8ffb01p+5, 0x1.01c328d42a334p+6, 103}},
         {
             {0x1.1357cd9ba1f75p+3, 0x1.11bdeecbfb15bp+8, 2},
             {0x1.6fad6fbe639a4p+3, 0x1.262c8b4395811p+6, 10},
             {0x1.070bd7ced0825p+4, 0x1.41e1d093d1f16p+6, 9},
             {0x1.76070ea952a94p+4, 0x1.b67809d495181p+5, 12}}},
    };
    const VariedSamples data(60);
    for (const PinnedCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsVariographyParameters parameters;
        SetMajor(parameters, c.major);
        if (c.minor)
            SetMinor(parameters, *c.minor);
        clsIndicatorCutoffs cutoffs;
        cutoffs.setNumberOfCutoffs(c.slot);
        // The cut-offs rise by 1 and end at the wanted one: slot 3 with cut-off 5 gives 3, 4 and
        // 5. Reading a neighbouring slot would therefore use another cut-off. For slot 0 the loop
        // does not run.
        for (qint32 k = 1; k <= c.slot; ++k)
            cutoffs.setCutoffValue(k, c.cutoff - c.slot + k);
        const modMapProducts::MapSamples samples{60, &data.x, &data.y, &data.z, &data.v, c.threeDimensional};
        const VariogramSettings settings{&parameters, false, c.threeDimensional, c.keepUnpaired, c.keepZero};
        modVariogram::VariogramResultTables tables;
        runtime::Array1<bool> flags;
        bool success = false;
        clsErrorReport report;
        DevelopCorrelationPlot({}, {}, samples, c.slot, clsGeospatialParameters{}, cutoffs, c.logNormal, flags,
                               settings, tables, success, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        // Both directions are checked in every case, so a direction that was not asked for must
        // have kept no lags.
        for (const auto& [direction, expected] :
             {std::pair{1, &c.majorLags}, std::pair{2, &c.minorLags}}) {
            const qint32 kept = tables.VariogramLagCount.at(direction).at(std::size_t(c.slot));
            ASSERT_EQ(kept, qint32(expected->size())) << "direction " << direction;
            for (qint32 p = 1; p <= kept; ++p) {
                const Lag& lag = (*expected)[std::size_t(p - 1)];
                // Compared with == on purpose; the expected numbers are hexadecimal so that no
                // digit is lost. Floating-point sums depend on the order of their terms, so even
                // counting the pairs in another order can change the last bits and fail here.
                EXPECT_EQ(tables.VariogramLagDistance(p, direction, c.slot), lag.distance) << "lag " << p;
                EXPECT_EQ(tables.VariogramValue(p, direction, c.slot), lag.gamma) << "lag " << p;
                EXPECT_EQ(tables.VariogramPairCount(p, direction, c.slot), lag.pairs) << "lag " << p;
            }
        }
    }
}

// The pairs are counted off the user-interface thread while it pulses: the clocks of the status
// bar tick while the plot is computed (the counting itself never pulses). The data grow until a
// computation lasts long enough for a pulse to be due.
TEST(CorrelationPlots, TheWindowsPulseWhileThePairsAreCounted)
{
    // The action refers to this counter, so the counter is declared first and outlives it.
    int ticks = 0;
    const runtime::ScopedPulseAction tick([&] { ++ticks; });
    // The counting itself never pulses: a pulse seen during the plot is the waiting of the
    // user-interface thread while the pairs are counted elsewhere.
    const runtime::ScopedPulseOnEveryClockReading everyReading;
    // 2000 samples make 2000 * 1999 / 2 = 1,999,000 pairs to go through, enough work for the
    // caller to be found waiting.
    const qint32 n = 2000;
    const VariedSamples data(n);
    clsVariographyParameters parameters;
    // A tolerance of 90 degrees to either side takes in pairs of every horizontal direction, so
    // only the distance decides which lag a pair falls in.
    SetMajor(parameters, {10, 10, 5, 0, 90, 1e6, 0, 90, 1e6});
    const modMapProducts::MapSamples samples{n, &data.x, &data.y, &data.z, &data.v, false};
    modVariogram::VariogramResultTables tables;
    runtime::Array1<bool> flags;
    bool success = true;
    clsErrorReport report;
    DevelopCorrelationPlot({}, {}, samples, 0, clsGeospatialParameters{}, clsIndicatorCutoffs{}, false, flags,
                           {&parameters, false, false, false, false}, tables, success, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    // Ten lags and the one below them: 0 to 5, then 5 to 15 and so on up to 95 to 105.
    EXPECT_EQ(tables.VariogramLagCount[1][0], 11);
    EXPECT_GT(ticks, 0);
}

// A fault of the counting comes back to the caller's trap as before: the routine's own
// message under the number of an invalid call, the tables as they were.
TEST(CorrelationPlots, AFaultOfTheCountingEndsOnTheTrail)
{
    PlotFixture f;
    // A lag length of 0 passes the checks on direction and number of samples, so the fault arises
    // in the counting and has to travel back to the caller.
    f.parameters.setMajorDirectionLagLength(0);
    f.plot(4);
    EXPECT_EQ(f.report.ErrorID(), 5);
    EXPECT_EQ(f.report.ErrorDescription(), "the lag length is not a positive number");
    EXPECT_EQ(f.report.ErrorLocation(), "\\DevelopCorrelationPlot");
    // The fixture set this to true, so the routine must have cleared it on its way out.
    EXPECT_FALSE(f.success);
    EXPECT_EQ(f.tables.VariogramLagCount[1][0], 0);
}
