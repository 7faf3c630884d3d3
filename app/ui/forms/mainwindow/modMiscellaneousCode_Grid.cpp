/*
 * Turns a grid into clipboard text, a comma-delimited file, printed pages or workbook cells,
 * reading captions through CaptionRow in each case. Printing first measures the grid into a
 * PrintedTable, then for each page sets a scale in the grid's own units and draws the caption band
 * and up to 25 rows, with FitTextInPrintCell fitting each text. The long walks tell a
 * CountedStatus where they are, and its text reaches the status bar when a pulse fires. Data rows
 * are numbered from 0 in the printing and workbook code, so FixedRows() is added to reach the grid
 * row.
 */
#include "app/ui/forms/dialogs/modCommonFileFunctions.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modStartFolder.h"
#include "platform/draw/DrawSurface.h"
#include "platform/draw/painter/PdfFallback.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/runtime/DelimitedText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/GridText.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/xlsx/Workbook.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace modMiscellaneousCode {

namespace {

// Two fixed rows give row 1. The max keeps the index at 0 rather than -1 when the grid has no
// fixed row.
int CaptionRow(const ui::EditableGrid& grid) { return std::max(grid.FixedRows(), 1) - 1; }

constexpr int kRowsPerPage = 25;
constexpr double kPageMarginFraction = 0.1;
constexpr double kInnerMarginFraction = 0.05;

// The table as the printed pages measure it: the column boundaries x(0) .. x(N) (the grid has
// no row-heading column, so x(0) = 0), the caption band's height and each data row's.
struct PrintedTable {
    // Holds one entry more than there are columns: widths 100 and 50 give 0, 100, 150. Column c
    // lies between x[c] and x[c + 1].
    std::vector<double> x;
    double h0 = 0;
    std::vector<double> rowHeights;  // data row r
    QStringList captions;
    const ui::EditableGrid* grid = nullptr;

    explicit PrintedTable(const ui::EditableGrid& g) : grid(&g)
    {
        x.push_back(0);
        for (int c = 0; c < g.Cols(); ++c) {
            x.push_back(x.back() + g.ColWidth(c));
            captions << g.TextMatrix(CaptionRow(g), c);
        }
        h0 = g.RowHeight(CaptionRow(g));
        // The max comes before the cast, since a negative count would turn into a huge unsigned
        // size.
        rowHeights.reserve(std::size_t(std::max(g.Rows() - g.FixedRows(), 0)));
        for (int row = g.FixedRows(); row < g.Rows(); ++row) {
            runtime::Pulse();
            rowHeights.push_back(g.RowHeight(row));
        }
    }
    int Columns() const { return int(x.size()) - 1; }
    int DataRows() const { return int(rowHeights.size()); }
    QString Cell(int r, int c) const { return grid->TextMatrix(grid->FixedRows() + r, c); }
    // Sums the heights of data rows a to b, both included; a range with b below a gives 0.
    double Height(int a, int b) const
    {
        double sum = 0;
        for (int r = a; r <= b; ++r)
            sum += rowHeights[std::size_t(r)];
        return sum;
    }
};

void SetupPrintPageScale(draw::Surface& printer, const PrintedTable& t, int a, int b)
{
    const double width = t.x.back();
    double height = t.Height(a, b);
    // A short last page is filled up with caption-high rows, so that its rows are not stretched
    // over the paper. With a width of 1000, ten rows of 20 and a caption band of 20, the height is
    // 200 + 15 * 20 + 20 = 520, and the scale is set with -100, -52, 1200 and 624.
    const int rows = b - a + 1;
    if (rows < kRowsPerPage)
        height += (kRowsPerPage - rows) * t.h0;
    height += t.h0;
    printer.setScale(-kPageMarginFraction * width, -kPageMarginFraction * height,
                     (1 + 2 * kPageMarginFraction) * width, (1 + 2 * kPageMarginFraction) * height);
    printer.setDrawStyle(draw::Pen::Solid);
}

void PrintFitted(draw::Surface& printer, QString text, double left, double right, double top, double bottom)
{
    // The text is taken by value because fitting may shorten it or replace it with marks. The font
    // size is noted here and put back below, or a number set smaller would shrink the cells after
    // it.
    const double size = printer.FontSize();
    FitTextInPrintCell(printer, kInnerMarginFraction, text, left, right, top, bottom);
    if (!text.isEmpty())
        printer.Print(text);
    if (printer.FontSize() != size)
        printer.setFontSize(size);
}

void PrintGridHeadingRow(draw::Surface& printer, const PrintedTable& t)
{
    // Bold goes on before the captions are fitted, so that their widths are measured in the font
    // they are printed in. PrintGridRows turns it off again.
    printer.setFontBold(true);
    for (double x : t.x)
        printer.Line(x, 0, x, t.h0, draw::kBlack);
    printer.Line(t.x.front(), 0, t.x.back(), 0, printer.ForeColor());
    for (int c = 0; c < t.Columns(); ++c)
        if (!t.captions[c].isEmpty())
            PrintFitted(printer, t.captions[c], t.x[std::size_t(c)], t.x[std::size_t(c) + 1], 0, t.h0);
}

void PrintGridRows(draw::Surface& printer, const PrintedTable& t, int a, int b)
{
    printer.setFontBold(false);
    const double bottom = t.h0 + t.Height(a, b);
    for (double x : t.x)
        printer.Line(x, t.h0, x, bottom, draw::kBlack);
    printer.Line(t.x.front(), t.h0, t.x.back(), t.h0, printer.ForeColor());
    // Rows are stacked from the caption band down, whichever page they are on: with a band of 20
    // and rows of 18 and 22, the lines fall at 38 and 60.
    double top = t.h0;
    for (int r = a; r <= b; ++r) {
        runtime::Pulse();
        const double next = top + t.rowHeights[std::size_t(r)];
        printer.Line(t.x.front(), next, t.x.back(), next, printer.ForeColor());
        for (int c = 0; c < t.Columns(); ++c)
            PrintFitted(printer, t.Cell(r, c), t.x[std::size_t(c)], t.x[std::size_t(c) + 1], top, next);
        top = next;
    }
}

} // namespace

