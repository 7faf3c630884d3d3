/*
 * Checks the tables an import writes beside the samples, and the copying of a table from another
 * database into "Original Data". The summary is made in two steps: BuildDataSummary writes the
 * rows, and CompleteSummaryTables later adds the media types and sets which media are available.
 * The copy tests set up a second database as the source and compare the copied fields, indexes and
 * row numbers with it.
 */
#include "app/workspace/import/modCopyExternalTable.h"
#include "app/workspace/import/modDataSummaryTables.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "import_fixture.h"

namespace {

using namespace modDataSummaryTables;

class ImportSummary : public ImportFixture {};

TEST_F(ImportSummary, DataSummaryHasContaminantsThenPooledItems)
{
    // Index 0 is unused. Items 1 and 2 are the contaminants and 3 to 11 the nine pooled items that
    // follow them, which is why the summary has 11 rows.
    runtime::Array1<QString> names(0, 2 + 9);
    runtime::Array1<QString> cas(0, 2);
    names(1) = "Lead";
    names(2) = "Zinc";
    cas(1) = "7439-92-1";
    for (int k = 1; k <= 9; ++k)
        names(2 + k) = QStringLiteral("All%1").arg(k);
    bool ok = false;
    BuildDataSummary(db, 2, names, cas, runtime::ProgressReport(), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Column("SELECT [Name] FROM [Data Summary] ORDER BY [TableIndexer]").size(), 11);
    // The first three rows cover both contaminants and the first pooled item, which has no
    // interpolation method.
    EXPECT_EQ(Column("SELECT [Interpolation Method] FROM [Data Summary] ORDER BY [TableIndexer]").mid(0, 3),
              (QStringList{"2", "2", ""}));
    EXPECT_EQ(Column("SELECT [ContaminantIsIncluded] FROM [Data Summary] WHERE [TableIndexer] = 1"),
              QStringList{"True"});

    runtime::Array1<long> media = runtime::Array1<long>::FromVector({0, 2, 2}, 0);
    clsMediaData available;
    // Media 9 is marked available beforehand although no contaminant uses it. Completing the
    // tables must clear such a leftover flag, so that afterwards media 2 alone is available.
    available.setMediaIsAvailable(9, true);
    CompleteSummaryTables(db, 2, available, media, runtime::ProgressReport(), ok);
    ASSERT_TRUE(ok);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(available.MediaIsAvailable(k), k == 2) << k;
    EXPECT_EQ(Column("SELECT [MediaType] FROM [Data Summary] ORDER BY [TableIndexer]").mid(0, 3),
              (QStringList{"2", "2", ""}));

    // Starts as false, so the true expected below must come from the call. With no contaminants
    // the build succeeds but creates no table.
    bool none = false;
    dao::Database empty = dao::DbEngine::CreateDatabase(folder.file("empty.tmp"));
    BuildDataSummary(empty, 0, names, cas, runtime::ProgressReport(), none);
    EXPECT_TRUE(none);
    EXPECT_FALSE(empty.TableDefs().Contains("Data Summary"));
}

TEST_F(ImportSummary, IndexTableIsReplacedWhole)
{
    runtime::Array1<QString> names = runtime::Array1<QString>::FromVector({"", "A", "B", "C"}, 0);
    runtime::Array1<QString> cas(0, 3);
    runtime::Array1<bool> flags(0, 3);
    runtime::Array1<long> index = runtime::Array1<long>::FromVector({0, 1, 2, 3}, 0);
    CreateAnalysisIndexTable(db, "General Indexes", names, cas, flags, index, 3);
    // The second call passes a count of 2. Were the rows added to the old table, the names would
    // read A, B, C, A, B; a proper replacement leaves A and B.
    CreateAnalysisIndexTable(db, "General Indexes", names, cas, flags, index, 2);
    EXPECT_EQ(Column("SELECT [Assigned Contaminant Names] FROM [General Indexes] ORDER BY [TableIndexer]"),
              (QStringList{"A", "B"}));
    EXPECT_EQ(Column("SELECT [Officially Assigned] FROM [General Indexes]").first(),
              dao::Value(false).toString());
}

// Adds a source database beside the one under test. Its table has its own TableIndexer field in
// second place, with the numbers 40 and 7, so that a copied number or field position can be told
// from a newly made one.
class ImportCopyTable : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        source = dao::DbEngine::CreateDatabase(folder.file("source.db"));
        dao::TableDef t("Samples");
        t.AppendField(dao::Field("Name", dao::FieldType::Text));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
        t.AppendField(dao::Field("plexaCasNumbers", dao::FieldType::Text));
        t.AppendField(dao::Field("Value", dao::FieldType::Double));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        // The true makes Value a descending part of the index, a detail the copy has to carry
        // over.
        t.AppendIndex(dao::Index("ByNameValue").AppendField("Name").AppendField("Value", true));
        source.TableDefs().Append(t);
        source.Execute("INSERT INTO [Samples] ([Name], [TableIndexer], [plexaCasNumbers], [Value]) VALUES "
                       "('Lead', 40, '7439-92-1', 1.5), ('Zinc', 7, Null, Null)");
    }
    dao::Database source;
};

