/*
 * Saves the availability flags and descriptions of nine media as rows keyed 1 to 9, then loads
 * them into a second object. Loading takes over the flags but not the names, and it goes through
 * the codes in order, so a missing row stops it partway.
 */
#include "app/workspace/tables/modDatabaseOperations_Media.h"

#include "app/workspace/clsMediaData.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

class AvailableMediaTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

TEST_F(AvailableMediaTest, NineRowsRoundTripAndNamesStayInMemory)
{
    clsMediaData saved;
    saved.setMediaIsAvailable(clsMediaData::Soil, true);
    SaveAvailableMedia(db, saved);
    saved.setMediaIsAvailable(clsMediaData::Biota, true);
    saved.setFullMediaName(clsMediaData::Biota, "Fish tissue");
    SaveAvailableMedia(db, saved);  // rewritten whole, not appended
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM [Available Media]").Fields(0).Value().toLong(), 9);
    // Rows are sought by media code: 5 carries the changed Biota name, 8 a name that was never set
    // here.
    dao::Recordset row = modTableBuilder::OpenIndexed(db, "Available Media");
    modTableBuilder::SeekRow(row, 5);
    EXPECT_EQ(row.Fields("Media Description").Value().toString(), "Fish tissue");
    modTableBuilder::SeekRow(row, 8);
    EXPECT_EQ(row.Fields("Media Description").Value().toString(), "Professional Judgment");
    row.Close();

    clsMediaData loaded;
    // Air is set beforehand to show that loading also clears flags; only codes 2 (Soil) and 5
    // (Biota) may remain true.
    loaded.setMediaIsAvailable(clsMediaData::Air, true);
    LoadAvailableMedia(db, loaded);
    for (qint32 code = 1; code <= 9; ++code)
        EXPECT_EQ(loaded.MediaIsAvailable(code), code == 2 || code == 5) << code;
    EXPECT_EQ(loaded.FullMediaName(clsMediaData::Biota), "Biota");
}

TEST_F(AvailableMediaTest, MissingRowFailsAfterTheRowsBefore)
{
    SaveAvailableMedia(db, clsMediaData());
    db.Execute("DELETE FROM [Available Media] WHERE [TableIndexer] = 4");
    clsMediaData loaded;
    // With all flags true and all stored ones false, the flags show how far loading got: code 3
    // was overwritten, code 4 was not.
    for (qint32 code = 1; code <= 9; ++code)
        loaded.setMediaIsAvailable(code, true);
    EXPECT_THROW(LoadAvailableMedia(db, loaded), dao::DaoError);
    EXPECT_FALSE(loaded.MediaIsAvailable(3));
    EXPECT_TRUE(loaded.MediaIsAvailable(4));
}

}  // namespace
