/*
 * Stores for each item the index of the item that supports it, with 0 for no link, and loads the
 * links back. The array runs to the item count plus 9; elements above the item count are pooled
 * items, which are not saved and load as 0. Missing rows or a missing table also load as 0, while
 * a failed save reports itself and keeps the old rows.
 */
#include "app/workspace/tables/modDatabaseOperations_SoftData.h"

#include "app/workspace/tests/DisplayTablesFixture.h"

using namespace modDatabaseOperations;

namespace {

using SoftDataTable = DisplayTablesFixture;

TEST_F(SoftDataTable, LinksRoundTripWithPooledItemsZero)
{
    runtime::Array1<long> links(0, 12);
    links(2) = 2;
    links(11) = 5;  // a pooled item: never stored
    EXPECT_TRUE(SaveSoftDataSupport(db, 3, links).ok());
    EXPECT_EQ(RowCount("Soft Data Support"), 3);
    EXPECT_EQ(Cell("Soft Data Support", "Soft Data Index", 2), "2");

    // Wrong in size and content, so loading must both resize it to 0 to 12 and clear it.
    runtime::Array1<long> loaded{7, 7};
    EXPECT_TRUE(LoadSoftDataSupport(db, 3, loaded).ok());
    runtime::Array1<long> expected(0, 12);
    expected(2) = 2;
    EXPECT_EQ(loaded, expected);

    // Saving fewer items drops the surplus rows of the earlier save.
    EXPECT_TRUE(SaveSoftDataSupport(db, 1, links).ok());
    EXPECT_EQ(RowCount("Soft Data Support"), 1);
}

TEST_F(SoftDataTable, MissingRowsAndTablesLoadAsNoLink)
{
    runtime::Array1<long> links(0, 11);
    links(1) = 2;
    links(2) = 1;
    ASSERT_TRUE(SaveSoftDataSupport(db, 2, links).ok());
    runtime::Array1<long> loaded;
    // Four items are asked for and two rows exist: the bound becomes 4 + 9 = 13, and item 3 has no
    // link.
    EXPECT_TRUE(LoadSoftDataSupport(db, 4, loaded).ok());
    EXPECT_EQ(loaded.UBound(), 13);
    EXPECT_EQ(loaded(1), 2);
    EXPECT_EQ(loaded(3), 0);

    db.TableDefs().Delete("Soft Data Support");
    EXPECT_TRUE(LoadSoftDataSupport(db, 2, loaded).ok());
    EXPECT_EQ(loaded, runtime::Array1<long>(0, 11));
}

TEST_F(SoftDataTable, AFailedSaveKeepsTheOldLinksAndSaysSo)
{
    runtime::Array1<long> links(0, 11);
    links(1) = 2;
    ASSERT_TRUE(SaveSoftDataSupport(db, 2, links).ok());

    // Item 1 can be read from this array with link 0, but item 2 cannot; the stored 2 for item 1
    // must survive.
    runtime::Array1<long> tooShort(0, 1);
    EXPECT_FALSE(SaveSoftDataSupport(db, 2, tooShort).ok());  // element 2 does not exist
    EXPECT_EQ(RowCount("Soft Data Support"), 2);
    EXPECT_EQ(Cell("Soft Data Support", "Soft Data Index", 1), "2");
}

}  // namespace
