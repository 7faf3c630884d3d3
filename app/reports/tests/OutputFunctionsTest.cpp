// The export files of "Output To File": each writer over a small hand-made context, compared
// line by line with the expected layout or byte for byte with a golden file.

#include "app/reports/modOutputFunctions.h"

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsPictureProperties.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

using namespace modOutputFunctions;

namespace {

// The pieces a context points at, kept alive beside it.
struct Fixture {
    // Geometry and search settings share this one object, which Grid and Search fill separately,
    // so a test may set one part and leave the other at its defaults.
    clsGeospatialParameters grid;
    runtime::Array1<double> x, y, z, posted, blockValues, histogramValues, goals, costs;
    runtime::Array1<bool> sampleIncluded, blockIncluded;
    runtime::Array1<long> histogramCounts;
    modPolygonalCode::WorkingPolygonArrays polygons;
    modSampleNodeQualification::NewSamples newSamples;
    // Both curve arrays take point indices 0 to 30, and curveValues has a second index for the
    // direction. The tests fill points 1 to 21 and directions 1 and 2. Unfilled values stay zero,
    // which is what gives the "0,0" line in the variography test.
    runtime::Array1<double> curveDistances = runtime::Array1<double>(0, 30);
    std::array<std::array<double, 11>, 31> curveValues{};
    modVariogram::VariogramResultTables experimental;
    ExportContext c;

    // The context stores addresses of the members beside it, not their contents. A test can
    // therefore fill the arrays after construction and the writers see the change. For the same
    // reason a Fixture must be used where it was built: a copied one would carry a context still
    // pointing into the first object.
    Fixture()
    {
        c.Title = "Estimates of Benzene";
        c.DateText = ExportDateText(QDateTime(QDate(2024, 12, 15), QTime(16, 48, 12)));
        c.ContaminantName = "Benzene";
        c.Parameters = &grid;
        c.Eastings = &x;
        c.Northings = &y;
        c.Depths = &z;
        c.PostedValues = &posted;
        c.SampleIsIncluded = &sampleIncluded;
        c.BlockValues = &blockValues;
        c.BlockIsIncluded = &blockIncluded;
        c.HistogramClassValues = &histogramValues;
        c.HistogramClassCounts = &histogramCounts;
        c.CostCurveSiteGoals = &goals;
        c.CostCurveCosts = &costs;
        c.Polygons = &polygons;
        c.NewSamples = &newSamples;
        c.Variography.ModelCurveDistances = &curveDistances;
        c.Variography.ModelCurveValues = &curveValues;
        c.Variography.Experimental = &experimental;
    }

    // Begin and size are shared by the three axes. A block centre lies half a block inside its
    // edge, so begin 0 and size 10 give centres at 5 and 15, the coordinates the tests expect.
    void Grid(double begin, double size, int nx, int ny, int nz)
    {
        grid.setXBegin(begin);
        grid.setyBegin(begin);
        grid.setZBegin(begin);
        grid.setXSize(size);
        grid.setYSize(size);
        grid.setZSize(size);
        grid.setNumberOfX(nx);
        grid.setNumberOfY(ny);
        grid.setNumberOfZ(nz);
    }

    // The settings all have different values, so two of them exchanged in a layout would change
    // the text. The scheme is the one choice left to the caller, and calling again switches the
    // method without touching the grid.
    void Search(qint32 scheme)
    {
        grid.setChosenInterpolationScheme(scheme);
        grid.setSearchRadiusAlongMajorAxis(250);
        grid.setSearchRadiusAlongMinorAxis(125.5);
        grid.setVerticalSearchRadius(12);
        grid.setMajorAxisHorizontalSearchAngle(45);
        grid.setMajorAxisVerticalSearchAngle(-10);
        grid.setRotationAngleAboutMajorAxis(5);
        grid.setMinimumData(4);
        grid.setMaximumData(16);
        grid.setOctant(2);
        grid.setInverseDistancePower(2.5);
    }

