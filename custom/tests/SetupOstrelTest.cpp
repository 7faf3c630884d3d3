#include "custom/setup/DeleteAnalysis.h"
#include "custom/setup/SetupOstrel.h"
#include "custom/tests/OstrelTestSupport.h"

#include <gmock/gmock.h>

using namespace ostrel;
using ostreltest::ScriptedPages;
using ostreltest::Workspace;

namespace {

struct SetupOstrelTest : testing::Test {
    Workspace ws{{{"Lead", "7439921"}, {"Zinc", "7440-66-6"}, {"Benzene", "71432"}}};
    std::shared_ptr<ScriptedPages> pages = std::make_shared<ScriptedPages>();
    SetupOstrel setup{pages};
    QString name;
    qint32 namesColumn = 99;
    qint32 casColumn = 99;
    bool ok = true;
    QString csv;

    void SetUp() override
    {
        csv = ws.Csv("limits.old.csv", "Name,CAS,Soil\nlead,7439921,400\nZINC,7440666,1000\n");
        pages->source = ScriptedPages::Text(csv, "limits");
    }
    void Run()
    {
        setup.SetupAOstrel(ws.db, "General Indexes", ostreltest::kNameField, ostreltest::kCasField, name, namesColumn,
                           casColumn, ok);
    }
    // Only the program's table is left.
    void ExpectNothingMade()
    {
        EXPECT_FALSE(ok);
        EXPECT_THAT(ws.db.TableDefs().Names(), testing::ElementsAre("General Indexes"));
    }
};

TEST_F(SetupOstrelTest, ATextSourceBecomesAnAnalysisWithItsIndexTable)
{
    Run();
    ASSERT_TRUE(ok) << pages->messages.join('\n').toStdString();
    EXPECT_EQ(name, "limits");
    EXPECT_EQ(namesColumn, 0);
    EXPECT_EQ(casColumn, 0);  // Next untouched: both lists on their first entry
    EXPECT_THAT(pages->columnPageNames, testing::ElementsAre("Name", "CAS", "Soil"));
    EXPECT_THAT(ws.Fields("limits Indexes"),
                testing::ElementsAre("TableIndexer", "Officially Assigned", "Assigned Contaminant Names",
                                     "Assigned CasNumbers", "Index"));
    // The CAS column was the names column: no row carries a CAS number of the workspace, and a
    // number no row carries proposes nothing, though a row bears the contaminant's name.
    EXPECT_THAT(ws.Rows("limits Indexes"), testing::ElementsAre("1|False|Lead|7439921|0", "2|False|Zinc|7440-66-6|0",
                                                                "3|False|Benzene|71432|0"));
}

TEST_F(SetupOstrelTest, ColumnsComeBackCountedFromZeroAndNoneAsMinusTwo)
{
    pages->columns = ColumnChoice{1, 2};
    Run();
    ASSERT_TRUE(ok);
    EXPECT_EQ(namesColumn, 0);
    EXPECT_EQ(casColumn, 1);
    EXPECT_THAT(ws.Rows("limits Indexes"),
                testing::ElementsAre("1|True|lead|7439921|1", "2|True|ZINC|7440666|2", "3|False|Benzene|71432|0"));

    ws.db.TableDefs().Delete("limits");
    ws.db.TableDefs().Delete("limits Indexes");
    pages->columns = ColumnChoice{1, -1};
    Run();
    ASSERT_TRUE(ok);
    EXPECT_EQ(casColumn, -2);
    EXPECT_THAT(ws.Rows("limits Indexes"),
                testing::ElementsAre("1|True|lead||1", "2|True|ZINC||2", "3|False|Benzene|71432|0"));
}

TEST_F(SetupOstrelTest, ATakenOrRefusedNameBringsTheNamePageUntilAFreeOne)
{
    ws.db.Execute("CREATE TABLE [limits] (x TEXT)");
    pages->otherNames = {QStringLiteral("General"), QStringLiteral("x]y"), QStringLiteral("it's; x")};
    Run();
    ASSERT_TRUE(ok) << pages->messages.join('\n').toStdString();
    EXPECT_EQ(pages->namePages, 3);
    EXPECT_THAT(pages->refusedNames, testing::ElementsAre("limits", "General", "x]y"));
    EXPECT_EQ(name, "it's; x");
    EXPECT_EQ(ws.Rows("it's; x").size(), 2);
    EXPECT_EQ(ws.Rows("it's; x Indexes").size(), 3);
    EXPECT_THAT(ws.Fields("limits"), testing::ElementsAre("x"));
}

TEST_F(SetupOstrelTest, EveryCancelAndRefusalLeavesNothingBehind)
{
    QByteArray wide = "c1";
    for (int i = 2; i <= 251; ++i)
        wide += ",c" + QByteArray::number(i);
    const struct {
        const char* what;
        std::function<void(ScriptedPages&)> arrange;
        const char* message;  // a part of the one message expected; empty: none
    } cases[] = {
        {"opening page", [](ScriptedPages& p) { p.startup = false; }, ""},
        {"file page", [](ScriptedPages& p) { p.source.reset(); }, ""},
        {"name page", [](ScriptedPages& p) { p.source->analysisName = "General"; }, ""},
        {"251 columns", [&](ScriptedPages& p) { p.source->dataFileName = ws.Csv("w.csv", wide + "\n1\n"); },
         "You cannot have more than 250 columns of data in you data file."},
        {"header check", [&](ScriptedPages& p) { p.source->dataFileName = ws.Csv("t.csv", "Name,TableIndexer\n1,2\n"); },
         "You may not include the field TableIndexer"},
        {"no data", [&](ScriptedPages& p) { p.source->dataFileName = ws.Csv("e.csv", "Name,CAS\n"); },
         "holds no values"},
        {"short record", [&](ScriptedPages& p) { p.source->dataFileName = ws.Csv("s.csv", "Name,CAS\na,1\nb\n"); },
         "line 3"},
        {"column page", [](ScriptedPages& p) { p.columns.reset(); }, ""},
        {"matching window", [](ScriptedPages& p) { p.matchUp = [](auto&, const auto&) { return false; }; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pages = std::make_shared<ScriptedPages>();
        pages->source = ScriptedPages::Text(csv, "limits");
        c.arrange(*pages);
        SetupOstrel fresh(pages);
        ok = true;
        name.clear();
        fresh.SetupAOstrel(ws.db, "General Indexes", ostreltest::kNameField, ostreltest::kCasField, name, namesColumn,
                           casColumn, ok);
        ExpectNothingMade();
        EXPECT_TRUE(name.isEmpty());
        if (*c.message) {
            ASSERT_EQ(pages->messages.size(), 1);
            EXPECT_TRUE(pages->messages[0].contains(QString::fromUtf8(c.message))) << pages->messages[0].toStdString();
        } else {
            EXPECT_TRUE(pages->messages.isEmpty()) << pages->messages.join('\n').toStdString();
        }
    }
}

TEST_F(SetupOstrelTest, AFailingIndexTableWriteRemovesTheValuesTable)
{
    pages->matchUp = [this](auto& contaminants, const auto&) {
        contaminants[0].registered = true;
        contaminants[0].chosen = 0;
        ws.db.Execute("CREATE VIEW [limits Indexes] AS SELECT * FROM [General Indexes]");
        return true;
    };
    Run();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ws.Has("limits"));
    ASSERT_EQ(pages->messages.size(), 1);
    EXPECT_TRUE(pages->messages[0].contains("limits Indexes")) << pages->messages[0].toStdString();
}

TEST_F(SetupOstrelTest, ADatabaseTableIsImportedLikeAFile)
{
    testsupport::TempFolder other;
    const QString path = other.file("values.db");
    {
        dao::Database source = dao::DbEngine::CreateDatabase(path);
        source.Execute("CREATE TABLE [Screening] ([Analyte] TEXT, [Cas] INTEGER, [Soil] DOUBLE)");
        source.Execute("INSERT INTO [Screening] VALUES ('Benzene', 71432, 0.5)");
        source.Close();
    }
    pages->source = SourceChoice{path, 1, "Screening", "Screening"};
    pages->columns = ColumnChoice{1, 2};
    Run();
    ASSERT_TRUE(ok) << pages->messages.join('\n').toStdString();
    EXPECT_EQ(name, "Screening");
    EXPECT_THAT(ws.Rows("Screening"), testing::ElementsAre("Benzene|71432|0.5|1"));
    EXPECT_THAT(ws.Rows("Screening Indexes"),
                testing::ElementsAre("1|False|Lead|7439921|0", "2|False|Zinc|7440-66-6|0", "3|True|Benzene|71432|1"));
}

struct ResetTest : SetupOstrelTest {
    void SetUp() override
    {
        SetupOstrelTest::SetUp();
        pages->columns = ColumnChoice{1, 2};
        Run();
        ASSERT_TRUE(ok);
    }
    void Reset(qint32 cas = 1)
    {
        setup.ResetAOstrel(ws.db, "General Indexes", ostreltest::kNameField, ostreltest::kCasField, "limits", 0, cas,
                           ok);
    }
};

TEST_F(ResetTest, ACancelledResetKeepsTheIndexTable)
{
    const QStringList before = ws.Rows("limits Indexes");
    pages->matchUp = [](auto&, const auto&) { return false; };
    Reset();
    EXPECT_FALSE(ok);
    EXPECT_EQ(ws.Rows("limits Indexes"), before);
}

TEST_F(ResetTest, AResetReplacesTheWholeIndexTable)
{
    ws.db.Execute("INSERT INTO [limits Indexes] VALUES (4, True, 'stale', '', 9)");
    pages->matchUp = [](auto& contaminants, const auto&) {
        contaminants[1].registered = true;
        contaminants[1].chosen = 0;
        return true;
    };
    Reset(-2);
    ASSERT_TRUE(ok);
    EXPECT_THAT(ws.Rows("limits Indexes"),
                testing::ElementsAre("1|False|Lead|7439921|0", "2|True|lead||1", "3|False|Benzene|71432|0"));
}

TEST(DeleteAnalysisTest, BothTablesMustGoForOkAndOnlyAnAnalysisOwnTablesGo)
{
    const struct {
        const char* what;
        bool values;
        bool index;
        bool ok;
    } cases[] = {{"both", true, true, true}, {"values only", true, false, false}, {"index only", false, true, false},
                 {"neither", false, false, false}};
    for (const auto& c : cases) {
        Workspace ws;
        if (c.values)
            ws.db.Execute("CREATE TABLE [a'b] ([Name] TEXT, [TableIndexer] INTEGER)");
        if (c.index)
            ws.db.Execute("CREATE TABLE [a'b Indexes] ([TableIndexer] INTEGER, [Officially Assigned] BIT, "
                          "[Assigned Contaminant Names] TEXT, [Assigned CasNumbers] TEXT, [Index] INTEGER)");
        DeleteAnalysis deletion;
        bool ok = !c.ok;
        deletion.Delete(ws.db, "a'b", ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_THAT(ws.db.TableDefs().Names(), testing::ElementsAre("General Indexes")) << c.what;
    }

    Workspace ws;
    ws.db.Execute("CREATE TABLE [General] ([Name] TEXT, [TableIndexer] INTEGER)");
    ws.db.Execute("CREATE TABLE [Version] ([Version] TEXT, [Number] INTEGER)");
    ws.db.Execute("CREATE TABLE [Version Indexes] ([x] TEXT)");
    DeleteAnalysis deletion;
    bool ok = true;
    for (const char* name : {"General", "general", "Version"}) {
        deletion.Delete(ws.db, QString::fromLatin1(name), ok);
        EXPECT_FALSE(ok) << name;
    }
    EXPECT_EQ(ws.db.TableDefs().Count(), 4);
}

} // namespace
