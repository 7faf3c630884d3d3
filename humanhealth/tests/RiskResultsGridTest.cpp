#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/results/RiskResultsView.h"
#include "humanhealth/results/modLandUseRiskResults.h"
#include "humanhealth/results/modModeling.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace humanhealth {
namespace {

// A workspace with every scenario table and "Chemical Parameters": two organics of both classes
// with the same values (keys 5 and 6), a carcinogenic radionuclide (12) and a noncarcinogenic
// metal (7).
struct ResultsFixture : ::testing::Test {
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    QStringList messages;
    MessageSink previous = SetMessageSink([this](const QString& text) { messages << text; });
    RiskResultsView view;
    runtime::GridContents grid;

    void SetUp() override
    {
        fixtures::BuildVersionTwoScenarioDatabase(db);
        const std::map<int, double> organic{{1, 0.04}, {2, 0.05}, {3, 0.04}, {4, 0.05}, {5, 0.04}, {6, 0.05},
                                            {7, 0.01}, {8, 0.02}, {9, 0.01}, {10, 0.02}};
        fixtures::CreateToxicologicalTable(
            db,
            {fixtures::ProfileRow(5, "Benzene", "71-43-2", "Organics", "YES", "Both", organic),
             fixtures::ProfileRow(6, "Toluene", "108-88-3", "Organics", "YES", "Both", organic),
             fixtures::ProfileRow(12, "Cesium-137", "10045-97-3", "Radionuclides", "NO", "Carcinogen", {{15, 1E-6}}),
             fixtures::ProfileRow(7, "Lead", "7439-92-1", "Metals", "NO", "Noncarcinogen", {{1, 0.5}, {3, 0.5}})},
            fixtures::kChemicalParametersTable);
        dao::Recordset rows = db.OpenRecordset("SELECT * FROM [Chemical Parameters]");
        ASSERT_TRUE(modRiskFunctions::BuildProfilesOfAnOwner(view.Profiles, &rows));
        modRiskFunctions::BuildCollectionOfRiskFunctions(view.RiskFunctions, modRiskFunctions::StandardRiskNameTables());
        view.PathwayNames = modRiskFunctions::StandardRiskNameTables().pathways;
        view.Sets = std::make_shared<modRiskFunctions::ScenarioParameterSets>();
        view.TargetRisk = 1E-6;
        view.TargetIndex = 1;
    }
    void TearDown() override { SetMessageSink(previous); }