CountedStatus::CountedStatus(const QString& what, qint64 total)
    : m_what(what), m_total(runtime::Format(double(total), QStringLiteral("#,##0")))
{
}

CountedStatus::~CountedStatus()
{
    if (!m_shown.isEmpty())
        runtime::CurrentProgress().SetStatusText(QStringLiteral("Ready."));
}

void CountedStatus::Show()
{
    // Items count from 1, so 0 means that the walk has not yet named one and there is nothing to
    // show.
    if (m_item < 1)
        return;
    const QString text = m_what + QLatin1Char(' ') + runtime::Format(double(m_item), QStringLiteral("#,##0"))
                         + QStringLiteral(" of ") + m_total + QStringLiteral(" . . .");
    if (text == m_shown)
        return;
    // Also tells the destructor that the status bar was written to and needs its "Ready." back.
    m_shown = text;
    runtime::CurrentProgress().SetStatusText(text);
}

QString GridContentsAsText(const ui::EditableGrid& grid)
{
    const int first = CaptionRow(grid);
    // The caption row is counted here, unlike in WriteGridContents: one fixed row and ten data
    // rows make 11 rows.
    const int rows = std::max(grid.Rows() - first, 0);
    CountedStatus status(QStringLiteral("Copying row"), rows);
    return runtime::GridTextOfBlock(rows, grid.Cols(), [&](int r, int c) {
        // The position is noted once per row, at its first cell.
        if (c == 0)
            status.At(r + 1);
        return grid.TextMatrix(first + r, c);
    });
}

void CopyGridContentsToClipboard(const ui::EditableGrid& grid)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(GridContentsAsText(grid));
    }
}

bool WriteGridContents(const ui::EditableGrid& grid, QIODevice& device)
{
    const QByteArray lineEnd("\r\n");
    QStringList captions;
    for (int col = 0; col < grid.Cols(); ++col)
        captions << grid.TextMatrix(CaptionRow(grid), col);
    // A failed write returns -1. It clears ok, which ends the loop below before another row is
    // read.
    bool ok = device.write(runtime::CsvLine(captions, false).toUtf8() + lineEnd) >= 0;
    CountedStatus status(QStringLiteral("Writing row"), std::max(grid.Rows() - grid.FixedRows(), 0));
    for (int row = grid.FixedRows(); ok && row < grid.Rows(); ++row) {
        status.At(row - grid.FixedRows() + 1);
        runtime::Pulse();
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col)
            cells << grid.TextMatrix(row, col);
        ok = device.write(runtime::CsvLine(cells, true).toUtf8() + lineEnd) >= 0;
    }
    return ok;
}

