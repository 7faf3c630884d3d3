/*
 * Exercises recordsets from opening to closing: value conversion, moving, adding, editing,
 * deleting, seeking by index and finding by predicate. The tests build small tables in the
 * fixture's database, change them through a recordset and often read the result back with a
 * separate query, so that a change held only in the recordset would not pass. Much of the checking
 * concerns which record is current after each call, and which error is raised when there is none.
 * The later tests cover which queries can be written through, how rows are addressed when fields
 * take the row key's names, the forward-only type, and what closing the database does to open
 * recordsets.
 */
#include "DaoFixture.h"

#include "platform/runtime/Progress.h"

#include <chrono>
#include <thread>

using dao::Field;
using dao::FieldType;
using dao::Index;
using dao::RecordsetType;
using dao::TableDef;
using dao::Value;

namespace {

using RecordsetTest = DaoTest;

// One value written to one field of a fresh table. A nonzero error means the write must fail, and
// expected is then not looked at.
struct TypeCase {
    const char* label;
    Field field;
    Value written;
    Value expected;
    int error = 0;  // raised by SetField or Update
};

TEST_F(RecordsetTest, ValuesConvertToTheFieldTypeOrRaise)
{
    // The same moment as the text "1/2/2003 3:04:05 PM" in the cases, which is therefore read
    // month first.
    const QDateTime sampled(QDate(2003, 1, 2), QTime(15, 4, 5));
    // The text helper makes fields that allow zero-length values, so the refusal case builds its
    // Field directly. 40000 overflows Integer, which ends at 32767, and "abcd" has four characters
    // for a size of 3.
    const std::vector<TypeCase> cases{
        {"Text keeps zero-length", text("F"), Value(""), Value("")},
        {"Text keeps Null", text("F"), Value(), Value()},
        {"Text from number", text("F"), Value(1.5), Value("1.5")},
        {"Text refuses zero-length unless allowed", Field("F", FieldType::Text), Value(""), Value(),
         dao::err::ZeroLengthNotAllowed},
        {"Text longer than its size", Field("F", FieldType::Text, 3), Value("abcd"), Value(), dao::err::FieldTooSmall},
        {"Integer from text", Field("F", FieldType::Integer), Value("12"), Value(std::int16_t(12))},
        {"Integer out of range", Field("F", FieldType::Integer), Value(40000), Value(), dao::err::NumericOverflow},
        {"Long from Double rounds", Field("F", FieldType::Long), Value(7.5), Value(8)},
        {"Double from exponent text", Field("F", FieldType::Double), Value("1.5E+03"), Value(1500.0)},
        {"Double from words", Field("F", FieldType::Double), Value("abc"), Value(), dao::err::TypeConversion},
        {"Boolean from -1", Field("F", FieldType::Boolean), Value(-1), Value(true)},
        {"Boolean from text", Field("F", FieldType::Boolean), Value("False"), Value(false)},
        {"Date from date", Field("F", FieldType::Date), Value(sampled), Value(sampled)},
        {"Date from US text", Field("F", FieldType::Date), Value("1/2/2003 3:04:05 PM"), Value(sampled)},
        {"Date from nonsense", Field("F", FieldType::Date), Value("soon"), Value(), dao::err::TypeConversion},
    };
    // Numbers the tables T1, T2 and so on in case order. The check after the loop names T11, the
    // table of "Boolean from -1", so a case put in before that one shifts the number it needs.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString table = QStringLiteral("T%1").arg(++n);
        db.TableDefs().Append(indexedTable(table, {c.field}));
        auto rs = db.OpenRecordset(table);
        rs.AddNew();
        if (c.error) {
            EXPECT_DAO_ERROR(
                {
                    rs.SetField("F", c.written);
                    rs.Update();
                },
                c.error);
            // Drops the pending new record after the failure; the count then shows that no part of
            // it reached the table.
            rs.CancelUpdate();
            EXPECT_EQ(column(QStringLiteral("SELECT * FROM [%1]").arg(table)).size(), 0u);
            continue;
        }
        // The field is called "F", so this also passes through the lookup that ignores case.
        rs.SetField("f", c.written);
        rs.Update();
        const auto stored = column(QStringLiteral("SELECT F FROM [%1]").arg(table));
        ASSERT_EQ(stored.size(), 1u);
        // The type is compared as well as the value, so a result that merely compares equal under
        // another type is not accepted.
        EXPECT_EQ(stored[0].type(), c.expected.type());
        EXPECT_TRUE(stored[0] == c.expected) << stored[0].toString().toStdString();
    }
    // Booleans are stored as -1 so that SQL comparing with -1 finds them.
    EXPECT_EQ(column("SELECT Count(*) FROM [T11] WHERE [F] = -1")[0], Value(1));
}

