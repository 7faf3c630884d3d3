#include "DaoFixture.h"

#include "platform/dao/RowReader.h"
#include "platform/dao/RowSource.h"
#include "platform/dao/RowWriter.h"

using dao::Field;
using dao::FieldType;
using dao::Value;

namespace {

class RowReaderWriterTest : public DaoTest {
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db.TableDefs().Append(indexedTable("Samples", {text("Name"), Field("Easting", FieldType::Double),
                                                       Field("Sampled", FieldType::Date),
                                                       Field("ChemicalId", FieldType::Long)}));
    }
};

// What the writer binds arrives as Execute would store it, texts of every kind unchanged
// and a zero-length text still text; the reader gives each column as stored, and Value()
// what a recordset gives.
TEST_F(RowReaderWriterTest, RowsWrittenReadBackAsStored)
{
    const QString names[] = {QString(""), QString("Lead"), QString::fromUtf8("Blei \xc3\xbc \xf0\x9f\x98\x80"),
                             QString(300, QChar('x'))};
    {
        dao::RowWriter rows(db, "Samples", {"Name", "Easting", "Sampled", "ChemicalId", "TableIndexer"});
        qint64 key = 0;
        for (const QString& name : names) {
            rows.SetText(0, name);
            rows.SetDouble(1, 0.5 + double(key));
            rows.SetText(2, QStringLiteral("2003-06-30 00:00:00"));
            rows.SetInteger(3, key * 1000000000LL);
            rows.SetInteger(4, ++key);
            rows.Insert();
        }
        rows.SetText(0, QStringLiteral("left unset"));
        rows.SetInteger(4, 10);
        rows.Insert();  // the fields not set since the last row are Null
        EXPECT_EQ(rows.RowsWritten(), 5);
    }

    dao::RowReader rows(db, "SELECT Name, Easting, Sampled, ChemicalId FROM Samples WHERE TableIndexer >= ? ORDER BY "
                            "TableIndexer",
                        {Value(1)});
    ASSERT_EQ(rows.ColumnCount(), 4);
    auto recordset = db.OpenRecordset("SELECT Name, Easting, Sampled, ChemicalId FROM Samples ORDER BY TableIndexer",
                                      dao::RecordsetType::ForwardOnly);
    int row = 0;
    while (rows.Next()) {
        SCOPED_TRACE(row);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(rows.Value(column), recordset.Fields(column).Value()) << column;
        if (row < 4) {
            EXPECT_EQ(rows.StorageOf(0), dao::RowReader::Storage::Text);
            EXPECT_EQ(QString::fromUtf8(rows.Text(0).data(), qsizetype(rows.Text(0).size())), names[row]);
            EXPECT_EQ(rows.Double(1), 0.5 + row);
            EXPECT_EQ(rows.Text(2), "2003-06-30 00:00:00");
            EXPECT_EQ(rows.Integer(3), row * 1000000000LL);
        } else {
            EXPECT_TRUE(rows.IsNull(1));
            EXPECT_TRUE(rows.IsNull(3));
            EXPECT_EQ(rows.StorageOf(3), dao::RowReader::Storage::Null);
        }
        recordset.MoveNext();
        ++row;
    }
    EXPECT_EQ(row, 5);
    EXPECT_FALSE(rows.Next());
}

TEST_F(RowReaderWriterTest, RefusalsAreRaisedAndLoseNoRowsWritten)
{
    dao::RowWriter rows(db, "Samples", {"Name", "TableIndexer"});
    rows.SetText(0, QStringLiteral("first"));
    rows.SetInteger(1, 1);
    rows.Insert();
    rows.SetText(0, QStringLiteral("same key"));
    rows.SetInteger(1, 1);
    EXPECT_DAO_ERROR(rows.Insert(), dao::err::DuplicateKey);
    EXPECT_DAO_ERROR(rows.SetText(2, QStringLiteral("no such field")), dao::err::InvalidArgument);
    rows.SetInteger(1, 2);
    rows.Insert();  // the refused row's name is not carried over
    EXPECT_EQ(column("SELECT Name FROM Samples ORDER BY TableIndexer"), (std::vector<Value>{"first", Value()}));

    EXPECT_DAO_ERROR(dao::RowWriter(db, "No Such Table", {"Name"}), dao::err::NoSuchTable);
    // As Execute refuses the same row.
    EXPECT_DAO_ERROR(db.Execute("INSERT INTO Samples ([No Such Field]) VALUES (1)"), dao::err::EngineError);
    EXPECT_DAO_ERROR(dao::RowWriter(db, "Samples", {"No Such Field"}), dao::err::EngineError);
    EXPECT_DAO_ERROR(dao::RowReader(db, "DELETE FROM Samples"), dao::err::InvalidArgument);
    EXPECT_DAO_ERROR(dao::RowReader(db, "SELECT Name FROM Samples WHERE TableIndexer = ?"), dao::err::InvalidArgument);
    dao::RowReader reader(db, "SELECT Name FROM Samples");
    EXPECT_DAO_ERROR(reader.Value(1), dao::err::ItemNotFound);
}

}  // namespace

