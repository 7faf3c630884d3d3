#include "app/reports/ReportSourceText.h"

#include "platform/testsupport/TempFolder.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

void WritePage(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What the source box saved of a file and an edit before it held the lines in paragraphs of many:
// the file as its plain text, the edit typed at its end, every paragraph end and line separator
// an LF, every LF a CR LF where the file held one, in the report's encoding.
QByteArray SavedBefore(const QByteArray& file, const QString& typed)
{
    QTextDocument box;
    box.setPlainText(QString::fromLatin1(file));
    QTextCursor end(&box);
    end.movePosition(QTextCursor::End);
    end.insertText(typed);
    QString text = box.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (file.contains("\r\n"))
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QByteArray bytes;
    for (const QChar c : text)
        bytes += c.unicode() <= 0xFF ? QByteArray(1, char(c.unicode())) : "&#" + QByteArray::number(c.unicode()) + ";";
    return bytes;
}

QByteArray SavedNow(const reports::SourceText& source)
{
    QByteArray bytes;
    EXPECT_TRUE(reports::ReportTextBytes(source.document->toRawText(), source.crlf, [&](const QByteArray& piece) {
        bytes += piece;
        return true;
    }, 1000));
    return bytes;
}

QByteArray CellLines(int count, const char* end)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "<td>" + QByteArray::number(i) + "</td>" + end;
    return bytes;
}

// An edit is saved with the bytes the box saved before, whatever the file's line ends, however
// its text falls into the pieces it is read in.
TEST(ReportSourceText, AnEditIsSavedAsTheBoxSavedItBefore)
{
    testsupport::TempFolder folder;
    const QByteArray piece((1 << 20) - 1, 'x');
    struct Case {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        {"CR LF", "<html>\r\n<p>Bl\xe9\xa0" "5&nbsp</p>\r\n"},
        {"LF", "<html>\n<p>one</p>\n<p>two</p>"},
        {"CR alone", "<p>a</p>\r<p>b</p>"},
        {"mixed", "<p>a</p>\r<p>b</p>\r\n<p>c</p>\n\n"},
        {"many lines", CellLines(1000, "\r\n")},
        {"CR LF across a piece", piece + "\r\n<p>after</p>\r\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file("page.html");
        WritePage(path, c.file);
        reports::SourceText source;
        ASSERT_TRUE(reports::ReadSourceText(path, {}, source));
        // The box shows the lines it showed before.
        QTextDocument before;
        before.setPlainText(QString::fromLatin1(c.file));
        EXPECT_EQ(source.document->toPlainText(), before.toPlainText());
        QTextCursor end(source.document.get());
        end.movePosition(QTextCursor::End);
        end.insertText(QString::fromUtf8("<!-- \u03a9 -->\n<p>"));
        EXPECT_EQ(SavedNow(source), SavedBefore(c.file, QString::fromUtf8("<!-- \u03a9 -->\n<p>")));
    }
}

// A page of many lines costs the box a paragraph for many of them, and the box knows how many
// lines each shows before laying it out, so that its scroll bar covers the whole source. The
// reading tells how far it has got.
TEST(ReportSourceText, ManyLinesGoIntoFewParagraphsThatKnowTheirLines)
{
    testsupport::TempFolder folder;
    const QString path = folder.file("page.html");
    const QByteArray file = CellLines(100'000, "\r\n");
    WritePage(path, file);
    std::vector<qint64> read;
    reports::SourceText source;
    ASSERT_TRUE(reports::ReadSourceText(path, {}, source, nullptr, [&](qint64 bytes) { read.push_back(bytes); }));
    EXPECT_TRUE(source.crlf);
    EXPECT_LT(source.document->blockCount(), 100'000 / 32);
    EXPECT_EQ(source.document->lineCount(), 100'001);
    EXPECT_TRUE(std::is_sorted(read.begin(), read.end()));
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back(), file.size());
    // The box's changes of width leave every paragraph unlaid: each keeps its count of lines.
    QPlainTextEdit box;
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setDocument(source.document.get());
    box.show();
    box.resize(300, 200);
    box.resize(500, 200);
    EXPECT_EQ(source.document->lineCount(), 100'001);
    EXPECT_GT(box.verticalScrollBar()->maximum(), 100'000 - 50);
    // So does an edit that joins or parts paragraphs.
    QTextCursor cursor(source.document.get());
    cursor.setPosition(10);
    cursor.setPosition(int(source.document->characterCount() / 2), QTextCursor::KeepAnchor);
    const int removed = int(cursor.selectedText().count(QChar::ParagraphSeparator)
                            + cursor.selectedText().count(QChar::LineSeparator));
    cursor.insertText("\n\n");
    EXPECT_EQ(source.document->lineCount(), 100'001 - removed + 2);
    box.setDocument(nullptr);

    reports::SourceText none;
    QString cause;
    EXPECT_FALSE(reports::ReadSourceText(folder.file("gone.html"), {}, none, &cause));
    EXPECT_FALSE(cause.isEmpty());
    EXPECT_EQ(none.document, nullptr);
}

} // namespace
