/*
 * Checks the grids that show benchmarks, concentration ratios and yes/no screens against a
 * workspace database made anew for each test. Build selects the analytes' benchmark records
 * through Select and hands those records to FillBenchmarkGrid; the tests then read headers, cells,
 * bold marks and widths back from the shared grid. The selection has to come first, since the fill
 * works from the open records. Messages raised on the way gather in a recorder, so a test can
 * require silence or an exact text.
 */
#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/BenchmarkWindowLogic.h"
#include "ecological/benchmarks/modBenchmarkGrids.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

#include <optional>

using namespace modBenchmarkGrids;

namespace {

using ecotest::GridRow;
using ecotest::TenPerCharacter;

// Copies the names in their order into an array with lower bound 0. The list says which columns
// are wanted, not where they stand in the grid.
runtime::Array1<QString> Fields(const QStringList& names)
{
    return runtime::Array1<QString>::FromVector(std::vector<QString>(names.begin(), names.end()), 0);
}

// GoogleTest makes a new fixture for each test, so a changed cell does not reach the next one.
// Within a test the grid is reused, and a later Build must leave nothing of the earlier one
// behind.
class BenchmarkGrids : public ::testing::Test {
protected:
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;
    runtime::GridContents grid;
    // Optional because there is nothing to hold until Select opens the records; the fills
    // dereference it, so they need a Select before them.
    std::optional<dao::Recordset> records;

    void Select(qint32 media, const runtime::Array1<QString>& analytes)
    {
        bool ok = true;
        modDatabaseRoutines::OpenRecordsetForKeyList(analytes, ws.db(), ecological::BenchmarkTableOfMedium(media),
                                                     QStringLiteral("Analyte"), records, ok);
        ASSERT_TRUE(ok);
    }

    // A grid of the medium built for the analytes with their concentrations.
    void Build(GridKind kind, qint32 media, const runtime::Array1<QString>& analytes,
               const runtime::Array1<double>& concentrations, const QStringList& fields,
               const SiteConditions& site = {})
    {
        Select(media, analytes);
        bool ok = false;
        // One fixed row holds the header. A values grid fixes only the analyte column, while
        // ratios and screens also fix Concentration and Units, so their first benchmark stands in
        // column 3.
        FillBenchmarkGrid(kind, TenPerCharacter, &ws.db(), *records, grid, concentrations, analytes, 1,
                          kind == GridKind::Values ? 1 : 3, Fields(fields), media, site, ok);
        EXPECT_TRUE(ok);
    }
};

TEST_F(BenchmarkGrids, ColumnsFollowTheTablesFieldOrderWhateverTheListSays)
{
    struct Case {
        GridKind kind;
        QStringList fields;
        QStringList header;
        int fixedCols;
    };
    // With no benchmark chosen the grid still gets one blank column after the fixed ones. A name
    // the table lacks, such as "Not A Column", is dropped without a blank in its place.
    const Case cases[] = {
        {GridKind::Values, {"Analyte"}, {"Analyte", ""}, 1},
        {GridKind::Values, {"Avian NOAEL", "Analyte"}, {"Analyte", "Avian NOAEL"}, 1},
        {GridKind::Values, {"Avian NOAEL", "Analyte", "Plant Benchmark", "Not A Column"},
         {"Analyte", "Plant Benchmark", "Avian NOAEL"}, 1},
        {GridKind::Ratios, {"Analyte"}, {"Analyte", "Concentration", "Units    ", ""}, 3},
        {GridKind::Screens, {"Analyte", "Mammal NOAEL"}, {"Analyte", "Concentration", "Units    ", "Mammal NOAEL"}, 3},
        {GridKind::Ratios, {"Avian NOAEL", "Mammal NOAEL", "Plant Benchmark", "Analyte"},
         {"Analyte", "Concentration", "Units    ", "Plant Benchmark", "Mammal NOAEL", "Avian NOAEL"}, 3},
    };
    for (const Case& c : cases) {
        Build(c.kind, ecological::Soil, {"Zinc"}, {120}, c.fields);
        EXPECT_EQ(GridRow(grid, 0), c.header) << c.fields.join(',').toStdString();
        EXPECT_EQ(grid.FixedCols(), c.fixedCols) << c.fields.join(',').toStdString();
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.FixedRows(), 1);
    }
}