    // A square polygon on each of `levels` levels, the lower bound 10 * level.
    void Polygon(int levels)
    {
        polygons.WorkingPolygonNumberOfLevels = levels;
        polygons.CurrentPolygonLevel = 1;
        const double corners[4][2] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
        // Levels, lines and corners count from 1 in the polygon arrays, while the local corner
        // table counts from 0, hence the k + 1.
        for (int level = 1; level <= levels; ++level) {
            polygons.WorkingPolygonLineCount(level) = 4;
            for (int k = 0; k < 4; ++k) {
                // Each line runs from one corner to the next, and the remainder closes the ring:
                // for k = 3 the end is corner 0 again. The start points alone thus name every
                // corner once.
                polygons.WorkingPolygon.SetLine(level, k + 1, corners[k][0], corners[k][1], corners[(k + 1) % 4][0],
                                                corners[(k + 1) % 4][1]);
                // The bounds make a level recognisable in the output: level 1 spans 10 to 20 and
                // level 3 spans 30 to 40.
                polygons.WorkingPolygon(level, k + 1, modPolygonalCode::LineZLow) = 10.0 * level;
                polygons.WorkingPolygon(level, k + 1, modPolygonalCode::LineZHigh) = 10.0 * level + 10;
            }
        }
    }
};

// Returns the exact bytes a writer produces, with no file involved. The inner scope ends the
// stream before the buffer is read, so text that the stream hands over only when it is destroyed
// is included too.
QByteArray Run(Writer writer, const ExportContext& c)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        ExportStream out(buffer);
        writer(c, out);
    }
    return buffer.data();
}

// The last line must end in CR LF like the others. That final pair is cut off before splitting,
// otherwise every list would end with an extra empty string. A lone LF is not a separator here, so
// it stays inside a line and makes the comparison fail. Empty output gives a list of one empty
// string.
QStringList Lines(Writer writer, const ExportContext& c)
{
    QString text = QString::fromUtf8(Run(writer, c));
    EXPECT_TRUE(text.isEmpty() || text.endsWith("\r\n"));
    text.chop(2);
    return text.split("\r\n");
}

// A file that cannot be opened yields a marker instead of empty bytes, so a failed comparison
// shows that the golden file is absent rather than blank.
QByteArray Golden(const QString& name)
{
    QFile file(QStringLiteral(PLEXA_REPORTS_GOLDEN_DIR) + "/exports/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Compares one writer's bytes with its golden file, or rewrites that file when the environment
// variable is set. The name is attached to a failure because one test checks many files in a row.
void ExpectGolden(const QString& name, Writer writer, const ExportContext& c)
{
    const QByteArray written = Run(writer, c);
    // Being set is enough, even to an empty value. In this mode nothing is compared and the test
    // passes on whatever was written, so the changed golden files have to be read before they are
    // kept.
    if (qEnvironmentVariableIsSet("PLEXA_UPDATE_GOLDEN")) {
        QFile out(QStringLiteral(PLEXA_REPORTS_GOLDEN_DIR) + "/exports/" + name);
        // A fatal assertion leaves this function alone; the calling test carries on with its next
        // file.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(written);
        return;
    }
    EXPECT_EQ(written.toStdString(), Golden(name).toStdString()) << name.toStdString();
}

} // namespace

TEST(ExportNumbers, GeneralFormWithPointWhateverTheLocale)
{
    // The cases pin the edges of the format. The sum 0.1 + 0.2 is slightly above 0.3 in binary and
    // must be rounded away, while a whole number of 15 digits must keep them all without an
    // exponent. Exponents have at least two digits, and negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {{5, "5"},       {12.5, "12.5"},         {-999, "-999"},
                 {1E+20, "1E+20"}, {-1E+20, "-1E+20"},   {2.5E-7, "2.5E-07"},
                 {0.1 + 0.2, "0.3"}, {123456789012345.0, "123456789012345"}, {-0.0, "0"},
                 {0.9, "0.9"}};
    for (const auto& k : cases)
        EXPECT_EQ(Number(k.value), k.text) << k.text;
    // Hour 16 becomes 4 PM and hour 0 becomes 12 AM. Month, day and hour carry no leading zero,
    // but minutes and seconds do, as 12:05:09 shows.
    EXPECT_EQ(ExportDateText(QDateTime(QDate(2024, 12, 15), QTime(16, 48, 12))), "12/15/2024 4:48:12 PM");
    EXPECT_EQ(ExportDateText(QDateTime(QDate(2025, 1, 2), QTime(0, 5, 9))), "1/2/2025 12:05:09 AM");
}

