#include "platform/runtime/DelimitedText.h"

#include <gtest/gtest.h>

namespace {

TEST(DelimitedText, ACellIsQuotedWhereAReaderWouldOtherwiseSplitOrTrimIt)
{
    struct Case {
        QString cell;
        bool alwaysQuoted;
        QString field;
    };
    const Case cases[] = {
        {"1.5", false, "1.5"},
        {"", false, ""},
        {"", true, "\"\""},
        {"Lead", true, "\"Lead\""},
        {"a, b", false, "\"a, b\""},
        {"x\"y", false, "\"x\"\"y\""},
        {"say \"hi\", then go", false, "\"say \"\"hi\"\", then go\""},
        {"say \"hi\"", true, "\"say \"\"hi\"\"\""},
        {"line\nbreak", false, "\"line\nbreak\""},
        {"line\rbreak", false, "\"line\rbreak\""},
        {" lead", false, "\" lead\""},
        {"zinc\t", false, "\"zinc\t\""},
        {"in between", false, "in between"},
        {"tab\tinside", false, "tab\tinside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        EXPECT_EQ(runtime::CsvField(c.cell, c.alwaysQuoted), c.field);
    }
}

TEST(DelimitedText, ALineQuotesItsFirstFieldOnlyWhenAsked)
{
    EXPECT_EQ(runtime::CsvLine({"r0", "", "a,b", "7"}, true), "\"r0\",,\"a,b\",7");
    EXPECT_EQ(runtime::CsvLine({"Name", "Mass, kg"}, false), "Name,\"Mass, kg\"");
    EXPECT_EQ(runtime::CsvLine({}, true), "");
}

} // namespace
