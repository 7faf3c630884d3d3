#include "app/workspace/import/CsvReader.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct Read {
    std::vector<QStringList> records;
    std::vector<qint64> lines;
    CsvReader::Status last;
};

Read readAll(const QString& text)
{
    CsvReader reader;
    reader.OpenText(text);
    Read r;
    QStringList fields;
    while ((r.last = reader.ReadRecord(fields)) == CsvReader::Status::Record) {
        r.records.push_back(fields);
        r.lines.push_back(reader.RecordLine());
    }
    if (r.last == CsvReader::Status::UnterminatedQuote)
        r.lines.push_back(reader.RecordLine());
    return r;
}

TEST(ImportCsvReader, QuotingAndLineEnds)
{
    struct Case {
        const char* text;
        std::vector<QStringList> records;
    };
    const Case cases[] = {
        {"a,\"b,c\",d\n", {{"a", "b,c", "d"}}},
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\r1,2", {{"a", "b"}, {"1", "2"}}},
        {"  a , b  ,\t\"c\" \n", {{"a", "b", "c"}}},
        {"x,\"say \"\"hi\"\"\",y\n", {{"x", "say \"hi\"", "y"}}},
        {"a,,\n", {{"a", "", ""}}},
        {"a\n\n   \n b\n", {{"a"}, {"b"}}},
        {"\"two\nlines\",z\n", {{"two\nlines", "z"}}},
    };
    for (const Case& c : cases) {
        const Read r = readAll(QString::fromUtf8(c.text));
        EXPECT_EQ(r.last, CsvReader::Status::End) << c.text;
        EXPECT_EQ(r.records, c.records) << c.text;
    }
}

TEST(ImportCsvReader, RecordLinesCountPhysicalLines)
{
    const Read r = readAll(QStringLiteral("h1,h2\n\n\"a\nb\",1\nc,2\n"));
    ASSERT_EQ(r.records.size(), 3u);
    EXPECT_EQ(r.lines, (std::vector<qint64>{1, 3, 5}));
}

TEST(ImportCsvReader, UnterminatedQuoteNamesItsLine)
{
    const Read r = readAll(QStringLiteral("a,b\n1,2\n3,\"open\n4,5\n"));
    EXPECT_EQ(r.last, CsvReader::Status::UnterminatedQuote);
    EXPECT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.lines.back(), 3);
}

TEST(ImportCsvReader, ReadsUtf8AndFallsBackToLatin1)
{
    testsupport::TempFolder folder;
    const QString utf8 = folder.write(QStringLiteral("u.csv"), QByteArray("\xEF\xBB\xBFName\nS\xC3\xA9l\xC3\xA9nium\n"));
    const QString latin1 = folder.write(QStringLiteral("l.csv"), QByteArray("Name\nS\xE9l\xE9nium\n"));
    for (const QString& path : {utf8, latin1}) {
        CsvReader reader;
        ASSERT_TRUE(reader.Open(path));
        QStringList fields;
        ASSERT_EQ(reader.ReadRecord(fields), CsvReader::Status::Record);
        EXPECT_EQ(fields, QStringList{QStringLiteral("Name")});
        ASSERT_EQ(reader.ReadRecord(fields), CsvReader::Status::Record);
        EXPECT_EQ(fields, QStringList{QString::fromUtf8("S\xC3\xA9l\xC3\xA9nium")}) << path.toStdString();
    }
    CsvReader missing;
    EXPECT_FALSE(missing.Open(folder.file(QStringLiteral("none.csv"))));
    EXPECT_FALSE(missing.ErrorText().isEmpty());
}

}  // namespace

// A file is decoded a piece at a time: records, quoted line breaks, CR LF pairs and
// multi-byte characters that straddle a piece edge must read exactly as the same text held
// in memory. The shifts move the awkward record across the edge byte by byte.
TEST(ImportCsvReaderFile, RecordsAcrossPieceEdgesReadAsInMemory)
{
    testsupport::TempFolder folder;
    const int pieceBytes = 256 * 1024;
    for (int shift = 0; shift < 12; ++shift) {
        QByteArray content = "name,note,value\r\n";
        for (int i = 0; content.size() < pieceBytes - 24 + shift; ++i)
            content += "row" + QByteArray::number(i) + ",plain," + QByteArray::number(i) + "\r\n";
        content += "edge,\"caf\xc3\xa9\r\n\xc3\xbc\xe2\x82\xac \"\"q\"\"\",7\r\n";
        content += "after,\xc3\xa9t\xc3\xa9,8\r\nlast,x,9";
        const QString path = folder.write(QStringLiteral("edge%1.csv").arg(shift), content);

        CsvReader file;
        ASSERT_TRUE(file.Open(path)) << file.ErrorText().toStdString();
        const Read expected = readAll(QString::fromUtf8(content));
        QStringList fields;
        std::size_t k = 0;
        CsvReader::Status status;
        while ((status = file.ReadRecord(fields)) == CsvReader::Status::Record) {
            ASSERT_LT(k, expected.records.size()) << "shift " << shift;
            EXPECT_EQ(fields, expected.records[k]) << "shift " << shift << " record " << k;
            EXPECT_EQ(file.RecordLine(), expected.lines[k]) << "shift " << shift << " record " << k;
            ++k;
        }
        EXPECT_EQ(status, CsvReader::Status::End);
        EXPECT_EQ(k, expected.records.size()) << "shift " << shift;
        EXPECT_EQ(expected.records.back(), (QStringList{"last", "x", "9"}));
    }
}
