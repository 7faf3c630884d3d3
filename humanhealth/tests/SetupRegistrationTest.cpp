#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/setup/ReferenceDatabases.h"
#include "humanhealth/setup/RelinkCopy.h"
#include "humanhealth/setup/RiskSetupRun.h"
#include "humanhealth/setup/WorkspaceRegistration.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/dao/JetSql.h"
#include "platform/testsupport/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace humanhealth::setup {
namespace {

struct SetupFiles : ::testing::Test {
    QTemporaryDir dir;
    QString tox, scenario;
    dao::Database workspace;
    QStringList messages;
    MessageSink previous;

    void SetUp() override
    {
        previous = SetMessageSink([this](const QString& text) { messages << text; });
        tox = dir.filePath("ToxicologicalProfiles.mdb");
        scenario = dir.filePath("ScenarioParameters.mdb");
        dao::Database t = dao::DbEngine::CreateDatabase(tox);
        t.SetSynchronousWrites(false);
        fixtures::ToxicologicalRow lead = fixtures::ProfileRow(2, "Lead", QString(), "Inorganics");
        lead.cas = dao::Value::Null();
        fixtures::CreateToxicologicalTable(t,
                                           {fixtures::ProfileRow(1, "Benzene", "71432", "Organics", "YES", "Carcinogen", {{1, 0.5}}),
                                            lead, fixtures::ProfileRow(5, "Zinc", "7440666")},
                                           fixtures::kToxicologicalProfilesTable, fixtures::ToxicologicalValues::Numbers);
        t.Close();
        dao::Database s = dao::DbEngine::CreateDatabase(scenario);
        s.SetSynchronousWrites(false);
        fixtures::BuildVersionTwoScenarioDatabase(s);
        s.Close();
        workspace = dao::DbEngine::CreateDatabase(dir.filePath("workspace.pxa"));
        workspace.SetSynchronousWrites(false);
    }
    void TearDown() override
    {
        SetMessageSink(previous);
        workspace.Close();
    }

    QStringList Rows(const QString& table, int columns = 2)
    {
        QStringList rows;
        dao::Recordset rs = workspace.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 ORDER BY [TableIndexer]").arg(dao::JetSql::bracket(table)));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < columns; ++i)
                cells << (rs.Fields(i).Value().isNull() ? QStringLiteral("<Null>") : rs.Fields(i).Value().toString());
            cells << rs.Fields(QStringLiteral("TableIndexer")).Value().toString();
            rows << cells.join('|');
        }
        return rows;
    }

    RiskSetupInputs Inputs(QStringList names, QStringList cas)
    {
        RiskSetupInputs in;
        in.resetToxicological = true;
        in.resetScenario = true;
        in.chemicalDatabase = tox;
        in.scenarioDatabase = scenario;
        in.workspace = workspace;
        in.names = names;
        in.casNumbers = cas;
        in.namesGiven = true;
        return in;
    }
};

// Registers every contaminant the matcher placed, on its recommendation; the rest stay out.
bool AcceptRecommendations(MatchReview& review)
{
    for (int category : {2, 1}) {
        while (review.CategoryEnabled(category)) {
            review.SelectContaminant(category, 0);
            if (!review.RegisterEnabled())
                break;
            review.Register();
        }
    }
    return review.CanFinish();
}