TEST(ContourGridExport, BlockTextsByPictureContent)
{
    // Different begins and sizes on the two axes expose a mix-up of X and Y: the centres are 105
    // and 115 east, 210 and 230 north. X runs fastest, so the second block lies east of the first.
    Fixture f;
    f.grid.setXBegin(100);
    f.grid.setyBegin(200);
    f.grid.setXSize(10);
    f.grid.setYSize(20);
    f.grid.setNumberOfX(2);
    f.grid.setNumberOfY(2);
    f.grid.setNumberOfZ(1);
    // The third value is the mark for a block without an estimate and is written as UNEST under
    // both contents. The fourth block is excluded and gets no line, whatever its value.
    f.blockValues = {0, 1, -1E+20, 0.001};
    f.blockIncluded = {true, true, true, false};
    f.c.PictureContent = 10;
    EXPECT_EQ(Lines(&WriteContourGrid, f.c), QStringList({"Estimates of Benzene", "Easting, Northing, Value",
                                                          "105,210,No", "115,210,Yes", "105,230,UNEST"}));
    // The same blocks under another content: 0 and 1 are now written as numbers, no longer as No
    // and Yes.
    f.c.PictureContent = 8;
    EXPECT_EQ(Lines(&WriteContourGrid, f.c), QStringList({"Estimates of Benzene", "Easting, Northing, Value",
                                                          "105,210,0", "115,210,1", "105,230,UNEST"}));
    f.c.PictureContent = 10;
    // Yes stands for every value here that is not zero, not just for 1: a negative one and a very
    // small one both count.
    f.blockValues = {-5, 0.001, 0, 0};
    const QStringList lines = Lines(&WriteContourGrid, f.c);
    EXPECT_EQ(lines.mid(2, 2), QStringList({"105,210,Yes", "115,210,Yes"}));
}

TEST(BlockStructureExport, CentresOfIncludedBlocksInBlockOrder)
{
    Fixture f;
    f.Grid(0, 10, 2, 2, 1);
    f.c.ThreeDimensional = true;
    // Block values stay unset, because this layout lists positions and needs nothing but the
    // inclusion flags.
    f.blockIncluded = {true, true, true, true};
    const QStringList lines = Lines(&WriteBlockStructure, f.c);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Estimates of Benzene", "12/15/2024 4:48:12 PM", "Benzene"}));
    EXPECT_EQ(lines.mid(3), QStringList({"Block Specifications", "Begin, Size, Number", "X: 0,10,2", "Y: 0,10,2",
                                         "Z: 0,10,1", "Easting, Northing, Depth", "5,5,5", "15,5,5", "5,15,5",
                                         "15,15,5"}));
}

// A file of millions of blocks takes seconds to write: the windows paint as it goes, a row of
// blocks at a time (80 rows here: 40 in each of two layers), whichever writer lists them. A
// pulse reads its clock on every sixteenth call.
TEST(BlockExports, TheWindowsPaintOnceARowOfBlocks)
{
    // With this guard a pulse is due whenever the clock is read, so the count depends on the
    // number of calls and not on the speed of the machine.
    const runtime::ScopedPulseOnEveryClockReading due;
    for (const Writer writer : {&WriteContourGrid, &WriteBlockStructure}) {
        Fixture f;
        f.Grid(0, 10, 2, 40, 2);
        f.c.ThreeDimensional = true;
        f.blockValues = runtime::Array1<double>(1, 160);
        f.blockIncluded = runtime::Array1<bool>(1, 160);
        // One excluded block proves that the lists hold 159 lines and not 160. Block 5 is the
        // first of its row, so a row whose first block is left out is covered as well.
        for (long i = 1; i <= 160; ++i)
            f.blockIncluded(i) = i != 5;
        int pulses = 0;
        // Counter and action are made anew for each writer, so the pulses of one cannot make up
        // for those missing in the other.
        const runtime::ScopedPulseAction count([&] { ++pulses; });
        // The contour grid has two heading lines. The block structure has nine: title, date, item,
        // five lines of block specifications and the column heading.
        EXPECT_EQ(Lines(writer, f.c).size(), writer == &WriteContourGrid ? 2 + 159 : 9 + 159);
        // One call per row makes 80 calls, and a clock reading on every sixteenth gives 5 pulses.
        // One call per layer would make just 2 calls and fall short. It is a lower bound, so more
        // frequent calls also pass.
        EXPECT_GE(pulses, 80 / 16);
    }
}

