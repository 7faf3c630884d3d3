#pragma once

// The page the report viewer lays out, made from the report's HTML. The viewer's layout costs
// about a millisecond a table row and holds every row in memory, so a table of a quarter of a
// million rows would stop the program for minutes: the viewer shows the tables as far as a
// budget of rows and bytes goes and says, under each table cut short, which rows the report
// holds beyond it and how to see them. The report file and the source box keep every row.

#include <QString>
#include <QUrl>

namespace reports {

// How much of the page's tables the viewer lays out: the rows kept over every table of the
// page together, and the bytes of their HTML. A table met once the budget is spent still
// shows its first row (its heading).
struct DisplayBudget {
    long tableRows = 2000;
    qsizetype tableBytes = 200'000;
};

struct DisplayPage {
    QString html;
    // The table rows of the report that the page leaves out.
    long rowsLeftOut = 0;
};

// The page as the viewer renders it:
// - the empty cells the report writer marks with "&nbsp" (no semicolon, which browsers accept)
//   get the semicolon the viewer's parser needs;
// - a cell of one word (a number, a name) is kept on one line, as a browser keeps it: the
//   viewer's own line breaking would split "3.7E+0" after its point;
// - the rows beyond the budget are left out at a row's start, each table cut short is closed
//   and followed by a note naming the rows left out, with a link to wholePage (the page to
//   open in the web browser) and the file it names.
DisplayPage PageForDisplay(const QString& html, const QUrl& wholePage = {}, const DisplayBudget& budget = {});

} // namespace reports