TEST_F(RecordsetTest, FieldsByNameIgnoreCaseAndByPosition)
{
    db.TableDefs().Append(indexedTable("Selected Data", {text("ChemicalId"), Field("Easting", FieldType::Double)}));
    addRows("Selected Data", {{{"chemicalid", "7"}, {"EASTING", 12.5}}});
    auto rs = db.OpenRecordset("Selected Data");
    // The helper adds its own key field after the two given here, which makes three fields and
    // puts a Long at position 2.
    EXPECT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.Fields("Chemicalid").Value(), Value("7"));
    EXPECT_EQ(rs.Fields(1).Name(), "Easting");
    EXPECT_EQ(rs.Fields(1).Value(), Value(12.5));
    EXPECT_EQ(rs.Fields(2).Type(), FieldType::Long);
    EXPECT_DAO_ERROR(rs.Fields("Northing"), dao::err::ItemNotFound);
    // Positions count from 0, so 3 is the first one past the end.
    EXPECT_DAO_ERROR(rs.Fields(3), dao::err::ItemNotFound);
}

TEST_F(RecordsetTest, EmptyRecordsetHasNoCurrentRecord)
{
    db.TableDefs().Append(indexedTable("Version", {text("Version")}));
    for (auto type : {RecordsetType::Table, RecordsetType::Dynaset, RecordsetType::Snapshot}) {
        auto rs = db.OpenRecordset("Version", type);
        // With no rows, both ends are reported at once, and each kind of move or read below raises
        // instead of doing nothing.
        EXPECT_TRUE(rs.IsEOF());
        EXPECT_TRUE(rs.IsBOF());
        EXPECT_DAO_ERROR(rs.MoveFirst(), dao::err::NoCurrentRecord);
        EXPECT_DAO_ERROR(rs.MoveLast(), dao::err::NoCurrentRecord);
        EXPECT_DAO_ERROR(rs.Fields("Version").Value(), dao::err::NoCurrentRecord);
        EXPECT_DAO_ERROR(rs.MoveNext(), dao::err::NoCurrentRecord);
    }
}

TEST_F(RecordsetTest, WalkEndsAtEofAndMovingPastItRaises)
{
    db.TableDefs().Append(indexedTable("Version", {text("Version")}));
    addRows("Version", {{{"Version", "a"}}, {{"Version", "b"}}});
    auto rs = db.OpenRecordset("SELECT * FROM Version ORDER BY TableIndexer DESC;");
    QStringList seen;
    // Stepping off the last row is allowed and sets EOF. Another MoveNext from there raises, as
    // checked after the loop.
    for (; !rs.IsEOF(); rs.MoveNext())
        seen << rs.Fields("Version").Value().toString();
    EXPECT_EQ(seen, QStringList({"b", "a"}));
    EXPECT_DAO_ERROR(rs.Fields(0).Value(), dao::err::NoCurrentRecord);
    EXPECT_DAO_ERROR(rs.MoveNext(), dao::err::NoCurrentRecord);
    // EOF is not final: MoveLast returns to a row, here "a" because the order is descending. Two
    // steps back then go to "b" and on to BOF.
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("Version").Value(), Value("a"));
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
}

