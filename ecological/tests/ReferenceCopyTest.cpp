#include "ecological/data/modReferenceCopy.h"
#include "ecological/tests/EcoWorkspace.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modReferenceCopy;

namespace {

struct TwoDatabases {
    testsupport::TempFolder folder;
    dao::Database source = dao::DbEngine::CreateDatabase(folder.file("source.db"));
    dao::Database target = dao::DbEngine::CreateDatabase(folder.file("target.db"));
};

QStringList Column(dao::Database& db, const QString& table, const QString& field)
{
    QStringList values;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table));
    if (!rs.IsEOF())
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const dao::Value v = rs.Fields(field).Value();
            values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
    return values;
}

TEST(ReferenceCopy, WholeCopyRenumbersDropsCasNumbersAndKeepsNulls)
{
    TwoDatabases dbs;
    dao::TableDef plan("Sample");
    plan.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
    plan.AppendField(dao::Field("Name", dao::FieldType::Text));
    plan.AppendField(dao::Field("plexaCasNumbers", dao::FieldType::Text));
    plan.AppendField(dao::Field("Value", dao::FieldType::Double));
    plan.AppendIndex(dao::Index("Name").SetUnique(true).AppendField("Name"));
    dbs.source.TableDefs().Append(plan);
    dbs.source.Execute("INSERT INTO [Sample] VALUES (7, 'a', '1-2-3', 0.5), (3, 'b', NULL, NULL)");

    CopyTableWithIndexer(dbs.source, "Sample", dbs.target, "Sample");

    const dao::TableDef copy = dbs.target.TableDefs().Item("Sample");
    QStringList fields;
    for (const dao::Field& f : copy.Fields())
        fields << f.Name();
    EXPECT_EQ(fields, (QStringList{"Name", "Value", "TableIndexer"}));
    EXPECT_EQ(Column(dbs.target, "Sample", "TableIndexer"), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(dbs.target, "Sample", "Value"), (QStringList{"0.5", "<null>"}));
    EXPECT_NO_THROW(copy.IndexByName("Name"));

    // The engine's own tables are left where they are, the target untouched.
    dbs.source.Execute("CREATE TABLE [MSysThing] (x TEXT)");
    CopyTableWithIndexer(dbs.source, "MSysThing", dbs.target, "MSysThing");
    EXPECT_FALSE(dbs.target.TableDefs().Contains("MSysThing"));
}

TEST(ReferenceCopy, WholeCopyReportsWhatItCouldNotTake)
{
    TwoDatabases dbs;
    // The number 1 and the text "1" are two keys of the source's unique index, one as text.
    dbs.source.Execute("CREATE TABLE [Clash] ([a], [b] TEXT)");
    dbs.source.Execute("CREATE UNIQUE INDEX [ix] ON [Clash] ([a])");
    dbs.source.Execute("INSERT INTO [Clash] VALUES (1, 'x'), ('1', 'y')");
    try {
        CopyTableWithIndexer(dbs.source, "Clash", dbs.target, "Clash");
        FAIL() << "a copy without its index passed";
    } catch (const dao::DaoError& e) {
        EXPECT_TRUE(e.description().contains("Clash")) << e.description().toStdString();
    }
}

TEST(ReferenceCopy, CollectsTheValuesOfFlaggedNamesInNameOrder)
{
    EXPECT_EQ(CollectMatchedValues({"C", "A"}, {true, false, true}, {"A", "B", "C"}, {"c", "a"}),
              (QStringList{"a", "c"}));
    EXPECT_TRUE(CollectMatchedValues({"C"}, {true}, {"Z"}, {"c"}).isEmpty());
}

