#include "app/reports/ReportPageForDisplay.h"

#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

using reports::DisplayBudget;
using reports::PageForDisplay;

// A table of rows rows (the first its heading) of two cells: "r<i>" and "<i>.5".
QString Table(int rows, const QString& open = QStringLiteral("<table width=200 border=1>"))
{
    QString html = open + QStringLiteral("\n");
    for (int r = 1; r <= rows; ++r)
        html += QStringLiteral("<tr>\n<td>r%1</td>\n<td>%1.5</td>\n</tr>\n").arg(r);
    return html + QStringLiteral("</table>\n");
}

TEST(ReportPageForDisplay, CutsTheRowsBeyondTheBudgetAndNamesThem)
{
    const QString picture = QStringLiteral("<p>\n<img src = \"PlexaPic1.jpg\">\n</p>\n");
    struct Case {
        const char* name;
        QString html;
        DisplayBudget budget;
        QString expected; // the page, the note left aside
        long rowsLeftOut;
        QStringList notes;
    };
    const QString note = QStringLiteral("NOTE");
    const Case cases[] = {
        {"a page within the budget keeps every row", picture + Table(3), {10, 10000}, picture + Table(3), 0, {}},
        {"the rows beyond the budget go, the picture after the table stays",
         Table(5) + picture,
         {2, 10000},
         QStringLiteral("<table width=200 border=1>\n<tr>\n<td>r1</td>\n<td>1.5</td>\n</tr>\n"
                        "<tr>\n<td>r2</td>\n<td>2.5</td>\n</tr>\n</table>\n")
             + note + "\n" + picture,
         3,
         {"Rows 3 to 5 of this table (3 rows) are not shown here"}},
        {"a table met once the budget is spent keeps its heading",
         Table(2) + Table(3),
         {2, 10000},
         Table(2) + QStringLiteral("<table width=200 border=1>\n<tr>\n<td>r1</td>\n<td>1.5</td>\n</tr>\n</table>\n")
             + note + "\n",
         2,
         {"Rows 2 to 3 of this table (2 rows)"}},
        {"the byte budget cuts as the row budget does",
         Table(4),
         {100, 60},
         QStringLiteral("<table width=200 border=1>\n<tr>\n<td>r1</td>\n<td>1.5</td>\n</tr>\n"
                        "<tr>\n<td>r2</td>\n<td>2.5</td>\n</tr>\n</table>\n")
             + note + "\n",
         2,
         {"Rows 3 to 4 of this table (2 rows)"}},
        {"one row left out",
         Table(2),
         {1, 10000},
         QStringLiteral("<table width=200 border=1>\n<tr>\n<td>r1</td>\n<td>1.5</td>\n</tr>\n</table>\n") + note + "\n",
         1,
         {"Row 2 of this table is not shown here"}},
        {"a table the report never closes is closed after its last row shown",
         QStringLiteral("<TABLE border=1><TR class=a><TD>a</TD></TR><TR><TD>b</TD></TR><TR><TD>c</TD></TR>"),
         {2, 10000},
         QStringLiteral("<TABLE border=1><TR class=a><TD>a</TD></TR><TR><TD>b</TD></TR></table>\n") + note,
         1,
         {"Row 3 of this table"}},
        {"neither a comment nor a tag that only begins like a row counts",
         QStringLiteral("<table><tr><td>a</td></tr><!-- <tr> --><track><tr><td>b</td></tr></table>"),
         {2, 10000},
         QStringLiteral("<table><tr><td>a</td></tr><!-- <tr> --><track><tr><td>b</td></tr></table>"),
         0,
         {}},
        {"the rows of a table inside a row left out go with it",
         QStringLiteral("<table><tr><td>a</td></tr><tr><td><table><tr><td>x</td></tr></table></td></tr>"
                        "<tr><td>b</td></tr></table><p>after</p>"),
         {1, 10000},
         QStringLiteral("<table><tr><td>a</td></tr></table>\n") + note + QStringLiteral("<p>after</p>"),
         2,
         {"Rows 2 to 3 of this table (2 rows)"}},
    };
    const QUrl whole = QUrl::fromLocalFile(QStringLiteral("/reports/site/tmp7_1.html"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString html = c.html;
        // The cutting itself: the small tables' exemption is checked on its own below.
        DisplayBudget budget = c.budget;
        budget.wholeTableRows = 0;
        // The one-word cells' style is checked on its own below.
        const reports::DisplayPage page = PageForDisplay(html, whole, budget);
        QString shown = page.html;
        shown.replace(QStringLiteral(" style=\"white-space:pre\">"), QStringLiteral(">"));
        QStringList notes;
        for (qsizetype at = shown.indexOf(QStringLiteral("<p><b>")); at >= 0; at = shown.indexOf(QStringLiteral("<p><b>"))) {
            const qsizetype end = shown.indexOf(QStringLiteral("</b></p>"), at) + 8;
            const QString text = shown.mid(at, end - at);
            EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"file:///reports/site/tmp7_1.html\">")
                                      + QStringLiteral("open the whole report in the web browser</a>")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("The report keeps every row"))) << text.toStdString();
            notes << text;
            shown.replace(at, end - at, note);
        }
        EXPECT_EQ(shown.toStdString(), c.expected.toStdString());
        EXPECT_EQ(page.rowsLeftOut, c.rowsLeftOut);
        ASSERT_EQ(notes.size(), c.notes.size());
        for (int i = 0; i < notes.size(); ++i)
            EXPECT_TRUE(notes[i].contains(c.notes[i])) << notes[i].toStdString();
    }
}