// A retrieval keeps the windows painted between its steps, a few times a second at most.
TEST_F(RecordsetTest, StepsOfARetrievalKeepTheWindowsPainted)
{
    db.TableDefs().Append(indexedTable("Version", {text("Version")}));
    const std::vector<std::vector<std::pair<QString, Value>>> rows(40, {{"Version", Value("a")}});
    addRows("Version", rows);
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    // Lets enough time pass since any earlier paint for the next one to be due.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto rs = db.OpenRecordset("SELECT * FROM Version;");
    long count = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++count;
    EXPECT_EQ(count, 40);
    // Forty steps give one paint, as the rest fall within the waiting time. This relies on the
    // walk being quicker than that interval.
    EXPECT_EQ(sink->Paints(), 1);
    // Opening another recordset straight away must not start the interval afresh.
    db.OpenRecordset("SELECT * FROM Version;");
    EXPECT_EQ(sink->Paints(), 1);
}

TEST_F(RecordsetTest, AddNewKeepsTheCurrentRecordAndNumbersRows)
{
    db.TableDefs().Append(indexedTable("Original Data", {text("Name")}));
    addRows("Original Data", {{{"Name", "first"}}, {{"Name", "second"}}});
    // Both passes add to the same table, so the second one finds the first one's row. That is why
    // the new key is 3 for Table and 4 for Dynaset.
    for (auto type : {RecordsetType::Table, RecordsetType::Dynaset}) {
        auto rs = db.OpenRecordset("Original Data", type);
        rs.MoveNext();
        rs.AddNew();
        rs.SetField("Name", "added");
        // Between AddNew and Update, reads come from the new record, whose key has no number yet.
        EXPECT_TRUE(rs.Fields("TableIndexer").Value().isNull());
        rs.Update();
        // Update returns to the record that was current before AddNew; the added row has to be
        // reached by moving.
        EXPECT_EQ(rs.Fields("Name").Value(), Value("second"));
        rs.MoveLast();
        EXPECT_EQ(rs.Fields("Name").Value(), Value("added"));
        EXPECT_EQ(rs.Fields("TableIndexer").Value(), Value(type == RecordsetType::Table ? 3 : 4));
    }
    // Past the end before AddNew: still past the end after it.
    auto rs = db.OpenRecordset("Original Data", RecordsetType::Dynaset);
    rs.MoveLast();
    rs.MoveNext();
    rs.AddNew();
    rs.SetField("Name", "last");
    rs.Update();
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(RecordsetTest, SeekFindsByIndexAndSetsNoMatch)
{
    TableDef t = indexedTable("Time Intervals", {text("Name"), Field("Order", FieldType::Long), Field("When", FieldType::Date)});
    // The second field is descending, so of two entries with equal names the one with Order 2
    // comes before the one with Order 1.
    t.AppendIndex(Index("ByName").AppendField("Name").AppendField("Order", true));
    db.TableDefs().Append(t);
    addRows("Time Intervals", {{{"Name", "Minimum Starting Date"}, {"Order", 1}, {"When", QDate(2001, 5, 6)}},
                               {{"Name", "Maximum Ending Date"}, {"Order", 1}},
                               {{"Name", "maximum ending date"}, {"Order", 2}}});
    auto rs = db.OpenRecordset("Time Intervals");
    // Seek needs SetIndex first, even on a table that has indexes.
    EXPECT_DAO_ERROR(rs.Seek("=", {1}), dao::err::NoCurrentIndex);

    rs.SetIndex("TableIndexer");
    rs.Seek("=", {Value("3")});  // converted to the field's type
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Fields("Order").Value(), Value(2));
    rs.Seek("=", {99});
    EXPECT_TRUE(rs.NoMatch());
    // A failed Seek leaves no current record, unlike a failed FindNext, which stays where it was.
    EXPECT_DAO_ERROR(rs.Fields("Name").Value(), dao::err::NoCurrentRecord);

    rs.SetIndex("byname");
    rs.Seek("=", {"MAXIMUM ENDING DATE"});  // first in index order: Order descending
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Fields("Order").Value(), Value(2));
    // Moves follow the chosen index, so the next row is the same name with Order 1.
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("Order").Value(), Value(1));
    // Values for both index fields narrow the search to one exact entry, while the name alone
    // matched on the first field.
    rs.Seek("=", {"Minimum Starting Date", 1});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Fields("When").Value(), Value(QDate(2001, 5, 6)));
    // The names here start with M, so nothing sorts at or after "N".
    rs.Seek(">=", {"N"});
    EXPECT_TRUE(rs.NoMatch());
    // "Maximum" is only the start of a stored name and sorts before it, so the first greater entry
    // is "maximum ending date". Lower-casing keeps the check independent of which spelling is
    // found.
    rs.Seek(">", {"Maximum"});
    EXPECT_EQ(rs.Fields("Name").Value().toString().toLower(), "maximum ending date");
    // Too many values for the two index fields is an argument error, while a value that does not
    // fit its field's type is a conversion error.
    EXPECT_DAO_ERROR(rs.Seek("=", {"a", 1, 2}), dao::err::InvalidArgument);
    EXPECT_DAO_ERROR(rs.Seek("=", {"a", "not a number"}), dao::err::TypeConversion);

    auto dyn = db.OpenRecordset("Time Intervals", RecordsetType::Dynaset);
    EXPECT_DAO_ERROR(dyn.SetIndex("ByName"), dao::err::NotSupported);
}

