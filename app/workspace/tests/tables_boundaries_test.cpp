/*
 * Checks the six-row Global Boundaries table: creating it, saving and loading all six values, and
 * what is left behind when a row is missing or null. Saving and loading go through the rows in
 * order and throw at the first bad one, so earlier rows have already taken effect by then.
 */
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"

#include "app/workspace/tests/DisplayTablesFixture.h"

#include <array>

using namespace modDatabaseOperations;

namespace {

struct GlobalBoundariesTable : DisplayTablesFixture {
    // The value -1 marks a bound that no load has touched, as new tables hold 0.
    std::array<double, 6> bounds{-1, -1, -1, -1, -1, -1};
    void Load() { LoadGlobalBoundaries(db, bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]); }
};

TEST_F(GlobalBoundariesTable, CreatedRowsAndRoundTrip)
{
    CreateGlobalBoundariesTable(db);
    const QString names[] = {"Easting Minimum",  "Easting Maximum",  "Northing Minimum",
                             "Northing Maximum", "Vertical Minimum", "Vertical Maximum"};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(Cell("Global Boundaries", "Description", row), names[row - 1]);
        EXPECT_EQ(Cell("Global Boundaries", "Value", row), "0");
    }

    SaveGlobalBoundaries(db, 1.5, 2.5, 3.5, 4.5, -5.5, 6.5);
    Load();
    EXPECT_EQ(bounds, (std::array<double, 6>{1.5, 2.5, 3.5, 4.5, -5.5, 6.5}));
    EXPECT_EQ(Cell("Global Boundaries", "Description", 5), "Vertical Minimum");

    // Creating over an existing table replaces it: still six rows, with all values back at 0.
    CreateGlobalBoundariesTable(db);
    EXPECT_EQ(RowCount("Global Boundaries"), 6);
    Load();
    EXPECT_EQ(bounds, (std::array<double, 6>{}));
}

TEST_F(GlobalBoundariesTable, MissingRowsStopSavingAndLoading)
{
    CreateGlobalBoundariesTable(db);
    SaveGlobalBoundaries(db, 1, 2, 3, 4, 5, 6);
    db.Execute("DELETE FROM [Global Boundaries] WHERE [TableIndexer] = 4");
    // Rows 1 to 3 are written before row 4 is found missing, so row 3 holds 30 while row 5 keeps
    // 5. No row is added.
    EXPECT_THROW(SaveGlobalBoundaries(db, 10, 20, 30, 40, 50, 60), dao::DaoError);
    EXPECT_EQ(Cell("Global Boundaries", "Value", 3), "30");
    EXPECT_EQ(Cell("Global Boundaries", "Value", 5), "5");
    EXPECT_EQ(RowCount("Global Boundaries"), 5);

    CreateGlobalBoundariesTable(db);
    SetCell("Global Boundaries", "Value", 2, dao::Value::Null());
    EXPECT_THROW(Load(), dao::DaoError);
    // Row 1 was read as 0, row 2 threw on its null, and the other bounds keep their marker.
    EXPECT_EQ(bounds, (std::array<double, 6>{0, -1, -1, -1, -1, -1}));
}

}  // namespace
