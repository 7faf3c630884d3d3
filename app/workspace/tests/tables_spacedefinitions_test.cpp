/*
 * Checks how space definitions are written to and read from the "Space Definitions" table, where
 * each definition takes one text column and TableIndexer numbers the rows. The tests fill a
 * SpaceDefinitionArrays, save it, look at single cells by row key, then load into a second object
 * and compare the two. One test writes the rows by hand instead, so that the reader is tried on a
 * table the writer did not make. The database and the row count come from the fixture base.
 */
#include "app/workspace/tables/modDatabaseOperations_SpaceDefinitions.h"

#include "platform/runtime/Progress.h"
#include "app/workspace/tests/DisplayTablesFixture.h"

#include <optional>

using namespace modDatabaseOperations;

namespace {

struct RecordingProgress : runtime::ProgressSink {
    // Starts at a value no report gives, so a test can tell "never called" from a reported 0.
    int percentage = -1;
    void SetStatusText(const QString&, int = 1) override {}
    void SetPercent(double percent) override { percentage = int(percent); }
    void EndProgress() override {}
};

struct SpaceDefinitionsTable : DisplayTablesFixture {
    // Gives definition d a level l of `lines` lines whose values are d, l, line and value coded.
    static void AddLevel(SpaceDefinitionArrays& defs, int d, int l, int lines)
    {
        defs.LevelCount(d) = std::max(defs.LevelCount(d), l);
        defs.LineCount(d, l) = lines;
        for (int j = 1; j <= lines; ++j)
            for (int v = 1; v <= 6; ++v)
                defs.LineValue(d, l, j, v) = d * 1000 + l * 100 + j + v / 10.0;
    }

    QStringList ColumnNames()
    {
        QStringList names;
        const dao::TableDef table = db.TableDefs().Item("Space Definitions");
        for (const dao::Field& f : table.Fields())
            names << f.Name();
        return names;
    }

    QString CellAt(long row, int column)
    {
        dao::Recordset rs = db.OpenRecordset("Space Definitions", dao::RecordsetType::Table);
        rs.SetIndex("TableIndexer");
        rs.Seek("=", {dao::Value(row)});
        if (rs.NoMatch())
            return "<none>";
        const dao::Value v = rs.Fields(column).Value();
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }

