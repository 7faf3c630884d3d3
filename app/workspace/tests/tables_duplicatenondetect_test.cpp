/*
 * Checks the Duplicate Options table, with one option in each of two rows, and the single-row
 * Nondetect Option table. Saving overwrites existing rows only: a missing row throws and is never
 * added. The duplicate options are handled row by row, so a failure at row 2 leaves row 1 already
 * written or read. Reading the nondetect option throws for a null, a missing row or a missing
 * table and never falls back to the 1 that creation wrote.
 */
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"

#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/tests/DisplayTablesFixture.h"

#include <optional>

using namespace modDatabaseOperations;

namespace {

using DuplicateNondetectTables = DisplayTablesFixture;

TEST_F(DuplicateNondetectTables, CreationWritesTheGivenOptionsAndNondetectOne)
{
    CreateDuplicateOptionsTable(db, 1, 0);
    CreateNondetectOptionTable(db);

    const dao::TableDef duplicates = db.TableDefs().Item("Duplicate Options");
    ASSERT_EQ(duplicates.Fields().size(), 3u);
    EXPECT_EQ(duplicates.Fields()[0].Name(), "Description");
    // The index field comes last in this table but first in Nondetect Option.
    EXPECT_EQ(duplicates.Fields()[2].Name(), "TableIndexer");
    EXPECT_EQ(Cell("Duplicate Options", "Description", 1), "Duplicate Reduction");
    EXPECT_EQ(Cell("Duplicate Options", "Value", 1), "1");
    EXPECT_EQ(Cell("Duplicate Options", "Description", 2), "Value Option");
    EXPECT_EQ(Cell("Duplicate Options", "Value", 2), "0");

    const dao::TableDef nondetect = db.TableDefs().Item("Nondetect Option");
    EXPECT_EQ(nondetect.Fields()[0].Name(), "TableIndexer");
    EXPECT_EQ(ReadNondetectOption(db), 1);
}

TEST_F(DuplicateNondetectTables, OptionsRoundTripIncludingCodesOutOfRange)
{
    CreateDuplicateOptionsTable(db, 0, 0);
    clsDuplicatesData saved;
    // The codes 7 and -2 are out of range on purpose; they must be stored and returned without
    // being rejected or clamped.
    saved.setDuplicateReductionOption(7);
    saved.setValueOption(-2);
    EXPECT_TRUE(SaveDuplicateOptions(db, saved).ok());

    clsDuplicatesData loaded;
    EXPECT_TRUE(LoadDuplicateOptions(db, loaded).ok());
    EXPECT_EQ(loaded.DuplicateReductionOption(), 7);
    EXPECT_EQ(loaded.ValueOption(), -2);

    // Recreating replaces the stored choice.
    CreateDuplicateOptionsTable(db, 1, 2);
    EXPECT_EQ(RowCount("Duplicate Options"), 2);
    EXPECT_TRUE(LoadDuplicateOptions(db, loaded).ok());
    EXPECT_EQ(loaded.DuplicateReductionOption(), 1);
    EXPECT_EQ(loaded.ValueOption(), 2);
}

TEST_F(DuplicateNondetectTables, MissingRowsFailWithoutAddingRows)
{
    CreateDuplicateOptionsTable(db, 0, 0);
    clsDuplicatesData data;
    data.setDuplicateReductionOption(3);
    data.setValueOption(2);
    // Stays empty if a call throws before its result is assigned. The checks after each call then
    // make sure that no success was reported.
    std::optional<TableStatus> outcome;

    db.Execute("DELETE FROM [Duplicate Options] WHERE [TableIndexer] = 2");
    EXPECT_THROW(outcome = SaveDuplicateOptions(db, data), dao::DaoError);
    EXPECT_FALSE(outcome && outcome->ok());
    EXPECT_EQ(Cell("Duplicate Options", "Value", 1), "3");  // row 1 written before the failure
    EXPECT_EQ(RowCount("Duplicate Options"), 1);

    clsDuplicatesData loaded;
    loaded.setValueOption(9);
    // Row 1 still exists and supplies 3, then the missing row 2 throws, so the value option keeps
    // its marker 9.
    EXPECT_THROW(outcome = LoadDuplicateOptions(db, loaded), dao::DaoError);
    EXPECT_FALSE(outcome && outcome->ok());
    EXPECT_EQ(loaded.DuplicateReductionOption(), 3);
    EXPECT_EQ(loaded.ValueOption(), 9);

    db.Execute("DELETE FROM [Duplicate Options] WHERE [TableIndexer] = 1");
    // The cast drops the returned status on purpose, since only the exception matters here.
    EXPECT_THROW(static_cast<void>(SaveDuplicateOptions(db, data)), dao::DaoError);
    EXPECT_EQ(RowCount("Duplicate Options"), 0);
}

TEST_F(DuplicateNondetectTables, NondetectOptionIsWrittenAtOnceAndNeverDefaulted)
{
    CreateNondetectOptionTable(db);
    SaveNondetectOption(db, 2);
    EXPECT_EQ(ReadNondetectOption(db), 2);
    EXPECT_EQ(Cell("Nondetect Option", "Value", 1), "2");

    // The three kinds of damage are applied in turn, each worse than the last: null value, no row,
    // no table.
    SetCell("Nondetect Option", "Value", 1, dao::Value::Null());
    EXPECT_THROW(ReadNondetectOption(db), dao::DaoError);

    db.Execute("DELETE FROM [Nondetect Option]");
    EXPECT_THROW(ReadNondetectOption(db), dao::DaoError);
    EXPECT_THROW(SaveNondetectOption(db, 0), dao::DaoError);
    EXPECT_EQ(RowCount("Nondetect Option"), 0);

    db.TableDefs().Delete("Nondetect Option");
    EXPECT_THROW(ReadNondetectOption(db), dao::DaoError);
}

}  // namespace
