/*
 * Exercises the helpers of modCommonDatabase on a real database: finding a field's position by
 * name, counting records with the cursor left on the first one, and telling a database from a text
 * file before an import. The fixture creates an empty "Primary Columns" table before each test,
 * and tests that need records add them through addRows.
 */
#include "app/workspace/tables/modCommonDatabase.h"

#include "platform/dao/Database.h"
#include "platform/testsupport/Fixtures.h"
#include "platform/testsupport/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using namespace modCommonDatabase;

class CommonDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dao::DbEngine::CreateDatabase(folder.file("work.tmp"));
        dao::TableDef t("Primary Columns");
        t.AppendField(dao::Field("Name", dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);
    }

    // Names are numbered from 1, so addRows(3) stores "row 1" to "row 3" and the order of
    // insertion is also the order by name. TableIndexer is left to the auto-increment.
    void addRows(int n)
    {
        auto rs = db.OpenRecordset("Primary Columns");
        for (int i = 1; i <= n; ++i) {
            rs.AddNew();
            rs.SetField("Name", QStringLiteral("row %1").arg(i));
            rs.Update();
        }
    }

    // Declared before db and therefore destroyed after it, so the database object goes before the
    // folder that holds its file.
    testsupport::TempFolder folder;
    dao::Database db;
};

TEST_F(CommonDatabaseTest, FieldLocationComparesNamesExactly)
{
    // The self-join gives two fields called Name, at positions 0 and 2. The table is empty here,
    // so the lookup has to work without a current record.
    auto rs = db.OpenRecordset("SELECT a.Name, a.TableIndexer, b.Name FROM [Primary Columns] a, [Primary Columns] b");
    EXPECT_EQ(FieldLocationGivenFieldName(rs, "TableIndexer"), 1);
    EXPECT_EQ(FieldLocationGivenFieldName(rs, "Name"), 0);  // the first of two equal names
    EXPECT_EQ(FieldLocationGivenFieldName(rs, "NAME"), -1);
    EXPECT_EQ(FieldLocationGivenFieldName(rs, "Easting"), -1);
}

TEST_F(CommonDatabaseTest, RecordCountWalksAndReturnsToTheFirstRecord)
{
    // No recordset at all counts as 0, unlike a failing one, which gives -1.
    EXPECT_EQ(SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(nullptr), 0);
    for (int rows : {0, 1, 3}) {
        SCOPED_TRACE(rows);
        db.Execute("DELETE FROM [Primary Columns]");
        addRows(rows);
        for (auto source : {QStringLiteral("Primary Columns"), QStringLiteral("SELECT * FROM [Primary Columns] ORDER BY Name")}) {
            auto rs = db.OpenRecordset(source);
            // Starting on the last record shows that the count does not depend on the cursor: with
            // 3 rows it begins at "row 3", must still give 3, and must end at "row 1".
            if (rows > 0)
                rs.MoveLast();
            EXPECT_EQ(SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(&rs), rows);
            if (rows > 0) {
                EXPECT_EQ(rs.Fields("Name").Value(), dao::Value("row 1"));
            }
        }
    }
}

TEST_F(CommonDatabaseTest, RecordCountOfAFailingRecordsetIsMinusOne)
{
    addRows(2);
    auto rs = db.OpenRecordset("Primary Columns");
    // Closing the database under the open recordset makes the count fail, and -1 keeps that apart
    // from an empty table.
    db.Close();
    EXPECT_EQ(SureWayOfGettingRecordCountButTheRecordPointerIsPlacedAtTheFirstRecord(&rs), -1);
}

TEST_F(CommonDatabaseTest, ImportFileTypeIsDatabaseOnlyWhenItOpensAsOne)
{
    addRows(1);
    // The name ends in .tmp, so it is the content that makes this a database. Empty and missing
    // files below count as text.
    EXPECT_EQ(DetermineImportFileType(folder.file("work.tmp")), ImportFileIsDatabase);
    EXPECT_EQ(DetermineImportFileType(folder.write("data.csv", "Name,Easting\nLead,1\n")), ImportFileIsText);
    EXPECT_EQ(DetermineImportFileType(folder.write("empty.csv", QByteArray())), ImportFileIsText);
    EXPECT_EQ(DetermineImportFileType(folder.file("missing.csv")), ImportFileIsText);
    EXPECT_EQ(DetermineImportFileType(testsupport::AccessFixturePath()), ImportFileIsDatabase);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file("work.tmp")).constData(), &other), SQLITE_OK);
    // While another connection holds the exclusive lock the file cannot be read, so the path
    // recognised as a database above now counts as text.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(DetermineImportFileType(folder.file("work.tmp")), ImportFileIsText);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

}  // namespace
