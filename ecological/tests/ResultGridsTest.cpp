#include "ecological/EcologicalComponent.h"
#include "ecological/data/modEntryChecks.h"
#include "ecological/terrestrial/modResultGrids.h"
#include "ecological/tests/EcoTestSupport.h"
#include "ecological/tests/EcoWorkspace.h"

#include <gtest/gtest.h>

using namespace modResultGrids;

namespace {

using ecotest::GridRow;
using ecotest::TenPerCharacter;

const QString kUnitTable = ecological::ExposureTableOfClass("SSL");
const QString kSoilTable = QString::fromLatin1(ecological::kSoilBenchmarks);
const QString kUnitAnimal = QStringLiteral("Unit Animal");

PathwayBoxes Boxes(bool food, bool soil, bool dermal, bool inhalation, bool total)
{
    return PathwayBoxes{{food, soil, dermal, inhalation, total},
                        {"Food Ingestion", "Soil Ingestion", "Dermal Contact", "Inhalation", "Total Dose"}};
}

class ResultGrids : public ::testing::Test {
protected:
    ResultGrids()
    {
        // Soil ingestion gives C, dermal contact C x 0.5: every number of a grid is at hand.
        ws.AddSpecies(kUnitTable, kUnitAnimal,
                      {{"Food Ingestion Rate (kg dw/kg BW day)", 1}, {"Soil Fraction", 1}, {"Body Weight (kg)", 1},
                       {"Surface Area (cm2)", 1000}, {"Adherence Factor", 1e-3}});
        ws.AddSoilAnalyte("Unitium", {{"Dermal_ABSF", dao::Value(0.5)}});
    }
    ecotest::EcoWorkspace ws;
    ecotest::RecordedMessages messages;
    runtime::GridContents grid;
    QStringList notes;

    void Doses(const PathwayBoxes& boxes, const QString& species, const runtime::Array1<QString>& analytes,
               const runtime::Array1<double>& concentrations)
    {
        FillDailyDoseGrid(boxes, TenPerCharacter, ws.db(), "SSL", grid, species, analytes, concentrations, notes);
    }
};

TEST_F(ResultGrids, DoseGridWithoutPathwaysHasTheTwoFirstColumns)
{
    Doses(Boxes(false, false, false, false, false), kUnitAnimal, {"Unitium"}, {3});
    EXPECT_EQ(GridRow(grid, 0), (QStringList{"Analyte", "Concentration"}));
    EXPECT_EQ(grid.ColWidth(1), 150);  // 1.15 x 130
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "3"}));

    // A total of no pathway is no dose of 0: it holds nothing and says so.
    Doses(Boxes(false, false, false, false, true), kUnitAnimal, {"Unitium", "Zinc"}, {3, 4});
    EXPECT_EQ(GridRow(grid, 0), (QStringList{"Analyte", "Concentration", "Total Dose"}));
    EXPECT_EQ(grid.Text(1, 2), "Not evaluated");
    EXPECT_EQ(grid.Text(2, 2), "Not evaluated");
    EXPECT_EQ(notes, QStringList{"Total: not evaluated, because no pathway is ticked."});
}

// The concentration is shown as the doses are, and whole: a statistic's fifteen digits were cut
// by its column and changed from one copy to the next.
TEST_F(ResultGrids, DosesAndConcentrationsAreRoundedForReadingAndWidenTheirColumns)
{
    Doses(Boxes(false, true, false, false, false), kUnitAnimal, {"Unitium", "Unitium", "Unitium", "Unitium"},
          {2.5e-6, 1.234567, 12345.67, 518.509415830392});
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "2.5E-06", "2.5E-06"}));
    EXPECT_EQ(GridRow(grid, 2), (QStringList{"Unitium", "1.2346", "1.2346"}));
    EXPECT_EQ(GridRow(grid, 3), (QStringList{"Unitium", "12350", "12350"}));
    EXPECT_EQ(GridRow(grid, 4), (QStringList{"Unitium", "518.5094", "518.5094"}));
    // "Soil Ingestion" is the widest text of its column, "Concentration" of its.
    EXPECT_EQ(grid.ColWidth(2), 161);
    EXPECT_EQ(grid.ColWidth(1), 150);
    EXPECT_EQ(grid.ColWidth(0), 81);  // 1.15 x 70 rounded

    Doses(Boxes(false, true, false, false, false), kUnitAnimal, {"Unitium"}, {1.23456789e-7});
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "1.235E-07", "1.235E-07"}));

    // The hazard grid shows its numbers unrounded: the concentration too, in a column wide enough.
    FillHazardRatioGrid(Boxes(false, true, false, false, false), TenPerCharacter, ws.db(), "SSL", grid, kUnitAnimal,
                        {"Unitium"}, {518.509415830392}, {2}, notes);
    EXPECT_EQ(grid.Text(1, 1), "518.509415830392");
    EXPECT_EQ(grid.ColWidth(1), 184);  // 1.15 x 160
}