TEST(ReferenceCopy, KeyedCopyKeepsTypesAndRowsAndAFailureKeepsTheOldTable)
{
    ecotest::EcoWorkspace benchmark;
    testsupport::TempFolder folder;
    dao::Database ws = dao::DbEngine::CreateDatabase(folder.file("ws.pxa"));
    const QString so = "Ecological SO Benchmarks";
    CopyKeyedRowsToDatabase({"Zinc", "4,4'-DDT"}, benchmark.db(), so, ws, so, "Analyte");
    AddPrimaryKeyIndex(ws, so, "Analyte");
    QStringList analytes = Column(ws, so, "Analyte");
    analytes.sort();
    EXPECT_EQ(analytes, (QStringList{"4,4'-DDT", "Zinc"}));
    EXPECT_EQ(ws.TableDefs().Item(so).FieldByName("Plant Benchmark").Type(), dao::FieldType::Double);

    // A failure inside the caller's transaction leaves the table that was there.
    try {
        dao::Transaction t(ws);
        CopyKeyedRowsToDatabase({"Zinc"}, benchmark.db(), "No Such Table", ws, so, "Analyte");
        t.Commit();
    } catch (const dao::DaoError&) {
    }
    ws.TableDefs().Refresh();
    EXPECT_EQ(Column(ws, so, "Analyte").size(), 2);
}

struct RelinkCase {
    const char* label;
    QString current;      // the workspace row's analyte
    QString replacement;  // the analyte of the benchmark row
    QStringList workspaceRows;
    QStringList expected;
};

class Relink : public ::testing::TestWithParam<RelinkCase> {};

TEST_P(Relink, MakesTheWorkspaceRowsFollowTheBenchmarkRow)
{
    const RelinkCase& c = GetParam();
    ecotest::EcoWorkspace benchmark;
    testsupport::TempFolder folder;
    dao::Database ws = dao::DbEngine::CreateDatabase(folder.file("ws.pxa"));
    const QString so = "Ecological SO Benchmarks";
    CopyKeyedRowsToDatabase(c.workspaceRows, benchmark.db(), so, ws, so, "Analyte");
    AddPrimaryKeyIndex(ws, so, "Analyte");
    if (c.workspaceRows.contains("Old Name"))
        ws.Execute("INSERT INTO [Ecological SO Benchmarks] ([casnum], [Analyte]) VALUES ('1', 'Old Name')");

    const RelinkOutcome outcome = RelinkContaminantRow(benchmark.db(), so, c.replacement, ws, c.current);
    QStringList analytes = Column(ws, so, "Analyte");
    analytes.sort();
    EXPECT_EQ(analytes, c.expected) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Relink,
    ::testing::Values(RelinkCase{"overwrite", "Old Name", "Pyrene", {"Old Name", "Zinc"}, {"Pyrene", "Zinc"}},
                      RelinkCase{"no benchmark row deletes", "Old Name", "Nothing", {"Old Name", "Zinc"}, {"Zinc"}},
                      RelinkCase{"missing row is added", "Old Name", "Pyrene", {"Zinc"}, {"Pyrene", "Zinc"}},
                      RelinkCase{"empty table gets a row", "Old Name", "Pyrene", {}, {"Pyrene"}},
                      RelinkCase{"existing target row is shared", "Old Name", "Zinc", {"Old Name", "Zinc"}, {"Zinc"}},
                      RelinkCase{"apostrophe", "Old Name", "4,4'-DDT", {"Old Name"}, {"4,4'-DDT"}}));

TEST(ReferenceCopy, RelinkRefusesTablesWhoseFieldsDiffer)
{
    ecotest::EcoWorkspace benchmark;
    testsupport::TempFolder folder;
    dao::Database ws = dao::DbEngine::CreateDatabase(folder.file("ws.pxa"));
    ws.Execute("CREATE TABLE [Ecological BIO Benchmarks] ([Analyte] TEXT, [casnum] TEXT, [Wildlife NOAEL] DOUBLE)");
    ws.Execute("INSERT INTO [Ecological BIO Benchmarks] VALUES ('Zinc', '1', 2)");
    const RelinkOutcome outcome = RelinkContaminantRow(benchmark.db(), "Ecological BIO Benchmarks", "Mercury", ws, "Zinc");
    EXPECT_FALSE(outcome.changed);
    EXPECT_TRUE(outcome.message.startsWith("Inconsistent field names for ")) << outcome.message.toStdString();
    EXPECT_EQ(Column(ws, "Ecological BIO Benchmarks", "Analyte"), (QStringList{"Zinc"}));
}

}  // namespace
