#pragma once

// The page the report viewer lays out, made from the report's HTML. The viewer's layout costs
// about a millisecond a table row and holds every row in memory, so a table of a quarter of a
// million rows would stop the program for minutes: the viewer shows the tables as far as a
// budget of rows and bytes goes and says, under each table cut short, which rows the report
// holds beyond it and how to see them. A small table is never cut: it shows whole wherever it
// stands. The report file and the source box keep every row.
//
// A report file is read piece by piece as the page is made, never whole: a page of hundreds of
// megabytes costs the viewer no more memory than the part it shows.

#include <QString>
#include <QStringView>
#include <QUrl>

#include <functional>
#include <memory>

namespace reports {

// How much of the page's tables the viewer lays out: the rows kept over every table of the
// page together, and the bytes of their HTML. A table met once the budget is spent still
// shows its first row (its heading). A table of at most wholeTableRows rows whose text up to its
// end is at most wholeTableBytes long shows whole, budget or not (its rows count to the budget).
//
// What a page from elsewhere could make of the viewer's layout is bounded too: a row keeps at
// most rowCells cells; a cell's span reaches no further than the cells of its table's widest row
// kept and the rows kept below it; a table's grid (its rows by its widest row, with the columns
// and rows its cells span, about 6 microseconds of the layout a cell) holds at most gridCells
// cells, the rows and cells beyond left out; elements nested deeper than depth (tables within
// tables deeper than tableDepth: each level of them doubles the layout's time) are left out with
// what they hold; a line (the text and tags between two that break it) keeps lineLength
// characters. Outside tables the page keeps paragraphs paragraphs (each start of an element that
// begins a new line, a table's among them) within paragraphBytes of text: the rest of the page is
// left out. Each of these is named in a note, as the rows left out are.
struct DisplayBudget {
    long tableRows = 2000;
    qsizetype tableBytes = 200'000;
    long wholeTableRows = 50;
    qsizetype wholeTableBytes = 1'000'000;
    int rowCells = 1000;
    int depth = 100;
    int tableDepth = 8;
    qsizetype lineLength = 100'000;
    long gridCells = 30'000;
    long paragraphs = 5'000;
    qsizetype paragraphBytes = 500'000;
};

struct DisplayPage {
    QString html;
    // The table rows of the report that the page leaves out.
    long rowsLeftOut = 0;
    // What else it leaves out: cells beyond a row's or a grid's budget, elements nested too deep (with all
    // they hold), characters of lines too long.
    long cellsLeftOut = 0;
    long elementsLeftOut = 0;
    qint64 lineCharactersLeftOut = 0;
    // The paragraphs outside tables left out with the rest of the page.
    long paragraphsLeftOut = 0;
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

class DisplayPageScanner;

// The same page made from its text as it comes, in pieces cut anywhere: the page is the same
// however the text is cut. Each piece is passed over as far as it tells what it holds; what
// waits for the next piece is a tag not yet complete or a table not yet known to be small.
class DisplayPageBuilder {
public:
    explicit DisplayPageBuilder(const QUrl& wholePage = {}, const DisplayBudget& budget = {});
    ~DisplayPageBuilder();
    DisplayPageBuilder(const DisplayPageBuilder&) = delete;
    DisplayPageBuilder& operator=(const DisplayPageBuilder&) = delete;

    void Add(QStringView text);
    // The text has ended: the page.
    DisplayPage Finish();

private:
    std::unique_ptr<DisplayPageScanner> m_scanner;
    QString m_waiting;
};

// How far a reading of a report file has got: the bytes read and the file's size.
using ReadingProgress = std::function<void(qint64 read, qint64 size)>;

// Hands take the bytes of a report file in pieces of a megabyte, with the bytes read so far and
// the file's size. False, with the cause, when the file cannot be read.
bool ReadReportInPieces(const QString& path, QString* cause,
                        const std::function<void(const QByteArray& piece, qint64 read, qint64 size)>& take);

// The page of a report file (its bytes as ISO-8859-1, as the viewer reads them), read piece by
// piece. False, with the cause, when the file cannot be read.
bool PageForDisplayOfFile(const QString& path, DisplayPage& page, const QUrl& wholePage = {}, QString* cause = nullptr,
                          const ReadingProgress& progress = {}, const DisplayBudget& budget = {});

} // namespace reports