TEST_F(SetupFiles, RegistrationNumbersTheRegisteredRowsAndSharesEqualNames)
{
    QStringList labels;
    const RiskSetupResult result =
        RunRiskSetup(Inputs({"Benzene", "Mercury", "Lead", "Benzene"}, {"71432", "", "", "1"}), AcceptRecommendations,
                     [&](const QString& label, double) { labels << label; });
    ASSERT_TRUE(result.complete) << messages.join("\n").toStdString();
    EXPECT_EQ(result.registered, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(result.tableIndexes, (std::vector<qint32>{1, 0, 2, 1}));
    EXPECT_EQ(result.resultantNames, (QStringList{"Benzene", "", "Lead", "Benzene"}));
    EXPECT_EQ(result.resultantCasNumbers, (QStringList{"71432", "", "", "71432"}));
    // Null CAS stays Null in the row; every value is text.
    EXPECT_EQ(Rows(kChemicalParametersTable), (QStringList{"Benzene|71432|1", "Lead|<Null>|2"}));
    const dao::TableDef def = workspace.TableDefs().Item(kChemicalParametersTable);
    EXPECT_EQ(def.Fields().size(), size_t(fixtures::kToxicologicalColumns));
    EXPECT_EQ(def.Fields()[5].Type(), dao::FieldType::Text);
    EXPECT_EQ(def.Fields().back().Type(), dao::FieldType::Long);
    EXPECT_TRUE(labels.contains("Risk Setup (Finished)"));
    // The scenario tables are copied as text with their index.
    const dao::TableDef soil = workspace.TableDefs().Item("Residential Soil");
    EXPECT_EQ(soil.FieldByName("Value").Type(), dao::FieldType::Text);
    EXPECT_EQ(soil.Indexes().size(), 1u);
    dao::Recordset version = workspace.OpenRecordset("ScenarioVersion");
    ASSERT_FALSE(version.IsEOF());
    EXPECT_EQ(version.Fields(0).Value().toString(), "2.0");
    version.Close();
    EXPECT_EQ(Rows("Residential Soil", 5).first(), QString("1|Description 1|Unit 1|Symbol 1|%1|1")
                                                       .arg(QString::number(fixtures::DistinctScenarioValue("Residential Soil", 1), 'g', 15)));

    // A second run rebuilds "Chemical Parameters" from row 1.
    const RiskSetupResult again = RunRiskSetup(Inputs({"Zinc"}, {"7440666"}), AcceptRecommendations);
    ASSERT_TRUE(again.complete);
    EXPECT_EQ(Rows(kChemicalParametersTable), QStringList{"Zinc|7440666|1"});
}

TEST_F(SetupFiles, ARecordChosenBeyondAGapIsTheOneRegistered)
{
    const RiskSetupResult result = RunRiskSetup(Inputs({"Zinc"}, {"7440666"}), AcceptRecommendations);
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(result.resultantNames, QStringList{"Zinc"});
    EXPECT_EQ(Rows(kChemicalParametersTable), QStringList{"Zinc|7440666|1"});
}

TEST_F(SetupFiles, ACancelledReviewLeavesTheWorkspaceUnchanged)
{
    QStringList labels;
    const RiskSetupResult result = RunRiskSetup(Inputs({"Benzene"}, {"71432"}), [](MatchReview&) { return false; },
                                                [&](const QString& label, double) { labels << label; });
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(labels.last(), "Risk Setup (Terminated)");
    EXPECT_TRUE(workspace.TableDefs().Names().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SetupFiles, SkippingBothPartsWritesNothingAndCompletes)
{
    RiskSetupInputs in = Inputs({}, {});
    in.resetToxicological = false;
    in.resetScenario = false;
    QStringList labels;
    const RiskSetupResult result = RunRiskSetup(in, {}, [&](const QString& label, double) { labels << label; });
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(labels, QStringList{"Risk Setup (Finished)"});
    EXPECT_TRUE(workspace.TableDefs().Names().isEmpty());
}

TEST_F(SetupFiles, AFailureMidwayKeepsTheOldTables)
{
    ASSERT_TRUE(RunRiskSetup(Inputs({"Benzene"}, {"71432"}), AcceptRecommendations).complete);
    const QStringList before = Rows(kChemicalParametersTable);
    const QStringList soilBefore = Rows("Residential Soil", 5);
    // A scenario database that holds a table the copy cannot read row by row.
    {
        dao::Database s = dao::DbEngine::OpenDatabase(scenario);
        s.Execute("CREATE TABLE [Zzz Broken] ([TableIndexer] LONG, [Value] DOUBLE)");
        s.Close();
        QFile file(scenario);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
    }
    const RiskSetupResult result = RunRiskSetup(Inputs({"Lead"}, {""}), AcceptRecommendations);
    EXPECT_FALSE(result.complete);
    ASSERT_EQ(messages.size(), 1);
    // The cut file fails its integrity check before the workspace is touched.
    EXPECT_TRUE(messages[0].startsWith("The scenario parameters database " + QDir::toNativeSeparators(scenario)
                                       + " cannot be used: "))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith("Nothing in the workspace was changed.")) << messages[0].toStdString();
    EXPECT_EQ(Rows(kChemicalParametersTable), before);
    EXPECT_EQ(Rows("Residential Soil", 5), soilBefore);
}

// A picked database whose tables are not as the pathways read them is refused, naming the
// table and the column, before the workspace's sound copies are replaced.
TEST_F(SetupFiles, APickedDatabaseOfAnotherLayoutIsRefusedBeforeAnythingChanges)
{
    ASSERT_TRUE(RunRiskSetup(Inputs({"Benzene"}, {"71432"}), AcceptRecommendations).complete);
    const QStringList before = Rows(kChemicalParametersTable);
    const QStringList soilBefore = Rows("Residential Soil", 5);
    const QString pristineScenario = dir.filePath("pristine-scenario.db");
    const QString pristineTox = dir.filePath("pristine-tox.db");
    ASSERT_TRUE(QFile::copy(scenario, pristineScenario));
    ASSERT_TRUE(QFile::copy(tox, pristineTox));
    const auto dropColumn = [](const char* table, const char* column) {
        return [=](dao::Database& db) { db.TableDefs().Item(table).DeleteField(column); };
    };
    const auto emptied = [](const char* table) {
        return [=](dao::Database& db) { db.Execute(QStringLiteral("DELETE FROM ") + dao::JetSql::bracket(table)); };
    };
    // The toxicological table made anew, its value columns (counted from 0) under other names.
    static const auto renameValueColumns = [](dao::Database& db, const std::map<int, QString>& renamed) {
        std::vector<QString> names(layouts::ToxicologicalValueColumns().begin(), layouts::ToxicologicalValueColumns().end());
        for (const auto& [slot, name] : renamed)
            names[std::size_t(slot)] = name;
        db.TableDefs().Delete(fixtures::kToxicologicalProfilesTable);
        fixtures::CreateToxicologicalTable(db, {fixtures::ProfileRow(2, "Lead", "7439921")}, fixtures::kToxicologicalProfilesTable,
                                           fixtures::ToxicologicalValues::Numbers, names);
    };
    struct Case {
        const char* name;
        bool toxicological;
        std::function<void(dao::Database&)> change;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"Value dropped", false, dropColumn("Residential Soil", "Value"),
         "the table \"Residential Soil\" has no column \"Value\""},
        {"Unit dropped", false, dropColumn("Excavation Groundwater", "Unit"),
         "the table \"Excavation Groundwater\" has no column \"Unit\""},
        {"Value retyped", false,
         [](dao::Database& db) {
             db.TableDefs().Delete("Food Ingestion");
             dao::TableDef table("Food Ingestion");
             table.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
             for (const char* text : {"Description", "Unit", "Symbol", "Value"})
                 table.AppendField(dao::Field(text, dao::FieldType::Text).SetAllowZeroLength(true));
             db.TableDefs().Append(table);
         },
         "the column \"Value\" of the table \"Food Ingestion\" holds text where numbers belong"},
        {"table missing", false, [](dao::Database& db) { db.TableDefs().Delete("Industrial Sediment"); },
         "the table \"Industrial Sediment\" is missing"},
        {"toxicological column dropped", true, dropColumn("ToxicologicalProfiles", "VOL_ORG"),
         "the table \"ToxicologicalProfiles\" has 39 columns where 40 belong"},
        // The values are read by position: a value column renamed or moved would feed another
        // parameter.
        {"toxicological value column renamed", true,
         [](dao::Database& db) { renameValueColumns(db, {{1, "Oral Slope Factor"}}); },
         "the table \"ToxicologicalProfiles\" has no column \"OralSlopeFactorWater\""},
        {"toxicological value columns swapped", true,
         [](dao::Database& db) { renameValueColumns(db, {{0, "OralSlopeFactorWater"}, {1, "OralReferenceDoseWater"}}); },
         "the table \"ToxicologicalProfiles\" has no column \"OralReferenceDoseWater\" in place 6 (it holds "
         "\"OralSlopeFactorWater\" there)"},
        // A table emptied would leave the workspace's copy without a row.
        {"scenario table emptied", false, emptied("Residential Soil"), "the table \"Residential Soil\" has no rows"},
        {"food ingestion emptied", false, emptied("Food Ingestion"), "the table \"Food Ingestion\" has no rows"},
        {"toxicological table emptied", true, emptied("ToxicologicalProfiles"),
         "the table \"ToxicologicalProfiles\" has no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString& path = c.toxicological ? tox : scenario;
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(c.toxicological ? pristineTox : pristineScenario, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        {
            dao::Database db = dao::DbEngine::OpenDatabase(path);
            c.change(db);
            db.Close();
        }
        messages.clear();
        const RiskSetupResult result = RunRiskSetup(Inputs({"Lead"}, {""}), AcceptRecommendations);
        EXPECT_FALSE(result.complete);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.cause)) << messages[0].toStdString();
        EXPECT_EQ(Rows(kChemicalParametersTable), before);
        EXPECT_EQ(Rows("Residential Soil", 5), soilBefore);
        // The registration itself refuses the file too, whoever calls it.
        RegistrationRequest request;
        request.scenarioDatabase = scenario;
        request.toxicologicalDatabase = tox;
        request.chosenRecords = std::vector<qint32>{1};
        EXPECT_TRUE(RegisterIntoWorkspace(workspace, request, {}).contains(c.cause));
        EXPECT_EQ(Rows("Residential Soil", 5), soilBefore);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(c.toxicological ? pristineTox : pristineScenario, path));
    }
}

