/*
 * Runs the grid interpolation schemes and the variogram on small or seeded sample sets and checks
 * estimates, variances, error numbers, error trails and messages. Most tests hand a grid, a block
 * mask, models, cutoffs and samples to ProduceRawContourMap; the others call one scheme's own
 * method to reach a failure or a tile layout directly. The schemes exchange data through files
 * with fixed names in the work folder, so a test that needs a file missing, stale or malformed
 * removes or writes it just before the call. Messages pile up between runs and are cleared
 * wherever a test counts or compares the whole list.
 */
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/interpolation/modInterpolationIndicatorKriging.h"
#include "app/modelling/interpolation/modInterpolationInverseDistance.h"
#include "app/modelling/interpolation/OutputFileReader.h"
#include "app/modelling/interpolation/modInterpolationNeighbors.h"
#include "app/modelling/interpolation/modInterpolationOrdinaryKriging.h"
#include "app/modelling/interpolation/modInterpolationPostIK.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/interpolation/modVariogram.h"
#include "app/modelling/tests/drivers_TestSupport.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <random>

using namespace driverstest;

namespace {

// Five samples at block centres of a 10 x 10 grid of 10 m blocks from the origin.
struct SmallWorkspace {
    // The four arrays are parallel, sample i sitting at index i from 1. The lowest value, 1, is at
    // (5, 5) and the highest, 6, at (45, 45); the indicator kriging test compares those two
    // blocks.
    runtime::Array1<double> values = Values({1, 3, 6, 2, 4});
    runtime::Array1<double> eastings = Values({5, 25, 45, 15, 35});
    runtime::Array1<double> northings = Values({5, 15, 45, 35, 25});
    // Stays empty: the workspace describes flat data, without depths.
    runtime::Array1<double> depths;
    colBasicCorrelationModels models;
    clsIndicatorCutoffs cutoffs;

    SmallWorkspace()
    {
        // Equal major and minor ranges make the model the same in every direction, so the angle of
        // 0 has no influence until a test sets unequal ranges.
        auto setModel = [](clsBasicCorrelationModel& m, double contribution) {
            m.setNugget(0);
            auto& s = m.FirstModel();
            s.setStructureId(1);
            s.setMajorRange(50);
            s.setMinorRange(50);
            s.setContribution(contribution);
            s.setHorizontalAngle(0);
        };
        // Items count from 1 while slots count from 0. Ordinary kriging finds its model by the key
        // "OK", so a test that renames this key makes that scheme fail.
        setModel(*models.Item(1), 1);  // slot 0, key "OK"
        cutoffs.setNumberOfCutoffs(2);
        cutoffs.setCutoffValue(1, 2);
        cutoffs.setCutoffValue(2, 4);
        setModel(*models.Item(2), .25);
        // The keys of items 2 and 3 come from the same numbers as the two cutoffs, 2 and 4. Change
        // a cutoff and its model's key together, or the two no longer match.
        models.Item(2)->setlsCutoffKey(modModeling::CutoffKey(2));
        setModel(*models.Item(3), .25);
        models.Item(3)->setlsCutoffKey(modModeling::CutoffKey(4));
    }

    // Built from the arrays as they stand at each call, so a test that first changes a value, such
    // as w.values(2), hands over the changed sample.
    SampleSet samples() const { return {values, eastings, northings, depths, false, {}}; }

