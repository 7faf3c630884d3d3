/*
 * Checks the geostatistical report sections in two ways: tables are built and read cell by cell,
 * and written sections are compared with golden files through ExpectGolden. Small helpers supply
 * correlation models and variography parameters, while the tests of program state fill a local
 * ProgramState and pass it in, so they leave the shared one alone. Inputs that must produce no
 * output are compared with the same golden file, empty.html.
 */
#include "app/reports/modGeostatisticalSections.h"
#include "app/reports/tests/ReportGolden.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

namespace doc = modHTMLDocumenter;
using reportstesting::ExpectGolden;

// Both structures get equal ranges, angles and contribution and differ only in their id, so a test
// chooses which of them count. An id of -999 marks a structure as not used; 1 shows up as
// Spherical and 2 as Exponential.
clsBasicCorrelationModel OrdinaryModel(qint32 first, qint32 second)
{
    clsBasicCorrelationModel m;
    m.setlsCutoffKey("OK");
    m.setNugget(0.25);
    // Loops over pointers so that the setters change the structures inside m and not copies of
    // them.
    for (auto* s : {&m.FirstModel(), &m.SecondModel()}) {
        s->setMajorRange(120);
        s->setMinorRange(60.5);
        s->setHorizontalAngle(45);
        s->setZRange(10);
        s->setVerticalAngle(0);
        s->setRotationAboutMajorAxis(0);
        s->setContribution(1.5);
    }
    m.FirstModel().setStructureId(first);
    m.SecondModel().setStructureId(second);
    return m;
}

// The major direction's lag number and caption are set even when major is false, so the two flags
// alone decide whether there is anything to write. The key matters for indicator cut-offs, whose
// parameters are looked up by it.
clsVariographyParameters Variography(bool major, bool minor, const QString& key = "OK")
{
    clsVariographyParameters v;
    v.setCutoffKey(key);
    v.setMajorDirectionParameterized(major);
    v.setMajorDirectionLagNumber(10);
    v.setMajorDirectionCaption("N<45>E");
    v.setMinorDirectionParameterized(minor);
    return v;
}

TEST(GeostatisticalSections, CorrelationTablesShowTheUsedStructuresOnly)
{
    doc::TextTable table;
    // Column 1 holds the labels and each used structure adds one column, so one used structure
    // gives two columns.
    doc::BuildCorrelationModelTable(false, OrdinaryModel(1, -999), table);
    ASSERT_EQ(table.UpperRow(), 5);
    ASSERT_EQ(table.UpperCol(), 2);
    EXPECT_EQ(table(1, 1), "");
    EXPECT_EQ(table(1, 2), "Spherical");
    EXPECT_EQ(table(5, 1), "Contribution");
    EXPECT_EQ(table(3, 2), "60.5");

    // The second structure, used alone, moves up to column 2. The table still holds the 5 rows of
    // the first build, so this also checks that a build replaces old content: 3D needs 8 rows.
    doc::BuildCorrelationModelTable(true, OrdinaryModel(-999, 2), table);
    ASSERT_EQ(table.UpperCol(), 2);
    EXPECT_EQ(table.UpperRow(), 8);
    EXPECT_EQ(table(1, 2), "Exponential");

    // The name contains & and angle brackets, so the golden file also covers a title with markup
    // characters.
    ExpectGolden("experimental_model_2d.html", [](const QString& file) {
        doc::WriteExperimentalModel("Lead & <Zinc>", false, OrdinaryModel(1, -999), file);
    });
    // An incomplete model writes nothing.
    ExpectGolden("empty.html", [](const QString& file) {
        clsBasicCorrelationModel incomplete;
        doc::WriteExperimentalModel("Lead", false, incomplete, file);
    });
}

TEST(GeostatisticalSections, SearchParametersFollowTheScheme)
{
    clsGeospatialParameters p;
    p.setChosenInterpolationScheme(2);
    p.setSearchRadiusAlongMajorAxis(250);
    p.setInverseDistancePower(2);
    p.setMinimumData(3);
    p.setMaximumData(16);
    doc::TextTable table;
    doc::BuildSearchParameterTable(p, table, true);
    ASSERT_EQ(table.UpperRow(), 10);
    EXPECT_EQ(table(10, 1), "Power");
    // Scheme and last argument both change here, so the drop from 10 rows to 6 is the effect of
    // the two together.
    p.setChosenInterpolationScheme(3);
    doc::BuildSearchParameterTable(p, table, false);
    EXPECT_EQ(table.UpperRow(), 6);
    EXPECT_EQ(table(1, 1), "Radius");

    // The scheme was left at 3 above and has to go back to 2 for the inverse-distance text. The
    // lambda captures p by reference, so the change outlasts it.
    ExpectGolden("geospatial_idw_3d.html", [&](const QString& file) {
        p.setChosenInterpolationScheme(2);
        doc::WriteGeospatialParameters(p, file, true, true);
    });
    ExpectGolden("geospatial_nearest.html", [&](const QString& file) {
        p.setChosenInterpolationScheme(1);
        doc::WriteGeospatialParameters(p, file, false, false);
    });
    ExpectGolden("grid_2d.html", [](const QString& file) { doc::WriteGridSpecifications(false, 10, 12.5, 1, file); });
}

