/*
 * Writes level arrays to a workspace database and loads them back, checking both the table rows
 * and the returned array. Levels sit in elements 1 upward, and row n, keyed by TableIndexer, holds
 * element n, while element 0 is never stored. The tests cover rewriting, empty and unallocated
 * arrays, gaps in the keys, and a rewrite that fails halfway.
 */
#include "app/workspace/tables/modDatabaseOperations_Levels.h"

#include "app/workspace/tests/DisplayTablesFixture.h"

using namespace modDatabaseOperations;

namespace {

using LevelTables = DisplayTablesFixture;

// Puts a zero in front, so Levels({100, 200}) has bounds 0 to 2 with 100 at element 1; Levels({})
// still has element 0 and is therefore allocated.
runtime::Array1<double> Levels(std::vector<double> values)
{
    values.insert(values.begin(), 0.0);
    return runtime::Array1<double>::FromVector(values, 0);
}

TEST_F(LevelTables, SavingReplacesTheTableAndLoadingRestoresTheArray)
{
    runtime::Array1<double> x = Levels({100, 200, 300});
    x(0) = 55;  // element 0 is not a level
    SaveXLevels(db, x);
    SaveXLevels(db, x);
    EXPECT_EQ(RowCount("X Levels"), 3);
    EXPECT_EQ(Cell("X Levels", "Levels", 1), "100");
    EXPECT_EQ(Cell("X Levels", "Levels", 3), "300");
    EXPECT_EQ(db.TableDefs().Item("X Levels").Fields()[0].Name(), "TableIndexer");

    // Starts longer than the stored table, so equality also shows that loading shrinks the array
    // and that the 55 in element 0 was not kept.
    runtime::Array1<double> loaded = Levels({9, 9, 9, 9, 9, 9});
    LoadXLevels(db, loaded);
    EXPECT_EQ(loaded, Levels({100, 200, 300}));
    EXPECT_FALSE(db.TableDefs().Contains("Y Levels"));
}

TEST_F(LevelTables, EmptyAndUnallocatedArrays)
{
    // An unallocated array is changed by the save itself: it comes back with elements 0 and 1, and
    // that one zero level is stored.
    runtime::Array1<double> none;
    SaveYLevels(db, none);
    EXPECT_EQ(none, Levels({0}));
    EXPECT_EQ(RowCount("Y Levels"), 1);
    EXPECT_EQ(Cell("Y Levels", "Levels", 1), "0");

    runtime::Array1<double> empty = Levels({});
    SaveZLevels(db, empty);
    EXPECT_TRUE(db.TableDefs().Contains("Z Levels"));
    EXPECT_EQ(RowCount("Z Levels"), 0);
    runtime::Array1<double> loaded = Levels({1, 2});
    LoadZLevels(db, loaded);
    EXPECT_EQ(loaded, Levels({}));

    db.TableDefs().Delete("Z Levels");
    loaded = Levels({1, 2});
    LoadZLevels(db, loaded);
    EXPECT_EQ(loaded, Levels({}));
}

TEST_F(LevelTables, LoadingGoesByRowCountAndKey)
{
    runtime::Array1<double> y = Levels({10, 20, 30, 40, 50});
    SaveYLevels(db, y);
    db.Execute("DELETE FROM [Y Levels] WHERE [TableIndexer] IN (3, 5)");
    db.Execute("INSERT INTO [Y Levels] ([TableIndexer], [Levels]) VALUES (7, 70)");
    runtime::Array1<double> loaded;
    LoadYLevels(db, loaded);
    EXPECT_EQ(loaded, Levels({10, 20, 0, 40}));  // four rows; key 3 is missing, key 7 is not read
}

TEST_F(LevelTables, AFailedRewriteKeepsTheStoredLevels)
{
    runtime::Array1<double> x = Levels({1, 2});
    SaveXLevels(db, x);
    // The database refuses to make the table anew once the old one has been removed.
    db.Execute("CREATE TRIGGER [RefuseLevels] BEFORE INSERT ON [MSysPlexaFields] WHEN NEW.[TableName] = 'X Levels' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Three levels against the two stored ones, so a partly applied rewrite would show in both
    // length and values.
    runtime::Array1<double> other = Levels({5, 6, 7});
    SaveXLevels(db, other);
    runtime::Array1<double> loaded;
    LoadXLevels(db, loaded);
    EXPECT_EQ(loaded, Levels({1, 2}));

    // The refusal is real: without a table to keep, none is made.
    db.TableDefs().Delete("X Levels");
    SaveXLevels(db, other);
    EXPECT_FALSE(db.TableDefs().Contains("X Levels"));
}

}  // namespace