    // Number of the block holding a point, from 1, with x running fastest. (25, 15) gives 2 + 1 +
    // 10 * 1 = 13 and (45, 45) gives 45. It holds just for ten columns of 10 m blocks; on a wider
    // grid the index has to be worked out with that grid's column count.
    static qint64 NodeAt(double x, double y) { return qint64(std::floor(x / 10)) + 1 + 10 * qint64(std::floor(y / 10)); }
};

// Scheme numbers used below: 1 nearest neighbour, 2 inverse distance, 3 ordinary kriging, 4
// indicator kriging, 5 natural neighbour. The 30 m search leaves the far corner out of reach:
// block 100 is centred at (95, 95), about 70.7 m from the closest sample at (45, 45).
clsGeospatialParameters SearchGrid(qint32 scheme)
{
    clsGeospatialParameters g = Grid(10, 10, 0, 0, 10, scheme);
    g.setSearchRadiusAlongMajorAxis(30);
    g.setSearchRadiusAlongMinorAxis(30);
    return g;
}

// What a test keeps of a run once its workspace is gone. The variances may be unallocated, which
// Digest allows for.
struct RunResult {
    runtime::Array1<double> estimates;
    runtime::Array1<double> variances;
    bool success = false;
    clsErrorReport report;
};

// Each call builds a new workspace and report, so changes to models or samples do not carry over;
// files in the work folder and collected messages do. Option and parameter matter to scheme 4: the
// indicator test takes 1 and 1 for estimates in the units of the data, 2 and 3 for probabilities
// about the value 3.
RunResult RunScheme(qint32 scheme, const runtime::Array1<bool>& included, bool logNormal = false, qint32 option = 1,
              double parameter = 1)
{
    SmallWorkspace w;
    RunResult r;
    GridRunResult run;
    modInterpolationDispatch::ProduceRawContourMap(SearchGrid(scheme), included, w.models, w.cutoffs, logNormal, option,
                                                   parameter, true, true, w.samples(), run, r.report);
    r.estimates = std::move(run.Estimates);
    r.variances = std::move(run.Variances);
    r.success = run.Success;
    return r;
}

// Adds nothing to DriversTest; the name of its own puts these tests in a separate suite.
class EndToEndTest : public DriversTest {};

TEST_F(EndToEndTest, ExactSchemesReproduceTheDataAndLeaveFarBlocksUnestimated)
{
    SmallWorkspace w;
    struct Case {
        qint32 scheme;
        bool logNormal;
        // Whether block 100, beyond the search radius, stays Unset. It also sets the number of
        // messages expected: one when blocks are left unestimated, none when the map is full.
        bool farBlockUnestimated;
    };
    // Scheme 1 is expected to fill even the far block. Scheme 4 is not listed, since its own test
    // holds its estimates to bounds and not to the sample values. Scheme 3 runs twice, so that the
    // log-normal transform and its way back must also return the data.
    for (const Case& c : std::vector<Case>{{1, false, false}, {2, false, true}, {3, false, true}, {3, true, true},
                                           {5, false, true}}) {
        // Without this, the messages of earlier cases would add to the count checked at the end of
        // this one.
        messages.clear();
        RunResult r = RunScheme(c.scheme, AllIncluded(100), c.logNormal);
        ASSERT_EQ(r.report.ErrorID(), 0) << c.scheme << " " << r.report.MessageText().toStdString();
        EXPECT_TRUE(r.success);
        ASSERT_EQ(r.estimates.UBound(), 100);
        for (long i = 1; i <= 5; ++i)
            EXPECT_NEAR(r.estimates(SmallWorkspace::NodeAt(w.eastings(i), w.northings(i))), w.values(i), 1e-9)
                << "scheme " << c.scheme << " sample " << i;
        const double far = r.estimates(100);
        EXPECT_EQ(far == Unset, c.farBlockUnestimated) << c.scheme;
        EXPECT_EQ(messages.size(), c.farBlockUnestimated ? 1u : 0u) << c.scheme;
        // At the sample in (25, 15) kriging leaves no uncertainty, so the variance is exactly 0.
        // The block at (35, 5) has no sample of its own but has some within 30 m, so it is
        // estimated with a positive variance.
        if (c.scheme == 3) {
            EXPECT_EQ(r.variances(SmallWorkspace::NodeAt(25, 15)), 0);
            EXPECT_GT(r.variances(SmallWorkspace::NodeAt(35, 5)), 0);
        }
    }
}

// A value whose square lies beyond the largest number (the largest number itself, as its
// 15-digit text reads, or a little above the root of it) stops every scheme before it runs,
// naming the sample as too large: never as "not a number", never by a work file's name.
TEST_F(EndToEndTest, AValueTooLargeToSquareIsNamedAsTooLargeByEveryScheme)
{
    // The root of the largest double is about 1.3408E+154, so 1.4E+154 squared is about 1.96E+308
    // and overflows. The negative sign shows that the magnitude decides, not the value itself.
    for (const double large : {std::numeric_limits<double>::max(), -1.4E+154}) {
        for (qint32 scheme = 1; scheme <= 5; ++scheme) {
            SmallWorkspace w;
            // Sample 2 lies at (25, 15), the place the expected text names.
            w.values(2) = large;
            GridRunResult run;
            clsErrorReport report;
            modInterpolationDispatch::ProduceRawContourMap(SearchGrid(scheme), AllIncluded(100), w.models, w.cutoffs,
                                                           false, 1, 1, true, true, w.samples(), run, report);
            const QString text = report.MessageText();
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(run.Success) << scheme;
            EXPECT_EQ(report.ErrorID(), -1);
            // The number is worded by the same NumberToText as the program uses, so the check does
            // not fix its digits. Comparing the start alone leaves the rest of the sentence free.
            EXPECT_TRUE(report.ErrorDescription().startsWith(
                QStringLiteral("The sample at 25, 15 has the value %1, which is too large to estimate from")
                    .arg(runtime::NumberToText(large))));
            EXPECT_FALSE(text.contains(QStringLiteral("not a number")));
            EXPECT_FALSE(text.contains(QStringLiteral(".dat")));
        }
    }
}

TEST_F(EndToEndTest, IndicatorKrigingGivesEstimatesAndProbabilities)
{
    SmallWorkspace w;
    // Option 1 gives estimates in data units. They need not equal the samples, so they are held to
    // the data's range, 1 to 6, and to the right order between the low and the high block.
    RunResult mean = RunScheme(4, AllIncluded(100), false, 1, 1);
    ASSERT_EQ(mean.report.ErrorID(), 0) << mean.report.MessageText().toStdString();
    EXPECT_TRUE(mean.success);
    EXPECT_EQ(mean.estimates(100), Unset);
    const double atLow = mean.estimates(SmallWorkspace::NodeAt(5, 5));
    const double atHigh = mean.estimates(SmallWorkspace::NodeAt(45, 45));
    EXPECT_GE(atLow, 1);
    EXPECT_LE(atHigh, 6);
    EXPECT_LT(atLow, atHigh);
    EXPECT_TRUE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("ik3d11.out"))));

    // The threshold 3 lies between the cutoffs 2 and 4. The result must be larger at the datum 6
    // than at the datum 1, so it is the probability of lying above the threshold.
    RunResult probability = RunScheme(4, AllIncluded(100), false, 2, 3);
    ASSERT_EQ(probability.report.ErrorID(), 0);
    // Blocks out of reach carry the Unset marker instead of a probability and are passed over.
    for (long i = 1; i <= 100; ++i)
        if (probability.estimates(i) != Unset) {
            EXPECT_TRUE(probability.estimates(i) >= 0 && probability.estimates(i) <= 1) << i;
        }
    EXPECT_LT(probability.estimates(SmallWorkspace::NodeAt(5, 5)), probability.estimates(SmallWorkspace::NodeAt(45, 45)));
}

