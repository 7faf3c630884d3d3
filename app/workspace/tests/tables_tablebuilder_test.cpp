/*
 * Exercises the helpers that define, create, replace and fill keyed tables, and those that read
 * numbers and flags kept as text. The table tests share one small definition and each start with a
 * new database in a temporary folder. Most create a table, change it through one helper and then
 * read it back through an indexed recordset, where rows are found by the TableIndexer key. The
 * text and name tests need no database.
 */
#include "app/workspace/tables/modTableBuilder.h"

#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace modTableBuilder;

namespace {

class TableBuilderTest : public ::testing::Test {
protected:
    qint32 RowCount(const QString& table)
    {
        // The name is bracketed because it goes into the SQL text itself, where it cannot be
        // passed as a parameter.
        return db.OpenRecordset("SELECT COUNT(*) FROM " + dao::JetSql::bracket(table)).Fields(0).Value().toLong();
    }

    // Must stay declared before the database: members are destroyed in reverse order, so the
    // database goes before the folder that holds its file.
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("work.pxa"));
};

// TableIndexer is the last field and still becomes the primary key, so the key is chosen by name
// and not by position.
const dao::TableDef Settings = DefineTable("Settings", {TextField("Description"), LongField("Value"), LongField(TableIndexer)});

TEST_F(TableBuilderTest, CreateTableKeepsFieldOrderAndKeysTheTable)
{
    // The rows are given with key 2 before key 1, so the later seek for 1 finds the value 7 only
    // if it goes by the key and not by the order of insertion.
    CreateTable(db, Settings, {{{"Description", "a"}, {"Value", 5}, {TableIndexer, 2}},
                               {{"Description", "b"}, {"Value", 7}, {TableIndexer, 1}}});
    const dao::TableDef stored = db.TableDefs().Item("Settings");
    ASSERT_EQ(stored.Fields().size(), 3u);
    EXPECT_EQ(stored.Fields()[2].Name(), "TableIndexer");
    const dao::Index& key = stored.IndexByName(TableIndexer);
    EXPECT_TRUE(key.Primary());
    EXPECT_TRUE(key.Unique());

    dao::Recordset table = OpenIndexed(db, "Settings");
    SeekRow(table, 1);
    EXPECT_EQ(table.Fields("Value").Value().toLong(), 7);

    // Recreating replaces the table and its rows.
    CreateTable(db, Settings, {{{"Description", "c"}, {"Value", 1}, {TableIndexer, 1}}});
    EXPECT_EQ(RowCount("Settings"), 1);
}

TEST_F(TableBuilderTest, ReplaceTableLeavesThePreviousTableWhenARowFails)
{
    CreateTable(db, Settings, {{{"Description", "kept"}, {"Value", 5}, {TableIndexer, 1}}});
    // The second row's text does not fit the Long field: the new table must not survive.
    EXPECT_THROW(ReplaceTable(db, Settings,
                              {{{"Description", "new"}, {"Value", 1}, {TableIndexer, 1}},
                               {{"Description", "bad"}, {"Value", "not a number"}, {TableIndexer, 2}}}),
                 dao::DaoError);
    // The first new row was valid, so the failure comes after the replacement has begun. The old
    // table must be back with its single row.
    ASSERT_TRUE(db.TableDefs().Contains("Settings"));
    dao::Recordset table = OpenIndexed(db, "Settings");
    SeekRow(table, 1);
    EXPECT_EQ(table.Fields("Description").Value().toString(), "kept");
    EXPECT_EQ(RowCount("Settings"), 1);
}

TEST_F(TableBuilderTest, ReplaceTableNestsInACallersTransaction)
{
    {
        // The replacement succeeds inside the outer transaction, but its result lasts only if the
        // outer one commits. After the rollback the table is gone, as it did not exist before.
        dao::Transaction outer(db);
        ReplaceTable(db, Settings, {{{"Description", "x"}, {"Value", 1}, {TableIndexer, 1}}});
        outer.Rollback();
    }
    EXPECT_FALSE(db.TableDefs().Contains("Settings"));
}

