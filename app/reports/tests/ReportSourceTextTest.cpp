#include "app/reports/ReportSourceText.h"

#include "platform/testsupport/TempFolder.h"

#include <QApplication>
#include <QMimeData>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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

QByteArray SavedOf(const QTextDocument& document, bool crlf)
{
    QByteArray bytes;
    const std::vector<qsizetype> breaks = reports::PieceBreaks(document);
    EXPECT_TRUE(reports::ReportTextBytes(document.toRawText(), crlf, [&](const QByteArray& piece) {
        bytes += piece;
        return true;
    }, 1000, breaks));
    return bytes;
}

QByteArray SavedNow(const reports::SourceText& source) { return SavedOf(*source.document, source.crlf); }

// The box's text with its own paragraph ends left out and every line ending in LF.
QString TextOf(const QTextDocument& document)
{
    QString text = document.toRawText();
    const std::vector<qsizetype> breaks = reports::PieceBreaks(document);
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it)
        text.remove(*it, 1);
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

// Where two pages part, for a failure that can be read.
std::string FirstDifference(const QByteArray& got, const QByteArray& expected)
{
    qsizetype i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i])
        ++i;
    return "at byte " + std::to_string(i) + " of " + std::to_string(got.size()) + " and " +
           std::to_string(expected.size()) + ": \"" + got.mid(i, 20).toStdString() + "\" against \"" +
           expected.mid(i, 20).toStdString() + "\"";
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
        EXPECT_EQ(TextOf(*source.document), TextOf(before));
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

// A line of many pieces costs the box a paragraph of a piece for each, and whatever the user does
// at the paragraph ends the box made, the save writes the file with the user's edit and nothing
// else: a paragraph end typed there is a line end, one deleted there joins nothing that was not
// joined, and an undo brings the box's own back.
// The box with a clipboard of its own: the display's is shared with whatever else runs on it
// (other tests among them), which may take it between a cut and its paste. What goes through it
// is what the box's own copy and paste make of a selection and take back.
class BoxWithItsOwnClipboard : public reports::SourceBoxEdit {
public:
    void Cut()
    {
        held.reset(createMimeDataFromSelection());
        textCursor().removeSelectedText();
    }
    void Paste() { insertFromMimeData(held.get()); }
    void Paste(const QString& text)
    {
        held = std::make_unique<QMimeData>();
        held->setText(text);
        Paste();
    }

private:
    std::unique_ptr<QMimeData> held;
};

TEST(ReportSourceText, ALongLineIsShownInPiecesAndSavedWithExactlyTheUsersEdits)
{
    testsupport::TempFolder folder;
    const int piece = reports::kSourcePieceChars;
    QByteArray line = "<tr>";
    for (int i = 0; line.size() < 3 * piece + 100; ++i)
        line += "<td>" + QByteArray::number(i) + "</td>";
    const QByteArray head = "<html>\r\n<table>\r\n";
    const QByteArray file = head + line + "\r\n</table>\r\n";
    // The box parts the line where its first paragraph, which starts with the lines before it, is
    // full: the second piece starts here in the file.
    const qsizetype secondPiece = head.size() + piece - (head.size() - 4);
    const auto with = [&](qsizetype at, qsizetype removed, const QByteArray& typed) {
        return file.left(at) + typed + file.mid(at + removed);
    };

    struct Case {
        const char* name;
        std::function<void(BoxWithItsOwnClipboard& box, QTextBlock secondPiece)> edit;
        QByteArray saved;
    };
    const auto at = [](QPlainTextEdit& box, int position) {
        QTextCursor cursor(box.document());
        cursor.setPosition(position);
        box.setTextCursor(cursor);
    };
    const Case cases[] = {
        {"nothing typed", [](BoxWithItsOwnClipboard&, QTextBlock) {}, file},
        {"a character in the line",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             at(box, second.position() + 10);
             QTest::keyClicks(&box, "Q");
         },
         with(secondPiece + 10, 0, "Q")},
        {"Enter at the end of a piece",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             at(box, second.previous().position() + second.previous().length() - 1);
             QTest::keyClick(&box, Qt::Key_Return);
         },
         with(secondPiece, 0, "\r\n")},
        // The line above is the piece's first line shown, which the box made: what is typed there
        // goes on the line before, and Enter there ends that line.
        {"Enter at the start of a piece, then a line typed above it",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             at(box, second.position());
             QTest::keyClick(&box, Qt::Key_Return);
             QTest::keyClick(&box, Qt::Key_Left);
             QTest::keyClicks(&box, "Z");
             QTest::keyClick(&box, Qt::Key_Return);
         },
         with(secondPiece, 0, "Z\r\n\r\n")},
        {"Backspace at the start of a piece",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             at(box, second.position());
             QTest::keyClick(&box, Qt::Key_Backspace);
         },
         file},
        {"Backspace at the start of a piece, undone, then Enter there",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             const int start = second.position();
             at(box, start);
             QTest::keyClick(&box, Qt::Key_Backspace);
             box.undo();
             at(box, start);
             QTest::keyClick(&box, Qt::Key_Return);
         },
         with(secondPiece, 0, "\r\n")},
        {"a selection across pieces cut and pasted back",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             QTextCursor cursor(box.document());
             cursor.setPosition(second.position() - 5);
             cursor.setPosition(second.next().next().position() + 5, QTextCursor::KeepAnchor);
             box.setTextCursor(cursor);
             box.Cut();
             box.Paste();
         },
         file},
        {"a long line pasted",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             at(box, second.position() + 1);
             box.Paste(QString(3 * piece, QLatin1Char('y')) + "\r\nz");
         },
         with(secondPiece + 1, 0, QByteArray(3 * piece, 'y') + "\r\nz")},
        {"a selection across a piece's end replaced",
         [&](BoxWithItsOwnClipboard& box, QTextBlock second) {
             QTextCursor cursor(box.document());
             cursor.setPosition(second.position() - 5);
             cursor.setPosition(second.position() + 5, QTextCursor::KeepAnchor);
             box.setTextCursor(cursor);
             QTest::keyClicks(&box, "-");
         },
         with(secondPiece - 4, 9, "-")},
    };
    const QString path = folder.file("line.html");
    WritePage(path, file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports::SourceText source;
        ASSERT_TRUE(reports::ReadSourceText(path, {}, source));
        ASSERT_TRUE(source.crlf);
        for (QTextBlock block = source.document->firstBlock(); block.isValid(); block = block.next())
            EXPECT_LE(block.text().remove(QChar::LineSeparator).size(), piece);
        QTextBlock second = source.document->firstBlock();
        while (second.isValid() && !reports::FollowsPieceBreak(second))
            second = second.next();
        ASSERT_TRUE(second.isValid());
        EXPECT_EQ(TextOf(*source.document), QString::fromLatin1(file).replace("\r\n", "\n"));

        BoxWithItsOwnClipboard box;
        box.setDocument(source.document.get());
        c.edit(box, second);
        // What goes in at a piece's edge may make that piece up to twice as long, no longer.
        for (QTextBlock block = source.document->firstBlock(); block.isValid(); block = block.next())
            EXPECT_LE(block.text().remove(QChar::LineSeparator).size(), 2 * piece);
        const QByteArray saved = SavedNow(source);
        EXPECT_TRUE(saved == c.saved) << FirstDifference(saved, c.saved);
        box.setDocument(nullptr);
    }
}

} // namespace