// The bits of every estimate and variance of a run, in block order (FNV-1a).
quint64 Digest(const RunResult& r)
{
    quint64 digest = 14695981039346656037ull;
    // An array that was never allocated adds nothing, so a scheme without variances is digested by
    // its estimates alone.
    for (const runtime::Array1<double>* values : {&r.estimates, &r.variances})
        for (long i = 1; values->IsAllocated() && i <= values->UBound(); ++i) {
            quint64 bits = 0;
            // Comparing bits and not values makes the digest change with the last rounding digit,
            // and even between 0 and -0.
            std::memcpy(&bits, &(*values)(i), sizeof bits);
            // Bytes are taken from the lowest up by shifting, so the digest does not depend on the
            // byte order of the machine.
            for (int b = 0; b < 8; ++b) {
                digest ^= (bits >> (8 * b)) & 0xffu;
                digest *= 1099511628211ull;
            }
        }
    return digest;
}

// A map of four tiles (95 x 93 blocks: two full tiles each way and their remainders), its
// data spread beyond the grid on every side, some sampled twice, some at block centres;
// each scheme that runs tile by tile gives the estimates it has always given, on the data
// and again after one sample's value changed.
TEST_F(EndToEndTest, AMapOfManyTilesKeepsItsEstimates)
{
    // The pinned digests below belong to this exact data: a different seed, range or order of
    // draws gives other samples and so other digests.
    std::mt19937 random(19);
    std::uniform_real_distribution<double> place(-12.0, 107.0);
    std::lognormal_distribution<double> value(1.0, 0.8);
    std::vector<double> e, n, v;
    for (int i = 0; i < 1500; ++i) {
        // Every 25th sample repeats the place of the one seven before it: i = 24 takes the
        // coordinates of sample 17. The first repeat comes at 24, so i - 7 is never negative.
        // Where both flags hold, as at i = 99, the repeat wins and no coordinate is drawn.
        const bool again = i % 25 == 24, centre = i % 9 == 0;
        const auto coordinate = [&](const std::vector<double>& before) {
            if (again)
                return before[std::size_t(i - 7)];
            // Blocks are 1 m wide here, so a floor plus 0.5 is a block centre; the other places
            // are rounded to the centimetre.
            return centre ? std::floor(place(random)) + 0.5 : std::round(place(random) * 100) / 100;
        };
        e.push_back(coordinate(e));
        n.push_back(coordinate(n));
        // Drawn for repeated places too, so two samples at one place can disagree in value.
        v.push_back(std::round(value(random) * 1000) / 1000);
    }
    SmallWorkspace w;
    colBasicCorrelationModels& models = w.models;
    // Only the "OK" model is given a nugget, unequal ranges and an angle; the two indicator models
    // keep the workspace's settings.
    models.Item(1)->setNugget(0.2);
    models.Item(1)->FirstModel().setMajorRange(8);
    models.Item(1)->FirstModel().setMinorRange(5);
    models.Item(1)->FirstModel().setHorizontalAngle(30);
    // Inverse distance takes the sines of its search angles to single precision, which an
    // optimising build may skip where it computes a sine and a cosine together: its search
    // keeps the north, so that the pin holds in every build.
    const struct {
        const char* name;
        qint32 scheme;
        double searchAzimuth;
        // The first digest is for the data as drawn, the second for the data with one value
        // raised. An intended change in a scheme's results needs both replaced; a failing check
        // prints the new digest in hexadecimal.
        quint64 digest, changedDigest;
    } cases[] = {
        {"inverse distance", clsGeospatialParameters::InverseDistance, 0, 0x30703675e6746cb1, 0x8d33f21f5f412b5a},
        {"ordinary kriging", clsGeospatialParameters::OrdinaryKriging, 30, 0x4b84bd9656617775, 0x054504ae1d81bd13},
        {"indicator kriging", clsGeospatialParameters::IndicatorKriging, 30, 0x0050eccea0f9ebb5, 0x6629ef99939f6200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsGeospatialParameters grid = Grid(95, 93, 0, 0, 1, c.scheme);
        grid.setSearchRadiusAlongMajorAxis(6);
        grid.setSearchRadiusAlongMinorAxis(4);
        grid.setMajorAxisHorizontalSearchAngle(c.searchAzimuth);
        grid.setMaximumData(12);
        // Inverse distance alone runs with a non-zero octant setting; both kriging schemes get 0.
        grid.setOctant(c.scheme == clsGeospatialParameters::InverseDistance ? 3 : 0);
        // The changed run follows the unchanged one over the same places and in the same work
        // folder. Anything wrongly kept from the first run would pull the second away from its own
        // digest.
        for (const bool changed : {false, true}) {
            std::vector<double> values = v;
            // Works on a copy, so the next scheme starts again from the values as drawn.
            if (changed)
                values[700] *= 10;
            const SampleSet samples{runtime::Array1<double>::FromVector(values), runtime::Array1<double>::FromVector(e),
                                    runtime::Array1<double>::FromVector(n), {}, false, {}};
            RunResult r;
            GridRunResult run;
            modInterpolationDispatch::ProduceRawContourMap(grid, AllIncluded(95 * 93), models, w.cutoffs, false, 1, 1,
                                                           true, false, samples, run, r.report);
            ASSERT_EQ(r.report.ErrorID(), 0) << r.report.MessageText().toStdString();
            r.estimates = std::move(run.Estimates);
            r.variances = std::move(run.Variances);
            EXPECT_EQ(Digest(r), changed ? c.changedDigest : c.digest) << std::hex << Digest(r);
        }
    }
}

// On the application's thread each tile's kriging results are stored while the next tile is
// kriged: the map is the same to the bit, and a tile whose results cannot be stored (a log-normal
// back-transform beyond the range of a double, here in the first tile of four) stops the map with
// the same fault on the same trail as when every tile was stored before the next began.
TEST_F(EndToEndTest, TilesStoredWhileTheNextIsKrigedGiveTheSameMapAndTheSameFault)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<double> place(0.0, 95.0);
    std::lognormal_distribution<double> value(1.0, 0.8);
    std::vector<double> e, n, v;
    for (int i = 0; i < 600; ++i) {
        e.push_back(std::round(place(random) * 100) / 100);
        n.push_back(std::round(place(random) * 100) / 100);
        v.push_back(std::round(value(random) * 1000) / 1000);
    }
    SmallWorkspace w;
    w.models.Item(1)->setNugget(0.2);
    w.models.Item(1)->FirstModel().setMajorRange(8);
    w.models.Item(1)->FirstModel().setMinorRange(8);
    clsGeospatialParameters grid = Grid(95, 93, 0, 0, 1, clsGeospatialParameters::OrdinaryKriging);
    grid.setSearchRadiusAlongMajorAxis(6);
    grid.setSearchRadiusAlongMinorAxis(6);
    grid.setMaximumData(12);
    // The digest stays 0 when the run reports an error, since the map is then incomplete; such
    // runs are compared by number, trail and description.
    struct Outcome {
        quint64 digest = 0;
        qint32 error = 0;
        QString location, description;
    };
    const auto run = [&](const std::vector<double>& values, bool logNormal) {
        const SampleSet samples{runtime::Array1<double>::FromVector(values), runtime::Array1<double>::FromVector(e),
                                runtime::Array1<double>::FromVector(n), {}, false, {}};
        RunResult r;
        GridRunResult result;
        // Starting from a location of its own shows that the trail is appended to the caller's and
        // not put in its place.
        r.report.setErrorLocation(QStringLiteral("\\Map"));
        modInterpolationDispatch::ProduceRawContourMap(grid, AllIncluded(95 * 93), w.models, w.cutoffs, logNormal, 1,
                                                       1, true, false, samples, result, r.report);
        r.estimates = std::move(result.Estimates);
        r.variances = std::move(result.Variances);
        return Outcome{r.report.ErrorID() == 0 ? Digest(r) : 0, r.report.ErrorID(), r.report.ErrorLocation(),
                       r.report.ErrorDescription()};
    };
    std::vector<double> overflowing = v;
    // 1.3E+154 squared is about 1.69E+308, still a double, so these samples pass the check for
    // values too large to square. The fault then arises later, in the log-normal back-transform.
    // The corner below 30 in both directions lies in the first tile, so three more tiles would
    // follow.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (e[i] < 30 && n[i] < 30)
            overflowing[i] = 1.3e154;
    std::vector<Outcome> alone, beside;
    // Three runs in a fixed order: plain, log-normal, and log-normal with the overflow. The checks
    // below pair the outcomes by this position.
    const auto runAll = [&](std::vector<Outcome>& outcomes) {
        outcomes.push_back(run(v, false));
        outcomes.push_back(run(v, true));
        outcomes.push_back(run(overflowing, true));
    };
    // On the application's thread the tiles are stored beside; on another, one after another.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    runAll(beside);
    // Joined at once, because both sets of runs share the workspace, the grid and the work files,
    // and the outcomes are read right after.
    std::thread([&] { runAll(alone); }).join();
    for (std::size_t k = 0; k < alone.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(beside[k].digest, alone[k].digest);
        EXPECT_EQ(beside[k].error, alone[k].error);
        EXPECT_EQ(beside[k].location, alone[k].location);
        EXPECT_EQ(beside[k].description, alone[k].description);
    }
    // A failed run has digest 0, so two runs failing alike would pass the comparison above. These
    // two checks make sure that real maps were compared.
    EXPECT_NE(alone[0].digest, 0u);
    EXPECT_NE(alone[1].digest, 0u);
    // The overflow is raised as error 6, and the trail ends at the step that kriges and stores a
    // tile, without naming which tile it was.
    EXPECT_EQ(alone[2].error, 6);
    EXPECT_EQ(alone[2].location.toStdString(),
              "\\Map\\ProduceRawContourMap\\OrdinaryKrigingMethod\\CalculateOrdinaryKrigingValues");
}

