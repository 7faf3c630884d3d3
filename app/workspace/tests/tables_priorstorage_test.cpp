/*
 * Saves the probability and variance of each grid block in a table named after the data set plus
 * "Storage", and reads them back as three-dimensional grids or as flat columns. Blocks are
 * numbered from 1 with easting fastest, then northing, then vertical, and every save and load must
 * agree on that order. The value -1E+20 marks an undefined block. Failures come back in a
 * TableStatus, and a failed save leaves the earlier table alone.
 */
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"

#include "app/workspace/tests/DisplayTablesFixture.h"

using namespace modDatabaseOperations;

namespace {

using PriorStorageTables = DisplayTablesFixture;

// Shifts the values up by one, so that block n is element n and element 0 is an unused zero.
runtime::Array1<double> ByBlock(std::vector<double> values)
{
    values.insert(values.begin(), 0.0);
    return runtime::Array1<double>::FromVector(values, 0);
}

TEST_F(PriorStorageTables, BlocksAreNumberedEastingFastest)
{
    PriorBlockGrid p(2, 3, 1), s(2, 3, 1);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 2; ++x) {
            // The value spells out its own position: 21 is x = 2, y = 1. With two blocks along x,
            // it belongs in row 2 + (1 - 1) * 2 = 2.
            p(x, y, 1) = x * 10 + y;
            s(x, y, 1) = -1E+20;
        }
    const TableStatus saved = SavePriorStorageGrid(db, "Lead", p, s, 2, 3, 1);
    EXPECT_EQ(saved.message(), QString());
    EXPECT_TRUE(saved.ok());
    const dao::TableDef table = db.TableDefs().Item("Lead Storage");
    EXPECT_EQ(table.Fields()[2].Name(), "TableIndexer");
    const QString expected[] = {"11", "21", "12", "22", "13", "23"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Cell("Lead Storage", "Probability", n), expected[n - 1]);

    // Saving under the same name replaces the six rows; appending would give twelve.
    p(1, 1, 1) = 0.5;
    EXPECT_TRUE(SavePriorStorageGrid(db, "Lead", p, s, 2, 3, 1).ok());
    EXPECT_EQ(RowCount("Lead Storage"), 6);
    EXPECT_EQ(Cell("Lead Storage", "Probability", 1), "0.5");
}

TEST_F(PriorStorageTables, GridsRoundTripAndOnlyFullyDefinedBlocksCount)
{
    PriorBlockGrid p(2, 2, 2), s(2, 2, 2);
    for (int z = 1; z <= 2; ++z)
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 2; ++x) {
                p(x, y, z) = 0.1 * x + 0.01 * y + 0.001 * z;
                s(x, y, z) = 0.5;
            }
    // One block lacks only its variance and another only its probability, so two of the eight
    // blocks are not fully defined. Block (1, 2, 2) has number 1 + 1 * 2 + 1 * 4 = 7.
    s(2, 1, 1) = -1E+20;
    p(1, 2, 2) = -1E+20;
    ASSERT_TRUE(SavePriorStorageGrid(db, "Zinc", p, s, 2, 2, 2).ok());

    // Neither grid has the right size beforehand; loading must give both the 2 by 2 by 2 shape.
    // The name is also matched without regard to case.
    PriorBlockGrid lp(1, 1, 1), ls;
    // The count is added to, not reset: 3 plus the 6 fully defined blocks.
    qint32 defined = 3;
    EXPECT_TRUE(LoadPriorStorage(db, "zinc", lp, ls, 2, 2, 2, defined).ok());
    EXPECT_EQ(lp, p);
    EXPECT_EQ(ls, s);
    EXPECT_EQ(defined, 3 + 6);

    runtime::Array1<double> column;
    EXPECT_TRUE(LoadPriorStorageVariance(db, "Zinc", column, 2, 2, 2).ok());
    EXPECT_EQ(column, ByBlock({0.5, -1E+20, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}));
    EXPECT_TRUE(LoadPriorStorageProbability(db, "Zinc", column, 2, 2, 2).ok());
    EXPECT_EQ(column(7), -1E+20);
    EXPECT_EQ(column(2), p(2, 1, 1));
}

TEST_F(PriorStorageTables, EstimatesStoreTheSquareRootOfPositiveVariances)
{
    // Variance 4 is stored as its root, 2. Variances 0 and -1 have no usable root and become
    // -1E+20, while the probability 0.75 beside the -1 is kept.
    EXPECT_TRUE(SavePriorStorageFromEstimate(db, "Copper", ByBlock({0.25, -1E+20, 0.75}), ByBlock({4, 0, -1}), 3, 1, 1).ok());
    runtime::Array1<double> values;
    EXPECT_TRUE(LoadPriorStorageVariance(db, "Copper", values, 3, 1, 1).ok());
    EXPECT_EQ(values, ByBlock({2, -1E+20, -1E+20}));
    EXPECT_TRUE(LoadPriorStorageProbability(db, "Copper", values, 3, 1, 1).ok());
    EXPECT_EQ(values, ByBlock({0.25, -1E+20, 0.75}));

    // A grid of 50 by 50 with nothing estimated still gets a row per block, yet none counts as
    // defined.
    const std::vector<double> unset(2500, -1E+20);
    EXPECT_TRUE(SavePriorStorageFromEstimate(db, "New", ByBlock(unset), ByBlock(unset), 50, 50, 1).ok());
    EXPECT_EQ(RowCount("New Storage"), 2500);
    qint32 defined = 0;
    PriorBlockGrid p, s;
    EXPECT_TRUE(LoadPriorStorage(db, "New", p, s, 50, 50, 1, defined).ok());
    EXPECT_EQ(defined, 0);
}

TEST_F(PriorStorageTables, AFailedSaveKeepsThePreviousPriorAndReportsIt)
{
    ASSERT_TRUE(SavePriorStorageFromEstimate(db, "Arsenic", ByBlock({1, 2}), ByBlock({1, 4}), 2, 1, 1).ok());
    // Three blocks are asked for but the arrays end at element 2, so the save fails after valid
    // values for the first two.
    const TableStatus failed = SavePriorStorageFromEstimate(db, "Arsenic", ByBlock({5, 6}), ByBlock({9, 9}), 3, 1, 1);
    const QString message = failed.message();
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(message.startsWith("An error ("));
    EXPECT_TRUE(message.endsWith(") has occurred updating the Plexa file."));
    EXPECT_EQ(RowCount("Arsenic Storage"), 2);
    EXPECT_EQ(Cell("Arsenic Storage", "Variance", 2), "2");
}

TEST_F(PriorStorageTables, LoadingFailuresKeepWhatWasRead)
{
    PriorBlockGrid p, s;
    qint32 defined = 0;
    EXPECT_FALSE(LoadPriorStorage(db, "Nothing", p, s, 1, 1, 1, defined).ok());

    ASSERT_TRUE(SavePriorStorageFromEstimate(db, "Small", ByBlock({0.1, 0.2}), ByBlock({1, 1}), 2, 1, 1).ok());
    runtime::Array1<double> values;
    // Two rows cannot fill three blocks. The load fails, but the values read so far stay and
    // element 3 keeps its zero.
    EXPECT_FALSE(LoadPriorStorageProbability(db, "Small", values, 3, 1, 1).ok());
    EXPECT_EQ(values, ByBlock({0.1, 0.2, 0}));

    // A table that exists but has no rows is a failure too, not an empty grid.
    db.Execute("DELETE FROM [Small Storage]");
    EXPECT_FALSE(LoadPriorStorage(db, "Small", p, s, 2, 1, 1, defined).ok());
}

}  // namespace
