#include "platform/runtime/GridText.h"

#include "platform/runtime/tests/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(GridText, AnyLineBreakEndsARowAndAFinalOneAddsNoRow)
{
    struct Case {
        QString text;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\tb\rc\td", {{"a", "b"}, {"c", "d"}}},
        {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\nb\n", {{"a"}, {"b"}}},
        {"a\r\rb", {{"a"}, {""}, {"b"}}},
        {"\t", {{"", ""}}},
        // A quoted cell keeps its tabs, line breaks and doubled quotes.
        {"\"a\tb\"\t\"c\r\nd\"\n\"\"\"q\"\"\"\te", {{"a\tb", "c\r\nd"}, {"\"q\"", "e"}}},
        {"x\t\"2 \"\"in\"\"\"\r\n", {{"x", "2 \"in\""}}},
        // A quote that no closing quote ends, or one inside a cell, is text.
        {"\"a\tb", {{"\"a", "b"}}},
        {"\"a\"b\tc", {{"\"a\"b", "c"}}},
        {"5\" pipe\t\"", {{"5\" pipe", "\""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtime::ParseGridText(c.text), c.rows) << c.text.toStdString();
}

// A copied block ends every row with a line feed, the last too, and reads back as the same
// cells; so does the block with its rows ended by CR, LF or CR LF, with or without a final end.
TEST(GridText, ACopiedBlockEndsEveryRowWithALineFeedAndEveryLineEndReadsBackAlike)
{
    const QList<QStringList> cells{{"Lead", "", "1.5"}, {"Zinc\tII", "2", ""}};
    const QString copied = runtime::GridTextOfBlock(2, 3, [&](int r, int c) { return cells[r][c]; });
    EXPECT_EQ(copied, "Lead\t\t1.5\n\"Zinc\tII\"\t2\t\n");
    EXPECT_EQ(runtime::GridTextOfBlock(0, 3, [&](int r, int c) { return cells[r][c]; }), "");
    const QString rows[] = {"Lead\t\t1.5", "\"Zinc\tII\"\t2\t"};
    for (const char* end : {"\n", "\r", "\r\n"}) {
        const QString ended = rows[0] + end + rows[1];
        EXPECT_EQ(runtime::ParseGridText(ended), cells) << "unended, " << QString(end).toStdString();
        EXPECT_EQ(runtime::ParseGridText(ended + end), cells) << "ended, " << QString(end).toStdString();
    }
    // Line ends mixed in one text read alike.
    EXPECT_EQ(runtime::ParseGridText(rows[0] + "\r\n" + rows[1] + "\r"), cells);
}

} // namespace