TEST(SampleDesignExport, JudgmentalAndAdaptiveFillLeaveOutTheSetUp)
{
    Fixture f;
    f.Grid(0, 10, 2, 2, 1);
    // A full search set-up is supplied on purpose: neither method may write it, so its absence
    // from the expected lines means something.
    f.Search(clsGeospatialParameters::OrdinaryKriging);
    f.newSamples.Append(1.5, 2, 0);
    f.newSamples.Append(3, 4.25, 0);
    f.c.SampleDesignMethod = 6;
    EXPECT_EQ(Lines(&WriteSampleDesign, f.c),
              QStringList({"Estimates of Benzene", "12/15/2024 4:48:12 PM", "Benzene", "Separation Criteria = None",
                           "Easting, Northing", "1.5,2", "3,4.25"}));
    // This method adds the block specifications and the neighbor rank line, still without the
    // search settings. In two dimensions the Z line and the depth column are missing, although the
    // samples have a third coordinate.
    f.c.SampleDesignMethod = 5;
    f.c.SeparateNewSamples = true;
    f.c.NewSampleSeparationDistance = 7.5;
    EXPECT_EQ(Lines(&WriteSampleDesign, f.c).mid(3),
              QStringList({"Block Specifications", "Begin, Size, Number", "X: 0,10,2", "Y: 0,10,2", "Neighbor Rank",
                           "Separation Criteria = 7.5", "Easting, Northing", "1.5,2", "3,4.25"}));
}

TEST(VariographyExport, IncompleteModelEndsWithTheModelHeadings)
{
    Fixture f;
    auto model = std::make_shared<clsBasicCorrelationModel>();
    auto parameters = std::make_shared<clsVariographyParameters>();
    f.c.Variography.Model = model;
    f.c.Variography.Parameters = parameters;
    const QStringList head = {"Estimates of Benzene", "12/15/2024 4:48:12 PM"};
    // Nothing has been set on the model, so the nugget appears as -999, the value for "not set",
    // and the text stops after the first direction heading with no curve points.
    EXPECT_EQ(Lines(&WriteVariography, f.c),
              head + QStringList({"Ordinary", "Nugget Effect, -999", "Model Values", "Major Direction"}));

    // A cutoff turns the third line from "Ordinary" into the threshold text. The setting stays in
    // force for the rest of this test.
    f.c.Variography.CutoffCounter = 3;
    f.c.Variography.Threshold = 12.5;
    EXPECT_EQ(Lines(&WriteVariography, f.c).at(2), "Ik Cutoff threshold = 12.5");

    // A two-dimensional model with one structure; an anisotropic curve gives two sections.
    model->FirstModel().setStructureId(1);
    // The anisotropy expected below is derived from these ranges, minor over major: 50 / 100 =
    // 0.5.
    model->FirstModel().setMajorRange(100);
    model->FirstModel().setMinorRange(50);
    model->FirstModel().setContribution(2);
    f.c.Variography.NumberOfModelCurveDirections = 2;
    const QStringList lines = Lines(&WriteVariography, f.c);
    // Unset values are treated in two ways: the dip is dropped because the model is
    // two-dimensional, while the unset major direction is still written as -999.
    EXPECT_FALSE(lines.contains("Dip, -999"));
    EXPECT_FALSE(lines.contains("Second Model"));
    EXPECT_EQ(lines.mid(4, 7), QStringList({"First Model", "Spherical", "Major Range, 100", "Minor Range, 50",
                                            "Major Direction, -999", "Anisotropy, 0.5", "Contribution, 2"}));
    const int minor = int(lines.indexOf("Minor Direction"));
    // The checks below count from this index, and a missing heading would give -1, so the test
    // stops here in that case.
    ASSERT_GT(minor, 0);
    // A section is its direction heading, the column heading, 21 points and one closing line.
    // Going back 23 lines from the minor heading therefore lands on the column heading of the
    // major section.
    EXPECT_EQ(lines.size() - minor, 1 + 1 + 21 + 1);
    EXPECT_EQ(lines.mid(minor - 23, 2), QStringList({"Distance, Value", "0,0"}));
}