namespace {

// Rows given as a table of values; one row may raise instead.
class ListedRows final : public dao::RowSource {
public:
    explicit ListedRows(std::vector<std::vector<dao::Value>> rows, int failingRow = -1)
        : rows_(std::move(rows)), failingRow_(failingRow)
    {
    }
    bool Next() override
    {
        if (++row_ == failingRow_)
            throw dao::DaoError(dao::err::InvalidArgument, QStringLiteral("row %1 cannot be made").arg(row_));
        return row_ < int(rows_.size());
    }
    void Value(int column, dao::ColumnValue& value) override
    {
        const dao::Value& v = rows_[std::size_t(row_)][std::size_t(column)];
        if (v.isNull())
            value.SetNull();
        else if (v.type() == dao::ValueType::Double)
            value.SetDouble(v.toDouble());
        else if (v.type() == dao::ValueType::Text) {
            // Each column's text stays put until the source moves on.
            texts_.resize(std::max(texts_.size(), std::size_t(column) + 1));
            texts_[std::size_t(column)] = v.toString().toUtf8();
            value.SetUtf8(texts_[std::size_t(column)]);
        } else
            value.SetInteger(v.toLong());
    }

private:
    std::vector<std::vector<dao::Value>> rows_;
    int failingRow_;
    int row_ = -1;
    std::vector<QByteArray> texts_;
};

// Appended rows read back as the writer would have stored them; what the source raises
// reaches the caller as raised and leaves none of the statement's rows; the next append
// works as the first.
// A bounded scope over a working copy's settings (a large cache, temporary tables in memory),
// outside and inside a transaction: the rows of a sort are the same in it, and the settings are
// the database's own again after it.
TEST_F(RowReaderWriterTest, ABoundedScopeSortsAlikeAndGivesTheSettingsBack)
{
    for (int k = 0; k < 500; ++k)
        db.Execute("INSERT INTO Samples (Name, Easting, ChemicalId) VALUES (?, ?, ?)",
                   {Value(QString("S%1").arg(k % 37)), Value(double((k * 7919) % 211) / 4), Value(qint32(k % 3))});
    db.SetSynchronousWrites(false);
    const QString sorted = "SELECT DISTINCT Easting, Name FROM Samples WHERE ChemicalId <> ? ORDER BY Easting, Name";
    auto rows = [&] {
        std::vector<std::pair<double, QString>> read;
        dao::RowReader r(db, sorted, {Value(qint32(1))});
        while (r.Next())
            read.emplace_back(r.Double(0), QString::fromUtf8(r.Text(1)));
        return read;
    };
    auto setting = [&](const char* pragma) {
        dao::RowReader r(db, QString("SELECT * FROM pragma_%1").arg(pragma));
        return r.Next() ? r.Integer(0) : -1;
    };
    const auto expected = rows();
    ASSERT_GT(expected.size(), 100u);
    for (const bool inTransaction : {false, true}) {
        dao::Transaction t(db);
        if (!inTransaction)
            t.Commit();
        {
            const dao::BoundedMemoryScope bounded(db);
            EXPECT_EQ(setting("cache_size"), -16384);
            EXPECT_EQ(setting("temp_store"), inTransaction ? 2 : 1);
            EXPECT_EQ(rows(), expected) << inTransaction;
        }
        EXPECT_EQ(setting("cache_size"), -262144) << inTransaction;
        EXPECT_EQ(setting("temp_store"), 2) << inTransaction;
    }
}

TEST_F(RowReaderWriterTest, AppendedRowsAreStoredAsGivenOrNotAtAll)
{
    const QStringList fields{"Name", "Easting", "Sampled", "ChemicalId", "TableIndexer"};
    const QString umlaut = QString::fromUtf8("Blei \xc3\xbc");
    ListedRows rows({{Value(QString("")), Value(0.5), Value(QString("2003-06-30 00:00:00")), Value(7), Value(1)},
                     {Value(umlaut), Value(), Value(), Value(), Value(2)},
                     {Value(QString("Zinc")), Value(-1e300), Value(QString("2004-01-01 00:00:00")), Value(3000000000LL), Value(3)}});
    EXPECT_EQ(dao::AppendRows(db, "Samples", fields, rows), 3);

    dao::RowReader read(db, "SELECT Name, Easting, Sampled, ChemicalId, TableIndexer FROM Samples ORDER BY TableIndexer");
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(read.StorageOf(0), dao::RowReader::Storage::Text);
    EXPECT_EQ(read.Text(0).size(), 0u);
    EXPECT_EQ(read.Double(1), 0.5);
    EXPECT_EQ(read.Value(2), db.OpenRecordset("SELECT Sampled FROM Samples WHERE TableIndexer = 1").Fields(0).Value());
    EXPECT_EQ(read.Integer(3), 7);
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(QString::fromUtf8(read.Text(0).data(), qsizetype(read.Text(0).size())), umlaut);
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(read.StorageOf(column), dao::RowReader::Storage::Null) << column;
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(read.Double(1), -1e300);
    EXPECT_EQ(read.Integer(3), 3000000000LL);
    EXPECT_FALSE(read.Next());

    ListedRows failing({{Value(QString("a")), Value(1.0), Value(), Value(1), Value(10)},
                        {Value(QString("b")), Value(2.0), Value(), Value(1), Value(11)}},
                       1);
    try {
        dao::AppendRows(db, "Samples", fields, failing);
        FAIL() << "the source's failure did not reach the caller";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::err::InvalidArgument);
        EXPECT_EQ(e.description(), QStringLiteral("row 1 cannot be made"));
    }
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM Samples").Fields(0).Value().toLong(), 3);

    ListedRows none({});
    EXPECT_EQ(dao::AppendRows(db, "Samples", fields, none), 0);
    ListedRows more({{Value(QString("c")), Value(4.0), Value(), Value(2), Value(12)}});
    EXPECT_EQ(dao::AppendRows(db, "Samples", fields, more), 1);
    EXPECT_THROW(dao::AppendRows(db, "No Such Table", fields, more), dao::DaoError);
}

}  // namespace