TEST_F(TableBuilderTest, QuotedNamesTakeAnyText)
{
    // Holds both kinds of quote, a semicolon and the SQL comment mark, each of which would break a
    // statement built without quoting the name.
    const QString odd = "Pit 'north'; \"A\" -- 1";
    CreateTable(db, DefineTable("O'Brien's \"design\"", {TextField(odd, true), LongField(TableIndexer)}),
                {{{odd, ""}, {TableIndexer, 1}}});
    EXPECT_EQ(db.TableDefs().Item("O'Brien's \"design\"").Fields()[0].Name(), odd);
    // Table names match regardless of letter case. The result tells whether there was a table to
    // delete, so the second call gives false.
    EXPECT_TRUE(DeleteTableIfPresent(db, "o'brien's \"DESIGN\""));
    EXPECT_FALSE(DeleteTableIfPresent(db, "O'Brien's \"design\""));
}

TEST_F(TableBuilderTest, SeekOrAddRowAddsTheKeyOnceAndLeavesItCurrent)
{
    CreateTable(db, Settings);
    dao::Recordset table = OpenIndexed(db, "Settings");
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass adds row 4, the second finds it. Edit works on the current row, so the
        // helper must leave the row current in both cases; the stored value ends as 1, from the
        // second pass.
        SeekOrAddRow(table, 4);
        table.Edit();
        table.SetField("Value", pass);
        table.Update();
    }
    table.Close();
    EXPECT_EQ(RowCount("Settings"), 1);
    dao::Recordset check = OpenIndexed(db, "Settings");
    SeekRow(check, 4);
    EXPECT_EQ(check.Fields("Value").Value().toLong(), 1);
    // Seeking a missing key does not raise by itself; the error comes when a field is read with no
    // current row.
    SeekRow(check, 5);
    EXPECT_THROW(check.Fields("Value").Value(), dao::DaoError);
}

TEST_F(TableBuilderTest, CountRowsLeavesTheFirstRowCurrent)
{
    CreateTable(db, Settings);
    dao::Recordset empty = OpenIndexed(db, "Settings");
    EXPECT_EQ(CountRows(empty), 0);
    empty.Close();
    // Added out of key order: the first row after counting is key 1, since the open index sets the
    // order.
    AppendRows(db, "Settings", {{{TableIndexer, 2}}, {{TableIndexer, 1}}, {{TableIndexer, 3}}});
    dao::Recordset rows = OpenIndexed(db, "Settings");
    EXPECT_EQ(CountRows(rows), 3);
    EXPECT_EQ(rows.Fields(TableIndexer).Value().toLong(), 1);
}

TEST(TableBuilderText, NumbersAndFlagsKeptAsText)
{
    EXPECT_EQ(TextAsWholeNumber(dao::Value("2")), 2);
    // Surrounding blanks are ignored. A half does not show which rule drops the fraction, as
    // truncation and rounding to even both give 2.
    EXPECT_EQ(TextAsWholeNumber(dao::Value(" 2.5 ")), 2);
    EXPECT_DOUBLE_EQ(TextAsDouble(dao::Value("1E-05")), 1E-05);
    EXPECT_TRUE(TextAsBoolean(dao::Value("true")));
    EXPECT_TRUE(TextAsBoolean(dao::Value("-1")));
    EXPECT_FALSE(TextAsBoolean(dao::Value("FALSE")));
    EXPECT_FALSE(TextAsBoolean(dao::Value("0")));

    // Null has an error number of its own, while empty text and text with a numeric start are
    // conversion errors; "12abc" is not read as 12.
    const struct {
        dao::Value value;
        int error;
    } refused[] = {{dao::Value::Null(), dao::err::InvalidUseOfNull},
                   {dao::Value(""), dao::err::TypeConversion},
                   {dao::Value("12abc"), dao::err::TypeConversion}};
    for (const auto& c : refused) {
        try {
            TextAsWholeNumber(c.value);
            // Reached only when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.value.toString().toStdString();
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_THROW(TextAsBoolean(c.value), dao::DaoError);
    }
}

TEST(TableBuilderNames, NumberedNames)
{
    // The separator belongs to the prefix: the helper adds none, so an empty prefix gives the bare
    // number.
    EXPECT_EQ(NumberedName("Nugget ", 10), "Nugget 10");
    EXPECT_EQ(NumberedName("IKCutoff_", 1), "IKCutoff_1");
    EXPECT_EQ(NumberedName("", 255), "255");
}

}  // namespace
