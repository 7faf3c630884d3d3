#include "custom/setup/modCustomValuesTable.h"
#include "custom/tests/OstrelTestSupport.h"

#include <gmock/gmock.h>

using namespace ostrel;
using ostreltest::Workspace;

namespace {

struct CustomValuesTableTest : testing::Test {
    Workspace ws;
    QStringList messages;

    bool Convert(const QString& file, const QStringList& names, qint32 type = 3, const QString& table = {},
                 const QString& analysis = QStringLiteral("limits"))
    {
        return modCustomValuesTable::ConvertSourceToCustomValuesTable(
            ws.db, file, table, names, type, analysis, [this](const QString& t) { messages << t; });
    }
};

TEST_F(CustomValuesTableTest, ATextFileBecomesTextColumnsAndANumberingKey)
{
    const QString file = ws.Csv("l.csv", "Name,CAS,Soil\r\nLead,7439921,\"1,5\"\r\n\"Zinc\",,12\r\n");
    ASSERT_TRUE(Convert(file, {"Name", "CAS", "Soil"})) << messages.join('\n').toStdString();
    EXPECT_THAT(ws.Fields("limits"), testing::ElementsAre("Name", "CAS", "Soil", "TableIndexer"));
    EXPECT_THAT(ws.Rows("limits"), testing::ElementsAre("Lead|7439921|1,5|1", "Zinc||12|2"));
    const dao::TableDef def = ws.db.TableDefs().Item("limits");
    EXPECT_EQ(def.Fields()[1].Type(), dao::FieldType::Text);
    EXPECT_TRUE(def.Fields()[1].AllowZeroLength());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CustomValuesTableTest, AHeaderOnlyFileGivesAnEmptyTable)
{
    ASSERT_TRUE(Convert(ws.Csv("h.csv", "Name,CAS\n"), {"Name", "CAS"}));
    EXPECT_THAT(ws.Fields("limits"), testing::ElementsAre("Name", "CAS", "TableIndexer"));
    EXPECT_TRUE(ws.Rows("limits").isEmpty());
}

TEST_F(CustomValuesTableTest, ARecordOfAnotherLengthNamesItsLineAndImportsNothing)
{
    const QString file = ws.Csv("s.csv", "Name,CAS,Soil\nLead,1,2\nZinc,3\nCopper,4,5\n");
    EXPECT_FALSE(Convert(file, {"Name", "CAS", "Soil"}));
    EXPECT_FALSE(ws.Has("limits"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("line 3")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("s.csv"));
}

TEST_F(CustomValuesTableTest, NamesTheDatabaseCannotTellApartAreRefusedBeforeAnythingIsMade)
{
    EXPECT_FALSE(Convert(ws.Csv("c.csv", "Soil,soil\n1,2\n"), {"Soil", "soil"}));
    EXPECT_FALSE(Convert(ws.Csv("t.csv", "tableindexer\n1\n"), {"tableindexer"}));
    EXPECT_FALSE(ws.Has("limits"));
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(CustomValuesTableTest, AnExistingTableIsNeverTouched)
{
    EXPECT_FALSE(Convert(ws.Csv("g.csv", "Name\nLead\n"), {"Name"}, 3, {}, "General Indexes"));
    EXPECT_THAT(ws.Fields("General Indexes"), testing::Contains("Assigned CasNumbers"));
}

TEST_F(CustomValuesTableTest, ADatabaseTableIsCopiedAsTextWithAFreshKey)
{
    testsupport::TempFolder other;
    const QString path = other.file("source.db");
    {
        dao::Database source = dao::DbEngine::CreateDatabase(path);
        source.Execute("CREATE TABLE [Limits] ([TableIndexer] INTEGER, [Analyte] TEXT, [Soil] DOUBLE, [Sampled] DATETIME)");
        source.Execute("INSERT INTO [Limits] VALUES (7, 'Lead', 12.5, '2001-02-03 00:00:00')");
        source.Execute("INSERT INTO [Limits] VALUES (3, 'Zinc', NULL, NULL)");
        source.Execute("CREATE INDEX [ByAnalyte] ON [Limits] ([Analyte])");
        source.Close();
    }
    ASSERT_TRUE(Convert(path, {"TableIndexer", "Analyte", "Soil", "Sampled"}, 1, "Limits"))
        << messages.join('\n').toStdString();
    EXPECT_THAT(ws.Fields("limits"), testing::ElementsAre("Analyte", "Soil", "Sampled", "TableIndexer"));
    const QStringList rows = ws.Rows("limits");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("Lead|12.5|")) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith("|1"));
    EXPECT_EQ(rows[1], "Zinc|<null>|<null>|2");
    const dao::TableDef copy = ws.db.TableDefs().Item("limits");
    for (const dao::Field& f : copy.Fields()) {
        if (f.Name() != "TableIndexer") {
            EXPECT_EQ(f.Type(), dao::FieldType::Text) << f.Name().toStdString();
        }
    }
}

TEST_F(CustomValuesTableTest, ASystemTableIsRefusedWithAMessage)
{
    testsupport::TempFolder other;
    const QString path = other.file("source.db");
    {
        dao::Database source = dao::DbEngine::CreateDatabase(path);
        source.Execute("CREATE TABLE [MSysObjects] ([Name] TEXT)");
        source.Close();
    }
    EXPECT_FALSE(Convert(path, {"Name"}, 1, "MSysObjects"));
    EXPECT_FALSE(ws.Has("limits"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("system table")) << messages[0].toStdString();
}

} // namespace