// Tile k's results are still being stored when tile k + 1 fails, by its parameter file (no
// model) or by its run (no data file): the map reports tile k's fault, here its results file
// ending too soon, on tile k + 1's trail, as when every tile was stored before the next began;
// with tile k stored, tile k + 1's own fault is the one reported.
TEST_F(EndToEndTest, AStoringFaultOfOneTileComesBeforeTheNextTilesOwnFault)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);  // storing beside happens on the application's thread
    SmallWorkspace w;
    const clsGeospatialParameters grid = SearchGrid(clsGeospatialParameters::OrdinaryKriging);
    // The two halves of the 10 x 10 grid, 10 x 5 blocks each; the second begins 5 rows of 10 m, so
    // 50 m, further north.
    const modInterpolationTiles::GridTile first{1, 1, 10, 5, 1, 0, 0, 0}, second{2, 1, 10, 5, 1, 0, 50, 0};
    const QString trail = QStringLiteral("\\Map\\CalculateOrdinaryKrigingValues");
    struct Case {
        const char* what;
        // False hands over a null model, which stops the second tile while its parameter file is
        // written, before its run could miss the data file.
        bool model;
        qint32 ownFault;
        QString ownLocation;
    };
    const Case cases[] = {
        {"its parameter file", false, RuntimeFault::ObjectNotSet,
         trail + QStringLiteral("\\WriteOrdinaryKrigingParametersToFile")},
        {"its run", true, RuntimeFault::FileNotFound, trail},
    };
    for (const Case& c : cases) {
        for (const bool firstStoringFails : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (firstStoringFails ? ", the tile before unstored" : ""));
            // With a model present, the missing samples file is what makes the second tile's run
            // fail.
            QFile::remove(modWorkFolder::WorkFile(QStringLiteral("temp.dat")));
            // Sized for the whole map, as a tile's results go to their places in it. Both are
            // declared before the work that refers to them and so outlive it.
            runtime::Array1<double> estimates(1, 100), variances(1, 100);
            runtime::WorkBeside storing;
            storing.Start([&] {
                if (!firstStoringFails)
                    return;
                // An empty results file ends before the first line can be read, which gives the
                // fault expected for the first tile.
                OutputFileReader file = OutputFileReader::OfText(QByteArray());
                modInterpolationOrdinaryKriging::StoreOrdinaryKrigingResults(file, first, grid, false, estimates,
                                                                             variances);
            });
            clsErrorReport report;
            report.setErrorLocation(QStringLiteral("\\Map"));
            // The pending work is handed in so that the second tile's call can take up the first
            // tile's fault before reporting its own.
            modInterpolationOrdinaryKriging::CalculateOrdinaryKrigingValues(
                false, second, grid, c.model ? w.models.Item(1).get() : nullptr, false, 0, estimates, variances,
                report, &storing);
            if (firstStoringFails) {
                EXPECT_EQ(report.ErrorID(), RuntimeFault::InputPastEndOfFile);
                EXPECT_EQ(report.ErrorDescription().toStdString(),
                          RuntimeFault::StandardDescription(RuntimeFault::InputPastEndOfFile).toStdString());
                // The trail stops at the second tile's call. Even where the parameter file would
                // have failed, its step is not appended, because the fault reported is not the one
                // from that step.
                EXPECT_EQ(report.ErrorLocation().toStdString(), trail.toStdString());
            } else {
                EXPECT_EQ(report.ErrorID(), c.ownFault);
                EXPECT_EQ(report.ErrorLocation().toStdString(), c.ownLocation.toStdString());
            }
        }
    }
}