void WriteGridContentsToFile(const ui::EditableGrid& grid)
{
    QString path;
    if (!modCommonFileFunctions::GetCsvOutputFileName(path) || path.isEmpty())
        return;
    QFile file(path);
    // The order matters: flush comes last, so that data still buffered is written, and a failure
    // to write it noticed, before the file is closed. Truncate has emptied an existing file by
    // then, so a failure part way leaves an incomplete one.
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && WriteGridContents(grid, file)
                    && file.flush();
    file.close();
    if (!ok)
        ui::MsgBox(QStringLiteral(
            "Error writing to the output file.  Make sure the file is not in use by another application."));
}

void FitTextInPrintCell(draw::Surface& printer, double innerMarginFraction, QString& text, double left, double right,
                        double top, double bottom)
{
    // The margin is taken off the cell's width once, as a total for both sides: a cell from 0 to
    // 100 with a fraction of 0.05 has room for 95.
    const double room = (right - left) - (right - left) * innerMarginFraction;
    // Each text is measured once where it fits (shaping it is what printing a long table spends
    // its time on): the width that decides the fit also centres it.
    double width = printer.TextWidth(text);
    double number = 0;
    if (width > room && runtime::TryParseNumber(text, number)) {
        // A number short of a digit reads as another number: it is set smaller, whole, down to
        // half the font's size, where it is still read; one that does not fit even so shows a
        // row of "#", as a spreadsheet marks a number its column has no room for.
        const double size = printer.FontSize();
        const double smallest = size / 2;
        double smaller = size;
        for (int tries = 0; width > room && smaller > smallest && tries < 4; ++tries) {
            // Scales the font by the ratio of room to width, less one percent, and measures again,
            // as widths need not follow the size exactly. At size 10, a width of 120 in a room of
            // 95 gives 10 * 95 / 120 * 0.99, about 7.8. A width of 300 would give 3.1, is held at
            // 5, and ends the loop.
            smaller = std::max(smallest, smaller * room / width * 0.99);
            printer.setFontSize(smaller);
            width = printer.TextWidth(text);
        }
        if (width > room) {
            // The marks are printed at the full size, so the size is restored before one is
            // measured. A room of 95 and a mark 6 wide give 15 marks; a mark without width gives
            // none, which avoids dividing by zero.
            printer.setFontSize(size);
            const double mark = printer.TextWidth(QStringLiteral("#"));
            text = QString(mark > 0 ? qsizetype(std::floor(room / mark)) : 0, QLatin1Char('#'));
            width = printer.TextWidth(text);
        }
    } else {
        // Dropping characters alternately from the end and the start keeps the middle, where
        // names differ most.
        bool fromEnd = true;
        // "Benzene" becomes "Benzen", "enzen", "enze", "nze" and "nz" until one fits; if "nz" is
        // still too wide, the text is emptied.
        while (!text.isEmpty() && width > room) {
            if (text.size() <= 2) {
                text.clear();
                width = printer.TextWidth(text);
                break;
            }
            text = fromEnd ? text.left(text.size() - 1) : text.mid(1);
            fromEnd = !fromEnd;
            width = printer.TextWidth(text);
        }
    }
    // Centres on the whole cell, not on the reduced room: a text 40 wide in a cell from 0 to 100
    // starts at 30. The text height is taken at the font size now in force, which may be the
    // smaller one.
    printer.setCurrentX((left + right) / 2 - width / 2);
    printer.setCurrentY((top + bottom) / 2 - printer.TextHeight(text) / 2);
}

void PrintGridContents(const ui::EditableGrid& grid, draw::Surface& printer)
{
    const PrintedTable table(grid);
    const int rows = table.DataRows();
    // Rounds up: 60 rows make 3 pages, holding rows 0 to 24, 25 to 49 and 50 to 59. Without data
    // rows there are 0 pages and nothing is drawn, captions included.
    const int pages = (rows + kRowsPerPage - 1) / kRowsPerPage;
    CountedStatus status(QStringLiteral("Printing page"), pages);
    for (int p = 1; p <= pages; ++p) {
        status.At(p);
        const int a = (p - 1) * kRowsPerPage, b = std::min(p * kRowsPerPage, rows) - 1;
        // The scale comes first because the heading and the rows are drawn in table units, and it
        // is set for each page because the row heights may differ.
        SetupPrintPageScale(printer, table, a, b);
        PrintGridHeadingRow(printer, table);
        PrintGridRows(printer, table, a, b);
        // A new page only when rows follow: the last page ends with the document.
        if (p < pages)
            printer.NewPage();
    }
}