TEST_F(BenchmarkGrids, ValuesRatiosAndScreensOfOneRow)
{
    // A values grid needs no concentrations, so the list may be empty.
    Build(GridKind::Values, ecological::Soil, {"Zinc"}, {}, {"Analyte", "Plant Benchmark", "Mammal NOAEL"});
    EXPECT_EQ(GridRow(grid, 1), QStringList({"Zinc", "50", "160"}));
    // The ratio is concentration over benchmark: 120 / 50 = 2.4 and 120 / 160 = 0.75.
    Build(GridKind::Ratios, ecological::Soil, {"Zinc"}, {120}, {"Analyte", "Plant Benchmark", "Mammal NOAEL"});
    EXPECT_EQ(GridRow(grid, 1), QStringList({"Zinc", "120", "mg/kg", "2.4", "0.75"}));
    // The same figures as a screen: 120 exceeds 50 but not 160.
    Build(GridKind::Screens, ecological::Soil, {"Zinc"}, {120}, {"Analyte", "Plant Benchmark", "Mammal NOAEL"});
    EXPECT_EQ(GridRow(grid, 1), QStringList({"Zinc", "120", "mg/kg", "Yes", "No"}));
    // An exceedance alone is not set in bold; bold goes to benchmarks adjusted to the site
    // conditions.
    EXPECT_FALSE(grid.Bold(1, 3));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(BenchmarkGrids, SurfaceWaterBenchmarksFollowHardnessAndWaterType)
{
    const QStringList fields{"Analyte", "NAWQC- Chronic", "Tier II SAV"};
    // The site values are water type, hardness, pH and organic carbon. Water type 0 is total
    // water, where the criterion 0.00027062 shows as 0.0003.
    Build(GridKind::Values, ecological::SurfaceWater, {"Cadmium"}, {}, fields, {0, 100, 7.8, 0.01});
    EXPECT_EQ(GridRow(grid, 0), QStringList({"Analyte", "NAWQC- Chronic", "Tier II SAV"}));
    EXPECT_EQ(grid.Text(1, 1), "0.0003");
    EXPECT_TRUE(grid.Bold(1, 1));
    EXPECT_EQ(grid.Text(1, 2), "") << "a benchmark the source does not give";
    // Water type 1 is dissolved water: 0.00027062 x 0.909 = 0.000246, shown as 0.0002.
    Build(GridKind::Values, ecological::SurfaceWater, {"Cadmium"}, {}, fields, {1, 100, 7.8, 0.01});
    EXPECT_EQ(grid.Text(1, 1), "0.0002");
    Build(GridKind::Ratios, ecological::SurfaceWater, {"Cadmium"}, {0.001}, fields, {1, 100, 7.8, 0.01});
    EXPECT_EQ(GridRow(grid, 0).at(2), "Units ");
    // The ratio uses the unrounded benchmark: 0.001 / 0.000245996 = 4.0651, where the displayed
    // 0.0002 would give 5.
    EXPECT_EQ(GridRow(grid, 1).mid(0, 4), QStringList({"Cadmium", "0.001", "mg/L", "4.0651"}));
    EXPECT_TRUE(grid.Bold(1, 3));
    // An analyte outside the converted metals keeps its value and stays plain.
    Build(GridKind::Values, ecological::SurfaceWater, {"Arsenic"}, {}, fields, {1, 100, 7.8, 0.01});
    EXPECT_EQ(GridRow(grid, 1), QStringList({"Arsenic", "0.15", "0.0031"}));
    EXPECT_FALSE(grid.Bold(1, 1));
}

TEST_F(BenchmarkGrids, OrganicSedimentAtOnePercentChangesOnlyTheWashingtonColumns)
{
    // An organic carbon of 0.01 multiplies the ARCS figure by 0.01 / 0.01 = 1, but the Washington
    // figures by 0.01 itself. So only the latter change and turn bold.
    Build(GridKind::Values, ecological::Sediment, {"Pyrene", "Zinc"}, {},
          {"Analyte", "ARCS TEC", "Washington NEL", "Washington MAEL"}, {0, 100, 7.8, 0.01});
    ASSERT_EQ(grid.Rows(), 3);
    // The order of the records is not assumed. The two data rows are 1 and 2, so the other row is
    // 3 minus the one found.
    const int pyrene = grid.Text(1, 0) == "Pyrene" ? 1 : 2;
    const int zinc = 3 - pyrene;
    EXPECT_EQ(GridRow(grid, pyrene), QStringList({"Pyrene", "0.044", "10", "14"}));
    EXPECT_FALSE(grid.Bold(pyrene, 1));
    EXPECT_TRUE(grid.Bold(pyrene, 2));
    EXPECT_TRUE(grid.Bold(pyrene, 3));
    EXPECT_EQ(GridRow(grid, zinc), QStringList({"Zinc", "98", "410", "960"}));
    EXPECT_FALSE(grid.Bold(zinc, 2));
}

TEST_F(BenchmarkGrids, AZeroBenchmarkTellsItsMessageOncePerBuild)
{
    for (const char* analyte : {"Zinc", "Cadmium"})
        ws.SetCell(QString::fromLatin1(ecological::kSoilBenchmarks), "Analyte", analyte, "Plant Benchmark",
                   dao::Value(0.0));
    Build(GridKind::Ratios, ecological::Soil, {"Zinc", "Cadmium"}, {120, 3}, {"Analyte", "Plant Benchmark"});
    EXPECT_EQ(grid.Text(1, 3), "9999");
    EXPECT_EQ(grid.Text(2, 3), "9999");
    // Two rows divide by zero, yet one message is expected for the whole build.
    EXPECT_EQ(messages.texts, QStringList({"Divide by zero error. Ratio will be assigned a value of 9999."}));
    // A screen compares instead of dividing, so a benchmark of 0 is simply exceeded by 120.
    Build(GridKind::Screens, ecological::Soil, {"Zinc"}, {120}, {"Analyte", "Plant Benchmark"});
    EXPECT_EQ(grid.Text(1, 3), "Yes");
}

TEST_F(BenchmarkGrids, ConcentrationsAreTakenByNameAndAnUnmatchedRowStaysEmpty)
{
    // The later of two entries of a name wins.
    Build(GridKind::Ratios, ecological::Soil, {"Zinc", "Zinc"}, {100, 200}, {"Analyte", "Plant Benchmark"});
    // Both entries fall on the single Zinc row: 200 / 50 = 4, not 100 / 50 = 2.
    EXPECT_EQ(GridRow(grid, 1), QStringList({"Zinc", "200", "mg/kg", "4"}));
    // A row whose analyte is none of the names handed in borrows no concentration.
    Select(ecological::Soil, {"Zinc", "Cadmium"});
    // Build would use one list for both the selection and the concentrations. Calling the fill
    // directly lets the records hold Zinc while only Cadmium has a concentration.
    bool ok = false;
    FillSoilScreeningGrid(TenPerCharacter, *records, grid, {5}, {"Cadmium"}, 1, 3, Fields({"Analyte", "Plant Benchmark"}),
                          ecological::Soil, ok);
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.Text(r, 0) == "Zinc")
            EXPECT_EQ(GridRow(grid, r), QStringList({"Zinc", "", "mg/kg", ""}));
        else
            EXPECT_EQ(GridRow(grid, r), QStringList({"Cadmium", "5", "mg/kg", "No"}));
    }
}