TEST_F(EndToEndTest, IndicatorKrigingRefusesNinetyLayers)
{
    SmallWorkspace w;
    clsGeospatialParameters g = SearchGrid(4);
    // 95 layers of 100 blocks make the 9500 flags of the mask.
    g.setNumberOfZ(95);
    GridRunResult run;
    // Set beforehand, so that the final check proves the method itself turns it off.
    run.Success = true;
    const bool& success = run.Success;
    qint32 tileSize = 0, remX = 0, remY = 0, tilesX = 0, tilesY = 0;
    clsErrorReport report;
    modInterpolationIndicatorKriging::IndicatorKrigingMethod(g, AllIncluded(9500), w.models, w.cutoffs, 1, 1, true,
                                                             true, w.samples(), run, tileSize, remX, remY, tilesX,
                                                             tilesY, report);
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("Number of Z exceed superblock limit. Terminating."));
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("NA"));
    EXPECT_FALSE(success);
    // The refusal comes before the parameter file is written, so none is left behind.
    EXPECT_FALSE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("ik3d.par"))));
}

TEST_F(EndToEndTest, TheBlockMaskDecidesWhatIsCounted)
{
    // Only far blocks included: nothing estimable is a failure, not a success.
    runtime::Array1<bool> farOnly(1, 100);
    // Blocks 99 and 100 are centred at (85, 95) and (95, 95), about 64 and 70.7 m from the nearest
    // sample, both beyond the 30 m search.
    farOnly(100) = farOnly(99) = true;
    // Scheme 1 is left out because it estimates far blocks as well.
    for (qint32 scheme : {2, 3, 4, 5}) {
        messages.clear();
        RunResult r = RunScheme(scheme, farOnly);
        // Finding nothing to estimate is not an error: the report stays at 0, and the outcome
        // shows in the success flag and the message.
        EXPECT_EQ(r.report.ErrorID(), 0) << scheme;
        EXPECT_FALSE(r.success) << scheme;
        EXPECT_EQ(messages, std::vector<QString>{QStringLiteral(
                                "None of the estimates where possible.  Check the parameters and try again.")})
            << scheme;
    }
    // Only blocks near the data included: no message, success.
    messages.clear();
    runtime::Array1<bool> nearOnly(1, 100);
    // Blocks 1 and 45 each hold a sample, so every block that counts has an estimate.
    nearOnly(1) = nearOnly(SmallWorkspace::NodeAt(45, 45)) = true;
    RunResult r = RunScheme(2, nearOnly);
    EXPECT_TRUE(r.success);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(r.estimates(100), Unset);  // every block is estimated whatever its flag
}

