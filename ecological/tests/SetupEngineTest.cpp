#include "ecological/setup/EcoSetupEngine.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace ecosetup;

namespace {

struct MatchCase {
    const char* label;
    QString name;
    QString cas;
    std::vector<AnalyteChoice> choices;  // in analyte order
    int category;
    int recommended;
};

class SmartMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SmartMatch, ProposesByCasNumberOrWithoutOneByName)
{
    const MatchCase& c = GetParam();
    DistinctContaminant d{c.name, c.cas};
    MatchContaminant(d, c.choices);
    EXPECT_EQ(d.category, c.category) << c.label;
    EXPECT_EQ(d.recommended, c.recommended) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmartMatch,
    ::testing::Values(
        MatchCase{"numeric cas and name", "Benzene", "71432", {{"benzene", "71432", 4}}, Matched, 0},
        MatchCase{"hyphenated cas against digits", "Benzene", "71-43-2", {{"benzene", "71432", 4}}, Matched, 0},
        MatchCase{"hyphenated cas under another name", "Benzene", "71-43-2",
                  {{"Acetone", "71-43-2", 1}, {"BENZENE", "999", 2}}, PartialMatch, 0},
        MatchCase{"cas absent, name present: the name is not tried", "Benzene", "71432", {{"Benzene", "1", 1}},
                  NoMatch, -1},
        MatchCase{"no cas, name present", "Benzene", "", {{"Toluene", "71432", 1}, {"BENZENE", "1", 2}},
                  PartialMatch, 1},
        MatchCase{"a cas that is no number, name present", "Benzene", "n.a.", {{"Benzene", "1", 1}}, PartialMatch, 0},
        MatchCase{"cas absent, name absent", "Benzene", "71432", {{"Toluene", "1", 1}}, NoMatch, -1},
        MatchCase{"one cas under three other names", "Benzene", "71432",
                  {{"Alpha", "71432", 1}, {"Beta", "71432", 2}, {"Gamma", "71432", 3}}, PartialMatch, 2},
        MatchCase{"the second of them is the name", "Benzene", "71432",
                  {{"Alpha", "71432", 1}, {"benzene", "71432", 2}, {"Gamma", "71432", 3}}, Matched, 1},
        MatchCase{"cas wins over a name elsewhere", "Benzene", "71432",
                  {{"Benzene", "5", 1}, {"Other", "71432", 2}}, PartialMatch, 1}));

TEST(SetupEngine, DistinctNamesKeepLetterCaseAndTheFirstCas)
{
    const auto distinct = DistinctContaminants({"Benzene", "Lead", "Benzene", "LEAD"}, {"1", "2", "3", "4"});
    ASSERT_EQ(distinct.size(), 3u);
    EXPECT_EQ(distinct[0].cas, "1");
    EXPECT_EQ(distinct[2].name, "LEAD");
}

struct SetupRun {
    ecotest::EcoWorkspace benchmark;  // holds every table a benchmark database has
    testsupport::TempFolder folder;
    dao::Database ws = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
    runtime::RecordingProgressSink progress;

    SetupRun()
    {
        ecotest::CreateTextTable(benchmark.db(), "Ecological SD Conversion Factors", {"Parameter", "Value"});
        ecotest::AddRecord(benchmark.db(), "Ecological SD Conversion Factors",
                           {{"Parameter", dao::Value("TOC")}, {"Value", dao::Value("1")}});
    }

    EcoSetupResult Go(const QStringList& names, const RegistrationPresenter& presenter, bool reset = true)
    {
        EcoSetupInputs inputs;
        inputs.resetToxicological = reset;
        inputs.benchmarkDatabase = benchmark.path();
        inputs.names = names;
        for (int i = 0; i < names.size(); ++i)
            inputs.casNumbers << QString();
        return RunEcologicalSetup(inputs, ws, presenter, progress);
    }
};

RegistrationPresenter AcceptRecommendations(int* shown = nullptr)
{
    return [shown](std::vector<DistinctContaminant>& distinct, const std::vector<AnalyteChoice>&) {
        if (shown)
            ++*shown;
        for (DistinctContaminant& d : distinct)
            if (d.recommended >= 0) {
                d.registered = true;
                d.chosen = d.recommended;
            }
        return true;
    };
}

QStringList Analytes(dao::Database& db, const QString& table)
{
    QStringList values;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [Analyte] FROM [%1] ORDER BY [Analyte]").arg(table));
    if (!rs.IsEOF())
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            values << rs.Fields(0).Value().toString();
    return values;
}

TEST(SetupEngine, WithoutTheResetNothingIsOpened)
{
    SetupRun run;
    int shown = 0;
    const EcoSetupResult r = run.Go({"Zinc"}, AcceptRecommendations(&shown), false);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.status, "Risk Setup (Terminated)");
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(run.ws.TableDefs().Names().isEmpty());
}