TEST(CostCurveExport, ConfidenceLineAndMethodWordings)
{
    Fixture f;
    f.Grid(0, 10, 2, 2, 1);
    f.goals = {1, 2};
    f.costs = {500, 250};
    f.c.DecisionFramework = 1;
    f.c.BlockScaleConfidence = 0.9;
    f.Search(clsGeospatialParameters::IndicatorKriging);
    QStringList lines = Lines(&WriteCostCurveWithConfidence, f.c);
    // The comma after the equals sign belongs to the expected layout. The confidence line stands
    // directly above the goal and cost pairs.
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"Confidence = , 0.9", "1,500", "2,250"}));

    // For inverse distance the power and an empty line take the place of the confidence line, even
    // though the confidence is still set.
    f.Search(clsGeospatialParameters::InverseDistance);
    lines = Lines(&WriteCostCurveWithConfidence, f.c);
    EXPECT_EQ(lines.at(3), "Inverse Distance Method");
    EXPECT_EQ(lines.mid(lines.size() - 4), QStringList({"Inverse Distance P value = 2.5", "", "1,500", "2,250"}));
    f.c.DecisionFramework = 2;
    lines = Lines(&WriteCostCurve, f.c);
    // The two cost curve writers word the same method differently, this one without "Method", so
    // their texts cannot be shared.
    EXPECT_EQ(lines.at(3), "Inverse Distance");
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"Site Goal, Cost", "1,500", "2,250"}));

    // A pooled item mapped by nearest neighbour has no method line.
    f.Search(clsGeospatialParameters::NearestNeighbor);
    f.c.ItemIsPooled = true;
    lines = Lines(&WriteCostCurve, f.c);
    // Without the method line the block specifications move up to index 3. They take four lines in
    // two dimensions, which puts the search radius at index 7. It is the major radius alone; the
    // minor radius, angles and data limits are not written.
    EXPECT_EQ(lines.at(3), "Block Specifications");
    EXPECT_EQ(lines.at(7), "Search Radius = 250");
    EXPECT_EQ(lines.at(8), "Site Goal, Cost");
}

TEST(HistogramExport, PolygonalNoteOfTheLevelsInForce)
{
    Fixture f;
    f.histogramValues = {1.5, 2.5};
    f.histogramCounts = {3, 7};
    f.c.NumberOfHistogramClasses = 2;
    EXPECT_EQ(Lines(&WriteHistogram, f.c).mid(3), QStringList({"1.5,3", "2.5,7"}));

    f.Polygon(3);
    // An emptied middle level still contributes its leading blank line but no corners. That is why
    // two blank lines stand between the corners at depth 10 and those at depth 30, the lower
    // bounds of levels 1 and 3.
    f.polygons.WorkingPolygonLineCount(2) = 0;
    f.c.ThreeDimensional = true;
    f.c.SpaceDefinitionOn = true;
    // The comma forces quotes around the name, as it does around each corner text.
    f.c.SpaceDefinitionName = "North, lot";
    const QStringList lines = Lines(&WriteHistogram, f.c);
    EXPECT_EQ(lines.mid(3), QStringList({"The results were modified by the following polygonal structure.",
                                         "\"North, lot\"", "NumberofPolygonalLines = 4", "", "\"(0,0,10)\"",
                                         "\"(20,0,10)\"", "\"(20,20,10)\"", "\"(0,20,10)\"", "", "",
                                         "\"(0,0,30)\"", "\"(20,0,30)\"", "\"(20,20,30)\"", "\"(0,20,30)\"",
                                         "1.5,3", "2.5,7"}));
}