// An Access file is read through a copy of its tables: the set-up goes on as for a file of
// this program, and a database whose tables are not the layout is refused naming the table.
TEST_F(SetupFiles, AnAccessScenarioDatabaseIsReadAndCheckedLikeAnyOther)
{
    const QString access = dir.filePath("nwind.mdb");
    ASSERT_TRUE(QFile::copy(testsupport::AccessFixturePath(), access));
    RiskSetupInputs in = Inputs({"Benzene"}, {"71432"});
    in.scenarioDatabase = access;
    const RiskSetupResult result = RunRiskSetup(in, AcceptRecommendations);
    EXPECT_FALSE(result.complete);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "The scenario parameters database " + QDir::toNativeSeparators(access)
                               + " cannot be used: the table \"Residential Soil\" is missing. Nothing in the "
                                 "workspace was changed.");
    EXPECT_TRUE(workspace.TableDefs().Names().isEmpty());
}

TEST_F(SetupFiles, AMissingToxicologicalDatabaseIsToldAndTerminates)
{
    RiskSetupInputs in = Inputs({"Benzene"}, {"71432"});
    in.chemicalDatabase = dir.filePath("none.mdb");
    const RiskSetupResult result = RunRiskSetup(in, AcceptRecommendations);
    EXPECT_FALSE(result.complete);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("An error (")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("error in the database itself.3024")) << messages[0].toStdString();
}

