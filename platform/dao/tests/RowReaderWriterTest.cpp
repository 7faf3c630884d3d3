#include "DaoFixture.h"

#include "platform/dao/RowReader.h"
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