// What the viewer's own parser makes of a page cut mid-table: the table closed after the rows
// kept, the note and the picture after it, the number of the last row shown in its last cell.
TEST(ReportPageForDisplay, APageCutMidTableLaysOutAsATableFollowedByTheNote)
{
    const QString html = QStringLiteral("<html><body><p>Data</p>") + Table(250) + QStringLiteral("<p><img src=\"pic.jpg\"></p>")
                         + Table(60) + QStringLiteral("</body></html>");
    const reports::DisplayPage page = PageForDisplay(html, {}, {100, 1'000'000});
    EXPECT_EQ(page.rowsLeftOut, 150 + 59);
    QTextDocument document;
    document.setHtml(page.html);
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->rows(), 100);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(tables[0]->cellAt(99, 1).firstCursorPosition().block().text(), "100.5");
    EXPECT_EQ(tables[1]->rows(), 1);
    const QString text = document.toPlainText();
    const qsizetype note = text.indexOf("Rows 101 to 250 of this table (150 rows) are not shown here");
    ASSERT_GE(note, 0);
    EXPECT_TRUE(text.mid(note).contains(QStringLiteral("open the report file in a web browser")));
    EXPECT_GE(text.indexOf("Rows 2 to 60 of this table (59 rows)"), note);
    EXPECT_TRUE(page.html.contains("<img src=\"pic.jpg\">"));
}

// The tables the viewer shows of a page, by the rows each keeps.
std::vector<int> RowsShown(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    std::vector<int> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            rows.push_back(table->rows());
    return rows;
}

// A map's data table spends the page's budget; the small tables after it (the grid
// specifications, the geospatial parameters) still show whole, and a table of 50 rows with
// them. One of 51 rows is a large one: its heading, and the note.
TEST(ReportPageForDisplay, SmallTablesShowWholeAfterALargeOne)
{
    const auto titled = [](const char* title, int rows) {
        return QStringLiteral("<br><b>%1</b>\n").arg(QLatin1String(title)) + Table(rows);
    };
    const QString html = titled("DATA Values", 2501) + titled("Grid Specifications", 2)
                         + titled("Geospatial Parameters", 6) + titled("Fifty", 50) + titled("Fifty-one", 51)
                         + QStringLiteral("<p>Figure: Lead</p>");
    const reports::DisplayPage page = PageForDisplay(html);
    const std::vector<int> rows = RowsShown(page.html);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_LT(rows[0], 2501);
    EXPECT_GT(rows[0], 1);
    EXPECT_EQ(std::vector<int>(rows.begin() + 1, rows.end()), (std::vector<int>{2, 6, 50, 1}));
    EXPECT_EQ(page.rowsLeftOut, (2501 - rows[0]) + 50);
    EXPECT_EQ(page.html.count(QStringLiteral("of this table")), 2);
    EXPECT_TRUE(page.html.contains(QStringLiteral("Rows 2 to 51 of this table (50 rows)")));
    EXPECT_TRUE(page.html.contains(QStringLiteral("<td style=\"white-space:pre\">r6</td>")));
    EXPECT_TRUE(page.html.endsWith(QStringLiteral("<p>Figure: Lead</p>")));
}