TEST_F(SetupFiles, TheScanLabelShowsNoNumberBelowHalfAPercent)
{
    const QString large = dir.filePath("Large.mdb");
    dao::Database t = dao::DbEngine::CreateDatabase(large);
    t.SetSynchronousWrites(false);
    std::vector<fixtures::ToxicologicalRow> rows;
    for (int r = 1; r <= 300; ++r)
        rows.push_back(fixtures::ProfileRow(r, QString("Chemical %1").arg(r), QString::number(1000 + r)));
    fixtures::CreateToxicologicalTable(t, rows);
    t.Close();
    std::vector<DistinctContaminant> distinct = DistinctContaminants({"chemical 7"}, {"1007"});
    std::vector<ToxicologicalChoice> choices;
    QStringList labels;
    SmartMatchContaminants(large, distinct, choices, [&](const QString& label, double) { labels << label; });
    ASSERT_GE(labels.size(), 4);
    EXPECT_EQ(labels[1], "Scanning toxicological database %");
    EXPECT_EQ(labels[2], "Scanning toxicological database 1%");
    EXPECT_EQ(labels.last(), "Matching Contaminants to database 100%");
    EXPECT_EQ(distinct[0].category, Matched);
    EXPECT_EQ(distinct[0].recommended, 7);
}

TEST_F(SetupFiles, FileCheckRefusesAFolderAndAMissingFile)
{
    EXPECT_EQ(CheckTheFileName(dir.path() + "/"), "The database you selected was not found.");
    EXPECT_EQ(CheckTheFileName(dir.filePath("none.mdb")), "The database you selected was not found.");
    EXPECT_EQ(CheckTheFileName(""), "The database you selected was invalid. Try again.");
    EXPECT_EQ(CheckTheFileName(dir.filePath(QString(5000, 'x'))), "The database you selected was invalid. Try again.");
    // A pipe is refused at once instead of waiting for a writer.
    const QString pipe = dir.filePath("pipe.mdb");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(CheckTheFileName(pipe), "The database you selected was invalid. Try again.");
    EXPECT_EQ(CheckTheFileName(tox), "");
}

