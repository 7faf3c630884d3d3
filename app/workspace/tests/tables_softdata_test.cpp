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
    bool ok = false;
    SaveSoftDataSupport(db, 3, links, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(RowCount("Soft Data Support"), 3);
    EXPECT_EQ(Cell("Soft Data Support", "Soft Data Index", 2), "2");

    runtime::Array1<long> loaded{7, 7};
    ok = false;
    LoadSoftDataSupport(db, 3, loaded, ok);
    EXPECT_TRUE(ok);
    runtime::Array1<long> expected(0, 12);
    expected(2) = 2;
    EXPECT_EQ(loaded, expected);

    SaveSoftDataSupport(db, 1, links, ok);
    EXPECT_EQ(RowCount("Soft Data Support"), 1);
}

TEST_F(SoftDataTable, MissingRowsAndTablesLoadAsNoLink)
{
    runtime::Array1<long> links(0, 11);
    links(1) = 2;
    links(2) = 1;
    bool ok = false;
    SaveSoftDataSupport(db, 2, links, ok);
    runtime::Array1<long> loaded;
    LoadSoftDataSupport(db, 4, loaded, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(loaded.UBound(), 13);
    EXPECT_EQ(loaded(1), 2);
    EXPECT_EQ(loaded(3), 0);

    db.TableDefs().Delete("Soft Data Support");
    LoadSoftDataSupport(db, 2, loaded, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(loaded, runtime::Array1<long>(0, 11));
}

TEST_F(SoftDataTable, AFailedSaveKeepsTheOldLinksAndSaysSo)
{
    runtime::Array1<long> links(0, 11);
    links(1) = 2;
    bool ok = false;
    SaveSoftDataSupport(db, 2, links, ok);

    runtime::Array1<long> tooShort(0, 1);
    SaveSoftDataSupport(db, 2, tooShort, ok);  // element 2 does not exist
    EXPECT_FALSE(ok);
    EXPECT_EQ(RowCount("Soft Data Support"), 2);
    EXPECT_EQ(Cell("Soft Data Support", "Soft Data Index", 1), "2");
}

}  // namespace
