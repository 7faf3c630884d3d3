/*
 * Writes each kind of exchange file with its writer, reads it back with the matching reader and
 * compares the fields for exact equality. The Example functions supply the awkward values, while
 * FillInputs and ExpectInputs handle the part that kriging and indicator parameters share. Further
 * checks cover files that end early and a folder that does not exist.
 */
#include "platform/gis/IndicatorKrigingRun.h"
#include "platform/gis/InverseDistanceParameters.h"
#include "platform/gis/NearestNeighbourGrid.h"
#include "platform/gis/OrdinaryKrigingRun.h"
#include "platform/gis/PostProcessingRun.h"
#include "platform/gis/tests/GisFixture.h"

#include <gtest/gtest.h>

namespace gis::testing {
namespace {

// Values that take every form of the number text: fractions below 1, negatives, exponent
// forms at both ends and 15 significant digits, so a writer that loses a digit or a sign
// shows up in the read-back.
NodeGrid ExampleGrid()
{
    NodeGrid grid;
    grid.axes = {GridAxis{50, 105.25, 10}, GridAxis{40, -205.5, .5}, GridAxis{3, 1.23456789012345, 2e-5}};
    return grid;
}

// No two fields have the same value, so a writer and reader that disagree on the order of fields
// cannot pass by chance.
SearchParameters ExampleSearch()
{
    SearchParameters s;
    s.radius = 1e20;
    s.azimuth = 45;
    s.dip = -5;
    s.rotation = 1.5;
    s.horizontalRatio = .5;
    s.verticalRatio = .0001;
    s.minimumData = 2;
    s.maximumData = 16;
    s.octantLimit = 3;
    return s;
}

// Two structures of different type, one with a very small range and a negative azimuth. A nugget
// of .5 makes the sill .5 + 2 + 1.25 = 3.75.
VariogramModel ExampleModel(double nugget)
{
    VariogramModel m;
    m.nugget = nugget;
    m.structures = {Structure{StructureType::Spherical, 100, 2, 30, 10, 5, .5, .25},
                    Structure{StructureType::Gaussian, 3.5e-7, 1.25, -90, 0, 0, 1, 1}};
    return m;
}

void FillInputs(KrigingInputs& p)
{
    p.dataFile = "temp.dat";
    // Deliberately not ascending, so columns that come back sorted or numbered by position would
    // show.
    p.columns = {2, 1, 4, 3};
    p.minimumValue = -1e20;
    p.maximumValue = 1e20;
    p.grid = ExampleGrid();
    p.search = ExampleSearch();
}

// These checks do not stop the test, so one run reports each field that differs.
void ExpectInputs(const KrigingInputs& read, const KrigingInputs& written)
{
    EXPECT_EQ(read.dataFile, written.dataFile);
    EXPECT_EQ(read.columns, written.columns);
    EXPECT_EQ(read.minimumValue, written.minimumValue);
    EXPECT_EQ(read.maximumValue, written.maximumValue);
    EXPECT_EQ(read.grid, written.grid);
    EXPECT_EQ(read.search, written.search);
}

class ExchangeFileRoundTrip : public GisFolder {};

// The full file must restore the parameters, and the shortened one must fail at the right place.
TEST_F(ExchangeFileRoundTrip, KrigingParameters)
{
    KrigingParameters written;
    FillInputs(written);
    written.outputFile = "kt3d.out";
    written.mean = -.25;
    written.model = ExampleModel(.5);
    ASSERT_TRUE(WriteKrigingParameters(folder(), written).ok());
    KrigingParameters read;
    const GridRunStatus status = ReadKrigingParameters(folder(), read);
    // Stops here on a failed read, since the comparisons below would only repeat that failure
    // field by field.
    ASSERT_TRUE(status.ok()) << status.message;
    ExpectInputs(read, written);
    EXPECT_EQ(read.outputFile, written.outputFile);
    EXPECT_EQ(read.mean, written.mean);
    EXPECT_EQ(read.model, written.model);

    // Without the model the file ends where the model's count line would stand.
    ASSERT_TRUE(WriteKrigingParameters(folder(), written, false).ok());
    const GridRunStatus cut = ReadKrigingParameters(folder(), read);
    EXPECT_EQ(cut.fault, GridRunFault::EndOfFile);
    // The position reported is that of the absent line, one past the last line written.
    EXPECT_EQ(cut.line, 22);
}

// The middle cut-off has no structures, so its block is shorter than its neighbours'. A reader
// that assumed blocks of equal length would lose its place at the third cut-off.
TEST_F(ExchangeFileRoundTrip, IndicatorParameters)
{
    IndicatorParameters written;
    FillInputs(written);
    written.outputFile = "ik3d12_3.out";
    written.cutoffs = {IndicatorCutoff{1e-5, .125, ExampleModel(0)}, IndicatorCutoff{3, .75, VariogramModel{}},
                       IndicatorCutoff{12, 1, ExampleModel(.0625)}};
    ASSERT_TRUE(WriteIndicatorParameters(folder(), written).ok());
    IndicatorParameters read;
    const GridRunStatus status = ReadIndicatorParameters(folder(), read);
    ASSERT_TRUE(status.ok()) << status.message;
    ExpectInputs(read, written);
    EXPECT_EQ(read.outputFile, written.outputFile);
    // The loop indexes both lists by the written size, so unequal sizes must end the test first.
    ASSERT_EQ(read.cutoffs.size(), written.cutoffs.size());
    for (std::size_t k = 0; k < written.cutoffs.size(); ++k) {
        EXPECT_EQ(read.cutoffs[k].value, written.cutoffs[k].value) << k;
        EXPECT_EQ(read.cutoffs[k].globalCdf, written.cutoffs[k].globalCdf) << k;
        EXPECT_EQ(read.cutoffs[k].model, written.cutoffs[k].model) << k;
    }

    // Blocks stop early while the count still names every cut-off: the read runs out.
    ASSERT_TRUE(WriteIndicatorParameters(folder(), written, 1).ok());
    EXPECT_EQ(ReadIndicatorParameters(folder(), read).fault, GridRunFault::EndOfFile);
}

// The cut-offs include a negative and a very large number, and the maximum carries 15 digits.
TEST_F(ExchangeFileRoundTrip, PostProcessingParameters)
{
    PostProcessingParameters written;
    written.tileFile = "ik3d1_12.out";
    written.outputFile = "postik.out";
    written.option = PostOption::Quantile;
    written.parameter = .95;
    written.cutoffs = {-.5, 2, 1e15};
    written.minimum = -1.5;
    written.maximum = 123456.789012345;
    written.nodes = {10, 40, 3};
    ASSERT_TRUE(WritePostProcessingParameters(folder(), written).ok());
    PostProcessingParameters read;
    const GridRunStatus status = ReadPostProcessingParameters(folder(), read);
    ASSERT_TRUE(status.ok()) << status.message;
    EXPECT_EQ(read.tileFile, written.tileFile);
    EXPECT_EQ(read.outputFile, written.outputFile);
    EXPECT_EQ(read.option, written.option);
    EXPECT_EQ(read.parameter, written.parameter);
    EXPECT_EQ(read.cutoffs, written.cutoffs);
    EXPECT_EQ(read.minimum, written.minimum);
    EXPECT_EQ(read.maximum, written.maximum);
    EXPECT_EQ(read.nodes, written.nodes);
    // Never set in written: the reader derives it from the three node counts, 10 * 40 * 3 = 1200.
    EXPECT_EQ(read.nodeCount, 1200);
}

TEST_F(ExchangeFileRoundTrip, InverseDistanceParameters)
{
    InverseDistanceParameters written;
    written.columns = {1, 2, 3, 4};
    written.grid = ExampleGrid();
    written.search = ExampleSearch();
    written.power = 2.5;
    ASSERT_TRUE(WriteInverseDistanceParameters(folder(), written).ok());
    InverseDistanceParameters read;
    // Blanked before the read, so the names expected below must come from the file and cannot be
    // left over from the defaults of a new object.
    read.dataFile = read.outputFile = read.debugFile = "";
    const GridRunStatus status = ReadInverseDistanceParameters(folder(), read);
    ASSERT_TRUE(status.ok()) << status.message;
    EXPECT_EQ(read.dataFile, "temp.dat");
    EXPECT_EQ(read.outputFile, "id.out");
    EXPECT_EQ(read.debugFile, "id.dbg");
    EXPECT_EQ(read.columns, written.columns);
    EXPECT_EQ(read.grid, written.grid);
    EXPECT_EQ(read.search, written.search);
    EXPECT_EQ(read.power, written.power);
}

TEST_F(ExchangeFileRoundTrip, NearestNeighbourGrid)
{
    // This file carries the grid and the number of samples, 17 here.
    NearestNeighbourGrid written{ExampleGrid(), 17};
    written.grid.axes[2] = GridAxis{1, 0, 0};  // a single layer, as two-dimensional data give it
    ASSERT_TRUE(WriteNearestNeighbourGrid(folder(), written).ok());
    NearestNeighbourGrid read;
    const GridRunStatus status = ReadNearestNeighbourGrid(folder(), read);
    ASSERT_TRUE(status.ok()) << status.message;
    EXPECT_EQ(read.grid, written.grid);
    EXPECT_EQ(read.sampleCount, 17);
}

// Writes two records, appends a third and reads the three back in that order, once per layout. The
// header number is part of the comparison as well.
TEST_F(ExchangeFileRoundTrip, DataFileInEachLayout)
{
    const std::vector<DataRecord> samples{{100, 200, 1.25, 5.5}, {-110.5, 2e-5, -3, -.693147180559945}};
    const std::vector<DataRecord> added{{1e15, 7, 0, .5}};
    struct Case {
        const char* layout;
        bool withDepth;
        std::int32_t header;
    };
    for (const Case c : {Case{"x y z value", true, 0}, Case{"indicator header", true, 4}, Case{"x y value", false, 0}}) {
        SCOPED_TRACE(c.layout);
        DataFileContents written{c.withDepth, c.header, samples};
        // Without this the read-back, which has no depth to report, would differ from the samples
        // at 1.25 and -3. The added record already has 0 as its third number.
        if (!c.withDepth)
            for (DataRecord& r : written.records)
                r.z = 0;  // the layout has no depth to carry
        ASSERT_TRUE(WriteDataFile(folder(), "temp.dat", written).ok());
        ASSERT_TRUE(AppendDataRecords(folder(), "temp.dat", c.withDepth, added).ok());
        // Extends the expectation just as the append extended the file.
        written.records.insert(written.records.end(), added.begin(), added.end());
        DataFileContents read;
        const GridRunStatus status = ReadDataFileContents(folder(), "temp.dat", c.withDepth, read);
        ASSERT_TRUE(status.ok()) << status.message;
        EXPECT_EQ(read, written);
    }
}

// The status must name the plain file, "kt3d.par", not its whole path. Appending fails too
// although the list of records is empty, so having nothing to add does not hide an unusable
// folder.
TEST_F(ExchangeFileRoundTrip, AFileThatCannotBeWrittenIsReportedAndLeftAbsent)
{
    const std::filesystem::path missing = folder() / "no such folder";
    KrigingParameters kriging;
    const GridRunStatus status = WriteKrigingParameters(missing, kriging);
    EXPECT_EQ(status.fault, GridRunFault::CannotWrite);
    EXPECT_EQ(status.file, "kt3d.par");
    EXPECT_EQ(AppendDataRecords(missing, "temp.dat", true, {}).fault, GridRunFault::CannotWrite);
    // Neither call may create the folder in order to succeed.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace gis::testing