TEST(DataPlotExport, SelectedDataOnlyLeavesOutExcludedSamples)
{
    Fixture f;
    f.x = {1, 2, 3};
    f.y = {4, 5, 6};
    f.z = {7, 8, 9};
    // In this layout 1E+20 is an ordinary number and is written as such.
    f.posted = {0.5, 1E+20, -2};
    // The exclusion has no effect at first: all three samples are listed until the selected-data
    // switch is turned on further down.
    f.sampleIncluded = {true, false, true};
    f.c.NumberOfSamples = 3;
    f.c.ContaminantName = "Benzo(a)pyrene, total";
    QStringList lines = Lines(&WriteDataPlot, f.c);
    EXPECT_EQ(lines.at(2), "\"Benzo(a)pyrene, total\"");
    EXPECT_EQ(lines.mid(3), QStringList({"Easting, Northing, Value", "1,4,0.5", "2,5,1E+20", "3,6,-2"}));
    f.c.UsesOnlySelectedData = true;
    f.c.ThreeDimensional = true;
    lines = Lines(&WriteDataPlot, f.c);
    EXPECT_EQ(lines.mid(3), QStringList({"Easting, Northing, Depth, Value", "1,4,7,0.5", "3,6,9,-2"}));
}

// Every layout with all its optional parts, byte for byte.
TEST(ExportGoldenFiles, EveryLayoutByteForByte)
{
    Fixture f;
    f.Grid(0, 10, 2, 2, 2);
    f.Search(clsGeospatialParameters::OrdinaryKriging);
    f.Polygon(2);
    f.c.ThreeDimensional = true;
    f.c.RetrievedDataAreThreeDimensional = true;
    f.c.SelectToolOn = true;
    f.c.SpaceDefinitionOn = true;
    // Quotes inside the name, and the comma in the title below, bring both reasons for quoting a
    // field into the golden files.
    f.c.SpaceDefinitionName = "Former \"tank\" farm";
    f.c.Title = "Kriged estimates, Benzene";
    f.c.PictureContent = 8;
    f.x = {1.25, 2};
    f.y = {3, 4};
    f.z = {5, 6};
    f.posted = {2.5E-7, 12.5};
    f.sampleIncluded = {true, true};
    f.c.NumberOfSamples = 2;
    // Unestimated, zero and excluded blocks occur together: blocks 2 and 7 are left out, and block
    // 3 carries the no-estimate mark.
    f.blockValues = {0, 1, -1E+20, 0.001, 5, 6, 7, 8};
    f.blockIncluded = {true, false, true, true, true, true, false, true};
    f.histogramValues = {1, 2, 3};
    f.histogramCounts = {4, 0, 9};
    f.c.NumberOfHistogramClasses = 3;
    f.goals = {10, 20, 30};
    f.costs = {3000, 2000, 1000};
    f.c.DecisionFramework = 1;
    f.c.BlockScaleConfidence = 0.95;
    f.c.SampleDesignMethod = 2;
    f.c.SeparateNewSamples = true;
    f.c.NewSampleSeparationDistance = 25;
    f.newSamples.Append(101.5, 202, 3);
    f.newSamples.Append(-0.0, 1E+20, 4.75);

    ExpectGolden("data_plot_3d.csv", &WriteDataPlot, f.c);
    ExpectGolden("contour_grid_3d.csv", &WriteContourGrid, f.c);
    ExpectGolden("histogram_3d.csv", &WriteHistogram, f.c);
    ExpectGolden("block_structure_3d.csv", &WriteBlockStructure, f.c);
    ExpectGolden("cost_curve_site.csv", &WriteCostCurve, f.c);
    ExpectGolden("cost_curve_block.csv", &WriteCostCurveWithConfidence, f.c);
    ExpectGolden("sample_design_3d.csv", &WriteSampleDesign, f.c);
    // The context is carried over from the files above, so the order of the steps matters: these
    // changes must come after the three-dimensional files are done.
    f.Search(clsGeospatialParameters::InverseDistance);
    f.c.ThreeDimensional = false;
    f.c.RetrievedDataAreThreeDimensional = false;
    f.c.SelectToolOn = true;
    f.c.SpaceDefinitionOn = false;
    ExpectGolden("sample_design_2d_inverse_distance.csv", &WriteSampleDesign, f.c);

    auto model = std::make_shared<clsBasicCorrelationModel>();
    model->setThreeDimensionalModel(true);
    model->setNugget(0.25);
    model->FirstModel().setStructureId(2);
    model->FirstModel().setMajorRange(120);
    model->FirstModel().setMinorRange(60);
    model->FirstModel().setZRange(30);
    model->FirstModel().setHorizontalAngle(45);
    model->FirstModel().setVerticalAngle(-5);
    model->FirstModel().setRotationAboutMajorAxis(0);
    model->FirstModel().setContribution(1.5);
    // The second structure gets an id and a contribution but no ranges or angles, so the file also
    // shows how a partly filled structure is laid out.
    model->SecondModel().setStructureId(7);
    model->SecondModel().setContribution(0.5);
    auto parameters = std::make_shared<clsVariographyParameters>();
    parameters->setMajorDirectionParameterized(true);
    parameters->setMajorDirectionCaption("N45E, wide");
    parameters->setMajorDirectionLagLength(20);
    parameters->setMajorDirectionLagNumber(10);
    parameters->setMajorDirectionLagTolerance(10);
    parameters->setMajorDirectionHorizontalAngle(45);
    parameters->setMajorDirectionHorizontalAngleTolerance(22.5);
    parameters->setMajorDirectionHorizontalBandwidth(50);
    parameters->setMajorDirectionZAngle(0);
    // Some parameters are left at -999 among filled ones, so the golden file fixes how unset
    // values look in both directions.
    parameters->setMajorDirectionZAngleTolerance(-999);
    parameters->setMajorDirectionZBandwidth(5);
    parameters->setMinorDirectionParameterized(true);
    parameters->setMinorDirectionCaption("N135E");
    parameters->setMinorDirectionLagLength(15);
    parameters->setMinorDirectionLagNumber(8);
    parameters->setMinorDirectionLagTolerance(7.5);
    parameters->setMinorDirectionHorizontalAngle(135);
    parameters->setMinorDirectionHorizontalAngleTolerance(22.5);
    parameters->setMinorDirectionHorizontalBandwidth(40);
    parameters->setMinorDirectionZAngle(-999);
    parameters->setMinorDirectionZAngleTolerance(-999);
    parameters->setMinorDirectionZBandwidth(-999);
    // The tables must have room for three lags before the loop below stores them.
    f.experimental.ReDimPreserve(3);
    // The results are stored under this cutoff index, and the context is given the same number
    // further down. If the two differed, the writer would be pointed at a slot without these lags.
    const qint32 slot = 2;
    f.experimental.VariogramLagCount[1][slot] = 3;
    // Direction 2 has parameters but no experimental lags, which covers the case of an empty
    // result list beside a filled one.
    f.experimental.VariogramLagCount[2][slot] = 0;
    for (qint32 lag = 1; lag <= 3; ++lag) {
        f.experimental.VariogramLagDistance(lag, 1, slot) = 20.0 * lag;
        f.experimental.VariogramValue(lag, 1, slot) = 0.4 * lag;
    }
    // Points count from 1, so the distances run from 0 to 120 in steps of 6, up to the major
    // range. Products such as 0.1 * 3 are not exact in binary, so the file also depends on the
    // rounding of numbers to text.
    for (int p = 1; p <= 21; ++p) {
        f.curveDistances(p) = 6.0 * (p - 1);
        f.curveValues[std::size_t(p)][1] = 0.1 * (p - 1);
        f.curveValues[std::size_t(p)][2] = 0.05 * (p - 1);
    }
    f.c.Variography.CutoffCounter = slot;
    f.c.Variography.Threshold = 0.015;
    f.c.Variography.Model = model;
    f.c.Variography.Parameters = parameters;
    f.c.Variography.NumberOfModelCurveDirections = 2;
    ExpectGolden("variography_indicator.csv", &WriteVariography, f.c);
}

