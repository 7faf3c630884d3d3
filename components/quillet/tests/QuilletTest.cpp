#include "components/quillet/Quillet.h"

#include "components/quillet/PageProgress.h"
#include "platform/runtime/Progress.h"

#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using quillet::Array2;

// The lines of a file, each of which must end in CR LF.
QStringList Lines(const QString& path)
{
    QByteArray bytes = testsupport::FileBytes(path);
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    QStringList lines;
    for (const QByteArray& line : bytes.split('\n')) {
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r')) << line.toStdString();
        lines << QString::fromLatin1(line.endsWith('\r') ? line.chopped(1) : line);
    }
    lines.removeLast();
    return lines;
}

struct QuilletTest : ::testing::Test {
    testsupport::TempFolder folder;
    QString report = folder.file("report.htm");
    quillet::Quillet writer;
};

TEST_F(QuilletTest, StartPageReplacesTheFileWithTheHeadAndEndPageClosesIt)
{
    folder.write("report.htm", "old\r\nlines\r\n");
    ASSERT_TRUE(writer.StartPage(report, "Site & Soil"));
    ASSERT_TRUE(writer.EndPage(report));
    EXPECT_EQ(Lines(report), (QStringList{"<html>", "<head>", "<title>Site &amp; Soil</title>",
                                          "<meta http-equiv=\"Content-Type\"content=\"; Text / html; Charset = iso - "
                                          "8859 - 1; \">",
                                          "</head>", "<body bgcolor=\"#FFFFFF\">", "</body>", "</html>"}));
}

TEST_F(QuilletTest, LineOfTextOpensAndClosesWhatItsFlagsAsk)
{
    struct Case {
        long size;
        bool brk, para, bold, italic;
        QStringList expected;
    };
    const Case cases[] = {
        {0, false, false, false, false, {"<b>raw</b> & text"}},
        {3, true, true, true, true,
         {"<br>", "<p>", "<b>", "<i>", "<font size = \"3\">", "<b>raw</b> & text", "</font>", "</i>", "</b>", "</p>"}},
        {-2, true, false, false, false, {"<br>", "<font size = \"-2\">", "<b>raw</b> & text", "</font>"}},
    };
    for (const Case& c : cases) {
        QFile::remove(report);
        ASSERT_TRUE(writer.AddLineOfText(report, "<b>raw</b> & text", c.size, c.brk, c.para, c.bold, c.italic));
        EXPECT_EQ(Lines(report), c.expected);
    }
}

TEST_F(QuilletTest, TextTablesMarkEmptyCellsAndEscapeWhatTheyShow)
{
    Array2<QString> cells(2, 3);
    cells(1, 1) = "a<b";
    cells(1, 3) = "R&D";
    cells(2, 2) = "\"q\"";
    ASSERT_TRUE(writer.MakeTableFromArray(report, "<Title>", cells));
    EXPECT_EQ(Lines(report), (QStringList{"<br><b>&lt;Title&gt;</b>", "<table width=300 border=1>", "<tr>",
                                          "<td>a&lt;b</td>", "<td>&nbsp</td>", "<td>R&amp;D</td>", "</tr>", "<tr>",
                                          "<td>&nbsp</td>", "<td>&quot;q&quot;</td>", "<td>&nbsp</td>", "</tr>",
                                          "</table>"}));
}