// Every table the file lacks is named in the one message, so one repair of the file is enough.
TEST(SetupEngine, MissingTablesAreAllNamedWithTheFileAndNothingIsWritten)
{
    const struct {
        QStringList dropped;
        const char* cause;
    } cases[] = {
        {{"Ecological Benchmark Version"}, "The table \"Ecological Benchmark Version\" is missing."},
        {{"Ecological SD Benchmarks", "Ecological Physical Parameters", "Ecological Benchmark Version"},
         "The tables \"Ecological SD Benchmarks\", \"Ecological Physical Parameters\" and \"Ecological Benchmark "
         "Version\" are missing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        SetupRun run;
        for (const QString& table : c.dropped)
            run.benchmark.DropTable(table);
        const EcoSetupResult r = run.Go({"Zinc"}, AcceptRecommendations());
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.failure, QString(c.cause) + " Source database: " + run.benchmark.path() +
                                 " is missing necessary ecological information.");
        EXPECT_TRUE(run.ws.TableDefs().Names().isEmpty());
    }
}

// Every table the set-up copies is checked against its layout before the workspace changes: a
// column gone or of another type is refused naming the table and the column.
TEST(SetupEngine, ABenchmarkDatabaseOfAnotherLayoutIsRefusedBeforeAnythingChanges)
{
    const struct {
        const char* name;
        const char* change;
        const char* cause;
    } cases[] = {
        {"uptake column gone", "ALTER TABLE [Ecological SO Benchmarks] DROP COLUMN [Foliage_BAF]",
         "The table \"Ecological SO Benchmarks\" has no column \"Foliage_BAF\"."},
        {"benchmark of text", "ALTER TABLE [Ecological SW Benchmarks] ADD COLUMN [Note] TEXT",
         "The column \"Note\" of the table \"Ecological SW Benchmarks\" holds text where numbers belong."},
        {"physical value gone", "ALTER TABLE [Ecological Physical Parameters] DROP COLUMN [Value]",
         "The table \"Ecological Physical Parameters\" has no column \"Value\"."},
        // A table whose rows the workspace reads, emptied, would empty the workspace's copy.
        {"benchmarks emptied", "DELETE FROM [Ecological SW Benchmarks]",
         "The table \"Ecological SW Benchmarks\" has no rows."},
        {"site constants emptied", "DELETE FROM [Ecological Physical Parameters]",
         "The table \"Ecological Physical Parameters\" has no rows."},
        {"species emptied", "DELETE FROM [Ecological Terrestrial Exposure Parameters SSL]",
         "The table \"Ecological Terrestrial Exposure Parameters SSL\" has no rows."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupRun run;
        run.ws.Execute("CREATE TABLE [Ecological SW Benchmarks] ([Analyte] TEXT)");
        run.ws.Execute("INSERT INTO [Ecological SW Benchmarks] VALUES ('kept')");
        run.benchmark.db().Execute(c.change);
        run.benchmark.db().TableDefs().Refresh();
        int shown = 0;
        const EcoSetupResult r = run.Go({"Zinc"}, AcceptRecommendations(&shown));
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(r.failure, QString(c.cause) + " Source database: " + run.benchmark.path()
                                 + " is missing necessary ecological information.");
        run.ws.TableDefs().Refresh();
        EXPECT_EQ(run.ws.TableDefs().Names(), (QStringList{"Ecological SW Benchmarks"}));
        EXPECT_EQ(Analytes(run.ws, "Ecological SW Benchmarks"), (QStringList{"kept"}));
    }
}

TEST(SetupEngine, RegisteredAnalytesRowsAndTheReferenceTablesReachTheWorkspace)
{
    SetupRun run;
    const QStringList before = run.benchmark.db().TableDefs().Names();
    const EcoSetupResult r = run.Go({"Zinc", "Pyrene", "Zinc", "Unknownium"}, AcceptRecommendations());
    ASSERT_TRUE(r.complete) << r.failure.toStdString();
    EXPECT_EQ(r.status, "Risk Setup (Finished)");
    EXPECT_EQ(r.registered, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(r.tableIndexes, (std::vector<qint32>{1, 2, 1, 0}));
    EXPECT_EQ(r.resultantNames, (QStringList{"Zinc", "Pyrene", "Zinc", ""}));
    EXPECT_EQ(r.resultantCasNumbers[1], "129-00-0");

    EXPECT_EQ(Analytes(run.ws, "Ecological SO Benchmarks"), (QStringList{"Pyrene", "Zinc"}));
    EXPECT_EQ(Analytes(run.ws, "Ecological BIO Benchmarks"), (QStringList{"Zinc"}));
    for (const QString& table : EcologicalWorkspaceTables())
        EXPECT_TRUE(run.ws.TableDefs().Contains(table)) << table.toStdString();
    EXPECT_NO_THROW(run.ws.TableDefs().Item("Ecological SO Benchmarks").IndexByName("Analyte"));
    // The benchmark file is only read.
    run.benchmark.db().TableDefs().Refresh();
    EXPECT_EQ(run.benchmark.db().TableDefs().Names(), before);
}

TEST(SetupEngine, ATableWithoutTheRegisteredAnalytesArrivesEmptyWithItsFields)
{
    SetupRun run;
    const EcoSetupResult r = run.Go({"Pyrene"}, AcceptRecommendations());
    ASSERT_TRUE(r.complete) << r.failure.toStdString();
    EXPECT_TRUE(Analytes(run.ws, "Ecological BIO Benchmarks").isEmpty());
    EXPECT_NO_THROW(run.ws.TableDefs().Item("Ecological BIO Benchmarks").FieldByName("Wildlife NOAEL"));
}

TEST(SetupEngine, ACancelledRegistrationLeavesTheWorkspaceAsItWas)
{
    SetupRun run;
    run.ws.Execute("CREATE TABLE [Ecological Physical Parameters] ([Parameter] TEXT, [Value] TEXT)");
    run.ws.Execute("INSERT INTO [Ecological Physical Parameters] VALUES ('pH', 'site value')");
    const EcoSetupResult r = run.Go({"Zinc"}, [](auto&, const auto&) { return false; });
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.status, "Risk Setup (Terminated)");
    run.ws.TableDefs().Refresh();
    EXPECT_EQ(run.ws.TableDefs().Names(), (QStringList{"Ecological Physical Parameters"}));
}

TEST(SetupEngine, AFailedCopyKeepsTheOldTables)
{
    SetupRun run;
    // Two benchmark rows of one analyte cannot take the key index.
    run.benchmark.db().Execute("DROP INDEX IF EXISTS [Ecological BIO Benchmarks_Analyte]");
    run.ws.Execute("CREATE TABLE [Ecological SW Benchmarks] ([Analyte] TEXT)");
    run.ws.Execute("INSERT INTO [Ecological SW Benchmarks] VALUES ('kept')");
    run.benchmark.db().Execute("CREATE TABLE [Ecological BIO Benchmarks2] AS SELECT * FROM [Ecological BIO Benchmarks]");
    run.benchmark.DropTable("Ecological BIO Benchmarks");
    run.benchmark.db().Execute("ALTER TABLE [Ecological BIO Benchmarks2] RENAME TO [Ecological BIO Benchmarks]");
    run.benchmark.db().Execute("INSERT INTO [Ecological BIO Benchmarks] ([casnum], [Analyte]) VALUES ('x', 'Zinc')");
    run.benchmark.db().TableDefs().Refresh();
    const EcoSetupResult r = run.Go({"Zinc"}, AcceptRecommendations());
    EXPECT_FALSE(r.complete);
    EXPECT_FALSE(r.failure.isEmpty());
    run.ws.TableDefs().Refresh();
    EXPECT_EQ(run.ws.TableDefs().Names(), (QStringList{"Ecological SW Benchmarks"}));
    EXPECT_EQ(Analytes(run.ws, "Ecological SW Benchmarks"), (QStringList{"kept"}));
}

TEST(SetupEngine, RelinkFollowsTheReplacementInEveryBenchmarkTable)
{
    SetupRun run;
    ASSERT_TRUE(run.Go({"Zinc", "Pyrene"}, AcceptRecommendations()).complete);
    QStringList notes;
    EXPECT_EQ(RelinkBenchmarkRows(run.ws, run.benchmark.path(), "Zinc", "Cadmium", notes), "");
    EXPECT_EQ(Analytes(run.ws, "Ecological SO Benchmarks"), (QStringList{"Cadmium", "Pyrene"}));
    EXPECT_TRUE(Analytes(run.ws, "Ecological BIO Benchmarks").isEmpty());  // no Cadmium row there

    run.ws.Execute("DROP TABLE [Ecological BIO Benchmarks]");
    run.ws.TableDefs().Refresh();
    EXPECT_EQ(RelinkBenchmarkRows(run.ws, run.benchmark.path(), "Pyrene", "Zinc", notes),
              "Error opening Ecological BIO Benchmarks of " + run.ws.Name());
    EXPECT_EQ(Analytes(run.ws, "Ecological SO Benchmarks"), (QStringList{"Cadmium", "Pyrene"}));

    // Every table either side lacks is named, the file's first.
    run.ws.Execute("DROP TABLE [Ecological SW Benchmarks]");
    run.ws.TableDefs().Refresh();
    run.benchmark.DropTable("Ecological SD Benchmarks");
    EXPECT_EQ(RelinkBenchmarkRows(run.ws, run.benchmark.path(), "Pyrene", "Zinc", notes),
              "Error opening Ecological SD Benchmarks of " + run.benchmark.path()
                  + "; Error opening Ecological SW Benchmarks and Ecological BIO Benchmarks of " + run.ws.Name());
    EXPECT_EQ(Analytes(run.ws, "Ecological SO Benchmarks"), (QStringList{"Cadmium", "Pyrene"}));
}

}  // namespace
