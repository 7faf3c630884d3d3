#include "app/workspace/import/CsvReader.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <utility>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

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

// A UTF-8 file is read straight from its bytes: each record, its line, a quoted empty value
// (null) and the end read as the same text held in memory, as text and as UTF-8.
TEST(ImportCsvReader, Utf8FilesReadAsTheTextInMemory)
{
    testsupport::TempFolder folder;
    const QByteArray texts[] = {
        "a,\"b,c\",d\n",
        "\xEF\xBB\xBF  a , b  ,\t\"c\" \r\n\r\n\"\",x\r",
        "x,\"say \"\"hi\"\"\" tail ,y\n\"two\r\nlines\",z",
        "h\n\"caf\xC3\xA9\n\xF0\x9F\x98\x80\",\xE2\x82\xAC ,,\n   \n b\n",
        "a,b\n1,2\n3,\"open\n4,5\n",
    };
    int n = 0;
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        CsvReader memory;
        memory.OpenText(QString::fromUtf8(text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text));
        CsvReader asText;
        CsvReader asBytes;
        const QString path = folder.write(QStringLiteral("direct%1.csv").arg(++n), text);
        ASSERT_TRUE(asText.Open(path));
        ASSERT_TRUE(asBytes.Open(path));
        QStringList expected;
        QStringList fields;
        std::vector<QByteArrayView> bytes;
        for (;;) {
            const CsvReader::Status status = memory.ReadRecord(expected);
            ASSERT_EQ(asText.ReadRecord(fields), status);
            ASSERT_EQ(asBytes.ReadRecord(bytes), status);
            EXPECT_EQ(asText.RecordLine(), memory.RecordLine());
            EXPECT_EQ(asBytes.RecordLine(), memory.RecordLine());
            ASSERT_EQ(fields.size(), expected.size());
            ASSERT_EQ(qsizetype(bytes.size()), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(fields.at(i), expected.at(i));
                EXPECT_EQ(fields.at(i).isNull(), expected.at(i).isNull()) << i;
                EXPECT_EQ(QString::fromUtf8(bytes[std::size_t(i)]), expected.at(i));
            }
            if (status != CsvReader::Status::Record)
                break;
        }
        EXPECT_EQ(asText.Position(), memory.Position());
    }
}

// Every byte of a literal, NUL bytes included.
template <std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

// The share read reaches the whole at the end, whatever the characters take in bytes.
TEST(ImportCsvReader, LengthIsTheTextsLengthInCharacters)
{
    testsupport::TempFolder folder;
    const QByteArray texts[] = {
        "a,b\n1,2\n",
        "\xEF\xBB\xBF\xEF\xBB\xBFName\nS\xC3\xA9l\xE2\x82\xAC,\xF0\x9F\x98\x80\n",
        "Name\nS\xE9l\xE9nium\n",
        // Long runs of ASCII with characters of two to four bytes among them, at every offset.
        "Name,Medium\nLead in soil,\xC3\xA9t\xC3\xA9\nZinc,\xF0\x9F\x98\x80\xE2\x82\xAC plain text again\n"
        "x,\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80" "abcdefgh\xC3\xA9\n",
    };
    int n = 0;
    for (const QByteArray& text : texts) {
        CsvReader reader;
        ASSERT_TRUE(reader.Open(folder.write(QStringLiteral("len%1.csv").arg(++n), text)));
        QStringList fields;
        while (reader.ReadRecord(fields) == CsvReader::Status::Record) {
        }
        EXPECT_EQ(reader.Position(), reader.Length()) << text.toStdString();
    }
    // Only the mark the file begins with is not part of its text: a second is the first
    // value's own character.
    CsvReader marked;
    ASSERT_TRUE(marked.Open(folder.file(QStringLiteral("len2.csv"))));
    EXPECT_EQ(marked.Length(), QStringLiteral("\uFEFFName\nS\u00e9l\u20ac,").size() + 2 + 1);
}