TEST_F(RecordsetTest, RowsAddedOrEditedTakeTheirPlaceInIndexOrder)
{
    TableDef t = indexedTable("AlphabeticalNames", {text("Name")});
    t.AppendIndex(Index("ByName").AppendField("Name"));
    db.TableDefs().Append(t);
    addRows("AlphabeticalNames", {{{"Name", "b"}}, {{"Name", "d"}}});
    auto rs = db.OpenRecordset("AlphabeticalNames");
    rs.SetIndex("ByName");
    rs.AddNew();
    // Sorts between "b" and "d" because the index ignores case; by character code the capital
    // would come before "b".
    rs.SetField("Name", "C");
    rs.Update();
    EXPECT_EQ(rs.Fields("Name").Value(), Value("b"));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("Name").Value(), Value("C"));
    rs.Edit();
    // The edit moves the row from second place to the front, so MoveFirst must now find it there.
    rs.SetField("Name", "a");
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("Name").Value(), Value("a"));
    // A row another statement adds shows at the next MoveFirst.
    db.Execute("INSERT INTO AlphabeticalNames (Name) VALUES (?)", {"A0"});
    rs.MoveFirst();
    // The order is now a, A0, b, d, so one step from the start reaches the row that the INSERT
    // added.
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("Name").Value(), Value("A0"));
}

TEST_F(RecordsetTest, EditUpdateCancelAndDelete)
{
    db.TableDefs().Append(indexedTable("Data Summary", {text("Name"), Field("N", FieldType::Long)}));
    addRows("Data Summary", {{{"Name", "a"}, {"N", 1}}, {{"Name", "b"}, {"N", 2}}, {{"Name", "c"}, {"N", 3}}});
    auto rs = db.OpenRecordset("Data Summary");
    EXPECT_DAO_ERROR(rs.SetField("N", 5), dao::err::UpdateWithoutEdit);
    EXPECT_DAO_ERROR(rs.Update(), dao::err::UpdateWithoutEdit);
    rs.Edit();
    rs.SetField("N", 10);
    // During an edit, reads show the pending value. CancelUpdate brings back the stored 1.
    EXPECT_EQ(rs.Fields("N").Value(), Value(10));
    rs.CancelUpdate();
    EXPECT_EQ(rs.Fields("N").Value(), Value(1));
    rs.Edit();
    rs.SetField("N", 10);
    rs.Update();
    // The row's name is "a", so the query also relies on text comparison ignoring case.
    EXPECT_EQ(column("SELECT N FROM [Data Summary] WHERE Name = 'A'")[0], Value(10));

    rs.MoveNext();
    rs.Delete();
    // Delete leaves the recordset on the removed row, which has its own error and is not the same
    // as having no current record. MoveNext then goes to "c", with no row skipped.
    EXPECT_DAO_ERROR(rs.Fields("Name").Value(), dao::err::RecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("Name").Value(), Value("c"));
    EXPECT_EQ(column("SELECT Name FROM [Data Summary]").size(), 2u);
}