// The page made from its text in pieces, however the pieces are cut, and from its file, is the
// page made from the whole text: tags, comments, one-word cells and small tables that a cut falls
// into, a small table of too many bytes, a table the report never closes.
TEST(ReportPageForDisplay, PiecesMakeThePageTheWholeTextMakes)
{
    const QString html = QStringLiteral("<html><body><!-- <table><tr> -->\n") + Table(30)
                         + QStringLiteral("<p>x&nbsp y</p><TABLE border=1><TR><TD>3.7E+0</TD><td>two words</td></TR>")
                         + Table(3).repeated(4) + QStringLiteral("</TABLE>") + Table(12)
                         + QStringLiteral("<table><tr><td>") + QString(400, QLatin1Char('w'))
                         + QStringLiteral("</td></tr></table>") + Table(9)
                         + QStringLiteral("<p>after</p><table><tr><td>open</td></tr><tr><td>end");
    const QUrl whole = QUrl::fromLocalFile(QStringLiteral("/reports/site/tmp7_1.html"));
    for (const DisplayBudget& budget : {DisplayBudget{40, 100'000, 10, 300}, DisplayBudget{}, DisplayBudget{5, 200, 3, 90}}) {
        const reports::DisplayPage expected = PageForDisplay(html, whole, budget);
        for (qsizetype piece : {1, 2, 3, 7, 64, 1000}) {
            SCOPED_TRACE(piece);
            reports::DisplayPageBuilder builder(whole, budget);
            for (qsizetype at = 0; at < html.size(); at += piece)
                builder.Add(QStringView(html).mid(at, piece));
            const reports::DisplayPage page = builder.Finish();
            EXPECT_EQ(page.html.toStdString(), expected.html.toStdString());
            EXPECT_EQ(page.rowsLeftOut, expected.rowsLeftOut);
        }
        testsupport::TempFolder folder;
        reports::DisplayPage read;
        ASSERT_TRUE(reports::PageForDisplayOfFile(folder.write("page.html", html.toLatin1()), read, whole, nullptr, {}, budget));
        EXPECT_EQ(read.html.toStdString(), expected.html.toStdString());
    }
    EXPECT_GT(PageForDisplay(html, whole, {5, 200, 3, 90}).rowsLeftOut, 0);
    QString cause;
    reports::DisplayPage none;
    EXPECT_FALSE(reports::PageForDisplayOfFile("/no/such/page.html", none, {}, &cause));
    EXPECT_FALSE(cause.isEmpty());
}

// A cell of one word is kept whole; the empty cells' bare "&nbsp" gets its semicolon; a cell of
// several words may still wrap between them.
TEST(ReportPageForDisplay, OneWordCellsKeepToOneLine)
{
    struct Case {
        const char* html;
        const char* shown;
    };
    const Case cases[] = {
        {"<td>3.7E+0</td>", "<td style=\"white-space:pre\">3.7E+0</td>"},
        {"<TD align=right>Cadmium</TD>", "<TD align=right style=\"white-space:pre\">Cadmium</TD>"},
        {"<td>Cadmium\n</td>", "<td>Cadmium\n</td>"},
        {"<td>Not evaluated</td>", "<td>Not evaluated</td>"},
        {"<td>&nbsp</td>", "<td style=\"white-space:pre\">&nbsp;</td>"},
        {"<td>Lead&nbsp;&lt;Pb&gt;</td>", "<td style=\"white-space:pre\">Lead&nbsp;&lt;Pb&gt;</td>"},
        {"<td><b>bold</b></td>", "<td><b>bold</b></td>"},
        {"<td style=\"color:red\">12</td>", "<td style=\"color:red\">12</td>"},
        {"<td>a<td>b</td>", "<td style=\"white-space:pre\">a<td style=\"white-space:pre\">b</td>"},
        {"<td></td>", "<td></td>"},
        {"<p>x&nbsp y&nbsp;z &nbspx</p>", "<p>x&nbsp; y&nbsp;z &nbspx</p>"},
    };
    for (const Case& c : cases) {
        const QString html = QStringLiteral("<table><tr>") + QString::fromLatin1(c.html) + QStringLiteral("</tr></table>");
        EXPECT_EQ(PageForDisplay(html).html,
                  QStringLiteral("<table><tr>") + QString::fromLatin1(c.shown) + QStringLiteral("</tr></table>"))
            << c.html;
    }
}

// How the viewer's own parser nests a page: the deepest frames (tables) within one another, the
// tables with their grids.
struct LaidOut {
    int tables = 0;
    int maxColumns = 0;
    int maxRows = 0;
    int tableDepth = 0;
};

void Visit(QTextFrame* frame, int depth, LaidOut& out)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            ++out.tables;
            out.maxColumns = std::max(out.maxColumns, table->columns());
            out.maxRows = std::max(out.maxRows, table->rows());
            out.tableDepth = std::max(out.tableDepth, depth + 1);
            Visit(child, depth + 1, out);
        } else {
            Visit(child, depth, out);
        }
    }
}

