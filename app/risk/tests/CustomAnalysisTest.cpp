#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/picture/colAxisFormats.h"
#include "app/picture/colTitles.h"
#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/risk/modCustomAnalysis.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "platform/com/ComRegistry.h"
#include "platform/testsupport/TempFolder.h"

#include <gmock/gmock.h>

namespace {

// The component's deletion as a script: drops the value table when told to succeed.
struct ScriptedDeletion : ostrel::IDeleteAnalysis {
    bool succeed = true;
    QStringList asked;
    void Delete(dao::Database& workspace, const QString& name, bool& ok) override
    {
        asked << name;
        if (succeed)
            workspace.TableDefs().Delete(name);
        ok = succeed;
    }
};

struct CustomAnalysisList : testing::Test {
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("w.pxa"));
    clsAnalysisTypes types;
    ScriptedDeletion deletion;

    // Analyses 1 to 3 and the customs "c4" to "c<last>", each custom with its value table.
    void Make(qint32 last)
    {
        types.setNumber(last);
        for (qint32 a = 1; a <= last; ++a) {
            types.setName(a, a == 1 ? "General" : a == 2 ? "Human Health" : a == 3 ? "Ecological" : QStringLiteral("c%1").arg(a));
            types.setScreeningStatistic(a, 100 + a);
            types.setNamesFieldIndex(a, a);
            if (a >= 4)
                db.Execute(QStringLiteral("CREATE TABLE [c%1] (x TEXT)").arg(a));
        }
        ASSERT_TRUE(modDatabaseOperations::SaveAnalysisTypeTable(db, types).ok());
    }
    QStringList Stored()
    {
        clsAnalysisTypes loaded;
        EXPECT_TRUE(modDatabaseOperations::LoadAnalysisTypeTable(db, loaded).ok());
        QStringList out;
        for (qint32 a = 1; a <= loaded.Number(); ++a)
            out << QStringLiteral("%1:%2:%3").arg(a).arg(loaded.Name(a)).arg(loaded.ScreeningStatistic(a));
        return out;
    }
};

TEST_F(CustomAnalysisList, ADeletedAnalysisLeavesTheListGaplessWithTheLaterOnesMovedDown)
{
    Make(7);
    types.setScreeningStatistic(6, 6);  // changed in memory only: the deletion keeps it
    EXPECT_EQ(modCustomAnalysis::DeleteCustomAnalysisFromWorkspace(deletion, db, types, 5), QString());
    EXPECT_THAT(deletion.asked, testing::ElementsAre("c5"));
    EXPECT_THAT(Stored(), testing::ElementsAre("1:General:101", "2:Human Health:102", "3:Ecological:103", "4:c4:104",
                                               "5:c6:6", "6:c7:107"));
    EXPECT_EQ(types.Number(), 6);
    EXPECT_EQ(types.NamesFieldIndex(5), 6);

    EXPECT_EQ(modCustomAnalysis::DeleteCustomAnalysisFromWorkspace(deletion, db, types, 6), QString());
    EXPECT_THAT(Stored(), testing::ElementsAre("1:General:101", "2:Human Health:102", "3:Ecological:103", "4:c4:104",
                                               "5:c6:6"));
}

TEST_F(CustomAnalysisList, AnInterruptedRemovalChangesNothing)
{
    Make(5);
    const QStringList before = Stored();
    deletion.succeed = false;
    EXPECT_EQ(modCustomAnalysis::DeleteCustomAnalysisFromWorkspace(deletion, db, types, 4),
              "Removal of analysis interrupted.");
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(types.Number(), 5);
    // The built-in analyses are not custom ones.
    deletion.succeed = true;
    EXPECT_EQ(modCustomAnalysis::DeleteCustomAnalysisFromWorkspace(deletion, db, types, 3),
              "Removal of analysis interrupted.");
    EXPECT_EQ(Stored(), before);
}

TEST(CustomAnalysisTitles, EntriesAreAddedUnderTheKeyAndMovedDownOnRemoval)
{
    graphics::colTitles titles;
    graphics::colAxisFormats formats;
    modDatabaseOperations::CreateTitlesCollection(titles);
    modDatabaseOperations::SetDefaultTitles(titles, 0);
    modDatabaseOperations::CreateAxisFormatsCollection(formats);
    modDatabaseOperations::SetDefaultAxisFormats(formats, 0);
    for (qint32 k : {1, 2, 3})
        modCustomAnalysis::AddAnalysisTitleEntries(titles, formats, k);
    EXPECT_EQ(titles.Item("6")->Maintitle.CustomBased("1"), "|Analyte Name| Histogram");
    EXPECT_EQ(titles.Item("12")->XTitle.CustomBased("2"), "Cleanup Goal");
    EXPECT_EQ(formats.Item("19")->LegendNumberFormat.CustomBased("3"), "Standard");
    titles.Item("19")->Maintitle.setCustomBased("2", "screen of five");
    titles.Item("19")->Maintitle.setCustomBased("3", "screen of six");
    formats.Item("12")->LegendNumberFormat.setCustomBased("3", "Scientific");

    // Customs 4, 5 and 6; deleting 4.
    modCustomAnalysis::RemoveAnalysisTitleEntries(titles, formats, 1, 3);
    EXPECT_EQ(titles.Item("19")->Maintitle.CustomBased("1"), "screen of five");
    EXPECT_EQ(titles.Item("19")->Maintitle.CustomBased("2"), "screen of six");
    EXPECT_EQ(formats.Item("12")->LegendNumberFormat.CustomBased("2"), "Scientific");
    for (graphics::clsPrimaryTitles* list : {&titles.Item("6")->Maintitle, &titles.Item("12")->XTitle,
                                             &formats.Item("10")->LegendNumberFormat})
        EXPECT_EQ(list->CustomTitles().Count(), 2);
}

} // namespace

