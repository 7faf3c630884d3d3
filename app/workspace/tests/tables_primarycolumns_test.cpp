/*
 * Stores the column number chosen for each of nine roles and loads the numbers back. The array
 * counts from 0 and the table keys from 1, so element i belongs to the row with key i + 1.
 * Creating the table again replaces it, and a load sizes its result by the row count while finding
 * each value by key.
 */
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"

#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

class PrimaryColumnsTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

// Name, easting, northing and value columns only: every absent role holds 4 + 1.
const runtime::Array1<qint32> FourColumnImport = runtime::Array1<qint32>::FromVector({1, 5, 2, 3, 5, 4, 5, 5, 5}, 0);

TEST_F(PrimaryColumnsTest, NineRowsRoundTrip)
{
    CreatePrimaryColumnsTable(db, FourColumnImport);
    CreatePrimaryColumnsTable(db, FourColumnImport);
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Primary Columns]").Fields(0).Value().toLong(), 9);
    dao::Recordset row = modTableBuilder::OpenIndexed(db, "Primary Columns");
    modTableBuilder::SeekRow(row, 9);
    EXPECT_EQ(row.Fields("Description").Value().toString(), "Time");
    // Key 9 holds the last element, FourColumnImport[8], which is 5 because that role is absent.
    EXPECT_EQ(row.Fields(0).Value().toLong(), 5);
    row.Close();

    runtime::Array1<qint32> loaded;
    qint32 count = 0;
    LoadPrimaryColumns(db, loaded, count);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(loaded, FourColumnImport);
}

TEST_F(PrimaryColumnsTest, NoTableOrNoRowsLeavesTheArray)
{
    runtime::Array1<qint32> loaded = runtime::Array1<qint32>::FromVector({7, 7}, 0);
    // A value no load could return, so the zero below proves that the count is written even when
    // there is no table.
    qint32 count = -5;
    LoadPrimaryColumns(db, loaded, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(loaded.UBound(), 1);

    // An unallocated array still makes the table, only without rows; loading then reports 0 and
    // leaves the two sevens in place.
    CreatePrimaryColumnsTable(db, runtime::Array1<qint32>());
    LoadPrimaryColumns(db, loaded, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(loaded[0], 7);
}

TEST_F(PrimaryColumnsTest, GapInKeysLeavesZero)
{
    CreatePrimaryColumnsTable(db, FourColumnImport);
    // The row moves from key 3 to key 20, so nine rows remain. Keys 1 to 9 are read: element 2
    // finds no row and stays 0, while element 3 still gets its 3 from key 4.
    db.Execute("UPDATE [Primary Columns] SET [TableIndexer] = 20 WHERE [TableIndexer] = 3");
    runtime::Array1<qint32> loaded;
    qint32 count = 0;
    LoadPrimaryColumns(db, loaded, count);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(loaded[2], 0);
    EXPECT_EQ(loaded[3], 3);
}

TEST_F(PrimaryColumnsTest, AFailedRewriteKeepsTheStoredColumns)
{
    CreatePrimaryColumnsTable(db, FourColumnImport);
    // The database refuses to make the table anew once the old one has been removed.
    db.Execute("CREATE TRIGGER [RefuseColumns] BEFORE INSERT ON [MSysPlexaFields] WHEN NEW.[TableName] = "
               "'Primary Columns' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Differs from the stored columns in most elements, so the comparison below can tell the old
    // table from the new one.
    CreatePrimaryColumnsTable(db, runtime::Array1<qint32>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0));
    runtime::Array1<qint32> loaded;
    qint32 count = 0;
    LoadPrimaryColumns(db, loaded, count);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(loaded, FourColumnImport);
}

}  // namespace