TEST(ExportFiles, OpenAndWriteFailuresAreTold)
{
    testsupport::TempFolder folder;
    Fixture f;
    QStringList told;
    const auto tell = [&](const QString& text) { told << text; };

    // Opening a file for writing does not create its folder, so this path fails at the open step
    // on every platform.
    const QString missing = folder.file("no such folder/out.csv");
    EXPECT_FALSE(WriteContourGridToFile(missing, f.c, tell));
    ASSERT_EQ(told.size(), 1);
    // The error number between the brackets is left unchecked, and just the text on either side of
    // it is compared.
    EXPECT_TRUE(told[0].startsWith("An error (")) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(") occured while opening your output file.  Terminating export."));
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A disk that refuses the data: the user learns the file is incomplete.
    told.clear();
    // This device accepts the open and refuses the data, so the failure comes from writing. Where
    // it does not exist, the check is skipped.
    if (QFileInfo::exists("/dev/full")) {
        f.c.NumberOfHistogramClasses = 1;
        f.histogramValues = {1};
        f.histogramCounts = {2};
        EXPECT_FALSE(WriteHistogramToFile("/dev/full", f.c, tell));
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].endsWith(") occured while writing your output file.  The file may be incomplete."))
            << told[0].toStdString();
    }

    // An older, longer file is replaced, not overwritten in part.
    told.clear();
    const QString path = folder.write("old.csv", QByteArray(1000, 'x'));
    EXPECT_TRUE(WriteContourGridToFile(path, f.c, tell));
    EXPECT_TRUE(told.isEmpty());
    // The grid has no blocks, so the new text is 48 bytes long. Anything left of the 1000 old
    // bytes would make the comparison fail.
    EXPECT_EQ(testsupport::FileBytes(path), QByteArray("Estimates of Benzene\r\nEasting, Northing, Value\r\n"));
}

