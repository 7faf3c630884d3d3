/*
 * Checks that analysis types survive a trip through AnalysisTypeTable, with a new database for
 * each test. Saving and loading report trouble through the returned TableStatus, so the tests
 * inspect ok() and the message text instead of expecting exceptions. Rows 4 and 5 are the custom
 * analyses, the rows from which field positions are read back; the built-in rows 1 to 3 have
 * theirs stored but ignored on loading. Several tests look at the table directly as well, because
 * a save followed by a load can't show what was stored but never read.
 */
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

class AnalysisTypeTableTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

// Gives analysis 2 a names position of 7, which a save must store and a load must ignore. Analyses
// 4 and 5 get different values so that swapped rows would show. Each call builds an equal,
// independent object, which lets the round trip test call it again for its expected values.
clsAnalysisTypes WithTwoCustomAnalyses()
{
    clsAnalysisTypes types;
    types.setNumber(5);
    types.setSetup(2, true);
    types.setNamesFieldIndex(2, 7);
    types.setName(4, "Regional screening");
    types.setSetup(4, true);
    types.setNamesFieldIndex(4, 2);
    types.setCasNumberFieldIndex(4, 3);
    types.setScreeningStatistic(4, 6);
    types.setExposureStatistic(4, 18);
    types.setName(5, "Site 'B'");
    types.setNamesFieldIndex(5, 1);
    types.setCasNumberFieldIndex(5, 0);
    types.setScreeningStatistic(5, 17);
    types.setExposureStatistic(5, 17);
    return types;
}

TEST_F(AnalysisTypeTableTest, MissingTableIsWrittenFromTheObjectAndLoaded)
{
    clsAnalysisTypes types;
    // With no table present, the load first writes one from the object it was given, so the three
    // default analyses must come back unchanged.
    const TableStatus status = LoadAnalysisTypeTable(db, types);
    EXPECT_EQ(status.message(), "");
    EXPECT_TRUE(status.ok());
    EXPECT_TRUE(db.TableDefs().Contains("AnalysisTypeTable"));
    EXPECT_EQ(types.Number(), 3);
    EXPECT_EQ(types.Name(3), "Ecological");
    EXPECT_TRUE(types.Setup(1));
    EXPECT_FALSE(types.Setup(2));
    EXPECT_EQ(types.ScreeningStatistic(2), 16);
    EXPECT_EQ(types.ExposureStatistic(3), 20);
}

TEST_F(AnalysisTypeTableTest, RoundTripReadsPositionsOfCustomAnalysesOnly)
{
    const TableStatus saved = SaveAnalysisTypeTable(db, WithTwoCustomAnalyses());
    EXPECT_EQ(saved.message(), "");
    EXPECT_TRUE(saved.ok());
    dao::Recordset row = modTableBuilder::OpenIndexed(db, "AnalysisTypeTable");
    // Reading row 2 directly proves that the position 7 of a built-in analysis reached the table.
    modTableBuilder::SeekRow(row, 2);
    EXPECT_EQ(row.Fields("AnalysisTypes").Value().toString(), "Human Health");
    EXPECT_EQ(row.Fields("NameFieldIndex").Value().toString(), "7");
    EXPECT_EQ(row.Fields("CasNumberFieldIndex").Value().toString(), "0");
    row.Close();

    clsAnalysisTypes loaded;
    // The marker 99 differs from the stored 7, so its survival shows that the load skipped the
    // position of row 2.
    loaded.setNamesFieldIndex(2, 99);
    const TableStatus read = LoadAnalysisTypeTable(db, loaded);
    EXPECT_EQ(read.message(), "");
    EXPECT_TRUE(read.ok());
    const clsAnalysisTypes expected = WithTwoCustomAnalyses();
    ASSERT_EQ(loaded.Number(), 5);
    for (qint32 i = 1; i <= 5; ++i) {
        EXPECT_EQ(loaded.Name(i), expected.Name(i));
        EXPECT_EQ(loaded.Setup(i), expected.Setup(i));
        EXPECT_EQ(loaded.ScreeningStatistic(i), expected.ScreeningStatistic(i));
        EXPECT_EQ(loaded.ExposureStatistic(i), expected.ExposureStatistic(i));
    }
    EXPECT_EQ(loaded.NamesFieldIndex(2), 99);  // built-in analyses keep their positions
    EXPECT_EQ(loaded.NamesFieldIndex(4), 2);
    EXPECT_EQ(loaded.CasNumberFieldIndex(4), 3);
    EXPECT_EQ(loaded.NamesFieldIndex(5), 1);
}

TEST_F(AnalysisTypeTableTest, FailedSaveKeepsThePreviousTable)
{
    ASSERT_EQ(SaveAnalysisTypeTable(db, WithTwoCustomAnalyses()).message(), "");
    clsAnalysisTypes unnamed = WithTwoCustomAnalyses();
    unnamed.setName(5, "");  // the name field takes no empty text
    // The failing save targets a table that already holds five good rows; the load below must
    // still find them, including the old name of row 5.
    const TableStatus failed = SaveAnalysisTypeTable(db, unnamed);
    const QString message = failed.message();
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(message.startsWith("Error (")) << message.toStdString();
    EXPECT_TRUE(message.endsWith(") creating Analysis Information. Terminating . . .")) << message.toStdString();

    clsAnalysisTypes loaded;
    EXPECT_EQ(LoadAnalysisTypeTable(db, loaded).message(), "");
    EXPECT_EQ(loaded.Number(), 5);
    EXPECT_EQ(loaded.Name(5), "Site 'B'");
}

TEST_F(AnalysisTypeTableTest, EmptyPositionFailsOnlyInCustomRows)
{
    ASSERT_EQ(SaveAnalysisTypeTable(db, WithTwoCustomAnalyses()).message(), "");
    // Row 2 is built in and its position is never read, so a null there does no harm. The same
    // null in row 5 makes the load fail.
    db.Execute("UPDATE [AnalysisTypeTable] SET [NameFieldIndex] = NULL WHERE [TableIndexer] = 2");
    clsAnalysisTypes loaded;
    const TableStatus read = LoadAnalysisTypeTable(db, loaded);
    EXPECT_EQ(read.message(), "");
    EXPECT_TRUE(read.ok());

    db.Execute("UPDATE [AnalysisTypeTable] SET [NameFieldIndex] = NULL WHERE [TableIndexer] = 5");
    // The object from the successful load is used again, so after the failure it must still report
    // five analyses and the name of row 5.
    const TableStatus failed = LoadAnalysisTypeTable(db, loaded);
    const QString message = failed.message();
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(message.endsWith(") retrieving analysis Information. Terminating . . .")) << message.toStdString();
    EXPECT_EQ(loaded.Number(), 5);
    EXPECT_EQ(loaded.Name(5), "Site 'B'");  // read before the failing field
}

}  // namespace
