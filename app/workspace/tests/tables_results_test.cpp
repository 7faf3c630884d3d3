/*
 * Creates the results table for a given number of contaminants: one Double field for each, named
 * "1" to "n", followed by the primary key TableIndexer. Each creation discards the previous table
 * and its rows. Above 255 contaminants the call returns a message and no table remains.
 */
#include "app/workspace/tables/modDatabaseOperations_Results.h"

#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

class ResultsTableTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

TEST_F(ResultsTableTest, OneFieldPerContaminantThenTheKey)
{
    // Covers no contaminants, where only the key is left, and the largest accepted number, which
    // gives 256 fields. The same database is used throughout, so every pass after the first
    // replaces a table.
    for (qint32 n : {0, 3, 255}) {
        const TableStatus created = CreateResultsTable(db, n);
        EXPECT_EQ(created.message(), "");
        EXPECT_TRUE(created.ok());
        const dao::TableDef table = db.TableDefs().Item("Results Table");
        ASSERT_EQ(qint32(table.Fields().size()), n + 1);
        if (n > 0) {
            EXPECT_EQ(table.Fields()[0].Name(), "1");
            EXPECT_EQ(table.Fields()[std::size_t(n - 1)].Name(), QString::number(n));
            EXPECT_EQ(table.Fields()[0].Type(), dao::FieldType::Double);
        }
        EXPECT_EQ(table.Fields()[std::size_t(n)].Name(), "TableIndexer");
        EXPECT_TRUE(table.IndexByName("TableIndexer").Primary());
        EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Results Table]").Fields(0).Value().toLong(), 0);
        modTableBuilder::AppendRows(db, "Results Table", {{{"TableIndexer", 1}}});  // rows of a run do not survive
    }
}

TEST_F(ResultsTableTest, TooManyContaminantsLeavesNoTable)
{
    // A valid table is made first, so its absence below shows that the refused call removes the
    // old one as well.
    ASSERT_EQ(CreateResultsTable(db, 2).message(), "");
    const TableStatus refused = CreateResultsTable(db, 256);
    EXPECT_EQ(refused.message(),
              "Too many contaminants.  A limit of 255 contaminants may be spatially estimated at once.");
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(db.TableDefs().Contains("Results Table"));
}

}  // namespace
