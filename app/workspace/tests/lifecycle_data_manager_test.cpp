/*
 * Tests the helpers behind data editing: rows of Selected Data are copied to a temporary table by
 * contaminant index, edited there and put back by ChemicalId, while other helpers work out field
 * ranges, coordinate levels and stored bounds. The database tests use the workspace that SetUp
 * opens, and several steps build on the rows or edits left by the step before, so their order
 * matters. The tests of levels, grid cells and row deletion need no workspace and run on plain
 * arrays and small grid classes of their own.
 */
#include "app/workspace/lifecycle/clsDeleteGridSelection.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "lifecycle_fixture.h"
#include "RowWrites.h"

#include <stdexcept>

namespace {

using namespace modDataManagerUtilities;

class LifecycleDataManager : public LifecycleFixture {
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        CreateAndOpen();
    }
    dao::Database& Db() { return State().WorkspaceDatabase; }
    // PrimaryDataColumns numbers the columns from 1, while the helpers take a field position from
    // 0, hence the subtraction here and in the calls of FindFieldRange.
    long MediaPosition() { return State().PrimaryDataColumns(7) - 1; }
};

TEST_F(LifecycleDataManager, TemporarySelectedDataHoldsTheChosenRowsWithItsIndex)
{
    struct Case {
        long index;
        QStringList values;  // "Result" of the rows copied, in TableIndexer order
    };
    // Contaminants: 1 lead in soil, 2 lead in groundwater, 3 zinc in soil; 3 + 2 is the soil pool.
    const Case cases[] = {{0, {}}, {1, {"12.5", "10", "8"}}, {5, {"12.5", "10", "8", "40", "35"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        bool ok = false;
        BuildTemporarySelectedData(Db(), MediaPosition(), 3, "SO", c.index, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(Column(Db(), "SELECT [Result] FROM [Temporary Selected Data] ORDER BY [TableIndexer]"), c.values);
        const dao::TableDef table = Db().TableDefs().Item(TemporarySelectedDataTable);
        // The copy must have the full set of fields and its primary index even when it holds no
        // rows, as with index 0, because rows can be inserted into it afterwards.
        EXPECT_EQ(table.Fields().size(), Db().TableDefs().Item(SelectedDataTable).Fields().size());
        ASSERT_EQ(table.Indexes().size(), 1u);
        EXPECT_TRUE(table.Indexes()[0].Primary());
    }
    // A failure is reported and leaves the previous table.
    Db().TableDefs().Delete(SelectedDataTable);
    // Starts as true so that the check below proves that the failing call itself sets it to false.
    bool ok = true;
    QString error;
    BuildTemporarySelectedData(Db(), MediaPosition(), 3, "SO", 1, ok, &error);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    // Five rows are those of the last case, the soil pool, and not the three that index 1 would
    // have given.
    EXPECT_EQ(Column(Db(), "SELECT [Result] FROM [Temporary Selected Data]").size(), 5);
}

TEST_F(LifecycleDataManager, ReplacingRowsIsAllOrNothing)
{
    bool ok = false;
    BuildTemporarySelectedData(Db(), MediaPosition(), 3, "SO", 5, ok);  // lead and zinc in soil
    ASSERT_TRUE(ok);
    // Leaves a single zinc row and none of lead. Replacing goes by the ChemicalIds present in the
    // source table, so lead's three rows in the target must survive although the source has no
    // lead at all.
    Db().Execute("DELETE FROM [Temporary Selected Data] WHERE [Result] <> '40'");
    Db().Execute("UPDATE [Temporary Selected Data] SET [Result] = '41'");

    ReplaceRowsByChemicalID(Db(), SelectedDataTable, TemporarySelectedDataTable);
    // Zinc's two rows are replaced by the one edited row, numbered after the others.
    EXPECT_EQ(Column(Db(), "SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = 3"), QStringList{"41"});
    EXPECT_EQ(Column(Db(), "SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = 1").size(), 3);
    const QStringList keys = Column(Db(), "SELECT [TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]");
    // The edited row must carry the highest number in the whole table, not just among the rows of
    // zinc.
    EXPECT_EQ(Column(Db(), "SELECT [TableIndexer] FROM [Selected Data] WHERE [ChemicalId] = 3"),
              QStringList{keys.last()});

    // An insert that fails (a field the target lacks) keeps the rows it would have replaced.
    Db().Execute("SELECT [ChemicalId], [Result] AS [Bogus], [TableIndexer] INTO [Swap] FROM [Temporary Selected Data]");
    const QStringList zinc = Column(Db(), "SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = 3");
    EXPECT_THROW(ReplaceRowsByChemicalID(Db(), SelectedDataTable, "Swap"), dao::DaoError);
    EXPECT_EQ(Column(Db(), "SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = 3"), zinc);
}

TEST_F(LifecycleDataManager, ReplacingRowsChangesOnlyWhatDiffersWhereTheNumbersAllowIt)
{
    // Every field but the number, of a contaminant's rows in table order; and the numbers.
    const auto rows = [&](const QString& table, long id) {
        QStringList texts;
        auto rs = Db().OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [ChemicalId] = %2 ORDER BY "
                                                    "[TableIndexer]")
                                         .arg(table)
                                         .arg(id),
                                     dao::RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList fields;
            // Stops one field short because TableIndexer is the last column. Numbers may change in
            // a replacement, so they are compared separately through keys.
            for (int f = 0; f + 1 < rs.FieldCount(); ++f)
                fields << rs.Fields(f).Value().toString();
            texts << fields.join('|');
        }
        return texts;
    };
    const auto keys = [&](const QString& condition) {
        return Column(Db(), "SELECT [TableIndexer] FROM [Selected Data] WHERE " + condition + " ORDER BY [TableIndexer]");
    };
    struct Case {
        const char* what;
        const char* edit;  // on lead in soil's scratch rows, numbered 1 to 3 as copied; the cases
                           // edit one after the other
        bool keysKept;     // the rows still there keep their numbers, the added come after all;
                           // else every row is written anew
        QStringList writes;  // the rows of lead written in the data set, by their Result
    };
    // The edits add up: the row set to 9 in the second case is the one removed in the fourth. An
    // added row can only be appended, so number 0 in the last case, which puts the row ahead of
    // the others, cannot be met by keeping numbers: the three old rows are removed and four are
    // added. Number 5 sorts behind lead's own rows, so appending keeps the order.
    const Case cases[] = {
        {"nothing changed", "", true, {}},
        {"one value", "UPDATE [Temporary Selected Data] SET [Result] = '9' WHERE [TableIndexer] = 2", true,
         {"data changed 9"}},
        {"a text differing in case only",
         "UPDATE [Temporary Selected Data] SET [Chemical] = upper([Chemical]) WHERE [TableIndexer] = 1", true,
         {"data changed 12.5"}},
        {"a row removed", "DELETE FROM [Temporary Selected Data] WHERE [TableIndexer] = 2", true,
         {"data removed 9"}},
        {"a row added with the number of zinc's",
         "INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], [ChemicalId], "
         "[TableIndexer]) VALUES ('Lead', 5, 5, 0, '1', 'SO', 1, 5)",
         true, {"data added 1"}},
        {"rows numbered anew", "UPDATE [Temporary Selected Data] SET [TableIndexer] = [TableIndexer] + 100", false,
         {"data added 1", "data added 12.5", "data added 8", "data removed 1", "data removed 12.5",
          "data removed 8"}},
        {"a row added ahead of the others",
         "INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], [ChemicalId], "
         "[TableIndexer]) VALUES ('Lead', 6, 6, 0, '2', 'SO', 1, 0)",
         false,
         {"data added 1", "data added 12.5", "data added 2", "data added 8", "data removed 1", "data removed 12.5",
          "data removed 8"}},
    };
    // The label becomes the first word of each recorded write, as in "data changed 9". Watching
    // starts before the loop and covers all cases.
    WatchRowWrites(Db(), SelectedDataTable, "data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        BuildTemporarySelectedData(Db(), MediaPosition(), 3, "SO", 1, ok);
        ASSERT_TRUE(ok);
        // Result and number together, so that the rows of the other contaminants are shown to keep
        // both their values and their numbers.
        const QStringList others = Column(Db(), "SELECT [Result] || [TableIndexer] FROM [Selected Data] WHERE "
                                                "[ChemicalId] <> 1 ORDER BY [TableIndexer]");
        const QStringList leadBefore = keys("[ChemicalId] = 1");
        // The highest number before the replacement, over all contaminants. It separates rows that
        // kept a number from those appended.
        const QString last = keys("1 = 1").last();
        if (*c.edit)
            Db().Execute(c.edit);
        const QStringList edited = rows(TemporarySelectedDataTable, 1);
        // Numbers in the edited table that lead already had in the data set. The row added with
        // number 5 is left out, since that number belongs to zinc and cannot be kept.
        QStringList stillThere;
        for (const QString& key : Column(Db(), "SELECT [TableIndexer] FROM [Temporary Selected Data] ORDER BY "
                                               "[TableIndexer]"))
            if (leadBefore.contains(key))
                stillThere << key;
        // The result is dropped, so that the comparison below sees the writes of the replacement
        // and none from before it.
        TakeRowWrites(Db());

        ReplaceRowsByChemicalID(Db(), SelectedDataTable, TemporarySelectedDataTable);
        EXPECT_EQ(Listed(TakeRowWrites(Db())), Listed(c.writes));
        // The order counts as well as the values: read by number, the data set must give lead's
        // rows in the same sequence as the edited table.
        EXPECT_EQ(rows(SelectedDataTable, 1), edited);
        EXPECT_EQ(Column(Db(), "SELECT [Result] || [TableIndexer] FROM [Selected Data] WHERE [ChemicalId] <> 1 "
                               "ORDER BY [TableIndexer]"),
                  others);
        const QStringList kept = keys("[ChemicalId] = 1 AND [TableIndexer] <= " + last);
        const QStringList added = keys("[ChemicalId] = 1 AND [TableIndexer] > " + last);
        if (c.keysKept) {
            EXPECT_EQ(kept, stillThere);
            // Together the two lists must account for each edited row, so none is lost or written
            // twice.
            EXPECT_EQ(kept.size() + added.size(), edited.size());
        } else {
            // Written anew, after every other row.
            const long lastOther = keys("[ChemicalId] <> 1").last().toLong();
            for (const QString& key : keys("[ChemicalId] = 1"))
                EXPECT_GT(key.toLong(), lastOther);
        }
    }
}

TEST_F(LifecycleDataManager, FieldRangesAndStoredExtents)
{
    ProgramState& s = State();
    // The value 7 lies outside the expected results, so an output that is not written shows up.
    double minimum = 7, maximum = 7;
    FindFieldRange(Db(), SelectedDataTable, s.PrimaryDataColumns(2) - 1, minimum, maximum);
    EXPECT_DOUBLE_EQ(minimum, 100);
    EXPECT_DOUBLE_EQ(maximum, 160);
    // With nothing but NULL in the column no value narrows the range, and it comes back inverted,
    // 1E+20 to -1E+20. A caller can recognise a column without values by minimum > maximum.
    Db().Execute("UPDATE [Selected Data] SET [Depth] = NULL");
    FindFieldRange(Db(), SelectedDataTable, s.PrimaryDataColumns(4) - 1, minimum, maximum);
    EXPECT_DOUBLE_EQ(minimum, 1E+20);
    EXPECT_DOUBLE_EQ(maximum, -1E+20);
    bool ok = false;
    BuildTemporarySelectedData(Db(), MediaPosition(), 3, "SO", 0, ok);
    minimum = maximum = 7;
    // The table was built with index 0 and has no rows. That is an error, unlike a column of
    // NULLs, and the minimum keeps its earlier value.
    EXPECT_THROW(FindFieldRange(Db(), TemporarySelectedDataTable, 0, minimum, maximum), dao::DaoError);
    EXPECT_DOUBLE_EQ(minimum, 7);

    // An empty temporary table changes nothing; one with rows stores levels, bounds and count.
    bool threeD = false;
    // The bounds are passed with the maximum before the minimum on each axis: 500 and -5 for X,
    // 300 and 200 for Y, 0 and 0 for the vertical. LoadGlobalBoundaries below gives them back with
    // the minimum first.
    RecomputeDataExtentsAndLevels(Db(), TemporarySelectedDataTable, 3, 500, -5, 300, 200, 0, 0, threeD,
                                  *s.QueryParameters, s.XDataLevels, s.YDataLevels, s.ZDataLevels, s.DataLevelCounts);
    EXPECT_EQ(s.XDataLevels(s.XDataLevels.UBound()), 160);
    BuildTemporarySelectedData(Db(), MediaPosition(), 3, "SO", 1, ok);
    RecomputeDataExtentsAndLevels(Db(), TemporarySelectedDataTable, 4, 500, -5, 300, 200, 0, 0, threeD,
                                  *s.QueryParameters, s.XDataLevels, s.YDataLevels, s.ZDataLevels, s.DataLevelCounts);
    // The vertical bounds are both 0, so the data has no third dimension.
    EXPECT_FALSE(threeD);
    EXPECT_DOUBLE_EQ(s.XDataLevels(1), -5);
    EXPECT_DOUBLE_EQ(s.XDataLevels(s.XDataLevels.UBound()), 500);
    EXPECT_DOUBLE_EQ(s.QueryParameters->EndingX(), 500);
    // The levels are read back from the database and compared with those in memory, since the call
    // has to update both alike.
    runtime::Array1<double> stored;
    modDatabaseOperations::LoadXLevels(Db(), stored);
    EXPECT_EQ(stored.ToVector(), s.XDataLevels.ToVector());
    double values[6];
    modDatabaseOperations::LoadGlobalBoundaries(Db(), values[0], values[1], values[2], values[3], values[4], values[5]);
    EXPECT_DOUBLE_EQ(values[0], -5);
    EXPECT_DOUBLE_EQ(values[1], 500);
    // The 4 is the count passed to the second call. The first call passed 3 with an empty table
    // and had to store nothing.
    EXPECT_EQ(Column(Db(), "SELECT [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 2"), QStringList{"4"});
}

TEST(LifecycleCoordinateLevels, LevelsCoverTheBounds)
{
    struct Case {
        const char* name;
        std::vector<double> levels;  // elements 1..; empty for an axis without levels
        double minimum, maximum;
        std::vector<double> expected;
    };
    // Without levels the extent is cut into four equal steps, so 0 to 8 gives five levels 2 apart.
    // Otherwise a bound is added only where it lies beyond the end level. The unsorted pair 10, 0
    // shows this: its first element 10 is above the minimum 0 and its last element 0 is below the
    // maximum 10, so a level is put at both ends although the values are already present.
    const Case cases[] = {
        {"no levels", {}, 0, 8, {0, 2, 4, 6, 8}},
        {"extended at both ends", {0, 10, 20}, -5, 25, {-5, 0, 10, 20, 25}},
        {"never trimmed", {0, 10, 20}, 2, 18, {0, 10, 20}},
        {"collapsed pair spread", {3, 3}, 1, 4, {1, 4}},
        {"single level", {5}, 5, 5, {5, 5}},
        {"single level inside", {5}, 1, 9, {1, 5, 9}},
        {"no levels, no extent", {}, 3, 3, {3, 3, 3, 3, 3}},
        {"collapsed pair without extent stays", {3, 3}, 3, 3, {3, 3}},
        {"unsorted levels compared at their ends only", {10, 0}, 0, 10, {0, 10, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels start at element 1. Element 0 is a filler that has to exist in the array and is
        // removed again before the comparison.
        std::vector<double> withZero{0};
        withZero.insert(withZero.end(), c.levels.begin(), c.levels.end());
        runtime::Array1<double> x = runtime::Array1<double>::FromVector(withZero, 0);
        runtime::Array1<double> y = x;
        runtime::Array1<double> z = x;
        runtime::Array1<long> counts(0, 2);
        for (long a = 0; a <= 2; ++a)
            counts(a) = long(c.levels.size());
        // All three axes get the same input, so checking the levels of X and the count of the
        // vertical axis covers the first and the last axis.
        BuildCoordinateLevels(c.minimum, c.maximum, c.minimum, c.maximum, c.minimum, c.maximum, x, y, z, counts);
        std::vector<double> got = x.ToVector();
        got.erase(got.begin());
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(counts(2), long(c.expected.size()));

        // Levels that already fit the data stay as they are.
        const runtime::Array1<double> first = x;
        const runtime::Array1<long> firstCounts = counts;
        // A second run on its own result must change nothing; otherwise levels would pile up each
        // time the extents are worked out again.
        BuildCoordinateLevels(c.minimum, c.maximum, c.minimum, c.maximum, c.minimum, c.maximum, x, y, z, counts);
        EXPECT_EQ(x, first);
        EXPECT_EQ(counts, firstCounts);
    }
}

TEST(LifecycleGridCell, PointsMapToCellsAndBordersToTheUpperOrLeftOne)
{
    // Three rows, 20 high, start at y = 10 and end at 70; two columns, 100 wide, cover x from 0 to
    // 200.
    class Grid final : public GridGeometry {
    public:
        long Rows() const override { return 3; }
        long Cols() const override { return 2; }
        double RowPos(long r) const override { return 10 + 20 * r; }
        double ColPos(long c) const override { return 100 * c; }
        double RowHeight(long) const override { return 20; }
        double ColWidth(long) const override { return 100; }
    } grid;
    struct Case {
        double x, y;
        long row, col;
    };
    // A row leaves out its upper border and includes its lower one. So y = 30 belongs to row 0 and
    // not row 1, and y = 10, the top of the grid, belongs to no row and gives -1. Row and column
    // are found independently: x = 201 is outside, yet row 0 is still reported.
    const Case cases[] = {{50, 15, 0, 0}, {150, 35, 1, 1},  {50, 10, -1, 0}, {50, 30, 0, 0},
                          {50, 69, 2, 0}, {50, 71, -1, 0}, {201, 15, 0, -1}};
    for (const Case& c : cases) {
        // Neither 9 nor any number near it is a valid result, so an output left unset is noticed.
        long row = 9, col = 9;
        FindGridCellAtPoint(c.x, c.y, grid, row, col);
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
    }
}

TEST(LifecycleGridDeletion, DeleteRemovesWholeSelectedRowsOnly)
{
    // Records deletions in a vector whose values are the original row numbers, so what is left
    // tells exactly which rows went. With one fixed column out of four, a whole row is selected
    // from column 1 to column 3.
    class Rows final : public FlexGridRows {
    public:
        long FixedCols() const override { return 1; }
        long Cols() const override { return 4; }
        void RemoveItem(long row) override
        {
            // The counter is compared before it is lowered: starting at 1, the first removal
            // passes and the second throws. Starting at -1 it only moves away from 0, so no
            // removal is refused.
            if (row >= long(rows.size()) || refuseAfter-- == 0)
                throw std::runtime_error("cannot remove row");
            rows.erase(rows.begin() + row);
        }
        std::vector<int> rows{0, 1, 2, 3, 4, 5, 6};
        int refuseAfter = -1;
    };
    struct Case {
        long key, first, last, firstCol, lastCol;
        std::vector<int> left;
    };
    const Case cases[] = {
        {46, 5, 3, 1, 3, {0, 1, 2, 6}},           // either order of the ends
        {46, 3, 5, 2, 3, {0, 1, 2, 3, 4, 5, 6}},  // not from the first non-fixed column
        {46, 3, 5, 1, 2, {0, 1, 2, 3, 4, 5, 6}},  // not to the last column
        {45, 3, 5, 1, 3, {0, 1, 2, 3, 4, 5, 6}},  // another key
    };
    for (const Case& c : cases) {
        Rows grid;
        clsDeleteGridSelection deleter;
        deleter.setMSFlexGrid(&grid);
        EXPECT_TRUE(deleter.KeyDownResponse(c.key, c.first, c.last, c.firstCol, c.lastCol).isEmpty());
        EXPECT_EQ(grid.rows, c.left);
    }
    Rows refusing;
    refusing.refuseAfter = 1;
    clsDeleteGridSelection deleter;
    deleter.setMSFlexGrid(&refusing);
    EXPECT_EQ(deleter.KeyDownResponse(46, 2, 5, 1, 3), "Error (cannot remove row) deleting rows. Terminating.");
    // Row 2, the top of the selection, was removed before the refusal and stays removed, so a
    // deletion that fails part way is not undone. The text of the exception appears in the
    // returned message.
    EXPECT_EQ(refusing.rows, (std::vector<int>{0, 1, 3, 4, 5, 6}));
}

} // namespace
