#include "DaoFixture.h"
#include "platform/testsupport/TimeZoneScope.h"

using dao::Field;
using dao::FieldType;
using dao::Value;

namespace {

class SqlTest : public DaoTest {
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db.TableDefs().Append(indexedTable("Selected Data", {text("Name"), text("Media"), Field("Sampled", FieldType::Date),
                                                             Field("Value", FieldType::Double),
                                                             Field("Included", FieldType::Boolean),
                                                             Field("ChemicalId", FieldType::Long)}));
        db.TableDefs().Append(indexedTable("Data Summary", {text("Name"), Field("ChemicalId", FieldType::Long)}));
        auto row = [](const char* name, const char* media, Value sampled, double value, bool included, int chemical) {
            return std::vector<std::pair<QString, Value>>{{"Name", name},       {"Media", media},
                                                          {"Sampled", sampled}, {"Value", value},
                                                          {"Included", included}, {"ChemicalId", chemical}};
        };
        addRows("Selected Data", {row("Lead", "SO", QDate(2003, 1, 2), 5, true, 1),
                                  row("lead", "GW", QDate(2003, 6, 30), 7, false, 1),
                                  row("Zinc", "SO", QDate(2004, 1, 1), 1, true, 2),
                                  row("O'Brien", "SD", QDate(2003, 3, 3), 2, true, 3),
                                  row("arsenic", "SO", Value(), 3, true, 4)});
        addRows("Data Summary", {{{"Name", "Lead"}, {"ChemicalId", 1}}, {{"Name", "Zinc"}, {"ChemicalId", 2}}});
    }
};

struct ShapeCase {
    const char* label;
    const char* sql;
    std::vector<Value> params;
    std::vector<Value> expected;  // first column of every row
};

