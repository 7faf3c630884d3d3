/*
 * Checks the Cutoff Table, where a row holds a count and up to ten cutoff values. The count
 * decides how much of a row is valid: a load takes that many values and sets the remaining slots
 * to -999, whatever the higher fields still contain. The tests also cover default rows, a missing
 * row and an attempt to create the table twice.
 */
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"

#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace modDatabaseOperations;

namespace {

class CutoffTableTest : public ::testing::Test {
protected:
    void SetUp() override { CreateCutoffTable(db); }

    // The count is set before the values. Numbering starts at 1, so slot 0 is never filled.
    static clsIndicatorCutoffs Set(std::initializer_list<double> values)
    {
        clsIndicatorCutoffs set;
        set.setNumberOfCutoffs(qint32(values.size()));
        qint32 n = 0;
        for (double v : values)
            set.setCutoffValue(++n, v);
        return set;
    }

    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

TEST_F(CutoffTableTest, DefaultRowsAreEmptySets)
{
    const dao::TableDef table = db.TableDefs().Item("Cutoff Table");
    // Twelve fields: the leading one, the count, and IKCutoff_1 to IKCutoff_10.
    ASSERT_EQ(table.Fields().size(), 12u);
    EXPECT_EQ(table.Fields()[1].Name(), "NumberOfCutoffs");
    EXPECT_EQ(table.Fields()[11].Name(), "IKCutoff_10");

    WriteDefaultIndicatorCutoffs(db, 2);
    // Starts with two values so that the load has something to clear.
    clsIndicatorCutoffs loaded = Set({1, 2});
    LoadIndicatorCutoffs(db, 2, loaded);
    EXPECT_EQ(loaded.NumberOfCutoffs(), 0);
    for (qint32 slot = 0; slot <= 10; ++slot)
        EXPECT_EQ(loaded.CutoffValue(slot), -999);
    dao::Recordset row = modTableBuilder::OpenIndexed(db, "Cutoff Table");
    modTableBuilder::SeekRow(row, 1);
    // An unused cutoff is null in the table; the -999 exists only in memory.
    EXPECT_TRUE(row.Fields("IKCutoff_1").Value().isNull());
}

TEST_F(CutoffTableTest, ShorterSetLeavesHigherFieldsAndLoadsExactlyItsCount)
{
    colIndicatorCutoffs sets;
    sets.Add("1", std::make_shared<clsIndicatorCutoffs>(Set({0.5, 1, 2.5, 10, 1E+20})));
    SaveAllIndicatorCutoffs(db, 1, sets);
    // Three values are saved over five. Field 5 keeps 1E+20, yet the load returns three values and
    // slot 4 reads -999, not the old 10.
    SaveIndicatorCutoffs(db, 1, Set({0.25, 3, 7}));

    dao::Recordset row = modTableBuilder::OpenIndexed(db, "Cutoff Table");
    modTableBuilder::SeekRow(row, 1);
    EXPECT_EQ(row.Fields("IKCutoff_5").Value().toDouble(), 1E+20);
    row.Close();

    clsIndicatorCutoffs loaded;
    LoadIndicatorCutoffs(db, 1, loaded);
    EXPECT_EQ(loaded.NumberOfCutoffs(), 3);
    EXPECT_EQ(loaded.CutoffValue(1), 0.25);
    EXPECT_EQ(loaded.CutoffValue(3), 7);
    EXPECT_EQ(loaded.CutoffValue(4), -999);
    EXPECT_EQ(loaded.CutoffValue(0), -999);
}

TEST_F(CutoffTableTest, MissingRowFailsAndLeavesTheSet)
{
    // A count of zero, or an empty collection, writes no rows.
    WriteDefaultIndicatorCutoffs(db, 0);
    SaveAllIndicatorCutoffs(db, 0, colIndicatorCutoffs());
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Cutoff Table]").Fields(0).Value().toLong(), 0);
    clsIndicatorCutoffs set = Set({4});
    EXPECT_THROW(LoadIndicatorCutoffs(db, 1, set), dao::DaoError);
    EXPECT_EQ(set.NumberOfCutoffs(), 1);
    EXPECT_EQ(set.CutoffValue(1), 4);
    // SetUp has already created the table, so a second creation throws.
    EXPECT_THROW(CreateCutoffTable(db), dao::DaoError);
}

}  // namespace