// Each "NA" has its reason under the grid, in the words of a dose map that lacks the value, and
// a total without one of its ticked pathways is not computed.
TEST_F(ResultGrids, AnNAIsExplainedInTheNotesAndLeavesTheTotalNotComputed)
{
    const QString enter = "  Enter the values under Ecological > Configure Ecological Risk > Set Terrestrial ";
    ws.SetCell(kUnitTable, "CommonName", ecotest::kRobin, "Body Weight (kg)", dao::Value());
    Doses(Boxes(true, true, true, true, true), ecotest::kRobin, {"Zinc", "Zinc"}, {10, 20});
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Zinc", "10", "NA", "NA", "NA", "NA", "Not computed"}));
    EXPECT_EQ(grid.ColWidth(6), 138) << "the total's column shows its whole text";
    // One note for the analyte, each missing value once with the pathways it stops; zinc is not
    // volatile, so its empty "VF" stops nothing and is not named.
    EXPECT_EQ(notes, QStringList{"The daily dose of Zinc for American Robin (SSL) could not be calculated: \"Body "
                                 "Weight (kg)\" of American Robin is empty in \"" + kUnitTable + "\" (Food Ingestion, "
                                 "Soil Ingestion, Dermal Contact, Inhalation)." + enter + "Exposure Parameters."});

    // A non-volatile analyte without its particulate factor names that factor, and not "VF".
    ws.SetSoilValue("Zinc", "PEF", dao::Value());
    Doses(Boxes(false, false, false, true, false), ecotest::kShrew, {"Zinc"}, {10});
    EXPECT_EQ(notes, QStringList{"The daily dose of Zinc for " + ecotest::kShrew + " (SSL) could not be calculated: \"PEF\" "
                                 "of Zinc is empty in \"" + kSoilTable + "\" (Inhalation).  Enter the values under "
                                 "Ecological > Configure Ecological Risk > Set Terrestrial Contaminant Parameters."});

    // A body weight of 0 is named as such.
    ws.SetSpeciesValue(kUnitTable, kUnitAnimal, "Body Weight (kg)", 0);
    Doses(Boxes(false, true, true, false, true), kUnitAnimal, {"Unitium"}, {3});
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "3", "NA", "NA", "Not computed"}));
    EXPECT_EQ(notes, QStringList{"The daily dose of Unitium for Unit Animal (SSL) could not be calculated: Unit Animal "
                                 "has a body weight of 0 in \"" + kUnitTable + "\" (Soil Ingestion, Dermal Contact)." +
                                 enter + "Exposure Parameters."});

    // One pathway computed and one not: still no total.
    ws.SetSpeciesValue(kUnitTable, kUnitAnimal, "Body Weight (kg)", 1);
    ws.SetCell(kUnitTable, "CommonName", kUnitAnimal, "Surface Area (cm2)", dao::Value());
    Doses(Boxes(false, true, true, false, true), kUnitAnimal, {"Unitium"}, {3});
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "3", "3", "NA", "Not computed"}));
    EXPECT_EQ(notes.size(), 1);

    // Every pathway computed: the total is their sum and nothing is noted.
    ws.SetSpeciesValue(kUnitTable, kUnitAnimal, "Surface Area (cm2)", 1000);
    Doses(Boxes(false, true, true, false, true), kUnitAnimal, {"Unitium"}, {3});
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "3", "3", "1.5", "4.5"}));
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(ResultGrids, ANegativeConcentrationHasNoDose)
{
    Doses(Boxes(false, true, false, false, true), kUnitAnimal, {"Unitium", "Unitium"}, {-2, 2});
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "-2", "NA", "Not computed"}));
    EXPECT_EQ(GridRow(grid, 2), (QStringList{"Unitium", "2", "2", "2"}));
    EXPECT_EQ(notes, QStringList{"Negative concentration detected (Unitium: -2).  No daily dose is computed from a "
                                 "negative concentration."});
}