void PrintGridContents(const ui::EditableGrid& grid)
{
    QString failure;
    QString pdfFile;
    try {
        draw::PrinterSurface printer(ui::ProgramPrinterChoice(),
                                     draw::PdfFileWithoutPrinter(State().WorkspaceFileName, QStringLiteral("table")));
        // The inner try covers the time when the printer exists, so a failed job can be killed.
        // The outer one catches a failure to create the printer, when there is no job to kill.
        try {
            PrintGridContents(grid, printer);
            printer.EndDoc();
            // Asked after EndDoc, for a failure that was not raised as an exception.
            failure = printer.FailureText();
            pdfFile = printer.OutputFile();
        } catch (const std::exception& e) {
            printer.KillDoc();
            failure = QString::fromUtf8(e.what());
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty())
        ui::MsgBox("An error (" + failure + ") occurred while printing.  Terminating print job.");
    else
        draw::TellPrintedFile(pdfFile, QStringLiteral("table"));
}

namespace {

// The block as workbook cells: the captions, then the data rows with the full values of numbers
// shown rounded.
xlsx::Cells GridBlockAsCells(const ui::EditableGrid& grid, long firstRow, long lastRow, long firstColumn,
                             long lastColumn)
{
    xlsx::Cells rows;
    xlsx::Row captions;
    for (long c = firstColumn; c <= lastColumn; ++c)
        captions << xlsx::Cell(grid.TextMatrix(CaptionRow(grid), int(c)));
    rows << captions;
    for (long r = firstRow; r <= lastRow; ++r) {
        runtime::Pulse();
        xlsx::Row cells;
        const int row = grid.FixedRows() + int(r);
        for (long c = firstColumn; c <= lastColumn; ++c) {
            const QString text = grid.TextMatrix(row, int(c));
            // A cell with a number carries both the text shown and the full value; any other cell
            // carries its text alone.
            const std::optional<double> number = grid.CellNumber(row, int(c));
            cells << (number ? xlsx::Cell(text, *number) : xlsx::Cell(text));
        }
        rows << cells;
    }
    return rows;
}

} // namespace

QList<QStringList> GridBlockAsRows(const ui::EditableGrid& grid, long firstRow, long lastRow, long firstColumn,
                                   long lastColumn)
{
    QList<QStringList> rows;
    // Goes through GridBlockAsCells so that the rows match the exported ones, captions first;
    // numbers come out as the text shown, not at their full value.
    for (const xlsx::Row& cells : GridBlockAsCells(grid, firstRow, lastRow, firstColumn, lastColumn)) {
        QStringList texts;
        for (const xlsx::Cell& cell : cells)
            texts << cell.text;
        rows << texts;
    }
    return rows;
}

void ExportGridContentsToExcel(const ui::EditableGrid& grid, long firstRow, long lastRow, long firstColumn,
                               long lastColumn)
{
    // A block no sheet holds is refused before the file is asked for or a cell is made.
    const QString beyond = xlsx::BeyondASheet(1 + std::max(lastRow - firstRow + 1, 0L),
                                              std::max(lastColumn - firstColumn + 1, 0L));
    // The captions take a row of the sheet too: firstRow 0 and lastRow 9 count as 11 rows. An
    // empty range, such as 0 to -1, counts as the caption row alone.
    if (!beyond.isEmpty()) {
        ui::MsgBox("An error occured exporting to excel: " + beyond + ".");
        return;
    }
    // The cells are an argument, so the whole block is read from the grid before SaveWorkbook
    // begins.
    const xlsx::SaveOutcome saved =
        xlsx::SaveWorkbook(GridBlockAsCells(grid, firstRow, lastRow, firstColumn, lastColumn), DialogFolder(),
                           modStartFolder::OfferedName(QStringLiteral("table.xlsx")));
    if (!saved.error.isEmpty())
        ui::MsgBox("An error occured exporting to excel: " + saved.error + ".");
    modStartFolder::RememberFolderOf(saved.path);
}

} // namespace modMiscellaneousCode