TEST_F(QuilletTest, NumberTablesLeaveOnlyExactlyTheUnsetValueBlank)
{
    const double unset = -1E+20;
    Array2<double> values(2, 2, unset);
    values(2, 1) = std::nextafter(unset, 0.0);
    values(2, 2) = 0.5;
    ASSERT_TRUE(writer.MakeTableFromDoubleArray(report, "T", values, {"Depth", ""}, unset));
    const QStringList lines = Lines(report);
    EXPECT_EQ(lines.mid(1, 5), (QStringList{"<table width=200 border=1>", "<tr>", "<td>Depth</td>", "<td></td>", "</tr>"}));
    EXPECT_EQ(lines.mid(6, 4), (QStringList{"<tr>", "<td>&nbsp</td>", "<td>&nbsp</td>", "</tr>"}));
    EXPECT_EQ(lines[11], "<td>-1E+20</td>");
    EXPECT_EQ(lines[12], "<td>0.5</td>");
    EXPECT_EQ(lines.last(), "</table>");

    QString error;
    EXPECT_FALSE(writer.MakeTableFromDoubleArray(folder.file("other.htm"), "T", values, {"one"}, unset, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(QuilletTest, GridTablesAreAsWideAsTheirColumnsUpTo900)
{
    for (auto [cols, width] : {std::pair{12, 900}, std::pair{4, 400}}) {
        QFile::remove(report);
        ui::EditableGrid grid;
        grid.SetCols(cols);
        grid.SetRows(2);
        grid.SetFixedRows(1);
        grid.SetTextMatrix(0, 0, "Name");
        grid.SetTextMatrix(1, 1, "x");
        ASSERT_TRUE(writer.MakeTableFromMSFlexGrid(report, "G", &grid));
        const QStringList lines = Lines(report);
        ASSERT_EQ(lines.size(), 2 + 2 * (cols + 2) + 1);
        EXPECT_EQ(lines[1], QString("<table width= %1 border= 1 > ").arg(width));
        EXPECT_EQ(lines[3], "<td>Name</td>");
        EXPECT_EQ(lines[4], "<td></td>");
    }
    QObject notAGrid;
    ASSERT_TRUE(writer.MakeTableFromMSFlexGrid(folder.file("none.htm"), "G", &notAGrid));
    EXPECT_FALSE(QFile::exists(folder.file("none.htm")));
}

// A table long enough to pulse tells in the status bar how far its rows have got; the report
// command around it, and not the one within it, shows the ready text once it ends. Work that
// ends before a pulse leaves the status bar alone.
TEST_F(QuilletTest, ALongTableSaysHowFarItHasGot)
{
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink scope(sink);
    const Array2<QString> cells(400, 2, "x");
    {
        const runtime::ScopedPulseOnEveryClockReading everyReading;
        const quillet::PageCommand command("Ready");
        const quillet::PageCommand within("Within");
        ASSERT_TRUE(writer.MakeTableFromArray(report, "T", cells));
    }
    QStringList texts = sink->StatusTextsOf(1);
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.takeLast(), "Ready");
    int last = -1;
    for (const QString& text : texts) {
        ASSERT_TRUE(text.startsWith("Writing the report . . . ") && text.endsWith("%")) << text.toStdString();
        const int percent = text.mid(25).chopped(1).toInt();
        EXPECT_GT(percent, last);
        EXPECT_LT(percent, 100);
        last = percent;
    }
    EXPECT_EQ(Lines(report).size(), 2 + 400 * 4 + 1);

    const auto quiet = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink quietScope(quiet);
    {
        const quillet::PageCommand command("Ready");
        ASSERT_TRUE(writer.MakeTableFromArray(report, "T", Array2<QString>(3, 2, "x")));
    }
    EXPECT_EQ(quiet->StatusTexts(), QStringList());
}

TEST_F(QuilletTest, CharactersBeyondLatin1BecomeReferences)
{
    ASSERT_TRUE(writer.AddLineOfText(report, QString::fromUtf8("caf\u00e9 \u20ac5")));
    EXPECT_EQ(testsupport::FileBytes(report), QByteArray("caf\xe9 &#8364;5\r\n"));
}

TEST_F(QuilletTest, AFileThatCannotBeWrittenIsNamedInTheError)
{
    QString error;
    EXPECT_FALSE(writer.EndPage(folder.file("no/such/report.htm"), &error));
    EXPECT_TRUE(error.contains("report.htm")) << error.toStdString();
}

TEST_F(QuilletTest, APictureBecomesANewJpegAndAnImageParagraph)
{
    ui::ScriptedAnswererGuard answers;
    draw::PictureBoxWidget box("pbx");
    box.resize(60, 40);
    writer.AddResultToHTML(report, folder.path(), &box, "P1.jpg");
    EXPECT_FALSE(QImage(folder.file("P1.jpg")).isNull());
    EXPECT_EQ(Lines(report), (QStringList{"<p>", "<img src = \"P1.jpg\">", "</p>"}));
}

TEST_F(QuilletTest, APictureNameThatCannotBeANewFileIsRefusedAndNothingWritten)
{
    const QString existing = folder.write("P1.jpg", "keep me");
    draw::PictureBoxWidget box("pbx");
    box.resize(60, 40);
    for (auto [directory, name] : {std::pair{folder.path(), QString("P1.jpg")},
                                   std::pair{folder.file("missing"), QString("P2.jpg")},
                                   std::pair{folder.path(), QString("../P3.jpg")}}) {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, "The file name (" + name + ") is invalid for exporting image. ");
        writer.AddResultToHTML(report, directory, &box, name);
    }
    EXPECT_FALSE(QFile::exists(report));
    EXPECT_EQ(testsupport::FileBytes(existing), "keep me");
}

TEST_F(QuilletTest, AGridResultIsTitledByItsCornerAndOtherObjectsAreIgnored)
{
    ui::ScriptedAnswererGuard answers;
    ui::EditableGrid grid;
    grid.SetCols(2);
    grid.SetRows(1);
    grid.SetTextMatrix(0, 0, "Lead");
    writer.AddResultToHTML(report, folder.path(), &grid, "unused.jpg");
    EXPECT_EQ(Lines(report).first(), "<br><b>Lead</b>");
    QFile::remove(report);
    QObject other;
    writer.AddResultToHTML(report, folder.path(), &other, "x.jpg");
    EXPECT_FALSE(QFile::exists(report));
}

TEST_F(QuilletTest, AFailedWriteOfAResultIsToldNotThrown)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "occured while saving the result to the report.  The result may have");
    ui::EditableGrid grid;
    grid.SetCols(1);
    grid.SetRows(1);
    writer.AddResultToHTML(folder.file("no/report.htm"), folder.path(), &grid, "");
}

} // namespace