TEST_F(BenchmarkGrids, AnAnalyteWithoutARowLeavesTheHeaderAlone)
{
    // No record matches, so the grid keeps its header row alone, with its columns complete.
    Build(GridKind::Screens, ecological::Sediment, {"Unobtainium"}, {1}, {"Analyte", "ARCS TEC"});
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(GridRow(grid, 0), QStringList({"Analyte", "Concentration", "Units    ", "ARCS TEC"}));
}

// The selection finds a row by its name with letter case aside: only a name it finds no row of
// is without a benchmark, named once, in the order asked.
TEST_F(BenchmarkGrids, OnlyANameTheSelectionFindsNoRowOfIsWithoutABenchmark)
{
    // "zinc" finds the Zinc row, and "UNOBTAINIUM" repeats an earlier name in other letters, so
    // the first spelling stands for both.
    const runtime::Array1<QString> asked{"zinc", "Unobtainium", "Lead", "UNOBTAINIUM"};
    Select(ecological::Soil, asked);
    const QStringList without = ecological::AnalytesWithoutBenchmark(asked, *records);
    EXPECT_EQ(without, QStringList({"Unobtainium", "Lead"}));
    EXPECT_EQ(ecological::NoBenchmarkStatement(ecological::BenchmarkDisplay::Screens, ecological::Soil, without),
              "Unobtainium and Lead have no soil benchmark: \"Ecological SO Benchmarks\" holds no value of them, so "
              "no concentration is screened.");
}

TEST_F(BenchmarkGrids, ColumnsAreWideEnoughForTheStoredTextBeforeRounding)
{
    ws.SetCell(QString::fromLatin1(ecological::kSoilBenchmarks), "Analyte", "Zinc", "Plant Benchmark",
               dao::Value(12.3456789));
    Build(GridKind::Values, ecological::Soil, {"Zinc"}, {}, {"Analyte", "Plant Benchmark"});
    EXPECT_EQ(grid.Text(1, 1), "12.3457");
    // The measure counts 10 per character, so the 15 characters of the heading give 150 against
    // 100 for the stored number; the factor 1.15 adds a margin.
    EXPECT_EQ(grid.ColWidth(1), int(std::lround(1.15 * 150)));  // "Plant Benchmark" is wider than "12.3456789"
    EXPECT_EQ(grid.ColWidth(0), int(std::lround(1.15 * 70)));
}

}  // namespace