TEST_F(EndToEndTest, DispatchFailuresAndUnknownSchemes)
{
    SmallWorkspace w;
    GridRunResult run;
    // A marker that must survive: scheme 0 matches no method, so the call leaves the estimates and
    // the trail as they were and reads as a success.
    run.Estimates = Values({7});
    const runtime::Array1<double>& estimates = run.Estimates;
    const bool& success = run.Success;
    clsErrorReport report;
    report.setErrorLocation(QStringLiteral("\\Map"));
    clsGeospatialParameters g = SearchGrid(0);
    modInterpolationDispatch::ProduceRawContourMap(g, AllIncluded(100), w.models, w.cutoffs, false, 1, 1, true, true,
                                                   w.samples(), run, report);
    EXPECT_TRUE(success);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\Map"));
    EXPECT_EQ(estimates, Values({7}));

    // Ordinary kriging without a model keyed "OK".
    w.models.Item(1)->setlsCutoffKey(QStringLiteral("-1E+20"));
    // The same run and report are used again, so the success flag has to change from true to false
    // in this call.
    g.setChosenInterpolationScheme(3);
    modInterpolationDispatch::ProduceRawContourMap(g, AllIncluded(100), w.models, w.cutoffs, false, 1, 1, true, true,
                                                   w.samples(), run, report);
    EXPECT_FALSE(success);
    // The fault of an object that is not set, raised while the parameter file is being written for
    // the missing model.
    EXPECT_EQ(report.ErrorID(), 91);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\Map\\ProduceRawContourMap\\OrdinaryKrigingMethod\\"
                                                     "CalculateOrdinaryKrigingValues\\WriteOrdinaryKrigingParametersToFile"));
}

TEST_F(EndToEndTest, NaturalNeighborNeverReadsAStaleResult)
{
    SmallWorkspace w;
    clsGeospatialParameters g = SearchGrid(5);
    // A results file left over from an earlier run. If it were read, the failed run would look
    // like a finished one.
    WriteWorkFile(QStringLiteral("natn.out"), QByteArray("h\nh\nh\nh\nh\nh\n") + QByteArray(100 * 2, '1'));
    // The method reads the samples from this file and does not write it itself, so removing it
    // makes the run fail with 53, file not found.
    QFile::remove(modWorkFolder::WorkFile(QStringLiteral("temp.dat")));
    GridRunResult run;
    run.Success = true;
    const bool& success = run.Success;
    clsErrorReport report;
    modInterpolationNeighbors::NaturalNeighborMethod(g, AllIncluded(100), false, true, w.samples(), run, report);
    EXPECT_EQ(report.ErrorID(), 53);
    EXPECT_FALSE(success);
    // The old results must be gone even though the run produced none.
    EXPECT_FALSE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("natn.out"))));

    // Two layers of 100 blocks need a mask of 200. This scheme handles a single layer, so it
    // refuses with a wording of its own instead of a file fault.
    g.setNumberOfZ(2);
    clsErrorReport layers;
    modInterpolationNeighbors::NaturalNeighborMethod(g, AllIncluded(200), true, true, w.samples(), run, layers);
    EXPECT_EQ(layers.ErrorID(), -1);
    EXPECT_EQ(layers.ErrorDescription(), modInterpolationNeighbors::SingleLayerOnlyText());
    EXPECT_FALSE(success);
}

