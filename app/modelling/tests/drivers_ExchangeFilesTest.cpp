/*
 * Runs the writers of the interpolation parameter and data files, reads each file back from the
 * work folder, and compares it with the expected text. The tests share fixed inputs: SearchGrid
 * supplies grid and search settings, SetExampleModel a correlation model, and Tile the part of the
 * grid to write. The expected lines therefore depend on these helpers, and changing one number
 * there changes several tests. Failures are read from a clsErrorReport passed to the writer, and
 * some tests also check how much of the file was written before the failure. The closing test
 * covers the life of the work folder itself.
 */
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationParameterFiles.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/tests/drivers_TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace driverstest;
using namespace modInterpolationParameterFiles;
using modInterpolationTiles::GridTile;

namespace {

// Adds nothing to DriversTest; it only gives these tests a suite name of their own.
class ExchangeFilesTest : public DriversTest {};

// Takes cell counts first, then the tile's origin. The origin is the outer edge of the first cell,
// not its centre: the parameter writers add half a cell, so x0 = 100 with cell size 10 appears as
// 105.
GridTile Tile(qint32 nx, qint32 ny, qint32 nz, double x0, double y0, double z0)
{
    GridTile t;
    t.nx = nx;
    t.ny = ny;
    t.nz = nz;
    t.x0 = x0;
    t.y0 = y0;
    t.z0 = z0;
    return t;
}

// Nugget 0.5 and one spherical structure: range 100, contribution 2, azimuth 30, minor range 50.
void SetExampleModel(clsBasicCorrelationModel& m)
{
    m.setNugget(0.5);
    auto& s = m.FirstModel();
    s.setStructureId(1);
    s.setMajorRange(100);
    s.setMinorRange(50);
    // The vertical range, vertical angle and rotation show up only in three-dimensional output,
    // where 25 / 100 gives the ratio .25. Two-dimensional output has 0, 0 and 1 in their places.
    s.setZRange(25);
    s.setContribution(2);
    s.setHorizontalAngle(30);
    s.setVerticalAngle(10);
    s.setRotationAboutMajorAxis(5);
}

// Builds a 50 by 40 grid with origin (100, 200) and cell size 10. The three search radii are
// written as one radius and two ratios: 200, then 100 / 200 = .5 and 50 / 200 = .25. Keep the
// radii distinct, so that a mix-up between the axes changes the output.
clsGeospatialParameters SearchGrid()
{
    clsGeospatialParameters g = Grid(50, 40, 100, 200, 10);
    g.setZSize(2);
    g.setMinimumData(2);
    g.setMaximumData(16);
    g.setOctant(3);
    g.setSearchRadiusAlongMajorAxis(200);
    g.setSearchRadiusAlongMinorAxis(100);
    g.setVerticalSearchRadius(50);
    g.setMajorAxisHorizontalSearchAngle(45);
    g.setMajorAxisVerticalSearchAngle(-5);
    g.setRotationAngleAboutMajorAxis(1.5);
    g.setInverseDistancePower(2.5);
    return g;
}

// The two-dimensional call must suppress everything vertical: the layer line becomes 1 1 1, and
// the angles -5 and 1.5 are written as 0. Fractions are expected without a leading zero, as in .5.
TEST_F(ExchangeFilesTest, InverseDistanceParameters)
{
    clsErrorReport report;
    const clsGeospatialParameters g = SearchGrid();
    WriteInverseDistanceParametersToFile(false, g, Tile(50, 40, 1, 100, 200, 0), report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_EQ(WorkFileLines(QStringLiteral("id.par")),
              QStringList({"'temp.dat'", "1 2 3 4", "'id.out'", "'id.dbg'", "50 105 10", "40 205 10", "1 1 1", "2 16",
                           "3", "200", "45 0 0 .5 1", "2.5"}));
    // The tile now differs from the grid, which shows that counts and origin come from the tile:
    // 10 cells starting at 1000 + 5 = 1005, and 3 layers starting at -4 + 2 / 2 = -3. The cell
    // sizes still come from the grid parameters.
    WriteInverseDistanceParametersToFile(true, g, Tile(10, 40, 3, 1000, 200, -4), report);
    const QStringList lines = WorkFileLines(QStringLiteral("id.par"));
    EXPECT_EQ(lines[4], QStringLiteral("10 1005 10"));
    EXPECT_EQ(lines[6], QStringLiteral("3 -3 2"));
    EXPECT_EQ(lines[10], QStringLiteral("45 -5 1.5 .5 .25"));
    // Compares raw bytes because the CRLF after the final value is part of the expected format.
    EXPECT_TRUE(WorkFileBytes(QStringLiteral("id.par")).endsWith("2.5\r\n"));
}

// The model block closes the file: a line with structure count and nugget, then two lines per
// structure. The first of these holds id, major range and contribution, the second the angles and
// range ratios.
TEST_F(ExchangeFilesTest, OrdinaryKrigingParameters)
{
    clsErrorReport report;
    clsBasicCorrelationModel model;
    SetExampleModel(model);
    WriteOrdinaryKrigingParametersToFile(false, SearchGrid(), &model, Tile(50, 40, 1, 100, 200, 0), 3, report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_EQ(WorkFileLines(QStringLiteral("kt3d.par")),
              QStringList({"'temp.dat'", "1 2 3 4", "-1E+20 1E+20", "'kt3d.out'", "0", "'kt3d.dbg'", "50 105 10",
                           "40 205 10", "1 1 1", "1 1 1", "2 16", "3", "200", "45 0 0 .5 1", "0 3",
                           "0 0 0 0 0 0 0 0 0", "0", "0", "4", "'extdrift.dat'", "4", "1 .5", "1 100 2",
                           "30 0 0 .5 1"}));

    // Three-dimensional structure line, and a second structure.
    auto& second = model.SecondModel();
    second.setStructureId(2);
    second.setMajorRange(300);
    second.setMinorRange(300);
    second.setZRange(30);
    second.setContribution(1.25);
    second.setHorizontalAngle(0);
    second.setVerticalAngle(0);
    second.setRotationAboutMajorAxis(0);
    WriteOrdinaryKrigingParametersToFile(true, SearchGrid(), &model, Tile(50, 40, 2, 100, 200, 0), 3, report);
    const QStringList lines = WorkFileLines(QStringLiteral("kt3d.par"));
    // Two lines more than the 24 of the single-structure file. Stopping here on a wrong size also
    // protects the indexing below.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[21], QStringLiteral("2 .5"));
    EXPECT_EQ(lines[23], QStringLiteral("30 10 5 .5 .25"));
    EXPECT_EQ(lines[24], QStringLiteral("2 300 1.25"));
    // Equal horizontal ranges give the ratio 1, and the vertical one is 30 / 300 = .1.
    EXPECT_EQ(lines[25], QStringLiteral("0 0 0 1 .1"));
}

// A model whose structures were never set is valid and yields a count of 0 followed by the nugget.
// A null model is an error, detected only after the 21 lines that precede the model block have
// been written.
TEST_F(ExchangeFilesTest, OrdinaryKrigingWithoutStructuresOrModel)
{
    clsErrorReport report;
    clsBasicCorrelationModel nuggetOnly;
    nuggetOnly.setNugget(1.5);
    WriteOrdinaryKrigingParametersToFile(false, SearchGrid(), &nuggetOnly, Tile(5, 5, 1, 0, 0, 0), 0, report);
    QStringList lines = WorkFileLines(QStringLiteral("kt3d.par"));
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[21], QStringLiteral("0 1.5"));

    // The writer appends its own name to the location already in the report, so a starting value
    // is needed to tell appending from overwriting.
    report.setErrorLocation(QStringLiteral("\\Run"));
    WriteOrdinaryKrigingParametersToFile(false, SearchGrid(), nullptr, Tile(5, 5, 1, 0, 0, 0), 0, report);
    EXPECT_EQ(report.ErrorID(), 91);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\Run\\WriteOrdinaryKrigingParametersToFile"));
    EXPECT_EQ(WorkFileLines(QStringLiteral("kt3d.par")).size(), 21);
}

// Models are matched to cut-offs by key, not by position, so each model used needs its key set. A
// cut-off's block starts with cut-off, probability, structure count and nugget, as in 2 .75 1 .5,
// followed by the structure lines.
TEST_F(ExchangeFilesTest, IndicatorKrigingParameters)
{
    colBasicCorrelationModels models;
    SetExampleModel(*models.Item(2));
    models.Item(2)->setlsCutoffKey(modModeling::CutoffKey(2));
    models.Item(3)->setNugget(0);
    models.Item(3)->FirstModel().setStructureId(3);
    models.Item(3)->FirstModel().setMajorRange(40);
    models.Item(3)->FirstModel().setMinorRange(40);
    models.Item(3)->FirstModel().setContribution(.25);
    models.Item(3)->FirstModel().setHorizontalAngle(0);
    models.Item(3)->setlsCutoffKey(modModeling::CutoffKey(3));
    clsErrorReport report;
    WriteIndicatorKrigingParametersToFile(false, SearchGrid(), models, 2, Values({2, 3}), Values({.75, 1}),
                                          Tile(50, 40, 1, 100, 200, 0), QStringLiteral("ik3d11.out"), report);
    ASSERT_EQ(report.ErrorID(), 0);
    EXPECT_EQ(WorkFileLines(QStringLiteral("ik3d.par")),
              QStringList({"'temp.dat'", "1 2 3 4", "'directik'", "-1E+20 1E+20", "ik3d11.out", "0", "'ik3d.dbg'",
                           "50 105 10", "40 205 10", "1 1 1", "2 16", "200", "45 0 0 .5 1", "3", "0 0", "1", "2",
                           "2 .75 1 .5", "1 100 2", "30 0 0 .5 1", "3 1 1 0", "3 40 .25", "0 0 0 1 1"}));

    // A cut-off without a model ends the file before its block.
    WriteIndicatorKrigingParametersToFile(false, SearchGrid(), models, 2, Values({2, 2.5}), Values({.75, .8}),
                                          Tile(50, 40, 1, 100, 200, 0), QStringLiteral("ik3d11.out"), report);
    // No model has the key for 2.5, so the 20 lines end with the complete block for cut-off 2.
    EXPECT_EQ(report.ErrorID(), 91);
    const QStringList lines = WorkFileLines(QStringLiteral("ik3d.par"));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.last(), QStringLiteral("30 0 0 .5 1"));

    // No cut-offs: the file ends with the count.
    clsErrorReport none;
    WriteIndicatorKrigingParametersToFile(false, SearchGrid(), models, 0, Values({}), Values({}),
                                          Tile(50, 40, 1, 100, 200, 0), QStringLiteral("ik3d11.out"), none);
    EXPECT_EQ(WorkFileLines(QStringLiteral("ik3d.par")).last(), QStringLiteral("0"));
}

// Each cut-off gets its own line after the count. The layer count 3 is replaced by 1 in the
// two-dimensional call and written as given in the three-dimensional one.
TEST_F(ExchangeFilesTest, PostProcessingParameters)
{
    WritePostIKParametersToFile(2, Values({2, 3}), .5, 12, 10, 40, 3, false, 2, 2.5, QStringLiteral("ik3d12.out"));
    EXPECT_EQ(WorkFileLines(QStringLiteral("postik.par")),
              QStringList({"ik3d12.out", "'postik.out'", "2 2.5", "2", "2", "3", "0 1 0", "'temp.dat'", "4 0 .5 12",
                           ".5 12", "1 1", "1 1", "1 1", "100", "0", "10 1", "40 1", "1 1"}));
    WritePostIKParametersToFile(0, Values({}), 1, 2, 10, 40, 3, true, 1, 1, QStringLiteral("ik3d11.out"));
    EXPECT_EQ(WorkFileLines(QStringLiteral("postik.par")).last(), QStringLiteral("3 1"));
}

// Here the origin is written unshifted, 100.5 and not 101.75, unlike in the parameter files that
// hold cell centres.
TEST_F(ExchangeFilesTest, NearestNeighborGrid)
{
    clsGeospatialParameters g = Grid(3, 2, 100.5, -20, 2.5);
    WriteNearestNeighborGridFile(g, 5);
    EXPECT_EQ(WorkFileLines(QStringLiteral("nn.dat")), QStringList({"100.5 -20 0", "2.5 2.5 0", "3 2 1", "5"}));
}

TEST_F(ExchangeFilesTest, TemporaryDataFileLayouts)
{
    const auto values = Values({5.5, 0.5});
    const auto x = Values({100, 110});
    const auto y = Values({200, 205});
    const auto z = Values({1.25, -3});
    // One row per scheme and flag combination, with the exact bytes expected in temp.dat.
    struct Case {
        qint32 scheme;
        bool threeDimensional;
        bool logNormal;
        QByteArray file;
    };
    // Depths are replaced by 1 in the two-dimensional rows, though z is passed every time. Scheme
    // 4 puts an extra line before the samples, scheme 5 leaves out the depth column, and scheme 0
    // produces an empty file. For scheme 3 the logarithm is natural: ln 5.5 = 1.7047...
    const std::vector<Case> cases{
        {2, false, false, "100 200 1 5.5\r\n110 205 1 .5\r\n"},
        {1, true, false, "100 200 1.25 5.5\r\n110 205 -3 .5\r\n"},
        {2, false, true, "100 200 1 5.5\r\n110 205 1 .5\r\n"},  // the logarithm is for kriging only
        {3, false, true, "100 200 1 1.70474809223843\r\n110 205 1 -.693147180559945\r\n"},
        {4, true, false, "4\r\n100 200 1.25 5.5\r\n110 205 -3 .5\r\n"},
        {5, true, false, "100 200 5.5\r\n110 205 .5\r\n"},
        {0, false, false, ""},
    };
    for (const Case& c : cases) {
        clsGeospatialParameters g;
        g.setChosenInterpolationScheme(c.scheme);
        clsErrorReport report;
        modInterpolationDataFile::SetupTheTemporaryDataFile(values, x, y, z, c.logNormal, c.threeDimensional, g, report);
        EXPECT_EQ(report.ErrorID(), 0);
        // The scheme number is printed on a mismatch, since the loop carries on after a failed
        // check.
        EXPECT_EQ(WorkFileBytes(QStringLiteral("temp.dat")), c.file) << c.scheme;
    }
}

// The second value, 0, has no logarithm. The first sample is already in the file by then, so one
// line remains and the third sample is never reached. Depths may be empty because the call is
// two-dimensional.
TEST_F(ExchangeFilesTest, TemporaryDataFileFaultsAndEmptyData)
{
    clsGeospatialParameters g;
    g.setChosenInterpolationScheme(3);
    clsErrorReport report;
    modInterpolationDataFile::SetupTheTemporaryDataFile(Values({2, 0, 4}), Values({1, 2, 3}), Values({1, 2, 3}),
                                                        Values({}), true, false, g, report);
    EXPECT_EQ(report.ErrorID(), 5);
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\SetupTheTemporaryDataFile"));
    EXPECT_EQ(WorkFileLines(QStringLiteral("temp.dat")).size(), 1);

    g.setChosenInterpolationScheme(4);
    clsErrorReport empty;
    modInterpolationDataFile::SetupTheTemporaryDataFile(Values({}), Values({}), Values({}), Values({}), false, false, g,
                                                        empty);
    // The leading line is written even when there are no samples.
    EXPECT_EQ(WorkFileBytes(QStringLiteral("temp.dat")), QByteArray("4\r\n"));
    EXPECT_EQ(modInterpolationDataFile::MeanOfArray(Values({1, 2, 6})), 3);
    // An empty array has the mean 0 instead of causing a division by zero.
    EXPECT_EQ(modInterpolationDataFile::MeanOfArray(Values({})), 0);
}

TEST_F(ExchangeFilesTest, IncludedSamplesFollowTheMaskOnlyWhenAsked)
{
    // Bounds run from 1 to 3, so the single true entry selects the second sample.
    runtime::Array1<bool> mask(1, 3);
    mask(2) = true;
    runtime::Array1<double> v, x, y, z;
    // Starts at an impossible count, so a call that leaves it untouched fails the check.
    qint32 count = -1;
    clsErrorReport report;
    modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        Values({1, 2, 3}), Values({10, 20, 30}), Values({5, 6, 7}), Values({.1, .2, .3}), mask, true, v, x, y, z, true,
        count, report);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(v, Values({2}));
    EXPECT_EQ(z, Values({.2}));
    // Reuses the output arrays on purpose: the .2 expected in z below is left over from the first
    // call, so the order of these calls matters.
    modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        Values({1, 2, 3}), Values({10, 20, 30}), Values({5, 6, 7}), Values({}), mask, false, v, x, y, z, false, count,
        report);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(x, Values({10, 20, 30}));
    EXPECT_EQ(z, Values({.2}));  // two-dimensional: depths keep what they held
    // This mask covers only two of the three samples.
    runtime::Array1<bool> shortMask(1, 2);
    modInterpolationDataFile::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        Values({1, 2, 3}), Values({10, 20, 30}), Values({5, 6, 7}), Values({}), shortMask, false, v, x, y, z, true,
        count, report);
    EXPECT_EQ(report.ErrorID(), 9);
}

}  // namespace

namespace {

// The inner scope ends the first program folder before the second is created, so the last check
// shows that the work folder follows the current program folder and does not keep its earlier
// path.
TEST(WorkFolder, PrivateToTheProcessInsideTheProgramFolder)
{
    QString first;
    {
        testsupport::TempFolder program;
        first = modWorkFolder::WorkFolder();
        EXPECT_TRUE(first.startsWith(QDir::cleanPath(program.path())));
        EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("work-")));
        // Repeated calls must return the same folder, or files written by one step would not be
        // found by the next.
        EXPECT_EQ(modWorkFolder::WorkFolder(), first);
        modWorkFolder::RemoveWorkFolder();
        EXPECT_FALSE(QFileInfo::exists(first));
        EXPECT_TRUE(QFileInfo(modWorkFolder::WorkFolder()).isDir());  // made afresh on the next use
    }
    testsupport::TempFolder other;
    EXPECT_TRUE(modWorkFolder::WorkFile(QStringLiteral("temp.dat")).startsWith(QDir::cleanPath(other.path())));
}

}  // namespace