LaidOut LayOut(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    LaidOut out;
    Visit(document.rootFrame(), 0, out);
    return out;
}

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

// A page from elsewhere cannot make the viewer's grid, its nesting or one of its lines larger than
// the budget: spans reach the cells and rows the table keeps, a row keeps its first cells, what
// is nested too deep goes with what it holds, a long line is cut; each named in a note. The
// parser's way with tags holds for what is counted: spaces after "<", a quoted '>', quoted names,
// a row or a cell written outside any table.
TEST(ReportPageForDisplay, WhatAPageFromElsewhereMakesOfTheLayoutIsBounded)
{
    DisplayBudget budget;
    budget.rowCells = 50;
    budget.depth = 40;
    budget.tableDepth = 4;
    budget.lineLength = 5000;
    const QString rows3 = Repeated(QStringLiteral("<tr><td>a</td><td>b</td><td>c</td></tr>"), 30);
    // The widest grid each may make: a cell spanning rows pushes the cells of the rows below it
    // aside by one.
    struct Case {
        const char* name;
        QString html;
        int maxColumns, maxRows, tableDepth;
        QString note;
    };
    const Case cases[] = {
        {"a cell spanning 100000 columns of a table of three",
         QStringLiteral("<table><tr><td colspan=100000>x</td></tr>") + rows3 + QStringLiteral("</table>"), 3, 31, 1, {}},
        {"a span that is no int, quoted or written by reference",
         QStringLiteral("<table><tr><td colspan=\"99999999999\">x</td><td colspan='&#57;&#57;9'>y</td>"
                        "<TD ROWSPAN=\"&#x39;9999999\">z</TD></tr>")
             + rows3 + QStringLiteral("</table>"),
         4, 31, 1, {}},
        {"a row of 10,000 cells",
         QStringLiteral("<table><tr>") + Repeated(QStringLiteral("<td>1</td>"), 10'000) + QStringLiteral("</tr></table>"),
         50, 1, 1, QStringLiteral("Cells beyond the 50th of a row of this table (9,950 cells in 1 rows)")},
        {"cells and spans outside any table",
         Repeated(QStringLiteral("<td rowspan=500000>1"), 200), 50, 1, 1, QStringLiteral("Cells beyond the 50th")},
        {"2000 nested divisions",
         Repeated(QStringLiteral("<div>"), 2000) + QStringLiteral("deep") + Repeated(QStringLiteral("</div>"), 2000)
             + QStringLiteral("<p>after</p>"),
         0, 0, 0, QStringLiteral("Part of this page nested more than 40 elements (or 4 tables) deep")},
        {"tables nested 30 deep",
         Repeated(QStringLiteral("<table><tr><td>"), 30) + QStringLiteral("x") + Repeated(QStringLiteral("</td></tr></table>"), 30),
         1, 1, 4, QStringLiteral("nested more than 40 elements (or 4 tables) deep")},
        {"a line of 200,000 characters",
         QStringLiteral("<p>") + Repeated(QStringLiteral("word <b>b</b> "), 20'000) + QStringLiteral("</p><p>after</p>"), 0, 0,
         0, QStringLiteral("Part of a line of this page longer than 5,000 characters")},
        {"spaces after the bracket, a quoted bracket and a quoted name",
         QStringLiteral("<table>") + rows3 + QStringLiteral("<tr>< td title=\"a>b\" colspan=400>x</td><\"td\" rowspan=9999>y")
             + QStringLiteral("</td></tr></table>"),
         4, 31, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::DisplayPage page = PageForDisplay(c.html, {}, budget);
        const LaidOut out = LayOut(page.html);
        EXPECT_LE(out.maxColumns, c.maxColumns);
        EXPECT_LE(out.maxRows, c.maxRows);
        EXPECT_LE(out.tableDepth, c.tableDepth);
        if (c.note.isEmpty())
            EXPECT_FALSE(page.html.contains(QStringLiteral("not shown here"))) << page.html.left(400).toStdString();
        else
            EXPECT_TRUE(page.html.contains(c.note)) << page.html.right(600).toStdString();
        EXPECT_LT(page.html.size(), 200'000);
    }
    // The page counts what it leaves out.
    EXPECT_EQ(PageForDisplay(cases[2].html, {}, budget).cellsLeftOut, 9'950);
    EXPECT_EQ(PageForDisplay(cases[4].html, {}, budget).elementsLeftOut, 2000 - 40);
    EXPECT_EQ(PageForDisplay(cases[6].html, {}, budget).lineCharactersLeftOut, 20'000 * 14 - 5000);
    // What stands after what is left out is shown.
    EXPECT_TRUE(PageForDisplay(cases[4].html, {}, budget).html.endsWith(QStringLiteral("<p>after</p>")));
    EXPECT_TRUE(PageForDisplay(cases[6].html, {}, budget).html.contains(QStringLiteral("<p>after</p>")));
    // A table's own spans are kept.
    const QString spanned = QStringLiteral("<table><tr><td colspan=2>head</td></tr><tr><td>a</td><td>b</td></tr></table>");
    EXPECT_EQ(LayOut(PageForDisplay(spanned).html).maxColumns, 2);
    QTextDocument document;
    document.setHtml(PageForDisplay(spanned).html);
    QTextTable* table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().front());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
}

// The cells of a table's grid: its rows by its columns, as the viewer lays them out.
long GridCells(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    long cells = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            cells = std::max(cells, long(table->rows()) * table->columns());
    return cells;
}

// A small page whose spans ask the layout for a grid of millions of cells each within the
// bounds of a span: the grid as a whole is bounded, what it leaves out named in a note. The cells
// spanning rows push those below them aside, which the grid counts as the viewer does.
TEST(ReportPageForDisplay, ATablesGridIsBoundedAsAWhole)
{
    const QString wideRow = QStringLiteral("<tr>") + Repeated(QStringLiteral("<td>1</td>"), 100) + QStringLiteral("</tr>\n");
    struct Case {
        const char* name;
        QString html;
        QString note;
    };
    const Case cases[] = {
        {"one wide row, then rows of one cell spanning it and three rows",
         QStringLiteral("<table>") + wideRow
             + Repeated(QStringLiteral("<tr><td colspan=100 rowspan=3>x</td></tr>\n"), 400) + QStringLiteral("</table>"),
         QStringLiteral("Rows 17 to 401 of this table (385 rows) are not shown here")},
        {"one wide row, then rows of one cell",
         QStringLiteral("<table>") + wideRow + Repeated(QStringLiteral("<tr><td>x</td></tr>\n"), 400) + QStringLiteral("</table>"),
         QStringLiteral("Rows 51 to 401 of this table (351 rows) are not shown here")},
        {"a small table shown whole is bounded too",
         QStringLiteral("<table>")
             + Repeated(QStringLiteral("<tr><td rowspan=45>a</td>") + Repeated(QStringLiteral("<td>b</td>"), 120)
                            + QStringLiteral("</tr>"),
                        45)
             + QStringLiteral("</table>"),
         QStringLiteral("not shown here")},
        {"a cell pushed aside beyond the grid",
         QStringLiteral("<table><tr>") + Repeated(QStringLiteral("<td>1</td>"), 600) + QStringLiteral("</tr>")
             + Repeated(QStringLiteral("<tr><td colspan=600 rowspan=9>a</td></tr>"), 3) + QStringLiteral("</table>"),
         QStringLiteral("Cells of this table that would make its grid (its rows by its widest row, with the columns "
                        "and rows its cells span) larger than 5,000 cells (1 cells) are not shown here")},
    };
    DisplayBudget budget;
    budget.gridCells = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString unbounded = PageForDisplay(c.html, {}, DisplayBudget{1'000'000, 100'000'000}).html;
        EXPECT_GT(GridCells(unbounded), 5000);
        const reports::DisplayPage page = PageForDisplay(c.html, {}, budget);
        EXPECT_LE(GridCells(page.html), 5000);
        EXPECT_TRUE(page.html.contains(c.note)) << page.html.right(500).toStdString();
        EXPECT_TRUE(page.html.startsWith(QStringLiteral("<table><tr><td style=\"white-space:pre\">1</td>"))
                    || page.html.contains(QStringLiteral(">a</td>")));
    }
    // A table within the budget keeps its spans as the page writes them.
    const QString spanned = QStringLiteral("<table><tr><td>a</td><td>b</td><td>c</td></tr>"
                                           "<tr><td rowspan=2>x</td><td colspan=2>y</td></tr><tr><td>z</td></tr></table>");
    const reports::DisplayPage kept = PageForDisplay(spanned, {}, budget);
    EXPECT_FALSE(kept.html.contains(QStringLiteral("not shown here")));
    EXPECT_TRUE(kept.html.contains(QStringLiteral("rowspan=\"0000000002\"")));
    EXPECT_TRUE(kept.html.contains(QStringLiteral("colspan=\"0000000002\"")));
}

// Outside tables the page is read as a table's rows are: its beginning shown, so far as the
// paragraphs and the bytes go, then a note; the same however its text comes in pieces. Small
// tables one after another count as paragraphs.
TEST(ReportPageForDisplay, TextOutsideTablesIsBoundedAsRowsAre)
{
    QString paragraphs = QStringLiteral("<html><body>\n");
    for (int p = 1; p <= 300; ++p)
        paragraphs += QStringLiteral("<p>Paragraph %1 of the page.</p>\n").arg(p);
    paragraphs += QStringLiteral("</body></html>\n");
    struct Case {
        const char* name;
        QString html;
        DisplayBudget budget;
        QString lastShown, firstLeftOut, note;
    };
    DisplayBudget byCount;
    byCount.paragraphs = 100;
    DisplayBudget byBytes;
    byBytes.paragraphBytes = 1000;
    const Case cases[] = {
        {"paragraphs beyond the count", paragraphs, byCount, QStringLiteral("Paragraph 100 of"),
         QStringLiteral("Paragraph 101 of"), QStringLiteral("Paragraphs 101 to 300 of this page (200 paragraphs")},
        {"paragraphs beyond the bytes", paragraphs, byBytes, QStringLiteral("Paragraph 31 of"),
         QStringLiteral("Paragraph 32 of"), QStringLiteral("Paragraphs 32 to 300 of this page (269 paragraphs")},
        {"small tables one after another", Repeated(QStringLiteral("<table><tr><td>t</td></tr></table>\n"), 300), byCount,
         QString(), QString(), QStringLiteral("Paragraphs 101 to 300 of this page (200 paragraphs")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::DisplayPage page = PageForDisplay(c.html, {}, c.budget);
        EXPECT_TRUE(page.html.contains(c.lastShown));
        if (!c.firstLeftOut.isEmpty())
            EXPECT_FALSE(page.html.contains(c.firstLeftOut));
        EXPECT_TRUE(page.html.contains(c.note)) << page.html.right(400).toStdString();
        EXPECT_TRUE(page.html.contains(QStringLiteral("open the report file in a web browser to see it whole")));
        EXPECT_GT(page.paragraphsLeftOut, 0);
        for (qsizetype piece : {1, 7, 4096}) {
            reports::DisplayPageBuilder builder({}, c.budget);
            for (qsizetype at = 0; at < c.html.size(); at += piece)
                builder.Add(QStringView(c.html).mid(at, piece));
            EXPECT_EQ(builder.Finish().html.toStdString(), page.html.toStdString()) << piece;
        }
    }
    EXPECT_EQ(RowsShown(PageForDisplay(cases[2].html, {}, byCount).html).size(), 100u);
    // A page within the budget is whole.
    EXPECT_FALSE(PageForDisplay(paragraphs).html.contains(QStringLiteral("not shown here")));
    EXPECT_EQ(PageForDisplay(paragraphs).paragraphsLeftOut, 0);
}

// The program's own pages, and the forms near them a page from elsewhere takes, come out as they
// always did: the reading of their tags changes nothing of them but what it is there for. A cell
// spanning more rows than stand below it spans those.
TEST(ReportPageForDisplay, ThePagesOfTheProgramComeOutAsTheyDid)
{
    // Pages as the program writes them, and the forms near them a page from elsewhere takes.
    const QString dataRows = [] {
        QString rows;
        for (int r = 1; r <= 8; ++r)
            rows += QStringLiteral("<tr>\r\n<td>%1</td>\r\n<td>0</td>\r\n<td>Lead &lt;Pb&gt;</td>\r\n<td>%2E+02</td>\r\n"
                                   "<td>&nbsp</td>\r\n</tr>\r\n")
                        .arg(181000 + r)
                        .arg(1.5 + r);
        return rows;
    }();
    struct Case {
        const char* name;
        QString html;
        DisplayBudget budget;
        const char* shown;
    };
    const Case cases[] = {
        {"a table of the program, one tag a line, cut by the budget",
         QStringLiteral("<br><b>Data</b>\r\n<table width=600 border=1>\r\n<tr>\r\n<td>Easting</td>\r\n<td>Depth</td>\r\n</tr>\r\n")
             + dataRows + QStringLiteral("</table>\r\n"),
         DisplayBudget{4, 100'000, 2, 300},
         "<br><b>Data</b>\r\n<table width=600 border=1>\r\n<tr>\r\n<td style=\"white-space:pre\">Easting</"
         "td>\r\n<td style=\"white-space:pre\">Depth</td>\r\n</tr>\r\n<tr>\r\n<td style=\"white-space:pre\""
         ">181001</td>\r\n<td style=\"white-space:pre\">0</td>\r\n<td>Lead &lt;Pb&gt;</td>\r\n<td style=\""
         "white-space:pre\">2.5E+02</td>\r\n<td style=\"white-space:pre\">&nbsp;</td>\r\n</tr>\r\n<tr>\r\n"
         "<td style=\"white-space:pre\">181002</td>\r\n<td style=\"white-space:pre\">0</td>\r\n<td>Lead &l"
         "t;Pb&gt;</td>\r\n<td style=\"white-space:pre\">3.5E+02</td>\r\n<td style=\"white-space:pre\">&nb"
         "sp;</td>\r\n</tr>\r\n<tr>\r\n<td style=\"white-space:pre\">181003</td>\r\n<td style=\"white-spac"
         "e:pre\">0</td>\r\n<td>Lead &lt;Pb&gt;</td>\r\n<td style=\"white-space:pre\">4.5E+02</td>\r\n<td "
         "style=\"white-space:pre\">&nbsp;</td>\r\n</tr>\r\n</table>\n<p><b>Rows 5 to 9 of this table (5 r"
         "ows) are not shown here, so that the viewer stays quick. The report keeps every row; <a href=\"f"
         "ile:///reports/site/tmp7_1.html\">open the whole report in the web browser</a> to see the table "
         "whole (/reports/site/tmp7_1.html).</b></p>\r\n"},
        {"a grid's table with spaces in its tag",
         QStringLiteral("<p><b>Grid</b></p>\n<table width= 300 border= 1 > \n<tr>\n<td>X</td>\n<td>Not evaluated</td>\n</tr>\n"
                        "<tr>\n<td>1.25E-03</td>\n<td></td>\n</tr>\n</table>\n"),
         DisplayBudget{},
         "<p><b>Grid</b></p>\n<table width= 300 border= 1 > \n<tr>\n<td style=\"white-space:pre\">X</td>\n"
         "<td>Not evaluated</td>\n</tr>\n<tr>\n<td style=\"white-space:pre\">1.25E-03</td>\n<td></td>\n</t"
         "r>\n</table>\n"},
        {"upper-case tags and attributes",
         QStringLiteral("<HTML><BODY BGCOLOR=\"#FFFFFF\"><TABLE BORDER=1><TR><TD ALIGN=right>12</TD><TH>Name</TH></TR>"
                        "</TABLE><P>Done</P></BODY></HTML>"),
         DisplayBudget{},
         "<HTML><BODY BGCOLOR=\"#FFFFFF\"><TABLE BORDER=1><TR><TD ALIGN=right style=\"white-space:pre\">12"
         "</TD><TH style=\"white-space:pre\">Name</TH></TR></TABLE><P>Done</P></BODY></HTML>"},
        {"spans the table has room for, and one beyond it",
         QStringLiteral("<table><tr><td colspan=2>Head</td></tr><tr><td rowspan=2>a</td><td>b</td></tr><tr><td>c</td></tr>"
                        "<tr><td colspan=9 rowspan=9>wide</td></tr></table>"),
         DisplayBudget{},
         "<table><tr><td colspan=\"0000000002\" style=\"white-space:pre\">Head</td></tr><tr><td rowspan=\""
         "0000000002\" style=\"white-space:pre\">a</td><td style=\"white-space:pre\">b</td></tr><tr><td st"
         "yle=\"white-space:pre\">c</td></tr><tr><td colspan=\"0000000002\" rowspan=\"0000000001\" style=\""
         "white-space:pre\">wide</td></tr></table>"},
        {"single quotes and references in attributes",
         QStringLiteral("<table><tr><td title='a b' align=left>x</td><td colspan=\"&#50;\">y</td></tr><tr><td>1</td><td>2</td>"
                        "<td>3</td></tr></table><font color='red' size=2>red</font>"),
         DisplayBudget{},
         "<table><tr><td title=\"a b\" align=\"left\" style=\"white-space:pre\">x</td><td colspan=\"000000"
         "0002\" style=\"white-space:pre\">y</td></tr><tr><td style=\"white-space:pre\">1</td><td style=\""
         "white-space:pre\">2</td><td style=\"white-space:pre\">3</td></tr></table><font color=\"red\" siz"
         "e=\"2\">red</font>"},
        {"paragraphs, pictures, comments and a declaration",
         QStringLiteral("<!DOCTYPE html>\n<html><head><title>site</title></head><body>\n<h1>Site</h1><!-- a <table> -->"
                        "<p>One &amp; two<br>three</p><img src=\"map.jpg\" width=400><hr/><ul><li>a<li>b</ul></body></html>"),
         DisplayBudget{},
         "<!DOCTYPE html>\n<html><head><title>site</title></head><body>\n<h1>Site</h1><!-- a <table> --><p"
         ">One &amp; two<br>three</p><img src=\"map.jpg\" width=400><hr/><ul><li>a<li>b</ul></body></html>"},
        {"tables within a table",
         QStringLiteral("<table><tr><td><table><tr><td>in</td></tr></table></td><td>out</td></tr></table>"),
         DisplayBudget{},
         "<table><tr><td><table><tr><td style=\"white-space:pre\">in</td></tr></table></td><td style=\"whi"
         "te-space:pre\">out</td></tr></table>"},
    };

    const QUrl whole = QUrl::fromLocalFile(QStringLiteral("/reports/site/tmp7_1.html"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageForDisplay(c.html, whole, c.budget).html.toStdString(), std::string(c.shown));
        reports::DisplayPageBuilder builder(whole, c.budget);
        for (qsizetype at = 0; at < c.html.size(); at += 5)
            builder.Add(QStringView(c.html).mid(at, 5));
        EXPECT_EQ(builder.Finish().html.toStdString(), std::string(c.shown));
    }
}

} // namespace