TEST(ImportCsvReader, OnlyTextFilesOpen)
{
    testsupport::TempFolder folder;
    struct Case {
        const char* label;
        QByteArray bytes;
        bool opens;
    };
    const Case cases[] = {
        {"program", bytesOf("\x7F" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00>\x00Name,X\n"), false},
        {"UTF-16 text", bytesOf("\xFF\xFEN\x00" "a\x00,\x00X\x00\n\x00"), false},
        {"NUL in UTF-8 text", bytesOf("Name,X\nA\x00,1\n"), false},
        {"not UTF-8, control bytes", bytesOf("Name,X\n\xFF\x01\x02\x03,1\n"), false},
        {"UTF-8", bytesOf("Name,X\nS\xC3\xA9l\xC3\xA9nium,1\n"), true},
        {"Latin-1", bytesOf("Name,X\nS\xE9l\xE9nium,1\n"), true},
        {"Windows quotes, tab, form feed, end mark", bytesOf("Name,X\n\x93" "A\x94\t,1\f\n\x1A"), true},
        {"empty", QByteArray(), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = folder.write(QStringLiteral("source%1.dat").arg(++n), c.bytes);
        CsvReader reader;
        EXPECT_EQ(reader.Open(path), c.opens);
        EXPECT_EQ(reader.NotText(), !c.opens);
        if (!c.opens) {
            EXPECT_TRUE(reader.ErrorText().contains(QDir::toNativeSeparators(path))) << reader.ErrorText().toStdString();
            EXPECT_TRUE(reader.ErrorText().contains(QStringLiteral("is not a text file")));
        }
    }
}

}  // namespace

// Records far longer than a piece are read once each: a record up to the bound reads as
// written, one beyond it is refused with the line it begins on, and neither an unclosed
// quotation mark nor a file without line ends turns all of a file of megabytes into one
// record.
TEST(ImportCsvReaderFile, LongRecordsAreReadOnceAndBounded)
{
    testsupport::TempFolder folder;
    const qint64 bound = CsvReader::MaximumRecordLength;
    QByteArray rows;
    for (int i = 0; rows.size() < 3'000'000; ++i)
        rows += "row" + QByteArray::number(i) + ",1,2\n";

    // Just inside the bound: a quoted value with line ends and doubled marks across many
    // pieces, after a run of blanks longer than a piece.
    QByteArray value;
    while (value.size() < bound - 1000)
        value += "abc \"\"q\"\" \r\n";
    const QString fits = folder.write(QStringLiteral("fits.csv"), "h1,h2\n" + QByteArray(600'000, ' ') + "x,\"" + value + "\"\n" + rows);
    {
        CsvReader reader;
        ASSERT_TRUE(reader.Open(fits));
        QStringList fields;
        ASSERT_EQ(reader.ReadRecord(fields), CsvReader::Status::Record);
        ASSERT_EQ(reader.ReadRecord(fields), CsvReader::Status::Record);
        EXPECT_EQ(reader.RecordLine(), 2);
        ASSERT_EQ(fields.size(), 2);
        QString expected = QString::fromLatin1(value);
        expected.replace(QStringLiteral("\"\""), QStringLiteral("\"")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_TRUE(fields.at(1) == expected);
        const qint64 valueLines = value.count('\n');
        ASSERT_EQ(reader.ReadRecord(fields), CsvReader::Status::Record);
        EXPECT_EQ(fields, (QStringList{"row0", "1", "2"}));
        EXPECT_EQ(reader.RecordLine(), 3 + valueLines);
        qint64 count = 1;
        CsvReader::Status status;
        while ((status = reader.ReadRecord(fields)) == CsvReader::Status::Record)
            ++count;
        EXPECT_EQ(status, CsvReader::Status::End);
        EXPECT_EQ(count, rows.count('\n'));
    }

    struct Case {
        const char* label;
        QByteArray text;
        qint64 line;
        bool insideQuotes;
    };
    const Case cases[] = {
        {"an unclosed quotation mark", "a,b\n1,2\n3,\"open\n" + rows, 3, true},
        {"no line ends", "a,b\n" + QByteArray(3'000'000, 'x'), 2, false},
        {"a header without line ends", QByteArray(3'000'000, 'h'), 1, false},
        {"one row just past the bound", "a,b\n1,2\n" + QByteArray(bound + 10, 'y') + ",3\n4,5\n", 3, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CsvReader reader;
        ASSERT_TRUE(reader.Open(folder.write(QStringLiteral("long%1.csv").arg(++n), c.text)));
        QStringList fields;
        CsvReader::Status status;
        while ((status = reader.ReadRecord(fields)) == CsvReader::Status::Record) {
        }
        EXPECT_EQ(status, CsvReader::Status::RecordTooLong);
        EXPECT_EQ(reader.RecordLine(), c.line);
        EXPECT_EQ(reader.StoppedInsideQuotes(), c.insideQuotes);
    }

    // Held in memory, the same bound holds.
    CsvReader memory;
    memory.OpenText(QStringLiteral("a\n") + QString(bound + 10, u'z') + QStringLiteral("\n"));
    QStringList fields;
    EXPECT_EQ(memory.ReadRecord(fields), CsvReader::Status::Record);
    EXPECT_EQ(memory.ReadRecord(fields), CsvReader::Status::RecordTooLong);
    EXPECT_EQ(memory.RecordLine(), 2);
}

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

namespace {

// One file opened twice, to be read as text and as UTF-8.
struct OpenedTwice {
    explicit OpenedTwice(const QString& path) : opened(asText.Open(path) && asBytes.Open(path)) {}

    CsvReader asText;
    CsvReader asBytes;
    bool opened;
    QStringList fields;
    std::vector<QByteArrayView> bytes;
};

}  // namespace

// The byte-order mark that begins a file is not part of its text; a U+FEFF anywhere after
// it is a character of its value, read the same whether the record is read straight from
// the bytes or decoded (a Latin-1 file, or a record too long to read from the bytes), as
// text or as UTF-8.
TEST(ImportCsvReaderFile, OnlyTheMarkThatBeginsTheFileIsDropped)
{
    testsupport::TempFolder folder;
    const QByteArray mark = "\xEF\xBB\xBF";
    const QString feff(QChar(0xFEFF));
    const QByteArray longValue(300'000, 'z');
    const QString longText = QString::fromLatin1(longValue);
    struct Case {
        const char* label;
        QByteArray bytes;
        std::vector<QStringList> records;
    };
    const Case cases[] = {
        {"the file's mark", mark + "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"a later value", "a,b\n1," + mark + "2\n", {{"a", "b"}, {"1", feff + "2"}}},
        {"a later record", "a,b\n" + mark + "1,2\n", {{"a", "b"}, {feff + "1", "2"}}},
        {"values beyond ASCII", "a,b\n" + mark + "\xC3\xA9," + mark + "x\n", {{"a", "b"}, {feff + u'\u00e9', feff + "x"}}},
        {"a quoted value", mark + "a,b\n\"" + mark + "q\",2\n", {{"a", "b"}, {feff + "q", "2"}}},
        {"a second mark after the file's", mark + mark + "a,b\n1,2\n", {{feff + "a", "b"}, {"1", "2"}}},
        {"a record read decoded", mark + "a,b\n" + mark + longValue + ",1\n", {{"a", "b"}, {feff + longText, "1"}}},
        {"after a record read decoded", "a,b\n" + longValue + ",1\n" + mark + "1," + mark + "2\n",
         {{"a", "b"}, {longText, "1"}, {feff + "1", feff + "2"}}},
        {"a Latin-1 file", mark + "a,b\n\xE9,1\n", {{"a", "b"}, {QString(u'\u00e9'), "1"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenedTwice r(folder.write(QStringLiteral("mark%1.csv").arg(++n), c.bytes));
        ASSERT_TRUE(r.opened);
        for (const QStringList& expected : c.records) {
            ASSERT_EQ(r.asText.ReadRecord(r.fields), CsvReader::Status::Record);
            EXPECT_EQ(r.fields, expected);
            ASSERT_EQ(r.asBytes.ReadRecord(r.bytes), CsvReader::Status::Record);
            ASSERT_EQ(qsizetype(r.bytes.size()), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i)
                EXPECT_EQ(r.bytes[std::size_t(i)], expected.at(i).toUtf8()) << i;
        }
        EXPECT_EQ(r.asText.ReadRecord(r.fields), CsvReader::Status::End);
        EXPECT_EQ(r.asBytes.ReadRecord(r.bytes), CsvReader::Status::End);
    }
}

// A file another program cuts, extends or writes over while it is read ends the reading
// with a message naming it, never with a fault or with values the file does not hold:
// bytes written over must pass the checks the whole file passed when it opened. A file
// whose bytes stay as they were is read whole, whatever else about it moved meanwhile (as
// indexers, sync clients, virus scanners and backups move it).
TEST(ImportCsvReaderFile, OnlyAChangeOfItsBytesEndsTheReading)
{
    testsupport::TempFolder folder;
    QByteArray rows = "Name,Value\n";
    for (int i = 0; rows.size() < 2'000'000; ++i)
        rows += "row " + QByteArray::number(i) + "," + QByteArray::number(i) + "\n";
    const qint64 far = 1'500'000;  // well past what a reader holds after its first record
    const auto statOf = [](const QString& path) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        return st;
    };
    const auto name = [](const QString& path) { return QFile::encodeName(path); };
    // The same rows with other names.
    const auto otherRows = [](const QString& path) {
        QByteArray bytes = testsupport::FileBytes(path);
        bytes.replace("row ", "ROW ");
        return bytes;
    };
    const auto putTimesBack = [&](const QString& path, const struct stat& before) {
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, name(path).constData(), times, 0), 0);
    };
    // Text of the same length written over, and the file's times put back as they were.
    const auto rewriteKeepingTimes = [&](const QString& path) {
        const struct stat before = statOf(path);
        const QByteArray other = otherRows(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(other), other.size());
        file.close();
        putTimesBack(path, before);
    };
    const auto writeOver = [far](const QString& path, char byte) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(far));
        ASSERT_EQ(file.write(&byte, 1), 1);
    };
    const auto setMode = [&](const QString& path) {
        ASSERT_EQ(::chmod(name(path).constData(), statOf(path).st_mode & 07777), 0);
    };
    QString noAttributes;  // why the file system took no extended attribute
    const char* const latin1 = "Nom\xE9,";
    const char* const rewritten = "the file changed while it was read: another program cut, extended or rewrote it";
    const char* const moved = "the file was moved or renamed while it was read";
    struct Case {
        const char* label;
        const char* lead;  // what the file begins with before its header
        bool readWhole;
        std::function<void(const QString&)> change;
        const char* cause = nullptr;  // what the message gives for a reading ended; rewritten when none
    };
    const Case cases[] = {
        {"cut short", "", false, [](const QString& path) { ASSERT_TRUE(QFile::resize(path, 100'000)); }},
        {"Latin-1, cut short", latin1, false, [](const QString& path) { ASSERT_TRUE(QFile::resize(path, 1'000'000)); }},
        {"a NUL written over", "", false, [&](const QString& path) { writeOver(path, '\0'); }},
        {"a byte that is not UTF-8 written over", "", false, [&](const QString& path) { writeOver(path, '\xFF'); }},
        {"Latin-1, a control byte written over", latin1, false, [&](const QString& path) { writeOver(path, '\x01'); }},
        {"extended", "", false, [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("more,1\n");
         }},
        {"rewritten in place, its times put back", "", false, rewriteKeepingTimes},
        {"Latin-1, rewritten in place, its times put back", latin1, false, rewriteKeepingTimes},
        // Another file of the same length and times saved in its place, as many editors save.
        {"replaced by another of the same length and times", "", false, [&](const QString& path) {
             const struct stat before = statOf(path);
             const QString beside = path + ".new";
             QFile file(beside);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             const QByteArray other = otherRows(path);
             ASSERT_EQ(file.write(other), other.size());
             file.close();
             putTimesBack(beside, before);
             ASSERT_EQ(std::rename(name(beside).constData(), name(path).constData()), 0);
         }},
        {"with a byte-order mark, the mark written over", "\xEF\xBB\xBF", false, [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_EQ(file.write("Nam"), 3);
         }},
        {"a hard link made to it", "", true, [&](const QString& path) {
             ASSERT_EQ(::link(name(path).constData(), name(path + ".link").constData()), 0);
         }},
        {"its mode set as it was", "", true, setMode},
        {"Latin-1, its mode set as it was", latin1, true, setMode},
        {"with a byte-order mark, its mode set as it was", "\xEF\xBB\xBF", true, setMode},
        {"an extended attribute set", "", true, [&](const QString& path) {
             if (::setxattr(name(path).constData(), "user.plexa.scanned", "1", 1, 0) != 0)
                 noAttributes = QString::fromLocal8Bit(std::strerror(errno));
         }},
        {"its access time put back", "", true, [&](const QString& path) {
             const struct timespec times[2] = {statOf(path).st_atim, {0, UTIME_OMIT}};
             ASSERT_EQ(::utimensat(AT_FDCWD, name(path).constData(), times, 0), 0);
         }},
        {"renamed away and back", "", true, [&](const QString& path) {
             ASSERT_EQ(std::rename(name(path).constData(), name(path + ".away").constData()), 0);
             ASSERT_EQ(std::rename(name(path + ".away").constData(), name(path).constData()), 0);
         }},
        {"renamed away", "", false, [&](const QString& path) {
             ASSERT_EQ(std::rename(name(path).constData(), name(path + ".away").constData()), 0);
         }, moved},
        {"Latin-1, moved to another folder", latin1, false, [&](const QString& path) {
             ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("elsewhere")));
             ASSERT_EQ(std::rename(name(path).constData(),
                                   name(folder.path() + QStringLiteral("/elsewhere/") + QFileInfo(path).fileName()).constData()),
                       0);
         }, moved},
        // Moved away and its bytes then changed: the change is what the message gives.
        {"renamed away, then cut short", "", false, [&](const QString& path) {
             ASSERT_EQ(std::rename(name(path).constData(), name(path + ".away").constData()), 0);
             ASSERT_TRUE(QFile::resize(path + ".away", 100'000));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray content = c.lead + rows;
        const QString path = folder.write(QStringLiteral("changed%1.csv").arg(++n), content);
        OpenedTwice r(path);
        ASSERT_TRUE(r.opened);
        ASSERT_EQ(r.asText.ReadRecord(r.fields), CsvReader::Status::Record);
        ASSERT_EQ(r.asBytes.ReadRecord(r.bytes), CsvReader::Status::Record);
        // The time of the file's last status change is taken from a clock that may tick only
        // every few milliseconds: the change waits past the tick in which the file was written.
        const auto statusChanged = [&] {
            const struct stat st = statOf(path);
            return std::pair(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
        };
        const auto before = statusChanged();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        c.change(path);
        if (!noAttributes.isEmpty() && c.readWhole)
            continue;
        if (QFileInfo::exists(path))
            ASSERT_NE(statusChanged(), before) << "the change must be one the file's times show";
        const CsvReader::Status expected = c.readWhole ? CsvReader::Status::End : CsvReader::Status::Failed;
        qint64 records = 1;
        CsvReader::Status status;
        while ((status = r.asText.ReadRecord(r.fields)) == CsvReader::Status::Record)
            ++records;
        EXPECT_EQ(status, expected);
        if (c.readWhole) {
            EXPECT_EQ(records, content.count('\n'));
        }
        records = 1;
        QByteArray last;
        while ((status = r.asBytes.ReadRecord(r.bytes)) == CsvReader::Status::Record) {
            ++records;
            last = r.bytes.front().toByteArray();
        }
        EXPECT_EQ(status, expected);
        if (c.readWhole) {
            EXPECT_EQ(records, content.count('\n'));
            EXPECT_EQ(last, content.mid(content.lastIndexOf("\nrow ") + 1).split(',').front());
        }
        for (const CsvReader* reader : {&r.asText, &r.asBytes}) {
            EXPECT_EQ(reader->ReadFailed(), !c.readWhole) << reader->ErrorText().toStdString();
            if (c.readWhole)
                continue;
            EXPECT_TRUE(reader->ErrorText().contains(QDir::toNativeSeparators(path))) << reader->ErrorText().toStdString();
            EXPECT_TRUE(reader->ErrorText().contains(QString::fromLatin1(c.cause ? c.cause : rewritten)))
                << reader->ErrorText().toStdString();
        }
        // Reading stays where it stopped.
        EXPECT_EQ(r.asText.ReadRecord(r.fields), expected);
    }
    if (!noAttributes.isEmpty())
        GTEST_SKIP() << "every other case passed; the file system took no extended attribute (" << noAttributes.toStdString() << ")";
}