    static void ExpectSame(const SpaceDefinitionArrays& a, const SpaceDefinitionArrays& b)
    {
        // The counts are asserted, not merely expected, because they bound the loops below; a
        // mismatch leaves this helper at once. Only lines within the level count are compared, so
        // a line count set beyond it plays no part.
        ASSERT_EQ(a.NumberOfSpaceDefinitions, b.NumberOfSpaceDefinitions);
        for (int d = 1; d <= a.NumberOfSpaceDefinitions; ++d) {
            EXPECT_EQ(a.Name(d), b.Name(d));
            ASSERT_EQ(a.LevelCount(d), b.LevelCount(d));
            for (int l = 1; l <= a.LevelCount(d); ++l) {
                ASSERT_EQ(a.LineCount(d, l), b.LineCount(d, l));
                for (int j = 1; j <= a.LineCount(d, l); ++j)
                    for (int v = 1; v <= 6; ++v)
                        EXPECT_EQ(a.LineValue(d, l, j, v), b.LineValue(d, l, j, v));
            }
        }
    }
};

TEST_F(SpaceDefinitionsTable, NoDefinitionsGiveTheOneColumnTable)
{
    RecordingProgress progress;
    SaveSpaceDefinitions(db, SpaceDefinitionArrays(), &progress);
    // With no definitions there is still one text column, named "0", and one row that holds the
    // count 0.
    EXPECT_EQ(ColumnNames(), QStringList({"0", "TableIndexer"}));
    EXPECT_EQ(RowCount("Space Definitions"), 1);
    EXPECT_EQ(CellAt(1, 0), "0");
    EXPECT_EQ(progress.percentage, 20);
}

TEST_F(SpaceDefinitionsTable, LayoutOfTwoDefinitions)
{
    SpaceDefinitionArrays defs;
    defs.NumberOfSpaceDefinitions = 2;
    defs.Name(1) = "North pit";
    defs.Name(2) = "Pond";
    AddLevel(defs, 1, 1, 3);
    AddLevel(defs, 1, 2, 2);
    AddLevel(defs, 2, 1, 5);
    defs.LineCount(2, 2) = 7;  // beyond the definition's levels: written, never used
    SaveSpaceDefinitions(db, defs, nullptr);

    EXPECT_EQ(ColumnNames(), QStringList({"North pit 1", "Pond 2", "TableIndexer"}));
    // The formula gives 66 and the table has one row more. The line count of 7 lies outside
    // definition 2's single level and does not enlarge the table: 10 is 2 levels times the 5 lines
    // of the longest level in use.
    EXPECT_EQ(RowCount("Space Definitions"), 67);  // R = 4 + 6 * 10 + 2
    // Row 1 holds the number of definitions in the first column only, row 2 the names, row 3 the
    // level counts, and rows 4 and 5 the line counts of levels 1 and 2. The values start at row 6.
    EXPECT_EQ(CellAt(1, 0), "2");
    EXPECT_EQ(CellAt(1, 1), "<null>");
    EXPECT_EQ(CellAt(2, 1), "Pond");
    EXPECT_EQ(CellAt(3, 0), "2");
    EXPECT_EQ(CellAt(4, 0), "3");
    EXPECT_EQ(CellAt(4, 1), "5");
    EXPECT_EQ(CellAt(5, 1), "7");
    EXPECT_EQ(CellAt(6, 0), "1101.1");  // definition 1, level 1, line 1, x1
    EXPECT_EQ(CellAt(6, 1), "2101.1");
    EXPECT_EQ(CellAt(24, 0), "1201.1");  // level 2 follows the 18 values of level 1
    EXPECT_EQ(CellAt(35, 0), "1202.6");
    EXPECT_EQ(CellAt(36, 0), "<null>");

    SpaceDefinitionArrays loaded;
    EXPECT_TRUE(LoadSpaceDefinitions(db, loaded).ok());
    ExpectSame(loaded, defs);
}

TEST_F(SpaceDefinitionsTable, NamesTheDatabaseRefusesKeepTheirColumnAndTheOldTableSurvivesNothing)
{
    SpaceDefinitionArrays defs;
    defs.NumberOfSpaceDefinitions = 4;
    defs.Name(1) = "Area 5.1 [east]";
    defs.Name(2) = "  ";
    defs.Name(3) = QString(70, QChar('x'));
    defs.Name(4) = "TableIndexer";
    for (int d = 1; d <= 4; ++d)
        AddLevel(defs, d, 1, 1);
    SaveSpaceDefinitions(db, defs, nullptr);

    const QStringList columns = ColumnNames();
    ASSERT_EQ(columns.size(), 5);
    // The dot and both brackets become underscores, and the definition's number is appended, which
    // keeps column names distinct.
    EXPECT_EQ(columns[0], "Area 5_1 _east_ 1");
    EXPECT_EQ(columns[1], "Space Definition 2");
    // The cut to 64 characters must leave the number intact: 62 characters of the name and then "
    // 3". Cutting after appending would lose it.
    EXPECT_EQ(columns[2].size(), 64);
    EXPECT_TRUE(columns[2].endsWith(" 3"));
    // The number also keeps a definition called TableIndexer apart from the key column.
    EXPECT_EQ(columns[3], "TableIndexer 4");
    EXPECT_EQ(columns[4], "TableIndexer");

    SpaceDefinitionArrays loaded;
    EXPECT_TRUE(LoadSpaceDefinitions(db, loaded).ok());
    // The names come back unaltered, blanks and all 70 characters included, so they cannot have
    // been read from the column headings.
    ExpectSame(loaded, defs);
}

TEST_F(SpaceDefinitionsTable, PlaceholderReadsAsNoDefinitions)
{
    SpaceDefinitionArrays loaded;
    // A count left from earlier use must be reset to 0 by the load, here and again below, where
    // the placeholder already exists.
    loaded.NumberOfSpaceDefinitions = 3;
    EXPECT_TRUE(LoadSpaceDefinitions(db, loaded).ok());  // no table: the placeholder is made
    EXPECT_EQ(loaded.NumberOfSpaceDefinitions, 0);
    EXPECT_EQ(ColumnNames().first(), "Space Definition Names");
    EXPECT_EQ(ColumnNames().at(2), "Minimum Easting");
    EXPECT_EQ(ColumnNames().at(3), "Minimum Northing");
    EXPECT_EQ(ColumnNames().last(), "TableIndexer");

    loaded.NumberOfSpaceDefinitions = 3;
    EXPECT_TRUE(LoadSpaceDefinitions(db, loaded).ok());
    EXPECT_EQ(loaded.NumberOfSpaceDefinitions, 0);

    std::optional<TableStatus> again;
    // Creating does not replace an existing table. When the call throws, the assignment does not
    // take place and the optional stays empty.
    EXPECT_THROW(again = CreateSpaceDefinitionsTable(db), dao::DaoError);
    EXPECT_FALSE(again && again->ok());
    EXPECT_EQ(RowCount("Space Definitions"), 1);

    SpaceDefinitionArrays defs;
    defs.NumberOfSpaceDefinitions = 1;
    defs.Name(1) = "Pond";
    AddLevel(defs, 1, 1, 4);
    SaveSpaceDefinitions(db, defs, nullptr);
    EXPECT_EQ(ColumnNames(), QStringList({"Pond 1", "TableIndexer"}));
    // One level of 4 lines: 4 + 6 * 4 + 1 = 29, and one row more.
    EXPECT_EQ(RowCount("Space Definitions"), 30);
}

TEST_F(SpaceDefinitionsTable, ReadingSkipsLinesBeyondMemoryAndKeepsItsPlace)
{
    // One definition, level 1 of 301 lines, level 2 of 1 line, written by hand.
    dao::TableDef t("Space Definitions");
    t.AppendField(dao::Field("Big 1", dao::FieldType::Text).SetAllowZeroLength(true));
    t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
    t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
    db.TableDefs().Append(t);
    dao::Recordset rs = db.OpenRecordset("Space Definitions", dao::RecordsetType::Table);
    // Positions 0 and 1 follow the order in which the fields were appended above: text first, then
    // key.
    auto put = [&](long key, const QString& text) {
        rs.AddNew();
        rs.SetField(0, text);
        rs.SetField(1, dao::Value(key));
        rs.Update();
    };
    put(1, "1");
    put(2, "Big");
    put(3, "2");
    put(4, "301");
    put(5, "1");
    // Values start at row 6, after two line counts. Level 1 takes 301 * 6 = 1806 rows, so level 2
    // starts at key 1812, which is j = 302 in the loop.
    long key = 6;
    for (int j = 1; j <= 302; ++j)
        for (int v = 1; v <= 6; ++v)
            put(key++, QString::number(j * 10 + v));
    rs.Close();

    SpaceDefinitionArrays loaded;
    EXPECT_TRUE(LoadSpaceDefinitions(db, loaded).ok());
    EXPECT_EQ(loaded.NumberOfSpaceDefinitions, 1);
    EXPECT_EQ(loaded.LineValue(1, 1, 300, 6), 3006);
    EXPECT_EQ(loaded.LineValue(1, 2, 1, 1), 3021);  // level 2 read from the rows after line 301
}

}  // namespace