    void Load(qint32 medium)
    {
        view.MediaId = medium;
        ASSERT_TRUE(LoadScenarioTables(db, medium, *view.Sets)) << messages.join('\n').toStdString();
    }
    void Contaminants(std::vector<long> keys, std::vector<double> concentrations = {})
    {
        view.AnalysisIndex = runtime::Array1<long>::FromVector(keys);
        if (!concentrations.empty())
            view.RepresentativeConcentrations = runtime::Array1<double>::FromVector(concentrations);
    }
    void Tick(std::initializer_list<int> ids)
    {
        view.Ticked.fill(false);
        for (int id : ids)
            view.Ticked[std::size_t(id)] = true;
    }
    QStringList Row(int r) const
    {
        QStringList out;
        for (int c = 0; c < grid.Cols(); ++c)
            out << grid.Text(r, c);
        return out;
    }
    std::shared_ptr<IRiskFunction> Object(const char* key) const { return view.RiskFunctions->Item(key); }
};

TEST_F(ResultsFixture, SplitPathwaysTakeTwoHeaderRowsAndAdultAndChildColumnsOnlyWhereTheMediumSplitsThem)
{
    struct Case {
        qint32 medium;
        qint32 classView;
        std::initializer_list<int> pathways;
        int fixedRows;
        QStringList header1;
    };
    const Case cases[] = {
        {2, 2, {1, 2}, 2, {"", "", "", "HQ (Adult)", "HQ (Child)", "HQ"}},
        {3, 2, {1, 2}, 1, {}},
        {1, 2, {7}, 2, {"", "", "", "HQ (Adult)", "HQ (Child)"}},
        {2, 1, {1, 7}, 1, {}},
        {3, 3, {1, 2}, 2, {"", "", "", "HQ", "R", "HQ", "R"}},
        {2, 3, {1}, 2, {"", "", "", "HQ (Adult)", "HQ (Child)", "R"}},
    };
    for (const Case& c : cases) {
        Load(c.medium);
        Contaminants({5}, {10});
        Tick(c.pathways);
        view.TypeOfDisplay = kRiskTable;
        view.CarcinogenicQueryID = c.classView;
        view.SetPathwayCheckboxProperties();
        view.ViewResults(grid);
        SCOPED_TRACE(c.medium * 10 + c.classView);
        EXPECT_EQ(grid.FixedRows(), c.fixedRows);
        EXPECT_EQ(grid.FixedCols(), 3);
        EXPECT_EQ(grid.Rows(), c.fixedRows + 2);
        const int width = c.header1.isEmpty() ? int(c.pathways.size()) : int(c.header1.size()) - 3;
        EXPECT_EQ(grid.Cols(), 3 + width);
        EXPECT_EQ(Row(0).mid(0, 4), (QStringList{"Name", "CAS", "Conc", view.PathwayNames(*c.pathways.begin())}));
        if (c.fixedRows == 2)
            EXPECT_EQ(Row(1), c.header1);
        // The concentration is rounded like the results beside it.
        EXPECT_EQ(Row(c.fixedRows).mid(0, 3), (QStringList{"Benzene", "71-43-2", "1.E+1"}));
    }
}

TEST_F(ResultsFixture, TheRiskTotalCorrectsTheSumOfUncorrectedRisksOnceAndTheGoalTableHasNoConcentrationOrTotals)
{
    Load(2);
    modRiskFunctions::UpdateCollectionOfRiskFunctions(view.RiskFunctions, *view.Sets, *view.Profiles->Item("5"));
    const double term = Object("211")->CarcinogenicTerm().Value();
    ASSERT_GT(term, 0);
    // Both organics carry the same values: a concentration of 0.006 x the term is a risk of 0.006 each.
    Contaminants({5, 6}, {0.006 * term, 0.006 * term});
    Tick({1});
    view.TypeOfDisplay = kRiskTable;
    view.RadioactiveQueryID = 2;
    view.CarcinogenicQueryID = 1;
    view.ViewResults(grid);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Text(1, 3), "6.E-3");
    EXPECT_EQ(grid.Text(2, 3), "6.E-3");
    EXPECT_EQ(Row(3), (QStringList{"Total", "", "", "1.2E-2"}));
    ASSERT_TRUE(grid.Number(1, 2).has_value());
    EXPECT_DOUBLE_EQ(*grid.Number(1, 2), 0.006 * term);
    EXPECT_EQ(view.Title, "Nonrads/Soil/Residential/Carcinogenic");

    view.TypeOfDisplay = kGoalTable;
    view.ViewResults(grid);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(Row(0), (QStringList{"Name", "CAS", "Ingestion"}));
    double goal = Object("211")->CarcinogenicPRG(1E-6).Value();
    EXPECT_EQ(grid.Text(1, 2), modRiskFunctions::FormattedRiskEntry(goal));
    // A workbook of the table takes the goal whole, not the two figures shown.
    ASSERT_TRUE(grid.Number(1, 2).has_value());
    double whole = *grid.Number(1, 2);
    EXPECT_EQ(modRiskFunctions::FormattedRiskEntry(whole), grid.Text(1, 2));
    EXPECT_NE(whole, grid.Text(1, 2).toDouble());
}