TEST_F(ResultGrids, HazardQuotientsAndTheirTotal)
{
    FillHazardRatioGrid(Boxes(false, true, true, false, true), TenPerCharacter, ws.db(), "SSL", grid, kUnitAnimal,
                        {"Unitium", "Unitium"}, {1, 1}, {2, 0}, notes);
    EXPECT_EQ(GridRow(grid, 0), (QStringList{"Analyte", "Concentration", "Soil Ingestion", "Dermal Contact", "Total Dose"}));
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Unitium", "1", "0.5", "0.25", "0.75"}));
    EXPECT_EQ(GridRow(grid, 2), (QStringList{"Unitium", "1", "NA", "NA", "Not computed"}));
    EXPECT_EQ(notes, QStringList{"There is no TRV for Unitium from the TRV sources supplied."});
}

TEST_F(ResultGrids, SoilTrvGridShowsTheNamedFieldsRounded)
{
    ws.SetSoilValue("Zinc", "Mammal NOAEL", dao::Value(160.123456789));
    dao::Recordset records = ws.db().OpenRecordset(
        "SELECT * FROM [Ecological SO Benchmarks] WHERE [Analyte] IN ('Zinc', '4,4''-DDT') ORDER BY [Analyte]",
        dao::RecordsetType::Snapshot);
    bool ok = false;
    FillSoilTRVGrid(TenPerCharacter, records, grid, 1, 1, {"Analyte", "Plant Benchmark", "Mammal NOAEL"}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(GridRow(grid, 0), (QStringList{"Analyte", "Plant Benchmark", "Mammal NOAEL"}));
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"4,4'-DDT", "", "0.8"}));
    EXPECT_EQ(GridRow(grid, 2), (QStringList{"Zinc", "50", "160.1235"}));
    // Widths follow the unrounded text.
    EXPECT_EQ(grid.ColWidth(2), 150);  // 1.15 x 130 of "160.123456789"
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);

    FillSoilTRVGrid(TenPerCharacter, records, grid, 1, 1, {"Analyte"}, ok);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"4,4'-DDT", ""}));
}

TEST(EntryChecks, RewriteAcceptOrReset)
{
    using namespace modEntryChecks;
    struct Case {
        EntryCheck (*check)(const QString&, const QString&);
        const char* typed;
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {ValidateNonNegativeEntry, "1e-3", "0.001", true},
        {ValidateNonNegativeEntry, "0", "0", true},
        {ValidateNonNegativeEntry, "", "", true},
        {ValidateNonNegativeEntry, "-2", "", false},
        {ValidateNonNegativeEntry, "abc", "", false},
        {ValidateNumericEntry, "-1", "-1", true},
        {ValidateNumericEntry, "12x", "", false},
        {ValidateFractionEntry, "1", "1", true},
        {ValidateFractionEntry, "1.5", "0", false},
        {ValidateFractionEntry, "-0.1", "0", false},
    };
    for (const Case& c : cases) {
        const EntryCheck result = c.check(c.typed, "Body Weight");
        EXPECT_EQ(result.text, c.text) << c.typed;
        EXPECT_EQ(result.ok, c.ok) << c.typed;
        EXPECT_EQ(result.message.isEmpty(), c.ok) << c.typed;
    }
    EXPECT_EQ(ValidateNonNegativeEntry("-2", "Body Weight").message,
              "Body Weight value is non-numeric or less than zero.  It has been reset to a blank value.  Either enter "
              "a positive value or, if the value is unknown, leave it blank.");
    EXPECT_EQ(ValidateFractionEntry("x", "Soil Fraction").message,
              "Soil Fraction value is non-numeric or outside the range of zero to one.  It has been reset to zero.  "
              "Enter a positive value within the range of zero to one.");
}

}  // namespace