TEST_F(EndToEndTest, NearestNeighborFailuresAreWordedByStep)
{
    SmallWorkspace w;
    clsGeospatialParameters g = SearchGrid(1);
    GridRunResult run;
    run.Success = true;
    const bool& success = run.Success;
    clsErrorReport report;
    report.setErrorLocation(QStringLiteral("\\Map"));
    // As with natural neighbour, the method expects the samples file to be there already.
    QFile::remove(modWorkFolder::WorkFile(QStringLiteral("temp.dat")));
    modInterpolationNeighbors::NearestNeighborMethod(g, AllIncluded(100), false, true, w.samples(), run, report);
    EXPECT_FALSE(success);
    EXPECT_EQ(report.ErrorID(), 53);
    // The extra last step on the trail shows which part of the method failed.
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\Map\\NearestNeighborMethod\\NNDLL"));
    // The text is checked at both ends and left open between them, where the fault's details
    // stand. The ending is compared letter for letter, its spelling included.
    EXPECT_TRUE(report.ErrorDescription().startsWith(QStringLiteral("An error (")));
    EXPECT_TRUE(report.ErrorDescription().endsWith(QStringLiteral("occured while accessing Glenmor.dll.  Please check "
                                                                  "that this dll is not currently in use by another "
                                                                  "application.  Also check that there is sufficient "
                                                                  "disk space and or RAM available.")));
}