TEST_F(ImportCopyTable, EveryFieldBecomesTextAndRowsAreNumberedAfresh)
{
    // The target already exists with a field named Old, which must be gone after the copy.
    modTableBuilder::CreateTable(db, modTableBuilder::DefineTable("Original Data", {modTableBuilder::LongField("Old")}, QString()));
    const auto report = modCopyExternalTable::CopyExternalTable(*dao::ExternalSourceOver(source), "Samples", db, "Original Data");
    ASSERT_TRUE(report.copied);
    EXPECT_EQ(report.rowsCopied, 2);
    // The source's index on TableIndexer is left out, since the copy numbers its rows in a field
    // of its own by that name.
    EXPECT_EQ(report.notices, QStringList{"Eliminating index TableIndexer from import process."});
    const dao::TableDef copy = db.TableDefs().Item("Original Data");
    QStringList fields;
    for (const auto& f : copy.Fields())
        fields << f.Name();
    // The source fields keep their order without the old TableIndexer, and the new one comes last.
    EXPECT_EQ(fields, (QStringList{"Name", "plexaCasNumbers", "Value", "TableIndexer"}));
    EXPECT_EQ(copy.FieldByName("Value").Type(), dao::FieldType::Text);
    EXPECT_EQ(Column("SELECT [TableIndexer] FROM [Original Data] ORDER BY [TableIndexer]"), (QStringList{"1", "2"}));
    // Lead, numbered 40 in the source, becomes row 1 and Zinc, numbered 7, row 2, so the old
    // numbers do not decide the order. The null value reads as an empty text.
    EXPECT_EQ(Column("SELECT [Value] FROM [Original Data] ORDER BY [TableIndexer]"), (QStringList{"1.5", ""}));
    EXPECT_EQ(Column("SELECT [plexaCasNumbers] FROM [Original Data] ORDER BY [TableIndexer]"),
              (QStringList{"7439-92-1", ""}));
    const dao::Index& index = copy.IndexByName("ByNameValue");
    ASSERT_EQ(index.Fields().size(), 2u);
    EXPECT_TRUE(index.Fields()[1].descending);
    EXPECT_FALSE(index.Primary());
}

TEST_F(ImportCopyTable, SystemTablesAreNotCopied)
{
    modTableBuilder::CreateTable(db, modTableBuilder::DefineTable("Original Data", {modTableBuilder::LongField("Old")}, QString()));
    const auto report = modCopyExternalTable::CopyExternalTable(*dao::ExternalSourceOver(source), "MSysObjects", db, "Original Data");
    EXPECT_FALSE(report.copied);
    // The single field Old is still there, so the refusal came before the existing target was
    // dropped or changed.
    EXPECT_TRUE(db.TableDefs().Item("Original Data").Fields().size() == 1u);
}

}  // namespace