TEST_F(ResultsFixture, AScreenMarksOnlyConcentrationsAboveAPositiveGoal)
{
    Load(2);
    modRiskFunctions::UpdateCollectionOfRiskFunctions(view.RiskFunctions, *view.Sets, *view.Profiles->Item("5"));
    const double goal = Object("211")->CarcinogenicPRG(1E-6).Value();
    ASSERT_GT(goal, 0);
    Contaminants({5, 6}, {goal * 2, goal});
    Tick({1});
    view.TypeOfDisplay = kScreeningTable;
    view.RadioactiveQueryID = 2;
    view.CarcinogenicQueryID = 1;
    view.ViewResults(grid);
    EXPECT_EQ(grid.Text(1, 3), "Yes");
    EXPECT_EQ(grid.Text(2, 3), "");
    EXPECT_EQ(modRiskFunctions::ScreeningComparison(5, 0), "");
    EXPECT_EQ(modRiskFunctions::ScreeningComparison(5, -1), "");
    EXPECT_EQ(modRiskFunctions::ScreeningComparison(5, 4), "Yes");
}

TEST_F(ResultsFixture, AContaminantOutsideTheClassViewTakesNoRowAndNothingShowsWithoutAPathway)
{
    Load(2);
    // Built directly, a noncarcinogen in the carcinogenic view leaves its slot empty.
    grid.Clear();
    modRiskFunctions::BuildLandUseRiskResultsIntoMSFlexGrid(
        1, 2, 1, runtime::Array1<qint32>{1}, view.PathwayNames, 1E-6, 1, *view.Profiles, *view.Sets,
        view.RiskFunctions, runtime::Array1<long>::FromVector({7, 5}), kRiskTable,
        runtime::Array1<double>::FromVector({3, 3}), grid);
    EXPECT_EQ(grid.Text(1, 0), "Benzene");
    EXPECT_EQ(Row(2), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(view.Profiles->Item("7")->Included());
    EXPECT_TRUE(view.Profiles->Item("5")->Included());

    Contaminants({5}, {3});
    Tick({});
    view.TypeOfDisplay = kRiskTable;
    view.ViewResults(grid);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Text(0, 0), "No contaminants.");
}

TEST_F(ResultsFixture, TheStartingViewsFollowTheContaminantsClasses)
{
    struct Case {
        std::vector<long> keys;
        qint32 radView;
        qint32 classView;
        bool radButtons;
        bool classButtons;
    };
    const Case cases[] = {
        {{5}, 2, 2, false, true},        // one organic of both classes: noncarcinogenic values
        {{12}, 1, 1, false, false},      // one carcinogen only
        {{5, 12}, 1, 1, true, true},     // radionuclides win
        {{12, 12}, 1, 1, false, false},  // all carcinogens only
        {{7, 7}, 2, 1, false, true},     // all noncarcinogens: the first table is empty
    };
    for (const Case& c : cases) {
        RiskResultsView fresh;
        fresh.Profiles = view.Profiles;
        fresh.AnalysisIndex = runtime::Array1<long>::FromVector(c.keys);
        fresh.SetupTheForm();
        SCOPED_TRACE(c.keys.size() * 100 + c.keys.front());
        EXPECT_EQ(fresh.RadioactiveQueryID, c.radView);
        EXPECT_EQ(fresh.CarcinogenicQueryID, c.classView);
        for (const QString& key : RiskResultsView::RadionuclideKeys())
            EXPECT_EQ(fresh.KeyEnabled[key], c.radButtons);
        for (const QString& key : RiskResultsView::ClassKeys())
            EXPECT_EQ(fresh.KeyEnabled[key], c.classButtons);
    }
}

