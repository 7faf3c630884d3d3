/*
 * Covers two tables: "Time Intervals", which keeps four dates as texts in rows found by name, and
 * "Recent Date Queries", which keeps a numbered list of query texts. The tests write through the
 * module and often change rows with plain SQL, then check what loading or saving makes of them.
 * Failures show in two ways, as a raised DaoError or as a returned status that is not ok, and the
 * tests pin down which one applies and what data is left afterwards.
 */
#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"

#include "app/workspace/tests/DisplayTablesFixture.h"

#include <optional>

using namespace modDatabaseOperations;

namespace {

struct TimeIntervalTables : DisplayTablesFixture {
    QString Interval(const QString& row)
    {
        dao::Recordset rs = db.OpenRecordset("SELECT [Intervals] FROM [Time Intervals] WHERE [TableIndexer] = ?",
                                             dao::RecordsetType::Snapshot, {row});
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.Fields(0).Value().toString();
    }
};

runtime::Array1<QString> Queries(std::vector<QString> entries)
{
    // Adds an unused element 0, so the entries themselves are numbered from 1. The vector is taken
    // by value because it is changed here.
    entries.insert(entries.begin(), QString());
    return runtime::Array1<QString>::FromVector(entries, 0);
}

TEST_F(TimeIntervalTables, IntervalsRoundTripWhateverTheRowOrder)
{
    EXPECT_TRUE(CreateTimeIntervalsTable(db, "1/5/1998", "6/30/2001", "1/1/1999", "12/31/1999").ok());
    // The second call replaces the first table: there are still 4 rows, and the current start is
    // now 1/5/1998 and no longer 1/1/1999.
    EXPECT_TRUE(CreateTimeIntervalsTable(db, "1/5/1998", "6/30/2001", "1/5/1998", "6/30/2001").ok());
    EXPECT_EQ(RowCount("Time Intervals"), 4);
    EXPECT_EQ(Interval("Current Starting Date"), "1/5/1998");

    // Reordered rows are still found by name.
    db.Execute("DELETE FROM [Time Intervals] WHERE [TableIndexer] = 'Minimum Starting Date'");
    db.Execute("INSERT INTO [Time Intervals] ([Intervals], [TableIndexer]) VALUES ('2/2/1997', 'Minimum Starting Date')");
    QString a, b, c, d;
    EXPECT_TRUE(LoadTimeIntervals(db, a, b, c, d).ok());
    // The order of the outputs is minimum start, maximum end, current start, current end, the same
    // as the arguments for creating the table.
    EXPECT_EQ(QStringList({a, b, c, d}), QStringList({"2/2/1997", "6/30/2001", "1/5/1998", "6/30/2001"}));
}

TEST_F(TimeIntervalTables, EmptyDatesAreStoredAsEmptyTexts)
{
    ASSERT_TRUE(CreateTimeIntervalsTable(db, "", "", "", "").ok());
    // Filled beforehand, so the test fails if loading leaves an output untouched.
    QString a = "x", b = "x", c = "x", d = "x";
    EXPECT_TRUE(LoadTimeIntervals(db, a, b, c, d).ok());
    EXPECT_EQ(QStringList({a, b, c, d}), QStringList({"", "", "", ""}));
}

TEST_F(TimeIntervalTables, DataRangeIsRewrittenInPlace)
{
    ASSERT_TRUE(CreateTimeIntervalsTable(db, "1/5/1998", "6/30/2001", "1/1/1999", "12/31/1999").ok());
    EXPECT_TRUE(SaveDataDateRange(db, "1/1/1990", "1/1/2005").ok());
    EXPECT_EQ(Interval("Minimum Starting Date"), "1/1/1990");
    EXPECT_EQ(Interval("Maximum Ending Date"), "1/1/2005");
    // Saving the data range touches only the two outer dates; the user's current interval stays.
    EXPECT_EQ(Interval("Current Starting Date"), "1/1/1999");

    db.Execute("DELETE FROM [Time Intervals] WHERE [TableIndexer] = 'Maximum Ending Date'");
    std::optional<TableStatus> saved;
    EXPECT_THROW(saved = SaveDataDateRange(db, "3/3/1993", "4/4/2004"), dao::DaoError);
    EXPECT_FALSE(saved && saved->ok());
    // The minimum is written before the missing maximum row is noticed, and it stays written after
    // the error. The missing row is not added either, hence 3 rows.
    EXPECT_EQ(Interval("Minimum Starting Date"), "3/3/1993");
    EXPECT_EQ(RowCount("Time Intervals"), 3);
}

TEST_F(TimeIntervalTables, LoadingFailsOnAMissingRowOrNull)
{
    ASSERT_TRUE(CreateTimeIntervalsTable(db, "1/5/1998", "6/30/2001", "1/1/1999", "12/31/1999").ok());
    db.Execute("UPDATE [Time Intervals] SET [Intervals] = NULL WHERE [TableIndexer] = 'Current Starting Date'");
    // The outputs are assigned one by one in order. The third row is Null, so a already holds its
    // date when the error comes, while c keeps its earlier text.
    QString a, b, c = "kept", d;
    std::optional<TableStatus> loaded;
    EXPECT_THROW(loaded = LoadTimeIntervals(db, a, b, c, d), dao::DaoError);
    EXPECT_FALSE(loaded && loaded->ok());
    EXPECT_EQ(a, "1/5/1998");
    EXPECT_EQ(c, "kept");

    db.TableDefs().Delete("Time Intervals");
    EXPECT_THROW(static_cast<void>(LoadTimeIntervals(db, a, b, c, d)), dao::DaoError);
}

TEST_F(TimeIntervalTables, AFailedRewriteKeepsTheTableAndSaysSo)
{
    ASSERT_TRUE(CreateTimeIntervalsTable(db, "1/5/1998", "6/30/2001", "1/1/1999", "12/31/1999").ok());
    // Set up only after the first creation, which must succeed. From here on, recording the
    // table's fields is refused, so a rewrite fails partway through.
    db.Execute("CREATE TRIGGER [RefuseIntervals] BEFORE INSERT ON [MSysPlexaFields] WHEN NEW.[TableName] = 'Time Intervals' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // This failure comes back as a status and not as an exception, and the previous dates remain
    // readable.
    EXPECT_FALSE(CreateTimeIntervalsTable(db, "2/2/2002", "3/3/2003", "2/2/2002", "3/3/2003").ok());
    EXPECT_EQ(Interval("Minimum Starting Date"), "1/5/1998");
}

TEST_F(TimeIntervalTables, RecentQueriesRoundTrip)
{
    runtime::Array1<QString> saved = Queries({"1/5/1998 to 6/30/2001 (All)", "1/1/1999 to 12/31/1999"});
    // Element 0 is not an entry: it must be neither stored nor loaded back.
    saved(0) = "not an entry";
    SaveRecentDateQueries(db, saved);
    // Saving twice still leaves 2 rows, because a save replaces the list and does not add to it.
    SaveRecentDateQueries(db, saved);
    EXPECT_EQ(RowCount("Recent Date Queries"), 2);
    EXPECT_EQ(Cell("Recent Date Queries", "Query String", 1), "1/5/1998 to 6/30/2001 (All)");

    runtime::Array1<QString> loaded;
    LoadRecentDateQueries(db, loaded);
    EXPECT_EQ(loaded, Queries({"1/5/1998 to 6/30/2001 (All)", "1/1/1999 to 12/31/1999"}));

    // An array without elements empties the list but leaves the table in place.
    runtime::Array1<QString> none;
    SaveRecentDateQueries(db, none);
    EXPECT_EQ(RowCount("Recent Date Queries"), 0);
    // A query with both dates empty is still an entry and comes back character for character.
    SaveRecentDateQueries(db, Queries({" to  (All)"}));
    LoadRecentDateQueries(db, loaded);
    EXPECT_EQ(loaded, Queries({" to  (All)"}));

    db.TableDefs().Delete("Recent Date Queries");
    EXPECT_THROW(LoadRecentDateQueries(db, loaded), dao::DaoError);
}

}  // namespace
