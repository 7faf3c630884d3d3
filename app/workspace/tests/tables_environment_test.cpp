/*
 * Checks the four-row Environment Settings table, whose values are all stored as text. Saving also
 * repairs: it builds the table if there is none and restores a missing row 4. Loading is stricter,
 * accepting a missing row 4 as true but throwing for an unreadable value or when row 2 is missing
 * or null.
 */
#include "app/workspace/tables/modDatabaseOperations_Environment.h"

#include "app/workspace/tests/DisplayTablesFixture.h"

using namespace modDatabaseOperations;

namespace {

struct Settings {
    double radius = 0;
    bool registeredOnly = false;
    double risk = 0;
    double index = 0;
};

struct EnvironmentSettingsTable : DisplayTablesFixture {
    // Starts from a fresh Settings every time, so no value can carry over from an earlier load.
    Settings Load()
    {
        Settings s;
        LoadEnvironmentSettings(db, s.radius, s.registeredOnly, s.risk, s.index);
        return s;
    }
};

TEST_F(EnvironmentSettingsTable, NewWorkspaceHoldsTheDefaultsInRowOrder)
{
    // Argument order isn't row order: the flag is the second argument but row 4, and the risk is
    // the third argument but row 2. In text, 0.000001 becomes 1E-06.
    CreateEnvironmentSettingsTable(db, 1, true, 0.000001, 1);
    const dao::TableDef table = db.TableDefs().Item("Environment Settings");
    ASSERT_EQ(table.Fields().size(), 3u);
    EXPECT_EQ(table.Fields()[1].Name(), "Value");
    EXPECT_EQ(table.Fields()[1].Type(), dao::FieldType::Text);
    EXPECT_EQ(Cell("Environment Settings", "Description", 4), "Show Only Registered Contaminants");
    EXPECT_EQ(Cell("Environment Settings", "Value", 1), "1");
    EXPECT_EQ(Cell("Environment Settings", "Value", 2), "1E-06");
    EXPECT_EQ(Cell("Environment Settings", "Value", 3), "1");
    EXPECT_EQ(Cell("Environment Settings", "Value", 4), "True");
}

TEST_F(EnvironmentSettingsTable, SavedValuesLoadBackExactly)
{
    CreateEnvironmentSettingsTable(db, 1, true, 0.000001, 1);
    // All four values differ from the created ones, so a setting that wasn't saved would be
    // noticed.
    SaveEnvironmentSettings(db, 2.5, false, 0.00001, 0.5);
    const Settings s = Load();
    EXPECT_EQ(s.radius, 2.5);
    EXPECT_FALSE(s.registeredOnly);
    EXPECT_EQ(s.risk, 0.00001);
    EXPECT_EQ(s.index, 0.5);
    EXPECT_EQ(RowCount("Environment Settings"), 4);
}

TEST_F(EnvironmentSettingsTable, SaveRebuildsATableWithoutRowFourOrWithoutTable)
{
    SaveEnvironmentSettings(db, 3, false, 0.01, 2);  // no table at all
    EXPECT_EQ(Load().radius, 3);

    // Without row 4 the flag saved as false reads as true. The next save brings the table back to
    // four rows, and false is kept again.
    db.Execute("DELETE FROM [Environment Settings] WHERE [TableIndexer] = 4");
    EXPECT_TRUE(Load().registeredOnly);  // a missing row 4 reads as true
    SaveEnvironmentSettings(db, 4.5, false, 0.02, 3);
    EXPECT_EQ(RowCount("Environment Settings"), 4);
    const Settings s = Load();
    EXPECT_EQ(s.radius, 4.5);
    EXPECT_FALSE(s.registeredOnly);
    EXPECT_EQ(s.risk, 0.02);
}

TEST_F(EnvironmentSettingsTable, ReadingRefusesDamagedRows)
{
    CreateEnvironmentSettingsTable(db, 1, true, 0.000001, 1);
    SetCell("Environment Settings", "Value", 4, "0");
    EXPECT_FALSE(Load().registeredOnly);  // a number is a flag too

    SetCell("Environment Settings", "Value", 4, "maybe");
    EXPECT_THROW(Load(), dao::DaoError);
    // Row 4 is repaired first, so that the exceptions below can come only from row 2.
    SetCell("Environment Settings", "Value", 4, "True");

    SetCell("Environment Settings", "Value", 2, "abc");
    EXPECT_THROW(Load(), dao::DaoError);
    SetCell("Environment Settings", "Value", 2, dao::Value::Null());
    EXPECT_THROW(Load(), dao::DaoError);
    db.Execute("DELETE FROM [Environment Settings] WHERE [TableIndexer] = 2");
    EXPECT_THROW(Load(), dao::DaoError);
}

}  // namespace