TEST_F(ResultsFixture, TheViewKeysSetTheViewsAndThePathwayBoxesFollowTheRules)
{
    view.MediaId = 2;
    view.ViewKey("printnonradkey");
    view.ViewKey("Noncarcinogen");
    EXPECT_EQ(view.CarcinogenicQueryID, 2);
    view.ViewKey("printradkey");
    EXPECT_EQ(view.CarcinogenicQueryID, 1);
    EXPECT_FALSE(view.KeyEnabled["CarcinogenAndNoncarcinogen"]);
    EXPECT_FALSE(view.ViewKey("excel"));

    struct Case {
        qint32 medium, radView, landUse;
        std::vector<int> disabled;
    };
    const Case cases[] = {
        {2, 3, 1, {5}},           // soil never offers Fish
        {1, 3, 1, {4}},           // water never External
        {2, 1, 1, {3, 5}},        // radionuclides never Dermal
        {2, 2, 1, {4, 5}},        // others never External
        {1, 3, 4, {4, 6, 7, 8}},  // Vegetables, Dairy, Beef only residential and agricultural
        {1, 3, 2, {4, 5, 6, 7, 8}},
        {3, 3, 5, {4, 5, 6, 7, 8}},
        {3, 3, 3, {4}},
    };
    for (const Case& c : cases) {
        view.MediaId = c.medium;
        view.RadioactiveQueryID = c.radView;
        view.ScenarioID = c.landUse;
        view.SetPathwayCheckboxProperties();
        std::vector<int> disabled;
        for (int id = 1; id <= 9; ++id)
            if (!view.Enabled[std::size_t(id)])
                disabled.push_back(id);
        EXPECT_EQ(disabled, c.disabled) << c.medium << c.radView << c.landUse;
    }
    // A ticked box taken away does not count.
    Tick({1, 5});
    view.MediaId = 2;
    view.SetPathwayCheckboxProperties();
    EXPECT_EQ(view.CollectTickedPathways(), (runtime::Array1<qint32>{1}));
}

TEST_F(ResultsFixture, ScenarioTablesAreReadForTheirMediumOnly)
{
    // Surface water reads four land-use tables and its two farms; sediment five and its two.
    for (const QString& name : fixtures::VersionTwoScenarioTables())
        if (!name.endsWith("Surfacewater") || name == "Excavation Surfacewater")
            db.Execute("DROP TABLE [" + name + "]");
    modRiskFunctions::ScenarioParameterSets sets;
    EXPECT_TRUE(LoadScenarioTables(db, 1, sets));
    EXPECT_FALSE(LoadScenarioTables(db, 4, sets));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains("Residential Sediment")) << messages.front().toStdString();
    db.Execute("DROP TABLE [Agricultural Farming Surfacewater]");
    EXPECT_FALSE(LoadScenarioTables(db, 1, sets));
}

TEST(RetrieveASCIIColumnNames, CountsTheFieldsOfTheFirstLineOutsideQuotes)
{
    QTemporaryDir folder;
    const std::pair<QByteArray, long> cases[] = {{"a,\"b,c\",d\n1,2,3,4,5\n", 3}, {"\n", 1}, {"x,y", 2}};
    for (const auto& [text, count] : cases) {
        QFile file(folder.filePath("data.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        long columns = 0;
        EXPECT_TRUE(modModeling::RetrieveASCIIColumnNames(file.fileName(), columns));
        EXPECT_EQ(columns, count) << text.toStdString();
    }
    long untouched = 7;
    EXPECT_FALSE(modModeling::RetrieveASCIIColumnNames(folder.filePath("missing.csv"), untouched));
    EXPECT_EQ(untouched, 7);
}

} // namespace
} // namespace humanhealth