TEST_F(RecordsetTest, FindFirstAndFindNextWithAPredicate)
{
    db.TableDefs().Append(indexedTable("Contaminants", {text("Name"), text("Media")}));
    addRows("Contaminants", {{{"Name", "Lead"}, {"Media", "SO"}},
                             {{"Name", "Zinc"}, {"Media", "GW"}},
                             {{"Name", "Lead"}, {"Media", "GW"}}});
    // The explicit order fixes which "Lead" row counts as the first.
    auto rs = db.OpenRecordset("SELECT * FROM Contaminants ORDER BY TableIndexer");
    auto isLead = [](const dao::Recordset& r) { return r.Fields("Name").Value() == Value("Lead"); };
    ASSERT_TRUE(rs.FindFirst(isLead));
    EXPECT_EQ(rs.Fields("Media").Value(), Value("SO"));
    // The search starts after the current row; starting on it would return the "SO" row again.
    ASSERT_TRUE(rs.FindNext(isLead));
    EXPECT_EQ(rs.Fields("Media").Value(), Value("GW"));
    EXPECT_FALSE(rs.FindNext(isLead));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Fields("Name").Value(), Value("Lead"));  // stays where it was
}

TEST_F(RecordsetTest, SingleTableQueriesAreUpdatableOthersAreNot)
{
    db.TableDefs().Append(indexedTable("Selected Data", {text("Name"), Field("ChemicalId", FieldType::Long)}));
    db.TableDefs().Append(indexedTable("Names", {text("Name")}));
    addRows("Selected Data", {{{"Name", "x"}, {"ChemicalId", 1}}, {{"Name", "y"}, {"ChemicalId", 2}}});
    addRows("Names", {{{"Name", "x"}}});

    // A one-table query with an alias and a parameter can still be written through, and the edit
    // has to reach the row with ChemicalId 2.
    auto q = db.OpenRecordset("SELECT s.* FROM [Selected Data] s WHERE s.ChemicalId = ?", RecordsetType::Dynaset, {2});
    ASSERT_TRUE(q.Updatable());
    q.Edit();
    q.SetField("Name", "changed");
    q.Update();
    q.AddNew();
    // The value 9 does not meet the query's own condition of 2, yet the row is stored and the
    // table grows from two rows to three.
    q.SetField("chemicalid", 9);
    q.Update();
    EXPECT_EQ(column("SELECT Name FROM [Selected Data] WHERE ChemicalId = 2")[0], Value("changed"));
    EXPECT_EQ(column("SELECT Count(*) FROM [Selected Data]")[0], Value(3));

    auto join = db.OpenRecordset("SELECT s.Name FROM [Selected Data] s INNER JOIN Names n ON s.Name = n.Name");
    EXPECT_FALSE(join.Updatable());
    // A join refuses at AddNew already, before any value is set.
    EXPECT_DAO_ERROR(join.AddNew(), dao::err::ReadOnly);

    auto computed = db.OpenRecordset("SELECT Max(ChemicalId) AS Highest FROM [Selected Data]");
    // The 9 comes from the row added through the query above.
    EXPECT_EQ(computed.Fields("Highest").Value(), Value(9));
}