// The routines' fault with the samples file names the samples the program handed over, not
// the work file it wrote them to.
TEST_F(EndToEndTest, AFaultOfTheSamplesFileNamesTheSamplesNotTheWorkFile)
{
    SmallWorkspace w;
    QFile file(modWorkFolder::WorkFile(QStringLiteral("temp.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("5 5 1 1\r\n25 15 1 x\r\n");
    file.close();
    GridRunResult run;
    clsErrorReport report;
    modInterpolationNeighbors::NearestNeighborMethod(SearchGrid(1), AllIncluded(100), false, true, w.samples(), run,
                                                     report);
    EXPECT_FALSE(run.Success);
    EXPECT_TRUE(report.ErrorDescription().contains(QStringLiteral("the samples handed to the estimation, line 2: "
                                                                  "\"x\" is not a number")))
        << report.ErrorDescription().toStdString();
    EXPECT_FALSE(report.MessageText().contains(QStringLiteral("temp.dat")));
}

TEST_F(EndToEndTest, PostProcessingAgainOverTheSameTiles)
{
    SmallWorkspace w;
    clsGeospatialParameters g = SearchGrid(4);
    g.setNumberOfX(100);  // two tile columns
    GridRunResult run;
    // Filled in by the kriging call and handed on unchanged to the later analysis, which needs the
    // same tile layout to find each tile's results file.
    qint32 tileSize = 0, remX = 0, remY = 0, tilesX = 0, tilesY = 0;
    clsErrorReport report;
    modInterpolationIndicatorKriging::IndicatorKrigingMethod(g, AllIncluded(1000), w.models, w.cutoffs, 1, 1, true,
                                                             false, w.samples(), run, tileSize, remX, remY, tilesX,
                                                             tilesY, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    // Counts full tiles only: 100 columns are one tile of 90 and a remainder of 10.
    EXPECT_EQ(tilesX, 1);
    EXPECT_EQ(remX, 10);
    // The results of the second tile column, the narrow one.
    EXPECT_TRUE(QFile::exists(modWorkFolder::WorkFile(QStringLiteral("ik3d12.out"))));
    runtime::Array1<double> probabilities;
    runtime::Array1<double> cutoffs;
    w.cutoffs.ReturnTheEntireArray(cutoffs);
    // Two cutoffs, the data's range 1 to 6, and the grid's 100 x 10 x 1 blocks. The 2 and 3 are
    // the option and threshold that gave probabilities in the indicator test; here they are
    // applied without kriging again.
    modInterpolationPostIK::PostIKAnalysis(2, cutoffs, 1, 6, g, 100, 10, 1, false, 2, 3, remX, remY, tilesX, tilesY,
                                           tileSize, probabilities, report);
    ASSERT_EQ(report.ErrorID(), 0);
    ASSERT_EQ(probabilities.UBound(), 1000);
    EXPECT_EQ(probabilities(1000), Unset);  // far east, beyond the search
    // Column 5 of row 5 with 100 columns to a row, so 405. NodeAt would give 45, as it counts ten
    // columns.
    const double atHighDatum = probabilities(5 + 100 * 4);  // the block of (45, 45) on the wider grid
    EXPECT_TRUE(atHighDatum >= 0 && atHighDatum <= 1);
}

TEST_F(EndToEndTest, ExperimentalVariogramOfFourData)
{
    const auto x = Values({0, 1, 2, 3});
    const auto zeros = Values({0, 0, 0, 0});
    const auto v = Values({1, 3, 2, 4});
    clsVariographyParameters p;
    p.setMajorDirectionParameterized(true);
    p.setMajorDirectionLagNumber(3);
    p.setMajorDirectionLagLength(1);
    p.setMajorDirectionLagTolerance(.5);
    // 90 degrees is east, the line the four samples lie on. With a tolerance of 22.5 their pairs
    // count here, and none does once the angle is turned to 0.
    p.setMajorDirectionHorizontalAngle(90);
    p.setMajorDirectionHorizontalAngleTolerance(22.5);
    p.setMajorDirectionHorizontalBandwidth(10);
    p.setMajorDirectionZAngle(0);
    p.setMajorDirectionZAngleTolerance(90);
    p.setMajorDirectionZBandwidth(10);
    modVariogram::VariogramResultTables tables;
    clsErrorReport report;
    modVariogram::VariogramModel(4, false, x, zeros, zeros, v, AllIncluded(4), false, false, false, 0, p, tables, 0,
                                 false, false, report);
    ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
    EXPECT_EQ(tables.VariogramLagDistance.UpperLag(), 7);
    ASSERT_EQ(tables.VariogramLagCount[1][0], 3);
    // Distance, half the mean squared difference, and pair count for each lag. At lag 1 the values
    // 1, 3, 2, 4 differ by 2, 1 and 2, so (4 + 1 + 4) / (2 * 3) = 1.5 from 3 pairs. At lag 2 it is
    // (1 + 1) / (2 * 2) = 0.5, and at lag 3 9 / 2 = 4.5.
    const double expected[3][3] = {{1, 1.5, 3}, {2, .5, 2}, {3, 4.5, 1}};
    for (qint32 lag = 1; lag <= 3; ++lag) {
        EXPECT_DOUBLE_EQ(tables.VariogramLagDistance(lag, 1, 0), expected[lag - 1][0]);
        EXPECT_DOUBLE_EQ(tables.VariogramValue(lag, 1, 0), expected[lag - 1][1]);
        EXPECT_EQ(tables.VariogramPairCount(lag, 1, 0), qint32(expected[lag - 1][2]));
    }

    // The indicator at 2.5 (slot 1): the lag of value 0 is dropped unless asked for.
    modVariogram::VariogramModel(4, false, x, zeros, zeros, v, AllIncluded(4), true, false, false, 1, p, tables, 2.5,
                                 false, false, report);
    ASSERT_EQ(report.ErrorID(), 0);
    // Against 2.5 the values fall low, high, low, high. Samples two apart are alike, so lag 2 has
    // the value 0 and is dropped, and two lags remain.
    EXPECT_EQ(tables.VariogramLagCount[1][1], 2);
    // The lags kept close up: the second entry is now the one at distance 3.
    EXPECT_DOUBLE_EQ(tables.VariogramLagDistance(2, 1, 1), 3);
    modVariogram::VariogramModel(4, false, x, zeros, zeros, v, AllIncluded(4), true, false, false, 1, p, tables, 2.5,
                                 false, true, report);
    // With the flag set, the lag of value 0 stays and all three are counted.
    EXPECT_EQ(tables.VariogramLagCount[1][1], 3);

    // North-south: no pair qualifies.
    p.setMajorDirectionHorizontalAngle(0);
    modVariogram::VariogramModel(4, false, x, zeros, zeros, v, AllIncluded(4), false, false, false, 0, p, tables, 0,
                                 false, false, report);
    EXPECT_EQ(report.ErrorID(), -1);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("No paired points were found for any lag under the given constraints."));
    // The wording goes to the user as a message as well as into the report.
    EXPECT_EQ(messages.back(), QStringLiteral("No paired points were found for any lag under the given constraints."));

    // Two used samples: not enough data.
    clsErrorReport few;
    // Four samples are passed but two are selected, and this call counts selected ones only, so it
    // falls short of the minimum of three. A report of its own keeps the previous error from
    // passing for this one.
    runtime::Array1<bool> two(1, 4);
    two(1) = two(2) = true;
    modVariogram::VariogramModel(4, true, x, zeros, zeros, v, two, false, false, false, 0, p, tables, 0, false, false,
                                 few);
    EXPECT_EQ(few.ErrorID(), -1);
    EXPECT_EQ(few.ErrorDescription(), QStringLiteral("Not enough data to perform variography. Need a minimum of 3 data points."));
}

}  // namespace