TEST(GeostatisticalSections, VariographyHeadingsAndWidths)
{
    // The three cases parameterize both directions, the major one only, and neither; the last must
    // write nothing although its lag number and caption are set.
    ExpectGolden("variography_ok_2d.html", [](const QString& file) {
        doc::WriteVariography("Lead", 0, 0, false, Variography(true, true), file);
    });
    ExpectGolden("variography_ik_3d.html", [](const QString& file) {
        doc::WriteVariography("Lead", 5, 5, true, Variography(true, false), file);
    });
    ExpectGolden("empty.html", [](const QString& file) {
        doc::WriteVariography("Lead", 0, 0, false, Variography(false, false), file);
    });
}

// Each cut-off heads its own parameters: only the cut-off whose key has them gets a table.
TEST(GeostatisticalSections, IndicatorVariographyTablesEachCutoffsOwnParameters)
{
    // Cut-off 2 also has the value 2, so the key "2" used below fits it by number and by value
    // alike.
    clsIndicatorCutoffs cutoffs;
    cutoffs.setNumberOfCutoffs(3);
    cutoffs.setCutoffValue(1, 0.5);
    cutoffs.setCutoffValue(2, 2);
    cutoffs.setCutoffValue(3, 10);
    colVariographyParameters none;
    ExpectGolden("indicator_variography_none.html", [&](const QString& file) {
        doc::WriteIndicatorVariography("Lead", cutoffs, false, none, file);
    });
    // A default collection already has an Item(3), which is overwritten in place; nothing is
    // added.
    colVariographyParameters some;
    *some.Item(3) = Variography(true, false, "2");
    ExpectGolden("indicator_variography_one.html", [&](const QString& file) {
        doc::WriteIndicatorVariography("Lead", cutoffs, false, some, file);
    });
}

TEST(GeostatisticalSections, TheSchemeLineFollowsThePicture)
{
    ProgramState s;
    s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
    auto p = std::make_shared<clsGeospatialParameters>();
    p->setChosenInterpolationScheme(3);
    // The key is the contaminant's number as text and has to match CurrentContaminantIndex.
    s.GeospatialParameters->Add("1", p);
    s.CurrentContaminantIndex = 1;
    s.AreaToRemediate = 1234.5;
    // Pictures 8 and 10 each have a scheme line of their own; 7 and 1 write nothing.
    for (const auto& [picture, golden] : std::vector<std::pair<qint32, const char*>>{
             {8, "scheme_8.html"}, {10, "scheme_10.html"}, {7, "empty.html"}, {1, "empty.html"}}) {
        s.PictureContent = picture;
        ExpectGolden(golden, [&](const QString& file) { doc::WriteInterpolationScheme(file, s); });
    }
}

TEST(GeostatisticalSections, PooledTables)
{
    ProgramState s;
    s.ThreeDimensionalFramework = true;
    s.ContaminantNames = runtime::Array1<QString>{"Lead", "Zinc"};
    s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
    auto p = std::make_shared<clsGeospatialParameters>();
    p->setChosenInterpolationScheme(4);
    // Only contaminant 2 has parameters, so the list {1, 2} at the end also covers a contaminant
    // without an entry.
    s.GeospatialParameters->Add("2", p);
    doc::TextTable table;
    // Row 1 is the heading, so the first contaminant stands in row 2, and an empty list leaves the
    // heading alone. Index 2 gives Zinc because the names count from 1.
    doc::BuildSearchNeighbourhoodTable({2}, table, s);
    EXPECT_EQ(table.UpperCol(), 11);
    EXPECT_EQ(table(2, 1), "Zinc");
    doc::BuildSearchNeighbourhoodTable({}, table, s);
    EXPECT_EQ(table.UpperRow(), 1);
    ExpectGolden("interpolation_schemes.html", [&](const QString& file) {
        doc::WriteInterpolationSchemes({1, 2}, file, *s.GeospatialParameters, s);
    });
}

} // namespace