namespace humanhealth {
namespace {

// A risk table whose cells cannot all be computed: the cell says which state it is in, the
// column's total is not computed rather than smaller, and the notes say why for whom.
TEST_F(ResultsFixture, ARiskColumnWithACellNotComputedHasNoTotalAndTheNotesSayWhy)
{
    Load(2);
    Contaminants({5, 6}, {100, -3});
    Tick({1});
    view.TypeOfDisplay = kRiskTable;
    view.RadioactiveQueryID = 2;
    view.CarcinogenicQueryID = 1;
    view.SetPathwayCheckboxProperties();
    view.ViewResults(grid);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Row(1).mid(0, 3), (QStringList{"Benzene", "71-43-2", "1.E+2"}));
    EXPECT_FALSE(grid.Text(1, 3).isEmpty());
    EXPECT_NE(grid.Text(1, 3), "Not computed");
    // A negative concentration refuses its row's risk and is shown as it is.
    EXPECT_EQ(Row(2).mid(0, 4), (QStringList{"Toluene", "108-88-3", "-3.E+0", "Refused"}));
    EXPECT_EQ(Row(3).mid(0, 4), (QStringList{"Total", "", "", "Not computed"}));
    const QString notes = view.Notes.join('\n');
    EXPECT_TRUE(notes.contains("Toluene: the concentration -3 is negative; its risk is refused.")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("Total of Ingestion, R: not computed, because Toluene could not be.")) << notes.toStdString();

    // Without a concentration problem, the total is the sum again and nothing is said.
    Contaminants({5, 6}, {100, 50});
    view.ViewResults(grid);
    EXPECT_NE(grid.Text(3, 3), "Not computed");
    EXPECT_TRUE(view.Notes.isEmpty()) << view.Notes.join('\n').toStdString();
}

} // namespace
} // namespace humanhealth