namespace {

TEST(CustomValuesQueryTest, APooledItemShowsEachMatchedRowOnceAndNoneGivesAMessage)
{
    clsAnalysisTypes types;
    types.setNumber(4);
    types.setName(4, "x]y");
    types.setNamesFieldIndex(4, 1);
    types.setCasNumberFieldIndex(4, -1);
    types.setSelectedAnalysis(4);
    const std::vector<bool> registered{false, true, true, false, true};
    const std::vector<long> keys{0, 7, 3, 0, 7};
    const auto isRegistered = [&](long c) { return bool(registered[std::size_t(c)]); };
    const auto key = [&](long c) { return keys[std::size_t(c)]; };
    QString message;
    const auto pooled = modCustomAnalysis::BuildCustomValuesQuery(types, 6, 4, {1, 2, 3, 4}, isRegistered, key, message);
    EXPECT_EQ(pooled.sql, "SELECT * FROM [x]]y] WHERE [x]]y].[TableIndexer] = ? OR [x]]y].[TableIndexer] = ?");
    ASSERT_EQ(pooled.keys.size(), 2u);
    EXPECT_EQ(pooled.keys[0].toLong(), 7);
    EXPECT_EQ(pooled.keys[1].toLong(), 3);
    EXPECT_EQ(pooled.caption, "Viewing x]y values.");
    EXPECT_EQ(pooled.fixedFields, std::vector<qint32>{0});

    const auto none = modCustomAnalysis::BuildCustomValuesQuery(types, 6, 4, {3}, isRegistered, key, message);
    EXPECT_TRUE(none.sql.isEmpty());
    EXPECT_FALSE(message.isEmpty());

    types.setCasNumberFieldIndex(4, 2);
    const auto single = modCustomAnalysis::BuildCustomValuesQuery(types, 2, 4, {}, isRegistered, key, message);
    ASSERT_EQ(single.keys.size(), 1u);
    EXPECT_EQ(single.keys[0].toLong(), 3);
    EXPECT_EQ(single.fixedFields, (std::vector<qint32>{0, 1}));

    // One column chosen for both names and CAS numbers is fixed once.
    types.setCasNumberFieldIndex(4, 1);
    const auto shared = modCustomAnalysis::BuildCustomValuesQuery(types, 2, 4, {}, isRegistered, key, message);
    EXPECT_EQ(shared.fixedFields, std::vector<qint32>{0});
}

} // namespace

namespace {

TEST(CustomRematchTest, TheMatcherIsToldTheColumnsAndTheChoiceIsRecorded)
{
    clsAnalysisTypes types;
    types.setNumber(4);
    types.setName(4, "it's");
    types.setNamesFieldIndex(4, 2);
    types.setCasNumberFieldIndex(4, -1);
    types.setSelectedAnalysis(4);
    const auto noCas = modCustomAnalysis::CustomRematchSettings(types, "Lead", "");
    EXPECT_FALSE(noCas.thereIsACasNumberColumn);
    EXPECT_LT(noCas.casField, 0);
    EXPECT_EQ(noCas.nameField, 1);
    EXPECT_EQ(noCas.caption, "Rematch for Lead in it's.");
    types.setCasNumberFieldIndex(4, 1);
    EXPECT_TRUE(modCustomAnalysis::CustomRematchSettings(types, "Lead", "1").thereIsACasNumberColumn);

    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("w.pxa"));
    db.Execute("CREATE TABLE [it's Indexes] ([TableIndexer] INTEGER, [Officially Assigned] BIT, "
               "[Assigned Contaminant Names] TEXT, [Assigned CasNumbers] TEXT, [Index] INTEGER)");
    db.Execute("INSERT INTO [it's Indexes] VALUES (1, False, 'Lead', '', 0), (2, False, 'Zinc', '', 0)");
    modCustomAnalysis::WriteCustomRematch(db, "it's", 2, "ZINC", "7440666", 5);
    dao::Recordset row = db.OpenRecordset("SELECT * FROM [it's Indexes] WHERE [TableIndexer] = 2");
    EXPECT_TRUE(row.Fields("Officially Assigned").Value().toBool());
    EXPECT_EQ(row.Fields("Assigned Contaminant Names").Value().toString(), "ZINC");
    EXPECT_EQ(row.Fields("Index").Value().toLong(), 5);
    EXPECT_THROW(modCustomAnalysis::WriteCustomRematch(db, "it's", 9, "x", "", 1), dao::DaoError);