TEST_F(SetupFiles, VersionOneIsConvertedOnACopyAndRenamedOverTheFile)
{
    const QString old = dir.filePath("Old.mdb");
    {
        dao::Database s = dao::DbEngine::CreateDatabase(old);
        fixtures::BuildVersionOneScenarioDatabase(s);
        s.Close();
    }
    EXPECT_FALSE(IsVersionOneScenarioDatabase(scenario, nullptr));
    ASSERT_TRUE(IsVersionOneScenarioDatabase(old, nullptr));
    const QString work = dir.filePath("work");
    const QString cwdBefore = QDir::currentPath();
    EXPECT_EQ(ConvertVersionOneScenarioFile(old, work), "");
    EXPECT_FALSE(IsVersionOneScenarioDatabase(old, nullptr));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Old.mdb", "ScenarioParameters.mdb", "ToxicologicalProfiles.mdb", "workspace.pxa"}));
    EXPECT_TRUE(QDir(work).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(cwdBefore).filePath("svotmp.mdb")));

    // A failing conversion (the database is already converted) leaves the file as it was.
    QFile before(old);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    EXPECT_EQ(ConvertVersionOneScenarioFile(old, work),
              "An error occured while converting the scenario parameters. The version one file remains unchanged.");
    QFile after(old);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

struct RelinkCase {
    const char* what;
    std::vector<qint32> rows;
    qint32 userIndex;
    qint32 expectedIndex;
};

TEST_F(SetupFiles, RelinkCopiesTheRecordIntoItsRowOrTheFirstFreeOne)
{
    const RelinkCase cases[] = {
        {"no rows: row 1", {}, 0, 1},
        {"rows 1, 2 and 4: row 3", {1, 2, 4}, 0, 3},
        {"an existing row keeps its number", {1, 2}, 2, 2},
    };
    for (const RelinkCase& c : cases) {
        dao::TableDefs defs = workspace.TableDefs();
        if (defs.Contains(kChemicalParametersTable))
            defs.Delete(kChemicalParametersTable);
        std::vector<fixtures::ToxicologicalRow> rows;
        for (qint32 r : c.rows)
            rows.push_back(fixtures::ProfileRow(r, QString("Old %1").arg(r), "1"));
        fixtures::CreateToxicologicalTable(workspace, rows, kChemicalParametersTable);
        qint32 index = c.userIndex;
        EXPECT_EQ(CopyToxicologicalRecord(workspace, tox, kToxicologicalProfilesTable, 2, index), "") << c.what;
        EXPECT_EQ(index, c.expectedIndex) << c.what;
        dao::Recordset rs = workspace.OpenRecordset(kChemicalParametersTable);
        rs.SetIndex("TableIndexer");
        rs.Seek("=", {index});
        ASSERT_FALSE(rs.NoMatch()) << c.what;
        EXPECT_EQ(rs.Fields("Names").Value().toString(), "Lead") << c.what;
        // A Null value becomes empty text.
        EXPECT_FALSE(rs.Fields("CAS").Value().isNull()) << c.what;
        EXPECT_EQ(rs.Fields("CAS").Value().toString(), "") << c.what;
        EXPECT_EQ(rs.Fields("ANATYPE").Value().toString(), "Inorganics") << c.what;
    }
}

TEST_F(SetupFiles, RelinkRefusesATableOfAnotherLayout)
{
    fixtures::CreateToxicologicalTable(workspace, {fixtures::ProfileRow(1, "Old", "9")}, kChemicalParametersTable);
    dao::Database other = dao::DbEngine::CreateDatabase(dir.filePath("other.mdb"));
    other.Execute("CREATE TABLE [ToxicologicalProfiles] ([Chemical] TEXT, [CAS] TEXT, [TableIndexer] LONG)");
    other.Execute("INSERT INTO [ToxicologicalProfiles] VALUES ('X', '1', 1)");
    other.Close();
    qint32 index = 1;
    const QString message = CopyToxicologicalRecord(workspace, dir.filePath("other.mdb"), kToxicologicalProfilesTable, 1, index);
    EXPECT_TRUE(message.contains("does not have the layout")) << message.toStdString();
    EXPECT_EQ(Rows(kChemicalParametersTable), QStringList{"Old|9|1"});
}

} // namespace
} // namespace humanhealth::setup