namespace humanhealth {
namespace {

// A total is made of the values its column holds: a column where no contaminant was evaluated
// (no toxicity value for the route, or no contaminant in the view) has no total of 0, and one
// with a contaminant that could not be computed stays "Not computed" whatever the others say.
TEST_F(ResultsFixture, ATotalHoldsOnlyWhatWasEvaluated)
{
    Load(3);
    const QString notEvaluated = "Not evaluated";
    const QString number = "a number";  // the sum of the computed cells above it
    const struct {
        const char* what;
        qint32 classView;
        std::vector<long> keys;
        std::vector<double> concentrations;
        QStringList totals;  // Ingestion, Inhalation
    } cases[] = {
        {"lead is not breathed from water", 2, {7}, {10}, {number, notEvaluated}},
        {"benzene breathed beside lead not evaluated", 2, {7, 5}, {10, 10}, {number, number}},
        {"a refused benzene beside lead not evaluated", 2, {7, 5}, {10, -3}, {"Not computed", "Not computed"}},
        {"no contaminant in the carcinogenic view", 1, {7}, {10}, {notEvaluated, notEvaluated}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList notes;
        modRiskFunctions::BuildLandUseRiskResultsIntoMSFlexGrid(
            1, 3, c.classView, runtime::Array1<qint32>{1, 2}, view.PathwayNames, 1E-6, 1, *view.Profiles, *view.Sets,
            view.RiskFunctions, runtime::Array1<long>::FromVector(c.keys), kRiskTable,
            runtime::Array1<double>::FromVector(c.concentrations), grid, &notes);
        const int total = grid.Rows() - 1;
        ASSERT_EQ(grid.Text(total, 0), "Total");
        for (int k = 0; k < 2; ++k) {
            const QString pathway = k == 0 ? "Ingestion" : "Inhalation";
            const QString cell = grid.Text(total, 3 + k);
            const bool noneEvaluated = notes.contains("Total of " + pathway + (c.classView == 1 ? ", R" : ", HQ")
                                                      + ": not evaluated, because no contaminant in the table was "
                                                        "evaluated for it.");
            if (c.totals[k] == number) {
                ASSERT_TRUE(grid.Number(total, 3 + k).has_value())
                    << pathway.toStdString() << " " << cell.toStdString();
                EXPECT_GT(*grid.Number(total, 3 + k), 0) << pathway.toStdString();
            } else {
                EXPECT_EQ(cell, c.totals[k]) << pathway.toStdString();
                EXPECT_FALSE(grid.Number(total, 3 + k).has_value()) << pathway.toStdString();
            }
            EXPECT_EQ(noneEvaluated, c.totals[k] == notEvaluated) << pathway.toStdString() << "\n"
                                                                  << notes.join('\n').toStdString();
        }
    }

    // An exposure the user set to 0 is evaluated: its column's total is a risk of 0.
    db.Execute("UPDATE [Residential Soil] SET [Value] = 0 WHERE [TableIndexer] = 10");
    Load(2);
    QStringList notes;
    modRiskFunctions::BuildLandUseRiskResultsIntoMSFlexGrid(
        1, 2, 1, runtime::Array1<qint32>{1}, view.PathwayNames, 1E-6, 1, *view.Profiles, *view.Sets, view.RiskFunctions,
        runtime::Array1<long>{5}, kRiskTable, runtime::Array1<double>{10}, grid, &notes);
    EXPECT_EQ(Row(1).mid(3), QStringList{"0"});
    EXPECT_EQ(Row(2), (QStringList{"Total", "", "", "0"}));
    EXPECT_EQ(grid.Number(2, 3), 0.0);
    EXPECT_FALSE(notes.join('\n').contains("Total of")) << notes.join('\n').toStdString();
}

} // namespace
} // namespace humanhealth

namespace humanhealth {
namespace {

// A result one of whose routes cannot be computed shows "Not computed" in the Risk Table and the
// goal table, and the note under the table names the value: benzene's vegetables irrigated with
// groundwater, whose profile here has no soil-to-plant uptake factor (the root uptake route; the
// rest once passed for the whole), and benzene breathed from soil with a volatilization factor
// of 0, which a volatile chemical's profile holds only where an older table had no value. A
// particulate factor of 0 is no dust: the vapour gives the number, and the note says so.
TEST_F(ResultsFixture, AResultWithARouteThatCannotBeComputedIsNotComputedAndTheNoteNamesTheValue)
{
    const struct {
        const char* what;
        qint32 medium;
        int pathway;
        const char* change;
        QString note;
        bool computed = false;
    } cases[] = {
        {"irrigated vegetables", 3, 6, nullptr,
         "Benzene, Groundwater Residential Vegetables, R: not computed: Soil To Plant Uptake (Wet Weight) (BvWet) "
         "missing in the toxicological profile of Benzene."},
        {"soil inhalation", 2, 2,
         "UPDATE [Chemical Parameters] SET [VolatilizationFactor] = 0, [ParticulateEmissionFactor] = 1.36E9 "
         "WHERE [TableIndexer] = 5",
         "Benzene, Soil Residential Inhalation, R: not computed: Volatilization Factor (VF) given as 0 (no value) in "
         "the toxicological profile of Benzene."},
        {"soil inhalation without dust", 2, 2,
         "UPDATE [Chemical Parameters] SET [VolatilizationFactor] = 3000, [ParticulateEmissionFactor] = 0 "
         "WHERE [TableIndexer] = 5",
         "Benzene, Soil Residential Inhalation, R: computed with Particulate Emission Factor (PEF) set to 0 in the "
         "toxicological profile of Benzene.",
         true},
    };
    for (const auto& c : cases) {
        if (c.change) {
            db.Execute(c.change);
            dao::Recordset rows = db.OpenRecordset("SELECT * FROM [Chemical Parameters]");
            ASSERT_TRUE(modRiskFunctions::BuildProfilesOfAnOwner(view.Profiles, &rows));
        }
        Load(c.medium);
        Contaminants({5}, {10});
        Tick({c.pathway});
        view.RadioactiveQueryID = 2;
        view.CarcinogenicQueryID = 1;
        for (const qint32 display : {kRiskTable, kGoalTable}) {
            SCOPED_TRACE(std::string(c.what) + (display == kRiskTable ? ", risk table" : ", goal table"));
            view.TypeOfDisplay = display;
            view.SetPathwayCheckboxProperties();
            view.ViewResults(grid);
            ASSERT_EQ(grid.Text(0, grid.FixedCols()), view.PathwayNames(c.pathway));
            const QString cell = grid.Text(grid.FixedRows(), grid.FixedCols());
            if (c.computed) {
                bool number = false;
                EXPECT_GT(cell.toDouble(&number), 0.0) << cell.toStdString();
                EXPECT_TRUE(number) << cell.toStdString();
            } else {
                EXPECT_EQ(cell, "Not computed");
            }
            EXPECT_TRUE(view.Notes.contains(c.note)) << view.Notes.join('\n').toStdString();
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Every note line names the kind of column it speaks of, and a reason several columns of one
// pathway share is said once, naming them all. A contaminant the class view leaves out is named
// with the kind it has no model for, also when no row is left; one the radionuclide view leaves
// out is the user's choice and is not.
TEST_F(ResultsFixture, NotesNameTheColumnKindAndTheContaminantsTheClassViewLeavesOut)
{
    db.Execute("UPDATE [Residential Soil] SET [Value] = NULL WHERE [TableIndexer] = 10");
    Load(2);
    view.TypeOfDisplay = kRiskTable;
    const QString fiMissing = ": not computed: Fraction Ingested (FI) missing in the scenario table \"Residential Soil\".";
    const QString noCancer = "Lead, R: not evaluated: its toxicological profile does not class it as a carcinogen (Type "
                             "\"Noncarcinogen\"), so it is not assessed for cancer risk and has no row in this view.";
    const QString noHazard = "Cesium-137, HQ: not evaluated: its toxicological profile does not class it as a "
                             "noncarcinogen (Type \"Carcinogen\"), so it is not assessed for noncancer hazard and has "
                             "no row in this view.";
    const struct {
        const char* what;
        qint32 radionuclideView;
        qint32 classView;
        std::vector<long> keys;
        QStringList lines;    // among the notes
        QString unnamed;      // named in no note
    } cases[] = {
        {"one reason for the three columns of soil ingestion, and the total of all pathways", 2, 3, {5},
         {"Benzene, Soil Residential Ingestion, HQ (Adult), HQ (Child) and R" + fiMissing,
          "Benzene, Soil Residential All, HQ and R: not computed, because of Ingestion (not computed).",
          "Total of Ingestion, HQ (Adult), HQ (Child) and R: not computed, because Benzene could not be."},
         {}},
        {"a noncarcinogen in the carcinogenic view", 3, 1, {5, 12, 7},
         {noCancer, "Benzene, Soil Residential Ingestion, R" + fiMissing,
          "Total of Ingestion, R: not computed, because Benzene could not be."},
         {}},
        {"a carcinogen in the noncarcinogenic view", 3, 2, {5, 12, 7},
         {noHazard, "Benzene, Soil Residential Ingestion, HQ (Adult) and HQ (Child)" + fiMissing},
         "Lead, HQ: not evaluated: its"},
        {"left out by the radionuclide view", 2, 2, {5, 12, 7}, {}, "Cesium-137"},
        {"no row left for the carcinogenic view", 2, 1, {7, 12}, {noCancer}, "Cesium-137"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Contaminants(c.keys, std::vector<double>(c.keys.size(), 10.0));
        Tick({1, 9});
        view.RadioactiveQueryID = c.radionuclideView;
        view.CarcinogenicQueryID = c.classView;
        view.SetPathwayCheckboxProperties();
        view.ViewResults(grid);
        const std::string all = view.Notes.join('\n').toStdString();
        for (const QString& line : c.lines)
            EXPECT_TRUE(view.Notes.contains(line)) << line.toStdString() << "\nnot in\n" << all;
        if (!c.unnamed.isEmpty())
            EXPECT_FALSE(view.Notes.join('\n').contains(c.unnamed)) << all;
    }
    EXPECT_EQ(grid.Text(0, 0), kNoContaminants);
}

} // namespace
} // namespace humanhealth