// A field may take a name SQLite also answers to for the row key; the rows must still be
// addressed one by one. The field's values repeat and are not numbers, so reading or
// writing through the field instead of the key would reach the wrong row or none.
TEST_F(RecordsetTest, FieldsNamedLikeTheRowKeyDoNotTakeOverRowAddressing)
{
    // Describes which row key names the table's own fields take, and whether it also gets an
    // auto-increment key to address rows by.
    struct Case {
        const char* label;
        QStringList taken;
        bool withKeyField;
    };
    const Case cases[] = {
        {"_rowid_", {"_rowid_"}, false},
        {"rowid", {"rowid"}, false},
        {"OID", {"OID"}, false},
        {"all three, with an auto-increment key", {"_rowid_", "RowID", "oid"}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString table = QStringLiteral("Samples%1").arg(++n);
        std::vector<Field> fields{text("Name")};
        for (const QString& name : c.taken)
            fields.push_back(text(name));
        TableDef t(table);
        // With a key field the helper builds the table. Otherwise the fields are appended by hand
        // so that no key is added.
        if (c.withKeyField) {
            t = indexedTable(table, fields);
        } else {
            for (const auto& f : fields)
                t.AppendField(f);
        }
        t.AppendIndex(Index("ByName").AppendField("Name"));
        db.TableDefs().Append(t);
        const QString taken = c.taken.first();
        // The first taken field holds "7", "7" and "x". Addressing by it would mix up rows a and b
        // and could not find c by number.
        addRows(table, {{{"Name", "a"}, {taken, "7"}}, {{"Name", "b"}, {taken, "7"}}, {{"Name", "c"}, {taken, "x"}}});

        std::vector<Value> read;
        for (auto rs = db.OpenRecordset(table, RecordsetType::Dynaset); !rs.IsEOF(); rs.MoveNext())
            read.push_back(rs.Fields("Name").Value());
        EXPECT_EQ(read, (std::vector<Value>{Value("a"), Value("b"), Value("c")}));

        auto rs = db.OpenRecordset(table, RecordsetType::Dynaset);
        rs.MoveNext();
        // Changes the second row and deletes the third. The result "a", "B" shows that each
        // statement hit one row: a write to every row with "7" would have renamed "a" as well.
        rs.Edit();
        rs.SetField("Name", "B");
        rs.Update();
        rs.MoveNext();
        rs.Delete();
        EXPECT_EQ(column(QStringLiteral("SELECT Name FROM [%1] ORDER BY Name").arg(table)),
                  (std::vector<Value>{Value("a"), Value("B")}));

        auto seek = db.OpenRecordset(table, RecordsetType::Table);
        // Checks the same addressing through an index, both for the row found by Seek and for the
        // step after it.
        seek.SetIndex("ByName");
        seek.Seek("=", {Value("a")});
        ASSERT_FALSE(seek.NoMatch());
        EXPECT_EQ(seek.Fields("Name").Value(), Value("a"));
        seek.MoveNext();
        EXPECT_EQ(seek.Fields("Name").Value(), Value("B"));

        // Here the rows are reached through an alias and a filter, and the edit must still land on
        // the single row "a".
        auto query = db.OpenRecordset(QStringLiteral("SELECT t.* FROM [%1] AS t WHERE t.Name = ?").arg(table),
                                      RecordsetType::Dynaset, {Value("a")});
        ASSERT_TRUE(query.Updatable());
        query.Edit();
        query.SetField("Name", "A");
        query.Update();
        EXPECT_EQ(column(QStringLiteral("SELECT Name FROM [%1] ORDER BY Name").arg(table)),
                  (std::vector<Value>{Value("A"), Value("B")}));
    }

    // Fields that take all three names and no key field to fall back on: the table cannot be
    // opened for writing, and a query on it reads its rows as a copy.
    TableDef plain("Shadowed");
    for (const char* name : {"Name", "rowid", "_rowid_", "oid"})
        plain.AppendField(text(name));
    db.TableDefs().Append(plain);
    // Both rows hold '1' in all three fields, so none of them could tell the rows apart.
    db.Execute("INSERT INTO Shadowed (Name, rowid, _rowid_, oid) VALUES ('a', '1', '1', '1'), ('b', '1', '1', '1')");
    EXPECT_DAO_ERROR(db.OpenRecordset("Shadowed", RecordsetType::Dynaset), dao::err::NotSupported);
    auto copy = db.OpenRecordset("SELECT Name FROM Shadowed ORDER BY Name", RecordsetType::Dynaset);
    EXPECT_FALSE(copy.Updatable());
    // The names still come back as two separate rows although the table cannot be opened for
    // writing.
    EXPECT_EQ(column("SELECT Name FROM Shadowed ORDER BY Name"), (std::vector<Value>{Value("a"), Value("b")}));
}

TEST_F(RecordsetTest, ForwardOnlyWalksOnceAndReadsOnly)
{
    db.TableDefs().Append(indexedTable("Original Data", {text("Name"), Field("X", FieldType::Double)}));
    addRows("Original Data", {{{"Name", "a"}, {"X", 1.5}}, {{"Name", "b"}, {"X", 2.5}}, {{"Name", "c"}, {"X", 3.5}}});
    struct Case {
        const char* source;
        std::vector<Value> params;
        std::vector<Value> names;
    };
    // With X values 1.5, 2.5 and 3.5, "X > 2" in descending key order gives c, then b, and "X > 9"
    // gives no rows, so the third case starts at EOF.
    const Case cases[] = {
        {"Original Data", {}, {Value("a"), Value("b"), Value("c")}},
        {"SELECT Name, X FROM [Original Data] WHERE X > ? ORDER BY TableIndexer DESC", {Value(2)}, {Value("c"), Value("b")}},
        {"SELECT Name, X FROM [Original Data] WHERE X > ?", {Value(9)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto rs = db.OpenRecordset(c.source, RecordsetType::ForwardOnly, c.params);
        EXPECT_FALSE(rs.Updatable());
        std::vector<Value> names;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            names.push_back(rs.Fields("name").Value());
            // Runs another query on the same database in the middle of the walk. The walk must
            // keep its place, and each X must belong to the name just read.
            EXPECT_EQ(rs.Fields(1).Value(), column(QStringLiteral("SELECT X FROM [Original Data] WHERE Name = ?"), 0,
                                                    {names.back()})[0]);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_DAO_ERROR(rs.MoveNext(), dao::err::NoCurrentRecord);
        EXPECT_DAO_ERROR(rs.Fields(0).Value(), dao::err::NoCurrentRecord);
        // The rows cannot be walked again, so going back to the start is refused as unsupported
        // rather than for lack of a record.
        EXPECT_DAO_ERROR(rs.MoveFirst(), dao::err::NotSupported);
        EXPECT_DAO_ERROR(rs.AddNew(), dao::err::ReadOnly);
    }
}

TEST_F(RecordsetTest, ClosedDatabaseInvalidatesItsRecordsets)
{
    db.TableDefs().Append(indexedTable("Version", {text("Version")}));
    addRows("Version", {{{"Version", "a"}}});
    auto rs = db.OpenRecordset("Version");
    // Copies of a Database share one connection: closing this one must close db too, and with it
    // the recordset opened earlier.
    dao::Database copy = db;
    copy.Close();
    EXPECT_FALSE(db.IsOpen());
    // The row had been current before the close, so the error has to name the closed object and
    // not a missing record.
    EXPECT_DAO_ERROR(rs.Fields("Version").Value(), dao::err::ObjectClosed);
    EXPECT_DAO_ERROR(db.Execute("DELETE FROM Version"), dao::err::ObjectClosed);
}

}  // namespace