TEST(ExportContextOfState, TitleDateAndCurrentItem)
{
    ProgramStateScope scope;
    ProgramState& s = State();
    s.PictureProperties = std::make_shared<clsPictureProperties>();
    s.PictureProperties->CurrentMainTitle = "Histogram, all data";
    s.NumberOfContaminants = 1;
    s.CurrentContaminantIndex = 1;
    s.ContaminantNames.ReDim(0, 10);
    s.ContaminantNames(1) = "Lead";
    s.PictureContent = 2;
    s.ThreeDimensionalFramework = true;
    const ExportContext c = ExportContextFromState(s, QDateTime(QDate(2024, 12, 15), QTime(16, 48, 12)));
    EXPECT_EQ(c.Title, "Histogram, all data");
    EXPECT_EQ(c.DateText, "12/15/2024 4:48:12 PM");
    EXPECT_EQ(c.ContaminantName, "Lead");
    EXPECT_FALSE(c.ItemIsPooled);
    EXPECT_TRUE(c.ThreeDimensional);
    // The context points at the state's own array instead of a copy, so it must not be used after
    // the state is gone.
    EXPECT_EQ(c.BlockValues, &s.ResultValues);
    // No histogram classes are set, so the heading stands alone; the comma puts the title in
    // quotes.
    EXPECT_EQ(Lines(&WriteHistogram, c), QStringList({"\"Histogram, all data\"", "12/15/2024 4:48:12 PM", "Lead"}));

    // The title as drawn is written as it stands, whatever "|" a contaminant's name or a
    // custom title brought into it.
    for (const char* drawn : {"Lead | zinc estimates", "Kriged |Analyte Name|"}) {
        s.PictureProperties->CurrentMainTitle = drawn;
        // Only the title is looked at here, so an invalid date will do.
        EXPECT_EQ(ExportContextFromState(s, QDateTime()).Title, drawn);
    }
}