TEST_F(SqlTest, QueryShapesTheWorkspaceUses)
{
    const std::vector<ShapeCase> cases{
        {"DISTINCT", "SELECT DISTINCT [Selected Data].ChemicalId FROM [Selected Data] ORDER BY ChemicalId;", {},
         {1, 2, 3, 4}},
        {"DISTINCT ignores letter case", "SELECT DISTINCT Name FROM [Selected Data] WHERE ChemicalId = 1", {}, {"Lead"}},
        {"INNER JOIN ... ON with aliases",
         "SELECT s.Media FROM [Selected Data] AS s INNER JOIN [Data Summary] AS d ON s.ChemicalId = d.ChemicalId "
         "WHERE d.Name = 'zinc'",
         {},
         {"SO"}},
        {"INNER JOIN with a field named in other case",
         "SELECT [Data Summary].Name FROM [Data Summary] INNER JOIN [Selected Data] ON [Data Summary].ChemicalId = "
         "[Selected Data].[Chemicalid] WHERE [Selected Data].Media = 'GW'",
         {},
         {"Lead"}},
        {"table named twice, the second as alias",
         "SELECT [Selected Data].Name FROM [Selected Data] [Selected Data] WHERE [Selected Data].ChemicalId = 2", {},
         {"Zinc"}},
        {"Between two date literals",
         "SELECT Name FROM [Selected Data] WHERE Sampled Between #1/1/2003# AND #6/30/2003# ORDER BY Sampled", {},
         {"Lead", "O'Brien", "lead"}},
        {"Between two date parameters",
         "SELECT Name FROM [Selected Data] WHERE Sampled Between ? AND ? ORDER BY Sampled",
         {QDate(2003, 1, 3), QDate(2003, 12, 31)},
         {"O'Brien", "lead"}},
        {"Like with * around a quote", R"(SELECT Name FROM [Selected Data] WHERE (([Selected Data].[Name]) Like "*'*"))",
         {},
         {"O'Brien"}},
        {"Like with ?", "SELECT Name FROM [Selected Data] WHERE Media Like 'S?' ORDER BY TableIndexer", {},
         {"Lead", "Zinc", "O'Brien", "arsenic"}},
        {"Like with a parameter", "SELECT Name FROM [Selected Data] WHERE Name Like ? ORDER BY TableIndexer", {"L*"},
         {"Lead", "lead"}},
        {"Max AS alias of a date",
         "SELECT Max([Selected Data].[Sampled]) AS MaxOfDate FROM [Selected Data] WHERE ChemicalId = 1", {},
         {QDate(2003, 6, 30)}},
        {"Max of nothing is Null", "SELECT Max(Sampled) AS MaxOfDate FROM [Selected Data] WHERE ChemicalId = 9", {},
         {Value()}},
        {"ORDER BY ignores letter case", "SELECT Name FROM [Selected Data] WHERE ChemicalId <> 1 ORDER BY Name", {},
         {"arsenic", "O'Brien", "Zinc"}},
        {"text comparison ignores letter case", "SELECT Count(*) FROM [Selected Data] WHERE Name = 'LEAD'", {}, {2}},
        {"Booleans compare with -1", "SELECT Count(*) FROM [Selected Data] WHERE Included = -1", {}, {4}},
        {"True is -1", "SELECT Count(*) FROM [Selected Data] WHERE Included = True", {}, {4}},
        {"Is Null", "SELECT Name FROM [Selected Data] WHERE Sampled Is Null", {}, {"arsenic"}},
        {"& joins text", "SELECT Name & '/' & Media FROM [Selected Data] WHERE TableIndexer = 3", {}, {"Zinc/SO"}},
        {"subquery", "SELECT Name FROM [Selected Data] WHERE Value = (SELECT Max(Value) FROM [Selected Data])", {},
         {"lead"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            const auto got = column(QString::fromUtf8(c.sql), 0, c.params);
            ASSERT_EQ(got.size(), c.expected.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_TRUE(got[i] == c.expected[i]) << i << ": " << got[i].toString().toStdString();
                EXPECT_EQ(got[i].type(), c.expected[i].type()) << i;
            }
        } catch (const dao::DaoError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(SqlTest, SelectIntoKeepsTheSourceTypes)
{
    EXPECT_EQ(db.Execute("Select *  into [Temporary Selected Data] from [Selected Data] where [Selected Data].TableIndexer = 0;"),
              0);
    const auto source = db.TableDefs().Item("Selected Data");
    const auto copy = db.TableDefs().Item("Temporary Selected Data");
    ASSERT_EQ(copy.Fields().size(), source.Fields().size());
    for (size_t i = 0; i < source.Fields().size(); ++i) {
        EXPECT_EQ(copy.Fields()[i].Name(), source.Fields()[i].Name());
        EXPECT_EQ(copy.Fields()[i].Type(), source.Fields()[i].Type()) << copy.Fields()[i].Name().toStdString();
        EXPECT_EQ(copy.Fields()[i].AllowZeroLength(), source.Fields()[i].AllowZeroLength());
    }
    EXPECT_TRUE(copy.Indexes().empty());

    EXPECT_EQ(db.Execute("SELECT TableIndexer, [Name], [Sampled] INTO [Medium SO] FROM [Selected Data] WHERE Media = ?",
                         {"SO"}),
              3);
    auto rs = db.OpenRecordset("Medium SO");
    EXPECT_EQ(rs.Fields("Sampled").Value(), Value(QDate(2003, 1, 2)));
    EXPECT_DAO_ERROR(db.Execute("SELECT * INTO [Medium SO] FROM [Selected Data]"), dao::err::TableExists);
    EXPECT_DAO_ERROR(db.Execute("SELECT Nope INTO [Broken] FROM [Selected Data]"), dao::err::UnknownName);
    EXPECT_FALSE(db.TableDefs().Contains("Broken"));
}

TEST_F(SqlTest, ReplacingRowsThroughATemporaryCopyRenumbersThem)
{
    db.Execute("Select * into [Temporary Selected Data] From [Selected Data] where [Selected Data].ChemicalId = 1;");
    db.Execute("UPDATE [Temporary Selected Data] SET [Value] = [Value] * 10");
    EXPECT_EQ(db.Execute("DELETE [Selected Data].ChemicalID From [Selected Data] WHERE [Selected Data].ChemicalID = 1;"), 2);
    EXPECT_EQ(db.Execute("INSERT INTO [Selected Data] SELECT [Temporary Selected Data].[Name], "
                         "[Temporary Selected Data].[Media], [Temporary Selected Data].[Sampled], "
                         "[Temporary Selected Data].[Value], [Temporary Selected Data].[Included], "
                         "[Temporary Selected Data].[ChemicalId] From [Temporary Selected Data];"),
              2);
    EXPECT_EQ(column("SELECT TableIndexer FROM [Selected Data] WHERE ChemicalId = 1 ORDER BY TableIndexer"),
              (std::vector<Value>{6, 7}));
    EXPECT_EQ(column("SELECT Value FROM [Selected Data] WHERE ChemicalId = 1 ORDER BY TableIndexer"),
              (std::vector<Value>{50.0, 70.0}));
    EXPECT_DAO_ERROR(db.Execute("INSERT INTO [Data Summary] SELECT Media FROM [Selected Data]"),
                     dao::err::InsertUnknownField);
}

TEST_F(SqlTest, BadStatementsRaiseTheirNumbersAndChangeNothing)
{
    struct Case {
        const char* sql;
        std::vector<Value> params;
        int error;
    };
    const std::vector<Case> cases{
        {"SELECT * FROM [Selected Data]", {}, dao::err::CannotExecuteSelect},
        {"DELETE FROM [No Such Table]", {}, dao::err::NoSuchTable},
        {"DELETE FROM [Selected Data] WHERE [No Such Field] = 1", {}, dao::err::UnknownName},
        {"DELETE FROM [Selected Data] WHERE Name = 'x'; DROP TABLE [Selected Data]", {}, dao::err::TrailingCharacters},
        {"DELETE FROM [Selected Data] WHERE Name = ?", {}, dao::err::InvalidArgument},
        {"DELETE FROM [Selected Data] WHERE Name = ?", {"a", "b"}, dao::err::InvalidArgument},
        {"UPDATE [Selected Data] SET TableIndexer = 1", {}, dao::err::DuplicateKey},
        {"DELEET FROM x", {}, dao::err::SyntaxError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_DAO_ERROR(db.Execute(QString::fromUtf8(c.sql), c.params), c.error);
    }
    EXPECT_EQ(column("SELECT Count(*) FROM [Selected Data]")[0], Value(5));
    // A user's text reaches the database as a value, never as SQL.
    EXPECT_EQ(db.Execute("DELETE FROM [Selected Data] WHERE Name = ?", {"x' OR '1'='1"}), 0);
}

TEST_F(SqlTest, TransactionsCommitOrLeaveTheDatabaseAsItWas)
{
    {
        dao::Transaction t(db);
        db.Execute("DELETE FROM [Selected Data]");
        db.TableDefs().Append(indexedTable("Scratch", {text("a")}));
        addRows("Data Summary", {{{"Name", "Copper"}}});
    }  // not committed
    EXPECT_EQ(column("SELECT Count(*) FROM [Selected Data]")[0], Value(5));
    EXPECT_EQ(column("SELECT Count(*) FROM [Data Summary]")[0], Value(2));
    EXPECT_FALSE(db.TableDefs().Contains("Scratch"));

    dao::Transaction outer(db);
    db.Execute("DELETE FROM [Selected Data] WHERE ChemicalId = 1");
    {
        dao::Transaction inner(db);
        db.Execute("DELETE FROM [Selected Data]");
        EXPECT_DAO_ERROR(outer.Commit(), dao::err::NoTransaction);
        inner.Rollback();
    }
    outer.Commit();
    EXPECT_EQ(column("SELECT Count(*) FROM [Selected Data]")[0], Value(3));
    EXPECT_EQ(db.TransactionDepth(), 0);
    EXPECT_DAO_ERROR(db.CommitTrans(), dao::err::NoTransaction);
}


// Texts are bound by two routes (ASCII narrowed directly, anything else converted); every
// kind must arrive as the same text, an empty one still text and never Null.
TEST_F(SqlTest, BoundTextsArriveUnchanged)
{
    const QString cases[] = {
        QString(""),
        QString("Lead"),
        QString::fromUtf8("Blei \xc3\xbc Zink \xe2\x82\xac"),
        QString::fromUtf8("\xf0\x9f\x98\x80 outside the basic plane"),
        QString(250, QChar('x')),
        QString("tab\there\x7f"),
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        db.Execute("DELETE FROM [Data Summary]");
        EXPECT_EQ(db.Execute("INSERT INTO [Data Summary] ([Name], [ChemicalId]) VALUES (?, 9)", {text}), 1);
        auto rs = db.OpenRecordset("SELECT [Name], Length([Name]) AS Size FROM [Data Summary] WHERE [Name] = ?",
                                   dao::RecordsetType::Snapshot, {text});
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_FALSE(rs.Fields(0).Value().isNull());
        EXPECT_EQ(rs.Fields(0).Value().toString(), text);
        EXPECT_EQ(rs.Fields(1).Value().toLong(), text.toUcs4().size());
    }
    // A date is bound as its stored text.
    db.Execute("DELETE FROM [Data Summary]");
    db.Execute("INSERT INTO [Data Summary] ([Name], [ChemicalId]) VALUES (?, 1)", {Value(QDate(2003, 6, 30))});
    auto rs = db.OpenRecordset("SELECT [Name] FROM [Data Summary]", dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs.Fields(0).Value().toString(), QString("2003-06-30 00:00:00"));
}

// A function the caller registers runs inside the statement, sees each argument as SQLite
// holds it and returns Null, a number or a text; a failure in it fails the statement with
// its message; once deleted its name is unknown again.
TEST_F(SqlTest, RegisteredFunctionsRunInsideStatements)
{
    std::vector<std::string> seen;
    db.CreateFunction("Tagged", 2, [&](dao::FunctionCall& call) {
        if (call.IsNull(0))
            return;  // Null
        seen.emplace_back(call.Text(0));
        if (call.Text(0) == "Zinc")
            call.SetDouble(double(call.Integer(1)) / 2);
        else if (call.Text(0) == "O'Brien")
            throw dao::DaoError(dao::err::InvalidArgument, QStringLiteral("no apostrophes"));
        else
            call.SetText(std::string(call.Text(0)) + "\xc3\xbc" + std::string(call.Text(1)));
    });
    EXPECT_EQ(column("SELECT Tagged(Name, ChemicalId) FROM [Selected Data] WHERE ChemicalId IN (1, 2) ORDER BY "
                     "TableIndexer"),
              (std::vector<Value>{QString::fromUtf8("Lead\xc3\xbc" "1"), QString::fromUtf8("lead\xc3\xbc" "1"), 1.0}));
    EXPECT_EQ(column("SELECT Tagged(Null, 1) FROM [Data Summary] WHERE ChemicalId = 1"), (std::vector<Value>{Value()}));
    // A number argument reads as its text.
    EXPECT_EQ(column("SELECT Tagged(Value, 2) FROM [Selected Data] WHERE ChemicalId = 2"),
              (std::vector<Value>{QString::fromUtf8("1.0\xc3\xbc" "2")}));

    EXPECT_EQ(db.Execute("INSERT INTO [Data Summary] ([Name], [ChemicalId]) SELECT Tagged(Name, 4), ChemicalId FROM "
                         "[Selected Data] WHERE ChemicalId = 2"),
              1);
    EXPECT_EQ(column("SELECT Name FROM [Data Summary] WHERE ChemicalId = 2 ORDER BY TableIndexer"),
              (std::vector<Value>{"Zinc", "2.0"}));

    try {
        db.Execute("UPDATE [Selected Data] SET Name = Tagged(Name, 0)");
        ADD_FAILURE() << "the failing call did not fail the statement";
    } catch (const dao::DaoError& e) {
        EXPECT_TRUE(e.description().contains("no apostrophes")) << e.description().toStdString();
    }
    EXPECT_EQ(column("SELECT Name FROM [Selected Data] WHERE ChemicalId = 1 ORDER BY TableIndexer"),
              (std::vector<Value>{"Lead", "lead"}));

    db.DeleteFunction("Tagged", 2);
    EXPECT_DAO_ERROR(column("SELECT Tagged(Name, 1) FROM [Selected Data]"), dao::err::EngineError);
}

TEST_F(SqlTest, ARecordsetOpensATransactionOfItsDatabase)
{
    auto rs = db.OpenRecordset("Selected Data");
    {
        dao::Transaction t(rs);
        EXPECT_EQ(db.TransactionDepth(), 1);
        db.Execute("DELETE FROM [Selected Data]");
    }
    EXPECT_EQ(column("SELECT Count(*) FROM [Selected Data]")[0], Value(5));
    rs.Close();
    EXPECT_DAO_ERROR(dao::Transaction{rs}, dao::err::ObjectClosed);
}

// A Date is the clock on the wall in no zone: in the hour the machine's zone skips (or on a
// day whose midnight it skips) it is read from text, bound, stored, read back, shown and
// matched by a date literal as under UTC.
TEST_F(SqlTest, DatesInAnHourTheLocalZoneSkipsRoundTripAsUnderUtc)
{
    struct Case {
        const char* text;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {{"3/10/2024 2:30 AM", "=2024-03-10 02:30:00", "3/10/2024 2:30:00 AM"},
                          {"3/31/2024 2:30 AM", "=2024-03-31 02:30:00", "3/31/2024 2:30:00 AM"},
                          {"9/8/2024", "=2024-09-08 00:00:00", "9/8/2024"},
                          {"2024-03-10", "=2024-03-10 00:00:00", "3/10/2024"}};
    for (const char* zone : {"UTC", "America/New_York", "Europe/Berlin", "America/Santiago", "America/Havana"}) {
        testsupport::TimeZoneScope inZone(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.text);
            const std::optional<QDateTime> date = dao::parseDateText(c.text);
            ASSERT_TRUE(date && date->isValid());
            EXPECT_EQ(db.Execute("UPDATE [Selected Data] SET [Sampled] = ? WHERE [Name] = 'Zinc'", {Value(*date)}), 1);
            EXPECT_EQ(column("SELECT '=' & [Sampled] FROM [Selected Data] WHERE [Name] = 'Zinc'")[0].toString().toStdString(),
                      c.stored);
            EXPECT_EQ(column("SELECT [Sampled] FROM [Selected Data] WHERE [Name] = 'Zinc'")[0].toString().toStdString(),
                      c.shown);
            EXPECT_EQ(column(QStringLiteral("SELECT Count(*) FROM [Selected Data] WHERE [Sampled] = #%1#").arg(c.text))[0],
                      Value(1));
            // Text in the stored form, as another program or machine wrote it, reads the same.
            db.Execute("UPDATE [Selected Data] SET [Sampled] = ? WHERE [Name] = 'Zinc'", {Value(QString(c.stored + 1))});
            EXPECT_EQ(column("SELECT [Sampled] FROM [Selected Data] WHERE [Name] = 'Zinc'")[0].toString().toStdString(),
                      c.shown);
        }
    }
}

}  // namespace