    EXPECT_TRUE(modCustomAnalysis::DetectFlagsAreAvailable(7, 9));
    EXPECT_FALSE(modCustomAnalysis::DetectFlagsAreAvailable(10, 9));  // "(None)": one past the last column
}

} // namespace

namespace {

TEST(HumanHealthDeletionTest, TheTwoTablesGoAndTheAnalysisKeepsItsNumberNotSetUp)
{
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("w.pxa"));
    for (const char* table : {"Chemical Parameters", "Human Health Indexes", "Residential Soil"})
        db.Execute(QStringLiteral("CREATE TABLE [%1] (x TEXT)").arg(QString::fromLatin1(table)));
    clsAnalysisTypes types;
    types.setNumber(4);
    types.setName(2, "Human Health");
    types.setSetup(2, true);
    types.setName(4, "limits");
    EXPECT_EQ(modCustomAnalysis::DeleteHumanHealthAnalysisFromWorkspace(db, types), QString());
    EXPECT_THAT(db.TableDefs().Names(), testing::ElementsAre("AnalysisTypeTable", "Residential Soil"));
    EXPECT_FALSE(types.Setup(2));
    clsAnalysisTypes stored;
    ASSERT_TRUE(modDatabaseOperations::LoadAnalysisTypeTable(db, stored).ok());
    EXPECT_EQ(stored.Number(), 4);
    EXPECT_FALSE(stored.Setup(2));
    EXPECT_EQ(stored.Name(4), "limits");
}

} // namespace

namespace {

// The component's set-up as a script: remembers the reset it was asked for.
struct ScriptedSetup : QObject, ostrel::ISetupOstrel {
    static inline QStringList asked;
    static inline bool answer = true;
    void setTablePicker(ostrel::TablePicker) override {}
    void SetupAOstrel(dao::Database&, const QString&, qint32, qint32, QString&, qint32&, qint32&, bool& ok) override
    {
        ok = false;
    }
    void ResetAOstrel(dao::Database&, const QString& table, qint32 names, qint32 cas, const QString& name,
                      qint32 customNames, qint32 customCas, bool& ok) override
    {
        asked << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(table).arg(names).arg(cas).arg(name).arg(customNames).arg(customCas);
        ok = answer;
    }
};

TEST(CustomAnalysisReset, TheComponentIsAskedWithTheEightArgumentsInOrder)
{
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("w.pxa"));
    bool ok = true;
    // Without the component nothing is reset.
    modCustomAnalysis::ResetCustomCriteriaAnalysis(db, "General Indexes", 2, 3, "limits", 0, -2, ok);
    EXPECT_FALSE(ok);

    com::ScopedRegistration stand(QString::fromLatin1(ostrel::kSetupOstrelClassId),
                                  [] { return std::shared_ptr<QObject>(std::make_shared<ScriptedSetup>()); });
    for (bool answer : {true, false}) {
        ScriptedSetup::asked.clear();
        ScriptedSetup::answer = answer;
        modCustomAnalysis::ResetCustomCriteriaAnalysis(db, "General Indexes", 2, 3, "limits", 0, -2, ok);
        EXPECT_EQ(ok, answer);
        EXPECT_THAT(ScriptedSetup::asked, testing::ElementsAre("General Indexes|2|3|limits|0|-2"));
    }
}

TEST(CustomAnalysisSubset, TheRowsWithTheGivenKeysGoIntoANewTable)
{
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("w.pxa"));
    // Names that would break a statement built from text.
    db.Execute("CREATE TABLE [it's; x] ([Table Indexer] INTEGER, Name TEXT)");
    db.Execute("INSERT INTO [it's; x] VALUES (1, 'Lead'), (2, 'Zinc'), (3, 'Arsenic'), (4, 'Nickel')");
    modCustomAnalysis::CreateASubsetTableForOstrel(db, "it's; x", "sub 'set'", {3, 1}, "Table Indexer");
    dao::Recordset rows = db.OpenRecordset("SELECT Name FROM [sub 'set'] ORDER BY [Table Indexer]");
    QStringList names;
    for (; !rows.IsEOF(); rows.MoveNext())
        names << rows.Fields("Name").Value().toString();
    EXPECT_THAT(names, testing::ElementsAre("Lead", "Arsenic"));

    // A missing table or no keys: nothing is made and nothing is raised.
    modCustomAnalysis::CreateASubsetTableForOstrel(db, "missing", "other", {1}, "Table Indexer");
    modCustomAnalysis::CreateASubsetTableForOstrel(db, "it's; x", "none", {}, "Table Indexer");
    EXPECT_FALSE(db.TableDefs().Contains("other"));
    EXPECT_FALSE(db.TableDefs().Contains("none"));
}

} // namespace
